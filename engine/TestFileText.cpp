#include "TestFileText.h"

#include <QStringDecoder>

#include <optional>

namespace {

bool hasNonAscii(const QByteArray &bytes)
{
    for (char byte : bytes) {
        if (static_cast<unsigned char>(byte) >= 0x80)
            return true;
    }
    return false;
}

// The UTF-8 text of `bytes` when they are valid UTF-8 with something beyond ASCII in them; else
// nothing. A pure ASCII file reads the same either way, so it stays on the code page path.
std::optional<QString> utf8Text(const QByteArray &bytes)
{
    if (!hasNonAscii(bytes))
        return std::nullopt;
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    if (text.startsWith(QChar::ByteOrderMark))
        text.remove(0, 1);
    return text;
}

QString codePageText(const QByteArray &bytes)
{
    QStringDecoder decoder("windows-1251", QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

} // namespace

TestFileText decodeTestFile(const QByteArray &bytes, qsizetype maxLines)
{
    TestFileText result;
    QString text;
    if (std::optional<QString> utf8 = utf8Text(bytes)) {
        text = std::move(*utf8);
        result.decodedAsUtf8 = true;
    } else {
        text = codePageText(bytes);
    }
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
