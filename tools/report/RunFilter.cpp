#include "RunFilter.h"

namespace {

QString withoutBlanks(const QString &text)
{
    QString bare = text;
    bare.removeIf([](QChar c) { return c.isSpace(); });
    return bare;
}

bool sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

bool RunFilter::matches(const LoggedRun &run) const
{
    if (since.isValid() && (!run.finishedDate.isValid() || run.finishedDate < since))
        return false;
    if (!test.isEmpty() && !sameText(run.testName, test) && !run.sha256.startsWith(test.toLower().toLatin1()))
        return false;
    if (!pupilClass.isEmpty()) {
        const QString wanted = withoutBlanks(pupilClass);
        const QString number = withoutBlanks(run.pupilClass);
        if (!sameText(wanted, number) && !sameText(wanted, number + withoutBlanks(run.pupilLetter)))
            return false;
    }
    return true;
}
