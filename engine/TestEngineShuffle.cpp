#include "TestEngine.h"

#include "Clock.h"
#include "RandomSource.h"
#include "TestFileFormat.h"

#include <cmath>

void TestEngine::Comm()
{
    TestState &s = m_state;
    m_random.seed(static_cast<float>(m_clock.secondsSinceMidnight()));

    // One start line for every record's length of lines: the records' key lines and, last, the
    // trailer's first line, which is never drawn.
    int k = 1;
    for (int i = 1; i <= s.LineCount; i += TestFileFormat::LinesPerQuestion) {
        s.QuestionStart[k] = i;
        ++k;
    }

    const int count = static_cast<int>(s.QuestionCount.value());
    for (int i = 1; i <= count; ++i)
        s.Available[i] = static_cast<qint16>(i);

    // Draw until a question not yet placed comes up; every order is equally likely.
    for (int i = 1; i <= count; ++i) {
        do {
            Prm();
        } while (s.Available[s.Drawn] == 0);
        s.Order[i] = static_cast<qint16>(s.QuestionStart[s.Drawn].value());
        s.Available[s.Drawn] = 0;
    }
}

void TestEngine::Prm()
{
    m_state.Drawn = static_cast<qint16>(std::floor(m_state.QuestionCount.value() * m_random.next()) + 1);
}
