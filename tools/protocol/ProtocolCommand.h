#pragma once

#include "ToolExit.h"

#include <QIODevice>
#include <QStringList>

// talmir-protocol [FILE...] [--csv] [--xlsx FILE] [--since YYYY-MM-DD] [--lang ru|kk|en]: the records
// of the protocol files, one row each, to `out`, and with --xlsx to a workbook; damage and unreadable files
// to `err`. Without FILE it reads the program's own protocol file "C:\Protokol.txt" as this system maps it.
// `arguments` starts with the program name. The files are only read. Remarks: a damaged record or stray text
// was skipped, or one of several files was unreadable; Failed: no file could be read.
ToolExit runProtocolCommand(const QStringList &arguments, QIODevice &out, QIODevice &err);
