/*
 * Turns each name into a collation key and has placesInOrder rank the keys, so place i belongs to
 * names[i].
 */
#include "AlphabetOrder.h"

#include <QCollator>

std::vector<qsizetype> alphabetPlaces(const QStringList &names, const QLocale &locale)
{
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(std::size_t(names.size()));
    for (const QString &name : names)
        keys.push_back(collator.sortKey(name));
    // Keys for b, a, b give the places 1, 0, 1.
    return placesInOrder(
        keys, [](const QCollatorSortKey &a, const QCollatorSortKey &b) { return a.compare(b) < 0; });
}
