#pragma once

#include <QStringList>

#include <optional>

// The command line of a teacher tool, read left to right. An argument that starts with "-" is an
// option until "--", which ends the options: every argument after it is a file, even one named
// "-rf.txt". A lone "-" is a file too.
//
//     ToolArguments arguments(QCoreApplication::arguments());
//     while (arguments.next()) {
//         if (arguments.isFile())                  files.append(arguments.current());
//         else if (arguments.is(u"--json"))        json = true;
//         else if (arguments.takes(u"--lang"))     language = arguments.value();
//         else                                     unknown(arguments.current());
//     }
class ToolArguments
{
public:
    // `arguments` starts with the program's name, as QCoreApplication::arguments() does.
    explicit ToolArguments(const QStringList &arguments) : m_arguments(arguments) {}

    // Moves to the next argument, past a first "--"; false when there is none.
    bool next()
    {
        ++m_index;
        if (!m_onlyFiles && m_index < m_arguments.size() && m_arguments[m_index] == u"--") {
            m_onlyFiles = true;
            ++m_index;
        }
        return m_index < m_arguments.size();
    }

    const QString &current() const { return m_arguments[m_index]; }

    bool isFile() const { return m_onlyFiles || current().size() < 2 || !current().startsWith(u'-'); }

    // The argument at hand is the option `name` with no value.
    bool is(QStringView name) const { return !isFile() && current() == name; }

    // The argument at hand is the option `name` with a value: "--name value" or "--name=value".
    bool takes(QStringView name) const
    {
        return !isFile() && current().startsWith(name) &&
               (current().size() == name.size() || current()[name.size()] == u'=');
    }

    // The value of the option at hand (see `takes`), moving past it when it is the next argument;
    // nothing when the command line ends first.
    std::optional<QString> value()
    {
        const qsizetype equals = current().indexOf(u'=');
        if (equals >= 0)
            return current().mid(equals + 1);
        if (m_index + 1 >= m_arguments.size())
            return std::nullopt;
        return m_arguments[++m_index];
    }

private:
    const QStringList m_arguments;
    qsizetype m_index = 0;
    bool m_onlyFiles = false;
};
