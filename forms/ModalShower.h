#pragma once

class QDialog;

// Shows a window modally and returns when it is hidden or closed. Tests replace it with one that
// shows the window without blocking, so they can drive it like a pupil would.
class ModalShower
{
public:
    virtual ~ModalShower() = default;
    virtual void showModal(QDialog &window) = 0;
};

class BlockingModalShower final : public ModalShower
{
public:
    void showModal(QDialog &window) override;
};
