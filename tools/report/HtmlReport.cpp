/*
 * Builds the report page as one string and encodes it at the end. htmlReport writes the head with
 * the styles, then a section for each test in list order: heading, summary line, grade chart,
 * facility chart and choice table, followed by the group charts, classes and journal from
 * JournalPage. The helpers return finished markup that is appended as it is, so free text has to
 * be escaped before it goes into them. The class names in the markup and the selectors in Style
 * depend on each other and must be renamed together.
 */
#include "ReportOutputs.h"

#include "JournalPage.h"
#include "JournalTexts.h"
#include "PageText.h"
#include "ReportTexts.h"
#include "ReportWords.h"
#include "ResultsLogFormat.h"

#include <algorithm>

using namespace ReportWords;
using namespace Qt::Literals::StringLiterals;

namespace {

QString escaped(const QString &text)
{
    return pageText(text);
}

// For coordinates and sizes in SVG attributes: one decimal and a point in every locale, since SVG
// reads a comma as a separator. Figures meant for the reader go through decimal, which takes the
// language.
QString number(double value)
{
    return QString::number(value, 'f', 1);
}

// The flagged class is set on a chart row's group and on a table row, and the rules for it colour
// the bar or the flags cell inside. The rule for a flagged bar wins over the plain bar rule
// because its selector is more specific.
const QString Style = uR"(
body { font-family: "Liberation Sans", "DejaVu Sans", Arial, sans-serif; color: #1d2733; margin: 24px;
       background: #f6f7f9; }
h1 { font-size: 24px; margin: 0 0 16px; }
p.title { font-size: 26px; font-weight: bold; margin: 0 0 4px; }
section.test { background: #fff; border: 1px solid #d5dae1; border-radius: 6px; padding: 16px 20px;
               margin-bottom: 24px; }
h2 { font-size: 20px; margin: 0 0 4px; }
h3 { font-size: 15px; margin: 18px 0 6px; color: #3b4b5c; }
.hash { font-family: "Liberation Mono", "DejaVu Sans Mono", monospace; color: #6b7785; font-size: 12px;
        margin: 0 0 8px; }
.summary { margin: 0; }
svg text { font-size: 12px; fill: #1d2733; }
svg .axis { stroke: #9aa5b1; stroke-width: 1; }
svg .limit { stroke: #9aa5b1; stroke-width: 1; stroke-dasharray: 4 3; }
svg .grade-bar { fill: #4a78b5; }
svg .track { fill: #eef1f4; }
svg .bar { fill: #4a9b6e; }
svg .flagged .bar { fill: #d0533f; }
svg .flag-text { fill: #b0392a; }
table { border-collapse: collapse; font-size: 13px; }
th, td { border: 1px solid #d5dae1; padding: 3px 8px; text-align: left; vertical-align: top; }
th { background: #eef1f4; }
td.count { text-align: right; font-variant-numeric: tabular-nums; }
td.right { background: #d9efe1; font-weight: bold; }
tr.flagged td.flags { color: #b0392a; }
p.note { font-size: 12px; color: #6b7785; margin: 6px 0 0; }
)"_s;

// Bars for the grades 2 to 5, scaled so that the commonest grade fills the full height. Counts of
// 0, 4, 8 and 2 give heights of 0, 60, 120 and 30.
QString gradeChart(const TestStatistics &test)
{
    constexpr int BarWidth = 48;
    constexpr int Gap = 24;
    constexpr int Height = 120;
    // At least 1, so that a test without any grades draws four flat bars instead of dividing zero
    // by zero.
    const qint64 most = std::max<qint64>(1, *std::max_element(test.grades.begin(), test.grades.end()));
    QString svg =
        u"<svg class=\"grades\" width=\"%1\" height=\"%2\" role=\"img\">"_s.arg(4 * (BarWidth + Gap) + Gap)
            .arg(Height + 40);
    for (int grade = 2; grade <= 5; ++grade) {
        const qint64 count = test.grades[static_cast<std::size_t>(grade - 2)];
        const double height =
            static_cast<double>(Height) * static_cast<double>(count) / static_cast<double>(most);
        // Each bar takes 72 pixels with its gap: grade 2 starts at 24 and grade 5 at 240, which
        // leaves a gap of 24 before the right edge at 312.
        const int x = Gap + (grade - 2) * (BarWidth + Gap);
        // SVG counts y downwards, so a bar begins at its top and reaches down to the axis at 140:
        // a height of 60 starts at 80. The 20 pixels above the tallest bar leave room for its
        // count.
        svg += u"<rect class=\"grade-bar\" x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"/>"_s.arg(x)
                   .arg(number(20 + Height - height))
                   .arg(BarWidth)
                   .arg(number(height));
        svg += u"<text x=\"%1\" y=\"%2\" text-anchor=\"middle\">%3</text>"_s.arg(x + BarWidth / 2)
                   .arg(number(16 + Height - height))
                   .arg(count);
        svg += u"<text x=\"%1\" y=\"%2\" text-anchor=\"middle\">%3</text>"_s.arg(x + BarWidth / 2)
                   .arg(Height + 36)
                   .arg(grade);
    }
    // Drawn last, so that the axis lies over the feet of the bars. The first value fills both y1
    // and y2, which keeps the line level.
    svg += u"<line class=\"axis\" x1=\"0\" y1=\"%1\" x2=\"%2\" y2=\"%1\"/></svg>\n"_s.arg(Height + 20)
               .arg(4 * (BarWidth + Gap) + Gap);
    return svg;
}

// One row of 22 pixels for each question, with a bar on a scale of 400 pixels for a facility from
// 0 to 1: 0.65 gives a bar of 260. Ten questions make the chart 244 high.
QString facilityChart(const TestStatistics &test, ToolLanguage language)
{
    constexpr int Row = 22;
    constexpr int Left = 44;
    constexpr int Scale = 400;
    constexpr int Top = 18;
    const int height = Top + Row * static_cast<int>(test.items.size()) + 6;
    QString svg =
        u"<svg class=\"facility\" width=\"%1\" height=\"%2\" role=\"img\">"_s.arg(Left + Scale + 420)
            .arg(height);
    // The bounds of "hard" and "easy".
    for (double bound : {0.0, 0.3, 0.9, 1.0}) {
        // The bounds fall at 44, 164, 404 and 444. These lines are drawn before the rows, so the
        // tracks cover them and they show only in the gaps between rows.
        const double x = Left + Scale * bound;
        // The first arg fills %1 and both places of %2 in one pass; each later one fills the
        // lowest number left, so the order of the chain matters.
        svg += u"<line class=\"%1\" x1=\"%2\" y1=\"%3\" x2=\"%2\" y2=\"%4\"/>"_s
                   .arg(bound == 0.0 || bound == 1.0 ? u"axis"_s : u"limit"_s, number(x))
                   .arg(Top - 4)
                   .arg(height - 4);
        svg += u"<text x=\"%1\" y=\"12\" text-anchor=\"middle\">%2</text>"_s.arg(number(x),
                                                                                 decimal(bound, 1, language));
    }
    for (qsizetype i = 0; i < test.items.size(); ++i) {
        const ItemStatistics &item = test.items[i];
        const int y = Top + Row * static_cast<int>(i);
        // The class decides the bar's colour, while the flag text below depends on the list of
        // flags, so a row can show flags and still keep the ordinary colour.
        svg += u"<g class=\"item%1\">"_s.arg(flaggedForAttention(item) ? u" flagged"_s : QString());
        svg += u"<text x=\"%1\" y=\"%2\" text-anchor=\"end\">%3</text>"_s.arg(Left - 8).arg(y + 15).arg(
            item.question);
        svg += u"<rect class=\"track\" x=\"%1\" y=\"%2\" width=\"%3\" height=\"16\"/>"_s.arg(Left)
                   .arg(y + 3)
                   .arg(Scale);
        // An item without a facility gets a bar of no width; the figure beside it is given the
        // optional itself, so that a missing value is not passed off as 0.
        svg += u"<rect class=\"bar\" data-question=\"%1\" x=\"%2\" y=\"%3\" width=\"%4\" height=\"16\"/>"_s
                   .arg(item.question)
                   .arg(Left)
                   .arg(y + 3)
                   .arg(number(Scale * item.facility.value_or(0)));
        svg += u"<text x=\"%1\" y=\"%2\">%3</text>"_s.arg(Left + Scale + 8)
                   .arg(y + 15)
                   .arg(decimal(item.facility, 2, language));
        if (!item.flags.isEmpty()) {
            // The flags are the last value filled in, so a percent sign in them cannot be taken
            // for a placeholder by a later arg.
            svg += u"<text class=\"flag-text\" x=\"%1\" y=\"%2\">%3</text>"_s.arg(Left + Scale + 50)
                       .arg(y + 15)
                       .arg(escaped(flags(item.flags, language)));
        }
        svg += u"</g>"_s;
    }
    return svg + u"</svg>\n"_s;
}

// One row for each item. The headings are six fixed ones, five letters, the column for no answer
// and the flags; the loop over ChoiceSlots therefore has to yield six cells, or the flags would
// slip under another heading.
QString choiceTable(const TestStatistics &test, ToolLanguage language)
{
    using namespace ReportTexts;
    QString html =
        u"<table class=\"choices\"><tr><th>%1</th><th>%2</th><th>%3</th><th>%4</th><th>%5</th><th>%6</th>"_s
            .arg(escaped(Number.in(language)), escaped(Question.in(language)), escaped(Runs.in(language)),
                 escaped(NotReached.in(language)), escaped(Facility.in(language)),
                 escaped(Discrimination.in(language)));
    for (const char *option : {"A", "B", "C", "D", "E"})
        html += u"<th>"_s + QString::fromLatin1(option) + u"</th>"_s;
    html +=
        u"<th>%1</th><th>%2</th></tr>\n"_s.arg(escaped(Nothing.in(language)), escaped(Flags.in(language)));
    for (const ItemStatistics &item : test.items) {
        // All seven values go in with a single arg call, which does not look for placeholders in
        // what it inserts: a question text that contains "%5" stays as it is. A chain of calls
        // would replace it with a count.
        html += u"<tr%1><td class=\"count\">%2</td><td>%3</td><td class=\"count\">%4</td><td "
                u"class=\"count\">%5</td>"
                u"<td class=\"count\">%6</td><td class=\"count\">%7</td>"_s.arg(
                    flaggedForAttention(item) ? u" class=\"flagged\""_s : QString(),
                    QString::number(item.question), escaped(item.text.value_or(NoCopy.in(language))),
                    QString::number(item.reached), QString::number(item.notReached),
                    decimal(item.facility, 2, language), decimal(item.discrimination, 2, language));
        for (int option = 0; option < ChoiceSlots; ++option) {
            // The bound is tested first, so answerLetter is asked only for real options, and a
            // slot past them is never marked as right.
            const bool right =
                option < TestFileFormat::OptionCount && item.right == ResultsLogFormat::answerLetter(option);
            html += u"<td class=\"count%1\">%2</td>"_s.arg(right ? u" right"_s : QString())
                        .arg(item.chosen[static_cast<std::size_t>(option)]);
        }
        html += u"<td class=\"flags\">%1</td></tr>\n"_s.arg(escaped(flags(item.flags, language)));
    }
    // The note is filled in first and then escaped as a whole, so the word put into it is escaped
    // once.
    html += u"</table>\n<p class=\"note\">%1</p>\n"_s.arg(
        escaped(FiguresNote.in(language).arg(Runs.in(language)).arg(FlagRuns)));
    return html;
}

// The value of the page's lang attribute, which takes language codes and not country codes: Kazakh
// is kk, not kz.
QString languageCode(ToolLanguage language)
{
    switch (language) {
    case ToolLanguage::English:
        return u"en"_s;
    case ToolLanguage::Kazakh:
        return u"kk"_s;
    case ToolLanguage::Russian:
        // Russian shares the return after the switch, so the function has a result on every path.
        break;
    }
    return u"ru"_s;
}

} // namespace

QByteArray htmlReport(const QList<TestStatistics> &tests, ToolLanguage language, bool filtered,
                      const QString &heading)
{
    using namespace ReportTexts;
    const QString title = escaped(PageTitle.in(language));
    // Line breaks and runs of blanks become single blanks, and a heading of blanks alone counts as
    // none: the page title then stands without the dash, and the title paragraph is left out.
    const QString shownHeading = escaped(heading.simplified());
    // Heading and styles go in with one arg call, so a heading that contains "%3" is not replaced
    // by the style sheet.
    QString html =
        u"<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n<title>%2</title>\n"
        u"<style>%3</style>\n</head>\n<body>\n"_s.arg(
            languageCode(language), shownHeading.isEmpty() ? title : shownHeading + u" — "_s + title,
            Style + JournalPage::style(tests));
    if (!shownHeading.isEmpty())
        html += u"<p class=\"title\">%1</p>\n"_s.arg(shownHeading);
    html += u"<h1>%1</h1>\n"_s.arg(title);
    // Without tests the page is still complete, with a sentence that depends on whether a filter
    // was set, and without the legend.
    if (tests.isEmpty())
        html += u"<p>"_s + escaped(noRuns(filtered).in(language).trimmed()) + u"</p>\n"_s;
    for (qsizetype index = 0; index < tests.size(); ++index) {
        const TestStatistics &test = tests[index];
        QStringList grades;
        for (int grade = 2; grade <= 5; ++grade)
            grades.append(u"%1: %2"_s.arg(grade).arg(test.grades[static_cast<std::size_t>(grade - 2)]));
        // The id is made from the test's place in the list and not from its name, so two tests of
        // the same name do not depend on that name for their ids.
        html += u"<section class=\"test\" data-questions=\"%1\" id=\"%4\">\n<h2>%2</h2>\n"
                u"<p class=\"hash\">sha256 %3</p>\n"_s.arg(
                    QString::number(test.questions), escaped(TestHeading.in(language).arg(test.name)),
                    QString::fromLatin1(test.sha256), JournalPage::sectionId(static_cast<int>(index)));
        // The places hold more than their numbers suggest: the sixth takes the grade counts and
        // both rates, the eighth the reliability, the error of measurement and the tests started
        // but not finished. Each label is escaped before it is joined on, as the joined text is
        // not escaped again.
        html += u"<p class=\"summary\">%1: %2 · %3: %4 · %5: %6 · %7: %8</p>\n"_s.arg(
            escaped(Runs.in(language)), QString::number(test.runs), escaped(MeanPercent.in(language)),
            decimal(figureOverRuns(test.runs, test.meanPercent), 1, language), escaped(Grades.in(language)),
            grades.join(u", ") + u" · "_s + escaped(SuccessRate.in(language)) + u": "_s +
                decimal(successPercent(test.grades), 1, language) + u" · "_s +
                escaped(QualityRate.in(language)) + u": "_s +
                decimal(qualityPercent(test.grades), 1, language),
            Kr20.in(language),
            decimal(test.kr20, 2, language) + u" · "_s +
                escaped(JournalTexts::SemWithRuns.in(language).arg(decimal(test.sem, 2, language))) +
                u" · "_s + escaped(StartedNotFinished.in(language)) + u": "_s +
                QString::number(test.startedNotFinished));
        html += u"<h3>%1</h3>\n"_s.arg(escaped(GradeChart.in(language))) + gradeChart(test);
        html += u"<h3>%1</h3>\n"_s.arg(escaped(FacilityChart.in(language))) + facilityChart(test, language);
        html += u"<h3>%1</h3>\n"_s.arg(escaped(ChoiceTable.in(language))) + choiceTable(test, language);
        html += JournalPage::groupCharts(test, language);
        html += JournalPage::classes(test, language);
        html += JournalPage::journal(test, language);
        html += u"</section>\n"_s;
    }
    // The legend is written once, after the last section, and serves all the tests.
    if (!tests.isEmpty())
        html += JournalPage::legend(language);
    // The encoding has to agree with the charset declared in the head.
    return (html + u"</body>\n</html>\n"_s).toUtf8();
}
