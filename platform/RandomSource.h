#pragma once

#include <random>

// A seedable pseudo-random generator of uniform draws in [0, 1).
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void seed(float seed) = 0;
    virtual double next() = 0;
};

// The Mersenne Twister, seeded with the bit pattern of the seed so that every distinct seed,
// fraction included, starts a distinct sequence.
class SystemRandom final : public RandomSource
{
public:
    void seed(float seed) override;
    double next() override;

private:
    std::mt19937_64 m_engine;
};
