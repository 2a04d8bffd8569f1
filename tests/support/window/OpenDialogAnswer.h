#pragma once

#include <QString>

#include <functional>

class QFileDialog;

// Answers the next Open dialog as a user would, once it shows: `look` sees the dialog first, then
// the file `fileName` of the folder it shows is chosen, or with no name the dialog is cancelled.
// Qt's own dialog is answered through Qt; Windows' own dialog takes no answer from Qt: there the
// name is typed into its name box and its Open or Cancel button pressed by the window's command.
// A dialog that never shows is left alone after 20 s.
void answerOpenDialog(const QString &fileName, std::function<void(QFileDialog &)> look = {});
