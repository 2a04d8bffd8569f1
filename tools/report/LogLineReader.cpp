#include "LogLineReader.h"

#include "LogFileReader.h"
#include "LogLineRules.h"
#include "ResultsLogFormat.h"
#include "WrittenLineReader.h"

#include <simdjson.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string_view>
#include <utility>

namespace od = simdjson::ondemand;
using simdjson::error_code;
using simdjson::SUCCESS;
using namespace ResultsLogFormat;
using namespace LogLineRules;

struct LogLineReader::Parser
{
    // The argument is the longest text the parser may grow to, not memory taken at once.
    od::parser parser{MaxLineBytes};
};

namespace {

// Deeper than any line the programs write; a key they do not write may hold something nested.
constexpr std::size_t MaxDepth = 16;
constexpr QByteArrayView ByteOrderMark{"\xEF\xBB\xBF"};
// simdjson works with std::string_view; this gives a view of the same bytes without a copy.
constexpr std::string_view nameOf(QLatin1StringView key)
{
    return {key.data(), static_cast<std::size_t>(key.size())};
}

// Whether a name holds a backslash before its closing quote, which the parser has found.
bool holdsEscape(const od::raw_json_string &name)
{
    // A quote inside the name is written with a backslash before it, so the loop returns there and
    // never takes it for the closing one.
    for (const char *at = name.raw(); *at != '"'; ++at) {
        if (*at == '\\')
            return true;
    }
    return false;
}

// Reads a value of any kind to its end, to see that it is JSON.
error_code skip(od::value &value, std::size_t depth)
{
    // Callers pass 1 for a member's value, or 2 for an element inside one; each level of nesting
    // adds 1, which bounds the recursion.
    if (depth > MaxDepth)
        return simdjson::DEPTH_ERROR;
    od::json_type type;
    if (error_code e = value.type().get(type))
        return e;
    // type() judges by the first character only, so the getters below do the real check: `trux`
    // counts as a boolean here and fails in get_bool().
    switch (type) {
    case od::json_type::array: {
        od::array array;
        if (error_code e = value.get_array().get(array))
            return e;
        for (auto element : array) {
            if (error_code e = element.error())
                return e;
            od::value &inner = element.value_unsafe();
            if (error_code e = skip(inner, depth + 1))
                return e;
        }
        return SUCCESS;
    }
    case od::json_type::object: {
        od::object object;
        if (error_code e = value.get_object().get(object))
            return e;
        for (auto item : object) {
            if (error_code e = item.error())
                return e;
            od::field &field = item.value_unsafe();
            std::string_view name;
            // Decoded only to have the escapes of the name checked; the text is not used.
            if (error_code e = field.unescaped_key().get(name))
                return e;
            od::value &inner = field.value();
            if (error_code e = skip(inner, depth + 1))
                return e;
        }
        return SUCCESS;
    }
    case od::json_type::number:
        return value.get_double().error();
    case od::json_type::string:
        return value.get_string().error();
    case od::json_type::boolean:
        return value.get_bool().error();
    case od::json_type::null: {
        bool isNull = false;
        if (error_code e = value.is_null().get(isNull))
            return e;
        // A word that begins like null but is something else must not pass as one.
        return isNull ? SUCCESS : simdjson::INCORRECT_TYPE;
    }
    }
    return simdjson::TAPE_ERROR;
}

// Whether the line holds nothing after its value but blanks.
bool atEnd(od::document &document)
{
    const char *rest = nullptr;
    // current_location() gives an error once all tokens are used up, so an error here means that
    // the end was reached.
    return document.current_location().get(rest) != SUCCESS;
}

// A line that holds no object: NotAnObject when it is JSON of another kind.
LogLineFault::Kind kindOfOtherRoot(od::document &document)
{
    od::json_type type;
    if (document.type().get(type))
        return LogLineFault::NotJson;
    error_code e = SUCCESS;
    // The value is read through and not judged by its first character: `[1,2]` gives NotAnObject,
    // but `[1,` gives NotJson.
    switch (type) {
    case od::json_type::array: {
        od::value value;
        e = document.get_value().get(value);
        if (!e)
            e = skip(value, 1);
        break;
    }
    case od::json_type::number:
        e = document.get_double().error();
        break;
    case od::json_type::string:
        e = document.get_string().error();
        break;
    case od::json_type::boolean:
        e = document.get_bool().error();
        break;
    case od::json_type::null: {
        bool isNull = false;
        e = document.is_null().get(isNull);
        if (!e && !isNull)
            e = simdjson::INCORRECT_TYPE;
        break;
    }
    case od::json_type::object:
        // The root looks like an object, yet get_object() has refused it, so it is broken JSON.
        e = simdjson::TAPE_ERROR;
        break;
    }
    // Something after the value, as in `1 2`, makes the line NotJson as well.
    return !e && atEnd(document) ? LogLineFault::NotAnObject : LogLineFault::NotJson;
}

// Where in the line a key sits: the top level, an object below it, or one of the answers.
struct Place
{
    QLatin1StringView object;
    int index = -1;

    // With object `x`, index 3 and key `y` this gives `x[3].y`; without a key `x[3]`, and without
    // an object just `y`.
    QString path(QLatin1StringView key) const
    {
        QString path = object;
        if (index >= 0)
            path += u'[' + QString::number(index) + u']';
        if (!object.isEmpty() && !key.isEmpty())
            path += u'.';
        return path + key;
    }
};

// One line read through: the values the run needs, kept as the parser gives them until the line
// is known to be whole and fit. A fault of the JSON ends the reading at once (the functions return
// its error); a fault of the layout is noted, the first one kept, and the line read on to its end,
// so that a line that is not JSON further on is named as such.
class LineReading
{
public:
    LineReading(LoggedRun &run, RunTexts texts) : m_run(run), m_texts(texts) {}

    std::optional<LogLineFault> read(od::document &document);

private:
    static constexpr std::array TopKeys{Key::Answers, Key::ByTime, Key::Correct, Key::Edition,  Key::Finished,
                                        Key::Grade,   Key::Host,   Key::Kind,    Key::Language, Key::Percent,
                                        Key::Pupil,   Key::Shown,  Key::Started, Key::Test,     Key::Version};
    // What a start line must hold; a finish line holds every other key.
    static constexpr std::array StartKeys{Key::Edition, Key::Host,    Key::Kind, Key::Language, Key::Pupil,
                                          Key::Shown,   Key::Started, Key::Test, Key::Version};
    static constexpr std::array TestKeys{TestKey::Minutes, TestKey::Name, TestKey::Questions, TestKey::Sha256,
                                         TestKey::Thresholds};
    // The order counts here: `read` takes `m_pupil` 0 to 3 as class, letter, name and school.
    static constexpr std::array PupilKeys{PupilKey::Class, PupilKey::Letter, PupilKey::Name,
                                          PupilKey::School};
    static constexpr std::array AnswerKeys{AnswerKey::Chosen, AnswerKey::Correct, AnswerKey::Question,
                                           AnswerKey::Right};

    void note(LogLineFault::Kind kind, const Place &place, QLatin1StringView key = {})
    {
        // The path is put together only for the fault that is kept, so later ones cost no string.
        if (!m_fault)
            m_fault = LogLineFault{kind, place.path(key)};
    }

    struct AllRequired
    {
        bool operator()(std::size_t) const { return true; }
    };
    // Reads the members of `object` whose names are `keys`, each by `member(index, value)`; other
    // members are read only to see that they are JSON. A name given twice, or one that `required`
    // (asked once all are read) holds needed and that is not given, is noted.
    template <std::size_t N, typename Member, typename Required = AllRequired>
    error_code members(od::object &object, const Place &place, const std::array<QLatin1StringView, N> &keys,
                       Member member, Required required = {});
    bool requiredAtTop(std::size_t index) const;

    // After a getter of `expected` found another kind: a JSON fault when the value is of that kind
    // after all (a literal cut short), else BadValue noted and the value read to its end.
    error_code otherKind(od::value &value, od::json_type expected, const Place &place, QLatin1StringView key);
    // Reads a value of the kind `expected` by `get`; `ok` says whether it was of that kind.
    template <typename Get>
    error_code ofKind(od::value &value, od::json_type expected, const Place &place, QLatin1StringView key,
                      bool &ok, Get get);
    // Each of these notes a value of the wrong kind as BadValue and reads it to its end.
    error_code number(od::value &value, const Place &place, QLatin1StringView key, double &number, bool &ok);
    error_code string(od::value &value, const Place &place, QLatin1StringView key, std::string_view &text,
                      bool &ok);
    error_code boolean(od::value &value, const Place &place, QLatin1StringView key, bool &truth, bool &ok);
    // true for null, false for a string in `text`.
    error_code nullOrString(od::value &value, const Place &place, QLatin1StringView key,
                            std::string_view &text, bool &isNull, bool &ok);
    error_code objectOf(od::value &value, const Place &place, QLatin1StringView key, od::object &object,
                        bool &ok);

    error_code topMember(std::size_t index, od::value &value);
    error_code testMember(std::size_t index, od::value &value);
    error_code answers(od::value &value);
    error_code answer(od::value &value, int index);
    error_code letter(od::value &value, const Place &place, QLatin1StringView key, char &letter);
    error_code time(od::value &value, QLatin1StringView key, LogLineRules::LocalTime &at,
                    std::string_view &text);

    // The check that needs the whole line: each question once.
    void checkAnswers();

    LoggedRun &m_run;
    RunTexts m_texts;
    // Once set, it is not replaced, and the checks across the whole line are left out.
    std::optional<LogLineFault> m_fault;

    std::string_view m_host;
    bool m_byTime = false;
    std::string_view m_testName;
    std::string_view m_sha256;
    std::array<std::string_view, PupilKeys.size()> m_pupil;
    std::string_view m_finished;
    LogLineRules::LocalTime m_finishedAt;
    bool m_start = false;
    double m_minutes = 0;
    std::string_view m_started;
    std::string_view m_shown;
    LogLineRules::LocalTime m_shownAt;
    double m_questions = 0;
    std::array<double, 3> m_thresholds{};
    double m_correct = 0;
    double m_percent = 0;
    double m_grade = 0;
};

template <std::size_t N, typename Member, typename Required>
error_code LineReading::members(od::object &object, const Place &place,
                                const std::array<QLatin1StringView, N> &keys, Member member,
                                Required required)
{
    std::array<bool, N> seen{};
    std::size_t expected = 0;
    for (auto item : object) {
        // Taken in place: copying a field or value out of the parser's result stalls the processor.
        if (error_code e = item.error())
            return e;
        od::field &field = item.value_unsafe();
        // The programs write the keys by name, so the one looked for is usually the next; the name
        // is compared as written, and decoded only when it holds an escape.
        const od::raw_json_string raw = field.key();
        std::size_t index = N;
        for (std::size_t tried = 0; tried < N && index == N; ++tried) {
            const std::size_t k = (expected + tried) % N;
            if (raw.unsafe_is_equal(nameOf(keys[k])))
                index = k;
        }
        if (index == N && holdsEscape(raw)) {
            std::string_view name;
            if (error_code e = field.unescaped_key().get(name))
                return e;
            index = static_cast<std::size_t>(
                std::find_if(keys.begin(), keys.end(),
                             [&](QLatin1StringView key) { return nameOf(key) == name; }) -
                keys.begin());
        }
        od::value &value = field.value();
        const auto found = keys.begin() + static_cast<std::ptrdiff_t>(index);
        expected = index + 1;
        if (found == keys.end() || seen[index]) {
            if (found != keys.end())
                note(LogLineFault::DuplicateKey, place, *found);
            if (error_code e = skip(value, 1))
                return e;
            continue;
        }
        seen[index] = true;
        if (error_code e = member(index, value))
            return e;
    }
    for (std::size_t k = 0; k < N; ++k) {
        if (!seen[k] && required(k))
            note(LogLineFault::MissingKey, place, keys[k]);
    }
    return SUCCESS;
}

bool LineReading::requiredAtTop(std::size_t index) const
{
    const QLatin1StringView key = TopKeys[index];
    const bool ofStart = std::find(StartKeys.begin(), StartKeys.end(), key) != StartKeys.end();
    if (m_start)
        return ofStart;
    return key != Key::Kind && key != Key::Shown;
}

error_code LineReading::otherKind(od::value &value, od::json_type expected, const Place &place,
                                  QLatin1StringView key)
{
    od::json_type type;
    if (error_code e = value.type().get(type))
        return e;
    // The value starts like the expected kind and its getter still refused it, so the text is
    // broken.
    if (type == expected)
        return simdjson::INCORRECT_TYPE;
    note(LogLineFault::BadValue, place, key);
    return skip(value, 1);
}

template <typename Get>
error_code LineReading::ofKind(od::value &value, od::json_type expected, const Place &place,
                               QLatin1StringView key, bool &ok, Get get)
{
    const error_code e = get();
    ok = e == SUCCESS;
    // INCORRECT_TYPE is the one error that may be a matter of layout; others go back as JSON
    // faults. SUCCESS with `ok` false means that the fault is noted and the value read past, so
    // callers look at both.
    return e == simdjson::INCORRECT_TYPE ? otherKind(value, expected, place, key) : e;
}

error_code LineReading::number(od::value &value, const Place &place, QLatin1StringView key, double &number,
                               bool &ok)
{
    return ofKind(value, od::json_type::number, place, key, ok,
                  [&] { return value.get_double().get(number); });
}

error_code LineReading::string(od::value &value, const Place &place, QLatin1StringView key,
                               std::string_view &text, bool &ok)
{
    return ofKind(value, od::json_type::string, place, key, ok, [&] { return value.get_string().get(text); });
}

error_code LineReading::boolean(od::value &value, const Place &place, QLatin1StringView key, bool &truth,
                                bool &ok)
{
    // The usual case told from the bytes alone.
    const std::string_view token = value.raw_json_token();
    // The token may carry the blanks that follow it. Then neither comparison holds and the getter
    // below decides.
    ok = token == "true" || token == "false";
    if (ok) {
        truth = token == "true";
        return SUCCESS;
    }
    // The token was only looked at, so the value can still be read here.
    return ofKind(value, od::json_type::boolean, place, key, ok, [&] { return value.get_bool().get(truth); });
}

error_code LineReading::nullOrString(od::value &value, const Place &place, QLatin1StringView key,
                                     std::string_view &text, bool &isNull, bool &ok)
{
    od::json_type type;
    if (error_code e = value.type().get(type))
        return e;
    isNull = type == od::json_type::null;
    if (isNull) {
        ok = true;
        // The kind was judged by the first character; skip makes sure that the word really is
        // null.
        return skip(value, 1);
    }
    return string(value, place, key, text, ok);
}

error_code LineReading::objectOf(od::value &value, const Place &place, QLatin1StringView key,
                                 od::object &object, bool &ok)
{
    return ofKind(value, od::json_type::object, place, key, ok,
                  [&] { return value.get_object().get(object); });
}

error_code LineReading::letter(od::value &value, const Place &place, QLatin1StringView key, char &letter)
{
    // The usual cases told from the bytes alone: null, or a letter in quotes.
    const std::string_view token = value.raw_json_token();
    if (token == "null") {
        letter = 0;
        return SUCCESS;
    }
    if (token.size() == 3 && token[0] == '"' && token[2] == '"' && isAnswerLetter(token[1])) {
        letter = token[1];
        return SUCCESS;
    }
    std::string_view text;
    bool isNull = false;
    bool ok = false;
    if (error_code e = nullOrString(value, place, key, text, isNull, ok))
        return e;
    letter = 0;
    if (!ok || isNull)
        return SUCCESS;
    if (text.size() == 1 && isAnswerLetter(text[0]))
        letter = text[0];
    else
        note(LogLineFault::BadValue, place, key);
    return SUCCESS;
}

// A time the program could not tell is logged as null.
error_code LineReading::time(od::value &value, QLatin1StringView key, LogLineRules::LocalTime &at,
                             std::string_view &text)
{
    bool isNull = false;
    bool ok = false;
    if (error_code e = nullOrString(value, {}, key, text, isNull, ok))
        return e;
    if (isNull)
        text = {};
    else if (ok && !(at = LogLineRules::isoLocalTime(text)).date.isValid())
        note(LogLineFault::BadValue, {}, key);
    return SUCCESS;
}

error_code LineReading::topMember(std::size_t index, od::value &value)
{
    const Place top;
    const QLatin1StringView key = TopKeys[index];
    bool ok = false;
    std::string_view text;
    if (key == Key::Answers)
        return answers(value);
    if (key == Key::ByTime)
        return boolean(value, top, key, m_byTime, ok);
    if (key == Key::Correct || key == Key::Percent || key == Key::Grade) {
        double &total = key == Key::Correct ? m_correct : key == Key::Percent ? m_percent : m_grade;
        if (error_code e = number(value, top, key, total, ok))
            return e;
        if (ok && key == Key::Percent && !isPercent(total))
            note(LogLineFault::BadValue, top, key);
        // "correct" is checked against the questions once they are known.
        if (ok && key == Key::Grade && !isGrade(total))
            note(LogLineFault::BadValue, top, key);
        if (ok && key == Key::Correct && !isQuestionCount(total))
            note(LogLineFault::BadValue, top, key);
        return SUCCESS;
    }
    if (key == Key::Edition || key == Key::Language || key == Key::Host) {
        if (error_code e = string(value, top, key, key == Key::Host ? m_host : text, ok))
            return e;
        const bool known = key == Key::Host ||
                           (key == Key::Edition && (text == nameOf(Timed) || text == nameOf(Untimed))) ||
                           (key == Key::Language && (text == nameOf(Kazakh) || text == nameOf(Russian)));
        if (ok && !known)
            note(LogLineFault::BadValue, top, key);
        return SUCCESS;
    }
    if (key == Key::Started) {
        LogLineRules::LocalTime at;
        return time(value, key, at, m_started);
    }
    if (key == Key::Shown)
        return time(value, key, m_shownAt, m_shown);
    if (key == Key::Kind) {
        if (error_code e = string(value, top, key, text, ok))
            return e;
        m_start = ok && text == nameOf(StartKind);
        if (ok && !m_start)
            note(LogLineFault::BadValue, top, key);
        return SUCCESS;
    }
    if (key == Key::Finished)
        return time(value, key, m_finishedAt, m_finished);
    if (key == Key::Version) {
        od::json_type type;
        if (error_code e = value.type().get(type))
            return e;
        if (type != od::json_type::number) {
            note(LogLineFault::BadVersion, top, key);
            return skip(value, 1);
        }
        double version = 0;
        if (error_code e = value.get_double().get(version))
            return e;
        if (version != Version)
            note(LogLineFault::BadVersion, top, key);
        return SUCCESS;
    }
    od::object object;
    if (error_code e = objectOf(value, top, key, object, ok))
        return e;
    if (!ok)
        return SUCCESS;
    if (key == Key::Pupil) {
        const Place inPupil{Key::Pupil};
        return members(object, inPupil, PupilKeys, [&](std::size_t k, od::value &member) {
            bool isText = false;
            return string(member, inPupil, PupilKeys[k], m_pupil[k], isText);
        });
    }
    return members(object, {Key::Test}, TestKeys,
                   [&](std::size_t k, od::value &member) { return testMember(k, member); });
}

error_code LineReading::testMember(std::size_t index, od::value &value)
{
    const Place inTest{Key::Test};
    const QLatin1StringView key = TestKeys[index];
    bool ok = false;
    if (key == TestKey::Name)
        return string(value, inTest, key, m_testName, ok);
    if (key == TestKey::Sha256) {
        if (error_code e = string(value, inTest, key, m_sha256, ok))
            return e;
        if (ok && !isSha256(m_sha256))
            note(LogLineFault::BadValue, inTest, key);
        return SUCCESS;
    }
    if (key == TestKey::Questions) {
        if (error_code e = number(value, inTest, key, m_questions, ok))
            return e;
        if (ok && !isQuestionCount(m_questions))
            note(LogLineFault::BadValue, inTest, key);
        return SUCCESS;
    }
    if (key == TestKey::Minutes) {
        od::json_type type;
        if (error_code e = value.type().get(type))
            return e;
        if (type == od::json_type::number)
            return value.get_double().get(m_minutes);
        if (type != od::json_type::null)
            note(LogLineFault::BadValue, inTest, key);
        return skip(value, 1);
    }
    // The thresholds: three numbers.
    od::json_type type;
    if (error_code e = value.type().get(type))
        return e;
    if (type != od::json_type::array) {
        note(LogLineFault::BadValue, inTest, key);
        return skip(value, 1);
    }
    od::array array;
    if (error_code e = value.get_array().get(array))
        return e;
    std::size_t count = 0;
    bool numbers = true;
    for (auto element : array) {
        if (error_code e = element.error())
            return e;
        od::value &threshold = element.value_unsafe();
        double number = 0;
        bool isNumber = false;
        if (error_code e = threshold.type().get(type))
            return e;
        if (type == od::json_type::number) {
            if (error_code e = threshold.get_double().get(number))
                return e;
            isNumber = true;
        } else if (error_code e = skip(threshold, 2)) {
            return e;
        }
        numbers = numbers && isNumber;
        if (count < m_thresholds.size())
            m_thresholds[count] = number;
        ++count;
    }
    if (!numbers || count != m_thresholds.size())
        note(LogLineFault::BadValue, inTest, key);
    return SUCCESS;
}

error_code LineReading::answers(od::value &value)
{
    od::json_type type;
    if (error_code e = value.type().get(type))
        return e;
    if (type != od::json_type::array) {
        note(LogLineFault::BadValue, {}, Key::Answers);
        return skip(value, 1);
    }
    od::array array;
    if (error_code e = value.get_array().get(array))
        return e;
    int index = 0;
    for (auto element : array) {
        if (error_code e = element.error())
            return e;
        od::value &answerValue = element.value_unsafe();
        // The index goes up for each element, good or bad, so a fault names the right place in the
        // array.
        if (error_code e = answer(answerValue, index++))
            return e;
    }
    return SUCCESS;
}

error_code LineReading::answer(od::value &value, int index)
{
    const Place inAnswer{Key::Answers, index};
    od::object object;
    bool ok = false;
    if (error_code e = objectOf(value, inAnswer, {}, object, ok))
        return e;
    LoggedAnswer logged;
    if (ok) {
        const error_code e = members(object, inAnswer, AnswerKeys, [&](std::size_t k, od::value &member) {
            const QLatin1StringView key = AnswerKeys[k];
            if (key == AnswerKey::Chosen)
                return letter(member, inAnswer, key, logged.chosen);
            if (key == AnswerKey::Right)
                return letter(member, inAnswer, key, logged.right);
            bool isKind = false;
            // Read to see that it is a truth value; whether the answer is correct follows from its letters.
            bool flag = false;
            if (key == AnswerKey::Correct)
                return boolean(member, inAnswer, key, flag, isKind);
            double q = 0;
            if (error_code e = number(member, inAnswer, key, q, isKind))
                return e;
            if (isKind && isQuestionNumber(q))
                logged.question = static_cast<int>(q);
            else if (isKind)
                note(LogLineFault::AnswerMissing, inAnswer, key);
            return SUCCESS;
        });
        if (e)
            return e;
    }
    logged.correct = logged.right != 0 && logged.chosen == logged.right;
    m_run.answers.push_back(logged);
    return SUCCESS;
}

void LineReading::checkAnswers()
{
    const std::optional<std::size_t> misplaced =
        misplacedAnswer(m_run.answers, static_cast<int>(m_questions));
    if (misplaced && *misplaced < m_run.answers.size())
        note(LogLineFault::AnswerMissing, {Key::Answers, static_cast<int>(*misplaced)}, AnswerKey::Question);
    else if (misplaced)
        note(LogLineFault::AnswerMissing, {}, Key::Answers);
}

std::optional<LogLineFault> LineReading::read(od::document &document)
{
    od::object root;
    if (error_code e = document.get_object().get(root))
        return LogLineFault{e == simdjson::INCORRECT_TYPE ? kindOfOtherRoot(document) : LogLineFault::NotJson,
                            {}};
    m_run.answers.clear();
    if (members(
            root, {}, TopKeys, [&](std::size_t k, od::value &value) { return topMember(k, value); },
            [&](std::size_t k) { return requiredAtTop(k); }))
        return LogLineFault{LogLineFault::NotJson, {}};
    if (!atEnd(document))
        return LogLineFault{LogLineFault::NotJson, {}};
    if (!m_fault && !m_start)
        checkAnswers();
    if (!m_fault && !m_start)
        m_fault = totalsFault(m_run.answers, {m_questions, m_thresholds, m_correct, m_percent, m_grade});
    if (m_fault)
        return m_fault;

    setRunTexts(m_run,
                {m_testName, m_sha256, m_host, m_pupil[0], m_pupil[1], m_pupil[2], m_pupil[3], m_finished,
                 m_started, m_shown},
                m_texts);
    m_run.questions = static_cast<int>(m_questions);
    m_run.finishedDate = m_finished.empty() ? QDate() : m_finishedAt.date;
    m_run.finishedTime = m_finished.empty() ? QTime() : m_finishedAt.time;
    m_run.grade = static_cast<int>(m_grade);
    m_run.percent = m_percent;
    m_run.byTime = m_byTime;
    m_run.start = m_start;
    m_run.shownDate = m_shown.empty() ? QDate() : m_shownAt.date;
    m_run.shownTime = m_shown.empty() ? QTime() : m_shownAt.time;
    m_run.minutes =
        m_start && std::isfinite(m_minutes) ? static_cast<int>(std::clamp(m_minutes, 0.0, 1e6)) : 0;
    // A start holds no answers, whatever a hand-made one may carry besides.
    if (m_start)
        m_run.answers.clear();
    return std::nullopt;
}

} // namespace

// Defined here with the destructor and the moves because Parser is a complete type only in this
// file.
LogLineReader::LogLineReader() : m_parser(std::make_unique<Parser>()) {}
LogLineReader::~LogLineReader() = default;
// The parser goes along with the move, so the reader moved from must not read a line before it is
// assigned to again.
LogLineReader::LogLineReader(LogLineReader &&) noexcept = default;
LogLineReader &LogLineReader::operator=(LogLineReader &&) noexcept = default;

std::optional<LogLineFault> LogLineReader::read(QByteArrayView line, LoggedRun &run, LinePadding padding)
{
    if (readWrittenLine(line, run, m_texts))
        return std::nullopt;
    return readAnyJson(line, run, padding);
}

std::optional<LogLineFault> LogLineReader::readAnyJson(QByteArrayView line, LoggedRun &run,
                                                       LinePadding padding)
{
    static_assert(LogPiecePadding >= simdjson::SIMDJSON_PADDING);
    if (line.size() > MaxLineBytes)
        return LogLineFault{LogLineFault::TooLong, {}};
    // An editor may have put a byte-order mark before the first line of a log, and a log pasted
    // together from two such files holds one before a later line too; JSON allows passing over it.
    if (line.startsWith(ByteOrderMark))
        line = line.sliced(ByteOrderMark.size());
    const auto length = static_cast<std::size_t>(line.size());
    const char *json = line.data();
    std::size_t capacity = length + simdjson::SIMDJSON_PADDING;
    // The parser reads a value at the root, other than an object, past the line's end: such a line
    // (never a run) is parsed from a copy followed by blanks.
    if (padding == LinePadding::None || !line.startsWith('{')) {
        if (m_padded.size() < capacity)
            m_padded.resize(capacity);
        std::memcpy(m_padded.data(), line.data(), length);
        std::memset(m_padded.data() + length, ' ', simdjson::SIMDJSON_PADDING);
        json = m_padded.data();
        capacity = m_padded.size();
    }

    od::parser &parser = m_parser->parser;
    if (parser.max_depth() != MaxDepth && parser.allocate(std::max<std::size_t>(length, 1), MaxDepth))
        return LogLineFault{LogLineFault::NotJson, {}};
    od::document document;
    if (parser.iterate(json, length, capacity).get(document))
        return LogLineFault{LogLineFault::NotJson, {}};
    return LineReading(run, m_texts).read(document);
}
