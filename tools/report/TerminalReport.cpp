/*
 * Builds the report for a terminal as one string: for each test a heading with its name and
 * shortened hash, a line of figures for the whole test, and a table with a row per question.
 * Numbers and cells are worded by ReportWords, and terminalTable lays out the rows. Without tests,
 * the result is just a message that depends on `filtered`.
 */
#include "ReportOutputs.h"

#include "ReportTexts.h"
#include "ReportWords.h"
#include "TerminalTable.h"
#include "TerminalText.h"

using namespace ReportWords;
using namespace Qt::Literals::StringLiterals;

namespace {

// A question's text cut to what a terminal line holds beside the figures.
constexpr qsizetype QuestionWidth = 60;

QString summary(const TestStatistics &test, ToolLanguage language)
{
    QStringList grades;
    for (int grade = 2; grade <= 5; ++grade)
        grades.append(
            QStringLiteral("%1: %2").arg(grade).arg(test.grades[static_cast<std::size_t>(grade - 2)]));
    using namespace ReportTexts;
    // One arg call fills all eight places at once, so a percent sign and digit inside an inserted
    // text are not taken for a place to fill.
    return QStringLiteral("%1 %2 · %3 %4 · %5 %6 · %7 %8")
               .arg(Runs.in(language), QString::number(test.runs), MeanPercent.in(language),
                    decimal(figureOverRuns(test.runs, test.meanPercent), 1, language), Grades.in(language),
                    grades.join(u", "), Kr20.in(language), decimal(test.kr20, 2, language)) +
           QStringLiteral(" · %1 %2\n").arg(StartedNotFinished.in(language)).arg(test.startedNotFinished);
}

} // namespace

QString terminalReport(const QList<TestStatistics> &tests, ToolLanguage language, bool filtered)
{
    using namespace ReportTexts;
    if (tests.isEmpty())
        return noRuns(filtered).in(language);
    // Each row below must keep this order: the question's number, the cells of itemFigures, then
    // the question's text.
    const QStringList header =
        QStringList{Number.in(language)} + itemColumns(language) + QStringList{Question.in(language)};
    QString out;
    for (const TestStatistics &test : tests) {
        if (!out.isEmpty())
            out += u'\n';
        out += terminalText(TestHeading.in(language).arg(test.name)) + u" ("_s + shortHash(test.sha256) +
               u")\n"_s;
        out += summary(test, language);
        QList<QStringList> rows;
        for (const ItemStatistics &item : test.items) {
            QStringList row = QStringList{QString::number(item.question)} + itemFigures(item, language);
            // simplified turns line breaks and runs of blanks into single spaces, so a question of
            // several lines stays in one row.
            QString text = item.text ? item.text->simplified() : NoCopy.in(language);
            if (text.size() > QuestionWidth)
                text = text.left(QuestionWidth - 1) + u'…';
            row.append(text);
            rows.append(row);
        }
        out += terminalTable(header, rows);
    }
    return out;
}
