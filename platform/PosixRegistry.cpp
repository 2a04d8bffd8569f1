#include "PosixRegistry.h"

#include <QFile>
#include <QStandardPaths>

#include <cstring>

namespace {

const QByteArray ToolKey = QByteArrayLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QByteArray ToolValue = QByteArrayLiteral("PATH");

// The handle of the one key; any value other than 0 and the predefined roots serves.
constexpr Registry::Key ToolKeyHandle = 0x51;

bool sameName(const QByteArray &a, const QByteArray &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

QStringList PosixRegistry::defaultPrograms()
{
    return {QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"),
            QStringLiteral("xfce4-about"), QStringLiteral("gnome-system-monitor")};
}

PosixRegistry::PosixRegistry(QStringList programs) : m_programs(std::move(programs)) {}

qint32 PosixRegistry::RegOpenKeyExA(Key root, const QByteArray &subKey, quint32, quint32, Key &opened)
{
    if (root != LocalMachine || !sameName(subKey, ToolKey))
        return FileNotFound;
    opened = ToolKeyHandle;
    return Success;
}

qint32 PosixRegistry::RegQueryValueExA(Key key, const QByteArray &valueName, quint32 &type, char *data,
                                       quint32 &size)
{
    if (key != ToolKeyHandle)
        return InvalidHandle;
    if (!sameName(valueName, ToolValue))
        return FileNotFound;
    // Looked up at each query, so a program installed while the window is open is found.
    QString path;
    for (const QString &program : std::as_const(m_programs)) {
        path = QStandardPaths::findExecutable(program);
        if (!path.isEmpty())
            break;
    }
    if (path.isEmpty())
        return FileNotFound;

    // A text value, in the system code page, with its terminator.
    const QByteArray text = QFile::encodeName(path);
    const auto needed = quint32(text.size() + 1);
    type = TypeString;
    if (size < needed) {
        size = needed;
        return MoreData;
    }
    std::memcpy(data, text.constData(), needed);
    size = needed;
    return Success;
}

qint32 PosixRegistry::RegCloseKey(Key key)
{
    return key == ToolKeyHandle ? Success : InvalidHandle;
}
