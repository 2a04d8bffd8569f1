#include "LogLineReader.h"

#include "ResultsLogFormat.h"

#include <QTime>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Node = JsonLine::Node;
using Type = JsonLine::Type;
using namespace ResultsLogFormat;

constexpr QByteArrayView bytes(QLatin1StringView name)
{
    return {name.data(), name.size()};
}

// Where in the line a key sits: the top level, an object below it, or one of the answers.
struct Place
{
    QLatin1StringView object;
    int index = -1;

    QString path(QByteArrayView key) const
    {
        QString path = object;
        if (index >= 0)
            path += u'[' + QString::number(index) + u']';
        if (!object.isEmpty())
            path += u'.';
        return path + QString::fromLatin1(key);
    }
};

std::optional<LogLineFault> fault(LogLineFault::Kind kind, const Place &place, QByteArrayView key)
{
    return LogLineFault{kind, place.path(key)};
}

// The members of `object` by the names in `keys`: each found exactly once, or the fault.
template <std::size_t N>
std::optional<LogLineFault> members(const JsonLine &json, const Node &object, const Place &place,
                                    const std::array<QByteArrayView, N> &keys,
                                    std::array<const Node *, N> &found)
{
    found.fill(nullptr);
    // The programs write the keys in the order of `keys`, so the search starts after the last one.
    std::size_t expected = 0;
    for (int at = object.first; at >= 0;) {
        const Node &member = json.node(at);
        for (std::size_t tried = 0; tried < N; ++tried) {
            const std::size_t k = expected + tried < N ? expected + tried : expected + tried - N;
            if (json.keyIs(member, keys[k])) {
                if (found[k])
                    return fault(LogLineFault::DuplicateKey, place, keys[k]);
                found[k] = &member;
                expected = k + 1;
                break;
            }
        }
        at = member.next;
    }
    for (std::size_t k = 0; k < N; ++k) {
        if (!found[k])
            return fault(LogLineFault::MissingKey, place, keys[k]);
    }
    return std::nullopt;
}

bool isWhole(const Node &node, double low, double high)
{
    return node.type == Type::Number && node.number >= low && node.number <= high &&
           node.number == std::floor(node.number);
}

bool isNumber(const Node &node, double low, double high)
{
    return node.type == Type::Number && node.number >= low && node.number <= high;
}

bool isOneOf(const JsonLine &json, const Node &node, std::initializer_list<QByteArrayView> words)
{
    if (node.type != Type::String || node.escaped)
        return false;
    for (QByteArrayView word : words) {
        if (json.raw(node) == word)
            return true;
    }
    return false;
}

// An answer letter "A" to "E" as 'A' to 'E', null as 0; false for anything else.
bool answerLetter(const JsonLine &json, const Node &node, char &letter)
{
    if (node.type == Type::Null) {
        letter = 0;
        return true;
    }
    if (node.type != Type::String || node.escaped || node.length != 1)
        return false;
    letter = json.raw(node)[0];
    return std::find(AnswerLetters.begin(), AnswerLetters.end(), letter) != AnswerLetters.end();
}

bool isHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Two to four digits at `text[at]` as a number, or -1.
int digitsAt(QByteArrayView text, qsizetype at, qsizetype count)
{
    if (at + count > text.size())
        return -1;
    int value = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// The date of an ISO 8601 local time "YYYY-MM-DDTHH:MM:SS", with an optional fraction of a second
// and an optional offset ("Z" or "+HH:MM"); invalid when the text is anything else.
QDate isoDate(QByteArrayView text)
{
    const auto is = [&](qsizetype at, char c) { return at < text.size() && text[at] == c; };
    if (!is(4, '-') || !is(7, '-') || !is(10, 'T') || !is(13, ':') || !is(16, ':'))
        return {};
    const QDate date(digitsAt(text, 0, 4), digitsAt(text, 5, 2), digitsAt(text, 8, 2));
    const QTime time(digitsAt(text, 11, 2), digitsAt(text, 14, 2), digitsAt(text, 17, 2));
    if (!date.isValid() || !time.isValid())
        return {};
    qsizetype at = 19;
    if (is(at, '.')) {
        do
            ++at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9');
        if (at == 20)
            return {};
    }
    if (at == text.size())
        return date;
    if (is(at, 'Z'))
        return at + 1 == text.size() ? date : QDate();
    if ((is(at, '+') || is(at, '-')) && at + 6 == text.size() && is(at + 3, ':') &&
        QTime(digitsAt(text, at + 1, 2), digitsAt(text, at + 4, 2)).isValid())
        return date;
    return {};
}

} // namespace

std::optional<LogLineFault> LogLineReader::read(QByteArrayView line, LoggedRun &run)
{
    if (line.size() > MaxLineBytes)
        return LogLineFault{LogLineFault::TooLong, {}};
    if (!m_json.read(line))
        return LogLineFault{LogLineFault::NotJson, {}};
    const Node &root = m_json.root();
    if (root.type != Type::Object)
        return LogLineFault{LogLineFault::NotAnObject, {}};

    const Place top;
    // In the order the programs write them: by name.
    static constexpr std::array<QByteArrayView, 13> topKeys{
        bytes(Key::Answers),  bytes(Key::ByTime), bytes(Key::Correct), bytes(Key::Edition),
        bytes(Key::Finished), bytes(Key::Grade),  bytes(Key::Host),    bytes(Key::Language),
        bytes(Key::Percent),  bytes(Key::Pupil),  bytes(Key::Started), bytes(Key::Test),
        bytes(Key::Version)};
    std::array<const Node *, 13> field{};
    if (auto problem = members(m_json, root, top, topKeys, field))
        return problem;
    const auto [answers, byTime, correct, edition, finished, grade, host, language, percent, pupil, started,
                test, v] = field;

    if (v->type != Type::Number || v->number != Version)
        return fault(LogLineFault::BadVersion, top, bytes(Key::Version));
    if (!isOneOf(m_json, *edition, {bytes(Timed), bytes(Untimed)}))
        return fault(LogLineFault::BadValue, top, bytes(Key::Edition));
    if (!isOneOf(m_json, *language, {bytes(Kazakh), bytes(Russian)}))
        return fault(LogLineFault::BadValue, top, bytes(Key::Language));
    if (host->type != Type::String)
        return fault(LogLineFault::BadValue, top, bytes(Key::Host));

    if (test->type != Type::Object)
        return fault(LogLineFault::BadValue, top, bytes(Key::Test));
    const Place inTest{Key::Test};
    static constexpr std::array<QByteArrayView, 5> testKeys{bytes(TestKey::Minutes), bytes(TestKey::Name),
                                                            bytes(TestKey::Questions), bytes(TestKey::Sha256),
                                                            bytes(TestKey::Thresholds)};
    std::array<const Node *, 5> testField{};
    if (auto problem = members(m_json, *test, inTest, testKeys, testField))
        return problem;
    const auto [minutes, name, questions, sha256, thresholds] = testField;
    if (name->type != Type::String)
        return fault(LogLineFault::BadValue, inTest, bytes(TestKey::Name));
    if (sha256->type != Type::String || sha256->escaped || sha256->length != Sha256Digits)
        return fault(LogLineFault::BadValue, inTest, bytes(TestKey::Sha256));
    const QByteArrayView hash = m_json.raw(*sha256);
    for (char c : hash) {
        if (!isHex(c))
            return fault(LogLineFault::BadValue, inTest, bytes(TestKey::Sha256));
    }
    if (!isWhole(*questions, 0, MaxQuestionCount))
        return fault(LogLineFault::BadValue, inTest, bytes(TestKey::Questions));
    bool threeNumbers = thresholds->type == Type::Array;
    int thresholdCount = 0;
    for (int at = threeNumbers ? thresholds->first : -1; at >= 0; at = m_json.node(at).next, ++thresholdCount)
        threeNumbers = threeNumbers && m_json.node(at).type == Type::Number;
    if (!threeNumbers || thresholdCount != 3)
        return fault(LogLineFault::BadValue, inTest, bytes(TestKey::Thresholds));
    if (minutes->type != Type::Null && minutes->type != Type::Number)
        return fault(LogLineFault::BadValue, inTest, bytes(TestKey::Minutes));

    if (pupil->type != Type::Object)
        return fault(LogLineFault::BadValue, top, bytes(Key::Pupil));
    const Place inPupil{Key::Pupil};
    static constexpr std::array<QByteArrayView, 4> pupilKeys{bytes(PupilKey::Class), bytes(PupilKey::Letter),
                                                             bytes(PupilKey::Name), bytes(PupilKey::School)};
    std::array<const Node *, 4> pupilField{};
    if (auto problem = members(m_json, *pupil, inPupil, pupilKeys, pupilField))
        return problem;
    for (std::size_t k = 0; k < pupilKeys.size(); ++k) {
        if (pupilField[k]->type != Type::String)
            return fault(LogLineFault::BadValue, inPupil, pupilKeys[k]);
    }

    // A time the program could not tell is logged as null.
    const auto time = [&](const Node &node, QDate &date) {
        if (node.type == Type::Null)
            return true;
        date = node.type == Type::String && !node.escaped ? isoDate(m_json.raw(node)) : QDate();
        return date.isValid();
    };
    QDate startedDate;
    QDate finishedDate;
    if (!time(*started, startedDate))
        return fault(LogLineFault::BadValue, top, bytes(Key::Started));
    if (!time(*finished, finishedDate))
        return fault(LogLineFault::BadValue, top, bytes(Key::Finished));
    if (byTime->type != Type::True && byTime->type != Type::False)
        return fault(LogLineFault::BadValue, top, bytes(Key::ByTime));
    const int questionCount = static_cast<int>(questions->number);
    if (!isWhole(*correct, 0, questionCount))
        return fault(LogLineFault::BadValue, top, bytes(Key::Correct));
    if (!isNumber(*percent, 0, 100))
        return fault(LogLineFault::BadValue, top, bytes(Key::Percent));
    if (!isWhole(*grade, 2, 5))
        return fault(LogLineFault::BadValue, top, bytes(Key::Grade));

    if (answers->type != Type::Array)
        return fault(LogLineFault::BadValue, top, bytes(Key::Answers));
    static constexpr std::array<QByteArrayView, 4> answerKeys{
        bytes(AnswerKey::Chosen), bytes(AnswerKey::Correct), bytes(AnswerKey::Question),
        bytes(AnswerKey::Right)};
    run.answers.clear();
    std::array<bool, MaxQuestionCount + 1> seen{};
    int index = 0;
    for (int at = answers->first; at >= 0; at = m_json.node(at).next, ++index) {
        const Node &answer = m_json.node(at);
        const Place inAnswer{Key::Answers, index};
        if (answer.type != Type::Object)
            return LogLineFault{LogLineFault::BadValue, Key::Answers + QStringLiteral("[%1]").arg(index)};
        std::array<const Node *, 4> answerField{};
        if (auto problem = members(m_json, answer, inAnswer, answerKeys, answerField))
            return problem;
        const auto [chosen, answerCorrect, q, right] = answerField;
        LoggedAnswer logged;
        if (!isWhole(*q, 1, questionCount))
            return fault(LogLineFault::AnswerMissing, inAnswer, bytes(AnswerKey::Question));
        logged.question = static_cast<int>(q->number);
        if (seen[static_cast<std::size_t>(logged.question)])
            return fault(LogLineFault::AnswerMissing, inAnswer, bytes(AnswerKey::Question));
        seen[static_cast<std::size_t>(logged.question)] = true;
        if (!answerLetter(m_json, *right, logged.right))
            return fault(LogLineFault::BadValue, inAnswer, bytes(AnswerKey::Right));
        if (!answerLetter(m_json, *chosen, logged.chosen))
            return fault(LogLineFault::BadValue, inAnswer, bytes(AnswerKey::Chosen));
        if (answerCorrect->type != Type::True && answerCorrect->type != Type::False)
            return fault(LogLineFault::BadValue, inAnswer, bytes(AnswerKey::Correct));
        logged.correct = answerCorrect->type == Type::True;
        run.answers.push_back(logged);
    }
    if (index != questionCount)
        return fault(LogLineFault::AnswerMissing, top, bytes(Key::Answers));

    run.sha256 = hash.toByteArray().toLower();
    run.testName = m_json.text(*name);
    run.questions = questionCount;
    run.host = m_json.text(*host);
    run.pupilClass = m_json.text(*pupilField[0]);
    run.pupilLetter = m_json.text(*pupilField[1]);
    run.pupilName = m_json.text(*pupilField[2]);
    run.pupilSchool = m_json.text(*pupilField[3]);
    run.finishedDate = finishedDate;
    run.finished = finished->type == Type::Null ? QString() : m_json.text(*finished);
    run.grade = static_cast<int>(grade->number);
    run.percent = percent->number;
    run.byTime = byTime->type == Type::True;
    return std::nullopt;
}
