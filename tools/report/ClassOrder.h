#pragma once

#include "TestStatistics.h"
#include "ToolText.h"

#include <QString>

#include <vector>

// Which runs are of one class, and the order in which classes and pupils are listed.

// The class and letter with blanks and letter case set aside: "9 а" and "9А" are one class.
QString classKey(const QString &pupilClass, const QString &pupilLetter);

// Two classes by their keys: by the number they start with ("9" before "10"), then as text.
bool classBefore(const QString &keyA, const QString &keyB);

// The runs of `runs` grouped by class in class order, each class by the pupil's name in the
// alphabet of `language` (Kazakh letters where Kazakh puts them), then by the finish.
std::vector<const RunSummary *> journalOrder(const std::vector<RunSummary> &runs, ToolLanguage language);
