#include "ProtocolRow.h"

#include "KazakhPlacement.h"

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

// Rounded down, so that the column never shows a percent the pupil did not reach.
QString percentText(int correct, int questions)
{
    return questions == 0 ? QString() : QString::number(100 * qint64(correct) / questions);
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

QString dateText(QDate date) // yyyy-MM-dd
{
    QString text;
    text.reserve(10);
    appendDigits(text, date.year(), 4);
    text += u'-';
    appendDigits(text, date.month(), 2);
    text += u'-';
    appendDigits(text, date.day(), 2);
    return text;
}

QString timeText(QTime time) // HH:mm:ss
{
    QString text;
    text.reserve(8);
    appendDigits(text, time.hour(), 2);
    text += u':';
    appendDigits(text, time.minute(), 2);
    text += u':';
    appendDigits(text, time.second(), 2);
    return text;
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
