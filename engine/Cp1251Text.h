#pragma once

#include <QByteArray>
#include <QStringView>

// Text as the protocol file stores it: one byte per character in code page 1251. Kazakh letters
// typed as real Unicode letters become the placement characters of the Kazakh display font, so the
// file reads right in that font; any other character that the code page lacks becomes "?".
QByteArray toCodePage1251(QStringView text);
