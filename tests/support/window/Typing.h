#pragma once

#include <QString>

class QWidget;

// Types `text` into `widget` one character at a time, as key presses that carry the character.
// QTest::keyClicks cannot send Cyrillic letters.
void typeText(QWidget *widget, const QString &text);
