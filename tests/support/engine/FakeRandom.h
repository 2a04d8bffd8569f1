#pragma once

#include "RandomSource.h"

#include <QList>

#include <random>

// A fixed, repeatable random sequence; records the seeds it was given.
class FakeRandom final : public RandomSource
{
public:
    QList<float> seeds;
    void seed(float seed) override;
    double next() override;

private:
    std::mt19937 m_engine{12345};
};
