#include "WholeFileWrite.h"

#include "OrdinaryFile.h"
#include "ReadFailureText.h"
#include "SystemErrorText.h"
#include "SystemErrorWords.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace {

inline constexpr ToolText FolderNotWritable{u"в папку «%1» нельзя записать с этой учётной записью (%2)",
                                            u"this account cannot write into the folder \"%1\" (%2)",
                                            u"бұл тіркелгі «%1» бумасына жаза алмайды (%2)"};

} // namespace

bool writeWholeFile(const QString &path, const QByteArray &bytes, ToolLanguage language, QString &reason)
{
    // A device, a pipe or a folder in its place is never replaced by a file. Asked of the system
    // by opening it: Windows' devices (NUL, CON) are in no folder.
    if (const OrdinaryFile existing(path); existing.failure() == OrdinaryFile::Failure::NotOrdinary) {
        reason = readFailureText(OrdinaryFile::Failure::NotOrdinary, {}, 0, language);
        return false;
    }
    const QFileInfo target(path);
    QSaveFile file(path);
    // Unbuffered, so that a short write (a full disk, the file-size limit) shows in the count; the
    // system's reason is then in errno.
    qint64 written = -1;
    const bool opened = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (opened)
        written = file.write(bytes);
    if (written == bytes.size() && file.commit())
        return true;
    const QString systemReason =
        written >= 0 && written < bytes.size() ? systemErrorWords(errno) : fileErrorWords(file);
    reason = systemErrorText(systemReason, language);
    // The new file is made beside the old one: a folder that refuses it is what the teacher must
    // change, so it is named.
    const QFileInfo folder(target.absolutePath());
    const bool refused = systemReason == systemErrorWords(EACCES) ||
                         systemReason == systemErrorWords(EPERM) || systemReason == systemErrorWords(EROFS);
    if (!opened && refused && folder.isDir())
        reason =
            FolderNotWritable.in(language).arg(QDir::toNativeSeparators(folder.absoluteFilePath()), reason);
    return false;
}
