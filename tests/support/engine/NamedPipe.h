#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <QUuid>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

#ifdef _WIN32
#include <windows.h>
#undef MessageBox // the window tests' own MessageBox, not the system's macro
#endif

// A FIFO named like a test file, for the readers that must refuse it instead of waiting for a
// writer. A reader that does block on it is set free again, so that a test fails instead of hanging.
// On Windows it is a named pipe waiting for a client, "\\.\pipe\<unique>-<name>": a pipe lives
// in no folder there.
class NamedPipe
{
public:
#ifdef _WIN32
    explicit NamedPipe(const QString &name = QStringLiteral("test.txt"))
        : m_path(QStringLiteral("//./pipe/") + QUuid::createUuid().toString(QUuid::WithoutBraces) + u'-' +
                 name)
    {
        m_pipe = ::CreateNamedPipeW(
            reinterpret_cast<const wchar_t *>(QString(m_path).replace(u'/', u'\\').utf16()),
            PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, PIPE_UNLIMITED_INSTANCES, 4096, 4096, 0, nullptr);
        m_made = m_pipe != INVALID_HANDLE_VALUE;
    }
    ~NamedPipe()
    {
        if (m_made)
            ::CloseHandle(m_pipe);
    }
    NamedPipe(const NamedPipe &) = delete;
    NamedPipe &operator=(const NamedPipe &) = delete;
#else
    explicit NamedPipe(const QString &name = QStringLiteral("test.txt")) : m_path(m_dir.filePath(name))
    {
        m_made = ::mkfifo(QFile::encodeName(m_path).constData(), 0600) == 0;
    }
#endif
    bool made() const
    {
        return m_made;
    }
    const QString &path() const
    {
        return m_path;
    }

    // Whether `read` (something that opens the pipe) returns within `limit`. When it does not, the
    // writing end is opened once, so the blocked open returns and `read` can finish.
    template <typename Read> bool returnsWithin(std::chrono::milliseconds limit, Read read) const
    {
        std::future<void> done = std::async(std::launch::async, read);
        if (done.wait_for(limit) == std::future_status::ready)
            return true;
#ifndef _WIN32
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
#endif
        done.wait();
        return false;
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
    bool m_made = false;
#ifdef _WIN32
    HANDLE m_pipe = INVALID_HANDLE_VALUE;
#endif
};
