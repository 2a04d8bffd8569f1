#pragma once

#include <QListWidget>

// The questions of the test, one a row. A row dragged to another place is not moved by the list
// itself: it asks for the move, so that the document makes it (and can undo it) and the list then
// shows the result like any other change.
class QuestionListWidget final : public QListWidget
{
    Q_OBJECT

public:
    explicit QuestionListWidget(QWidget *parent = nullptr);

signals:
    // Question `from` is to stand at place `to` (both from 0, `to` counted after it is taken out).
    void moveRequested(int from, int to);

protected:
    void dropEvent(QDropEvent *event) override;
};
