#pragma once

#include <QByteArray>
#include <QList>
#include <QStringView>

// Text as the protocol file stores it: one byte per character in code page 1251. Kazakh letters
// typed as real Unicode letters become the placement characters of the Kazakh display font, so the
// file reads right in that font; any other character that the code page lacks becomes "?".
QByteArray toCodePage1251(QStringView text);

// The characters of `text` that toCodePage1251 would write as "?", in their order in `text`.
QList<char32_t> charactersOutsideCodePage1251(QStringView text);
