#pragma once

#include <QString>

#include <algorithm>

// Text that came from a file or a path, made safe for a terminal: every control character (C0, DEL
// and C1, ESC among them) shows as "?", so a file cannot move the cursor, erase what a tool printed
// before or paint a false verdict. Whatever a tool prints to standard output or standard error
// goes through here, except its own line ends; JSON and CSV keep their own escaping. One character
// stays one character, so column widths are the same before and after.
inline QString terminalText(QString text)
{
    const auto isControl = [](QChar c) { return c.category() == QChar::Other_Control; };
    if (std::any_of(text.cbegin(), text.cend(), isControl))
        std::replace_if(text.begin(), text.end(), isControl, u'?');
    return text;
}
