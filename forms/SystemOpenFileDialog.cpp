#include "SystemOpenFileDialog.h"

#include <QFileDialog>

QString SystemOpenFileDialog::chooseFile(QWidget *parent)
{
    return QFileDialog::getOpenFileName(parent);
}
