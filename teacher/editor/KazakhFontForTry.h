#pragma once

#include "ToolText.h"

#include <QString>

// A try as a pupil shows Kazakh as a pupil's computer does: the pupil program draws Kazakh letters
// once the display font is in the user's font folder, and installs it only from a folder "Шрифт"
// in the folder it starts in, which the test's folder lacks. So before the try the font is copied
// there from the "Шрифт" kept beside `pupilProgram`: in the package's data folder when installed,
// beside the built programs in a build.
//
// Empty when the font is in place, already or copied now; otherwise why not, in `language`.
QString provideKazakhFont(const QString &pupilProgram, ToolLanguage language);
