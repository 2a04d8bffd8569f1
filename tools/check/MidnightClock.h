#pragma once

#include "Clock.h"

// A clock that always reads midnight of a fixed day, so that the checker's shuffle, and with it
// every report, is the same from run to run.
class MidnightClock final : public Clock
{
public:
    QDate currentDate() const override { return QDate(2000, 1, 1); }
    QTime currentTime() const override { return QTime(0, 0); }
};
