#include "SystemOpenFileDialog.h"

#include <QDir>
#include <QFileDialog>

QString SystemOpenFileDialog::chooseFile(QWidget *parent)
{
    // The program's one filter: one entry, "Текстовые файлы(*.txt)", whose pattern "*.txt*" also lets
    // through copies such as "test.txt.bak". Only the description is shown, as on Windows.
    QFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilter(QStringLiteral("Текстовые файлы(*.txt) (*.txt*)"));
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    // The first folder the program names ("C:\WINDOWS\Рабочий стол\?\проект123") can never exist, so the
    // dialog opens in the current folder; left to itself Qt would open at the root instead.
    dialog.setDirectory(QDir::currentPath());
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}
