/*
 * Supplies the system's fdatasync and renameat, one folder descriptor serving both names.
 */
#include "DiskCalls.h"

#include <cstdio>
#include <unistd.h>

DiskCalls DiskCalls::system()
{
    return {
        [](int fd) { return ::fdatasync(fd); },
        [](int folder, const char *from, const char *to) { return ::renameat(folder, from, folder, to); }};
}
