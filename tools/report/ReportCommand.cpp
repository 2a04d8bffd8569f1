#include "ReportCommand.h"

#include "FileStamp.h"
#include "FolderLogs.h"
#include "JournalTexts.h"
#include "LogFileReader.h"
#include "OutputCheck.h"
#include "ReadFailureText.h"
#include "ReportOutputs.h"
#include "ReportTexts.h"
#include "ResultsCollection.h"
#include "ResultsFolder.h"
#include "ResultsLogFormat.h"
#include "SharedTexts.h"
#include "TerminalText.h"
#include "ToolOptionReader.h"
#include "WholeFileWrite.h"
#include "WriteText.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

struct Options
{
    QStringList paths;
    RunFilter filter;
    bool json = false;
    bool runs = false; // the runs in the JSON too
    QString csvFile;
    QString htmlFile;
    QString xlsxFile;
    QString heading; // --title: at the top of the page and the workbook
    SharedOptions shared;
};

// The logs and the folders of stored test copies that `paths` name: a folder gives every "*.jsonl"
// in it and its "tests"; a file gives itself and the "tests" beside it; "-" gives standard input. A log named
// twice (a folder and one of its files, "results" and "results/", a link and its file) is read once, or its
// runs would count twice. Paths that give no log are reported to `err`, but for a folder that holds "tests"
// alone when another path gives the logs: the stored tests of lines piped from a database.
struct Sources
{
    QStringList logs;
    QStringList testFolders;
    bool somePathFailed = false;
};

Sources sourcesOf(const QStringList &paths, ToolLanguage language, QIODevice &err)
{
    Sources sources;
    QStringList testsAlone;
    // A file by its device and inode, whatever names reach it; a path that is not there by its name.
    QSet<QString> seen;
    const auto addLog = [&](const QString &log) {
        const std::optional<FileStamp> stamp = log == StandardInputPath ? std::nullopt : fileStamp(log);
        const QString key = log == StandardInputPath ? log
                            : stamp ? QStringLiteral("%1:%2").arg(stamp->device).arg(stamp->inode)
                                    : QDir::cleanPath(QFileInfo(log).absoluteFilePath());
        if (!seen.contains(key)) {
            seen.insert(key);
            sources.logs.append(log);
        }
    };
    for (const QString &path : paths) {
        // Standard input has no stored copies of its own; the other paths' serve it.
        if (path == StandardInputPath) {
            addLog(path);
            continue;
        }
        const QFileInfo info(path);
        QDir folder = info.dir();
        if (info.isDir()) {
            folder = QDir(path);
            const QStringList names = folderLogNames(path);
            if (names.isEmpty() && !QFileInfo(folder.filePath(ResultsLogFormat::TestsFolder)).isDir()) {
                writeText(err, ReportTexts::NoLogs.in(language).arg(terminalText(path)));
                sources.somePathFailed = true;
                continue;
            }
            if (names.isEmpty())
                testsAlone.append(path);
            for (const QString &name : names)
                addLog(folder.filePath(name));
        } else {
            addLog(path);
        }
        const QString tests = folder.filePath(ResultsLogFormat::TestsFolder);
        if (!sources.testFolders.contains(tests))
            sources.testFolders.append(tests);
    }
    if (sources.logs.isEmpty()) {
        for (const QString &path : testsAlone)
            writeText(err, ReportTexts::NoLogs.in(language).arg(terminalText(path)));
        sources.somePathFailed = sources.somePathFailed || !testsAlone.isEmpty();
    }
    return sources;
}

// Writes `bytes` to `path` whole or not at all; false, said on `err`, when it cannot.
bool writeFile(const QString &path, const QByteArray &bytes, ToolLanguage language, QIODevice &err)
{
    QString reason;
    if (writeWholeFile(path, bytes, language, reason))
        return true;
    writeText(err, SharedTexts::CannotWrite.in(language).arg(terminalText(path), terminalText(reason)));
    return false;
}

ToolExit runWithOptions(Options &options, QIODevice &out, QIODevice &err)
{
    const ToolLanguage language = options.shared.language;
    if (options.shared.help) {
        writeText(out, ReportTexts::Usage.in(language) +
                           ReportTexts::Help.in(language).arg(terminalText(ResultsFolder::folder())) +
                           JournalTexts::legend(language));
        return ToolExit::Done;
    }
    if (options.paths.isEmpty())
        options.paths.append(ResultsFolder::folder());

    const Sources sources = sourcesOf(options.paths, language, err);
    // Only the page's journal, the workbook and the JSON with --runs list the runs.
    const bool listRuns =
        !options.htmlFile.isEmpty() || !options.xlsxFile.isEmpty() || (options.json && options.runs);
    ResultsCollection collection(options.filter, listRuns);
    collection.setSkippedHandler([&](const SkippedLine &line) {
        writeText(err,
                  SharedTexts::Skipped.in(language).arg(terminalText(line.file), QString::number(line.line),
                                                        terminalText(skippedReason(line.fault, language))));
    });
    const QList<UnreadLog> unread = collection.readLogs(sources.logs);
    for (const UnreadLog &log : unread) {
        // A log is read in pieces, so no size ceiling applies.
        const QString reason = readFailureText(log.failure.failure, log.failure.reason, 0, language);
        writeText(err,
                  SharedTexts::CannotRead.in(language).arg(terminalText(log.path), terminalText(reason)));
    }
    if (unread.size() == sources.logs.size())
        return ToolExit::Failed;

    const QList<TestStatistics> tests = collection.statistics(sources.testFolders);
    const bool filtered = !options.filter.takesEveryRun();
    // The files written are named in place of the table; standard output holds the JSON alone.
    const bool filesOnly =
        !options.csvFile.isEmpty() || !options.htmlFile.isEmpty() || !options.xlsxFile.isEmpty();
    if (options.json)
        out.write(jsonReport(tests, collection.skipped(), collection.skippedCount(), language, options.runs));
    else if (!filesOnly || tests.isEmpty())
        writeText(out, terminalReport(tests, language, filtered));
    bool written = true;
    const auto writeOutput = [&](const QString &path, const QByteArray &bytes) {
        if (!writeFile(path, bytes, language, err))
            written = false;
        else if (!options.json)
            writeText(out, SharedTexts::Written.in(language).arg(terminalText(path)));
    };
    if (!options.csvFile.isEmpty())
        writeOutput(options.csvFile, csvReport(tests, language));
    if (!options.htmlFile.isEmpty())
        writeOutput(options.htmlFile, htmlReport(tests, language, filtered, options.heading));
    if (!options.xlsxFile.isEmpty()) {
        QString reason;
        if (const std::optional<QByteArray> workbook = xlsxReport(tests, language, reason, options.heading)) {
            writeOutput(options.xlsxFile, *workbook);
        } else {
            writeText(err, SharedTexts::CannotWrite.in(language).arg(terminalText(options.xlsxFile),
                                                                     terminalText(reason)));
            written = false;
        }
    }
    if (!written)
        return ToolExit::Failed;
    const bool someFailed = sources.somePathFailed || !unread.isEmpty();
    return someFailed || collection.skippedCount() > 0 ? ToolExit::Remarks : ToolExit::Done;
}

} // namespace

ToolExit runReportCommand(const QStringList &arguments, QIODevice &out, QIODevice &err)
{
    Options options;
    ToolOptionReader reader(arguments, {.kazakh = true, .since = true});
    while (reader.arguments.next()) {
        if (reader.arguments.isFile())
            options.paths.append(reader.arguments.current());
        else if (reader.arguments.is(u"--json"))
            options.json = true;
        else if (reader.arguments.takes(u"--test"))
            options.filter.test = reader.value();
        else if (reader.arguments.takes(u"--class"))
            options.filter.pupilClass = reader.value();
        else if (reader.arguments.takes(u"--csv"))
            options.csvFile = reader.value();
        else if (reader.arguments.takes(u"--html"))
            options.htmlFile = reader.value();
        else if (reader.arguments.takes(u"--xlsx"))
            options.xlsxFile = reader.value();
        else if (reader.arguments.takes(u"--title"))
            options.heading = reader.value();
        else if (reader.arguments.is(u"--runs"))
            options.runs = true;
        else
            reader.readShared();
    }
    if (reader.hasMistake())
        return reader.writeMistake(err, ReportTexts::Usage);
    options.shared = reader.shared;
    options.filter.since = reader.shared.since;
    const ToolExit status = runWithOptions(options, out, err);
    return outputReached(out, err, options.shared.language) ? status : ToolExit::Failed;
}
