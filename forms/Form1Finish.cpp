#include "Form1.h"

#include "ModalShower.h"
#include "Resultat.h"

#include <QLabel>
#include <QPushButton>

void Form1::Command2_Click()
{
    // The grade and the wrong answers are in the results window already; the pupil's data and the
    // counts go in just before it shows.
    Resultat &results = resultat();
    const TestState &state = m_engine.state();
    results.Label5->setText(m_pupil.PupilClass);
    results.Label6->setText(m_pupil.PupilName);
    results.Label7->setText(m_pupil.PupilSchool);
    results.Label8->setText(state.QuestionCount.text());
    results.Label9->setText(state.CorrectCount.text());
    results.Label11->setText(m_pupil.PupilLetter);
    // Its OK ends the program; should the window close any other way, the test stays finished.
    m_services.modal.showModal(results);
    Command2->setEnabled(false);
}
