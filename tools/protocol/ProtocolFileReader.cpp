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
    const bool endsWithLineEnd = lines.last().isEmpty();
    if (endsWithLineEnd)
        lines.removeLast(); // the line end of the last line opens no new line
    // The program ends every line with CR LF. In a file whose first line ends so, a line ended by
    // a bare LF is not its own (a line break pasted into a pupil's name once made such lines): the
    // line keeps that LF, for the record reader to refuse. A file that has only LF line ends, as
    // an editor may convert it, is read line by line.
    const bool crLfFile = !lines.isEmpty() && lines.first().endsWith(u'\r');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString &line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        else if (crLfFile && (i + 1 < lines.size() || endsWithLineEnd))
            line += u'\n';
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
