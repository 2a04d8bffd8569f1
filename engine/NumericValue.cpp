/*
 * Turns text into a number in two steps: the skipped characters are removed, then the rest is read
 * as digits of base 16 or 8 or as a decimal. Since blanks are gone by then, "1 2" reads as 12.
 * Text that does not fit is no error: reading ends there, and 0 is the result when no digit came
 * before.
 */
#include "NumericValue.h"

#include <QString>

#include <cmath>

namespace {

bool isSkipped(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

// The text with the skipped characters taken out, so that the reading below sees one run.
QString withoutSkipped(QStringView text)
{
    QString kept;
    kept.reserve(text.size());
    for (QChar c : text) {
        if (!isSkipped(c))
            kept.append(c);
    }
    return kept;
}

// Gives -1 when c is no digit of the base. value starts at base, so an unknown character fails the
// last test just as 9 does in base 8.
int digitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int value = base;
    if (u >= u'0' && u <= u'9')
        value = u - u'0';
    else if (u >= u'a' && u <= u'f')
        value = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        value = u - u'A' + 10;
    return value < base ? value : -1;
}

// "&H1F" or "&O17" after the ampersand and the letter.
double radixValue(const QString &text, qsizetype from, int base)
{
    // Held as a double, so a long run of digits loses precision instead of wrapping. "1F" gives 1
    // * 16 + 15 = 31.
    double value = 0;
    for (qsizetype i = from; i < text.size(); ++i) {
        const int digit = digitValue(text[i], base);
        if (digit < 0)
            break;
        value = value * base + digit;
    }
    return value;
}

double decimalValue(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    double sign = 1;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        sign = text[i++] == u'-' ? -1 : 1;

    // The digits are gathered as text and converted once, so that "0.1" is the nearest double to
    // 0.1 and not a sum of rounded tenths.
    QString mantissa;
    bool pointSeen = false;
    bool digitSeen = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c.unicode() >= u'0' && c.unicode() <= u'9') {
            mantissa.append(c);
            digitSeen = true;
        } else if (c == u'.' && !pointSeen) {
            mantissa.append(c);
            pointSeen = true;
        } else {
            break;
        }
    }
    if (!digitSeen)
        return 0;

    QString exponent;
    if (i < n && (text[i] == u'E' || text[i] == u'e' || text[i] == u'D' || text[i] == u'd')) {
        qsizetype j = i + 1;
        QString candidate;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            candidate.append(text[j++]);
        const qsizetype firstDigit = j;
        while (j < n && text[j].unicode() >= u'0' && text[j].unicode() <= u'9')
            candidate.append(text[j++]);
        if (j > firstDigit)
            exponent = u'e' + candidate;
    }
    const double value = (mantissa + exponent).toDouble();
    // A value too large for a double becomes infinity with the sign kept, as in "-1E999".
    return sign * (std::isfinite(value) ? value : HUGE_VAL);
}

} // namespace

double numericValue(QStringView text)
{
    const QString kept = withoutSkipped(text);
    if (kept.size() >= 2 && kept[0] == u'&') {
        const QChar radix = kept[1].toUpper();
        if (radix == u'H')
            return radixValue(kept, 2, 16);
        if (radix == u'O')
            return radixValue(kept, 2, 8);
    }
    return decimalValue(kept);
}
