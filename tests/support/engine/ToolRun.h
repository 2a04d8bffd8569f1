#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include <type_traits>

// What a teacher tool's command function returned and wrote, with two buffers standing in for
// standard output and standard error.
template <typename Status> struct ToolRun
{
    Status status;
    QByteArray bytes; // standard output as written
    QString out;      // the same, read as UTF-8
    QString err;
};

// Calls `command(out, err)` on two fresh buffers.
template <typename Command> auto runTool(Command command)
{
    QBuffer out;
    QBuffer err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    auto status = command(out, err);
    return ToolRun<std::remove_cv_t<decltype(status)>>{status, out.data(), QString::fromUtf8(out.data()),
                                                       QString::fromUtf8(err.data())};
}
