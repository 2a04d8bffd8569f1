// libFuzzer target: any bytes as a results log, read as talmir-report reads it. Every line is
// either taken in as a run or skipped with a reason; the figures stay within their ranges and the
// four outputs are made; it never crashes and never hangs.

#include "LogFileReader.h"
#include "LogLineReader.h"
#include "ReportOutputs.h"
#include "ResultsCollection.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

void checkFigures(const TestStatistics &test)
{
    // A test is listed for its runs or, with none, for its starts that no finish followed.
    if (test.runs < 0 || (test.runs == 0 && test.startedNotFinished < 1) ||
        test.items.size() != test.questions || test.meanPercent < 0 || test.meanPercent > 100)
        std::abort();
    if (test.kr20 && !(*test.kr20 <= 1 + 1e-9))
        std::abort();
    for (const ItemStatistics &item : test.items) {
        qint64 chosen = 0;
        for (qint64 count : item.chosen)
            chosen += count;
        if (chosen + item.notReached != test.runs || item.reached + item.notReached != test.runs)
            std::abort();
        if (item.facility.has_value() != (item.reached > 0) ||
            (item.facility && (*item.facility < 0 || *item.facility > 1)))
            std::abort();
        if (item.discrimination && !(std::abs(*item.discrimination) <= 1 + 1e-9))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    ResultsCollection collection({}, true);
    const QString file = QStringLiteral("lab.jsonl");
    qint64 lines = 0;
    // A run's start is neither a run nor a skipped line: read apart to be counted.
    qint64 starts = 0;
    LogLineReader reader;
    LoggedRun read;
    // Short lines, so that the fuzzer reaches the cut of a line that is too long.
    LogLineSplitter splitter(4096, [&](qint64 line, QByteArrayView text) {
        if (line != ++lines)
            std::abort();
        if (!reader.read(text, read) && read.start)
            ++starts;
        collection.addLine(file, line, text);
    });
    // In two blocks, as a file read in pieces may arrive.
    splitter.feed(bytes.first(bytes.size() / 2));
    splitter.feed(bytes.sliced(bytes.size() / 2));
    splitter.finish();

    const QList<TestStatistics> tests = collection.statistics({});
    qint64 runs = 0;
    for (const TestStatistics &test : tests) {
        checkFigures(test);
        runs += test.runs;
    }
    if (runs + starts + collection.skippedCount() != lines)
        std::abort();
    terminalReport(tests, ToolLanguage::Kazakh, false);
    jsonReport(tests, collection.skipped(), collection.skippedCount(), ToolLanguage::English, true);
    csvReport(tests, ToolLanguage::Russian);
    htmlReport(tests, ToolLanguage::Russian, true);
    return 0;
}
