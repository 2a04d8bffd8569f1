#include "Dialog.h"

Dialog::Dialog(PupilRecord &pupil, std::function<void()> confirmed, QWidget *parent)
    : QDialog(parent), m_pupil(pupil), m_confirmed(std::move(confirmed))
{
    setObjectName(QStringLiteral("Dialog"));
}
