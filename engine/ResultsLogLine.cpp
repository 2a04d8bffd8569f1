#include "ResultsLogLine.h"

#include "NumericValue.h"
#include "PupilRecord.h"
#include "TestState.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

constexpr int RecordLines = 7;

// "A" to "E" for option 1 to 5; null for anything else.
QJsonValue optionLetter(double option)
{
    if (option < 1 || option > 5 || option != std::floor(option))
        return QJsonValue::Null;
    return QString(QChar(u'A' + int(option) - 1));
}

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
            {QStringLiteral("q"), (keyLine - 1) / RecordLines + 1},
            {QStringLiteral("right"), right},
            {QStringLiteral("chosen"), chosen},
            {QStringLiteral("correct"), !chosen.isNull() && chosen == right},
        });
    }
    return list;
}

QJsonValue dateTime(const QDateTime &time)
{
    return time.isValid() ? QJsonValue(isoDateTimeWithOffset(time)) : QJsonValue(QJsonValue::Null);
}

} // namespace

QString testFileHash(const TestState &state)
{
    return QString::fromLatin1(QCryptographicHash::hash(state.FileBytes, QCryptographicHash::Sha256).toHex());
}

QString isoDateTimeWithOffset(const QDateTime &time)
{
    // Written out in full: Qt shows a zero offset as "Z" and a local time without any offset.
    const int offset = time.offsetFromUtc() / 60;
    const int minutes = std::abs(offset);
    return time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + (offset < 0 ? u'-' : u'+') +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QByteArray composeResultsLogLine(Edition edition, const TestState &state, const PupilRecord &pupil,
                                 const QString &host, const QDateTime &finished)
{
    const bool timed = edition == Edition::Timed;
    const QJsonObject test{
        {QStringLiteral("name"), state.FileName},
        {QStringLiteral("sha256"), testFileHash(state)},
        {QStringLiteral("questions"), state.QuestionCount.value()},
        {QStringLiteral("thresholds"),
         QJsonArray{state.Threshold3.value(), state.Threshold4.value(), state.Threshold5.value()}},
        {QStringLiteral("minutes"),
         timed ? QJsonValue(state.TimeLimit.value()) : QJsonValue(QJsonValue::Null)},
    };
    const QJsonObject pupilTexts{
        {QStringLiteral("class"), pupil.PupilClass},
        {QStringLiteral("letter"), pupil.PupilLetter},
        {QStringLiteral("name"), pupil.PupilName},
        {QStringLiteral("school"), pupil.PupilSchool},
    };
    const QJsonObject line{
        {QStringLiteral("v"), 1},
        {QStringLiteral("edition"), timed ? QStringLiteral("timed") : QStringLiteral("untimed")},
        {QStringLiteral("language"), state.russianChosen() ? QStringLiteral("ru") : QStringLiteral("kk")},
        {QStringLiteral("host"), host},
        {QStringLiteral("test"), test},
        {QStringLiteral("pupil"), pupilTexts},
        {QStringLiteral("started"), dateTime(pupil.Started)},
        {QStringLiteral("finished"), dateTime(finished)},
        // The finishing press came at zero minutes (the last question may have been on screen).
        {QStringLiteral("by_time"), timed && state.MinutesLeft == 0},
        {QStringLiteral("correct"), state.CorrectCount.value()},
        {QStringLiteral("percent"), state.Percent.value()},
        {QStringLiteral("grade"), pupil.Grade.trimmed().toInt()},
        {QStringLiteral("answers"), answers(state)},
    };
    return QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
}
