#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

// A FIFO named like a test file, for the readers that must refuse it instead of waiting for a
// writer. A reader that does block on it is set free again, so that a test fails instead of hanging.
class NamedPipe
{
public:
    explicit NamedPipe(const QString &name = QStringLiteral("test.txt")) : m_path(m_dir.filePath(name))
    {
        m_made = ::mkfifo(QFile::encodeName(m_path).constData(), 0600) == 0;
    }
    bool made() const { return m_made; }
    const QString &path() const { return m_path; }

    // Whether `read` (something that opens the pipe) returns within `limit`. When it does not, the
    // writing end is opened once, so the blocked open returns and `read` can finish.
    template <typename Read> bool returnsWithin(std::chrono::milliseconds limit, Read read) const
    {
        std::future<void> done = std::async(std::launch::async, read);
        if (done.wait_for(limit) == std::future_status::ready)
            return true;
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
        done.wait();
        return false;
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
    bool m_made = false;
};
