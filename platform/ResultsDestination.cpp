#include "ResultsDestination.h"

#include "ResultsFolder.h"

ResultsPlace SystemResultsDestination::place() const
{
    const QString folder = ResultsFolder::folder();
    return {folder, ResultsFolder::hostName(), folder == ResultsFolder::defaultFolder()};
}
