#pragma once

#include "TestStatistics.h"
#include "ToolText.h"

#include <QString>

// The parts of the page that show who got what wrong and what the figures mean: per test the
// journal, the classes side by side and the score-group charts, once the legend, and the styles
// for the screen and for printing on A4.
namespace JournalPage {

// More runs of a test than this are not drawn in its journal: the page says how to narrow them.
inline constexpr qsizetype MaxJournalRuns = 2000;

// The styles of these parts. Printed, the section of the test `tests[i]`, whose id is sectionId(i),
// starts a page of its own headed by the test's name and the dates of its runs, and each class's
// journal an A4 landscape page.
QString style(const QList<TestStatistics> &tests);
QString sectionId(int testIndex);
QString journal(const TestStatistics &test, ToolLanguage language);
// Empty for a test taken by one class.
QString classes(const TestStatistics &test, ToolLanguage language);
QString groupCharts(const TestStatistics &test, ToolLanguage language);
QString legend(ToolLanguage language);

} // namespace JournalPage
