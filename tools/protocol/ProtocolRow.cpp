#include "ProtocolRow.h"

#include "KazakhPlacement.h"

using namespace Qt::Literals::StringLiterals;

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

QStringList protocolColumnNames()
{
    return {u"date"_s, u"start"_s,     u"end"_s,     u"minutes"_s, u"class"_s, u"letter"_s, u"school"_s,
            u"name"_s, u"questions"_s, u"correct"_s, u"percent"_s, u"grade"_s, u"line"_s};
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
