/*
 * Turns the figures of a test into pieces of HTML and the CSS that goes with them, each returned
 * as a string for the caller to put into the page. Small helpers make single cells, rows and
 * charts, and the public functions join them into tables and sections. No state is kept between
 * calls, but two things tie the pieces together: the class names written into the elements are the
 * ones the styles select, and the ids from sectionId are the ones the print rules name. Texts from
 * logs and tests pass through pageText on their way into HTML and through cssString on their way
 * into CSS.
 */
#include "JournalPage.h"

#include "ClassName.h"
#include "JournalOrder.h"
#include "JournalTexts.h"
#include "PageText.h"
#include "ReportTexts.h"
#include "ReportWords.h"
#include "ResultsLogFormat.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using ReportWords::decimal;

namespace JournalPage {

namespace {

// The class names here are written by markClass, groupChart, journalRow and the table functions,
// so a name changed in one place must change in both. Cells that stay put while the table scrolls
// have a background of their own, or the cells moving under them would show through; the corner
// cell has the higher z-index because it lies over both the heading row and the name column. Print
// undoes the sticky positions, as paper does not scroll.
const QString BaseStyle = uR"(
table.journal, table.classes { font-size: 12px; }
table.journal th, table.journal td { padding: 2px 4px; }
table.journal thead th { position: sticky; top: 0; z-index: 1; box-shadow: 0 1px 0 #d5dae1; }
table.journal th.q, table.journal td.a { text-align: center; min-width: 22px; }
table.journal th.q .facility { display: block; font-weight: normal; font-size: 10px; color: #4b5866; }
table.journal .name { position: sticky; left: 0; background: #fff; white-space: nowrap; }
table.journal thead .name { background: #eef1f4; z-index: 2; }
td.a.right { background: #d9efe1; }
td.a.wrong { background: #f6d5cf; color: #8a2617; }
td.a.nothing { background: #fbefc8; }
td.a.unreached { background: #e4e7eb; color: #6b7785; }
.by-time { color: #b0392a; margin-left: 4px; }
.journal-class h3 .count, .group-chart figcaption .count { color: #6b7785; font-weight: normal; }
table.classes td.scale { text-align: right; font-variant-numeric: tabular-nums; }
table.classes tr.all td { font-weight: bold; }
.groups { display: flex; flex-wrap: wrap; gap: 8px 16px; }
.group-chart { margin: 0; }
.group-chart figcaption { font-size: 12px; max-width: 220px; overflow: hidden; text-overflow: ellipsis;
                          white-space: nowrap; }
svg.group .grid { stroke: #e1e5ea; stroke-width: 1; }
svg.group polyline { fill: none; stroke-width: 1.5; }
svg.group polyline.other { stroke: #9aa5b1; }
svg.group polyline.right { stroke: #2e8b57; stroke-width: 3; }
svg.group polyline.rising { stroke: #d0533f; stroke-width: 2.5; stroke-dasharray: 5 3; }
svg.group text { font-size: 11px; }
svg.group text.right { fill: #2e8b57; font-weight: bold; }
svg.group text.rising { fill: #d0533f; font-weight: bold; }
section.legend { background: #fff; border: 1px solid #d5dae1; border-radius: 6px; padding: 8px 20px; }
section.legend li { margin: 4px 0; max-width: 60em; }
@page { size: A4 portrait; margin: 16mm 12mm 14mm; }
@media print {
  body { background: none; margin: 0; font-size: 10pt; }
  h1 { display: none; }
  p.title { font-size: 16pt; margin: 0 0 4mm; }
  section.test, section.legend { background: none; border: none; border-radius: 0; padding: 0; margin: 0;
                                 break-before: page; }
  .journal-class { break-before: page; }
  h1 + section.test { break-before: auto; } /* the first test goes on the heading's page */
  th, table.journal .name, table.journal thead .name { background: none; }
  table.journal thead th { position: static; box-shadow: none; }
  table.journal .name { position: static; }
  td.a, td.scale, td.right { print-color-adjust: exact; -webkit-print-color-adjust: exact; }
  tr, .group-chart, svg, table.classes { break-inside: avoid; }
  h3 { break-after: avoid; }
}
)"_s;

// A text for a CSS string: its quotes, backslashes and "<" (which could end the style) escaped.
QString cssString(const QString &text)
{
    // An escape is the character's code in hex followed by a space: a quote becomes \22 and a
    // space. The space ends the escape and is not shown; without it a letter or digit after the
    // quote, such as "a", would be read as part of the code.
    QString out = u"\""_s;
    for (QChar c : terminalText(text)) {
        if (c == u'"' || c == u'\\' || c == u'<')
            out += u"\\%1 "_s.arg(c.unicode(), 0, 16);
        else
            out += c;
    }
    return out + u'"';
}

// The first and the last day a test's runs were finished on, as logged.
QString runDates(const TestStatistics &test)
{
    // ISO days have the year first and fixed widths, so comparing them as text compares them as
    // dates. Runs without a valid date are passed over. If none has one, both ends stay empty and
    // the result is empty; if all are of one day, that day stands alone without a dash.
    QString first;
    QString last;
    for (const RunSummary &run : test.runList) {
        const QString day = run.finishedDate.isValid() ? run.finishedDate.toString(Qt::ISODate) : QString();
        if (day.isEmpty())
            continue;
        if (first.isEmpty() || day < first)
            first = day;
        // An empty `last` is less than any day, so the first day found sets it without the check
        // that `first` needs.
        if (day > last)
            last = day;
    }
    return first == last ? first : first + u" – "_s + last;
}

// The page rules of a test: its header, on portrait pages and on the landscape journal pages.
QString pageRules(const TestStatistics &test, int testIndex)
{
    // Both texts are given to one arg call, which fills all places in a single pass. With one call
    // after another, a "%2" inside a test's name would be taken for a place to fill. The same
    // holds for the rules below and for the rows and tables further down that take names.
    const QString boxes = u"@top-left { content: %1; font: 9pt \"Liberation Sans\", sans-serif; } "
                          u"@top-right { content: %2; font: 9pt \"Liberation Sans\", sans-serif; }"_s.arg(
                              cssString(test.name), cssString(runDates(test)));
    // Index 0 gives the id "test-1" and with it two named pages, "test-1" in portrait and
    // "test-1-wide" in landscape. The section uses the first and its class journals the second,
    // and a change of named page starts a new sheet in print. Both pages carry the same header
    // boxes.
    const QString id = sectionId(testIndex);
    return u"@page %1 { %2 }\n@page %1-wide { size: A4 landscape; %2 }\n"
           u"#%1 { page: %1; }\n#%1 .journal-class { page: %1-wide; }\n"_s.arg(id, boxes);
}

// A background from red (0) through yellow to green (1).
QString scaleStyle(const std::optional<double> &share)
{
    // Without a value the cell gets no style at all, so it is not mistaken for a share of 0, which
    // is red.
    if (!share)
        return {};
    // Hue 0 is red, 60 yellow and 120 green, so a share of 0.5 gives 60 and 0.75 gives 90. The
    // clamp keeps a share outside 0 to 1 from running on into other colours.
    const int hue = static_cast<int>(std::lround(120 * std::clamp(*share, 0.0, 1.0)));
    return u" style=\"background: hsl(%1, 70%, 84%)\""_s.arg(hue);
}

QString scaleCell(const std::optional<double> &value, double scale, int decimals, ToolLanguage language)
{
    // `scale` is the value that counts as full green: 100 for percentages, 1 for shares. It
    // affects the colour only, and the text shows the value as given: 45 on a scale of 100 is a
    // share of 0.45 and hue 54.
    const std::optional<double> share = value ? std::optional<double>(*value / scale) : std::nullopt;
    return u"<td class=\"scale\"%1>%2</td>"_s.arg(scaleStyle(share), decimal(value, decimals, language));
}

QString countCell(qint64 count)
{
    return u"<td class=\"count\">%1</td>"_s.arg(count);
}

// The names returned are those of the td.a rules in BaseStyle.
QString markClass(AnswerMark mark)
{
    switch (mark) {
    case AnswerMark::Right:
        return u"right"_s;
    case AnswerMark::Wrong:
        return u"wrong"_s;
    case AnswerMark::NothingChosen:
        return u"nothing"_s;
    // Leaves the switch for the return below it, so that the function gives a name on every path
    // while the switch needs no default. A compiler can then point out a mark added to AnswerMark
    // and not handled here.
    case AnswerMark::NotReached:
        break;
    }
    return u"unreached"_s;
}

QString journalHeader(const TestStatistics &test, ToolLanguage language)
{
    using namespace ReportTexts;
    // Five fixed columns come first, then one for each question. journalRow writes its cells in
    // this same order, so a column added here needs a cell there.
    QString html = u"<thead><tr><th class=\"name\">%1</th><th>%2</th><th>%3</th><th>%4</th><th>%5</th>"_s.arg(
        pageText(Pupil.in(language)), pageText(JournalTexts::Host.in(language)),
        pageText(Finished.in(language)), pageText(JournalTexts::Percent.in(language)),
        pageText(Grade.in(language)));
    for (const ItemStatistics &item : test.items) {
        // The question's text is shown only as a tooltip, to keep the column narrow, and is empty
        // where the test gives none.
        html += u"<th class=\"q\" title=\"%1\">%2<span class=\"facility\">%3</span></th>"_s.arg(
            pageText(item.text.value_or(QString())), QString::number(item.question),
            decimal(item.facility, 2, language));
    }
    return html + u"</tr></thead>\n"_s;
}

QString journalRow(const TestStatistics &test, const RunSummary &run, ToolLanguage language)
{
    const QString byTime = run.byTime ? u"<span class=\"by-time\" title=\"%1\">◔</span>"_s.arg(
                                            pageText(JournalTexts::ByTime.in(language)))
                                      : QString();
    QString html =
        u"<tr><td class=\"name\">%1%2</td><td>%3</td><td>%4</td><td class=\"count\">%5</td>%6"_s.arg(
            pageText(run.pupilName), byTime, pageText(run.host),
            pageText(ReportWords::dateAndTime(run.finishedDate, run.finishedTime)),
            decimal(run.percent, 1, language), countCell(run.grade));
    // Stops at the shorter of the two lists, so a run holding fewer or more answers than the test
    // has questions reads past neither. With fewer answers the row simply ends early. The letter
    // at place q is judged against the key of the question at the same place.
    for (qsizetype q = 0; q < run.chosen.size() && q < test.items.size(); ++q) {
        const char chosen = run.chosen[q];
        html += u"<td class=\"a %1\">%2</td>"_s.arg(markClass(answerMark(chosen, test.items[q].right)),
                                                    QString(QChar::fromLatin1(chosen)));
    }
    return html + u"</tr>\n"_s;
}

// Draws one line per answer, its height at each score group being the share of that group that
// chose it. The weaker groups' places are simply the lower indexes: group 0 is at the left edge
// and each next one is Step to the right.
QString groupChart(const ItemStatistics &item, ToolLanguage language)
{
    constexpr int Left = 28;
    constexpr int Step = 38;
    constexpr int Top = 8;
    constexpr int Height = 90;
    // The 4 steps span five groups. If ScoreGroupCount changes, this width and the grid lines'
    // right end must change with it.
    constexpr int Width = Left + 4 * Step + 24;
    // SVG counts y downwards, so the share is turned over: 1 lands on Top (8), 0.5 on 53 and 0 on
    // 98.
    const auto y = [&](double share) { return QString::number(Top + Height * (1 - share), 'f', 1); };
    QString svg =
        u"<svg class=\"group\" width=\"%1\" height=\"%2\" role=\"img\">"_s.arg(Width).arg(Top + Height + 20);
    for (double share : {0.0, 0.5, 1.0}) {
        svg +=
            u"<line class=\"grid\" x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\"/>"_s.arg(Left).arg(y(share)).arg(
                Left + 4 * Step);
        svg += u"<text x=\"%1\" y=\"%2\" text-anchor=\"end\">%3</text>"_s.arg(Left - 4)
                   .arg(Top + Height * (1 - share) + 3, 0, 'f', 1)
                   .arg(decimal(share, 1, language));
    }
    // Under each place stands the number of runs in that group, so a reader can see how few a
    // steep line may rest on.
    for (int group = 0; group < ScoreGroupCount; ++group) {
        svg += u"<text x=\"%1\" y=\"%2\" text-anchor=\"middle\">%3</text>"_s.arg(Left + group * Step)
                   .arg(Top + Height + 14)
                   .arg(item.groups[static_cast<std::size_t>(group)].size);
    }
    // The letters at the lines' right ends, kept apart where the lines end close together.
    struct Label
    {
        double y;
        int x;
        QString kind;
        QString letter;
    };
    std::vector<Label> labels;
    for (int slot = 0; slot < ChoiceSlots; ++slot) {
        // The check against OptionCount comes first because the slots also include the one for
        // nothing chosen, which has no answer letter to compare with the key.
        const bool right =
            slot < TestFileFormat::OptionCount && item.right == ResultsLogFormat::answerLetter(slot);
        // The right answer is drawn even if nobody chose it, as a line along the bottom; any other
        // slot without choices is left out to keep the chart readable.
        if (!right && item.chosen[static_cast<std::size_t>(slot)] == 0)
            continue;
        // Right is tested before rising, so a key that draws the stronger groups, as it should, is
        // never marked as a suspicious wrong answer.
        const QString kind = right ? u"right"_s : rises(item.groups, slot) ? u"rising"_s : u"other"_s;
        QStringList points;
        double lastShare = 0;
        int lastX = Left;
        for (int group = 0; group < ScoreGroupCount; ++group) {
            const ScoreGroup &counts = item.groups[static_cast<std::size_t>(group)];
            // An empty group has no share and would mean dividing by zero. It adds no point, and
            // the line runs straight between the neighbours on either side. lastShare and lastX
            // thus stay at the last group that had runs, where the letter goes.
            if (counts.size == 0)
                continue;
            lastShare = static_cast<double>(counts.chosen[static_cast<std::size_t>(slot)]) /
                        static_cast<double>(counts.size);
            lastX = Left + group * Step;
            points.append(u"%1,%2"_s.arg(lastX).arg(y(lastShare)));
        }
        if (points.isEmpty())
            continue;
        const QString letter = slot == NothingChosen ? QString(QChar::fromLatin1(NothingChosenLetter))
                                                     : QString(QChar(ResultsLogFormat::answerLetter(slot)));
        svg += u"<polyline class=\"%1\" data-answer=\"%2\" points=\"%3\"/>"_s.arg(kind, letter,
                                                                                  points.join(u' '));
        // The offsets put the letter just right of the line's end and lower its baseline so that
        // it sits about level with the line. A share of 0 gives y = 102, the same as the lowest
        // limit used below.
        labels.push_back({Top + Height * (1 - lastShare) + 4, lastX + 5, kind, letter});
    }
    std::sort(labels.begin(), labels.end(), [](const Label &a, const Label &b) { return a.y < b.y; });
    // Down from the top, then back up from the bottom, so that every letter stays in the chart.
    constexpr double LabelGap = 10;
    // This pass needs the labels sorted by height. Letters at 100, 101 and 102 become 100, 110 and
    // 120, which is apart but too low.
    for (std::size_t i = 1; i < labels.size(); ++i)
        labels[i].y = std::max(labels[i].y, labels[i - 1].y + LabelGap);
    // Going back up, the last is held to 102 and each one above it to 10 less than the one below:
    // 102, 92, 82. The index is unsigned, so it is tested before it is lowered, and an empty list
    // is passed over.
    for (std::size_t i = labels.size(); i-- > 0;) {
        const double limit = i + 1 < labels.size() ? labels[i + 1].y - LabelGap : Top + Height + 4.0;
        labels[i].y = std::min(labels[i].y, limit);
    }
    for (const Label &label : labels) {
        svg += u"<text class=\"%1\" x=\"%2\" y=\"%3\">%4</text>"_s.arg(label.kind)
                   .arg(label.x)
                   .arg(label.y, 0, 'f', 1)
                   .arg(label.letter);
    }
    return svg + u"</svg>"_s;
}

} // namespace

QString sectionId(int testIndex)
{
    // Ids count from 1 while indexes count from 0. Both the section's id attribute and pageRules
    // must take their id from here, or the print rules miss their section.
    return u"test-%1"_s.arg(testIndex + 1);
}

QString style(const QList<TestStatistics> &tests)
{
    QString css = BaseStyle;
    // The place in `tests` is what ties a test to its rules, so the sections must be numbered in
    // the order of this same list.
    for (qsizetype i = 0; i < tests.size(); ++i)
        css += pageRules(tests[i], static_cast<int>(i));
    return css;
}

QString journal(const TestStatistics &test, ToolLanguage language)
{
    const std::vector<const RunSummary *> order = journalOrder(test.runList, language);
    QString html;
    // The cap applies after the sort, so it is the last classes in order that are left out, and
    // the class at the cut may be shown in part.
    const qsizetype drawn = std::min<qsizetype>(static_cast<qsizetype>(order.size()), MaxJournalRuns);
    if (static_cast<qsizetype>(order.size()) > drawn) {
        html += u"<p class=\"note capped\">%1</p>\n"_s.arg(
            pageText(JournalTexts::JournalCapped.in(language).arg(drawn).arg(order.size())));
    }
    // Made once, as every class of the test has the same questions.
    const QString header = journalHeader(test, language);
    // Each turn draws one class, the stretch of runs from `first` up to `end`. This relies on
    // journalOrder having sorted by the same classKey, so that equal keys lie together. `end`
    // moves on by at least one, since the head's key equals itself, so the loop comes to its end.
    for (qsizetype first = 0; first < drawn;) {
        const RunSummary &head = *order[static_cast<std::size_t>(first)];
        const QString key = classKey(head.pupilClass, head.pupilLetter);
        qsizetype end = first;
        while (end < drawn && classKey(order[static_cast<std::size_t>(end)]->pupilClass,
                                       order[static_cast<std::size_t>(end)]->pupilLetter) == key)
            ++end;
        // The heading spells the class as its first run does. The count is of rows drawn: a class
        // of 30 whose first run is at index 1990 shows 10 rows under a cap of 2000, and says 10.
        html += u"<div class=\"journal-class\">\n<h3>%1 <span class=\"count\">(%2)</span></h3>\n"
                u"<table class=\"journal\">\n"_s.arg(
                    pageText(JournalTexts::Journal.in(language).arg(
                        shownClass(head.pupilClass, head.pupilLetter))),
                    pageText(JournalTexts::RestsOn.in(language).arg(end - first)));
        html += header + u"<tbody>\n"_s;
        for (qsizetype at = first; at < end; ++at)
            html += journalRow(test, *order[static_cast<std::size_t>(at)], language);
        html += u"</tbody>\n</table>\n</div>\n"_s;
        first = end;
    }
    return html;
}

QString classes(const TestStatistics &test, ToolLanguage language)
{
    using namespace ReportTexts;
    if (test.classes.size() < 2)
        return {};
    // The columns 2 to 5 are the grades, in the order of the four counts in `grades`. The rows
    // below must keep to the order of this heading.
    QString html =
        u"<h3>%1</h3>\n<table class=\"classes\"><thead><tr><th>%2</th><th>%3</th><th>%4</th>"
        u"<th>%5</th><th>%6</th><th>2</th><th>3</th><th>4</th><th>5</th><th>%7</th><th>%8</th>"_s.arg(
            pageText(JournalTexts::Classes.in(language)), pageText(PupilClass.in(language)),
            pageText(Runs.in(language)), pageText(MeanPercent.in(language)),
            pageText(JournalTexts::Median.in(language)), pageText(JournalTexts::Deviation.in(language)),
            pageText(SuccessRate.in(language)), pageText(QualityRate.in(language)));
    for (const ItemStatistics &item : test.items)
        html += u"<th>%1</th>"_s.arg(item.question);
    html += u"</tr></thead>\n<tbody>\n"_s;
    // One lambda writes both the class rows and the closing row, so their columns cannot drift
    // apart. The facilities come through `facilityOf` because a class and the whole test keep them
    // in different places.
    const auto row = [&](const QString &rowClass, const QString &name, qint64 runs, double mean,
                         double median, const std::optional<double> &deviation,
                         const std::array<qint64, 4> &grades, const auto &facilityOf) {
        html += u"<tr%1><td>%2</td>%3%4%5<td class=\"count\">%6</td>"_s.arg(
            rowClass, pageText(name), countCell(runs),
            scaleCell(figureOverRuns(runs, mean), 100, 1, language),
            scaleCell(figureOverRuns(runs, median), 100, 1, language), decimal(deviation, 1, language));
        for (qint64 count : grades)
            html += countCell(count);
        html += scaleCell(successPercent(grades), 100, 1, language) +
                scaleCell(qualityPercent(grades), 100, 1, language);
        for (qsizetype q = 0; q < test.items.size(); ++q)
            html += scaleCell(facilityOf(q), 1, 2, language);
        html += u"</tr>\n"_s;
    };
    // Each class's `facility` is read by the question's place in test.items, so it must hold an
    // entry for every question.
    for (const ClassStatistics &figures : test.classes) {
        row(QString(), shownClass(figures.pupilClass, figures.pupilLetter), figures.runs, figures.meanPercent,
            figures.medianPercent, figures.sdPercent, figures.grades,
            [&](qsizetype q) { return figures.facility[static_cast<std::size_t>(q)]; });
    }
    // The closing row takes the test's own figures and does not work them out from the rows above:
    // a median over all runs cannot be had from the medians of the classes.
    row(u" class=\"all\""_s, JournalTexts::AllClasses.in(language), test.runs, test.meanPercent,
        test.medianPercent, test.sdPercent, test.grades, [&](qsizetype q) { return test.items[q].facility; });
    return html + u"</tbody>\n</table>\n"_s;
}

QString groupCharts(const TestStatistics &test, ToolLanguage language)
{
    QString html = u"<h3>%1</h3>\n<p class=\"note\">%2</p>\n<div class=\"groups\">\n"_s.arg(
        pageText(JournalTexts::Groups.in(language)), pageText(JournalTexts::GroupsAxis.in(language)));
    for (const ItemStatistics &item : test.items) {
        // Summed from the same group sizes that groupChart writes under the axis, so the caption
        // and the chart agree: five groups of 6 give 30.
        qint64 inGroups = 0;
        for (const ScoreGroup &group : item.groups)
            inGroups += group.size;
        html += u"<figure class=\"group-chart\" data-question=\"%1\">%2<figcaption>%1. %3 "
                u"<span class=\"count\">(%4)</span></figcaption></figure>\n"_s.arg(
                    QString::number(item.question), groupChart(item, language),
                    pageText(item.text.value_or(QString())),
                    pageText(JournalTexts::RestsOn.in(language).arg(inGroups)));
    }
    return html + u"</div>\n"_s;
}

QString legend(ToolLanguage language)
{
    QString html = u"<section class=\"legend\">\n<h2>%1</h2>\n<ul>\n"_s.arg(
        pageText(JournalTexts::LegendHeading.in(language)));
    // The paragraphs appear in the order of the array, which JournalTexts::legend also follows for
    // the plain text.
    for (const ToolText &paragraph : JournalTexts::Legend)
        html += u"<li>%1</li>\n"_s.arg(pageText(paragraph.in(language)));
    return html + u"</ul>\n</section>\n"_s;
}

} // namespace JournalPage
