#include "FontInstall.h"

// The system's own copy command, with the pattern as its source: "xcopy Шрифт\KZTINR*.TTF
// C:\WINDOWS\FONTS". xcopy asks "Overwrite ...? (Yes|No|All)" before it replaces a font copied
// before, and a copy started on its own has nobody to answer (in a hidden window it would wait
// for ever): COPYCMD=/Y, which xcopy reads as a switch given ahead of its command line, makes it
// replace the file without asking, the command line staying as it is.
DetachedProgram fontInstallCommand(const QString &folder, QStringView pattern, const QStringList &)
{
    return {QStringLiteral("xcopy"),
            {folder + u'\\' + pattern.toString(), QStringLiteral("C:\\WINDOWS\\FONTS")},
            {{QStringLiteral("COPYCMD"), QStringLiteral("/Y")}}};
}
