#include "Form1.h"

#include <QPushButton>

void Form1::mnuRus_Click()
{
    Command3->show();
}

void Form1::mnuKaz_Click()
{
    Command3->show();
}

void Form1::mnuUstanov_Click() {}

bool Form1::IsFile(const QString &windowsPattern)
{
    Q_UNUSED(windowsPattern);
    return false;
}
