#pragma once

#include <QString>
#include <QStringView>

#include <initializer_list>
#include <optional>
#include <utility>

// What an option's `value` picks among the named `choices`; nothing when it names none of them, or
// when there is no value.
template <typename T>
std::optional<T> choice(const std::optional<QString> &value,
                        std::initializer_list<std::pair<QStringView, T>> choices)
{
    for (const auto &[name, chosen] : choices) {
        if (value == name)
            return chosen;
    }
    return std::nullopt;
}
