#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// The date and the time of day. The program reads them through this interface so that tests can
// fix them.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDate currentDate() const = 0;
    virtual QTime currentTime() const = 0;
    // Local date and time in one reading, with the offset from UTC that holds at that moment.
    // The default joins the two readings above, which is what a clock that stands still needs.
    virtual QDateTime currentDateTime() const;

    // "hh:mm:ss", 24-hour clock.
    QString timeOfDayText() const;
    // "mm-dd-yyyy".
    QString dateText() const;
    // Seconds since midnight, fraction included.
    double secondsSinceMidnight() const;
};

class SystemClock final : public Clock
{
public:
    QDate currentDate() const override;
    QTime currentTime() const override;
    QDateTime currentDateTime() const override;
};
