#include "SingleLineValidator.h"

#include "SingleLineText.h"
#include "WellFormedText.h"

#include <algorithm>

QValidator::State SingleLineValidator::validate(QString &input, int &position) const
{
    // Each side of the cursor on its own, so that it stays where the insertion put it: a breaking
    // character becomes one blank, a lone surrogate goes.
    const auto clean = [](QStringView part) { return replaceLoneSurrogates(singleLine(part), {}); };
    const qsizetype cursor = std::clamp<qsizetype>(position, 0, input.size());
    const QString before = clean(QStringView(input).first(cursor));
    input = before + clean(QStringView(input).sliced(cursor));
    position = int(before.size());
    return Acceptable;
}
