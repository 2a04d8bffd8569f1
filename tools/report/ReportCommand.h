#pragma once

#include <QIODevice>
#include <QStringList>

// Exit statuses of talmir-report.
enum ReportExit : int
{
    AllRead = 0,
    SomeSkipped = 1, // lines were skipped, or one of several paths could not be read
    NothingRead = 2, // no log could be read, or a requested file could not be written
    BadUsage = 64,   // as sysexits' EX_USAGE
};

// talmir-report [PATH...] [--test NAME-OR-HASH] [--class TEXT] [--since YYYY-MM-DD] [--json]
// [--csv FILE] [--html FILE] [--lang ru|kk|en]: the item statistics of the results logs in PATH (log
// files, or folders of them with their stored test copies in tests/ beside the logs; without PATH
// the configured results folder) to `out`, skipped lines and unreadable paths to `err`. `arguments`
// starts with the program name. The logs are only read.
ReportExit runReportCommand(const QStringList &arguments, QIODevice &out, QIODevice &err);
