#include "FakeServices.h"

#include <QDialog>

#include <stdexcept>
#include <utility>

void NonBlockingModalShower::showModal(QDialog &window)
{
    ++count;
    window.show();
}

QString ScriptedOpenFileDialog::chooseFile(QWidget *)
{
    ++openings;
    // Each failure is cleared as it is thrown and takes no path from the queue, so a later opening
    // can still succeed.
    if (std::exchange(failsWithoutStdException, false))
        throw 42;
    if (!failure.isEmpty())
        throw std::runtime_error(std::exchange(failure, QString()).toStdString());
    return queue.isEmpty() ? QString() : queue.takeFirst();
}

Services FakeServices::services()
{
    return Services{clock,   results,    random,    messages,
                    modal,   openDialog, processes, [this] { ++endProgramCalls; },
                    registry};
}
