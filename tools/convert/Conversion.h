#pragma once

#include "TestFileWriter.h"
#include "ToolExit.h"
#include "ToolText.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

enum class QuestionFormat
{
    TestFile, // the program's own format ("talmir" on the command line)
    Aiken,
    Gift
};

struct ConversionRequest
{
    std::optional<QuestionFormat> from; // guessed from the input when not given
    QuestionFormat to = QuestionFormat::TestFile;
    Edition edition = Edition::Timed;
    std::optional<std::array<int, 3>> thresholds;
    std::optional<int> minutes;
    TestFileEncoding encoding = TestFileEncoding::CodePage1251;
    ToolLanguage language = ToolLanguage::Russian;
};

struct Conversion
{
    QByteArray output;       // what is to be written; empty unless the status allows writing
    QStringList messages;    // for standard error, one a line, terminal-safe
    qsizetype questions = 0; // in `output`
    // Remarks: some questions were skipped, the rest written; Failed: unreadable input, no
    // question left, or a result that would not load.
    ToolExit status = ToolExit::Done;
};

// The format of a question file whose bytes are `input` and whose lines are `lines`: a test file
// that loads without a remark in `edition` is one, even when a question holds "{x = 1}"; else an
// "ANSWER: X" line means Aiken, braces with "=" or "~" answers GIFT, lettered answers without any
// ANSWER line an Aiken file that lacks them (which its reader then says), and anything else a test
// file.
QuestionFormat guessQuestionFormat(const QByteArray &input, const QList<QStringView> &lines, Edition edition);

// Converts the bytes of a question file. A result in the program's format has been loaded by the
// program's loader and looked over by talmir-check before it is handed back: one that would not
// load, or that talmir-check warns about, is refused with the checker's messages.
Conversion convertQuestions(const QByteArray &input, const ConversionRequest &request);
