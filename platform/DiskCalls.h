#pragma once

#include <functional>

// The two calls on which a finished write depends: putting its bytes on the disk, and giving a
// finished file its name in a folder. The programs use the system's; a test passes its own, to make
// one fail or to see the order in which they come.
struct DiskCalls
{
    std::function<int(int fd)> flush;
    std::function<int(int folder, const char *from, const char *to)> renameInFolder;

    // fdatasync and renameat.
    static DiskCalls system();
};
