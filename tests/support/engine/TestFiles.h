#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A scratch folder that stands in for the user's data folder ($XDG_DATA_HOME) while it lives, so
// drive C:, the font folder and the results folder of a test never touch the real ones. Its
// "config" folder stands in for $XDG_CONFIG_HOME, and TALMIR_RESULTS_DIR is unset meanwhile.
class ScratchHome
{
public:
    ScratchHome();
    ~ScratchHome();
    QString path() const { return m_dir.path(); }
    // Writes `bytes` to `relativePath` below the scratch folder and returns the full path.
    QString write(const QString &relativePath, const QByteArray &bytes) const;

private:
    struct SavedVariable
    {
        const char *name;
        bool wasSet;
        QByteArray value;
    };
    // Sets `name` to `value` (unsets it when null) until the scratch folder goes.
    void replaceVariable(const char *name, const QString &value);

    QTemporaryDir m_dir;
    QList<SavedVariable> m_saved;
};

// `lines` in code page 1251, each ended by `lineEnd`: the bytes of a test file or of protocol
// records as the program reads and writes them.
QByteArray testFileBytes(const QStringList &lines, const char *lineEnd = "\r\n");

// `text` in code page 1251 as the system's converter has it, "?" for what it lacks (no Kazakh
// placement: the tests give the bytes they mean).
QByteArray codePage1251Bytes(QStringView text);

// The bytes of the file at `path`, empty when it cannot be read.
QByteArray fileBytes(const QString &path);

// The bytes of the reference file `name` in tests/data.
QByteArray referenceFile(const QString &name);

// A test file of `questions` records (key 1, question "Qn", answers "An1".."An5") followed by
// `trailer` lines.
QStringList testFileLines(int questions, const QStringList &trailer);
