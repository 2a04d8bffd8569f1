#pragma once

#include "Edition.h"

#include <optional>

// The pupil program's answer to `--help` or `--version` (see InformationRequest.h): what it does
// and where it keeps its files. Nothing when the command line asks for neither: the program then
// opens its window, and ignores its arguments as it always has.
std::optional<int> answerInformationRequest(Edition edition, int argc, char **argv);
