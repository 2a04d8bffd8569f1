/*
 * Asks the Qt library in use for its translations folder.
 */
#include "QtTranslations.h"

#include <QLibraryInfo>

QString qtTranslationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}
