#pragma once

#include <QByteArrayView>
#include <QChar>

#include <array>

// Code page 1251 through the system's own converter. The code page gives exactly one character per
// byte both ways (0x98, which it leaves unassigned, is U+0098), so a text of n bytes decodes to n
// characters and pieces may be cut anywhere.
namespace CodePage1251 {

// Decodes `bytes` into the bytes.size() characters at `out`: the count written, or -1 when the
// converter fails.
qsizetype decode(QByteArrayView bytes, QChar *out);

// The byte of every character of the 16-bit range, or -1 where the code page lacks it (and for
// the surrogates). Made at its first use, in one pass.
using ByteTable = std::array<qint16, 0x10000>;
const ByteTable &byteTable();

} // namespace CodePage1251
