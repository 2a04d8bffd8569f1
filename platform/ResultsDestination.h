#pragma once

#include <QString>

// Where a finished test's results log line goes.
struct ResultsPlace
{
    QString folder;
    QString host;    // this computer's name, which the line carries and its log is named after
    QString account; // the account the program runs under, which its log is named after too
    // The folder is the program's own, so what is made in it is for its owner only; in a folder the
    // teacher chose it is readable by the teacher's account (see storeResults).
    bool privateFolder = false;

    // The log of this computer and account: its file name, and its path in the folder.
    QString logName() const;
    QString logPath() const;
};

// The engine asks this interface where the results go at every finish, so that tests can give
// their own folder and host name.
class ResultsDestination
{
public:
    virtual ~ResultsDestination() = default;
    virtual ResultsPlace place() const = 0;
};

// The folder and the name that ResultsFolder reads from the environment, the settings and the
// system, read again at every finish.
class SystemResultsDestination final : public ResultsDestination
{
public:
    ResultsPlace place() const override;
};
