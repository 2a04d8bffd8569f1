#pragma once

#include "OpenFileDialog.h"

// The real Open dialog with the program's presets.
class SystemOpenFileDialog final : public OpenFileDialog
{
public:
    QString chooseFile(QWidget *parent) override;
};
