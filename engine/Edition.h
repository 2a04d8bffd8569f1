#pragma once

#include <QLatin1StringView>

// The two programs built from this tree. The edition is fixed when an executable is built.
enum class Edition
{
    Timed,   // talmir2005: four-line trailer, countdown in minutes
    Untimed, // talmir23: three-line trailer, no countdown
};

// The program of `edition`, as its executable is named; a test file named for that program starts
// with this name and "_" ("talmir23_География.txt").
constexpr QLatin1StringView programName(Edition edition)
{
    return edition == Edition::Timed ? QLatin1StringView("talmir2005") : QLatin1StringView("talmir23");
}
