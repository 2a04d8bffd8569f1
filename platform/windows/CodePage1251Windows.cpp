#include "CodePage1251.h"

#include <windows.h>

#include <algorithm>
#include <limits>
#include <vector>

// Qt without ICU knows no code page 1251 by name on Windows, so the text goes through the system's
// own tables.
namespace CodePage1251 {

namespace {

constexpr UINT CodePage = 1251;

} // namespace

qsizetype decode(QByteArrayView bytes, QChar *out)
{
    qsizetype done = 0;
    // The calls take int sizes; one character per byte lets the text be cut anywhere.
    constexpr qsizetype largestPiece = std::numeric_limits<int>::max() / 2;
    while (done < bytes.size()) {
        const int size = int(std::min(bytes.size() - done, largestPiece));
        const int written = ::MultiByteToWideChar(CodePage, 0, bytes.data() + done, size,
                                                  reinterpret_cast<wchar_t *>(out + done), size);
        if (written != size)
            return -1;
        done += size;
    }
    return done;
}

const ByteTable &byteTable()
{
    static const ByteTable table = [] {
        // The whole 16-bit range in one call, without best fit (a lacking character is lacking, not
        // a look-alike): a character comes out as "?" only when it is "?" or the code page lacks it.
        std::vector<wchar_t> characters(0x10000);
        for (char32_t u = 0; u < 0x10000; ++u)
            characters[u] = QChar::isSurrogate(u) ? L'?' : wchar_t(u);
        std::vector<char> encoded(characters.size());
        const int written =
            ::WideCharToMultiByte(CodePage, WC_NO_BEST_FIT_CHARS, characters.data(), int(characters.size()),
                                  encoded.data(), int(encoded.size()), "?", nullptr);
        ByteTable bytes;
        bytes.fill(-1);
        if (written != int(encoded.size()))
            return bytes;
        for (char32_t u = 0; u < 0x10000; ++u) {
            const bool lacking = QChar::isSurrogate(u) || (encoded[u] == '?' && u != u'?');
            if (!lacking)
                bytes[u] = qint16(quint8(encoded[u]));
        }
        return bytes;
    }();
    return table;
}

} // namespace CodePage1251
