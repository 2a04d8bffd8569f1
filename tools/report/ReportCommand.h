#pragma once

#include "ToolExit.h"

#include <QIODevice>
#include <QStringList>

// talmir-report [PATH...] [--test NAME-OR-HASH] [--class TEXT] [--since YYYY-MM-DD] [--json]
// [--csv FILE] [--html FILE] [--lang ru|kk|en]: the item statistics of the results logs in PATH (log
// files, or folders of them with their stored test copies in tests/ beside the logs, or "-" for
// standard input; without PATH the configured results folder) to `out`, skipped lines and
// unreadable paths to `err`. `arguments`
// starts with the program name. The logs are only read. Remarks: lines were skipped, or one of
// several paths could not be read; Failed: no log could be read, or a requested file could not be
// written.
ToolExit runReportCommand(const QStringList &arguments, QIODevice &out, QIODevice &err);
