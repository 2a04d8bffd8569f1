#pragma once

#include <QString>

class QWidget;

// The Open dialog of the File menu (CommonDialog1). Returns the full path chosen, or the empty
// text when the pupil cancels. Tests choose the file in its place.
class OpenFileDialog
{
public:
    virtual ~OpenFileDialog() = default;
    virtual QString chooseFile(QWidget *parent) = 0;
};
