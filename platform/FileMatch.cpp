#include "FileMatch.h"

#include "WindowsPaths.h"

#include <QDir>

namespace FileMatch {

namespace {

bool sameLetter(QChar a, QChar b)
{
    return a == b || a.toCaseFolded() == b.toCaseFolded();
}

} // namespace

bool wildcardMatches(QStringView name, QStringView pattern)
{
    // Greedy matching that remembers the last `*` and lets it swallow one more character on a
    // mismatch: linear for the usual patterns, never exponential.
    qsizetype n = 0, p = 0;
    qsizetype starAt = -1, resumeAt = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starAt = p++;
            resumeAt = n;
        } else if (p < pattern.size() && (pattern[p] == u'?' || sameLetter(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (starAt >= 0) {
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

QStringList ordinaryFiles(const QString &folder, QStringView pattern)
{
    // Without QDir::System and QDir::Hidden the listing holds regular files (and links to them)
    // only: no FIFOs, sockets, devices, broken links or dot files.
    QStringList matches;
    const QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    for (const QString &name : names) {
        if (wildcardMatches(name, pattern))
            matches.append(name);
    }
    return matches;
}

bool windowsPatternMatches(const QString &windowsPattern)
{
    QString path = windowsPattern;
    path.replace(u'/', u'\\');
    const qsizetype cut = path.lastIndexOf(u'\\');
    const QString folder = WindowsPaths::toLocal(path.left(cut + 1));
    return !ordinaryFiles(folder, QStringView(path).mid(cut + 1)).isEmpty();
}

} // namespace FileMatch
