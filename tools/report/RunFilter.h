#pragma once

#include "LoggedRun.h"

#include <QDate>
#include <QString>

// Which runs a report takes in; an empty or invalid part takes in every run.
struct RunFilter
{
    // A part of the test file's name (letter case ignored) or the start of the test's hash.
    QString test;
    // A class as typed: "9А" is class 9 with letter А, "9" every letter of class 9. Blanks and
    // letter case are ignored, and Latin and Cyrillic letters that look alike are one letter.
    QString pupilClass;
    // The first day, by the finishing computer's own date; a run without one is left out.
    QDate since;

    bool matches(const LoggedRun &run) const;
    bool takesEveryRun() const { return test.isEmpty() && pupilClass.isEmpty() && !since.isValid(); }
};
