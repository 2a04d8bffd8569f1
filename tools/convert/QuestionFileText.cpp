/*
 * Decodes a question file's bytes and cuts the text into lines without copying them. The lines are
 * views into the decoded text, so it is set first and must stay unchanged while they are in use.
 */
#include "QuestionFileText.h"

#include "TestFileText.h"

#include <QStringDecoder>

namespace {

void decode(const QByteArray &bytes, QuestionFileText &file)
{
    // The two bytes of the mark choose the byte order and are then cut off.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE
                                                            : QStringConverter::Utf16BE);
        file.text = decoder.decode(bytes.sliced(2));
        return;
    }
    TestFileText decoded = decodeTestFile(bytes, 0); // the text alone, not its lines
    file.text = std::move(decoded.text);
    file.brokenUtf8Line = decoded.brokenUtf8Line;
}

} // namespace

QuestionFileText splitQuestionFile(const QByteArray &bytes)
{
    QuestionFileText file;
    decode(bytes, file);
    const QStringView text = file.text;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        file.lines.append(text.sliced(start, i - start));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i; // CR LF is one line end
        start = i + 1;
    }
    // A last line without a line end still counts, but a final line end adds no empty line:
    // "a\r\nb\r\n" gives two lines.
    if (start < text.size())
        file.lines.append(text.sliced(start));
    return file;
}
