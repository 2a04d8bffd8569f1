#pragma once

#include "Edition.h"
#include "TestFileFormat.h"

#include <QList>
#include <QString>

#include <array>

// One question as the teacher edits it: Unicode texts with the Kazakh letters as letters, whatever
// the file they are written to.
struct EditorQuestion
{
    QString text;
    std::array<QString, TestFileFormat::OptionCount> answers;
    // False writes the no-answer mark "н" in its place; only D and E can be switched off.
    std::array<bool, TestFileFormat::OptionCount> present{true, true, true, true, true};
    int right = 0; // 0 to 4 for А to E; -1 when the file's key named none of them

    bool operator==(const EditorQuestion &) const = default;
};

enum class TestEncoding
{
    CodePage1251, // what every copy of the program reads; Kazakh letters at their placement
    Utf8          // for a test whose letters the code page lacks
};

// The whole test: its questions and its trailer, and how it is written.
struct EditorTest
{
    QList<EditorQuestion> questions;
    Edition edition = Edition::Timed;
    int minutes = 30; // timed edition
    std::array<int, TestFileFormat::ThresholdCount> thresholds{50, 70, 85};
    // On: the display font's placement characters (є ѓ ќ Ќ њ µ ± ‰) stand for Kazakh letters, on
    // reading and on writing. Off: they are themselves (a Russian or mathematical text with ± or µ).
    bool kazakhPlacement = true;
    TestEncoding encoding = TestEncoding::CodePage1251;

    bool operator==(const EditorTest &) const = default;
};

// Where a text of the test stands, so that a remark can point there.
struct TestField
{
    enum class Kind
    {
        Test,      // the test as a whole
        Key,       // the right answer of a question
        Question,  // a question's text
        Answer,    // one answer; `index` 0 to 4
        Threshold, // `index` 0 to 2 for the grades 3, 4 and 5
        Minutes
    };
    Kind kind = Kind::Test;
    int question = -1; // from 0; -1 outside the questions
    int index = 0;

    bool operator==(const TestField &) const = default;
};
