#pragma once

#include "Edition.h"

#include <optional>

// `--help` and `--version`, answered on standard output before any window is made, so that they
// work without a display (help2man makes the manual page from them at build time). Russian unless
// `--lang en` is given too. Nothing when the command line asks for neither: the program then opens
// its window, and ignores its arguments as it always has.
std::optional<int> answerInformationRequest(Edition edition, int argc, char **argv);
