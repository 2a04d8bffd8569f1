#include "QtTranslations.h"

QString qtTranslationsFolder()
{
    // Built into the program (platform/CMakeLists.txt), so that a copy on a USB stick speaks Russian too.
    return QStringLiteral(":/qt-catalogues");
}
