// How every teacher tool reads its command line: options, their values, and "--"; the options
// they share, and the first mistake among them.

#include "ToolArguments.h"
#include "ToolOptionReader.h"

#include <QTest>

// Works on two levels: readsOptionsAndFiles() asks ToolArguments directly, while sharedOptions()
// steps the ToolArguments inside a ToolOptionReader and lets readShared() deal with each argument.
class TestToolArguments : public QObject
{
    Q_OBJECT

private slots:
    void readsOptionsAndFiles_data();
    void readsOptionsAndFiles();
    void sharedOptions_data();
    void sharedOptions();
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
    // Both begin with the name of a known option, so matching by prefix alone would accept them.
    QTest::newRow("an option that only starts like one")
        << QStringList{"--language=en", "--jsonl"} << QStringList{"unknown:--language=en", "unknown:--jsonl"};
    QTest::newRow("a flag given a value") << QStringList{"--json=yes"} << QStringList{"unknown:--json=yes"};
    // The first -- is dropped as a marker; the one at the end comes after it and so is a file name
    // itself.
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

    // The first entry stands for the program name, which next() passes over: with nothing after it
    // the loop below never runs.
    ToolArguments commandLine(QStringList{"tool"} + arguments);
    QStringList seen;
    while (commandLine.next()) {
        // Files are asked for first, so that after -- a name such as --lang is not tried as an
        // option.
        if (commandLine.isFile()) {
            seen.append("file:" + commandLine.current());
        } else if (commandLine.is(u"--json")) {
            seen.append("json");
        } else if (commandLine.takes(u"--lang")) {
            // value() also moves past an argument it takes: for --lang --json a.txt the next round
            // sees a.txt. It is empty when nothing follows, which is recorded as "missing".
            const std::optional<QString> value = commandLine.value();
            seen.append("lang:" + value.value_or("missing"));
        } else {
            seen.append("unknown:" + commandLine.current());
        }
    }
    QCOMPARE(seen, read);
}

void TestToolArguments::sharedOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("takesKazakh");
    QTest::addColumn<bool>("takesSince");
    // "help", "lang:ru|en|kk", "since:YYYY-MM-DD", then the first mistake in English, if any.
    QTest::addColumn<QStringList>("read");

    QTest::newRow("-h and English") << QStringList{"-h", "--lang=en"} << false << false
                                    << QStringList{"help", "lang:en"};
    QTest::newRow("--help, Russian by default")
        << QStringList{"--help"} << false << false << QStringList{"help", "lang:ru"};
    QTest::newRow("Kazakh where the tool speaks it")
        << QStringList{"--lang", "kk"} << true << false << QStringList{"lang:kk"};
    // A refused language leaves the default, Russian, in place, and the message lists just the
    // languages this tool takes.
    QTest::newRow("Kazakh where it does not") << QStringList{"--lang", "kk"} << false << false
                                              << QStringList{"lang:ru", "--lang takes ru or en, not \"kk\""};
    QTest::newRow("a language no tool speaks")
        << QStringList{"--lang=de"} << true << false
        << QStringList{"lang:ru", "--lang takes ru, kk or en, not \"de\""};
    QTest::newRow("a date") << QStringList{"--since", "2026-12-22"} << false << true
                            << QStringList{"lang:ru", "since:2026-12-22"};
    QTest::newRow("--since where the tool reads no dates")
        << QStringList{"--since=2026-12-22"} << false << false
        << QStringList{"lang:ru", "unknown option \"--since=2026-12-22\""};
    // The form is right but February 2026 has 28 days, so the date itself is checked, not only its
    // pattern.
    QTest::newRow("a day that is none")
        << QStringList{"--since=2026-02-30"} << false << true
        << QStringList{"lang:ru", "--since needs a date as YYYY-MM-DD, not \"2026-02-30\""};
    QTest::newRow("--since at the end")
        << QStringList{"--since"} << false << true << QStringList{"lang:ru", "--since needs a value"};
    // A mistake does not stop the reading: --lang=de is refused without replacing the first
    // message, and --lang=en still sets the language.
    QTest::newRow("the first mistake is the one said")
        << QStringList{"--x", "--lang=de", "--lang=en"} << false << false
        << QStringList{"lang:en", "unknown option \"--x\""};
    // The escape byte is quoted as ? while the printable [2J after it stays.
    QTest::newRow("control characters reach no terminal")
        << QStringList{"--\x1b[2J"} << false << false << QStringList{"lang:ru", "unknown option \"--?[2J\""};
}

void TestToolArguments::sharedOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, takesKazakh);
    QFETCH(bool, takesSince);
    QFETCH(QStringList, read);

    ToolOptionReader reader(QStringList{"tool"} + arguments, {.kazakh = takesKazakh, .since = takesSince});
    // readShared() works on the argument that next() has just made current, so each step needs
    // both calls, in this order.
    while (reader.arguments.next())
        reader.readShared();
    QStringList seen;
    if (reader.shared.help)
        seen.append("help");
    // Indexed by the value of the language enum, so the order here must follow the enum's; a
    // change to one without the other gives wrong codes.
    const char *const languages[] = {"ru", "en", "kk"};
    seen.append(QStringLiteral("lang:") + languages[int(reader.shared.language)]);
    // The date stays invalid when --since is absent or refused, so this entry appears for accepted
    // dates only.
    if (reader.shared.since.isValid())
        seen.append("since:" + reader.shared.since.toString(Qt::ISODate));
    // The message is asked for in English whatever --lang said, which is why rows with "lang:ru"
    // expect English text. It goes last to match the order of the expected lists.
    if (reader.hasMistake())
        seen.append(reader.error.in(ToolLanguage::English));
    QCOMPARE(seen, read);
}

// Runs with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(TestToolArguments)
#include "tst_tool_arguments.moc"
