/*
 * Blocks in a nested event loop until the box closes, so timers keep firing meanwhile.
 */
#include "MessageBox.h"

#include "CommonTexts.h"

#include <QMessageBox>

void ModalMessageBox::show(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, CommonTexts::ApplicationTitle.toString(), text, QMessageBox::Ok,
                    parent);
    box.exec();
}
