#pragma once

#include "TerminalText.h"
#include "ToolText.h"

#include <optional>

// The first mistake on a tool's command line. The language of the message is known only once the
// whole line is read (--lang may come last), so the mistake is kept as a text to fill in then.
class FirstUsageError
{
public:
    // `text` has no %1 without a `detail`, %1 with one, %1 and %2 when `second` is given too.
    void note(const ToolText &text, const QString &detail = QString(), const QString &second = QString())
    {
        if (!m_text) {
            m_text = text;
            m_detail = detail;
            m_second = second;
        }
    }

    bool noted() const { return m_text.has_value(); }

    // The message, its details made safe for a terminal; empty when there was no mistake.
    QString in(ToolLanguage language) const
    {
        if (!m_text)
            return QString();
        const QString text = m_text->in(language);
        if (m_detail.isNull())
            return text;
        return m_second.isNull() ? text.arg(terminalText(m_detail))
                                 : text.arg(terminalText(m_detail), terminalText(m_second));
    }

private:
    std::optional<ToolText> m_text;
    QString m_detail;
    QString m_second;
};
