#pragma once

#include "BankLosses.h"
#include "Conversion.h"
#include "EditorTest.h"

#include <QByteArray>
#include <QStringList>

#include <optional>

// A file opened into the editor: the program's own test file, or questions in Aiken or GIFT, the
// format guessed as talmir-convert guesses it.
struct OpenedTest
{
    EditorTest test;
    QuestionFormat format = QuestionFormat::TestFile;
    // What did not come over into the editor, one line each ("line 12: ..."): skipped questions,
    // lines that are no question, trailer values out of range.
    QStringList notes;
    BankLosses losses; // of an Aiken or GIFT file
};

// Reads the bytes of `fileName` (its name tells the edition: "talmir23_..." untimed). Nothing when
// the bytes cannot be decoded; `reason` says why.
std::optional<OpenedTest> readTestForEditor(const QByteArray &bytes, const QString &fileName,
                                            ToolLanguage language, QString &reason);

// Reads a whole file for the editor: an ordinary file of at most the loader's limit. Nothing, with
// the reason, for anything else (a folder, a FIFO, a device, a file too large or unreadable).
std::optional<QByteArray> readFileForEditor(const QString &path, ToolLanguage language, QString &reason);

// Whether the display font's placement characters in `text` stand for Kazakh letters: they do
// unless the text uses ± µ ‰ є and nothing else in it is Kazakh (no Kazakh letter, and none of
// ѓ ќ Ќ њ і, which a Russian text never holds).
bool placementMeansKazakh(QStringView text);
