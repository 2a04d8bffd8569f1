#pragma once

#include <QByteArray>
#include <QtGlobal>

// The three calls of the Windows registry that the About box makes, answering as Windows answers
// them: a result code (0 for success) and, for a value, its type, its data bytes and their size in
// bytes. Names and values go through the ANSI interface, as bytes in the system code page.
class Registry
{
public:
    using Key = quintptr; // an HKEY: a predefined root or a key opened by RegOpenKeyExA

    static constexpr Key LocalMachine = 0x80000002; // HKEY_LOCAL_MACHINE

    static constexpr qint32 Success = 0;       // ERROR_SUCCESS
    static constexpr qint32 FileNotFound = 2;  // ERROR_FILE_NOT_FOUND: no such key or value
    static constexpr qint32 AccessDenied = 5;  // ERROR_ACCESS_DENIED
    static constexpr qint32 InvalidHandle = 6; // ERROR_INVALID_HANDLE
    static constexpr qint32 MoreData = 234;    // ERROR_MORE_DATA: the data do not fit the buffer

    static constexpr quint32 TypeString = 1; // REG_SZ
    static constexpr quint32 TypeDword = 4;  // REG_DWORD, little-endian

    virtual ~Registry() = default;

    // Opens `subKey` below `root`; on success `opened` receives the key.
    virtual qint32 RegOpenKeyExA(Key root, const QByteArray &subKey, quint32 options, quint32 accessMask,
                                 Key &opened) = 0;
    // Reads value `valueName` of an open key into the `size` bytes at `data`. On success `type`
    // and `size` tell the value's type and the number of bytes written; when the data do not fit,
    // the result is MoreData and `size` tells how many bytes they need.
    virtual qint32 RegQueryValueExA(Key key, const QByteArray &valueName, quint32 &type, char *data,
                                    quint32 &size) = 0;
    virtual qint32 RegCloseKey(Key key) = 0;
};
