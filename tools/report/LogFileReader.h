#pragma once

#include "OrdinaryFile.h"

#include <QByteArrayView>
#include <QString>

#include <functional>

struct LogFileFailure
{
    OrdinaryFile::Failure failure = OrdinaryFile::Failure::None;
    QString reason; // as OrdinaryFile::reason
    bool failed() const { return failure != OrdinaryFile::Failure::None; }
};

// Reads the results log `path` line by line without holding more than one line: `onLine` gets each
// line's number (from 1) and its bytes without the LF. A last line without LF (torn, or still being
// written) is passed on like the others. A line longer than `maxLineBytes` is cut to one byte more
// than that, so that the caller sees it is too long. Only an ordinary file is read.
LogFileFailure readLogFile(const QString &path, qsizetype maxLineBytes,
                           const std::function<void(qint64 line, QByteArrayView bytes)> &onLine);
