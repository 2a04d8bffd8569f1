#pragma once

#include <QString>

#include <algorithm>

// A character that a file must not pass on to a terminal or a page: the control characters (C0,
// DEL and C1, ESC and BEL among them), and the bidirectional embeddings, overrides and isolates
// (U+202A to U+202E, U+2066 to U+2069), which turn the text after them round, so that a name could
// make a line read as a different verdict.
inline bool isControlCharacter(QChar c)
{
    const char16_t code = c.unicode();
    return c.category() == QChar::Other_Control || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069);
}

// Text that came from a file or a path, made safe for a terminal: every control character shows
// as "?", so a file cannot move the cursor, erase what a tool printed before or paint a false
// verdict. Whatever a tool prints to standard output or standard error goes through here, except
// its own line ends; JSON and CSV keep their own escaping. One character stays one character, so
// column widths are the same before and after.
inline QString terminalText(QString text)
{
    if (std::any_of(text.cbegin(), text.cend(), isControlCharacter))
        std::replace_if(text.begin(), text.end(), isControlCharacter, u'?');
    return text;
}
