// Where the results log goes: the environment over the teacher's settings file over the data
// folder, the XDG defaults when those variables are unset, and the log's name from the host name.

#include "ResultsFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifndef _WIN32
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// The variables naming the settings' folder and the data folder; unset, they are the account's own
// folders: below $HOME here, the account's known folders on Windows.
#ifdef _WIN32
const char *const ConfigVariable = "APPDATA";
const char *const DataVariable = "LOCALAPPDATA";
#else
const char *const ConfigVariable = "XDG_CONFIG_HOME";
const char *const DataVariable = "XDG_DATA_HOME";
#endif

} // namespace

// Qt Test fills a table from each _data slot, then runs the slot of the same name once per row.
// The folder tests change the process's environment, and one also its current folder, so each puts
// back what it changed before the next row runs.
class TestResultsFolder : public QObject
{
    Q_OBJECT

private slots:
    void folderByPrecedence_data();
    void folderByPrecedence();
    void pipeAsSettingsFileIsNotRead();
    void logFileName_data();
    void logFileName();
};

namespace {

// Sets an environment variable for the life of the object; a null value unsets it.
class ScopedVariable
{
public:
    // The previous value is read in the initializer list, before the body overwrites it. The name
    // is kept as a pointer, not copied, so it must outlive the object; string literals do.
    ScopedVariable(const char *name, const QString &value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_previous(qgetenv(name))
    {
        // Null and empty differ here: QString() removes the variable, while u""_s puts an empty
        // text in it.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value.toUtf8());
    }
    // Runs on an early return too, so a failed check in a test leaves no variable behind for the
    // next row.
    ~ScopedVariable()
    {
        if (m_had)
            qputenv(m_name, m_previous);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    // Tells a variable that was set to an empty text from one that was not set, so each is put
    // back as it was.
    bool m_had;
    QByteArray m_previous;
};

} // namespace

// Paths in the table are relative to a scratch folder, written "@/..."; a null text leaves the
// variable unset and "" sets it empty. `conf` goes to `confAt` unless it is null.
void TestResultsFolder::folderByPrecedence_data()
{
    // The values streamed into a row must follow the order and the exact types of these columns.
    QTest::addColumn<QString>("resultsDir");
    QTest::addColumn<QString>("configHome");
    QTest::addColumn<QString>("dataHome");
    QTest::addColumn<QString>("confAt");
    QTest::addColumn<QByteArray>("conf");
    QTest::addColumn<QString>("expected");

    const QString unset;
    const QString cfg = u"@/cfg/talmir/talmir.conf"_s;
    const QByteArray none;

#ifndef _WIN32
    // On Windows the account's known folders are no scratch folder's.
    QTest::newRow("nothing set: ~/.local/share")
        << unset << unset << unset << unset << none << u"@/home/.local/share/talmir/results"_s;
    QTest::newRow("empty variables count as unset")
        << u""_s << u""_s << u""_s << unset << none << u"@/home/.local/share/talmir/results"_s;
#endif
    QTest::newRow("data folder from XDG_DATA_HOME")
        << unset << unset << u"@/data"_s << unset << none << u"@/data/talmir/results"_s;
    QTest::newRow("settings in XDG_CONFIG_HOME")
        << unset << u"@/cfg"_s << u"@/data"_s << cfg << QByteArray("[results]\nfolder=@/lab\n") << u"@/lab"_s;
#ifndef _WIN32
    QTest::newRow("settings in ~/.config when XDG_CONFIG_HOME is unset")
        << unset << unset << unset << u"@/home/.config/talmir/talmir.conf"_s
        << QByteArray("[results]\nfolder=@/lab\n") << u"@/lab"_s;
#endif
    // The base is the folder holding the settings file: @/cfg/talmir/../shared/x/.. comes down to
    // @/cfg/shared. The expected path also shows that the dots are resolved as text, since x is
    // not created.
    QTest::newRow("settings relative to their own folder")
        << unset << u"@/cfg"_s << unset << cfg << QByteArray("[results]\nfolder=../shared/x/..\n")
        << u"@/cfg/shared"_s;
    // A reader such as QSettings takes an unquoted comma for a list separator, which would break
    // this path in two.
    QTest::newRow("unquoted commas belong to the path")
        << unset << u"@/cfg"_s << unset << cfg << QByteArray("[results]\nfolder=@/9 A,9 B\n")
        << u"@/9 A,9 B"_s;
    QTest::newRow("quoted value") << unset << u"@/cfg"_s << unset << cfg
                                  << QByteArray("[results]\nfolder=\"@/a; b, c\"\n") << u"@/a; b, c"_s;
    QTest::newRow("empty folder= falls back")
        << unset << u"@/cfg"_s << u"@/data"_s << cfg << QByteArray("[results]\nfolder=\n")
        << u"@/data/talmir/results"_s;
    // Neither the key before the first group nor the one in [other] counts, so the data folder is
    // used.
    QTest::newRow("folder= outside [results] is not read")
        << unset << u"@/cfg"_s << u"@/data"_s << cfg << QByteArray("folder=@/lab\n[other]\nfolder=@/x\n")
        << u"@/data/talmir/results"_s;
    QTest::newRow("blanks after a comma belong to the path")
        << unset << u"@/cfg"_s << unset << cfg << QByteArray("[results]\nfolder=@/9 A, 9 B\n")
        << u"@/9 A, 9 B"_s;
    // The three bytes of the mark must not become part of the group's name, nor the CR of each
    // line part of the path.
    QTest::newRow("a byte order mark before the group")
        << unset << u"@/cfg"_s << unset << cfg << QByteArray("\xEF\xBB\xBF[results]\r\nfolder=@/lab\r\n")
        << u"@/lab"_s;
#ifdef _WIN32
    // A backslash parts a Windows path: it is no escape there, as a teacher types it.
    QTest::newRow("settings naming a share")
        << unset << u"@/cfg"_s << unset << cfg
        << QByteArray("[Results]\nfolder = \\\\server\\share\\results\n") << u"//server/share/results"_s;
    // After the C++ escapes the file holds two backslashes before the server and one between the
    // later parts.
    QTest::newRow("settings naming a quoted share")
        << unset << u"@/cfg"_s << unset << cfg
        << QByteArray("[results]\nfolder=\"\\\\server\\9 A, 9 B\\results\"\n")
        << u"//server/9 A, 9 B/results"_s;
    QTest::newRow("settings naming a folder of drive D")
        << unset << u"@/cfg"_s << unset << cfg << QByteArray("[results]\nfolder=D:\\results\\9 A\n")
        << u"D:/results/9 A"_s;
    QTest::newRow("environment naming a share")
        << u"\\\\server\\share\\results"_s << u"@/cfg"_s << unset << cfg
        << QByteArray("[results]\nfolder=@/lab\n") << u"//server/share/results"_s;
#else
    // Elsewhere than on Windows a backslash is a legal character of a file name, so it is neither
    // a separator nor an escape.
    QTest::newRow("a backslash belongs to the name")
        << unset << u"@/cfg"_s << unset << cfg << QByteArray("[results]\nfolder=@/lab\\results\n")
        << u"@/lab\\results"_s;
#endif
    QTest::newRow("environment over settings") << u"@/env"_s << u"@/cfg"_s << u"@/data"_s << cfg
                                               << QByteArray("[results]\nfolder=@/lab\n") << u"@/env"_s;
    QTest::newRow("empty environment variable: settings")
        << u""_s << u"@/cfg"_s << u"@/data"_s << cfg << QByteArray("[results]\nfolder=@/lab\n") << u"@/lab"_s;
    QTest::newRow("relative environment variable: current folder")
        << u"rel/../here"_s << unset << unset << unset << none << u"@/cwd/here"_s;
    // Writing a file x below talmir.conf makes talmir.conf itself a folder.
    QTest::newRow("settings file that is a folder is not read")
        << unset << u"@/cfg"_s << u"@/data"_s << u"@/cfg/talmir/talmir.conf/x"_s << QByteArray("x")
        << u"@/data/talmir/results"_s;
    // The valid entry stands first, before 102400 bytes of filler. Reading just the start of the
    // file would still give @/lab, so the row shows that the file is refused as a whole.
    QTest::newRow("oversized settings file is not read")
        << unset << u"@/cfg"_s << u"@/data"_s << cfg
        << QByteArray("[results]\nfolder=@/lab\n") + QByteArray(100 * 1024, '#')
        << u"@/data/talmir/results"_s;
}

// Builds the row's world in a scratch folder, asks once for the results folder, and compares after
// the current folder is back.
void TestResultsFolder::folderByPrecedence()
{
    QFETCH(QString, resultsDir);
    QFETCH(QString, configHome);
    QFETCH(QString, dataHome);
    QFETCH(QString, confAt);
    QFETCH(QByteArray, conf);
    QFETCH(QString, expected);

    const QTemporaryDir scratch;
    // Takes its text by value, so the row's own strings stay as they are. Each "@" is replaced,
    // wherever it stands.
    const auto at = [&](QString text) { return text.replace(u"@"_s, scratch.path()); };
    // The block ends the QFile's life, which flushes and closes the settings file before
    // ResultsFolder::folder() looks for it.
    if (!confAt.isNull()) {
        const QString path = at(confAt);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(conf.replace('@', scratch.path().toUtf8()));
    }
    QVERIFY(QDir().mkpath(scratch.filePath(u"cwd"_s)));
    const QString previousFolder = QDir::currentPath();
    // Gives the row with a relative variable a known base: rel/../here becomes @/cwd/here.
    QVERIFY(QDir::setCurrent(scratch.filePath(u"cwd"_s)));

    const ScopedVariable home("HOME", at(u"@/home"_s));
    // A null text is passed on as null, so that ScopedVariable unsets the variable instead of
    // setting it to a path.
    const ScopedVariable results("TALMIR_RESULTS_DIR", resultsDir.isNull() ? resultsDir : at(resultsDir));
    const ScopedVariable config(ConfigVariable, configHome.isNull() ? configHome : at(configHome));
    const ScopedVariable data(DataVariable, dataHome.isNull() ? dataHome : at(dataHome));
    const QString folder = ResultsFolder::folder();
    // Must come before the comparison, which returns from the function on failure, and before the
    // scratch folder is removed.
    QDir::setCurrent(previousFolder);
    QCOMPARE(folder, at(expected));
}

// Reading a pipe would wait for a writer that never comes.
void TestResultsFolder::pipeAsSettingsFileIsNotRead()
{
#ifdef _WIN32
    QSKIP("A pipe lives in no folder on Windows: no settings file can be one (a folder in its place is a row "
          "above)");
#else
    const QTemporaryDir scratch;
    QVERIFY(QDir().mkpath(scratch.filePath(u"talmir"_s)));
    // Mode 0600 lets the owner open the pipe, so missing permission is not what keeps it from
    // being read.
    QCOMPARE(::mkfifo(QFile::encodeName(scratch.filePath(u"talmir/talmir.conf"_s)).constData(), 0600), 0);
    const ScopedVariable results("TALMIR_RESULTS_DIR", QString());
    const ScopedVariable config("XDG_CONFIG_HOME", scratch.path());
    const ScopedVariable data("XDG_DATA_HOME", scratch.filePath(u"data"_s));
    // With the pipe passed over and no variable for the results, the data folder is what remains.
    QCOMPARE(ResultsFolder::folder(), scratch.filePath(u"data/talmir/results"_s));
#endif
}

void TestResultsFolder::logFileName_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("expected");
    QTest::newRow("letters, digits, _ and the host's - kept")
        << u"Lab-PC_07"_s << u"pupil_1"_s << u"Lab-PC_07-pupil_1.jsonl"_s;
    QTest::newRow("domain dots") << u"pc3.school.local"_s << u"ivan"_s << u"pc3_school_local-ivan.jsonl"_s;
    // Each dot and slash becomes one underscore: "../../etc/x" gives six, then etc, one more, and
    // x. No separator is left to lead elsewhere.
    QTest::newRow("no way out of the folder") << u"../../etc/x"_s << u"../y"_s << u"______etc_x-___y.jsonl"_s;
    QTest::newRow("blanks and controls") << u"a b\tc\nd"_s << u"e\u2028f"_s << u"a_b_c_d-e_f.jsonl"_s;
    // This row and the next differ in the host's first letter alone. Were such letters replaced by
    // underscores, both computers would get the same file name.
    QTest::newRow("letters of any script stay apart") << u"пк-07"_s << u"оқушы"_s << u"пк-07-оқушы.jsonl"_s;
    QTest::newRow("letters of any script stay apart, the other one")
        << u"ик-07"_s << u"оқушы"_s << u"ик-07-оқушы.jsonl"_s;
    // U+0438 followed by U+0306 composes to the single letter й, so both spellings of a name lead
    // to one file.
    QTest::newRow("a letter typed with its mark counts as the letter")
        << u"\u0438\u0306"_s << u"x"_s << u"й-x.jsonl"_s;
    // Both characters take two UTF-16 units. The emoji becomes one underscore, not two, and
    // U+10400 is a letter, so it stays.
    QTest::newRow("a character beyond U+FFFF is one character")
        << u"pc\U0001F600"_s << u"\U00010400"_s << u"pc_-\U00010400.jsonl"_s;
    QTest::newRow("half of a character") << u"pc\xD83D"_s << u"x"_s << u"pc_-x.jsonl"_s;
    // With hyphens kept, host pc with account 07-x and host pc-07 with account x would both give
    // pc-07-x.jsonl. Replacing the account's hyphen makes the last hyphen the parting.
    QTest::newRow("a hyphen in the account does not move the parting")
        << u"pc"_s << u"07-x"_s << u"pc-07_x.jsonl"_s;
    QTest::newRow("a hyphen in the account does not move the parting, the other one")
        << u"pc-07"_s << u"x"_s << u"pc-07-x.jsonl"_s;
    // An empty part becomes one underscore, so the name does not start with the hyphen.
    QTest::newRow("empty names do not hide the file") << u""_s << u""_s << u"_-_.jsonl"_s;
}

void TestResultsFolder::logFileName()
{
    QFETCH(QString, host);
    QFETCH(QString, account);
    QFETCH(QString, expected);
    QCOMPARE(ResultsFolder::logFileName(host, account), expected);
}

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestResultsFolder)
#include "tst_results_folder.moc"
