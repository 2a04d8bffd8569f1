/*
 * Folds a class text into one form for comparison and joins class and letter for display; the
 * Latin and Cyrillic arrays pair by index, so they must change together.
 */
#include "ClassName.h"

#include <iterator>

QString comparableClass(const QString &text)
{
    QString folded = text.toUpper();
    folded.removeIf([](QChar c) { return c.isSpace(); });
    static constexpr char16_t Latin[] = u"ABEKMHOPCTX";
    static constexpr char16_t Cyrillic[] = u"АВЕКМНОРСТХ";
    for (QChar &c : folded) {
        // The bound leaves out the literals' terminating zero.
        for (std::size_t i = 0; i + 1 < std::size(Latin); ++i) {
            if (c == Latin[i])
                c = Cyrillic[i];
        }
    }
    return folded;
}

QString shownClass(const QString &pupilClass, const QString &pupilLetter)
{
    // The outer trim drops the joining blank when either part is empty.
    return (pupilClass.trimmed() + u' ' + pupilLetter.trimmed()).trimmed();
}
