#include "LabFolderWatcher.h"

#include <QFileInfo>

LabFolderWatcher::LabFolderWatcher(const QString &folder, quint64 generation, std::chrono::milliseconds poll)
    : m_reader(folder, generation), m_pollInterval(poll)
{
}

void LabFolderWatcher::start()
{
    // Made here, so that they belong to this thread and their signals are handled on it.
    m_watcher = new QFileSystemWatcher(this);
    m_soon = new QTimer(this);
    m_soon->setSingleShot(true);
    m_poll = new QTimer(this);
    m_poll->setInterval(m_pollInterval);
    connect(m_soon, &QTimer::timeout, this, &LabFolderWatcher::read);
    connect(m_poll, &QTimer::timeout, this, &LabFolderWatcher::readSoon);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &LabFolderWatcher::readSoon);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &LabFolderWatcher::readSoon);
    m_poll->start();
    read();
}

void LabFolderWatcher::readSoon()
{
    if (m_soon && !m_soon->isActive())
        m_soon->start(0);
}

void LabFolderWatcher::read()
{
    m_reader.read(
        [this](LabReading &&part) { emit partRead(std::make_shared<LabReading>(std::move(part))); });
    watchWhatIsThere();
}

void LabFolderWatcher::watchWhatIsThere()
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
