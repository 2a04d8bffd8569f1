#pragma once

#include "EngineFixture.h"
#include "ResultsDestination.h"
#include "TestFiles.h"

#include <QByteArray>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <filesystem>
#include <system_error>

// A test as a lab's computers give it: its file name and each question's key line ("1" to "5").
// Its bytes, a test file of questions "Qn" named after the test, and so its hash, follow from both,
// unless `fileBytes` holds those of a real test file with these keys.
struct LabTest
{
    QString name;
    QStringList keys;
    QByteArray fileBytes = {};

    QByteArray bytes() const
    {
        if (!fileBytes.isEmpty())
            return fileBytes;
        QStringList lines;
        for (qsizetype q = 1; q <= keys.size(); ++q) {
            const QuestionLines question = plainQuestion(int(q), keys[q - 1]);
            lines << question.key << name + u' ' + question.question;
            for (const QString &answer : question.answers)
                lines << answer;
        }
        return testFileBytes(lines + QStringList{u"50"_qs, u"70"_qs, u"85"_qs});
    }
};

// Appends `bytes` to the file `path` as a computer's program does, or replaces it whole by a file
// renamed over it, as a copy or an editor does.
inline void appendToFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A new file of `bytes` put in place of `path` at once, as an editor saves (a rename over it).
// Written first beside the log's folder, not in it, so that a reader watching the folder is not
// sent to read it by the new file. Windows renames nothing over a file that another program holds
// open (a reader in the midst of reading it): the rename is tried again until the log is free.
inline void replaceFile(const QString &path, const QByteArray &bytes)
{
    const QFileInfo log(path);
    const QString written = log.dir().absoluteFilePath(u"../"_qs + log.fileName() + u".new"_qs);
    QFile file(written);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    std::error_code refused;
    QDeadlineTimer patience(std::chrono::seconds(10));
    for (;;) {
        std::filesystem::rename(written.toStdU16String(), path.toStdU16String(), refused);
        if (!refused || patience.hasExpired())
            break;
        QTest::qWait(10);
    }
    QVERIFY2(!refused, refused.message().c_str());
}

struct LabPupil
{
    QString pupilClass = QStringLiteral("9");
    QString letter = QStringLiteral("А");
    QString name = QStringLiteral("Айгүл Нұрланқызы");
};

// One computer of a lab: a pupil takes a test through the engine, which appends its line to the
// computer's log in the lab's folder with the programs' own writer and stores the test's copy
// beside it. Questions are shown last first; `chosen` holds per question (in file order) the option
// chosen, 0 to 4, or -1 for none.
class LabComputer
{
public:
    LabComputer(QString folder, QString host, QString account = QStringLiteral("pupil"))
        : m_folder(std::move(folder)), m_host(std::move(host)), m_account(std::move(account))
    {
    }

    // The run's finish line alone: the line of its start, which the first question writes, goes
    // elsewhere (`start` writes it where a test needs it).
    void finish(const LabTest &test, const LabPupil &pupil, const QList<int> &chosen,
                QDateTime finished = QDateTime(QDate(2026, 12, 22), QTime(10, 42))) const
    {
        QTemporaryDir elsewhere;
        EngineFixture run(Edition::Untimed);
        const QList<int> order =
            begin(run, test, pupil, finished, {elsewhere.path(), m_host, m_account, false});
        run.results.given = place();
        for (int position = 0; position < order.size(); ++position)
            run.answer(chosen[order[position] - 1]);
    }

    // The line of a run's start alone, its first question shown at `shown`: a pupil still working,
    // or one who never finished. The timed edition gives the test 10 minutes.
    void start(const LabTest &test, const LabPupil &pupil,
               QDateTime shown = QDateTime(QDate(2026, 12, 22), QTime(10, 42)),
               Edition edition = Edition::Untimed) const
    {
        EngineFixture run(edition);
        begin(run, test, pupil, shown, place());
    }

    // The line that `finish` appends for that run, appended nowhere.
    QByteArray lineOf(const LabTest &test, const LabPupil &pupil, const QList<int> &chosen,
                      QDateTime finished = QDateTime(QDate(2026, 12, 22), QTime(10, 42))) const
    {
        QTemporaryDir scratch;
        const LabComputer elsewhere(scratch.path(), m_host, m_account);
        elsewhere.finish(test, pupil, chosen, finished);
        QFile log(elsewhere.logPath());
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    }

    ResultsPlace place() const { return {m_folder, m_host, m_account, false}; }

    QString logPath() const { return place().logPath(); }

private:
    // Loads the test into `run` and shows its first question at `at` (the program started 20
    // minutes before), its start line going to `startPlace`; the order of the questions, last first.
    QList<int> begin(EngineFixture &run, const LabTest &test, const LabPupil &pupil, const QDateTime &at,
                     const ResultsPlace &startPlace) const
    {
        run.results.given = startPlace;
        QList<QuestionLines> questions;
        QList<int> order;
        for (int q = 1; q <= test.keys.size(); ++q) {
            questions.append(plainQuestion(q, test.keys[q - 1]));
            order.prepend(q);
        }
        run.load(questions, order);
        run.state().FileBytes = test.bytes();
        run.state().FileName = test.name;
        run.pupil.PupilClass = pupil.pupilClass;
        run.pupil.PupilLetter = pupil.letter;
        run.pupil.PupilName = pupil.name;
        run.pupil.PupilSchool = QStringLiteral("12");
        run.pupil.Started = at.addSecs(-20 * 60);
        run.clock.date = at.date();
        run.clock.time = at.time();
        run.answer(-1); // the press that shows the first question
        return order;
    }

    QString m_folder;
    QString m_host;
    QString m_account;
};
