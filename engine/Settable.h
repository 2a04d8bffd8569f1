#pragma once

#include <QString>

#include <concepts>

// A value that starts unset. An unset value reads as 0 in arithmetic and comparisons and shows as
// the empty text; once written it never returns to unset (there is deliberately no reset).
template <typename T> class Settable
{
public:
    Settable() = default;

    Settable &operator=(T value)
    {
        m_value = value;
        m_set = true;
        return *this;
    }

    T value() const { return m_set ? m_value : T{}; }
    operator T() const { return value(); }
    bool isSet() const { return m_set; }

    // The plain form of the number ("29", "0", "-1", "0.5"); the empty text while unset.
    QString text() const
    {
        if (!m_set)
            return {};
        if constexpr (std::floating_point<T>)
            return QString::number(m_value, 'g', 15);
        else
            return QString::number(m_value);
    }

private:
    T m_value{};
    bool m_set = false;
};
