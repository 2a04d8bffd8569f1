/*
 * Turns finished statistics into a workbook. xlsxReport adds the sheets one by one and hands each
 * to its writer, which sets a header and then fills rows cell by cell, closing each with endRow.
 * Cells carry no column number: their place follows from the order of the calls, so a header and
 * the calls below it must change together, and a missing value still has to take its cell. The
 * colour scales do name columns, counted from 0, and must be moved when a column is added before
 * them.
 */
#include "ReportOutputs.h"

#include "JournalOrder.h"
#include "JournalPage.h"
#include "JournalTexts.h"
#include "ReportTexts.h"
#include "ReportWords.h"
#include "SharedTexts.h"
#include "XlsxWorkbook.h"

#include <QDateTime>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// The columns of a group of runs, a test or a class: runs, mean, median and SD of the percent, how
// many got each grade, and the success and quality rates.
QStringList spreadColumns(ToolLanguage language)
{
    // Ten headings, in the order in which writeSpread writes its ten cells; the tests and the
    // classes sheets both rely on the two agreeing.
    return {ReportTexts::Runs.in(language),
            ReportTexts::MeanPercent.in(language),
            JournalTexts::Median.in(language),
            JournalTexts::Deviation.in(language),
            u"2"_s,
            u"3"_s,
            u"4"_s,
            u"5"_s,
            ReportTexts::SuccessRate.in(language),
            ReportTexts::QualityRate.in(language)};
}

// A group without runs has a mean and median of 0 in its figures; figureOverRuns turns them into
// no value, so that they do not read as real results. With grades {1, 2, 4, 3}, ten runs, the
// success rate is 90 and the quality rate 70.
void writeSpread(XlsxSheet &sheet, qint64 runs, double mean, double median,
                 const std::optional<double> &deviation, const std::array<qint64, 4> &grades)
{
    sheet.whole(runs);
    sheet.decimal(figureOverRuns(runs, mean), 1);
    sheet.decimal(figureOverRuns(runs, median), 1);
    sheet.decimal(deviation, 1);
    for (qint64 count : grades)
        sheet.whole(count);
    sheet.decimal(successPercent(grades), 1);
    sheet.decimal(qualityPercent(grades), 1);
}

void writeTests(XlsxSheet &sheet, const QList<TestStatistics> &tests, ToolLanguage language)
{
    using namespace ReportTexts;
    // Three columns, the ten of the spread and three more: the row below must fill all sixteen.
    sheet.header(
        QStringList{TestName.in(language), u"sha256"_s, JournalTexts::Questions.in(language)} +
        spreadColumns(language) +
        QStringList{Kr20.in(language), JournalTexts::Sem.in(language), StartedNotFinished.in(language)});
    for (const TestStatistics &test : tests) {
        sheet.text(test.name);
        sheet.text(QString::fromLatin1(test.sha256));
        sheet.whole(test.questions);
        writeSpread(sheet, test.runs, test.meanPercent, test.medianPercent, test.sdPercent, test.grades);
        sheet.decimal(test.kr20, 2);
        sheet.decimal(test.sem, 2);
        sheet.whole(test.startedNotFinished);
        sheet.endRow();
    }
}

void writeQuestions(XlsxSheet &sheet, const QList<TestStatistics> &tests, ToolLanguage language)
{
    using namespace ReportTexts;
    // itemColumns has to name what the loop writes after the question's text: the right answer,
    // facility, discrimination, the counts of answers and the flags.
    sheet.header(QStringList{TestName.in(language), Number.in(language), Question.in(language)} +
                 ReportWords::itemColumns(language));
    for (const TestStatistics &test : tests) {
        for (const ItemStatistics &item : test.items) {
            sheet.text(test.name);
            sheet.whole(item.question);
            sheet.text(item.text.value_or(QString()));
            // An unknown key is the character 0, which is written as an empty text instead of a
            // NUL character.
            sheet.text(item.right ? QString(QChar::fromLatin1(item.right)) : QString());
            sheet.decimal(item.facility, 2);
            sheet.decimal(item.discrimination, 2);
            for (qint64 count : item.chosen)
                sheet.whole(count);
            sheet.text(ReportWords::flags(item.flags, language));
            sheet.endRow();
        }
    }
    // Column 4 is the facility, after the test, number, question and right answer. It is a share,
    // hence the scale from 0 to 1.
    sheet.colourScale(4, 4, 0, 1);
}

void writeGroups(XlsxSheet &sheet, const QList<TestStatistics> &tests, ToolLanguage language)
{
    using namespace ReportTexts;
    sheet.header({TestName.in(language), Number.in(language), JournalTexts::Group.in(language),
                  JournalTexts::GroupSize.in(language), u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s,
                  Nothing.in(language)});
    for (const TestStatistics &test : tests) {
        for (const ItemStatistics &item : test.items) {
            // Groups are stored from 0 with the weakest runs first and shown from 1, so group 1 is
            // the weakest. A group without runs keeps its row, which gives every question the same
            // number of rows.
            for (int group = 0; group < ScoreGroupCount; ++group) {
                const ScoreGroup &counts = item.groups[static_cast<std::size_t>(group)];
                sheet.text(test.name);
                sheet.whole(item.question);
                sheet.whole(group + 1);
                sheet.whole(counts.size);
                for (qint64 count : counts.chosen)
                    sheet.whole(count);
                sheet.endRow();
            }
        }
    }
}

void writeClasses(XlsxSheet &sheet, const QList<TestStatistics> &tests, ToolLanguage language)
{
    using namespace ReportTexts;
    int questions = 0;
    // The test with the most questions decides how many facility columns there are. With tests of
    // 20 and 30 questions the header has 30, and the rows of the shorter test end after its 20.
    for (const TestStatistics &test : tests)
        questions = std::max(questions, test.questions);
    QStringList header =
        QStringList{TestName.in(language), PupilClass.in(language), JournalTexts::Letter.in(language)} +
        spreadColumns(language);
    // Taken before the questions are appended, so the header's size is the index of the first
    // facility column: 3 + 10 = 13.
    const int firstQuestion = static_cast<int>(header.size());
    for (int question = 1; question <= questions; ++question)
        header.append(JournalTexts::Facility.in(language).arg(question));
    sheet.header(header);
    for (const TestStatistics &test : tests) {
        for (const ClassStatistics &figures : test.classes) {
            sheet.text(test.name);
            sheet.text(figures.pupilClass);
            sheet.text(figures.pupilLetter);
            writeSpread(sheet, figures.runs, figures.meanPercent, figures.medianPercent, figures.sdPercent,
                        figures.grades);
            // A question that no run of the class reached has no facility but still passes through
            // here, which keeps the later ones under their own headings.
            for (const std::optional<double> &facility : figures.facility)
                sheet.decimal(facility, 2);
            sheet.endRow();
        }
    }
    // Columns 4 and 5 are the mean and the median, in percent, after the test, class, letter and
    // runs.
    sheet.colourScale(4, 5, 0, 100);
    // Without questions the last column would be 12 and the first 13, a range that runs backwards.
    if (questions > 0)
        sheet.colourScale(firstQuestion, firstQuestion + questions - 1, 0, 1);
}

// One row for each run in the tests' lists. A test whose runs were counted without being kept has
// an empty list and adds no row.
void writeRuns(XlsxSheet &sheet, const QList<TestStatistics> &tests, ToolLanguage language)
{
    using namespace ReportTexts;
    using namespace JournalTexts;
    sheet.header({TestName.in(language), Host.in(language), PupilClass.in(language), Letter.in(language),
                  Pupil.in(language), School.in(language), Finished.in(language), Percent.in(language),
                  Grade.in(language), ByTime.in(language), Chosen.in(language)});
    for (const TestStatistics &test : tests) {
        for (const RunSummary &run : test.runList) {
            sheet.text(test.name);
            sheet.text(run.host);
            sheet.text(run.pupilClass);
            sheet.text(run.pupilLetter);
            sheet.text(run.pupilName);
            sheet.text(run.pupilSchool);
            sheet.dateTime(run.finishedDate, run.finishedTime);
            sheet.decimal(run.percent, 1);
            sheet.whole(run.grade);
            sheet.text(run.byTime ? ByTime.in(language) : QString());
            // One letter per question in file order, all in one cell: "AC-." is A, C, nothing
            // chosen and not reached.
            sheet.text(QString::fromLatin1(run.chosen));
            sheet.endRow();
        }
    }
}

// NotReached leaves the switch and shares the final return with any value outside the four marks.
XlsxFill fillOf(AnswerMark mark)
{
    switch (mark) {
    case AnswerMark::Right:
        return XlsxFill::Right;
    case AnswerMark::Wrong:
        return XlsxFill::Wrong;
    case AnswerMark::NothingChosen:
        return XlsxFill::NothingChosen;
    case AnswerMark::NotReached:
        break;
    }
    return XlsxFill::NotReached;
}

// One test's journal: eight fixed columns, then one per question headed by its number, with the
// chosen letter filled by how it compares with the right answer.
void writeJournal(XlsxSheet &sheet, const TestStatistics &test, ToolLanguage language)
{
    using namespace ReportTexts;
    using namespace JournalTexts;
    QStringList header{PupilClass.in(language), Letter.in(language),   Pupil.in(language),
                       Host.in(language),       Finished.in(language), Percent.in(language),
                       Grade.in(language),      ByTime.in(language)};
    for (const ItemStatistics &item : test.items)
        header.append(QString::number(item.question));
    sheet.header(header);
    // Capped as the page's journal: the runs sheet holds every run.
    const std::vector<const RunSummary *> order = journalOrder(test.runList, language);
    const qsizetype drawn =
        std::min<qsizetype>(static_cast<qsizetype>(order.size()), JournalPage::MaxJournalRuns);
    for (qsizetype index = 0; index < drawn; ++index) {
        const RunSummary *run = order[static_cast<std::size_t>(index)];
        sheet.text(run->pupilClass);
        sheet.text(run->pupilLetter);
        sheet.text(run->pupilName);
        sheet.text(run->host);
        sheet.dateTime(run->finishedDate, run->finishedTime);
        sheet.decimal(run->percent, 1);
        sheet.whole(run->grade);
        sheet.text(run->byTime ? ByTime.in(language) : QString());
        // Bounded by both lists, so a run with more letters than the test has items cannot read
        // past the items or write beyond the header.
        for (qsizetype q = 0; q < run->chosen.size() && q < test.items.size(); ++q) {
            const char chosen = run->chosen[q];
            // The letter is judged by the right answer in the test's statistics, the same for all
            // runs on the sheet.
            sheet.letter(chosen, fillOf(answerMark(chosen, test.items[q].right)));
        }
        sheet.endRow();
    }
    // Added only when runs were left out. The text takes the number drawn, the number of all runs
    // and the name of the sheet that lists them, in that order.
    if (static_cast<qsizetype>(order.size()) > drawn)
        sheet.noteBelow(
            JournalSheetCapped.in(language).arg(drawn).arg(order.size()).arg(RunsSheet.in(language)));
}

// The moment the newest of the runs was finished.
QDateTime newestRun(const QList<TestStatistics> &tests)
{
    QDateTime newest;
    for (const TestStatistics &test : tests) {
        for (const RunSummary &run : test.runList) {
            // Read from the logged text and not from finishedDate and finishedTime, so an offset
            // in it counts: 10:00+05:00 is an earlier moment than 09:00+03:00. A text that does
            // not parse is passed over, and without any valid one the result is an invalid
            // QDateTime.
            const QDateTime finished = QDateTime::fromString(run.finished, Qt::ISODate);
            if (finished.isValid() && (!newest.isValid() || finished > newest))
                newest = finished;
        }
    }
    return newest;
}

} // namespace

// An empty list of tests still gives the five common sheets with their headers, and no journal.
// The result is whatever close returns, with `reason` passed on to it.
std::optional<QByteArray> xlsxReport(const QList<TestStatistics> &tests, ToolLanguage language,
                                     QString &reason, const QString &heading)
{
    using namespace JournalTexts;
    XlsxWorkbook workbook;
    // simplified() trims the heading and turns inner line breaks and runs of blanks into single
    // spaces.
    workbook.setHeading(heading.simplified());
    const QString full = SharedTexts::SheetFull.in(language);
    writeQuestions(workbook.addSheet(QuestionsSheet.in(language), full), tests, language);
    for (const TestStatistics &test : tests) {
        QString name = test.name;
        // Shortens the name for the journal's title alone: "Algebra.TXT" becomes "Algebra", while
        // the rows of the other sheets keep the full name.
        if (name.endsWith(u".txt"_s, Qt::CaseInsensitive))
            name.chop(4);
        writeJournal(workbook.addSheet(JournalSheet.in(language).arg(name), full), test, language);
    }
    writeRuns(workbook.addSheet(RunsSheet.in(language), full), tests, language);
    writeClasses(workbook.addSheet(ClassesSheet.in(language), full), tests, language);
    writeGroups(workbook.addSheet(GroupsSheet.in(language), full), tests, language);
    writeTests(workbook.addSheet(TestsSheet.in(language), full), tests, language);
    // Taken from the runs and not from the clock, so two reports on the same runs carry the same
    // moment.
    workbook.setCreated(newestRun(tests));
    return workbook.close(language, reason);
}
