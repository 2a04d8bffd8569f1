#pragma once

#include "OrdinaryFile.h"
#include "SystemErrorText.h"
#include "ToolText.h"

// Why a tool could not read a file it was given, in the tool's language: the system's reason
// for a file that cannot be opened or read, the tool's for one that it refused unread.
inline QString readFailureText(OrdinaryFile::Failure failure, const QString &systemReason, qint64 ceiling,
                               ToolLanguage language)
{
    constexpr ToolText NotOrdinary{u"это не обычный файл, а канал, устройство или папка",
                                   u"not an ordinary file but a pipe, a device or a folder",
                                   u"бұл кәдімгі файл емес: арна, құрылғы немесе бума"};
    constexpr ToolText TooLarge{u"файл больше %1 МБ, такой не читается",
                                u"the file is larger than %1 MB, too large to be read",
                                u"файл %1 МБ-тан үлкен, мұндай файл оқылмайды"};
    switch (failure) {
    case OrdinaryFile::Failure::NotOrdinary:
        return NotOrdinary.in(language);
    case OrdinaryFile::Failure::TooLarge:
        return TooLarge.in(language).arg(ceiling / (1024 * 1024));
    case OrdinaryFile::Failure::None:
    case OrdinaryFile::Failure::CannotOpen:
    case OrdinaryFile::Failure::ReadFailed:
        break;
    }
    return systemErrorText(systemReason, language);
}
