#pragma once

#include <QLatin1StringView>
#include <QString>

// The names inside a results folder: one log per computer and account, "<host>-<account>.jsonl"
// (earlier logs are "<host>.jsonl"), and "tests/<sha256>.txt", the bytes of every test a line
// refers to. The store writes them and every reader of the folder finds them by these names; a
// log line's own keys are ResultsLogFormat's.
namespace ResultsFolderLayout {

inline constexpr QLatin1StringView LogSuffix{".jsonl"};
inline constexpr QLatin1StringView LogPattern{"*.jsonl"};
inline constexpr QLatin1StringView TestsFolder{"tests"};

// The log of the account `account` on the computer `host`, both already fit for a file name
// (ResultsFolder::logFileName makes them so).
inline QString logName(const QString &host, const QString &account)
{
    return host + u'-' + account + LogSuffix;
}

// The stored copy of the test whose bytes hash to `sha256`, inside the tests folder.
inline QString testCopyName(const QString &sha256)
{
    return sha256 + QLatin1StringView(".txt");
}

} // namespace ResultsFolderLayout
