#pragma once

#include "LabFolderReader.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <memory>

// Reads one results folder on the thread it lives on: at once, whenever the system says the folder
// or one of its logs changed, and every two seconds besides, since a network share does not always
// say when another computer wrote to it. Changes that come while a look is under way are taken in
// by the next one.
class LabScanWorker : public QObject
{
    Q_OBJECT

public:
    static constexpr int PollMs = 2000;

    LabScanWorker(const QString &folder, quint64 generation);

public slots:
    // Starts the watching and the polling; called on the worker's own thread.
    void start();
    // A look as soon as the thread is free.
    void lookSoon();

signals:
    // Each part of each look, in order; the receiver owns it.
    void scanned(std::shared_ptr<LabScan> part);

private:
    void look();
    void watchWhatIsThere();

    LabFolderReader m_reader;
    QFileSystemWatcher *m_watcher = nullptr;
    QTimer *m_soon = nullptr;
    QTimer *m_poll = nullptr;
};
