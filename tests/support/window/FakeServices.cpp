#include "FakeServices.h"

#include <QDialog>

void NonBlockingModalShower::showModal(QDialog &window)
{
    ++count;
    window.show();
}

QString ScriptedOpenFileDialog::chooseFile(QWidget *)
{
    ++openings;
    return queue.isEmpty() ? QString() : queue.takeFirst();
}

Services FakeServices::services()
{
    return Services{clock,   random, messages, modal, openDialog, processes, [this] { ++endProgramCalls; },
                    registry};
}
