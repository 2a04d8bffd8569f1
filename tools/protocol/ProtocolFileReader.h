#pragma once

#include "ProtocolEntry.h"

#include <QByteArray>
#include <QList>

struct ProtocolFileContent
{
    QList<ProtocolEntry> entries; // in file order
    QList<ProtocolDamage> damages;
};

// Splits the bytes of a protocol file (code page 1251, CR LF or LF line ends) into records, each
// starting at a separator line, and reads every one. A file whose first line ends with CR LF is
// the program's own: a bare LF in it makes the record that holds it damaged. Blank lines between records are
// ignored; any other text outside a record is reported as damage, once for each stretch of such lines.
ProtocolFileContent readProtocolFile(const QByteArray &bytes);
