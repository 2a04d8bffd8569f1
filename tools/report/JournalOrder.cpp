/*
 * Sorts runs for listing by class number, then class text, then the pupil's name. Each run gets
 * its class key and its place in the alphabet once, before the sort, so that comparisons only look
 * at finished values. The result holds pointers into the caller's vector, which must outlive it
 * and stay unchanged meanwhile.
 */
#include "JournalOrder.h"

#include "AlphabetOrder.h"
#include "ClassName.h"
#include "ToolLocale.h"

#include <algorithm>

QString classKey(const QString &pupilClass, const QString &pupilLetter)
{
    return comparableClass(pupilClass + pupilLetter);
}

bool classBefore(const QString &keyA, const QString &keyB)
{
    const auto digits = [](const QString &key) {
        qsizetype count = 0;
        while (count < key.size() && key[count].isDigit())
            ++count;
        return count;
    };
    const qsizetype digitsA = digits(keyA);
    const qsizetype digitsB = digits(keyB);
    if ((digitsA > 0) != (digitsB > 0))
        return digitsA > 0;
    // Without leading zeros the longer number is the greater.
    const QStringView numberA = QStringView(keyA).first(digitsA);
    const QStringView numberB = QStringView(keyB).first(digitsB);
    // Numbers are compared as text, by length and then digit by digit, so no number is too long:
    // "009" becomes "9", which is shorter than "10". The last digit stays, so "00" becomes "0".
    const auto bare = [](QStringView number) {
        while (number.size() > 1 && number.front() == u'0')
            number = number.sliced(1);
        return number;
    };
    const QStringView a = bare(numberA);
    const QStringView b = bare(numberB);
    if (a.size() != b.size())
        return a.size() < b.size();
    if (a != b)
        return a < b;
    // Two unequal keys never tie, which keeps the runs of one class side by side: "09" goes before
    // "9".
    return keyA < keyB;
}

std::vector<const RunSummary *> journalOrder(const std::vector<RunSummary> &runs, ToolLanguage language)
{
    QStringList names;
    names.reserve(qsizetype(runs.size()));
    for (const RunSummary &run : runs)
        names.append(run.pupilName);
    const std::vector<qsizetype> places = alphabetPlaces(names, localeOf(language));
    struct Entry
    {
        const RunSummary *run;
        QString key;
        qsizetype place;
    };
    std::vector<Entry> entries;
    entries.reserve(runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i)
        entries.push_back({&runs[i], classKey(runs[i].pupilClass, runs[i].pupilLetter), places[i]});
    // The sort is stable: runs equal in class and place keep their order in `runs`.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        if (a.key != b.key)
            return classBefore(a.key, b.key);
        return a.place < b.place;
    });
    std::vector<const RunSummary *> order;
    order.reserve(entries.size());
    for (const Entry &entry : entries)
        order.push_back(entry.run);
    return order;
}
