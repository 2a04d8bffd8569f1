#include "CsvTable.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

QString field(QString text)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && formulaStarts.contains(text[0]))
        text.prepend(u'\'');
    static const QString needQuotes = QStringLiteral(",\"\r\n");
    if (std::any_of(text.cbegin(), text.cend(), [](QChar c) { return needQuotes.contains(c); }))
        text = u'"' + text.replace(u"\""_s, u"\"\""_s) + u'"';
    return text;
}

QByteArray csvLine(const QStringList &texts)
{
    QStringList fields;
    fields.reserve(texts.size());
    for (const QString &text : texts)
        fields.append(field(text));
    return fields.join(u',').toUtf8() + "\r\n";
}

} // namespace

QByteArray csvTable(const QStringList &header, const QList<QStringList> &rows)
{
    QByteArray out = "\xEF\xBB\xBF";
    out += csvLine(header);
    for (const QStringList &row : rows)
        out += csvLine(row);
    return out;
}
