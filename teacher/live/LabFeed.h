#pragma once

#include "LabReadingThread.h"
#include "LabResults.h"

#include <QObject>
#include <QString>

#include <chrono>

// The lab's results folder as talmir-teacher's tabs see it: read on a thread of its own as its
// computers append to it, into one LabResults that the lab tab's views and the editor's figures
// beside each question both show. One folder for both tabs: a folder chosen in either is read by
// both from then on. Nothing is read before start(), so that the window shows first.
class LabFeed final : public QObject
{
    Q_OBJECT

public:
    LabFeed(QString folder, std::chrono::milliseconds poll, QObject *parent = nullptr);

    // Starts reading the folder; again, it does nothing.
    void start();
    bool started() const { return m_started; }
    const QString &folder() const { return m_folder; }
    // Reads `folder` from now on, from the start of each of its logs; what the last folder gave is
    // forgotten.
    void setFolder(const QString &folder);

    // The lab tab sets its filter on them; every tab reads them.
    LabResults &results() { return m_results; }
    const LabResults &results() const { return m_results; }

signals:
    // A part of a reading was taken into results(): how far that reading has come.
    void taken(qint64 bytesRead, qint64 bytesToRead, bool complete);
    void folderChanged(const QString &folder);

private:
    void take(const std::shared_ptr<LabReading> &part);

    QString m_folder;
    bool m_started = false;
    LabResults m_results;
    LabReadingThread m_reading;
};
