#pragma once

#include <QStringList>

#include <optional>

// The value of "--name value" or "--name=value" at `arguments[i]`, advancing `i` past it; nothing
// when the value is missing or `arguments[i]` is another option.
inline std::optional<QString> optionValue(const QStringList &arguments, qsizetype &i, const QString &name)
{
    const QString &argument = arguments[i];
    if (argument.startsWith(name + u'='))
        return argument.mid(name.size() + 1);
    if (argument != name || i + 1 >= arguments.size())
        return std::nullopt;
    return arguments[++i];
}
