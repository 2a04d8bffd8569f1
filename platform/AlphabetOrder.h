#pragma once

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <numeric>
#include <vector>

// The place of each of `names` in the alphabet of `locale`, letter case ignored (in Kazakh Ә
// follows А and Ё follows Е): a name that comes first has a smaller place, names the alphabet holds
// equal share one. Each name is collated once, so that a sort of many names compares numbers.
std::vector<qsizetype> alphabetPlaces(const QStringList &names, const QLocale &locale);

// The places of `keys` in the order `before` gives them; both halves' collation keys go through it.
template <typename Key, typename Before>
std::vector<qsizetype> placesInOrder(const std::vector<Key> &keys, Before before)
{
    std::vector<qsizetype> order(keys.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return before(keys[a], keys[b]); });
    std::vector<qsizetype> places(keys.size());
    qsizetype place = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && before(keys[order[i - 1]], keys[order[i]]))
            ++place;
        places[order[i]] = place;
    }
    return places;
}
