/*
 * Turns figures, flags, hashes and times into the strings a report shows, in the language passed
 * in. itemColumns and itemFigures are a pair: the first names the columns, the second fills them
 * in the same order, with decimal, letter and flags making the cells. No state is kept between
 * calls. A missing figure or answer becomes the NoValue text, an invalid date or time an empty
 * string.
 */
#include "ReportWords.h"

#include "ReportTexts.h"

namespace ReportWords {

QString decimal(double value, int decimals, ToolLanguage language)
{
    QString text = QString::number(value, 'f', decimals);
    // QString::number writes a point whatever the locale and no thousands separators, so the
    // replacement can touch only the decimal mark: 0.456 at 2 places gives "0.46", then "0,46".
    if (language != ToolLanguage::English)
        text.replace(u'.', u',');
    return text;
}

QString decimal(const std::optional<double> &value, int decimals, ToolLanguage language)
{
    return value ? decimal(*value, decimals, language) : ReportTexts::NoValue.in(language);
}

QStringList itemColumns(ToolLanguage language)
{
    using namespace ReportTexts;
    return {Right.in(language),   Facility.in(language),   Discrimination.in(language), QStringLiteral("A"),
            QStringLiteral("B"),  QStringLiteral("C"),     QStringLiteral("D"),         QStringLiteral("E"),
            Nothing.in(language), NotReached.in(language), Flags.in(language)};
}

QStringList itemFigures(const ItemStatistics &item, ToolLanguage language)
{
    QStringList figures{letter(item.right, language), decimal(item.facility, 2, language),
                        decimal(item.discrimination, 2, language)};
    // The slot for nothing chosen comes last in `chosen`, so this one loop fills the columns A to
    // E and the one after them.
    for (qint64 count : item.chosen)
        figures.append(QString::number(count));
    figures.append(QString::number(item.notReached));
    figures.append(flags(item.flags, language));
    return figures;
}

QString letter(char answer, ToolLanguage language)
{
    return answer ? QString(QChar::fromLatin1(answer)) : ReportTexts::NoValue.in(language);
}

QString flag(const QString &code, ToolLanguage language)
{
    if (code == u"hard")
        return ReportTexts::Hard.in(language);
    if (code == u"easy")
        return ReportTexts::Easy.in(language);
    if (code == u"weak")
        return ReportTexts::Weak.in(language);
    if (code == u"negative")
        return ReportTexts::Negative.in(language);
    if (code == u"unreached")
        return ReportTexts::Unreached.in(language);
    // Every code not matched above ends here, and what follows its first colon goes into the text:
    // "unused:D" gives "D", a code without a colon gives an empty string.
    return ReportTexts::Unused.in(language).arg(code.section(u':', 1));
}

QString flags(const QStringList &codes, ToolLanguage language)
{
    QStringList words;
    for (const QString &code : codes)
        words.append(flag(code, language));
    return words.join(u"; ");
}

QString shortHash(const QByteArray &sha256)
{
    return QString::fromLatin1(sha256.left(12));
}

QString dateAndTime(QDate date, QTime time)
{
    return date.isValid() ? date.toString(Qt::ISODate) + u' ' + clockTime(time) : QString();
}

QString clockTime(QTime time)
{
    return time.isValid() ? time.toString(QStringLiteral("HH:mm")) : QString();
}

} // namespace ReportWords
