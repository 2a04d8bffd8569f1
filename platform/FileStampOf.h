#pragma once

#include "FileStamp.h"

#include <sys/stat.h>

// The stamp that `stat` or `fstat` filled in.
inline FileStamp fileStampOf(const struct stat &status)
{
    return {static_cast<quint64>(status.st_dev), static_cast<quint64>(status.st_ino),
            static_cast<qint64>(status.st_size),
            static_cast<qint64>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}
