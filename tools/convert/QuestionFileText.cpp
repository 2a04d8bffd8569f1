#include "QuestionFileText.h"

#include <limits>

QuestionFileText splitQuestionFile(const QByteArray &bytes)
{
    QuestionFileText file;
    file.decoded = decodeTestFile(bytes, std::numeric_limits<qsizetype>::max());
    // The decoder ends lines at CR (or at LF when there is no CR); a lone LF left inside a line
    // ends one here too.
    for (const QStringView line : file.decoded.lines) {
        qsizetype start = 0;
        for (qsizetype end = line.indexOf(u'\n'); end >= 0; end = line.indexOf(u'\n', start)) {
            file.lines.append(line.sliced(start, end - start));
            start = end + 1;
        }
        file.lines.append(line.sliced(start));
    }
    return file;
}
