#include "FixedDialogWindow.h"

FixedDialogWindow::FixedDialogWindow(const QRect &clientPlace, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setFixedSize(clientPlace.size());
    setGeometry(clientPlace);
}

// Esc and the close request both end up here; QDialog then keeps a window that is still shown.
void FixedDialogWindow::reject() {}
