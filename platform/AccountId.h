#pragma once

// Who owns a file, as the system names an account: its number on POSIX, its security identifier
// as text ("S-1-5-21-...") on Windows.
#ifdef _WIN32
#include <QString>
using AccountId = QString;
#else
#include <sys/types.h>
using AccountId = uid_t;
#endif
