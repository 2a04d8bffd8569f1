#pragma once

#include "ToolText.h"

#include <QByteArray>
#include <QString>

// Replaces `path` whole with `bytes`, through a temporary file renamed over it, or leaves it as it
// was; false, with the reason in `reason` (in `language` or the system's words), when it cannot.
// Only a new or an ordinary file is written: the rename would put a file in the place of a FIFO or
// of a device such as /dev/null, and a FIFO written straight would wait for a reader.
bool writeWholeFile(const QString &path, const QByteArray &bytes, ToolLanguage language, QString &reason);
