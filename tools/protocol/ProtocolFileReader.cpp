#include "ProtocolFileReader.h"

#include "ProtocolLabels.h"

#include <algorithm>
#include <utility>
#include <variant>

namespace {

bool isSeparator(QStringView line)
{
    return line.size() >= ProtocolSeparator.size() && trimmedLine(line) == ProtocolSeparator;
}

bool isBlank(QStringView line)
{
    return trimmedLine(line).isEmpty();
}

} // namespace

ProtocolFileReader::ProtocolFileReader(EntryHandler onEntry, DamageHandler onDamage, Cp1251Decoder &decoder)
    : m_onEntry(std::move(onEntry)), m_onDamage(std::move(onDamage)), m_decoder(decoder)
{
}

void ProtocolFileReader::read(QByteArrayView bytes)
{
    m_decoder.decode(bytes, m_text);
    const QStringView text = m_text;
    qsizetype start = 0;
    for (qsizetype end; (end = text.indexOf(u'\n', start)) >= 0; start = end + 1)
        addLine(text.sliced(start, end + 1 - start));
    // Keeps the start of a line whose end is still to come, moved to the front by hand: removing
    // from the front would only move the string's start, and the next piece would reallocate it.
    const qsizetype rest = m_text.size() - start;
    std::copy_n(m_text.constData() + start, rest, m_text.data());
    m_text.truncate(rest);
}

void ProtocolFileReader::finish()
{
    // The last line needs no line end; a final line end opens no further line.
    if (!m_text.isEmpty())
        addLine(m_text);
    m_text.clear();
    if (m_recordStart != 0)
        endRecord();
}

void ProtocolFileReader::addLine(QStringView line)
{
    ++m_lineNumber;
    if (m_lineNumber == 1)
        m_crLfFile = line.endsWith(u"\r\n");
    // The program ends every line with CR LF. In a file whose first line ends so, a line ended by
    // a bare LF is not its own (a line break pasted into a pupil's name once made such lines): the
    // line keeps that LF, for the record reader to refuse. A file that has only LF line ends, as
    // an editor may convert it, is read line by line.
    if (line.endsWith(u"\r\n"))
        line.chop(2);
    else if (line.endsWith(u'\n') && !m_crLfFile)
        line.chop(1);
    else if (line.endsWith(u'\r'))
        line.chop(1); // a last line without LF
    if (isSeparator(line)) {
        if (m_recordStart != 0)
            endRecord();
        m_recordStart = m_lineNumber;
        m_record[0].setUnicode(line.data(), line.size());
        m_recordLines = 1;
        m_kept = 1;
        m_strayAfterRecord = 0;
    } else if (m_recordStart == 0) {
        if (!m_strayReported && !isBlank(line)) {
            m_onDamage({m_lineNumber, DamageKind::TextOutsideRecords, {}});
            m_strayReported = true;
        }
    } else if (m_recordLines < ProtocolRecordLines) {
        m_record[m_recordLines++].setUnicode(line.data(), line.size());
        if (!isBlank(line))
            m_kept = m_recordLines;
    } else if (m_strayAfterRecord == 0 && !isBlank(line)) {
        m_strayAfterRecord = m_lineNumber;
    }
}

void ProtocolFileReader::endRecord()
{
    // With text after the record's lines, its blank lines are the record's own.
    const qsizetype lines = m_strayAfterRecord == 0 ? m_kept : m_recordLines;
    std::array<QStringView, ProtocolRecordLines> views;
    std::copy_n(m_record.begin(), lines, views.begin());
    auto parsed = parseProtocolRecord(std::span(views.data(), std::size_t(lines)), m_recordStart);
    if (auto *entry = std::get_if<ProtocolEntry>(&parsed))
        m_onEntry(std::move(*entry));
    else
        m_onDamage(std::move(std::get<ProtocolDamage>(parsed)));
    if (m_strayAfterRecord != 0)
        m_onDamage({m_strayAfterRecord, DamageKind::TextOutsideRecords, {}});
}

ProtocolFileContent readProtocolFile(const QByteArray &bytes)
{
    ProtocolFileContent content;
    Cp1251Decoder decoder;
    ProtocolFileReader reader([&](ProtocolEntry &&entry) { content.entries.append(std::move(entry)); },
                              [&](ProtocolDamage &&damage) { content.damages.append(std::move(damage)); },
                              decoder);
    reader.read(bytes);
    reader.finish();
    return content;
}
