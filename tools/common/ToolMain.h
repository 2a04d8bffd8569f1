#pragma once

#include "ToolExit.h"

#include <QIODevice>
#include <QStringList>

#include <functional>

// How a tool writes its standard output.
enum class StandardOutput
{
    // Through stdio's buffer; the tool asks outputReached at the end whether it all arrived.
    Buffered,
    // Straight on the descriptor, so that each write says at once whether it arrived: stdio's
    // buffer would hide a failed write until exit.
    Unbuffered,
};

// A teacher tool's command: its arguments (the program's name first), standard output and error.
using ToolCommand = std::function<ToolExit(const QStringList &arguments, QIODevice &out, QIODevice &err)>;

// The whole of a teacher tool's main: a write past the file-size limit fails instead of killing
// the tool, and `command` runs on the tool's arguments with standard output and error. When either
// of those cannot be opened, nothing runs and the tool fails.
int runToolMain(int argc, char *argv[], StandardOutput output, const ToolCommand &command);
