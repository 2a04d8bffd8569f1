/*
 * Builds the main window on the fakes, shows it, and finds its windows by name.
 */
#include "WindowFixture.h"

#include "Dialog.h"
#include "Resultat.h"

#include <QTest>

WindowFixture::WindowFixture(Edition edition)
{
    show(edition);
}

Form1 &WindowFixture::show(Edition edition)
{
    return show(edition, fakes.services());
}

Form1 &WindowFixture::show(Edition edition, const Services &services)
{
    // The old window is destroyed before its successor is built, so references from an earlier
    // show() dangle.
    form.reset();
    form = std::make_unique<Form1>(edition, pupil, services);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        qWarning("main window not exposed");
    return *form;
}

QWidget &WindowFixture::window(const QString &name)
{
    if (name == u"Dialog")
        return form->dialog();
    if (name == u"Resultat")
        return form->resultat();
    // Any unrecognised name, even a misspelled one, gives the main window.
    return *form;
}
