#pragma once

#include "LabReading.h"

#include <QObject>
#include <QString>
#include <QThread>

#include <chrono>
#include <memory>

class LabFolderWatcher;

// Keeps one results folder read on a thread of its own (LabFolderWatcher) and hands what it finds to
// the thread that made this object, so that a slow or vanished network share never holds the
// window. Parts that a folder no longer watched sends late are dropped.
class LabReadingThread : public QObject
{
    Q_OBJECT

public:
    // `poll`: how often the folder is read besides when the system says that it changed.
    explicit LabReadingThread(std::chrono::milliseconds poll, QObject *parent = nullptr);
    ~LabReadingThread() override;

    // Reads `folder` from now on, from the start of each of its logs.
    void watch(const QString &folder);

signals:
    // Each part of each reading of the folder, in order.
    void partRead(std::shared_ptr<LabReading> part);

private:
    QThread m_thread;
    std::chrono::milliseconds m_poll;
    LabFolderWatcher *m_watcher = nullptr;
    quint64 m_generation = 0;
};
