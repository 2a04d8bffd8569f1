/*
 * Derives the texts and the seconds from currentDate and currentTime, so a subclass that fixes
 * those two fixes them as well.
 */
#include "Clock.h"

QString Clock::timeOfDayText() const
{
    return currentTime().toString(QStringLiteral("HH:mm:ss"));
}

QString Clock::dateText() const
{
    return currentDate().toString(QStringLiteral("MM-dd-yyyy"));
}

double Clock::secondsSinceMidnight() const
{
    return currentTime().msecsSinceStartOfDay() / 1000.0;
}

QDateTime Clock::currentDateTime() const
{
    return QDateTime(currentDate(), currentTime());
}

QDate SystemClock::currentDate() const
{
    return QDate::currentDate();
}

QTime SystemClock::currentTime() const
{
    return QTime::currentTime();
}

QDateTime SystemClock::currentDateTime() const
{
    // One reading, so midnight cannot fall between the date and the time.
    return QDateTime::currentDateTime();
}
