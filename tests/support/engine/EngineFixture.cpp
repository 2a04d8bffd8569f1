/*
 * Puts a test into the engine's state line by line, as its file would hold it, and then steps
 * through it with pressNext(). After load() no question is on show yet: the first answer(-1)
 * brings one up, and later calls answer the one shown.
 */
#include "EngineFixture.h"

QuestionLines plainQuestion(int n, const QString &key)
{
    const QString q = QStringLiteral("Q%1").arg(n);
    return {key, q, {q + u"-A"_qs, q + u"-B"_qs, q + u"-C"_qs, q + u"-D"_qs, q + u"-E"_qs}};
}

// The member random is not built yet here, but only a reference to it is passed on.
EngineFixture::EngineFixture(Edition edition) : EngineFixture(edition, random) {}

EngineFixture::EngineFixture(Edition edition, RandomSource &source)
    : engine(edition, pupil, controls, clock, results, source)
{
}

void EngineFixture::load(const QList<QuestionLines> &questions, const QList<int> &order)
{
    TestState &state = engine.state();
    int line = 0;
    for (const QuestionLines &question : questions) {
        state.Lines.store(++line, question.key);
        state.Lines.store(++line, question.question);
        for (const QString &answer : question.answers)
            state.Lines.store(++line, answer);
    }
    for (const char *trailer : {"50", "70", "85", "10"})
        state.Lines.store(++line, QString::fromLatin1(trailer));
    state.LineCounter = line;
    state.LineCount = qint16(line);
    state.QuestionCount = double(questions.size());
    state.Threshold3 = 50;
    state.Threshold4 = 70;
    state.Threshold5 = 85;
    if (engine.edition() == Edition::Timed) {
        state.MinutesLeft = 10;
        state.TimeLimit = 10;
    }
    // Order holds first lines, filled from entry 1: question 3 starts at line (3 - 1) * 7 + 1 =
    // 15.
    for (int i = 0; i < order.size(); ++i)
        state.Order[i + 1] = qint16((order[i] - 1) * TestFileFormat::LinesPerQuestion + 1);
    state.Position = 0;
    state.CurrentStart = 0;
    state.CorrectCount = 0;
    state.TestLoaded = true;
}

void EngineFixture::answer(int index)
{
    if (index >= 0)
        controls.choose(index);
    engine.pressNext();
}
