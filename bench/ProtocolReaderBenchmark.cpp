// talmir-protocol reading a protocol file, side by side with merely reading and decoding the same
// bytes, in one run. A school's file grows by one record per finished test; the figures show that
// the cost per record stays flat as the file grows, and how far the reader is from the bare read.
//
//   bench_protocol_reader            files of 1 000 to 100 000 records (best of five runs each)
//   bench_protocol_reader RECORDS    one file of that many records as well (1 600 000 is 547 MB)
//
// Columns, times in ms (best of the runs): the file's size; "plain", the whole file read at once and
// decoded into one text; "bare", the same bytes read and decoded in the reader's pieces; "reader",
// the protocol reader alone (entries parsed and dropped); "csv", talmir-protocol --csv as a whole
// (reading, parsing, rows, CSV written to nowhere), also per record; "table", talmir-protocol with
// its table, every row kept until the end; then the reader and the CSV run as multiples of the
// plain and of the bare read.

#include "Clock.h"
#include "Cp1251Decoder.h"
#include "OrdinaryFile.h"
#include "ProtocolCommand.h"
#include "ProtocolFileReader.h"
#include "ProtocolRecord.h"
#include "PupilRecord.h"
#include "TestState.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

class FixedClock final : public Clock
{
public:
    QDate currentDate() const override { return {2026, 12, 22}; }
    QTime currentTime() const override { return {10, 15, 30}; }
};

// Takes what is written and keeps none of it.
class Nowhere final : public QIODevice
{
public:
    Nowhere() { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 size) override { return size; }
};

// A file of `records` records, alternating the two languages, as the program writes them.
QString writeProtocolFile(const QTemporaryDir &dir, int records)
{
    const FixedClock clock;
    PupilRecord pupil{u"10"_s, u"А"_s, u"Ќуаныш Баѓдат"_s, u"45"_s, u"09:30:00"_s, {}, u"4 "_s};
    TestState russian;
    russian.RussianMode = TestState::RussianChosen;
    TestState kazakh;
    for (TestState *state : {&russian, &kazakh}) {
        state->QuestionCount = 12;
        state->CorrectCount = 9;
    }
    const QByteArray pair =
        composeProtocolRecord(russian, pupil, clock) + composeProtocolRecord(kazakh, pupil, clock);
    const QByteArray block = pair.repeated(500); // 1 000 records
    QFile file(dir.filePath(QStringLiteral("Protokol-%1.txt").arg(records)));
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    for (int written = 0; written < records; written += 1000)
        file.write(written + 1000 <= records ? block : pair.repeated((records - written) / 2));
    return file.fileName();
}

qint64 best(int runs, const std::function<void()> &run)
{
    qint64 fastest = std::numeric_limits<qint64>::max();
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        fastest = std::min(fastest, timer.nsecsElapsed());
    }
    return fastest;
}

// A plain read and decode: the whole file read at once and decoded into one text (in the
// decoder's pieces, since one call of Qt's decoder gives nothing for 512 MiB and more).
void plainReadAndDecode(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    const QByteArray bytes = file.readAll();
    const QString text = Cp1251Decoder().decode(bytes);
    if (text.size() != bytes.size())
        std::abort();
}

// The floor: the file's bytes read in the reader's pieces and decoded, nothing else.
void bareReadAndDecode(const QString &path)
{
    OrdinaryFile file(path);
    QByteArray piece(Cp1251Decoder::DefaultPieceSize, Qt::Uninitialized);
    Cp1251Decoder decoder;
    QString text;
    qint64 characters = 0;
    for (qint64 count; (count = file.read(piece.data(), piece.size())) > 0;) {
        text.clear();
        decoder.decode(QByteArrayView(piece.constData(), count), text);
        characters += text.size();
    }
    if (characters != file.sizeWhenOpened())
        std::abort();
}

// The reader alone: the file's records parsed into entries, which are counted and dropped.
void readerAlone(const QString &path, int records)
{
    OrdinaryFile file(path);
    QByteArray piece(Cp1251Decoder::DefaultPieceSize, Qt::Uninitialized);
    Cp1251Decoder decoder;
    int entries = 0;
    ProtocolFileReader reader([&](ProtocolEntry &&) { ++entries; }, [](ProtocolDamage &&) { std::abort(); },
                              decoder);
    for (qint64 count; (count = file.read(piece.data(), piece.size())) > 0;)
        reader.read(QByteArrayView(piece.constData(), count));
    reader.finish();
    if (entries != records)
        std::abort();
}

void protocolCommand(const QString &path, bool csv)
{
    Nowhere out;
    Nowhere err;
    QStringList arguments{u"talmir-protocol"_s, path};
    if (csv)
        arguments.append(u"--csv"_s);
    if (runProtocolCommand(arguments, out, err) != ToolExit::Done)
        std::abort();
}

void measure(const QTemporaryDir &dir, int records, int runs)
{
    const QString path = writeProtocolFile(dir, records);
    const double mib = QFile(path).size() / 1048576.0;
    const qint64 plain = best(runs, [&] { plainReadAndDecode(path); });
    const qint64 bare = best(runs, [&] { bareReadAndDecode(path); });
    const qint64 alone = best(runs, [&] { readerAlone(path, records); });
    const qint64 csv = best(runs, [&] { protocolCommand(path, true); });
    const qint64 table = best(runs, [&] { protocolCommand(path, false); });
    std::printf("%9d %7.1f %9.1f %9.1f %9.1f %9.1f %9.2f %9.1f %7.2f %7.2f %7.2f %7.2f\n", records, mib,
                plain / 1e6, bare / 1e6, alone / 1e6, csv / 1e6, csv / 1e3 / records, table / 1e6,
                double(alone) / double(plain), double(csv) / double(plain), double(alone) / double(bare),
                double(csv) / double(bare));
    std::fflush(stdout);
    QFile::remove(path);
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir dir;
    std::printf("%9s %7s %9s %9s %9s %9s %9s %9s %7s %7s %7s %7s\n", "records", "MiB", "plain ms", "bare ms",
                "reader ms", "csv ms", "csv us/r", "table ms", "rd/pl", "csv/pl", "rd/bare", "csv/bare");
    for (int records : {1000, 10000, 100000})
        measure(dir, records, 5);
    if (argc > 1)
        measure(dir, std::atoi(argv[1]), 1);
    return 0;
}
