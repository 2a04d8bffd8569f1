#include "FontInstall.h"

// The system's own copy command, with the pattern as its source: "xcopy Шрифт\KZTINR*.TTF
// C:\WINDOWS\FONTS".
FontInstallCommand fontInstallCommand(const QString &folder, QStringView pattern, const QStringList &)
{
    return {QStringLiteral("xcopy"),
            {folder + u'\\' + pattern.toString(), QStringLiteral("C:\\WINDOWS\\FONTS")}};
}
