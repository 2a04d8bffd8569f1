#pragma once

#include "LabScan.h"

#include <QObject>
#include <QString>
#include <QThread>

#include <memory>

class LabScanWorker;

// Keeps one results folder read on a thread of its own (LabScanWorker) and hands what it finds to
// the thread that made this object, so that a slow or vanished network share never holds the
// window. Parts that a folder no longer watched sends late are dropped.
class LabFolderWatcher : public QObject
{
    Q_OBJECT

public:
    explicit LabFolderWatcher(QObject *parent = nullptr);
    ~LabFolderWatcher() override;

    // Reads `folder` from now on, from the start of each of its logs.
    void watch(const QString &folder);
    const QString &folder() const { return m_folder; }
    // A look as soon as the reading thread is free, besides the watching and the polling.
    void lookNow();

signals:
    // Each part of each look at the folder, in order.
    void scanned(std::shared_ptr<LabScan> part);

private:
    QThread m_thread;
    LabScanWorker *m_worker = nullptr;
    quint64 m_generation = 0;
    QString m_folder;
};
