#pragma once

#include <QString>
#include <QStringView>

// The Kazakh display font's files: where the pupil programs look for the installed font, and the
// folder "Шрифт" its copies come from, which the package keeps beside the sample tests.
namespace KazakhFontFiles {

inline const QString InstalledPattern = QStringLiteral("C:\\Windows\\Fonts\\KZTINR*.ttf");
inline const QString SourceFolder = QStringLiteral("Шрифт");
inline constexpr QStringView SourcePattern = u"KZTINR*.TTF";
// The largest font file copied: the regular and the bold face are well under a megabyte each.
inline constexpr qint64 MaxFontBytes = 16 * 1024 * 1024;

} // namespace KazakhFontFiles
