/*
 * Copies the text one UTF-16 unit at a time, keeping a high surrogate with the low one after it
 * and swapping each unpaired half for `replacement`.
 */
#include "WellFormedText.h"

QString replaceLoneSurrogates(QStringView text, QStringView replacement)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            result += c;
            result += text[++i];
        } else if (c.isSurrogate()) {
            result += replacement;
        } else {
            result += c;
        }
    }
    return result;
}
