#pragma once

#include <QString>

class QWidget;

// The program's one kind of message: modal, the text, a single OK button, no icon, the caption
// "Тальмир". Tests put a recorder in its place.
class MessageBox
{
public:
    virtual ~MessageBox() = default;
    // Returns once the user has pressed OK.
    virtual void show(QWidget *parent, const QString &text) = 0;
};

class ModalMessageBox final : public MessageBox
{
public:
    void show(QWidget *parent, const QString &text) override;
};
