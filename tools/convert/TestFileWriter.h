#pragma once

#include "Edition.h"
#include "QuestionBank.h"
#include "TestFileFormat.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <array>
#include <optional>

enum class TestFileEncoding
{
    CodePage1251, // the test file's own encoding, which both programs read; Kazakh letters at their
                  // placement
    Utf8          // which both programs read too; any character, Kazakh letters as they are
};

// The lines after the questions: the grade thresholds and, in the timed edition, the minutes.
struct Trailer
{
    std::array<int, TestFileFormat::ThresholdCount> thresholds{50, 70, 85};
    int minutes = 30;
};

// What one line of a test file holds, so that a remark on the line can point at its text.
struct TestFileField
{
    enum class Kind
    {
        Test,      // the file as a whole, or no line of it
        Key,       // the right answer of a question
        Question,  // a question's text
        Answer,    // one answer; `index` 0 to 4
        Threshold, // `index` 0 to 2 for the grades 3, 4 and 5
        Minutes
    };
    Kind kind = Kind::Test;
    int question = -1; // from 0; -1 outside the questions
    int index = 0;

    bool operator==(const TestFileField &) const = default;
};

// The field that line `line` (from 1) holds in a file of `questions` questions.
TestFileField fieldOfLine(int line, int questions, Edition edition);
// The line (from 1) that holds `field`, or 0 for the file as a whole.
int lineOfField(const TestFileField &field, int questions);

// One question as it is written: the answers A to E, an answer left out as nothing (written as the
// no-answer mark "н"; only D and E can be).
struct TestFileRecord
{
    int right = 0; // 0 to 4 for А to E; any other value is written as it is, as a key naming none
    QString question;
    std::array<std::optional<QString>, TestFileFormat::OptionCount> answers;
};

struct TestFileContent
{
    QList<TestFileRecord> records;
    Edition edition = Edition::Timed;
    Trailer trailer;
    TestFileEncoding encoding = TestFileEncoding::CodePage1251;
    // In the code page: on, Kazakh letters are written at their placement characters; off, the
    // placement characters stand for themselves, so a Kazakh letter has no place there.
    bool kazakhPlacement = true;
};

// A character of a line that the encoding cannot hold; it is written as "?".
struct LackingCharacter
{
    int line = 0;     // of the test file, from 1
    int position = 0; // in the line's text
    char32_t character = 0;
};

struct EncodedTestFile
{
    QStringList lines;               // the texts as given, line n of the file is lines[n - 1]
    QByteArray bytes;                // every line ended by CR LF
    QList<LackingCharacter> lacking; // in the order of the file
};

// The test file of `content`: seven lines a question, then the trailer of the edition.
EncodedTestFile encodeTestFile(const TestFileContent &content);

struct TestFileOptions
{
    Edition edition = Edition::Timed;
    Trailer trailer;
    TestFileEncoding encoding = TestFileEncoding::CodePage1251;
};

// A character of a question that the code page cannot hold, and the line of the question file
// it stands on.
struct LackingInQuestionFile
{
    int line = 0;
    char32_t character = 0;
};

struct WrittenTestFile
{
    QByteArray bytes;                     // empty when a character is lacking: nothing is to be written
    QList<LineRemark> skipped;            // fewer than three or more than five answers, or D or E "н"
    QList<LackingInQuestionFile> lacking; // every character the code page lacks, once a line
    QList<int> questionLines;             // the question file's line of each question written
    QStringList lines;                    // what the program is to read from `bytes`, line by line
};

// The questions of `bank` as a test file, through encodeTestFile; a question that the format cannot
// hold is skipped and said.
WrittenTestFile writeTestFile(const QuestionBank &bank, const TestFileOptions &options);
