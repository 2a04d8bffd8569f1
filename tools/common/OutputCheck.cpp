/*
 * Flushes a tool's output and turns a failed flush, or an earlier failed stdio write, into one
 * translated line on the error stream.
 */
#include "OutputCheck.h"

#include "SystemErrorText.h"
#include "SystemErrorWords.h"
#include "TerminalText.h"
#include "WriteText.h"

#include <QFileDevice>

#include <cerrno>
#include <cstdio>

#include <unistd.h>

bool outputReached(QIODevice &out, QIODevice &err, ToolLanguage language)
{
    constexpr ToolText NotWritten{u"стандартный вывод не записан: %1\n", u"standard output not written: %1\n",
                                  u"стандартты шығыс жазылмады: %1\n"};
    auto *file = qobject_cast<QFileDevice *>(&out);
    if (!file)
        return true;
    // Cleared so that an errno found below was set since the flush began, not left by an older
    // call.
    errno = 0;
    const bool flushed = file->flush() && file->error() == QFileDevice::NoError;
    // stdio keeps an earlier failed write to itself; its error mark stays set.
    const bool stdioFailed = file->handle() == STDOUT_FILENO && std::ferror(stdout);
    if (flushed && !stdioFailed)
        return true;
    // When only stdio's mark is set, errno may still be 0, the earlier reason being gone; EIO then
    // stands in.
    const QString reason = file->error() != QFileDevice::NoError ? fileErrorWords(*file)
                                                                 : systemErrorWords(errno != 0 ? errno : EIO);
    writeText(err, NotWritten.in(language).arg(terminalText(systemErrorText(reason, language))));
    return false;
}
