#include "SystemErrorWords.h"

#include <QtGlobal>

QString systemErrorWords(int code)
{
    return qt_error_string(code);
}
