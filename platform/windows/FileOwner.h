#pragma once

#include "AccountId.h"

#include <optional>

#include <windows.h>

namespace WindowsFiles {

// The owner of the open `file` (opened with READ_CONTROL), or of the file or folder at `path`.
std::optional<AccountId> ownerOf(HANDLE file);
std::optional<AccountId> ownerOf(const QString &path);

// The account this program runs under.
std::optional<AccountId> currentAccount();

} // namespace WindowsFiles
