#include "GiftReader.h"

#include "ConvertTexts.h"
#include "HtmlText.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace {

// Where a "missing word" question had its answers.
const QString Blank = QStringLiteral("_____");

// One question's lines joined with blanks, and where in the joined text each line begins.
class JoinedBlock
{
public:
    bool isEmpty() const { return m_starts.isEmpty(); }
    int firstLine() const { return m_lines.first(); }

    void append(int lineNo, QStringView line)
    {
        if (!m_text.isEmpty())
            m_text += u' ';
        m_starts.append(m_text.size());
        m_lines.append(lineNo);
        m_text += line;
    }

    // The line of the file that the joined text's character `offset` comes from.
    int lineAt(qsizetype offset) const
    {
        // Finds the first line that starts after `offset` and steps back one. With starts 0 and 3,
        // offset 2 gives the first line and offset 3 the second. The block must not be empty.
        const auto after = std::upper_bound(m_starts.cbegin(), m_starts.cend(), offset);
        return m_lines[std::max<qsizetype>(0, after - m_starts.cbegin() - 1)];
    }

    const QString &text() const { return m_text; }

    void clear()
    {
        m_text.clear();
        m_starts.clear();
        m_lines.clear();
    }

private:
    QString m_text;
    QList<qsizetype> m_starts;
    QList<int> m_lines;
};

// The position of the first `wanted` at or after `from` that no backslash escapes; -1 if none.
qsizetype findUnescaped(QStringView text, QStringView wanted, qsizetype from = 0)
{
    // A backslash takes the next character with it, so in "\\{" the two backslashes are a pair and
    // the brace is found, while in "\{" it is not.
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] == u'\\')
            ++i;
        else if (text.sliced(i).startsWith(wanted))
            return i;
    }
    return -1;
}

// Like findUnescaped, but one character out of `characters` is enough for a match, not the whole
// sequence.
qsizetype findUnescapedAny(QStringView text, QStringView characters, qsizetype from)
{
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] == u'\\')
            ++i;
        else if (characters.contains(text[i]))
            return i;
    }
    return -1;
}

// GIFT's escapes read: \~ \= \# \{ \} \: \\ stand for the character, \n for a line break, which a
// question line cannot hold, so it becomes a blank.
QString unescape(QStringView text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A backslash before another character, or at the very end, is kept as typed: "2\=2\d"
        // becomes "2=2\d".
        if (text[i] == u'\\' && i + 1 < text.size()) {
            const QChar next = text[i + 1];
            if (next == u'n') {
                plain += u' ';
                ++i;
                continue;
            }
            if (GiftEscapable.contains(next)) {
                plain += next;
                ++i;
                continue;
            }
        }
        plain += text[i];
    }
    return plain;
}

// The blanks after the prefix belong to the match, so cutting capturedLength() leaves the text
// itself in front.
const QRegularExpression FormatPrefix(QStringLiteral(R"(^\[(html|moodle|plain|markdown)\]\s*)"));
// Anchored at both ends, so only a lone T, F, TRUE or FALSE with optional feedback matches, not an
// answer that merely begins with such a word.
const QRegularExpression TrueFalse(QStringLiteral(R"(^(T|F|TRUE|FALSE)\s*(#.*)?$)"),
                                   QRegularExpression::CaseInsensitiveOption);
const QRegularExpression Weight(QStringLiteral(R"(^\s*%-?[\d.]+%)"));

// `text` is a view into the block's joined text, so an Answer is usable only while that block is
// unchanged.
struct Answer
{
    bool right = false;
    qsizetype offset = 0; // in the joined text, for the line number
    QStringView text;     // still escaped, feedback included
};

class GiftQuestionReader
{
public:
    GiftQuestionReader(const JoinedBlock &block, QuestionBank &bank) : m_block(block), m_bank(bank) {}

    void read()
    {
        const QStringView all = m_block.text();
        qsizetype start = 0;
        if (all.startsWith(u"::")) {
            const qsizetype close = findUnescaped(all, u"::", 2);
            if (close < 0)
                return skip(ConvertTexts::GiftTitleNotClosed);
            start = close + 2;
            leave(LeftBehind::Kind::Title, 0);
        }
        while (start < all.size() && all[start].isSpace())
            ++start;
        bool html = false;
        if (const QRegularExpressionMatch prefix = FormatPrefix.match(all.sliced(start)); prefix.hasMatch()) {
            html = prefix.captured(1) == u"html";
            leaveFormat(prefix, start);
            start += prefix.capturedLength();
        }
        const QStringView body = all.sliced(start);
        const qsizetype open = findUnescaped(body, u"{");
        if (open < 0)
            return skip(ConvertTexts::GiftNoAnswers);
        const qsizetype close = findUnescaped(body, u"}", open + 1);
        if (close < 0)
            return skip(ConvertTexts::GiftNotClosed);
        const QStringView after = body.sliced(close + 1);
        if (findUnescaped(after, u"{") >= 0)
            return skip(ConvertTexts::GiftSeveralAnswerBlocks);

        const std::optional<QList<Answer>> answers =
            readAnswers(body.sliced(open + 1, close - open - 1), start + open + 1);
        if (!answers)
            return;

        Question question;
        QString questionText = text(body.first(open), html, m_block.firstLine());
        if (const QString tail = text(after, html, m_block.lineAt(start + close + 1)); !tail.isEmpty()) {
            questionText = (questionText + u' ' + Blank + u' ' + tail).trimmed();
            leave(LeftBehind::Kind::MissingWord, start + open);
        }
        question.question = {questionText, m_block.firstLine()};
        for (const Answer &answer : *answers) {
            if (answer.right)
                question.right = question.answers.size();
            const qsizetype feedback = findUnescaped(answer.text, u"#");
            if (feedback >= 0)
                leave(LeftBehind::Kind::Feedback, answer.offset + feedback);
            QStringView answerText = (feedback < 0 ? answer.text : answer.text.first(feedback)).trimmed();
            // An answer may have a format of its own; else it has the question's.
            bool answerHtml = html;
            if (const QRegularExpressionMatch prefix = FormatPrefix.match(answerText); prefix.hasMatch()) {
                answerHtml = prefix.captured(1) == u"html";
                answerText = answerText.sliced(prefix.capturedLength());
                leaveFormat(prefix, answer.offset);
            }
            const int line = m_block.lineAt(answer.offset);
            question.answers.append({text(answerText, answerHtml, line), line});
        }
        m_bank.questions.append(std::move(question));
        m_bank.leftBehind += m_leftBehind;
    }

private:
    // What the question kept does not hold; said only when the question is kept, since a skipped
    // question is said whole.
    void leave(LeftBehind::Kind kind, qsizetype offset)
    {
        m_leftBehind.append({kind, m_block.lineAt(offset)});
    }
    // "[plain]" says what a text without it means, and the writer puts it back where it is needed.
    void leaveFormat(const QRegularExpressionMatch &prefix, qsizetype offset)
    {
        if (prefix.captured(1) != u"plain")
            leave(LeftBehind::Kind::FormatMark, offset);
    }

    // The answers between the braces, or nothing when they are not one right and some wrong ones.
    std::optional<QList<Answer>> readAnswers(QStringView inside, qsizetype offset)
    {
        // Only the checks below use the trimmed view. The marks are searched for in `inside`,
        // since `offset` belongs to its first character.
        const QStringView trimmed = inside.trimmed();
        if (trimmed.isEmpty())
            return skipped(ConvertTexts::GiftEssay);
        if (trimmed.startsWith(u'#'))
            return skipped(ConvertTexts::GiftNumerical);
        if (TrueFalse.match(trimmed).hasMatch())
            return skipped(ConvertTexts::GiftTrueFalse);

        // The first mark must be the first thing in the braces apart from blanks; "{yes =no}" is
        // not a choice.
        qsizetype mark = findUnescapedAny(inside, u"=~", 0);
        if (mark < 0 || !inside.first(mark).trimmed().isEmpty())
            return skipped(ConvertTexts::GiftNotChoice);
        QList<Answer> answers;
        while (mark >= 0) {
            // An answer runs to the next unescaped mark or to the end. "=4 ~5" at offset 10 gives
            // a right "4 " at 10 and a wrong "5" at 13.
            const qsizetype next = findUnescapedAny(inside, u"=~", mark + 1);
            const QStringView text = inside.sliced(mark + 1, (next < 0 ? inside.size() : next) - mark - 1);
            answers.append({inside[mark] == u'=', offset + mark, text});
            mark = next;
        }

        const auto rights =
            std::count_if(answers.cbegin(), answers.cend(), [](const Answer &a) { return a.right; });
        // Matching pairs every answer "=a -> b"; among "~" answers an arrow is only text.
        const bool matching = rights == qsizetype(answers.size()) &&
                              std::all_of(answers.cbegin(), answers.cend(),
                                          [](const Answer &a) { return findUnescaped(a.text, u"->") >= 0; });
        const bool weighted = std::any_of(answers.cbegin(), answers.cend(),
                                          [](const Answer &a) { return Weight.match(a.text).hasMatch(); });
        // The order decides which reason is given. Matching goes before short answer, because in
        // both every answer is marked "=". Weights go before the counts of right answers, because
        // a question with only "~%50%" answers would otherwise be reported as having no right one.
        if (matching)
            return skipped(ConvertTexts::GiftMatching);
        if (weighted)
            return skipped(ConvertTexts::GiftWeights);
        if (rights == qsizetype(answers.size()))
            return skipped(ConvertTexts::GiftShortAnswer);
        if (rights == 0)
            return skipped(ConvertTexts::GiftNoRightAnswer);
        if (rights > 1)
            return skipped(ConvertTexts::GiftSeveralRight);
        // Here exactly one answer is right and at least one is wrong, which read() relies on when
        // it sets the right index.
        return answers;
    }

    // A text as the pupil is to read it: escapes read, and HTML shown as a browser shows it, with
    // the references it does not know named at `line`.
    QString text(QStringView escaped, bool html, int line)
    {
        // Escapes are read before HTML, so a reference typed as "&\#171;" is already "&#171;" when
        // plainFromHtml looks for it.
        const QString plain = unescape(escaped);
        if (!html)
            return cleanText(plain);
        const PlainText shown = plainFromHtml(plain);
        for (const QString &unknown : shown.unknownReferences)
            m_bank.doubtful.append({line, ConvertTexts::UnknownHtmlReference, unknown});
        return cleanText(shown.text);
    }

    void skip(const ToolText &reason) { m_bank.skipped.append({m_block.firstLine(), reason, {}}); }

    // Lets readAnswers record the reason and return its empty result in one statement.
    std::nullopt_t skipped(const ToolText &reason)
    {
        skip(reason);
        return std::nullopt;
    }

    const JoinedBlock &m_block;
    QuestionBank &m_bank;
    QList<LeftBehind> m_leftBehind;
};

bool isComment(QStringView line)
{
    return line.startsWith(u"//");
}

bool isCategory(QStringView line)
{
    return line.startsWith(u"$CATEGORY:", Qt::CaseInsensitive);
}

bool passedOver(QStringView line)
{
    return isComment(line) || isCategory(line);
}

} // namespace

bool holdsGiftAnswers(const QList<QStringView> &lines)
{
    // Kept from line to line, since the answers often stand on lines below the opening brace. A
    // blank line does not reset it.
    bool inBraces = false;
    for (const QStringView line : lines) {
        if (passedOver(line.trimmed()))
            continue;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line[i];
            if (c == u'\\')
                ++i;
            else if (c == u'{')
                inBraces = true;
            else if (c == u'}')
                inBraces = false;
            else if (inBraces && (c == u'=' || c == u'~'))
                return true;
        }
    }
    return false;
}

QuestionBank readGift(const QList<QStringView> &lines)
{
    QuestionBank bank;
    JoinedBlock block;
    const auto endBlock = [&] {
        if (!block.isEmpty())
            GiftQuestionReader(block, bank).read();
        block.clear();
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = cleanText(lines[i]); // a line of control characters is a blank one
        const int lineNo = static_cast<int>(i + 1);
        if (line.isEmpty())
            endBlock();
        else if (isComment(line))
            bank.leftBehind.append({LeftBehind::Kind::Comment, lineNo});
        else if (isCategory(line))
            bank.leftBehind.append({LeftBehind::Kind::Category, lineNo});
        else
            block.append(lineNo, line);
    }
    endBlock();
    return bank;
}
