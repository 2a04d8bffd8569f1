#pragma once

#include "Clock.h"
#include "MessageBox.h"
#include "ModalShower.h"
#include "ProcessStarter.h"
#include "RandomSource.h"
#include "ResultsDestination.h"
#include "Services.h"
#include "SystemOpenFileDialog.h"

// The real clock, results folder, random source, dialogs and process starter, for the programs themselves.
class SystemServices
{
public:
    Services services();

private:
    SystemClock m_clock;
    SystemResultsDestination m_results;
    SystemRandom m_random;
    ModalMessageBox m_messages;
    BlockingModalShower m_modal;
    SystemOpenFileDialog m_openDialog;
    SystemProcessStarter m_processes;
};
