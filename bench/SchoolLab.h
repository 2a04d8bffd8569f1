/*
 * Makes repeatable input for a benchmark. test() builds the bytes and the hash of one test file,
 * line() invents one run of such a test as a line of JSON, and write() puts both on disk as logs
 * and test copies. A run is tied to its test by the hash, which names the stored copy and stands
 * in the run's line. One generator with a fixed seed passes through all the lines, so adding or
 * moving a draw changes the runs that follow.
 */
#pragma once

// A school's results folder for the report's benchmark: twelve computers' logs of runs of four
// tests of 20 to 40 questions, as the programs write them (the keys of each object in the order of
// their names, compact), pupils of several classes, some timed runs ended by the clock, with the
// stored copy of each test beside them.

#include "GradeRule.h"
#include "LabLogs.h"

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
#include <array>
#include <cstdlib>

namespace SchoolLab {

constexpr int Computers = 12;
// write() makes one test per entry, and test() takes an index into this array: 0 to 3.
constexpr std::array<int, 4> QuestionCounts{20, 27, 33, 40};

struct Test
{
    QString name;
    QString sha256;
    int questions;
    QByteArray bytes;
};

inline Test test(int index)
{
    Test test;
    test.questions = QuestionCounts[static_cast<std::size_t>(index)];
    test.name = QStringLiteral("talmir2005_Тарих_%1.txt").arg(index + 1);
    for (int q = 1; q <= test.questions; ++q) {
        // The number before a question goes round 1 to 5: question 1 has 2 in test 0 and 3 in test
        // 1. line() takes the same remainder for its letter, so 2 here is B there; the two
        // formulas must change together.
        test.bytes +=
            QByteArray::number((q + index) % 5 + 1) + "\r\nQuestion " + QByteArray::number(q) + "?\r\n";
        for (int a = 1; a <= 5; ++a)
            test.bytes += "Answer " + QByteArray::number(a) + "\r\n";
    }
    // The same 50, 70, 85 and 20 stand in the runs that line() writes, and its grade is worked out
    // from the first three, so a change here belongs there too.
    test.bytes += "50\r\n70\r\n85\r\n20\r\n";
    // The hash is taken after the last line is added, because write() stores exactly these bytes
    // under it.
    test.sha256 =
        QString::fromLatin1(QCryptographicHash::hash(test.bytes, QCryptographicHash::Sha256).toHex());
    return test;
}

// One run of a pupil of some skill on `host`; a run in ten ends by the clock before the last
// questions.
inline QByteArray line(const Test &test, int testIndex, const QString &host, QRandomGenerator &random)
{
    static const QStringList names{QStringLiteral("Айгүл Нұрланқызы"), QStringLiteral("Иван Петров"),
                                   QStringLiteral("Әсем Қайратқызы"),  QStringLiteral("Данияр Серікұлы"),
                                   QStringLiteral("Мария Смирнова"),   QStringLiteral("Ерлан Жұмабаев")};
    static const QStringList letters{QStringLiteral("А"), QStringLiteral("Ә"), QStringLiteral("Б")};
    QList<int> order;
    for (int q = 1; q <= test.questions; ++q)
        order << q;
    std::shuffle(order.begin(), order.end(), random);
    const double skill = random.generateDouble();
    const bool byTime = random.bounded(10) == 0;
    // A run ended by the clock misses at least one question: with 20 questions the draw is 0 to 9,
    // so 10 to 19 are reached. Other runs reach them all.
    const int reached = byTime ? test.questions - 1 - random.bounded(test.questions / 2) : test.questions;
    QJsonArray answers;
    int correct = 0;
    for (int shown = 0; shown < test.questions; ++shown) {
        const int q = order[shown];
        answers.append(
            LabLogs::answer(q, QChar(u'A' + (q + testIndex) % 5), skill, random, correct, shown < reached));
    }
    // Must follow the loop, which carries `correct` through the answers; the percentage and the
    // grade both rest on the final count.
    const double percent = GradeRule::percentOf(correct, test.questions);
    const QJsonObject object{
        {QStringLiteral("v"), 1},
        {QStringLiteral("edition"), QStringLiteral("timed")},
        {QStringLiteral("language"), random.bounded(2) ? QStringLiteral("kk") : QStringLiteral("ru")},
        {QStringLiteral("host"), host},
        {QStringLiteral("test"), QJsonObject{{QStringLiteral("name"), test.name},
                                             {QStringLiteral("sha256"), test.sha256},
                                             {QStringLiteral("questions"), test.questions},
                                             {QStringLiteral("thresholds"), QJsonArray{50, 70, 85}},
                                             {QStringLiteral("minutes"), 20}}},
        {QStringLiteral("pupil"),
         QJsonObject{{QStringLiteral("class"), QString::number(5 + random.bounded(7))},
                     {QStringLiteral("letter"), letters[random.bounded(letters.size())]},
                     {QStringLiteral("name"), names[random.bounded(names.size())]},
                     {QStringLiteral("school"), QStringLiteral("12")}}},
        {QStringLiteral("started"), QStringLiteral("2026-12-22T09:30:00+05:00")},
        {QStringLiteral("finished"),
         QStringLiteral("2026-12-22T09:%1:00+05:00").arg(10 + random.bounded(50))},
        {QStringLiteral("by_time"), byTime},
        {QStringLiteral("correct"), correct},
        {QStringLiteral("percent"), percent},
        {QStringLiteral("grade"), GradeRule::gradeOf(percent, 50, 70, 85)},
        {QStringLiteral("answers"), answers},
    };
    // Compact JSON has no line breaks of its own, so the one added here keeps each run on a single
    // line.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// `runs` runs over the twelve logs, each computer's tests in turn; 4000 different lines, repeated.
// Returns the bytes of the logs.
inline qint64 write(const QString &folder, int runs)
{
    QDir(folder).mkpath(QStringLiteral("tests"));
    QList<Test> tests;
    for (int index = 0; index < int(QuestionCounts.size()); ++index) {
        tests << test(index);
        LabLogs::writeFile(QStringLiteral("%1/tests/%2.txt").arg(folder, tests.back().sha256),
                           tests.back().bytes);
    }
    QRandomGenerator random(29);
    // The lines are built once, in full even for a small `runs`; more runs only copy them again.
    constexpr int Distinct = 4000;
    QList<QByteArray> lines;
    for (int i = 0; i < Distinct; ++i) {
        const int index = i % int(tests.size());
        lines << line(tests[index], index,
                      QStringLiteral("lab-%1").arg(i % Computers + 1, 2, 10, QLatin1Char('0')), random);
    }
    qint64 bytes = 0;
    for (int computer = 0; computer < Computers; ++computer) {
        QByteArray log;
        // Run r goes to log r % 12: with 30 runs, computer 0 takes runs 0, 12 and 24, and computer
        // 6 takes 6 and 18. With fewer than twelve runs some logs are written empty.
        for (int run = computer; run < runs; run += Computers)
            log += lines[run % Distinct];
        LabLogs::writeFile(
            QStringLiteral("%1/lab-%2-pupil.jsonl").arg(folder).arg(computer + 1, 2, 10, QLatin1Char('0')),
            log);
        bytes += log.size();
    }
    return bytes;
}

} // namespace SchoolLab
