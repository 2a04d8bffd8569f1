#pragma once

#include "Edition.h"
#include "FileCheck.h"
#include "ToolText.h"

#include <QString>

#include <optional>

// The edition that a test file's name is for: the program's name begins it ("talmir23_География.txt"
// is untimed, "talmir2005_..." timed), as in the examples; nothing for any other name.
std::optional<Edition> editionByFileName(const QString &path);

// Checks `file` in the `given` edition; without one, in the edition its name is for, said in a note,
// and else in the timed edition.
FileCheck checkTestFileFor(const QString &file, std::optional<Edition> given, ToolLanguage language);
