// How every teacher tool reads its command line: options, their values, and "--".

#include "ToolArguments.h"

#include <QTest>

class TestToolArguments : public QObject
{
    Q_OBJECT

private slots:
    void readsOptionsAndFiles_data();
    void readsOptionsAndFiles();
};

void TestToolArguments::readsOptionsAndFiles_data()
{
    QTest::addColumn<QStringList>("arguments");
    // What a small tool with the flag --json and the option --lang makes of them, one word each:
    // "file:NAME", "json", "lang:VALUE", "lang:missing" or "unknown:ARGUMENT".
    QTest::addColumn<QStringList>("read");

    QTest::newRow("files and a flag")
        << QStringList{"a.txt", "--json", "b.txt"} << QStringList{"file:a.txt", "json", "file:b.txt"};
    QTest::newRow("value after =") << QStringList{"--lang=en"} << QStringList{"lang:en"};
    QTest::newRow("value as the next argument, even one like an option")
        << QStringList{"--lang", "--json", "a.txt"} << QStringList{"lang:--json", "file:a.txt"};
    QTest::newRow("value missing at the end") << QStringList{"--lang"} << QStringList{"lang:missing"};
    QTest::newRow("an option that only starts like one")
        << QStringList{"--language=en", "--jsonl"} << QStringList{"unknown:--language=en", "unknown:--jsonl"};
    QTest::newRow("a flag given a value") << QStringList{"--json=yes"} << QStringList{"unknown:--json=yes"};
    QTest::newRow("after -- every argument is a file")
        << QStringList{"--json", "--", "-rf.txt", "--lang", "--"}
        << QStringList{"json", "file:-rf.txt", "file:--lang", "file:--"};
    QTest::newRow("a lone - is a file") << QStringList{"-"} << QStringList{"file:-"};
    QTest::newRow("nothing") << QStringList{} << QStringList{};
}

void TestToolArguments::readsOptionsAndFiles()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, read);

    ToolArguments commandLine(QStringList{"tool"} + arguments);
    QStringList seen;
    while (commandLine.next()) {
        if (commandLine.isFile()) {
            seen.append("file:" + commandLine.current());
        } else if (commandLine.is(u"--json")) {
            seen.append("json");
        } else if (commandLine.takes(u"--lang")) {
            const std::optional<QString> value = commandLine.value();
            seen.append("lang:" + value.value_or("missing"));
        } else {
            seen.append("unknown:" + commandLine.current());
        }
    }
    QCOMPARE(seen, read);
}

QTEST_GUILESS_MAIN(TestToolArguments)
#include "tst_tool_arguments.moc"
