#pragma once

#include <QValidator>

// Keeps a text box on one line however text gets in (typed, pasted with Ctrl+V or the context
// menu, the X11 selection, dropped, set by the program): a line break or other control character
// becomes a blank as it arrives. A text cut by the box's length limit keeps whole characters: the
// half of a character beyond U+FFFF that the cut leaves goes. Everything else stands as typed,
// untrimmed.
class SingleLineValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &position) const override;
};
