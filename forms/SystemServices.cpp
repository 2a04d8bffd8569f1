#include "SystemServices.h"

#include <cstdio>
#include <cstdlib>

Services SystemServices::services()
{
    return Services{m_clock, m_results, m_random, m_messages, m_modal, m_openDialog, m_processes, [] {
                        // Every file the program writes is closed and synced before it goes on, so
                        // nothing is lost by leaving without tearing the windows down.
                        std::fflush(nullptr);
                        std::_Exit(0);
                    }};
}
