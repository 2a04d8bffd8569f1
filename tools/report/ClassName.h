#pragma once

#include <QString>

// A class as typed, for comparing and ordering: without blanks, in capitals, and with the Latin
// letters that look like Cyrillic ones made Cyrillic, so that "9A" typed on a Latin keyboard layout is
// the class of the pupils who typed the Cyrillic А, and classes keep the Cyrillic alphabet's order.
QString comparableClass(const QString &text);

// A class and its letter as every table and heading shows them: "9 А", "11" with no letter.
QString shownClass(const QString &pupilClass, const QString &pupilLetter);
