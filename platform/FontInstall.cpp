#include "FontInstall.h"

#include "WindowsPaths.h"

// install(1) creates the font folder when it is missing, gives each copy the modes a font file
// needs to be read by fontconfig, and replaces a font copied before without asking.
DetachedProgram fontInstallCommand(const QString &folder, QStringView, const QStringList &fonts)
{
    QStringList arguments = {QStringLiteral("-D"), QStringLiteral("-m"), QStringLiteral("0644"),
                             QStringLiteral("-t"), WindowsPaths::fontFolder()};
    for (const QString &font : fonts)
        arguments.append(folder + u'/' + font);
    return {QStringLiteral("install"), arguments, {}};
}
