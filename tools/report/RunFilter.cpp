#include "RunFilter.h"

#include <iterator>

namespace {

// A class as typed, for comparing: without blanks, in capitals, and with the Cyrillic letters
// that look like Latin ones made Latin, so that "9А" typed on a Latin keyboard layout finds the
// pupils who typed the Cyrillic А, and the other way round.
QString comparableClass(const QString &text)
{
    QString folded = text.toUpper();
    folded.removeIf([](QChar c) { return c.isSpace(); });
    static constexpr char16_t Cyrillic[] = u"АВЕКМНОРСТХ";
    static constexpr char16_t Latin[] = u"ABEKMHOPCTX";
    for (QChar &c : folded) {
        for (std::size_t i = 0; i + 1 < std::size(Cyrillic); ++i) {
            if (c == Cyrillic[i])
                c = Latin[i];
        }
    }
    return folded;
}

} // namespace

bool RunFilter::matches(const LoggedRun &run) const
{
    if (since.isValid() && (!run.finishedDate.isValid() || run.finishedDate < since))
        return false;
    if (!test.isEmpty() && !run.testName.contains(test, Qt::CaseInsensitive) &&
        !run.sha256.startsWith(test.toLower().toLatin1()))
        return false;
    if (!pupilClass.isEmpty()) {
        const QString wanted = comparableClass(pupilClass);
        const QString number = comparableClass(run.pupilClass);
        if (wanted != number && wanted != number + comparableClass(run.pupilLetter))
            return false;
    }
    return true;
}
