/*
 * Matches statistics of past runs to the questions being edited and formats them as text. Matching
 * first sorts the stored tests into the one with the same hash and those with only the same file
 * name, then searches them for each question. The two formatting functions take one matched
 * result, and both mark figures that come from an earlier version or a question changed since.
 */
#include "PupilResults.h"

#include "EditorTexts.h"
#include "ReportWords.h"
#include "ResultsLogFormat.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

// Gives 0 for an option out of range, which differs from any recorded answer letter, so such a
// question counts as changed.
char letterOf(int option)
{
    return option >= 0 && option < TestFileFormat::OptionCount ? ResultsLogFormat::answerLetter(option) : 0;
}

} // namespace

QList<std::optional<QuestionFigures>>
PupilResults::figuresFor(const EditorTest &test, const QString &fileName, const QByteArray &sha256) const
{
    // Starts with one empty entry per question; an entry stays empty when no run matches.
    QList<std::optional<QuestionFigures>> figures(test.questions.size());
    const TestStatistics *exact = nullptr;
    QList<const TestStatistics *> earlier;
    const QString name = QFileInfo(fileName).fileName();
    for (const TestStatistics &stats : m_tests) {
        // An empty hash matches nothing, so every test of the same name then counts as an earlier
        // version.
        if (!sha256.isEmpty() && stats.sha256 == sha256)
            exact = &stats;
        else if (!name.isEmpty() && stats.name == name)
            earlier.append(&stats);
    }
    // Versions with more runs are searched first, and equal ones keep their stored order. The
    // pointers refer to elements of m_tests, which must not change while they are in use.
    std::stable_sort(earlier.begin(), earlier.end(),
                     [](const TestStatistics *a, const TestStatistics *b) { return a->runs > b->runs; });
    QList<const TestStatistics *> sources = earlier;
    if (exact)
        sources.prepend(exact);
    for (int q = 0; q < test.questions.size(); ++q) {
        const EditorQuestion &question = test.questions[q];
        // A text or right answer missing from the statistics is not taken as a change. For an item
        // found by its text, only the right answer can differ.
        const auto changed = [&](const ItemStatistics &item) {
            return (item.text && *item.text != question.text) ||
                   (item.right && item.right != letterOf(question.right));
        };
        // This file's own runs come first, so an earlier version is used only when they lack the
        // question's text.
        for (const TestStatistics *stats : sources) {
            const auto found =
                std::find_if(stats->items.cbegin(), stats->items.cend(), [&](const ItemStatistics &item) {
                    return item.text && *item.text == question.text;
                });
            if (found != stats->items.cend()) {
                figures[q] = QuestionFigures{*found, stats->runs, stats != exact, changed(*found)};
                break;
            }
        }
        // A reworded question has no match by text, so its place in this file's own runs supplies
        // the figures, and the differing text marks it as changed. Earlier versions are not
        // matched by place, since their order may differ.
        if (!figures[q] && exact && q < exact->items.size())
            figures[q] = QuestionFigures{exact->items[q], exact->runs, false, changed(exact->items[q])};
    }
    return figures;
}

QString shortFigures(const QuestionFigures &figures, ToolLanguage language)
{
    const ItemStatistics &item = figures.item;
    // Facility is a share turned into a whole percentage: 0.718 becomes 71.8 and shows as 72%. A
    // dash stands for a missing value.
    QString text =
        item.facility ? QStringLiteral("%1%").arg(std::lround(*item.facility * 100)) : QStringLiteral("—");
    if (item.discrimination)
        text += QStringLiteral(" · ") + ReportWords::decimal(item.discrimination, 2, language);
    if (figures.earlierVersion)
        text += QStringLiteral(" ") + EditorTexts::EarlierMark.in(language);
    if (figures.changedSince)
        text += QStringLiteral(" ") + EditorTexts::ChangedMark.in(language);
    return text;
}

QString fullFigures(const QuestionFigures &figures, ToolLanguage language)
{
    const ItemStatistics &item = figures.item;
    QStringList chosen;
    for (int option = 0; option < TestFileFormat::OptionCount; ++option)
        chosen.append(
            QStringLiteral("%1 %2").arg(TestFileFormat::AnswerLetters[option]).arg(item.chosen[option]));
    // Runs where no answer was chosen have their own slot in the same array, listed after the
    // lettered options.
    chosen.append(QStringLiteral("— %1").arg(item.chosen[NothingChosen]));
    QString text = EditorTexts::Figures.in(language)
                       .arg(figures.runs)
                       .arg(ReportWords::decimal(item.facility, 2, language))
                       .arg(ReportWords::decimal(item.discrimination, 2, language))
                       .arg(item.notReached)
                       .arg(chosen.join(QStringLiteral(", ")));
    // Flags and both notes each take a line of their own, added only when they apply.
    if (!item.flags.isEmpty())
        text += u'\n' + EditorTexts::Flags.in(language).arg(ReportWords::flags(item.flags, language));
    if (figures.earlierVersion)
        text += u'\n' + EditorTexts::FromEarlierVersion.in(language);
    if (figures.changedSince)
        text += u'\n' + EditorTexts::ChangedSinceRuns.in(language);
    return text;
}
