/*
 * Joins the background reading of a folder to the results it fills: parts arrive through the
 * partRead signal, are moved into m_results, and the progress is then announced.
 */
#include "LabFeed.h"

LabFeed::LabFeed(QString folder, std::chrono::milliseconds poll, QObject *parent)
    : QObject(parent), m_folder(std::move(folder)), m_reading(poll)
{
    connect(&m_reading, &LabReadingThread::partRead, this, &LabFeed::take);
}

void LabFeed::start()
{
    if (m_started)
        return;
    m_started = true;
    m_reading.watch(m_folder);
}

void LabFeed::setFolder(const QString &folder)
{
    m_folder = folder;
    // The filter lives inside the results, so it is taken out before they are replaced.
    RunFilter filter = m_results.filter();
    m_results = LabResults();
    m_results.setFilter(std::move(filter));
    if (m_started)
        m_reading.watch(folder);
    emit folderChanged(folder);
}

void LabFeed::take(const std::shared_ptr<LabReading> &part)
{
    const qint64 bytesRead = part->bytesRead;
    const qint64 bytesToRead = part->bytesToRead;
    const bool complete = part->complete;
    m_results.take(std::move(*part));
    emit taken(bytesRead, bytesToRead, complete);
}
