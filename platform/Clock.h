#pragma once

#include <QDate>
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
};
