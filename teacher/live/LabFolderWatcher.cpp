#include "LabFolderWatcher.h"

#include "LabScanWorker.h"

LabFolderWatcher::LabFolderWatcher(QObject *parent) : QObject(parent)
{
    m_thread.setObjectName(QStringLiteral("lab folder"));
    m_thread.start();
}

LabFolderWatcher::~LabFolderWatcher()
{
    // Deleted on its own thread, which ends with it: its timers and watcher belong there.
    if (m_worker)
        m_worker->deleteLater();
    m_thread.quit();
    m_thread.wait();
}

void LabFolderWatcher::watch(const QString &folder)
{
    if (m_worker)
        m_worker->deleteLater(); // on its own thread, once its look is over
    m_folder = folder;
    m_worker = new LabScanWorker(folder, ++m_generation);
    m_worker->moveToThread(&m_thread);
    connect(m_worker, &LabScanWorker::scanned, this, [this](const std::shared_ptr<LabScan> &part) {
        if (part->generation == m_generation)
            emit scanned(part);
    });
    QMetaObject::invokeMethod(m_worker, &LabScanWorker::start, Qt::QueuedConnection);
}

void LabFolderWatcher::lookNow()
{
    if (m_worker)
        QMetaObject::invokeMethod(m_worker, &LabScanWorker::lookSoon, Qt::QueuedConnection);
}
