#include "CsvTable.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

void appendField(QString &line, QStringView text)
{
    const bool formula = !text.isEmpty() && QStringView(u"=+-@\t\r").contains(text[0]);
    const bool quoted = std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == u',' || c == u'"' || c == u'\r' || c == u'\n';
    });
    if (quoted)
        line += u'"';
    if (formula)
        line += u'\'';
    if (quoted)
        line += text.toString().replace(u'"', u"\"\""_s) + u'"';
    else
        line += text;
}

} // namespace

QByteArray csvLine(const QStringList &texts)
{
    QString line;
    line.reserve(128);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0)
            line += u',';
        appendField(line, texts[i]);
    }
    line += u"\r\n";
    return line.toUtf8();
}

QByteArray csvStart(const QStringList &header)
{
    return "\xEF\xBB\xBF" + csvLine(header);
}

QByteArray csvTable(const QStringList &header, const QList<QStringList> &rows)
{
    QByteArray out = csvStart(header);
    for (const QStringList &row : rows)
        out += csvLine(row);
    return out;
}
