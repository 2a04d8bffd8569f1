#include "QtTranslations.h"

#include <QCoreApplication>

QString qtTranslationsFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
}
