// Loading a test file against merely reading and decoding its bytes, for a full 99-question test
// and for a file at the 32767-line limit. Prints the figures and their ratio.

#include "LoadingEngine.h"
#include "MedianTime.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// `lines` lines of Cyrillic question text in code page 1251, then a timed trailer.
QByteArray testFile(int lines)
{
    QStringEncoder encoder("windows-1251");
    const QByteArray question =
        encoder.encode(QStringLiteral("Какой город стоит на реке Ишим, в северной части?"));
    QByteArray bytes;
    for (int n = 1; n <= lines - 4; ++n)
        bytes += (n % 7 == 1 ? QByteArray("3") : question) + "\r\n";
    return bytes + "50\r\n70\r\n85\r\n10\r\n";
}

void plainReadAndDecode(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    QStringDecoder decoder("windows-1251");
    const QString text = decoder.decode(file.readAll());
    if (text.isEmpty())
        std::abort();
}

void loadAndShuffle(const QString &path)
{
    LoadingEngine(Edition::Timed).engine.loadTestFile(path);
}

void measure(const QTemporaryDir &dir, const char *name, int lines, int runs)
{
    const QString path = dir.filePath(QString::fromLatin1(name) + QStringLiteral(".txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(testFile(lines)) < 0)
        std::abort();
    file.close();

    const double plain = medianMicroseconds(runs, [&] { plainReadAndDecode(path); });
    const double load = medianMicroseconds(runs, [&] { loadAndShuffle(path); });
    std::printf("%-22s %6d lines %9.0f bytes   read+decode %9.1f us   load+shuffle %9.1f us   ratio %.2f\n",
                name, lines, static_cast<double>(file.size()), plain, load, load / plain);
}

} // namespace

int main()
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    std::printf("median of repeated runs; the ratio is load+shuffle over read+decode\n");
    measure(dir, "99 questions", 7 * 99 + 4, 501);
    // One line short of the overflow: read and stored whole, then refused by the shuffle.
    measure(dir, "32767 lines", 32767, 101);
    return 0;
}
