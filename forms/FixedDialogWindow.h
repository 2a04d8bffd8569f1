#pragma once

#include <QDialog>

// A window with a fixed dialog frame, no buttons in its title bar and no task bar entry, whose client
// area opens at a fixed place on the screen. Only its own controls dismiss it: Esc and the window
// manager's close request are refused, so a pupil cannot leave it by accident.
class FixedDialogWindow : public QDialog
{
    Q_OBJECT

public:
    FixedDialogWindow(const QRect &clientPlace, QWidget *parent);

    void reject() override;
};
