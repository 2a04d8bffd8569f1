#pragma once

#include <QIODevice>
#include <QStringList>

// Exit statuses of talmir-protocol.
enum ProtocolExit : int
{
    AllRecordsRead = 0,
    SomeSkipped = 1, // a damaged record or stray text was skipped, or one of several files was unreadable
    NothingRead = 2, // no file could be read
    BadUsage = 64,   // as sysexits' EX_USAGE
};

// talmir-protocol [FILE...] [--csv] [--since YYYY-MM-DD] [--lang ru|en]: the records of the protocol files,
// one row each, to `out`; damage and unreadable files to `err`. Without FILE it reads the program's own
// protocol file "C:\Protokol.txt" as this system maps it. `arguments` starts with the program name.
// The files are only read.
ProtocolExit runProtocolCommand(const QStringList &arguments, QIODevice &out, QIODevice &err);
