#pragma once

#include "EditorTest.h"
#include "TestStatistics.h"
#include "ToolText.h"

#include <QList>
#include <QString>

#include <optional>

// How pupils did on one question, by talmir-report's own figures.
struct QuestionFigures
{
    ItemStatistics item;
    qint64 runs = 0;             // of the test these figures come from
    bool earlierVersion = false; // runs of a file of the same name with other bytes
    bool changedSince = false;   // the question now reads otherwise than in those runs
};

// The figures of the lab's runs (talmir-report's statistics of every run read from the results
// folder) put beside the questions of the test being edited.
class PupilResults
{
public:
    // The figures of the tests that may be the one edited: its file as it is, and earlier versions.
    void take(QList<TestStatistics> tests) { m_tests = std::move(tests); }
    bool isEmpty() const { return m_tests.isEmpty(); }

    // Per question of `test`: the figures of the runs of this very file (its bytes on disk hash to
    // `sha256`, lower-case hex) or else of an earlier version (the same `fileName`, other bytes), the
    // question found by its text, or by its place in this very file's runs.
    QList<std::optional<QuestionFigures>> figuresFor(const EditorTest &test, const QString &fileName,
                                                     const QByteArray &sha256) const;

private:
    QList<TestStatistics> m_tests;
};

// The figures in a few characters for the question list: "72% · 0,35".
QString shortFigures(const QuestionFigures &figures, ToolLanguage language);
// The figures in full for the question's editor: runs, facility, discrimination, not reached, the
// flags and the answers chosen.
QString fullFigures(const QuestionFigures &figures, ToolLanguage language);
