#pragma once

#include "ToolExit.h"

#include <QIODevice>
#include <QStringList>

// talmir-check [--edition timed|untimed] [--json] [--lang ru|en] [--] FILE...: what the program
// will make of each test FILE (in the edition its name starts with, unless told), to `out`; what
// kept it from checking one, to `err`. `arguments` starts with the program name. The status is the worst of
// the files' (see FileCheck::exitStatus).
ToolExit runCheckCommand(const QStringList &arguments, QIODevice &out, QIODevice &err);
