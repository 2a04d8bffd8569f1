#pragma once

#include <QStringView>

// The number that a text of the test file stands for: blanks, tabs and line feeds are skipped
// wherever they stand; then an optional sign, digits with at most one decimal point (always the
// full stop, whatever the locale) and an optional exponent with E or D; or &H / &O followed by a
// hexadecimal / octal integer. Reading stops at the first character that cannot continue the
// number; 0 when no digit was read.
double numericValue(QStringView text);
