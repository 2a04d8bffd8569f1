// What the teacher tools print on standard output, sent where it cannot all go: a full disk, or a
// file past the file-size limit. Each tool lives, says so, and ends with its failing status
// instead of 0 over a file cut short.

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

using namespace Qt::Literals::StringLiterals;

class TestToolOutput : public QObject
{
    Q_OBJECT

private slots:
    void failedOutputIsReported_data();
    void failedOutputIsReported();
};

void TestToolOutput::failedOutputIsReported_data()
{
    const QString test = QStringLiteral(TALMIR_EXAMPLES_DIR "/talmir2005_География.txt");
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    const struct
    {
        const char *name;
        QString tool;
        QStringList arguments;
        int status;
        QString message;
    } tools[] = {
        {"talmir-check",
         u"" TALMIR_CHECK ""_s,
         {u"--lang=en"_s, test},
         2,
         u"standard output not written: "_s},
        {"talmir-protocol",
         u"" TALMIR_PROTOCOL ""_s,
         {u"--lang=en"_s, u"--csv"_s, u"%1"_s},
         2,
         u"standard output not written: "_s},
        {"talmir-report",
         u"" TALMIR_REPORT ""_s,
         {u"--lang=en"_s, u"%1"_s},
         2,
         u"standard output not written: "_s},
        {"talmir-convert",
         u"" TALMIR_CONVERT ""_s,
         {u"--lang=en"_s, u"--to=gift"_s, test},
         2,
         u"standard output not written: "_s},
        {"talmir-convert --help",
         u"" TALMIR_CONVERT ""_s,
         {u"--lang=en"_s, u"--help"_s},
         2,
         u"standard output not written: "_s},
    };
    for (const auto &t : tools) {
        for (const char *where : {"full disk", "file-size limit"}) {
            QTest::addRow("%s, %s", t.name, where) << t.tool << t.arguments << t.status << t.message;
        }
    }
}

void TestToolOutput::failedOutputIsReported()
{
    QFETCH(QString, tool);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);
    const bool limit = QByteArray(QTest::currentDataTag()).endsWith("limit");

    // Enough input for each tool to print more than the limit: a record or a log line from the
    // reference files, many times over.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const bool report = tool.endsWith(u"report");
    QFile sample(QStringLiteral(TALMIR_TEST_DATA_DIR) +
                 (report ? u"/results_log/lab-01.jsonl"_s : u"/protocol_record_ru.txt"_s));
    QVERIFY(sample.open(QIODevice::ReadOnly));
    const QString input = dir.filePath(report ? u"pc.jsonl"_s : u"Protokol.txt"_s);
    QFile file(input);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(sample.readAll().repeated(50)) > 0);
    file.close();
    for (QString &argument : arguments)
        argument.replace(u"%1"_s, input);

    QProcess process;
    if (limit) {
        process.setStandardOutputFile(dir.filePath(u"out.txt"_s));
        process.setChildProcessModifier([] {
            constexpr rlim_t Limit = 100;
            const rlimit fileSize{Limit, Limit};
            setrlimit(RLIMIT_FSIZE, &fileSize);
        });
    } else {
        process.setStandardOutputFile(u"/dev/full"_s);
    }
    process.start(tool, arguments);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit); // not killed by SIGXFSZ
    QCOMPARE(process.exitCode(), status);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(err.contains(message + qt_error_string(limit ? EFBIG : ENOSPC)), qPrintable(err));
}

QTEST_GUILESS_MAIN(TestToolOutput)
#include "tst_tool_output.moc"
