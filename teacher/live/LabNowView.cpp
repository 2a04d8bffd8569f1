#include "LabNowView.h"

#include "ClassName.h"
#include "JournalTexts.h"
#include "LabCells.h"
#include "LabResults.h"
#include "LabTexts.h"
#include "ReportTexts.h"
#include "ReportWords.h"
#include "ResultsFolder.h"
#include "ResultsLogFormat.h"
#include "TerminalText.h"

#include <QDateTime>
#include <QHeaderView>

namespace {

enum Column
{
    ComputerColumn,
    AccountColumn,
    PupilColumn,
    ClassColumn,
    TestColumn,
    StateColumn,
    ColumnCount
};

// The hours and minutes of a logged time, "10:42" of "2026-12-22T10:42:00+05:00".
QString clockTime(QTime time)
{
    return time.isValid() ? ReportWords::clockTime(time) : ReportTexts::NoValue.in(ToolLanguage::English);
}

// A timed test ends by itself when its minutes are over; past them and a minute more for the
// finish to be written, its start will see no finish.
constexpr qint64 FinishGraceSeconds = 60;

bool stillWorking(const LoggedRun &start, const QDateTime &now)
{
    const QDateTime shown = QDateTime::fromString(start.shown, Qt::ISODate);
    if (!shown.isValid() || start.shownDate != now.date())
        return false;
    return start.minutes <= 0 || shown.secsTo(now) <= start.minutes * 60 + FinishGraceSeconds;
}

QString stateOf(const LabResults::Log &log, const LoggedRun *start, const LoggedRun *run,
                ToolLanguage language, const QDateTime &now)
{
    if (log.unreachable)
        return LabTexts::LogUnreachable.in(language).arg(*log.unreachable);
    if (start) {
        const ToolText &state = stillWorking(*start, now) ? LabTexts::WorkingSince : LabTexts::DidNotFinish;
        return state.in(language).arg(clockTime(start->shownTime));
    }
    if (run) {
        const ToolText &finished = run->byTime ? LabTexts::FinishedByTime : LabTexts::FinishedWithGrade;
        return finished.in(language).arg(clockTime(run->finishedTime)).arg(run->grade);
    }
    if (log.waitingLine)
        return LabTexts::Writing.in(language);
    const QDateTime written = QDateTime::fromMSecsSinceEpoch(log.modifiedNs / 1'000'000);
    return LabTexts::LastLineAt.in(language).arg(written.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
}

// The computer and the account of a log, "<host>-<account>.jsonl": the host as its runs give it,
// as the journal shows it, when a run is shown; the account as its name holds it. A log of the
// older kind, "<host>.jsonl", has no account.
std::pair<QString, QString> ownerOf(const QString &file, const LoggedRun *run)
{
    const QString name =
        file.endsWith(ResultsLogFormat::LogSuffix) ? file.chopped(ResultsLogFormat::LogSuffix.size()) : file;
    if (run) {
        const QString hostPart = ResultsFolder::logFileName(run->host, QStringLiteral("_"))
                                     .chopped(ResultsLogFormat::LogSuffix.size() + 2);
        if (name == hostPart)
            return {run->host, QString()};
        if (name.startsWith(hostPart + u'-'))
            return {run->host, name.mid(hostPart.size() + 1)};
    }
    const qsizetype parting = name.lastIndexOf(u'-');
    if (parting < 0)
        return {name, QString()};
    return {name.left(parting), name.mid(parting + 1)};
}

// The log's last run or start, whatever the filter leaves out, for the computer it names: the
// name alone cannot tell the older log of the host "pc-01" from the account "01" on "pc".
std::optional<LoggedRun> anyLineOf(const LabResults &results, const LabResults::Log &log)
{
    const LabKeptRun *last = log.runs.empty() ? nullptr : &log.runs.back();
    if (!log.starts.empty() && (!last || log.starts.back().line > last->line))
        last = &log.starts.back();
    return last ? std::optional(results.run(*last)) : std::nullopt;
}

// A long name or test is cut in the middle, as the editor's question list cuts its texts, and
// told whole in its tip: the view stays within the screen.
void setCutCell(QTableWidget *table, int row, int column, const QString &text)
{
    setLabCell(table, row, column, text);
    table->item(row, column)->setToolTip(text);
}

} // namespace

LabNowView::LabNowView(QWidget *parent) : QTableWidget(0, ColumnCount, parent)
{
    setObjectName(QStringLiteral("labNow"));
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideMiddle);
    horizontalHeader()->setMaximumSectionSize(fontMetrics().averageCharWidth() * 40);
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
}

void LabNowView::refresh(const LabResults &results, ToolLanguage language, const QDateTime &now)
{
    setHorizontalHeaderLabels({JournalTexts::Host.in(language), LabTexts::Account.in(language),
                               ReportTexts::Pupil.in(language), ReportTexts::PupilClass.in(language),
                               ReportTexts::TestName.in(language), LabTexts::State.in(language)});
    setRowCount(static_cast<int>(results.logs().size()));
    int row = 0;
    for (const auto &[file, log] : results.logs()) {
        const LabKeptRun *openStart = results.openStart(log);
        const std::optional<LoggedRun> start =
            openStart ? std::optional(results.run(*openStart)) : std::nullopt;
        const std::optional<LoggedRun> last =
            log.lastShown ? std::optional(results.run(log.runs[*log.lastShown])) : std::nullopt;
        const LoggedRun *run = start ? &*start : last ? &*last : nullptr;
        const std::optional<LoggedRun> namer = run ? std::nullopt : anyLineOf(results, log);
        const auto [computer, account] = ownerOf(file, run ? run : namer ? &*namer : nullptr);
        setCutCell(this, row, ComputerColumn, terminalText(computer));
        setCutCell(this, row, AccountColumn, terminalText(account));
        setCutCell(this, row, PupilColumn, run ? terminalText(run->pupilName) : QString());
        setCutCell(this, row, ClassColumn,
                   run ? terminalText(shownClass(run->pupilClass, run->pupilLetter)) : QString());
        setCutCell(this, row, TestColumn, run ? terminalText(run->testName) : QString());
        setLabCell(this, row, StateColumn,
                   stateOf(log, start ? &*start : nullptr, last ? &*last : nullptr, language, now));
        ++row;
    }
}
