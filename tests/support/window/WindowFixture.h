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

    // No window yet: the test sets the fakes up, then calls show().
    WindowFixture() = default;
    // A window of `edition`, shown at once.
    explicit WindowFixture(Edition edition);

    // Replaces the main window by a fresh one of `edition`, shown and exposed.
    Form1 &show(Edition edition);
    // The same on `services` in place of the fakes' own, for a test that swaps one of them.
    Form1 &show(Edition edition, const Services &services);

    // "Form1", "Dialog" or "Resultat"; a window not yet created is created hidden, as any touch does.
    QWidget &window(const QString &name);
};
