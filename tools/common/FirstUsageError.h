#pragma once

#include "TerminalText.h"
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
