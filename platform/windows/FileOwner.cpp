/*
 * Finds the account that owns a file and the account the process runs under, each as the text form
 * of a security identifier. Both ownerOf overloads pass what the system returned to ownerIn, which
 * makes the text and frees the system's memory. A failure at any step gives nullopt, with no
 * reason kept.
 */
#include "FileOwner.h"

#include "WindowsErrors.h"

#include <aclapi.h>
#include <sddl.h>

#include <vector>

namespace WindowsFiles {

namespace {

std::optional<AccountId> textOf(PSID sid)
{
    LPWSTR text = nullptr;
    if (!sid || !::ConvertSidToStringSidW(sid, &text))
        return std::nullopt;
    const QString account = QString::fromWCharArray(text);
    ::LocalFree(text);
    return account;
}

// `owner` points into `descriptor`, so the text is copied out before the descriptor is freed. A
// failed `result` leaves `owner` unread.
std::optional<AccountId> ownerIn(DWORD result, PSID owner, PSECURITY_DESCRIPTOR descriptor)
{
    std::optional<AccountId> account = result == ERROR_SUCCESS ? textOf(owner) : std::nullopt;
    if (descriptor)
        ::LocalFree(descriptor);
    return account;
}

} // namespace

std::optional<AccountId> ownerOf(HANDLE file)
{
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const DWORD result = ::GetSecurityInfo(file, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr,
                                           nullptr, nullptr, &descriptor);
    return ownerIn(result, owner, descriptor);
}

std::optional<AccountId> ownerOf(const QString &path)
{
    std::wstring name = WindowsErrors::nativeName(path);
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const DWORD result = ::GetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION,
                                                 &owner, nullptr, nullptr, nullptr, &descriptor);
    return ownerIn(result, owner, descriptor);
}

std::optional<AccountId> currentAccount()
{
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token))
        return std::nullopt;
    // The first call has no buffer and is expected to fail, leaving the bytes needed in `size`.
    // `User.Sid` points into `buffer`, which must therefore outlive the conversion.
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<char> buffer(size);
    std::optional<AccountId> account;
    if (size > 0 && ::GetTokenInformation(token, TokenUser, buffer.data(), size, &size))
        account = textOf(reinterpret_cast<TOKEN_USER *>(buffer.data())->User.Sid);
    ::CloseHandle(token);
    return account;
}

} // namespace WindowsFiles
