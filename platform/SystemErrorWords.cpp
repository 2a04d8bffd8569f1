/*
 * Passes on Qt's text for an errno value or a file's last failure.
 */
#include "SystemErrorWords.h"

#include <QFileDevice>
#include <QtGlobal>

QString systemErrorWords(int code)
{
    return qt_error_string(code);
}

QString fileErrorWords(const QFileDevice &file)
{
    return file.errorString();
}
