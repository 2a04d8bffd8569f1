#include "TestFileText.h"

#include "Cp1251Decoder.h"

#include <algorithm>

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

bool isContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The length of the UTF-8 sequence that `rest` starts with (at a non-ASCII byte), 0 when none
// does. The lead byte says how long the sequence would be; Qt judges whether it is one (no overlong
// forms, no surrogates, nothing above U+10FFFF). Code page text, whose letters are lead bytes
// followed by more of them, is turned away by its second byte before Qt is asked.
qsizetype utf8SequenceAt(QByteArrayView rest)
{
    const auto lead = static_cast<unsigned char>(rest.front());
    const qsizetype length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || rest.size() < length || !isContinuationByte(rest[1]) ||
        !rest.first(length).isValidUtf8())
        return 0;
    return length;
}

Utf8Survey surveyUtf8(QByteArrayView bytes)
{
    Utf8Survey survey;
    // A file that is UTF-8 throughout, the common case, is settled by Qt in one pass.
    if (bytes.isValidUtf8()) {
        survey.validBytes = std::count_if(bytes.begin(), bytes.end(),
                                          [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; });
        return survey;
    }
    for (qsizetype i = 0; i < bytes.size();) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
        } else if (const qsizetype length = utf8SequenceAt(bytes.sliced(i))) {
            survey.validBytes += length;
            i += length;
        } else {
            if (survey.firstBroken < 0)
                survey.firstBroken = i;
            ++survey.brokenBytes;
            ++i;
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
