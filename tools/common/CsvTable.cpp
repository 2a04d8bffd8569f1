/*
 * Builds CSV as UTF-8 bytes. csvTable starts with csvStart and adds each row through
 * appendCsvLine, which a caller can also use directly to write row by row.
 */
#include "CsvTable.h"

#include <QStringEncoder>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

void appendField(QString &line, QStringView text, bool guarded)
{
    // Only the first character decides: "-5" is guarded, "5-3" is not.
    const bool formula = guarded && !text.isEmpty() && QStringView(u"=+-@\t\r").contains(text[0]);
    const bool quoted = std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == u',' || c == u'"' || c == u'\r' || c == u'\n';
    });
    if (quoted)
        line += u'"';
    // Comes after the opening quote, so that the apostrophe is part of the field's value: =1,2 is
    // written as "'=1,2".
    if (formula)
        line += u'\'';
    if (quoted)
        line += text.toString().replace(u'"', u"\"\""_s) + u'"';
    else
        line += text;
}

} // namespace

void appendCsvLine(QByteArray &out, const QStringList &texts, const QList<qsizetype> &figureColumns)
{
    QString line;
    line.reserve(128);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0)
            line += u',';
        appendField(line, texts[i], !figureColumns.contains(i));
    }
    line += u"\r\n";
    // Encoded straight onto the end of `out`: no UTF-8 copy of its own for each line.
    QStringEncoder utf8(QStringConverter::Utf8);
    // requiredSpace gives an upper bound, so `out` is first grown by that much and then cut back
    // to where the encoder stopped.
    const qsizetype used = out.size();
    out.resize(used + utf8.requiredSpace(line.size()));
    out.truncate(utf8.appendToBuffer(out.data() + used, line) - out.constData());
}

QByteArray csvStart(const QStringList &header)
{
    QByteArray out = "\xEF\xBB\xBF";
    appendCsvLine(out, header);
    return out;
}

QByteArray csvTable(const QStringList &header, const QList<QStringList> &rows,
                    const QList<qsizetype> &figureColumns)
{
    QByteArray out = csvStart(header);
    for (const QStringList &row : rows)
        appendCsvLine(out, row, figureColumns);
    return out;
}
