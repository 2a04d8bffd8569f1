#pragma once

#include "FakeClock.h"
#include "TeacherResultsFolder.h"
#include "TeacherServices.h"

#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>

// Dialogs that answer from queues a test fills beforehand, and remember what they were asked.
class FakeTeacherDialogs final : public TeacherDialogs
{
public:
    std::deque<QString> openFileNames; // answered in order; empty: cancelled
    std::deque<QString> saveFileNames; // answered in order; empty: cancelled
    std::deque<QString> folderNames;   // answered in order; empty: cancelled
    QString saveFilter;                // the filter the teacher "chose"; empty: the one proposed
    std::deque<Answer> answers;        // answered in order; empty: Cancel
    QStringList asked;                 // every question asked
    QStringList told;                  // every message shown
    QStringList saveFiltersOffered;
    QString openFolder;   // where the last open dialog started
    QString saveProposed; // what the last save dialog proposed

    QString openFileName(QWidget *, const QString &, const QString &folder, const QStringList &) override
    {
        openFolder = folder;
        return take(openFileNames);
    }
    QString folderName(QWidget *, const QString &, const QString &) override { return take(folderNames); }
    QString saveFileName(QWidget *, const QString &, const QString &proposed, const QStringList &filters,
                         QString &chosenFilter) override
    {
        saveFiltersOffered = filters;
        saveProposed = proposed;
        if (!saveFilter.isEmpty())
            chosenFilter = saveFilter;
        else if (chosenFilter.isEmpty() && !filters.isEmpty())
            chosenFilter = filters.first();
        return take(saveFileNames);
    }
    Answer ask(QWidget *, const QString &text, bool) override
    {
        asked.append(text);
        if (answers.empty())
            return Answer::Cancel;
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void tell(QWidget *, const QString &text) override { told.append(text); }

private:
    static QString take(std::deque<QString> &queue)
    {
        if (queue.empty())
            return {};
        QString name = queue.front();
        queue.pop_front();
        return name;
    }
};

// Records the programs it is asked to start instead of starting them.
class FakeProgramStarter final : public ProgramStarter
{
public:
    struct Start
    {
        QString program;
        QStringList arguments;
        QString folder;
    };
    QList<Start> started;
    QStringList opened;

    bool start(const QString &program, const QStringList &arguments, const QString &folder) override
    {
        started.append({program, arguments, folder});
        return true;
    }
    bool open(const QString &path) override
    {
        opened.append(path);
        return true;
    }
};

// The services of one test: fake dialogs and starter, settings in a scratch folder, a results
// folder of the test's own (empty unless the test writes to it), so that no tab reads the user's,
// a clock that stands on the lab's day (LabComputer's), and a poll quick enough that a test never
// waits for it long.
struct FakeTeacherServices
{
    static constexpr std::chrono::milliseconds FolderPoll{20};

    QTemporaryDir folder;
    FakeTeacherDialogs dialogs;
    FakeProgramStarter programs;
    QSettings settings{folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
    FakeClock clock;
    TeacherServices services{dialogs, programs, settings, clock, FolderPoll};

    FakeTeacherServices() { setTeacherResultsFolder(settings, resultsFolder()); }
    QString resultsFolder() const { return folder.filePath(QStringLiteral("results")); }
};
