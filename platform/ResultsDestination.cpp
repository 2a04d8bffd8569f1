/*
 * Gathers the results place from ResultsFolder and derives the log's path from it.
 */
#include "ResultsDestination.h"

#include "ResultsFolder.h"

ResultsPlace SystemResultsDestination::place() const
{
    const QString folder = ResultsFolder::folder();
    // Compared as text, so a chosen folder that equals the default counts as private too.
    return {folder, ResultsFolder::hostName(), ResultsFolder::accountName(),
            folder == ResultsFolder::defaultFolder()};
}

QString ResultsPlace::logName() const
{
    return ResultsFolder::logFileName(host, account);
}

QString ResultsPlace::logPath() const
{
    return folder + u'/' + logName();
}
