#include "Form1.h"

#include "ModalShower.h"
#include "Resultat.h"

#include <QPushButton>

void Form1::Command2_Click()
{
    // The grade and the wrong answers are in the results window already; the pupil's data and the
    // counts go in just before it shows.
    Resultat &results = resultat();
    results.showPupilAndCounts(m_pupil, m_engine.state());
    // Its OK ends the program; should the window close any other way, the test stays finished.
    m_services.modal.showModal(results);
    Command2->setEnabled(false);
}
