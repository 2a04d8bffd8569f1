#pragma once

#include <QString>
#include <QStringView>

#include <algorithm>

// Text that came from a file or a path, made safe for a terminal: every control character (C0, DEL
// and C1, ESC among them) shows as "?", so a file cannot move the cursor, erase what a tool printed
// before or paint a false verdict. Whatever a tool prints to standard output or standard error
// goes through here, except its own line ends; JSON and CSV keep their own escaping.
inline QString terminalText(QStringView text)
{
    QString safe = text.toString();
    std::replace_if(
        safe.begin(), safe.end(), [](QChar c) { return c.category() == QChar::Other_Control; }, u'?');
    return safe;
}
