#pragma once

#include <QString>

class QFileDevice;

// The system's words for the error `code` (an errno value: ENOENT, EACCES, ...), in the same
// English on every system, so that a reason reads and translates alike wherever it came from.
QString systemErrorWords(int code);

// The reason for `file`'s last failure (its errorString()) in those words where it has them. Qt
// names a Windows error by the system's own message ("Disk full."), which is taken back here to
// the words of its errno value.
QString fileErrorWords(const QFileDevice &file);
