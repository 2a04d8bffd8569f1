#include "TestFileText.h"

#include "Cp1251Decoder.h"

#include <optional>

namespace {

enum class Utf8Verdict
{
    AsciiOnly,
    Valid,
    Invalid
};

// Stops at the first byte that cannot be UTF-8, so that a code page file (whose first Cyrillic
// letter already fails) costs next to nothing here.
Utf8Verdict judgeUtf8(const QByteArray &bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const auto *end = p + bytes.size();
    bool nonAscii = false;
    while (p < end) {
        const unsigned char lead = *p++;
        if (lead < 0x80)
            continue;
        nonAscii = true;
        int continuation = 0;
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
            return Utf8Verdict::Invalid;
        }
        if (end - p < continuation || *p < low || *p > high)
            return Utf8Verdict::Invalid;
        for (int i = 1; i < continuation; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return Utf8Verdict::Invalid;
        }
        p += continuation;
    }
    return nonAscii ? Utf8Verdict::Valid : Utf8Verdict::AsciiOnly;
}

// The UTF-8 text of `bytes` when they are valid UTF-8 with something beyond ASCII in them; else
// nothing. A pure ASCII file reads the same either way, so it stays on the code page path.
std::optional<QString> utf8Text(const QByteArray &bytes)
{
    if (judgeUtf8(bytes) != Utf8Verdict::Valid)
        return std::nullopt;
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar::ByteOrderMark))
        text.remove(0, 1);
    return text;
}

} // namespace

TestFileText decodeTestFile(const QByteArray &bytes, qsizetype maxLines)
{
    TestFileText result;
    if (std::optional<QString> utf8 = utf8Text(bytes)) {
        result.text = std::move(*utf8);
        result.decodedAsUtf8 = true;
    } else {
        result.text = Cp1251Decoder().decode(bytes);
    }
    const QStringView text = result.text;
    result.endsLinesAtLineFeed = !text.contains(u'\r');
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
