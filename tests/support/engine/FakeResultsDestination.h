#pragma once

#include "ResultsDestination.h"

#include <QTemporaryDir>

// A results folder of the test's own, an empty temporary one unless the test names another, and a
// host name of its choosing.
class FakeResultsDestination final : public ResultsDestination
{
public:
    QTemporaryDir scratch;
    ResultsPlace given{scratch.path(), QStringLiteral("lab-07"), QStringLiteral("pupil"), true};

    ResultsPlace place() const override { return given; }
};
