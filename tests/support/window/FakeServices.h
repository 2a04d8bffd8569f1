#pragma once

#include "FakeClock.h"
#include "FakeRandom.h"
#include "FakeRegistry.h"
#include "MessageBox.h"
#include "ModalShower.h"
#include "OpenFileDialog.h"
#include "ProcessStarter.h"
#include "ResultsDestination.h"
#include "Services.h"

#include <QStringList>

// Records every message instead of showing it.
class RecordingMessageBox final : public MessageBox
{
public:
    QStringList shown;
    void show(QWidget *, const QString &text) override { shown.append(text); }
};

// Shows a modal window without blocking, so the test can drive it and then go on.
class NonBlockingModalShower final : public ModalShower
{
public:
    int count = 0;
    void showModal(QDialog &window) override;
};

// Returns the paths a test queued, one per opening; the empty text (a cancel) once they run out.
class ScriptedOpenFileDialog final : public OpenFileDialog
{
public:
    QStringList queue;
    int openings = 0;
    QString failure; // when set, the next opening throws a std::runtime_error with this text
    bool failsWithoutStdException = false; // the next opening throws an int, as foreign code might
    QString chooseFile(QWidget *) override;
};

// Records every program it was asked to start; starts nothing.
class RecordingProcessStarter final : public ProcessStarter
{
public:
    QList<DetachedProgram> started;
    bool succeed = true;
    bool startDetached(const DetachedProgram &program) override
    {
        started.append(program);
        return succeed;
    }
};

// All the fakes together, handed to a window as its Services.
struct FakeServices
{
    FakeClock clock;
    // The real folder and host name: the window tests point the folder elsewhere through the
    // scratch home's environment, as a teacher would.
    SystemResultsDestination results;
    FakeRandom random;
    RecordingMessageBox messages;
    NonBlockingModalShower modal;
    ScriptedOpenFileDialog openDialog;
    RecordingProcessStarter processes;
    FakeRegistry registry;
    int endProgramCalls = 0;

    Services services();
};
