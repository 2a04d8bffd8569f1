/*
 * Walks a line once from the front with a cursor and declines it at the first byte that departs
 * from the written layout. readWrittenLine lets readAnswers fill the run's answers, reads the
 * remaining keys in one chain of conditions into local views and numbers, and then makes the
 * checks that need the whole line. The texts are handed on last, so they are set only for a line
 * that passed. The views point into the caller's line, which must stay unchanged until the call
 * returns. A declined line may already have changed the run's answers and its by_time flag.
 */
#include "WrittenLineReader.h"

#include "LogLineReader.h"
#include "LogLineRules.h"
#include "ResultsLogFormat.h"

#include <simdjson.h>

#include <charconv>
#include <cstring>
#include <string_view>

using namespace LogLineRules;

namespace {

// The bytes of a line, taken from the front. Each reader of a value takes it and the punctuation
// the layout puts before it, or says that the line is not so laid out.
class Bytes
{
public:
    // Copies nothing: the views that string() gives out point into this range, so it must outlive
    // them.
    Bytes(const char *begin, const char *end) : m_at(begin), m_end(end) {}

    // Moves on only when all of `expected` is there, so a failed try leaves the place as it was
    // and the caller can try another form, as stringOrNull does. The length is compared first,
    // since memcmp would otherwise read past the end of a short line.
    bool literal(std::string_view expected)
    {
        if (static_cast<std::size_t>(m_end - m_at) < expected.size() ||
            std::memcmp(m_at, expected.data(), expected.size()) != 0)
            return false;
        m_at += expected.size();
        return true;
    }

    // A string without escapes or control characters (which JSON does not allow unescaped).
    bool string(std::string_view &text)
    {
        if (m_at == m_end || *m_at != '"')
            return false;
        const char *start = ++m_at;
        for (; m_at != m_end && *m_at != '"'; ++m_at) {
            // Where char is signed, a byte of a multi-byte UTF-8 letter is negative and would
            // count as below 0x20, so names in Cyrillic would be declined.
            const auto c = static_cast<unsigned char>(*m_at);
            if (c < 0x20 || c == '\\')
                return false;
        }
        if (m_at == m_end)
            return false;
        text = {start, static_cast<std::size_t>(m_at - start)};
        ++m_at;
        return true;
    }

    // On null `text` is left as it was; `isNull` is what tells null from an empty string.
    bool stringOrNull(std::string_view &text, bool &isNull)
    {
        isNull = literal("null");
        return isNull || string(text);
    }

    // null or a letter A to E in quotes, as 0 or the letter.
    bool letter(char &letter)
    {
        if (literal("null")) {
            letter = 0;
            return true;
        }
        // The length is tested before the bytes are indexed. One letter alone may stand between
        // the quotes: for "AB" the third byte is B, not a quote, and the line is declined.
        if (m_end - m_at < 3 || m_at[0] != '"' || m_at[2] != '"' || !isAnswerLetter(m_at[1]))
            return false;
        letter = m_at[1];
        m_at += 3;
        return true;
    }

    bool boolean(bool &truth)
    {
        truth = literal("true");
        return truth || literal("false");
    }

    // A number by JSON's grammar, -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, as the nearest
    // double, as simdjson reads it; one out of a double's range is declined.
    bool number(double &value)
    {
        // `at` runs ahead, and m_at follows only once the whole number has been accepted.
        const char *start = m_at;
        const char *at = m_at;
        if (at != m_end && *at == '-')
            ++at;
        const char *digits = at;
        // A leading zero ends the whole part: of 012 only the 0 is taken, and the 12 left over
        // fails the literal that must come next.
        if (at != m_end && *at == '0')
            ++at;
        else
            at = skipDigits(at);
        if (at == digits)
            return false;
        bool whole = true;
        if (at != m_end && *at == '.') {
            const char *fraction = ++at;
            if ((at = skipDigits(at)) == fraction)
                return false;
            whole = false;
        }
        if (at != m_end && (*at == 'e' || *at == 'E')) {
            ++at;
            if (at != m_end && (*at == '+' || *at == '-'))
                ++at;
            const char *exponent = at;
            if ((at = skipDigits(at)) == exponent)
                return false;
            whole = false;
        }
        // Whole numbers of up to 15 digits are doubles exactly; the sign is kept for -0.
        if (whole && at - digits <= 15) {
            std::int64_t integer = 0;
            for (const char *d = digits; d != at; ++d)
                integer = integer * 10 + (*d - '0');
            value = *start == '-' ? -static_cast<double>(integer) : static_cast<double>(integer);
        } else {
            // Reached by 12.5, 1e2 or a whole number of 16 digits. Stopping anywhere but at `at`
            // would mean that the two readings of the grammar differ, so that is declined too.
            const std::from_chars_result read = std::from_chars(start, at, value);
            if (read.ec != std::errc() || read.ptr != at)
                return false;
        }
        m_at = at;
        return true;
    }

    // Whether nothing but JSON's blanks is left.
    bool atEnd() const
    {
        for (const char *at = m_at; at != m_end; ++at) {
            if (*at != ' ' && *at != '\t' && *at != '\r' && *at != '\n')
                return false;
        }
        return true;
    }

private:
    // Returns `at` itself when no digit is there, which is how number() notices a missing whole
    // part, fraction or exponent.
    const char *skipDigits(const char *at) const
    {
        while (at != m_end && *at >= '0' && *at <= '9')
            ++at;
        return at;
    }

    const char *m_at;
    const char *m_end;
};

// Takes the line from its first brace to the bracket that closes the answers. An empty list is
// accepted; after a comma another answer must follow, so a trailing comma declines the line. How
// the answers fit together is left to misplacedAnswer, once the question count is known.
bool readAnswers(Bytes &bytes, std::vector<LoggedAnswer> &answers)
{
    answers.clear();
    if (!bytes.literal(R"({"answers":[)"))
        return false;
    if (bytes.literal("]"))
        return true;
    do {
        LoggedAnswer answer;
        bool flag = false; // the line's own "correct", not taken: the letters tell it
        double q = 0;
        if (!bytes.literal(R"({"chosen":)") || !bytes.letter(answer.chosen) ||
            !bytes.literal(R"(,"correct":)") || !bytes.boolean(flag) || !bytes.literal(R"(,"q":)") ||
            !bytes.number(q) || !isQuestionNumber(q) || !bytes.literal(R"(,"right":)") ||
            !bytes.letter(answer.right) || !bytes.literal("}"))
            return false;
        answer.question = static_cast<int>(q);
        // An unknown right answer is 0 and so is an answer not chosen; without the first test,
        // null against null would count as correct.
        answer.correct = answer.right != 0 && answer.chosen == answer.right;
        answers.push_back(answer);
    } while (bytes.literal(","));
    return bytes.literal("]");
}

// Null passes and leaves `at` untouched, so the caller must go by its null flag when it stores the
// date and time.
bool isTime(std::string_view text, bool isNull, LocalTime &at)
{
    if (isNull)
        return true;
    at = isoLocalTime(text);
    return at.date.isValid();
}

} // namespace

bool readWrittenLine(QByteArrayView line, LoggedRun &run, RunTexts texts)
{
    // isEmpty() has to come before front(), which needs at least one byte.
    if (line.size() > LogLineReader::MaxLineBytes || line.isEmpty() || line.front() != '{')
        return false;
    Bytes bytes(line.begin(), line.end());
    if (!readAnswers(bytes, run.answers))
        return false;

    LineTotals totals;
    std::string_view edition, finished, host, language, pupilClass, letter, name, school, started, testName,
        sha256;
    bool finishedNull = false, startedNull = false;
    double minutes = 0, version = 0;
    // startedAt serves the check alone: the run gets its start as text, while the finish is stored
    // as a date and time as well.
    LocalTime finishedAt, startedAt;
    // The order of the conditions is the order of the bytes, so none can be moved. Each range
    // check stands right after the read that sets its value, and && stops before a check could see
    // a value that was not read. The minutes need only be null or a number; their value is not
    // used.
    const bool laidOut =
        bytes.literal(R"(,"by_time":)") && bytes.boolean(run.byTime) && bytes.literal(R"(,"correct":)") &&
        bytes.number(totals.correct) && isQuestionCount(totals.correct) && bytes.literal(R"(,"edition":)") &&
        bytes.string(edition) && bytes.literal(R"(,"finished":)") &&
        bytes.stringOrNull(finished, finishedNull) && isTime(finished, finishedNull, finishedAt) &&
        bytes.literal(R"(,"grade":)") && bytes.number(totals.grade) && isGrade(totals.grade) &&
        bytes.literal(R"(,"host":)") && bytes.string(host) && bytes.literal(R"(,"language":)") &&
        bytes.string(language) && bytes.literal(R"(,"percent":)") && bytes.number(totals.percent) &&
        isPercent(totals.percent) && bytes.literal(R"(,"pupil":{"class":)") && bytes.string(pupilClass) &&
        bytes.literal(R"(,"letter":)") && bytes.string(letter) && bytes.literal(R"(,"name":)") &&
        bytes.string(name) && bytes.literal(R"(,"school":)") && bytes.string(school) &&
        bytes.literal(R"(},"started":)") && bytes.stringOrNull(started, startedNull) &&
        isTime(started, startedNull, startedAt) && bytes.literal(R"(,"test":{"minutes":)") &&
        (bytes.literal("null") || bytes.number(minutes)) && bytes.literal(R"(,"name":)") &&
        bytes.string(testName) && bytes.literal(R"(,"questions":)") && bytes.number(totals.questions) &&
        isQuestionCount(totals.questions) && bytes.literal(R"(,"sha256":)") && bytes.string(sha256) &&
        isSha256(sha256) && bytes.literal(R"(,"thresholds":[)") && bytes.number(totals.thresholds[0]) &&
        bytes.literal(",") && bytes.number(totals.thresholds[1]) && bytes.literal(",") &&
        bytes.number(totals.thresholds[2]) && bytes.literal(R"(]},"v":)") && bytes.number(version) &&
        version == ResultsLogFormat::Version && bytes.literal("}") && bytes.atEnd();
    using namespace ResultsLogFormat;
    if (!laidOut || (edition != std::string_view(Timed.data(), Timed.size()) &&
                     edition != std::string_view(Untimed.data(), Untimed.size())))
        return false;
    if (language != std::string_view(Kazakh.data(), Kazakh.size()) &&
        language != std::string_view(Russian.data(), Russian.size()))
        return false;
    // These compare the answers with the totals, so they wait until both are complete. The count
    // has passed isQuestionCount before it is cast.
    if (misplacedAnswer(run.answers, static_cast<int>(totals.questions)) || totalsFault(run.answers, totals))
        return false;
    // string() lets through any byte from 0x20 up except a quote or backslash, so malformed UTF-8
    // is stopped here, before a QString is made from it.
    if (!simdjson::validate_utf8(line.data(), static_cast<std::size_t>(line.size())))
        return false;

    // The views go by position and share one type: two of them swapped would still compile and put
    // a text in the wrong field.
    setRunTexts(run,
                {testName,
                 sha256,
                 host,
                 pupilClass,
                 letter,
                 name,
                 school,
                 finishedNull ? std::string_view() : finished,
                 startedNull ? std::string_view() : started,
                 {}},
                texts);
    run.questions = static_cast<int>(totals.questions);
    run.finishedDate = finishedNull ? QDate() : finishedAt.date;
    run.finishedTime = finishedNull ? QTime() : finishedAt.time;
    run.grade = static_cast<int>(totals.grade);
    run.percent = totals.percent;
    // Set outright, so that nothing an earlier line left in `run` remains.
    run.start = false;
    run.shownDate = {};
    run.shownTime = {};
    run.minutes = 0;
    return true;
}
