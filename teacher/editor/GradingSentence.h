#pragma once

#include "EditorTest.h"
#include "ToolText.h"

#include <array>
#include <optional>

// The fewest right answers that earn a 3, a 4 and a 5 in a test of `test`'s questions and
// thresholds, by the engine's own grading; nothing for a grade no count earns.
std::array<std::optional<int>, 3> fewestRightForGrades(const EditorTest &test);

// The same in words: "for 20 questions: 3 from 10 right, 4 from 14, 5 from 18".
QString gradingSentence(const EditorTest &test, ToolLanguage language);
