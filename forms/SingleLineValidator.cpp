#include "SingleLineValidator.h"

#include "SingleLineText.h"

QValidator::State SingleLineValidator::validate(QString &input, int &) const
{
    // One blank for each character, so the cursor stays where the insertion put it.
    input = singleLine(input);
    return Acceptable;
}
