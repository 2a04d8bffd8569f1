#include "QuestionFileText.h"

#include "TestFileText.h"

#include <QStringDecoder>

namespace {

QString decodedText(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE
                                                            : QStringConverter::Utf16BE);
        return decoder.decode(bytes.sliced(2));
    }
    return decodeTestFile(bytes, 0).text; // the text alone, not its lines
}

} // namespace

QuestionFileText splitQuestionFile(const QByteArray &bytes)
{
    QuestionFileText file;
    file.text = decodedText(bytes);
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
    if (start < text.size())
        file.lines.append(text.sliced(start));
    return file;
}
