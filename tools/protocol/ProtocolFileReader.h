#pragma once

#include "Cp1251Decoder.h"
#include "ProtocolEntry.h"
#include "ProtocolRecordParser.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <array>
#include <functional>

// Reads a protocol file (code page 1251, CR LF or LF line ends) in pieces cut anywhere, and splits
// it into records, each starting at a separator line. A file whose first line ends with CR LF is
// the program's own: a bare LF in it makes the record that holds it damaged. Blank lines between
// records are ignored; any other text outside a record is reported as damage, once for each
// stretch of such lines. Each
// entry and each damage is handed on as soon as it is read, so the reader holds one record and one
// piece at a time, whatever the size of the file.
class ProtocolFileReader
{
public:
    using EntryHandler = std::function<void(ProtocolEntry &&)>;
    using DamageHandler = std::function<void(ProtocolDamage &&)>;

    ProtocolFileReader(EntryHandler onEntry, DamageHandler onDamage, Cp1251Decoder &decoder);

    // The next bytes of the file; throws DecodingError when they cannot be decoded.
    void read(QByteArrayView bytes);
    // The end of the file: hands on what the last record holds.
    void finish();

private:
    // `line` with its line end: CR LF, LF, or none for a last line without one.
    void addLine(QStringView line);
    void endRecord();

    EntryHandler m_onEntry;
    DamageHandler m_onDamage;
    Cp1251Decoder &m_decoder;
    QString m_text;               // decoded text not yet split into lines
    int m_lineNumber = 0;         // of the last line added, counted from 1
    bool m_strayReported = false; // for the stretch of text before the first record
    bool m_crLfFile = false;      // the first line ended with CR LF
    // The record being read: its first lines (at most a record's length; the strings are reused
    // from record to record), where it starts (0: before the first record), how many of those
    // lines it keeps (the blank lines that end it belong to no record), and the first line of text
    // after it.
    std::array<QString, ProtocolRecordLines> m_record;
    qsizetype m_recordLines = 0;
    int m_recordStart = 0;
    qsizetype m_kept = 0;
    int m_strayAfterRecord = 0;
};

struct ProtocolFileContent
{
    QList<ProtocolEntry> entries; // in file order
    QList<ProtocolDamage> damages;
};

// All of a protocol file held in memory, read as above.
ProtocolFileContent readProtocolFile(const QByteArray &bytes);
