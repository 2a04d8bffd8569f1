#pragma once

#include "TerminalText.h"

#include <QString>

// Text for the page: markup characters escaped (the page quotes its attributes with '"'), control
// characters (which HTML does not allow, and the bidirectional ones that would turn the page's
// text round) shown as "?".
inline QString pageText(const QString &text)
{
    return terminalText(text).toHtmlEscaped();
}
