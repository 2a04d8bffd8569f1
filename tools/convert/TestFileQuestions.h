#pragma once

#include "Edition.h"
#include "QuestionBank.h"
#include "TestFileWriter.h"

#include <QByteArray>
#include <QStringList>

#include <optional>

// The questions of a test file, read with the program's own loader and decoding: placement
// characters turned back into Kazakh letters, "н" answers left out. A question whose answer key
// is not a whole number from 1 to 5, or points at an "н", is skipped. Bytes that do not load give
// no question.
struct TestFileQuestions
{
    QuestionBank bank;
    Trailer trailer; // the thresholds and (timed edition) minutes the file ends with
};

TestFileQuestions readTestFileQuestions(const QByteArray &bytes, Edition edition);

// The lines of a test file as the program's loader reads them; nothing when it does not load.
std::optional<QStringList> loadedTestFileLines(const QByteArray &bytes, Edition edition);
