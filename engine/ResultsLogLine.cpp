/*
 * Turns the state of a run into the JSON lines of the results log. Both composers take the common
 * part from runHeading, insert the keys of their own kind and let lineOf serialise the object. The
 * finish line copies the totals and the grade as they stand, so it has to be composed after
 * grading; its answers are worked out afresh from the order table, the key lines and the recorded
 * choices.
 */
#include "ResultsLogLine.h"

#include "NumericValue.h"
#include "PupilRecord.h"
#include "ResultsLogFormat.h"
#include "TestFileFormat.h"
#include "TestState.h"
#include "WellFormedText.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

using namespace ResultsLogFormat;

// "A" to "E" for option 1 to 5; null for anything else.
QJsonValue optionLetter(double option)
{
    const std::optional<int> keyed = TestFileFormat::keyedOption(option);
    if (!keyed)
        return QJsonValue::Null;
    return QString(QLatin1Char(AnswerLetters[std::size_t(*keyed)]));
}

// Order and Chosen are indexed by the place in the showing order, from 1, while Lines is indexed
// by the key line that Order yields. An unset question count reads as 0 and gives an empty array.
QJsonArray answers(const TestState &state)
{
    QJsonArray list;
    const int questions = int(state.QuestionCount.value());
    for (int position = 1; position <= questions; ++position) {
        const int keyLine = state.Order[position];
        // The same reading of the key as the judging: a key that is not 1 to 5 matches no option.
        const QJsonValue right = optionLetter(numericValue(state.Lines[keyLine]));
        const QJsonValue chosen = optionLetter(state.Chosen[position]);
        list.append(QJsonObject{
            {AnswerKey::Question, (keyLine - 1) / TestFileFormat::LinesPerQuestion + 1},
            {AnswerKey::Right, right},
            {AnswerKey::Chosen, chosen},
            {AnswerKey::Correct, !chosen.isNull() && chosen == right},
        });
    }
    return list;
}

QJsonValue dateTime(const QDateTime &time)
{
    return time.isValid() ? QJsonValue(isoDateTimeWithOffset(time)) : QJsonValue(QJsonValue::Null);
}

} // namespace

// Hashes the file's bytes, not the decoded lines.
QString testFileHash(const TestState &state)
{
    return QString::fromLatin1(QCryptographicHash::hash(state.FileBytes, QCryptographicHash::Sha256).toHex());
}

QString isoDateTimeWithOffset(const QDateTime &time)
{
    // Written out in full: Qt shows a zero offset as "Z" and a local time without any offset.
    const int offset = time.offsetFromUtc() / 60;
    // The sign is written separately, so the division and remainder need a non-negative number:
    // -210 minutes becomes "-", 03 and 30.
    const int minutes = std::abs(offset);
    return time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + (offset < 0 ? u'-' : u'+') +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

namespace {

// What both kinds of line say of the run: the program, the test, the computer and the pupil.
QJsonObject runHeading(Edition edition, const TestState &state, const PupilRecord &pupil, const QString &host)
{
    const bool timed = edition == Edition::Timed;
    const QJsonObject test{
        {TestKey::Name, replaceLoneSurrogates(state.FileName)},
        {TestKey::Sha256, testFileHash(state)},
        {TestKey::Questions, state.QuestionCount.value()},
        {TestKey::Thresholds,
         QJsonArray{state.Threshold3.value(), state.Threshold4.value(), state.Threshold5.value()}},
        {TestKey::Minutes, timed ? QJsonValue(state.TimeLimit.value()) : QJsonValue(QJsonValue::Null)},
    };
    // UTF-8 cannot encode half a surrogate pair, so these texts, like the file name and the host,
    // are mended before they enter the JSON.
    const QJsonObject pupilTexts{
        {PupilKey::Class, replaceLoneSurrogates(pupil.PupilClass)},
        {PupilKey::Letter, replaceLoneSurrogates(pupil.PupilLetter)},
        {PupilKey::Name, replaceLoneSurrogates(pupil.PupilName)},
        {PupilKey::School, replaceLoneSurrogates(pupil.PupilSchool)},
    };
    return QJsonObject{
        {Key::Version, Version},
        {Key::Edition, timed ? Timed : Untimed},
        {Key::Language, state.russianChosen() ? Russian : Kazakh},
        {Key::Host, replaceLoneSurrogates(host)},
        {Key::Test, test},
        {Key::Pupil, pupilTexts},
        {Key::Started, dateTime(pupil.Started)},
    };
}

// Compact output escapes line feeds inside strings, so the one added here is the only one in the
// line.
QByteArray lineOf(const QJsonObject &line)
{
    return QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
}

} // namespace

QByteArray composeResultsLogLine(Edition edition, const TestState &state, const PupilRecord &pupil,
                                 const QString &host, const QDateTime &finished)
{
    QJsonObject line = runHeading(edition, state, pupil, host);
    line.insert(Key::Finished, dateTime(finished));
    // The finishing press came at zero minutes (the last question may have been on screen).
    line.insert(Key::ByTime, edition == Edition::Timed && state.MinutesLeft == 0);
    line.insert(Key::Correct, state.CorrectCount.value());
    line.insert(Key::Percent, state.Percent.value());
    // The grade text carries a trailing blank: "4 " becomes 4, and an empty grade becomes 0.
    line.insert(Key::Grade, pupil.Grade.trimmed().toInt());
    line.insert(Key::Answers, answers(state));
    return lineOf(line);
}

QByteArray composeResultsStartLine(Edition edition, const TestState &state, const PupilRecord &pupil,
                                   const QString &host, const QDateTime &shown)
{
    // Sharing runHeading keeps host, test hash and start time equal in both lines, which is how
    // they are paired.
    QJsonObject line = runHeading(edition, state, pupil, host);
    line.insert(Key::Kind, StartKind);
    line.insert(Key::Shown, dateTime(shown));
    return lineOf(line);
}
