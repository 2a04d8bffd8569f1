/*
 * Finds how many right answers each grade takes by running the engine's own grading on every
 * possible count, then puts the result into words. The first function fills the engine state and
 * collects the counts, and the second picks a text for each grade and joins the three.
 */
#include "GradingSentence.h"

#include "EditorTexts.h"
#include "LoadingEngine.h"

std::array<std::optional<int>, 3> fewestRightForGrades(const EditorTest &test)
{
    LoadingEngine loading(test.edition);
    TestEngine &engine = loading.engine;
    TestState &state = engine.state();
    const int questions = int(test.questions.size());
    state.QuestionCount = questions;
    state.Threshold3 = test.thresholds[0];
    state.Threshold4 = test.thresholds[1];
    state.Threshold5 = test.thresholds[2];
    std::array<std::optional<int>, 3> fewest;
    // Counts go upwards, so the first one that gives a grade is its minimum, and the check for an
    // empty slot keeps later counts from replacing it.
    for (int right = 0; right <= questions; ++right) {
        state.CorrectCount = right;
        engine.Otsenka();
        // Text that does not start with a digit converts to 0 and is skipped below; grade 3 goes
        // to index 0 and grade 5 to index 2.
        const int grade = loading.pupil.Grade.left(1).toInt();
        if (grade >= 3 && !fewest[grade - 3])
            fewest[grade - 3] = right;
    }
    return fewest;
}

QString gradingSentence(const EditorTest &test, ToolLanguage language)
{
    const int questions = int(test.questions.size());
    // With no questions the loop would grade only a count of 0, so this case gets its own
    // sentence.
    if (questions == 0)
        return EditorTexts::NoQuestionsToGrade.in(language);
    const auto fewest = fewestRightForGrades(test);
    QStringList parts;
    for (int i = 0; i < 3; ++i) {
        const ToolText &form = !fewest[i] ? EditorTexts::GradeNever
                               : i == 0   ? EditorTexts::GradeFromRight
                                          : EditorTexts::GradeFrom;
        parts.append(fewest[i] ? form.in(language).arg(i + 3).arg(*fewest[i]) : form.in(language).arg(i + 3));
    }
    return EditorTexts::ForQuestionCount.in(language).arg(
               countText(questions, EditorTexts::QuestionsAfterFor, language)) +
           parts.join(u", ");
}
