#include "LabFolderReader.h"

#include "FolderLogs.h"
#include "InOrderWork.h"
#include "LogFileReader.h"
#include "LogLineReader.h"
#include "ReadingThreads.h"
#include "ResultsLogFormat.h"
#include "StoredTestCopy.h"
#include "SystemErrorWords.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <iterator>

namespace {

struct ParsedChunk
{
    std::vector<LabRun> runs;
    QList<SkippedLine> skipped;
};

// The runs and the skipped lines of `chunk` of the log `file`, cut into lines as talmir-report cuts
// them.
ParsedChunk parse(const QString &file, const LabLogChunk &chunk)
{
    ParsedChunk parsed;
    if (chunk.tooLongLine)
        parsed.skipped.append({file, chunk.tooLongLine, {LogLineFault::TooLong, {}}});
    LogLineReader reader;
    LoggedRun run;
    LogLineSplitter splitter(LogLineReader::MaxLineBytes, [&](qint64 number, QByteArrayView bytes) {
        const qint64 line = chunk.firstLine + number - 1;
        if (std::optional<LogLineFault> fault = reader.read(bytes, run))
            parsed.skipped.append({file, line, *fault});
        else
            parsed.runs.push_back({line, std::move(run)});
    });
    splitter.feed(chunk.bytes);
    splitter.finish();
    return parsed;
}

// News of the log `file` that says only how it stands.
LabLogNews stateOf(const QString &file, std::optional<QString> unreachable, const LabLogTail *tail = nullptr)
{
    LabLogNews news;
    news.file = file;
    news.unreachable = std::move(unreachable);
    if (tail) {
        news.waitingLine = tail->waitingLine();
        news.modifiedNs = tail->modifiedNs();
    }
    return news;
}

std::optional<QString> folderProblem(const QString &path)
{
    const QFileInfo folder(path);
    if (!folder.exists())
        return systemErrorWords(ENOENT);
    if (!folder.isDir())
        return systemErrorWords(ENOTDIR);
    if (!folder.isReadable() || !folder.isExecutable())
        return systemErrorWords(EACCES);
    return std::nullopt;
}

} // namespace

LabFolderReader::LabFolderReader(QString folder, quint64 generation)
    : m_folder(std::move(folder)), m_generation(generation)
{
}

LabFolderReader::~LabFolderReader() = default;

void LabFolderReader::read(const Delivery &deliver)
{
    LabReading part;
    part.generation = m_generation;
    part.folderProblem = folderProblem(m_folder);
    if (part.folderProblem) {
        m_listed.clear();
        part.complete = true;
        deliver(std::move(part));
        return;
    }
    const QDir folder(m_folder);
    const QStringList names = folderLogNames(m_folder);
    m_listed.clear();
    for (const QString &name : names)
        m_listed.append(folder.filePath(name));

    // A log gone from the folder keeps what was read of it: a share may list nothing for a while.
    for (auto &[name, tail] : m_tails) {
        if (!names.contains(name) && !tail.unreachable) {
            tail.unreachable = systemErrorWords(ENOENT);
            part.logs.push_back(stateOf(name, tail.unreachable));
        }
    }

    struct ToRead
    {
        QString name;
        LabLogTail *tail;
        bool restarted;
    };
    std::vector<ToRead> toRead;
    for (const QString &name : names) {
        Tail &tail = m_tails[name];
        if (!tail.reader)
            tail.reader = std::make_unique<LabLogTail>(folder.filePath(name));
        const LabLogTail::Change change = tail.reader->open();
        if (change == LabLogTail::Change::Unreachable) {
            if (tail.unreachable != tail.reader->reason()) {
                tail.unreachable = tail.reader->reason();
                part.logs.push_back(stateOf(name, tail.unreachable));
            }
            continue;
        }
        const bool wasUnreachable = tail.unreachable.has_value();
        tail.unreachable.reset();
        if (change == LabLogTail::Change::Unchanged) {
            if (wasUnreachable) {
                part.logs.push_back(stateOf(name, std::nullopt, tail.reader.get()));
            }
            continue;
        }
        toRead.push_back({name, tail.reader.get(), change == LabLogTail::Change::Restarted});
        part.bytesToRead += tail.reader->bytesToTake();
    }
    std::sort(part.logs.begin(), part.logs.end(),
              [](const LabLogNews &a, const LabLogNews &b) { return a.file < b.file; });

    // Each chunk is read on a thread of its own as soon as it is taken (a small one, such as the line
    // a computer has just written, on this thread), a few at a time, and taken in in the order of
    // the logs and their lines; every few chunks what was taken in is delivered.
    const auto threads = static_cast<std::size_t>(readingThreads());
    constexpr qsizetype SmallChunk = 64 << 10;
    struct Chunk
    {
        const ToRead *log;
        LabLogChunk lines;
    };
    std::set<QString> withNews; // the logs that have news in this reading
    std::set<LabTestKey> testsSeen;
    std::size_t takenIn = 0; // chunks since the last delivery
    // The news of `log` in this part; only its first news in a reading says that it was restarted.
    const auto newsOf = [&](const ToRead &log) -> LabLogNews & {
        if (part.logs.empty() || part.logs.back().file != log.name) {
            part.logs.push_back(stateOf(log.name, std::nullopt));
            part.logs.back().restarted = withNews.insert(log.name).second && log.restarted;
        }
        return part.logs.back();
    };
    InOrderWork<Chunk, ParsedChunk> parsing(threads, [&](Chunk &taken, ParsedChunk &&chunk) {
        LabLogNews &news = newsOf(*taken.log);
        const LabTestKey *last = nullptr;
        for (const LabRun &run : chunk.runs) {
            if (!last || last->first != run.run.sha256 || last->second != run.run.questions)
                last = &*testsSeen.insert({run.run.sha256, run.run.questions}).first;
        }
        if (news.runs.empty())
            news.runs = std::move(chunk.runs);
        else
            std::move(chunk.runs.begin(), chunk.runs.end(), std::back_inserter(news.runs));
        news.skipped.append(chunk.skipped);
        part.bytesRead += taken.lines.bytes.size();
        if (++takenIn == threads) {
            takenIn = 0;
            LabReading next;
            next.generation = m_generation;
            next.bytesRead = part.bytesRead;
            next.bytesToRead = part.bytesToRead;
            deliver(std::exchange(part, std::move(next)));
        }
    });

    for (const ToRead &log : toRead) {
        for (bool more = true; more;) {
            LabLogChunk lines = log.tail->take(LogBlocks::BlockBytes, more);
            if (lines.bytes.isEmpty() && !lines.tooLongLine)
                continue;
            const bool small = lines.bytes.size() < SmallChunk;
            parsing.add(
                {&log, std::move(lines)},
                [file = log.name](const Chunk &chunk) { return parse(file, chunk.lines); }, small);
        }
        log.tail->release();
    }
    parsing.finish();
    // How each log read stands now, in the last part (a log read again that had nothing left to
    // read says here that it was).
    for (const ToRead &log : toRead) {
        LabLogNews &news = newsOf(log);
        news.waitingLine = log.tail->waitingLine();
        news.modifiedNs = log.tail->modifiedNs();
    }
    lookForStoredCopies(part, testsSeen);
    part.bytesRead = part.bytesToRead;
    part.complete = true;
    deliver(std::move(part));
}

void LabFolderReader::lookForStoredCopies(LabReading &part, const std::set<LabTestKey> &testsSeen)
{
    for (const LabTestKey &key : testsSeen) {
        if (!m_copiesFound.contains(key))
            m_copiesSought.insert(key);
    }
    // The programs store a copy before they log its first run; one that is missing may come later.
    const QStringList testFolders{QDir(m_folder).filePath(ResultsLogFormat::TestsFolder)};
    for (auto key = m_copiesSought.begin(); key != m_copiesSought.end();) {
        if (std::optional<QList<StoredQuestion>> copy =
                readStoredTestCopy(testFolders, key->first, key->second)) {
            part.storedCopies.emplace_back(*key, std::move(*copy));
            m_copiesFound.insert(*key);
            key = m_copiesSought.erase(key);
        } else {
            ++key;
        }
    }
}
