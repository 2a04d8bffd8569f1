#pragma once

#include "LabFolderReader.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>

// Reads one results folder on the thread it lives on: at once, whenever the system says the folder
// or one of its logs changed, and every `poll` besides, since a network share does not always say
// when another computer wrote to it. Changes that come while a reading is under way are taken in
// by the next one.
class LabFolderWatcher : public QObject
{
    Q_OBJECT

public:
    LabFolderWatcher(const QString &folder, quint64 generation, std::chrono::milliseconds poll);

public slots:
    // Starts the watching and the polling; called on the watcher's own thread.
    void start();
    // A reading as soon as the thread is free.
    void readSoon();

signals:
    // Each part of each reading, in order; the receiver owns it.
    void partRead(std::shared_ptr<LabReading> part);

private:
    void read();
    void watchWhatIsThere();

    LabFolderReader m_reader;
    std::chrono::milliseconds m_pollInterval;
    QFileSystemWatcher *m_watcher = nullptr;
    QTimer *m_soon = nullptr;
    QTimer *m_poll = nullptr;
};
