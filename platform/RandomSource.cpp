#include "RandomSource.h"

#include <bit>
#include <cstdint>

void SystemRandom::seed(float seed)
{
    m_engine.seed(std::bit_cast<std::uint32_t>(seed));
}

double SystemRandom::next()
{
    // 53 random bits scaled into [0, 1): exact, and never 1.
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
}
