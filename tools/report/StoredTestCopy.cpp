/*
 * Looks through the folders in order for a file named after the hash and turns the first usable
 * one into questions. A copy that cannot be read, has another hash or holds too few lines only
 * moves the search on to the next folder. Each question is a block of LinesPerQuestion lines
 * beginning with its key, and the other lines are found by offsets from that one.
 */
#include "StoredTestCopy.h"

#include "KazakhPlacement.h"
#include "NumericValue.h"
#include "OrdinaryFile.h"
#include "ResultsLogFormat.h"
#include "TestFileFormat.h"
#include "TestFileText.h"

#include <QCryptographicHash>
#include <QDir>

namespace {

char answerLetter(QStringView keyLine)
{
    const std::optional<int> keyed = TestFileFormat::keyedOption(numericValue(keyLine));
    return keyed ? ResultsLogFormat::AnswerLetters[std::size_t(*keyed)] : 0;
}

} // namespace

std::optional<QList<StoredQuestion>> readStoredTestCopy(const QStringList &folders, const QByteArray &sha256,
                                                        int questions)
{
    using namespace TestFileFormat;
    for (const QString &folder : folders) {
        const OrdinaryFileContents copy = readOrdinaryFile(
            QDir(folder).filePath(ResultsLogFormat::testCopyName(QString::fromLatin1(sha256))),
            MaxTestFileBytes);
        // toHex gives lower-case digits, so `sha256` must be in lower case to match.
        if (!copy.ok() || QCryptographicHash::hash(copy.bytes, QCryptographicHash::Sha256).toHex() != sha256)
            continue;
        const TestFileText text = decodeTestFile(copy.bytes, qsizetype(questions) * LinesPerQuestion);
        // Checked before the loop, which indexes the lines of every question without looking at
        // the size.
        if (text.lines.size() < qsizetype(questions) * LinesPerQuestion)
            continue;
        QList<StoredQuestion> stored;
        for (int q = 0; q < questions; ++q) {
            const qsizetype keyLine = qsizetype(q) * LinesPerQuestion;
            StoredQuestion question;
            question.text = fromKazakhPlacement(text.lines[keyLine + QuestionOffset].toString());
            question.right = answerLetter(text.lines[keyLine]);
            // Options before FirstOmissibleOption keep the true that StoredQuestion starts with.
            for (int option = FirstOmissibleOption; option < OptionCount; ++option)
                question.shown[option] = isShown(option, text.lines[keyLine + FirstAnswerOffset + option]);
            stored.append(question);
        }
        return stored;
    }
    return std::nullopt;
}
