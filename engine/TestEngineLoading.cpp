#include "TestEngine.h"

#include "LoadErrors.h"
#include "OrdinaryFile.h"
#include "TestFileFormat.h"
#include "TestFileText.h"

#include <QFileInfo>

#include <cmath>
#include <utility>

namespace {

// The file is read whole in one pass. Only an ordinary file no larger than a test can be is read:
// a FIFO, a device or a huge file is an error like a missing one, found before anything is read.
QByteArray readTestFileBytes(const QString &fileName)
{
    if (fileName.isEmpty())
        throw FileOpenError(OrdinaryFile::Failure::CannotOpen, QStringLiteral("no file chosen"));
    OrdinaryFileContents contents = readOrdinaryFile(fileName, MaxTestFileBytes);
    if (!contents.ok())
        throw FileOpenError(contents.failure, contents.reason);
    return std::move(contents.bytes);
}

// A trailer value: the first characters of line `lineNo` (slot 0 reads as the empty text).
double trailerValue(const LineTable &lines, int lineNo)
{
    // The copy lives to the end of the call.
    return TestFileFormat::trailerValue(lines[lineNo]);
}

} // namespace

void TestEngine::loadTestFile(const QString &fileName)
{
    m_pupil.TestFileName = fileName;
    try {
        loadTestFileOrThrow(m_pupil.TestFileName);
        m_state.TestLoaded = true;
    } catch (const RuntimeError &) {
        // A failed load is silent: Open stays enabled and what was written stays written.
    } catch (const std::exception &) {
        // The same for anything the file read itself raises (out of memory on a huge file).
    }
    m_pupil.TestFileName.clear();
}

void TestEngine::loadTestFileOrThrow(const QString &fileName)
{
    startLoad();
    loadBytesOrThrow(readTestFileBytes(fileName), QFileInfo(fileName).fileName());
}

void TestEngine::loadTestBytesOrThrow(const QByteArray &bytes, const QString &fileName)
{
    startLoad();
    loadBytesOrThrow(bytes, fileName);
}

// What a load sets before it reads its file, so that it stays set when the read fails.
void TestEngine::startLoad()
{
    TestState &s = m_state;
    m_fileMends = {};
    s.CorrectCount = 0;
    s.CurrentStart = 0;
    s.Position = 0;
    s.TestFileNo = 1; // no other file is open while a test loads
}

void TestEngine::loadBytesOrThrow(const QByteArray &bytes, const QString &fileName)
{
    TestState &s = m_state;
    // One line more than a line count can hold is enough to know that the load must fail.
    constexpr int maxLineCount = TestFileFormat::MaxLineCount;
    const TestFileText text = decodeTestFile(bytes, maxLineCount + 1);
    m_fileMends = {.endsLinesAtLineFeed = text.endsLinesAtLineFeed,
                   .decodedAsUtf8 = text.decodedAsUtf8,
                   .brokenUtf8Line = text.brokenUtf8Line};
    refuseUnsoundTest(static_cast<int>(text.lines.size()));
    s.FileBytes = bytes;
    s.FileName = fileName;

    // Every load starts from empty tables, so nothing that an earlier failed load left behind is
    // read by this one: its lines never land behind the old ones, and no order slot past this
    // test's questions holds a start line of another file.
    s.Lines.clear();
    s.QuestionStart.clear();
    s.Available.clear();
    s.Order.clear();
    s.Lines.reserve(text.lines.size(), text.text.size());
    s.LineCounter = 0;
    for (const QStringView line : text.lines) {
        s.LineCounter = s.LineCounter + 1;
        s.Lines.store(s.LineCounter, line);
        m_controls.setQuestionText(QString());
    }

    if (s.LineCounter > maxLineCount)
        throw OverflowError();
    s.LineCount = static_cast<qint16>(s.LineCounter.value());
    s.QuestionCount = std::floor(s.LineCount / double(TestFileFormat::LinesPerQuestion));

    const int first = TestFileFormat::firstTrailerLine(s.LineCount, m_edition);
    s.Threshold3 = trailerValue(s.Lines, first);
    s.Threshold4 = trailerValue(s.Lines, first + 1);
    s.Threshold5 = trailerValue(s.Lines, first + 2);
    if (m_edition == Edition::Timed) {
        s.MinutesLeft = trailerValue(s.Lines, first + 3);
        s.TimeLimit = s.MinutesLeft;
    }

    if (s.Threshold5 == 0)
        m_controls.showTrailerWarning();

    for (int i = 0; i < TestFileFormat::OptionCount; ++i)
        m_controls.setOptionVisible(i, false);
    Comm();
    m_controls.setOpenEnabled(false);
}

void TestEngine::refuseUnsoundTest(int lineCount)
{
    // Decided from the line count alone, before anything is stored or shown: a refused file leaves
    // no lines, thresholds or minutes behind and shows no trailer warning.
    if (lineCount < TestFileFormat::LinesPerQuestion)
        throw RefusedTestError(RefusedTestError::Reason::NoQuestion, lineCount);
    // A file of 100 records and no trailer would pass the shuffle, but its last Next press would
    // need an order slot past the table's end.
    if (lineCount == TestFileFormat::LinesPerQuestion * (TestFileFormat::MaxQuestionCount + 1))
        throw RefusedTestError(RefusedTestError::Reason::HundredQuestions, lineCount);
}
