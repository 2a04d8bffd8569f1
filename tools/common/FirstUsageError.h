#pragma once

#include "TerminalText.h"
#include "ToolArguments.h"
#include "ToolText.h"

#include <optional>

// The first mistake on a tool's command line. The language of the message is known only once the
// whole line is read (--lang may come last), so the mistake is kept as a text to fill in then.
class FirstUsageError
{
public:
    void note(const ToolText &text, const QString &detail)
    {
        if (!m_text) {
            m_text = text;
            m_detail = detail;
        }
    }

    // The message, the detail made safe for a terminal; empty when there was no mistake.
    QString in(ToolLanguage language) const
    {
        return m_text ? m_text->in(language).arg(terminalText(m_detail)) : QString();
    }

private:
    std::optional<ToolText> m_text;
    QString m_detail;
};

// The value of the option at hand (see ToolArguments::value). When the command line ends first it
// is a null string, and `missing` is noted with the option's name.
inline QString valueOrNote(ToolArguments &arguments, FirstUsageError &error, const ToolText &missing)
{
    const QString option = arguments.current();
    std::optional<QString> value = arguments.value();
    if (!value)
        error.note(missing, option);
    return value.value_or(QString());
}
