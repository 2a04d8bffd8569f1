// Directory look-up by wildcard, Windows style: which names a pattern matches, and which entries of
// a folder count as ordinary files.

#include "FileMatch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

// Checks the two functions of FileMatch, first the comparison of a name with a pattern and then
// the listing of a folder. The comparison needs no disk: a table of names and patterns feeds one
// test body, which runs once a row. The listing works on real entries in a temporary folder, most
// of them named to fit the pattern, so that their kind decides whether they are listed. Each test
// makes its own folder, so no state passes between them and their order does not matter.
class TestFileMatch : public QObject
{
    Q_OBJECT

private slots:
    void wildcard_data();
    void wildcard();
    void onlyOrdinaryFilesCount();
    void missingFolderHasNone();
};

// QtTest runs this before wildcard() and pairs the two by the _data suffix. The column names and
// types here must agree with the QFETCH lines there.
void TestFileMatch::wildcard_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("matches");

    QTest::newRow("star matches the empty run") << "KZTINR.ttf"
                                                << "KZTINR*.ttf" << true;
    QTest::newRow("star matches a longer run") << "KZTINRB.ttf"
                                               << "KZTINR*.ttf" << true;
    QTest::newRow("capitals match lower case") << "KZTINR.TTF"
                                               << "KZTINR*.ttf" << true;
    QTest::newRow("lower case matches capitals") << "kztinrb.ttf"
                                                 << "KZTINR*.TTF" << true;
    QTest::newRow("Cyrillic letters ignore case") << "шрифт"
                                                  << "ШРИФТ" << true;
    QTest::newRow("wrong prefix") << "XKZTINR.ttf"
                                  << "KZTINR*.ttf" << false;
    QTest::newRow("wrong extension") << "KZTINR.ttf.bak"
                                     << "KZTINR*.ttf" << false;
    // The star cannot settle for the first ".ttf": with an empty run the pattern ends while ".ttf"
    // is still left of the name. It has to take that first ".ttf" and leave the second to the
    // pattern's tail.
    QTest::newRow("star must backtrack") << "KZTINR.ttf.ttf"
                                         << "KZTINR*.ttf" << true;
    QTest::newRow("question mark is one character") << "KZTINRB.ttf"
                                                    << "KZTINR?.ttf" << true;
    // The question mark would use up the dot, leaving "ttf" to match ".ttf".
    QTest::newRow("question mark needs a character") << "KZTINR.ttf"
                                                     << "KZTINR?.ttf" << false;
    QTest::newRow("brackets are plain characters") << "[a].ttf"
                                                   << "[a].ttf" << true;
    QTest::newRow("brackets are no character class") << "a.ttf"
                                                     << "[a].ttf" << false;
    QTest::newRow("several stars") << "abcdef"
                                   << "*b*d*" << true;
    // The only "d" comes after the "b", and past it just "ef" is left for "b*".
    QTest::newRow("several stars, no match") << "abcdef"
                                             << "*d*b*" << false;
    QTest::newRow("empty name, lone star") << ""
                                           << "*" << true;
    QTest::newRow("empty name, non-empty pattern") << ""
                                                   << "?" << false;
}

void TestFileMatch::wildcard()
{
    QFETCH(QString, name);
    QFETCH(QString, pattern);
    QFETCH(bool, matches);
    QCOMPARE(FileMatch::wildcardMatches(name, pattern), matches);
}

void TestFileMatch::onlyOrdinaryFilesCount()
{
    QTemporaryDir dir;
    const QString root = dir.path();
    auto touch = [&](const QString &name) {
        QFile file(root + u'/' + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    };
    touch(QStringLiteral("KZTINR.TTF"));
    touch(QStringLiteral("kztinrb.ttf"));
    touch(QStringLiteral("Arial.ttf"));
    QVERIFY(QDir(root).mkdir(QStringLiteral("KZTINRD.ttf"))); // a folder
#ifdef _WIN32
    // Hidden by its attribute; a pipe or a device lives in no folder here.
    touch(QStringLiteral("KZTINRH.ttf"));
    const QString hidden = QDir::toNativeSeparators(root + QStringLiteral("/KZTINRH.ttf"));
    // The name fits the pattern, so only the attribute can keep it out of the result.
    QVERIFY(SetFileAttributesW(reinterpret_cast<const wchar_t *>(hidden.utf16()), FILE_ATTRIBUTE_HIDDEN));
    const QStringList expected = {QStringLiteral("KZTINR.TTF"), QStringLiteral("kztinrb.ttf")};
#else
    touch(QStringLiteral(".KZTINRH.ttf")); // hidden
    QVERIFY(mkfifo(QFile::encodeName(root + QStringLiteral("/KZTINRF.ttf")).constData(), 0600) == 0);
    // The target "gone" is never created, so the link leads to no file.
    QVERIFY(QFile::link(root + QStringLiteral("/gone"), root + QStringLiteral("/KZTINRX.ttf"))); // broken
    // A link to an ordinary file counts, and under its own name: "Arial.ttf" does not fit the
    // pattern.
    QVERIFY(QFile::link(root + QStringLiteral("/Arial.ttf"), root + QStringLiteral("/KZTINRL.ttf")));
    const QStringList expected = {QStringLiteral("KZTINR.TTF"), QStringLiteral("KZTINRL.ttf"),
                                  QStringLiteral("kztinrb.ttf")};
#endif

    // The lists are compared in order too: capitals sort before small letters, so "KZTINRL.ttf"
    // precedes "kztinrb.ttf".
    QCOMPARE(FileMatch::ordinaryFiles(root, u"KZTINR*.ttf"), expected);
}

void TestFileMatch::missingFolderHasNone()
{
    QTemporaryDir dir;
    // The lone star matches every name, so an empty result can only come from the folder's
    // absence.
    QVERIFY(FileMatch::ordinaryFiles(dir.path() + QStringLiteral("/none"), u"*").isEmpty());
}

QTEST_GUILESS_MAIN(TestFileMatch)
#include "tst_file_match.moc"
