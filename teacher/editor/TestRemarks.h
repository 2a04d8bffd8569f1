#pragma once

#include "Conversion.h"
#include "FileCheck.h"
#include "TestFileComposer.h"

#include <QList>

// A remark on the test, at the field it concerns.
struct Remark
{
    TestField field;
    CheckProblem::Severity severity = CheckProblem::Severity::Warning;
    QString message;
    int position = -1; // the character of the field's text it is about, when one is
};

// What the program would make of the bytes that Save writes: talmir-check's own check of them, in
// memory, with every problem put at its question and field, and what the editor itself sees: a
// character the encoding lacks, a text that would read back as another.
struct TestCheck
{
    QuestionFormat format = QuestionFormat::TestFile; // of the file Save writes
    ComposedTestFile file;
    FileCheck check;
    QList<Remark> remarks; // in the order of the file's lines, the test-wide ones first

    bool loads() const { return check.loads; }
    bool hasWarnings() const;
    // The questions that have a remark of their own, worst severity first.
    std::optional<CheckProblem::Severity> worstAt(int question) const;
};

// A test saved as Aiken or GIFT is checked as the UTF-8 test file it converts to: those formats hold
// any letter, and their questions are the test file's.
TestCheck checkEditorTest(const EditorTest &test, ToolLanguage language,
                          QuestionFormat format = QuestionFormat::TestFile);
