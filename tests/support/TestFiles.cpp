/*
 * Gives tests a scratch data folder and builds test files, from lines of text to the bytes on
 * disk.
 */
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

// The old value is read before it is replaced, and whether it was set at all is kept apart, so
// that the destructor can tell an unset variable from an empty one.
ScratchHome::ScratchHome()
    : m_previous(qgetenv("XDG_DATA_HOME")), m_hadPrevious(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
{
    qputenv("XDG_DATA_HOME", m_dir.path().toLocal8Bit());
}

ScratchHome::~ScratchHome()
{
    if (m_hadPrevious)
        qputenv("XDG_DATA_HOME", m_previous);
    else
        qunsetenv("XDG_DATA_HOME");
}

QString ScratchHome::write(const QString &relativePath, const QByteArray &bytes) const
{
    const QString full = m_dir.path() + u'/' + relativePath;
    QDir().mkpath(QFileInfo(full).path());
    QFile file(full);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(full));
    return full;
}

QByteArray testFileBytes(const QStringList &lines)
{
    QStringEncoder encoder("windows-1251");
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += encoder.encode(line);
        bytes += "\r\n";
    }
    return bytes;
}

QStringList testFileLines(int questions, const QStringList &trailer)
{
    // Seven lines a question, with the first answer as the key: two questions and a three-line
    // trailer make 17 lines.
    QStringList lines;
    for (int q = 1; q <= questions; ++q) {
        lines << QStringLiteral("1") << QStringLiteral("Q%1").arg(q);
        for (int a = 1; a <= 5; ++a)
            lines << QStringLiteral("A%1%2").arg(q).arg(a);
    }
    return lines + trailer;
}
