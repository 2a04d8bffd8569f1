#include "LabScanWorker.h"

#include <QFileInfo>

LabScanWorker::LabScanWorker(const QString &folder, quint64 generation) : m_reader(folder, generation) {}

void LabScanWorker::start()
{
    // Made here, so that they belong to this thread and their signals are handled on it.
    m_watcher = new QFileSystemWatcher(this);
    m_soon = new QTimer(this);
    m_soon->setSingleShot(true);
    m_poll = new QTimer(this);
    m_poll->setInterval(PollMs);
    connect(m_soon, &QTimer::timeout, this, &LabScanWorker::look);
    connect(m_poll, &QTimer::timeout, this, &LabScanWorker::lookSoon);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &LabScanWorker::lookSoon);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &LabScanWorker::lookSoon);
    m_poll->start();
    look();
}

void LabScanWorker::lookSoon()
{
    if (m_soon && !m_soon->isActive())
        m_soon->start(0);
}

void LabScanWorker::look()
{
    m_reader.scan([this](LabScan &&part) { emit scanned(std::make_shared<LabScan>(std::move(part))); });
    watchWhatIsThere();
}

void LabScanWorker::watchWhatIsThere()
{
    // A folder or a log that went away drops out of the watcher; when it is back it is watched again.
    QStringList paths = m_reader.listedLogs();
    if (QFileInfo(m_reader.folder()).isDir())
        paths.append(m_reader.folder());
    const QStringList watched = m_watcher->files() + m_watcher->directories();
    paths.removeIf([&](const QString &path) { return watched.contains(path); });
    if (!paths.isEmpty())
        m_watcher->addPaths(paths);
}
