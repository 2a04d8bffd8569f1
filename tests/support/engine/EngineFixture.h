#pragma once

#include "FakeClock.h"
#include "FakeControls.h"
#include "FakeRandom.h"
#include "FakeResultsDestination.h"
#include "TestEngine.h"
#include "TestFileFormat.h"

#include <QList>
#include <QString>

#include <array>

// One question as the test file holds it: the answer-key line, the question, five answer lines.
struct QuestionLines
{
    QString key;
    QString question;
    std::array<QString, TestFileFormat::OptionCount> answers;
};

// A question "Qn" with answers "Qn-A" .. "Qn-E" and the given key.
QuestionLines plainQuestion(int n, const QString &key);

// An engine on plain-value controls, a clock that stands still, a results folder of its own and a
// repeatable random source (or the test's own). A test may load a real file through the engine, or put a test
// straight into its state with load(), so that stepping and grading are tested without the loader or a
// window.
struct EngineFixture
{
    FakeControls controls;
    FakeClock clock;
    FakeResultsDestination results;
    FakeRandom random; // the engine's source unless the test hands in its own
    PupilRecord pupil;
    TestEngine engine;

    explicit EngineFixture(Edition edition = Edition::Untimed);
    EngineFixture(Edition edition, RandomSource &source);

    TestState &state() { return engine.state(); }

    // `order` lists the question numbers (from 1) in the order they are to be shown. Thresholds
    // 50, 70, 85; the timed edition gets 10 minutes.
    void load(const QList<QuestionLines> &questions, const QList<int> &order);

    // Chooses option `index` (-1: none) and presses Next.
    void answer(int index);
};
