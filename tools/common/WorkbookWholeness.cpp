#include "WorkbookWholeness.h"

#include <QByteArray>
#include <QFile>

#include <unzip.h>

#include <array>

namespace {

constexpr qsizetype HeadSize = 512; // holds the XML declaration and the root element's name
constexpr qsizetype TailSize = 64;  // holds the closing of the root element

// The name of the first element of an XML text, past its declaration and comments.
QByteArray rootName(const QByteArray &head)
{
    qsizetype at = 0;
    while ((at = head.indexOf('<', at)) >= 0) {
        ++at;
        if (at < head.size() && head[at] != '?' && head[at] != '!')
            break;
    }
    if (at < 0)
        return {};
    qsizetype end = at;
    while (end < head.size() && !QByteArrayView(" \t\r\n/>").contains(head[end]))
        ++end;
    return end < head.size() ? head.mid(at, end - at) : QByteArray();
}

bool isXmlPart(const QByteArray &name)
{
    return name.endsWith(".xml") || name.endsWith(".rels");
}

// Reads the zip's current part to its end; false when it is cut or its checksum is wrong.
bool partIsWhole(unzFile zip)
{
    std::array<char, 1024> name{};
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip, &info, name.data(), name.size() - 1, nullptr, 0, nullptr, 0) != UNZ_OK ||
        unzOpenCurrentFile(zip) != UNZ_OK)
        return false;
    static thread_local std::array<char, 64 * 1024> piece;
    QByteArray head;
    QByteArray tail;
    quint64 size = 0;
    int count = 0;
    while ((count = unzReadCurrentFile(zip, piece.data(), static_cast<unsigned>(piece.size()))) > 0) {
        size += static_cast<quint64>(count);
        if (head.size() < HeadSize)
            head.append(piece.data(), std::min<qsizetype>(count, HeadSize - head.size()));
        tail.append(piece.data(), count);
        if (tail.size() > TailSize)
            tail.remove(0, tail.size() - TailSize);
    }
    // Closing the part checks its CRC once it was read to the end.
    const bool read = count == 0 && unzCloseCurrentFile(zip) == UNZ_OK && size == info.uncompressed_size;
    if (!read || !isXmlPart(QByteArray(name.data())))
        return read;
    const QByteArray root = rootName(head);
    return !root.isEmpty() && tail.trimmed().endsWith("</" + root + '>');
}

} // namespace

bool isWholeWorkbook(const QString &path)
{
    unzFile zip = unzOpen64(QFile::encodeName(path).constData());
    if (!zip)
        return false;
    bool whole = unzGoToFirstFile(zip) == UNZ_OK;
    while (whole) {
        whole = partIsWhole(zip);
        const int next = unzGoToNextFile(zip);
        if (next == UNZ_END_OF_LIST_OF_FILE)
            break;
        whole = whole && next == UNZ_OK;
    }
    unzClose(zip);
    return whole;
}
