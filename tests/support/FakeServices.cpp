/*
 * Test doubles that note what they were asked and return at once, so that no dialog halts a test.
 */
#include "FakeServices.h"

#include <QDialog>

void FakeRandom::seed(float seed)
{
    seeds.append(seed);
}

double FakeRandom::next()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine);
}

void NonBlockingModalShower::showModal(QDialog &window)
{
    ++count;
    window.show();
}

QString ScriptedOpenFileDialog::chooseFile(QWidget *)
{
    ++openings;
    // An empty queue answers as a cancelled dialog does, with a null path.
    return queue.isEmpty() ? QString() : queue.takeFirst();
}

Services FakeServices::services()
{
    return Services{clock,   random, messages, modal, openDialog, processes, [this] { ++endProgramCalls; },
                    registry};
}
