#include "TestFileText.h"

#include "Cp1251Decoder.h"

namespace {

// How much of a file's non-ASCII text is UTF-8: the bytes in valid sequences, the bytes that break
// the rules, and where the first of those stands.
struct Utf8Survey
{
    qsizetype validBytes = 0;
    qsizetype brokenBytes = 0;
    qsizetype firstBroken = -1;

    bool isUtf8() const { return validBytes > 0 && brokenBytes == 0; }
    // Most non-ASCII bytes form UTF-8, yet the file as a whole is not: a UTF-8 file with a broken
    // sequence, which reads as garbled code page text.
    bool isBrokenUtf8() const { return brokenBytes > 0 && validBytes > brokenBytes; }
};

// The length of the UTF-8 sequence that starts at `p` (a non-ASCII lead byte), 0 when none does.
qsizetype utf8SequenceAt(const unsigned char *p, const unsigned char *end)
{
    const unsigned char lead = *p;
    qsizetype continuation = 0;
    unsigned char low = 0x80, high = 0xBF; // range of the first continuation byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuation = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuation = 2;
        if (lead == 0xE0)
            low = 0xA0; // no overlong forms
        else if (lead == 0xED)
            high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuation = 3;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F; // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (end - p <= continuation || p[1] < low || p[1] > high)
        return 0;
    for (qsizetype i = 2; i <= continuation; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
    }
    return continuation + 1;
}

Utf8Survey surveyUtf8(const QByteArray &bytes)
{
    const auto *begin = reinterpret_cast<const unsigned char *>(bytes.constData());
    const auto *end = begin + bytes.size();
    Utf8Survey survey;
    for (const unsigned char *p = begin; p < end;) {
        if (*p < 0x80) {
            ++p;
        } else if (const qsizetype length = utf8SequenceAt(p, end)) {
            survey.validBytes += length;
            p += length;
        } else {
            if (survey.firstBroken < 0)
                survey.firstBroken = p - begin;
            ++survey.brokenBytes;
            ++p;
        }
    }
    return survey;
}

// The line, counted from 1, that byte `offset` stands on, by the line ends that the file uses.
int lineOfByte(const QByteArray &bytes, qsizetype offset, bool endsLinesAtLineFeed)
{
    return int(QByteArrayView(bytes).first(offset).count(endsLinesAtLineFeed ? '\n' : '\r')) + 1;
}

} // namespace

TestFileText decodeTestFile(const QByteArray &bytes, qsizetype maxLines)
{
    TestFileText result;
    // A file that is valid UTF-8 with something beyond ASCII in it is read as UTF-8; a pure ASCII
    // file reads the same either way, so it stays on the code page path.
    const Utf8Survey utf8 = surveyUtf8(bytes);
    if (utf8.isUtf8()) {
        result.text = QString::fromUtf8(bytes);
        if (result.text.startsWith(QChar::ByteOrderMark))
            result.text.remove(0, 1);
        result.decodedAsUtf8 = true;
    } else {
        result.text = Cp1251Decoder().decode(bytes);
    }
    const QStringView text = result.text;
    result.endsLinesAtLineFeed = !text.contains(u'\r');
    if (utf8.isBrokenUtf8())
        result.brokenUtf8Line = lineOfByte(bytes, utf8.firstBroken, result.endsLinesAtLineFeed);
    const QChar lineEnd = result.endsLinesAtLineFeed ? u'\n' : u'\r';

    const qsizetype size = text.size();
    qsizetype start = 0;
    while (start < size) {
        if (result.lines.size() == maxLines)
            break;
        qsizetype end = text.indexOf(lineEnd, start);
        if (end < 0)
            end = size;
        result.lines.append(text.sliced(start, end - start));
        start = end + 1;
        // CR LF is one line end.
        if (!result.endsLinesAtLineFeed && start < size && text[start] == u'\n')
            ++start;
    }
    return result;
}
