/*
 * Keeps a test away from the user's real folders and builds the bytes of its test files.
 * ScratchHome points the environment at a temporary folder and puts the old values back when it
 * goes, so it must exist before the code under test looks those folders up. The free functions
 * turn lines into code page 1251 bytes or read files back.
 */
#include "TestFiles.h"

#include "CodePage1251.h"
#include "WindowsPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

ScratchHome::ScratchHome()
{
    replaceVariable("XDG_DATA_HOME", m_dir.path());
    replaceVariable("XDG_CONFIG_HOME", m_dir.path() + QStringLiteral("/config"));
    // The same two folders where the system names them by its own variables.
    replaceVariable("LOCALAPPDATA", m_dir.path());
    replaceVariable("APPDATA", m_dir.path() + QStringLiteral("/config"));
    replaceVariable("TALMIR_RESULTS_DIR", QString());
#ifdef _WIN32
    // Where the system's drive C: is the real one: the scratch drive lies where it does on Debian.
    WindowsPaths::setDriveCForTests(m_dir.path() + QStringLiteral("/talmir/drive_c"));
#endif
}

ScratchHome::~ScratchHome()
{
#ifdef _WIN32
    WindowsPaths::setDriveCForTests(QString());
#endif
    // A variable that was unset before is removed again, not left behind as an empty one.
    for (const SavedVariable &saved : std::as_const(m_saved)) {
        if (saved.wasSet)
            qputenv(saved.name, saved.value);
        else
            qunsetenv(saved.name);
    }
}

void ScratchHome::replaceVariable(const char *name, const QString &value)
{
    // Saved before the change. qgetenv gives an empty array for both an unset and an empty
    // variable, so wasSet tells them apart.
    m_saved.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, QFile::encodeName(value));
}

QString ScratchHome::write(const QString &relativePath, const QByteArray &bytes) const
{
    const QString full = m_dir.path() + u'/' + relativePath;
    QDir().mkpath(QFileInfo(full).path());
    QFile file(full);
    // A short write also ends the program, so a test never goes on with a truncated file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(full));
    return full;
}

QByteArray testFileBytes(const QStringList &lines, const char *lineEnd)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += codePage1251Bytes(line);
        bytes += lineEnd;
    }
    return bytes;
}

QByteArray codePage1251Bytes(QStringView text)
{
    const CodePage1251::ByteTable &table = CodePage1251::byteTable();
    QByteArray bytes;
    bytes.reserve(text.size());
    // A negative table entry marks a character with no byte in the code page.
    for (const QChar c : text)
        bytes += table[c.unicode()] < 0 ? '?' : char(table[c.unicode()]);
    return bytes;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // An empty file and an unreadable one give the same result.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray referenceFile(const QString &name)
{
    QFile file(QStringLiteral(TALMIR_TEST_DATA_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the reference file %s", qPrintable(file.fileName()));
    return file.readAll();
}

QStringList testFileLines(int questions, const QStringList &trailer)
{
    QStringList lines;
    // Seven lines a question: 2 questions and a trailer of 3 make 17 lines, and answer 3 of
    // question 2 is "A23".
    for (int q = 1; q <= questions; ++q) {
        lines << QStringLiteral("1") << QStringLiteral("Q%1").arg(q);
        for (int a = 1; a <= 5; ++a)
            lines << QStringLiteral("A%1%2").arg(q).arg(a);
    }
    return lines + trailer;
}
