/*
 * Seeds are recorded but not used, so each new FakeRandom gives the same sequence.
 */
#include "FakeRandom.h"

void FakeRandom::seed(float seed)
{
    seeds.append(seed);
}

double FakeRandom::next()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine);
}
