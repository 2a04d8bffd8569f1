/*
 * Blocks in the dialog's own event loop and drops its result code.
 */
#include "ModalShower.h"

#include <QDialog>

void BlockingModalShower::showModal(QDialog &window)
{
    window.exec();
}
