#pragma once

#include "FakeServices.h"
#include "Form1.h"
#include "TestFiles.h"

#include <memory>

// A main window on fake services in a scratch data folder, shown as the program shows it. The
// registration and results windows hang off it.
struct WindowFixture
{
    ScratchHome home;
    FakeServices fakes;
    PupilRecord pupil;
    std::unique_ptr<Form1> form;

    explicit WindowFixture(Edition edition = Edition::Timed);

    // Replaces the main window by a fresh one of `edition`.
    Form1 &show(Edition edition);

    // "Form1", "Dialog" or "Resultat"; a window not yet created is created hidden, as any touch does.
    QWidget &window(const QString &name);
};
