// The system's reasons for a failed file operation, in the teacher tools' languages: real failures
// read and written through the tools' own helpers.

#include "OutputCheck.h"
#include "ReadFailureText.h"
#include "SystemErrorWords.h"
#include "WholeFileWrite.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using namespace Qt::Literals::StringLiterals;

class TestSystemErrorText : public QObject
{
    Q_OBJECT

private slots:
    void readFailures_data();
    void readFailures();
    void fullDiskOnStandardOutput();
    void wholeFileIntoAMissingFolder();

private:
    // A member rather than a local, because the paths made in readFailures_data must still exist
    // when the rows run.
    QTemporaryDir m_dir;
};

void TestSystemErrorText::readFailures_data()
{
    QVERIFY(m_dir.isValid());
    const QString file = m_dir.filePath(u"test.txt"_s);
    QFile created(file);
    QVERIFY(created.open(QIODevice::WriteOnly));

    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("russian");
    QTest::addColumn<QString>("kazakh");
    QTest::addColumn<int>("code"); // English keeps the system's words
    QTest::newRow("no such file") << m_dir.filePath(u"missing.txt"_s) << u"нет такого файла или папки"_s
                                  << u"мұндай файл немесе бума жоқ"_s << ENOENT;
#ifdef _WIN32
    // Windows finds no such path where a file stands for a folder or a name is longer than a
    // folder's entries may be, and has no symbolic links that an ordinary account may make.
    QTest::newRow("a file taken for a folder") << file + u"/inside.txt"_s << u"нет такого файла или папки"_s
                                               << u"мұндай файл немесе бума жоқ"_s << ENOENT;
#else
    QVERIFY(QFile::link(m_dir.filePath(u"loop-b"_s), m_dir.filePath(u"loop-a"_s)));
    QVERIFY(QFile::link(m_dir.filePath(u"loop-a"_s), m_dir.filePath(u"loop-b"_s)));
    QTest::newRow("a file taken for a folder")
        << file + u"/inside.txt"_s << u"это не папка"_s << u"бұл бума емес"_s << ENOTDIR;
    QTest::newRow("symbolic links in a loop")
        << m_dir.filePath(u"loop-a"_s) << u"слишком много символических ссылок подряд"_s
        << u"символдық сілтемелер тізбегі тым ұзын"_s << ELOOP;
    QTest::newRow("name too long") << m_dir.filePath(QString(300, u'x')) << u"слишком длинное имя файла"_s
                                   << u"файл аты тым ұзын"_s << ENAMETOOLONG;
#endif
}

void TestSystemErrorText::readFailures()
{
    QFETCH(QString, path);
    QFETCH(QString, russian);
    QFETCH(QString, kazakh);
    QFETCH(int, code);

    const OrdinaryFileContents read = readOrdinaryFile(path, 1024);
    QCOMPARE(read.failure, OrdinaryFile::Failure::CannotOpen);
    const auto reason = [&](ToolLanguage language) {
        return readFailureText(read.failure, read.reason, 1024, language);
    };
    QCOMPARE(reason(ToolLanguage::Russian), russian);
    QCOMPARE(reason(ToolLanguage::Kazakh), kazakh);
    QCOMPARE(reason(ToolLanguage::English), systemErrorWords(code));
}

void TestSystemErrorText::fullDiskOnStandardOutput()
{
    QFile full(u"/dev/full"_s);
#ifdef _WIN32
    // A path of the current drive: under Wine the tests run on drive Z:, the host's root, whose
    // full device stands for a full disk; Windows itself has no such device.
    if (!full.open(QIODevice::WriteOnly))
        QSKIP("no device that is always full");
#else
    QVERIFY(full.open(QIODevice::WriteOnly));
#endif
    full.write("x");
    QBuffer err;
    err.open(QIODevice::WriteOnly);
    QVERIFY(!outputReached(full, err, ToolLanguage::Russian));
    QCOMPARE(QString::fromUtf8(err.data()), u"стандартный вывод не записан: на диске нет места\n"_s);
}

void TestSystemErrorText::wholeFileIntoAMissingFolder()
{
    QString reason;
    QVERIFY(!writeWholeFile(m_dir.filePath(u"missing/report.csv"_s), "x", ToolLanguage::Kazakh, reason));
    QCOMPARE(reason, u"мұндай файл немесе бума жоқ"_s);
}

QTEST_GUILESS_MAIN(TestSystemErrorText)
#include "tst_system_error_text.moc"
