#pragma once

#include "Edition.h"
#include "QuestionBank.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <array>

enum class TestFileEncoding
{
    CodePage1251, // the test file's own encoding, which any reader of test files takes; Kazakh letters
                  // at their placement
    Utf8          // what this program reads too; any character, Kazakh letters as they are
};

// The lines after the questions: the grade thresholds and, in the timed edition, the minutes.
struct Trailer
{
    std::array<int, 3> thresholds{50, 70, 85};
    int minutes = 30;
};

struct TestFileOptions
{
    Edition edition = Edition::Timed;
    Trailer trailer;
    TestFileEncoding encoding = TestFileEncoding::CodePage1251;
};

// A character of a question that the code page cannot hold, and the line of the question file
// it stands on.
struct LackingCharacter
{
    int line = 0;
    char32_t character = 0;
};

struct WrittenTestFile
{
    QByteArray bytes;                // empty when a character is lacking: nothing is to be written
    QList<LineRemark> skipped;       // fewer than three or more than five answers, or D or E "н"
    QList<LackingCharacter> lacking; // every character the code page lacks, in the order met
    QList<int> questionLines;        // the question file's line of each question written
    QStringList lines;               // what the program is to read from `bytes`, line by line
};

// The questions of `bank` as a test file: seven lines a question, "н" for a missing D or E, then
// the trailer of the edition; every line ends in CR LF.
WrittenTestFile writeTestFile(const QuestionBank &bank, const TestFileOptions &options);
