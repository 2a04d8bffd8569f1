#include "LabNowView.h"

#include "ClassName.h"
#include "LabCells.h"
#include "LabResults.h"
#include "LabTexts.h"
#include "ReportTexts.h"
#include "ResultsLogFormat.h"
#include "TerminalText.h"

#include <QDateTime>
#include <QHeaderView>

namespace {

enum Column
{
    ComputerColumn,
    PupilColumn,
    ClassColumn,
    TestColumn,
    StateColumn,
    ColumnCount
};

// The hours and minutes of a logged finish, "2026-12-22T10:42:00+05:00".
QString clockTime(const QString &finished)
{
    return finished.size() >= 16 ? finished.mid(11, 5) : ReportTexts::NoValue.in(ToolLanguage::English);
}

QString stateOf(const LabResults::Log &log, ToolLanguage language)
{
    if (log.unreachable)
        return LabTexts::LogUnreachable.in(language).arg(*log.unreachable);
    if (log.lastShown) {
        const LoggedRun &run = log.runs[*log.lastShown].run;
        const ToolText &finished = run.byTime ? LabTexts::FinishedByTime : LabTexts::FinishedWithGrade;
        return finished.in(language).arg(clockTime(run.finished)).arg(run.grade);
    }
    if (log.waitingLine)
        return LabTexts::Writing.in(language);
    const QDateTime written = QDateTime::fromMSecsSinceEpoch(log.modifiedNs / 1'000'000);
    return LabTexts::LastLineAt.in(language).arg(written.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
}

} // namespace

LabNowView::LabNowView(QWidget *parent) : QTableWidget(0, ColumnCount, parent)
{
    setObjectName(QStringLiteral("labNow"));
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);
    setWordWrap(false);
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
}

void LabNowView::refresh(const LabResults &results, ToolLanguage language)
{
    setHorizontalHeaderLabels({LabTexts::Computer.in(language), ReportTexts::Pupil.in(language),
                               ReportTexts::PupilClass.in(language), ReportTexts::TestName.in(language),
                               LabTexts::State.in(language)});
    setRowCount(static_cast<int>(results.logs().size()));
    int row = 0;
    for (const auto &[file, log] : results.logs()) {
        const QString computer = file.endsWith(ResultsLogFormat::LogSuffix)
                                     ? file.chopped(ResultsLogFormat::LogSuffix.size())
                                     : file;
        setLabCell(this, row, ComputerColumn, terminalText(computer));
        const LoggedRun *run = log.lastShown ? &log.runs[*log.lastShown].run : nullptr;
        setLabCell(this, row, PupilColumn, run ? terminalText(run->pupilName) : QString());
        setLabCell(this, row, ClassColumn,
                   run ? terminalText(shownClass(run->pupilClass, run->pupilLetter)) : QString());
        setLabCell(this, row, TestColumn, run ? terminalText(run->testName) : QString());
        setLabCell(this, row, StateColumn, stateOf(log, language));
        ++row;
    }
}
