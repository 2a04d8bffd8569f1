#pragma once

#include "ToolText.h"

#include <QIODevice>

// Whether all that a tool printed on `out` reached it; if not, says so on `err` with the system's
// reason. Standard output sent to a file on a full disk or past the file-size limit fails only
// when its buffers are flushed, which would otherwise happen at exit, unseen, after the tool had
// said all was well. An `out` that is not a file (a buffer) always has.
bool outputReached(QIODevice &out, QIODevice &err, ToolLanguage language);
