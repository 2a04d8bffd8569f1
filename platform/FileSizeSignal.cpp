/*
 * Sets the file-size signal to ignored on platforms that define it.
 */
#include "FileSizeSignal.h"

#include <csignal>

void ignoreFileSizeSignal()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}
