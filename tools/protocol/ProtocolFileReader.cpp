#include "ProtocolFileReader.h"

#include "ProtocolLabels.h"
#include "ProtocolRecordParser.h"

#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <variant>

namespace {

QStringList linesOf(const QByteArray &bytes)
{
    QStringDecoder decoder("windows-1251");
    QStringList lines = QString(decoder(bytes)).split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast(); // the line end of the last line opens no new line
    for (QString &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return lines;
}

bool isSeparator(const QString &line)
{
    return line.trimmed() == ProtocolSeparator;
}

bool isBlank(const QString &line)
{
    return line.trimmed().isEmpty();
}

} // namespace

ProtocolFileContent readProtocolFile(const QByteArray &bytes)
{
    const QStringList lines = linesOf(bytes);
    ProtocolFileContent content;

    // Lines [from, to) that belong to no record: reported once, unless they are all blank.
    const auto stray = [&](qsizetype from, qsizetype to) {
        while (from < to && isBlank(lines[from]))
            ++from;
        if (from < to)
            content.damages.append({int(from + 1), DamageKind::TextOutsideRecords, {}});
    };

    qsizetype next = 0;
    while (next < lines.size() && !isSeparator(lines[next]))
        ++next;
    stray(0, next);
    while (next < lines.size()) {
        const qsizetype start = next++;
        while (next < lines.size() && !isSeparator(lines[next]))
            ++next;
        // Blank lines that end the stretch belong to no record.
        qsizetype end = next;
        while (end > start + 1 && isBlank(lines[end - 1]))
            --end;
        const qsizetype recordEnd = std::min(end, start + ProtocolRecordLines);
        auto parsed = parseProtocolRecord(lines.mid(start, recordEnd - start), int(start + 1));
        if (auto *entry = std::get_if<ProtocolEntry>(&parsed))
            content.entries.append(std::move(*entry));
        else
            content.damages.append(std::get<ProtocolDamage>(parsed));
        stray(recordEnd, next);
    }
    return content;
}
