#pragma once

#include <QString>
#include <QStringView>

// `text` with every lone surrogate (half of a character beyond U+FFFF, as a cut in the wrong place
// leaves it) as `replacement`: the Unicode replacement character unless told, nothing at all with
// an empty one. UTF-8 has no form for a lone surrogate, so a text written without this does not read
// back: a JSON reader refuses the escape "\ud83d" standing alone.
QString replaceLoneSurrogates(QStringView text, QStringView replacement = u"\uFFFD");
