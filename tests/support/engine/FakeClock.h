#pragma once

#include "Clock.h"

// A clock that stands still until a test moves it.
class FakeClock final : public Clock
{
public:
    QDate date{2026, 12, 22};
    QTime time{9, 30, 0};
    QDate currentDate() const override { return date; }
    QTime currentTime() const override { return time; }
};
