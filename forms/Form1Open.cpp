#include "Form1.h"

#include "OpenFileDialog.h"

#include <QPushButton>

void Form1::mnuOpen_Click()
{
    const QString fileName = m_services.openDialog.chooseFile(this);
    m_engine.loadTestFile(fileName);
    // A pupil who registered before opening the test sees Next disabled until a test is there.
    if (m_engine.state().TestLoaded && !Command1->isHidden())
        Command1->setEnabled(true);
}
