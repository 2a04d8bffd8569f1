#include "AlphabetOrder.h"

#include <QByteArray>

#include <windows.h>

// The system's own sort keys, compared byte by byte. (Qt's collator here takes a Kazakh locale for
// the account's default one, and its sort keys compare as 16-bit units, not bytes.)
std::vector<qsizetype> alphabetPlaces(const QStringList &names, const QLocale &locale)
{
    const std::wstring localeName = locale.name().replace(u'_', u'-').toStdWString();
    const DWORD flags = LCMAP_SORTKEY | NORM_IGNORECASE;
    std::vector<QByteArray> keys;
    keys.reserve(std::size_t(names.size()));
    for (const QString &name : names) {
        const auto text = reinterpret_cast<LPCWSTR>(name.utf16());
        const int size = ::LCMapStringEx(localeName.c_str(), flags, text, int(name.size()), nullptr, 0,
                                         nullptr, nullptr, 0);
        QByteArray key;
        if (size > 0) {
            // With LCMAP_SORTKEY the key is bytes and its size counts bytes.
            key.resize(size);
            ::LCMapStringEx(localeName.c_str(), flags, text, int(name.size()),
                            reinterpret_cast<LPWSTR>(key.data()), size, nullptr, nullptr, 0);
        }
        keys.push_back(key);
    }
    return placesInOrder(keys, [](const QByteArray &a, const QByteArray &b) { return a < b; });
}
