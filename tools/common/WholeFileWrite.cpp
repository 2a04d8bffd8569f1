#include "WholeFileWrite.h"

#include "ReadFailureText.h"
#include "SystemErrorText.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

bool writeWholeFile(const QString &path, const QByteArray &bytes, ToolLanguage language, QString &reason)
{
    const QFileInfo target(path);
    if (target.exists() && !target.isFile()) {
        reason = readFailureText(OrdinaryFile::Failure::NotOrdinary, {}, 0, language);
        return false;
    }
    QSaveFile file(path);
    // Unbuffered, so that a short write (a full disk, the file-size limit) shows in the count; the
    // system's reason is then in errno.
    qint64 written = -1;
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        written = file.write(bytes);
    if (written == bytes.size() && file.commit())
        return true;
    reason = systemErrorText(
        written >= 0 && written < bytes.size() ? qt_error_string(errno) : file.errorString(), language);
    return false;
}
