#pragma once

#include "PupilRecord.h"

#include <QDialog>

#include <functional>

// Dialog: the registration window. Stores the pupil's class, letter, name and school number.
class Dialog : public QDialog
{
    Q_OBJECT

public:
    Dialog(PupilRecord &pupil, std::function<void()> confirmed, QWidget *parent);

private:
    PupilRecord &m_pupil;
    std::function<void()> m_confirmed;
};
