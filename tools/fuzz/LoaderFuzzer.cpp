// libFuzzer target: any bytes as a test file, loaded by both editions and looked over by the
// checker. A load either succeeds with a sound question order or fails as a failed load does;
// it never crashes and never hangs.

#include "FileCheck.h"
#include "LoadingEngine.h"
#include "TestFileFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// The loader reads a named file, so each input goes through one scratch file, removed again when
// the fuzzer ends (libFuzzer ends a run of its own with exit(), which runs the handler).
const QString &scratchFile()
{
    static const QString path = [] {
        std::atexit([] { QFile::remove(scratchFile()); });
        return QDir::temp().filePath(
            QStringLiteral("talmir-fuzz-%1.txt").arg(QCoreApplication::applicationPid()));
    }();
    return path;
}

void writeScratch(const std::uint8_t *data, std::size_t size)
{
    QFile file(scratchFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size)) !=
            static_cast<qint64>(size))
        std::abort();
}

// After a successful load the order holds every question's start line exactly once.
void checkOrder(const TestState &state)
{
    const int questions = static_cast<int>(state.QuestionCount.value());
    if (questions < 1 || questions > TestFileFormat::MaxQuestionCount)
        std::abort();
    std::vector<bool> seen(static_cast<std::size_t>(questions), false);
    for (int i = 1; i <= questions; ++i) {
        const int start = state.Order[i];
        const int question = (start - 1) / TestFileFormat::LinesPerQuestion;
        if (start < 1 || (start - 1) % TestFileFormat::LinesPerQuestion != 0 || question >= questions ||
            seen[question])
            std::abort();
        seen[question] = true;
    }
    if (state.Order[questions + 1] != 0)
        std::abort();
}

void load(Edition edition)
{
    LoadingEngine loading(edition);
    TestEngine &engine = loading.engine;
    engine.loadTestFile(scratchFile());
    if (!loading.pupil.TestFileName.isEmpty())
        std::abort();
    if (engine.state().TestLoaded)
        checkOrder(engine.state());
    checkTestFile(scratchFile(), edition, ToolLanguage::English);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    writeScratch(data, size);
    load(Edition::Timed);
    load(Edition::Untimed);
    return 0;
}
