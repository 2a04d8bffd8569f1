#pragma once

#include "FirstUsageError.h"
#include "OptionChoice.h"
#include "ToolArguments.h"
#include "ToolExit.h"
#include "ToolText.h"
#include "UsageTexts.h"

#include <QDate>
#include <QIODevice>

#include <initializer_list>
#include <utility>

// The options that the teacher tools share: --help (or -h), --lang and, in the tools that read
// dated records, --since. "--", which ends the options, is ToolArguments' own.
struct SharedOptions
{
    bool help = false;
    ToolLanguage language = ToolLanguage::Russian;
    QDate since; // invalid: every date
};

// Which shared options a tool takes beyond --help and --lang ru|en.
struct SharedOptionSet
{
    bool kazakh = false; // --lang kk
    bool since = false;
};

// A tool's command line, read left to right: the tool takes its files and its own options and
// hands every other argument to readShared. The first mistake is kept for the end, when the
// language it is said in is known.
//
//     ToolOptionReader reader(commandLine, {.kazakh = false, .since = true});
//     while (reader.arguments.next()) {
//         if (reader.arguments.isFile())              files.append(reader.arguments.current());
//         else if (reader.arguments.is(u"--csv"))     csv = true;
//         else if (reader.arguments.takes(u"--test")) test = reader.value();
//         else                                        reader.readShared();
//     }
class ToolOptionReader
{
public:
    ToolOptionReader(const QStringList &commandLine, SharedOptionSet set) : arguments(commandLine), m_set(set)
    {
    }

    ToolArguments arguments;
    SharedOptions shared;
    FirstUsageError error;

    // The value of the option at hand (see ToolArguments::value); a null string, the option noted
    // as wanting one, when the command line ends first.
    QString value();

    // The value of the option at hand as `read` takes it: `read` gives nothing for a value it does
    // not take, which is noted, and `target` keeps what it had.
    template <typename T, typename Read> void read(T &target, Read read)
    {
        const QString option = arguments.current().section(u'=', 0, 0);
        const QString given = value();
        if (given.isNull())
            return;
        if (auto taken = read(given))
            target = *taken;
        else
            error.note(UsageTexts::BadValue, option, given);
    }

    // The value of the option at hand, one of the named `choices`.
    template <typename T, typename Target>
    void choose(Target &target, std::initializer_list<std::pair<QStringView, T>> choices)
    {
        read(target, [&](const QString &given) { return choice<T>(given, choices); });
    }

    // The argument at hand as one of the shared options, or noted as an unknown one.
    void readShared();

    bool hasMistake() const { return error.noted(); }

    // Says the first mistake, then `usage`, on `err`.
    ToolExit writeMistake(QIODevice &err, const ToolText &usage) const;

private:
    void readLanguage();
    void readSince();

    SharedOptionSet m_set;
};
