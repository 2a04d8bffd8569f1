#pragma once

#include "ToolText.h"

#include <QString>

// `--help` and `--version` of a windowed program, answered on standard output before any window
// is made, so that they work without a display (help2man makes the manual page from them at build
// time). The help is Russian unless `--lang en` (or `kk`) is given too. A command line that asks
// for neither leaves the program to open its window.
struct InformationRequest
{
    bool help = false;
    bool version = false;
    ToolLanguage language = ToolLanguage::Russian;
};

InformationRequest informationRequest(int argc, char **argv);

// Prints `text` on standard output: 0 when it got there, 2 when it did not (a full disk).
int printInformation(const QString &text);

// The line that `--version` prints: "talmir2005 (Тальмир) 1.0.0".
QString versionLine(const QString &program, const QString &version);
