/*
 * Decides whether a logged run belongs in a report: the day, the test and the class are checked in
 * turn, and the first that fails rejects the run.
 */
#include "RunFilter.h"

#include "ClassName.h"

bool RunFilter::matches(const LoggedRun &run) const
{
    // A start is dated by its first question.
    const QDate date = run.start ? run.shownDate : run.finishedDate;
    if (since.isValid() && (!date.isValid() || date < since))
        return false;
    if (!test.isEmpty() && !run.testName.contains(test, Qt::CaseInsensitive) &&
        !run.sha256.startsWith(test.toLower().toLatin1()))
        return false;
    if (!pupilClass.isEmpty()) {
        const QString wanted = comparableClass(pupilClass);
        const QString number = comparableClass(run.pupilClass);
        // Wanted "9А" fails against the number "9" alone but matches "9" joined with "А"; wanted
        // "9" matches at the first comparison.
        if (wanted != number && wanted != number + comparableClass(run.pupilLetter))
            return false;
    }
    return true;
}
