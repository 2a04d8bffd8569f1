/*
 * Sends text to a widget as one key click per QChar, unmodified.
 */
#include "Typing.h"

#include <QTest>

void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
