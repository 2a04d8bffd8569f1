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
    return {entry.date.toString(u"yyyy-MM-dd"),
            entry.start.toString(u"HH:mm:ss"),
            entry.end.toString(u"HH:mm:ss"),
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
