// Reading a protocol file the way talmir-protocol does: parse, build the rows, write the CSV. A
// school's file grows by one record per finished test; the figures show that the cost per record
// stays flat as the file grows.
//
//   bench_protocol_reader    prints, for files of 1 000 to 100 000 records, the total time in ms
//                            and the time per record in us (best of five runs)

#include "Clock.h"
#include "CsvTable.h"
#include "ProtocolFileReader.h"
#include "ProtocolRecord.h"
#include "ProtocolRow.h"
#include "PupilRecord.h"
#include "TestState.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

class FixedClock final : public Clock
{
public:
    QDate currentDate() const override { return {2026, 12, 22}; }
    QTime currentTime() const override { return {10, 15, 30}; }
};

// `records` records, alternating the two languages, as the program writes them.
QByteArray protocolFile(int records)
{
    const FixedClock clock;
    PupilRecord pupil{u"10"_s, u"А"_s, u"Ќуаныш Баѓдат"_s, u"45"_s, u"09:30:00"_s, {}, u"4 "_s};
    TestState russian;
    russian.RussianMode = -1;
    TestState kazakh;
    for (TestState *state : {&russian, &kazakh}) {
        state->QuestionCount = 12;
        state->CorrectCount = 9;
    }
    const QByteArray pair =
        composeProtocolRecord(russian, pupil, clock) + composeProtocolRecord(kazakh, pupil, clock);
    return pair.repeated(records / 2);
}

qint64 readOnce(const QByteArray &bytes)
{
    QElapsedTimer timer;
    timer.start();
    const ProtocolFileContent content = readProtocolFile(bytes);
    QList<QStringList> rows;
    rows.reserve(content.entries.size());
    for (const ProtocolEntry &entry : content.entries)
        rows.append(protocolRow(entry));
    const QByteArray csv = csvTable(protocolColumnNames(ToolLanguage::Russian), rows);
    const qint64 elapsed = timer.nsecsElapsed();
    if (csv.isEmpty() || !content.damages.isEmpty())
        std::abort();
    return elapsed;
}

} // namespace

int main()
{
    std::printf("%10s %10s %12s %14s\n", "records", "KiB", "total ms", "us per record");
    for (int records : {1000, 10000, 100000}) {
        const QByteArray bytes = protocolFile(records);
        qint64 best = std::numeric_limits<qint64>::max();
        for (int run = 0; run < 5; ++run)
            best = std::min(best, readOnce(bytes));
        std::printf("%10d %10lld %12.1f %14.2f\n", records, static_cast<long long>(bytes.size() / 1024),
                    best / 1e6, best / 1e3 / records);
    }
    return 0;
}
