#pragma once

#include <QThread>

#include <algorithm>

// How many threads read results logs at once: as many as the processors this process may run on
// (idealThreadCount heeds taskset and a container's limits, which hardware_concurrency does not),
// up to 8, beyond which the disk and the joins keep up no better.
inline int readingThreads()
{
    return std::clamp(QThread::idealThreadCount(), 1, 8);
}
