#include "ProtocolRow.h"

#include "KazakhPlacement.h"
#include "XlsxWorkbook.h"

#include <initializer_list>
#include <optional>
#include <utility>

namespace {

constexpr int SecondsPerDay = 24 * 60 * 60;

// A test that ends before the time it started ran past midnight.
int minutesTaken(QTime start, QTime end)
{
    int seconds = start.secsTo(end);
    if (seconds < 0)
        seconds += SecondsPerDay;
    return seconds / 60;
}

// Rounded down, so that the column never shows a percent the pupil did not reach; none without
// questions.
std::optional<qint64> percent(int correct, int questions)
{
    if (questions == 0)
        return std::nullopt;
    return 100 * qint64(correct) / questions;
}

QString percentText(int correct, int questions)
{
    const std::optional<qint64> value = percent(correct, questions);
    return value ? QString::number(*value) : QString();
}

// Dates and times are written by hand: the locale-aware toString of QDate and QTime costs more
// than all the rest of a row.
void appendDigits(QString &text, int number, int width)
{
    const qsizetype end = text.size() + width;
    text.resize(end);
    for (qsizetype i = end - 1; i >= end - width; --i, number /= 10)
        text[i] = QChar(u'0' + number % 10);
}

// Numbers as fixed-width digit groups, each a number and its width, joined by `joiner`.
QString digitGroups(std::initializer_list<std::pair<int, int>> groups, QChar joiner)
{
    QString text;
    for (const auto &[number, width] : groups) {
        if (!text.isEmpty())
            text += joiner;
        appendDigits(text, number, width);
    }
    return text;
}

QString dateText(QDate date) // yyyy-MM-dd
{
    return digitGroups({{date.year(), 4}, {date.month(), 2}, {date.day(), 2}}, u'-');
}

QString timeText(QTime time) // HH:mm:ss
{
    return digitGroups({{time.hour(), 2}, {time.minute(), 2}, {time.second(), 2}}, u':');
}

} // namespace

QStringList protocolColumnNames(ToolLanguage language)
{
    QStringList names;
    for (const ToolText &column : ProtocolTexts::Columns)
        names.append(column.in(language));
    return names;
}

QStringList protocolRow(const ProtocolEntry &entry)
{
    return {dateText(entry.date),
            timeText(entry.start),
            timeText(entry.end),
            QString::number(minutesTaken(entry.start, entry.end)),
            fromKazakhPlacement(entry.pupilClass),
            fromKazakhPlacement(entry.pupilLetter),
            fromKazakhPlacement(entry.school),
            fromKazakhPlacement(entry.name),
            QString::number(entry.questions),
            QString::number(entry.correct),
            percentText(entry.correct, entry.questions),
            QString::number(entry.grade),
            QString::number(entry.firstLine)};
}

void writeProtocolCells(XlsxSheet &sheet, const ProtocolEntry &entry)
{
    sheet.date(entry.date);
    sheet.time(entry.start);
    sheet.time(entry.end);
    sheet.whole(minutesTaken(entry.start, entry.end));
    sheet.text(fromKazakhPlacement(entry.pupilClass));
    sheet.text(fromKazakhPlacement(entry.pupilLetter));
    sheet.text(fromKazakhPlacement(entry.school));
    sheet.text(fromKazakhPlacement(entry.name));
    sheet.whole(entry.questions);
    sheet.whole(entry.correct);
    if (const std::optional<qint64> value = percent(entry.correct, entry.questions))
        sheet.whole(*value);
    else
        sheet.blank();
    sheet.whole(entry.grade);
    sheet.whole(entry.firstLine);
}
