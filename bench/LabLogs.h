#pragma once

// A lab's results folder for the benchmarks: four computers' logs of runs of one 40-question test,
// as the programs write them, with the stored copy of the test beside them.

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QRandomGenerator>
#include <QString>

#include <algorithm>
#include <cstdlib>

namespace LabLogs {

constexpr int Questions = 40;

inline QByteArray testFile()
{
    QByteArray bytes;
    for (int q = 1; q <= Questions; ++q) {
        bytes += QByteArray::number(q % 5 + 1) + "\r\nQuestion " + QByteArray::number(q) + "?\r\n";
        for (int a = 1; a <= 5; ++a)
            bytes += "Answer " + QByteArray::number(a) + "\r\n";
    }
    return bytes + "50\r\n70\r\n85\r\n20\r\n";
}

// An answer to question `q` as the programs log it, by a pupil who picks the `right` letter with the
// chance `skill`, else another letter or none, or never reached it; counted in `correct` when right.
inline QJsonObject answer(int q, QChar right, double skill, QRandomGenerator &random, int &correct,
                          bool reached = true)
{
    const int pick = random.bounded(6);
    const QJsonValue chosen = !reached                          ? QJsonValue()
                              : random.generateDouble() < skill ? QJsonValue(QString(right))
                              : pick == 5                       ? QJsonValue()
                                                                : QJsonValue(QString(QChar(u'A' + pick)));
    const bool isCorrect = chosen == QJsonValue(QString(right));
    correct += isCorrect;
    return QJsonObject{{QStringLiteral("q"), q},
                       {QStringLiteral("right"), QString(right)},
                       {QStringLiteral("chosen"), chosen},
                       {QStringLiteral("correct"), isCorrect}};
}

// A run of a pupil of the given skill, as the programs write it: keys by name, questions in a
// random order.
inline QByteArray line(const QString &sha256, QRandomGenerator &random)
{
    QList<int> order;
    for (int q = 1; q <= Questions; ++q)
        order << q;
    std::shuffle(order.begin(), order.end(), random);
    const double skill = random.generateDouble();
    QJsonArray answers;
    int correct = 0;
    for (int q : order)
        answers.append(answer(q, QChar(u'A' + q % 5), skill, random, correct));
    const double percent = 100.0 * correct / Questions;
    const QJsonObject object{
        {QStringLiteral("v"), 1},
        {QStringLiteral("edition"), QStringLiteral("timed")},
        {QStringLiteral("language"), QStringLiteral("kk")},
        {QStringLiteral("host"), QStringLiteral("lab-07")},
        {QStringLiteral("test"), QJsonObject{{QStringLiteral("name"), QStringLiteral("talmir2005_Тарих.txt")},
                                             {QStringLiteral("sha256"), sha256},
                                             {QStringLiteral("questions"), Questions},
                                             {QStringLiteral("thresholds"), QJsonArray{50, 70, 85}},
                                             {QStringLiteral("minutes"), 20}}},
        {QStringLiteral("pupil"), QJsonObject{{QStringLiteral("class"), QStringLiteral("9")},
                                              {QStringLiteral("letter"), QStringLiteral("Ә")},
                                              {QStringLiteral("name"), QStringLiteral("Айгүл Нұрланқызы")},
                                              {QStringLiteral("school"), QStringLiteral("12")}}},
        {QStringLiteral("started"), QStringLiteral("2026-12-22T09:30:00+05:00")},
        {QStringLiteral("finished"), QStringLiteral("2026-12-22T09:50:00+05:00")},
        {QStringLiteral("by_time"), false},
        {QStringLiteral("correct"), correct},
        {QStringLiteral("percent"), percent},
        {QStringLiteral("grade"), percent < 50    ? 2
                                  : percent < 70  ? 3
                                  : percent <= 85 ? 4
                                                  : 5},
        {QStringLiteral("answers"), answers},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
}

// A lab of four computers sharing `runs` runs; 500 different lines, repeated.
inline qint64 writeLab(const QString &folder, int runs)
{
    const QByteArray test = testFile();
    const QString sha256 =
        QString::fromLatin1(QCryptographicHash::hash(test, QCryptographicHash::Sha256).toHex());
    QDir(folder).mkpath(QStringLiteral("tests"));
    writeFile(QStringLiteral("%1/tests/%2.txt").arg(folder, sha256), test);
    QRandomGenerator random(13);
    QList<QByteArray> lines;
    for (int i = 0; i < 500; ++i)
        lines << line(sha256, random);
    qint64 bytes = 0;
    constexpr int Computers = 4;
    for (int computer = 0; computer < Computers; ++computer) {
        QByteArray log;
        for (int run = computer; run < runs; run += Computers)
            log += lines[run % lines.size()];
        writeFile(folder + QStringLiteral("/lab-%1.jsonl").arg(computer), log);
        bytes += log.size();
    }
    return bytes;
}

} // namespace LabLogs
