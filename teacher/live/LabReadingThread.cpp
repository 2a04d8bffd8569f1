#include "LabReadingThread.h"

#include "LabFolderWatcher.h"

LabReadingThread::LabReadingThread(std::chrono::milliseconds poll, QObject *parent)
    : QObject(parent), m_poll(poll)
{
    m_thread.setObjectName(QStringLiteral("lab folder"));
}

LabReadingThread::~LabReadingThread()
{
    // Deleted on its own thread, which ends with it: its timers and watcher belong there.
    if (m_watcher)
        m_watcher->deleteLater();
    m_thread.quit();
    m_thread.wait();
}

void LabReadingThread::watch(const QString &folder)
{
    if (m_watcher)
        m_watcher->deleteLater(); // on its own thread, once its reading is over
    // Started with the first folder read, not with the window.
    if (!m_thread.isRunning())
        m_thread.start();
    m_watcher = new LabFolderWatcher(folder, ++m_generation, m_poll);
    m_watcher->moveToThread(&m_thread);
    connect(m_watcher, &LabFolderWatcher::partRead, this, [this](const std::shared_ptr<LabReading> &part) {
        if (part->generation == m_generation)
            emit partRead(part);
    });
    QMetaObject::invokeMethod(m_watcher, &LabFolderWatcher::start, Qt::QueuedConnection);
}
