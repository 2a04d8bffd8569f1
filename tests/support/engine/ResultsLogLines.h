#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

// Lines of the results log for the report's tests, in the form both programs write: one JSON
// object with its keys by name, ended by LF.
struct LoggedTest
{
    QByteArray bytes; // the test file
    QString name;
    QString keys; // per question "A" to "E", or "?" for a key that is no answer letter

    QString sha256() const
    {
        return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    }
};

struct LoggedPupil
{
    QString pupilClass = QStringLiteral("9");
    QString letter = QStringLiteral("А");
    QString name = QStringLiteral("Айгүл Нұрланқызы");
    QString finished = QStringLiteral("2026-12-22T10:00:00+05:00");
};

// The line of a run of `test` in which question q (from 1) got the answer chosen[q - 1]: a letter
// "A" to "E" or "-" for none. The questions are shown last first. With `byTime` the run ended
// because its time ran out.
inline QByteArray resultsLogLine(const LoggedTest &test, const LoggedPupil &pupil, const QString &chosen,
                                 bool byTime = false)
{
    QJsonArray answers;
    int correct = 0;
    const auto letter = [](QChar c) {
        return c == u'?' || c == u'-' ? QJsonValue() : QJsonValue(QString(c));
    };
    for (qsizetype q = test.keys.size(); q >= 1; --q) {
        const QJsonValue right = letter(test.keys[q - 1]);
        const QJsonValue choice = letter(chosen[q - 1]);
        const bool isCorrect = !choice.isNull() && choice == right;
        correct += isCorrect;
        answers.append(QJsonObject{{QStringLiteral("q"), int(q)},
                                   {QStringLiteral("right"), right},
                                   {QStringLiteral("chosen"), choice},
                                   {QStringLiteral("correct"), isCorrect}});
    }
    const double percent = 100.0 * correct / double(test.keys.size());
    const int grade = percent < 50 ? 2 : percent < 70 ? 3 : percent <= 85 ? 4 : 5;
    const QJsonObject line{
        {QStringLiteral("v"), 1},
        {QStringLiteral("edition"), QStringLiteral("timed")},
        {QStringLiteral("language"), QStringLiteral("kk")},
        {QStringLiteral("host"), QStringLiteral("lab-01")},
        {QStringLiteral("test"), QJsonObject{{QStringLiteral("name"), test.name},
                                             {QStringLiteral("sha256"), test.sha256()},
                                             {QStringLiteral("questions"), int(test.keys.size())},
                                             {QStringLiteral("thresholds"), QJsonArray{50, 70, 85}},
                                             {QStringLiteral("minutes"), 10}}},
        {QStringLiteral("pupil"), QJsonObject{{QStringLiteral("class"), pupil.pupilClass},
                                              {QStringLiteral("letter"), pupil.letter},
                                              {QStringLiteral("name"), pupil.name},
                                              {QStringLiteral("school"), QStringLiteral("12")}}},
        {QStringLiteral("started"), QStringLiteral("2026-12-22T09:30:00+05:00")},
        {QStringLiteral("finished"), pupil.finished},
        {QStringLiteral("by_time"), byTime},
        {QStringLiteral("correct"), correct},
        {QStringLiteral("percent"), percent},
        {QStringLiteral("grade"), grade},
        {QStringLiteral("answers"), answers},
    };
    return QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
}
