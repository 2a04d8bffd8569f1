/*
 * Hands each timeout of the one-second countdown timer to the engine.
 */
#include "Form1.h"

void Form1::Timer2_Timer()
{
    m_engine.tick();
}
