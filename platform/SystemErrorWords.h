#pragma once

#include <QString>

// The system's words for the error `code` (an errno value: ENOENT, EACCES, ...), in the same
// English on every system, so that a reason reads and translates alike wherever it came from.
QString systemErrorWords(int code);
