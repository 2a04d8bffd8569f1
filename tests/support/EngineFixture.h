#pragma once

#include "FakeControls.h"
#include "FakeServices.h"
#include "TestEngine.h"

#include <QList>
#include <QString>

#include <array>

// One question as the test file holds it: the answer-key line, the question, five answer lines.
struct QuestionLines
{
    QString key;
    QString question;
    std::array<QString, 5> answers;
};

// A question "Qn" with answers "Qn-A" .. "Qn-E" and the given key.
QuestionLines plainQuestion(int n, const QString &key);

// An engine on plain-value controls, with a test put straight into its state as a successful load
// leaves it, so stepping and grading are tested without the loader or a window.
struct EngineFixture
{
    FakeControls controls;
    FakeClock clock;
    FakeRandom random;
    PupilRecord pupil;
    TestEngine engine;

    explicit EngineFixture(Edition edition = Edition::Untimed);

    // `order` lists the question numbers (from 1) in the order they are to be shown. Thresholds
    // 50, 70, 85; the timed edition gets 10 minutes.
    void load(const QList<QuestionLines> &questions, const QList<int> &order);

    // Chooses option `index` (-1: none) and presses Next.
    void answer(int index);
};
