/*
 * Reads a whole ordinary file into memory under a byte ceiling, checked against the size at
 * opening and again as bytes arrive, since the file may grow meanwhile.
 */
#include "OrdinaryFile.h"

#include <algorithm>

OrdinaryFileContents readOrdinaryFile(const QString &path, qint64 maxBytes)
{
    const auto tooLarge = [maxBytes] {
        return OrdinaryFileContents{
            {}, OrdinaryFile::Failure::TooLarge, QStringLiteral("Larger than %1 bytes").arg(maxBytes)};
    };
    OrdinaryFile file(path);
    if (!file.isOpen())
        return {{}, file.failure(), file.reason()};
    if (file.sizeWhenOpened() > maxBytes)
        return tooLarge();

    // One byte of room beyond the ceiling tells a file that grew past it from one that ends there.
    QByteArray bytes(std::min(file.sizeWhenOpened(), maxBytes) + 1, Qt::Uninitialized);
    qint64 used = 0;
    for (;;) {
        if (used == bytes.size()) {
            if (used > maxBytes)
                return tooLarge();
            // Doubles the room but stops one byte past the ceiling: with maxBytes 100 and 60 bytes
            // at opening, 61 becomes 101, not 122.
            bytes.resize(std::min(2 * used, maxBytes + 1));
        }
        const qint64 count = file.read(bytes.data() + used, bytes.size() - used);
        if (count < 0)
            return {{}, file.failure(), file.reason()};
        if (count == 0)
            break;
        used += count;
    }
    // Drops the unfilled, uninitialized tail.
    bytes.truncate(used);
    return {bytes, OrdinaryFile::Failure::None, {}};
}
