#include "Form1.h"

#include "ModalShower.h"
#include "frmAbout.h"

void Form1::mnuHelpAbout_Click()
{
    // A fresh box at every opening; it deletes itself when it is unloaded.
    auto *box = new frmAbout(m_services.registry, m_services.processes, m_services.messages, this);
    m_services.modal.showModal(*box);
}
