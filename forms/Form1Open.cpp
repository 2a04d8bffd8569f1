/*
 * Passes the chosen path, empty after a cancel, to the engine, then re-evaluates Next.
 */
#include "Form1.h"

#include "OpenFileDialog.h"

void Form1::mnuOpen_Click()
{
    const QString fileName = m_services.openDialog.chooseFile(this);
    m_engine.loadTestFile(fileName);
    updateNext(true);
}
