#pragma once

#include "LabLogTail.h"
#include "LabReading.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <set>

// Reads a lab's results folder as it grows. Each reading lists the logs, as talmir-report lists them,
// and reads only what each gained since the last reading; the new lines are read by talmir-report's own
// line reader, a few megabytes at a time on several threads, and delivered in the order of the
// logs and their lines. Runs on whichever thread calls it, one reading at a time.
class LabFolderReader
{
public:
    using Delivery = std::function<void(LabReading &&part)>;

    explicit LabFolderReader(QString folder, quint64 generation = 0);
    LabFolderReader(const LabFolderReader &) = delete;
    LabFolderReader &operator=(const LabFolderReader &) = delete;
    ~LabFolderReader();

    const QString &folder() const { return m_folder; }

    // One reading of the folder: what is new, delivered in parts as it is read, the last part complete.
    void read(const Delivery &deliver);
    // The paths of the logs that the last reading listed.
    const QStringList &listedLogs() const { return m_listed; }

private:
    struct Tail
    {
        std::unique_ptr<LabLogTail> reader;
        std::optional<QString> unreachable; // as last delivered
    };

    void lookForStoredCopies(LabReading &part, const std::set<LabTestKey> &testsSeen);

    QString m_folder;
    quint64 m_generation;
    std::map<QString, Tail> m_tails; // by file name
    QStringList m_listed;
    std::set<LabTestKey> m_copiesSought;
    std::set<LabTestKey> m_copiesFound;
};
