// Reading a line of the results log: a whole line into a run, every line the programs write read
// back to the run they wrote, and every way a line can be unfit, each named with the place where it
// went wrong.

#include "EngineFixture.h"
#include "LogFileReader.h"
#include "LogLineReader.h"
#include "ResultsCollection.h"
#include "ResultsFolder.h"
#include "ResultsLogLine.h"
#include "WrittenLineReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Checks how a line of JSON becomes a LoggedRun. LogLineReader returns an optional LogLineFault,
// so an empty result means that the line was fit. Many tests edit one of two model lines, GoodLine
// and WrittenLine, and compare the run or the fault; one plays a test in the engine and reads back
// the log it wrote. Where both read and readAnyJson are given a line, they must agree. The last
// tests turn to the steps around the reader: cutting a log into lines as it comes in blocks, and
// numbering the lines that ResultsCollection skips.
Q_DECLARE_METATYPE(LogLineFault::Kind)
Q_DECLARE_METATYPE(Edition)

namespace {

// A line as the programs write it, for a test of two questions.
const QByteArray GoodLine =
    R"({"v":1,"edition":"timed","language":"kk","host":"lab-07",)"
    R"("test":{"name":"talmir2005_Тарих.txt","sha256":"0123456789ABCDEF0123456789abcdef0123456789abcdef0123456789abcdef",)"
    R"("questions":2,"thresholds":[50,70,85],"minutes":10},)"
    R"("pupil":{"class":"9","letter":"Ә","name":"\u04d8сем \"Қ\" Нұрланқызы","school":"12"},)"
    R"("started":"2026-12-22T09:30:00+05:00","finished":"2026-12-23T00:10:05.250+05:00","by_time":true,)"
    R"("correct":1,"percent":50,"grade":3,)"
    R"("answers":[{"q":2,"right":"C","chosen":null,"correct":false},)"
    R"({"q":1,"right":"E","chosen":"E","correct":true}]})"_ba;

// The same as the programs lay it out: keys by name, no blanks, no escapes.
const QByteArray WrittenLine =
    R"({"answers":[{"chosen":null,"correct":false,"q":3,"right":null},{"chosen":"B","correct":true,"q":2,)"
    R"("right":"B"},{"chosen":"A","correct":true,"q":1,"right":"A"}],"by_time":false,"correct":2,)"
    R"("edition":"timed","finished":"2026-12-22T10:00:00+05:00","grade":3,"host":"lab-01","language":"kk",)"
    R"("percent":66.66666666666667,"pupil":{"class":"9","letter":"А","name":"Айгүл","school":"12"},)"
    R"("started":"2026-12-22T09:30:00+05:00","test":{"minutes":10,"name":"talmir2005_Тарих.txt",)"
    R"("questions":3,"sha256":"ca978112ca1bbdcafac231b39a23dc4da786eff8147c4e72b9807785afee48bb",)"
    R"("thresholds":[50,70,85]},"v":1})"_ba;

// Replaces every occurrence of the text, so it has to be long enough to hit only the place meant.
// A text that is not there ends the program; otherwise a row would quietly test the unchanged
// line.
QByteArray edited(const QByteArray &from, const QByteArray &to, const QByteArray &line = GoodLine)
{
    if (!line.contains(from))
        qFatal("the line holds no \"%s\"", from.constData());
    return QByteArray(line).replace(from, to);
}

} // namespace

class TestLogLineReader : public QObject
{
    Q_OBJECT

private slots:
    void readsAWholeLine();
    void writtenLinesReadBackToTheirRun_data();
    void writtenLinesReadBackToTheirRun();
    void linesWrittenOtherwiseStillHoldARun();
    void anAnswerIsCorrectByItsLetters();
    void unfitLinesSayWhereAndWhy_data();
    void unfitLinesSayWhereAndWhy();
    void writtenLayoutFaultsAreNamedAsByTheParser_data();
    void writtenLayoutFaultsAreNamedAsByTheParser();
    void theReaderIsReusedAfterAFault();
    void linesAreCutWhereverTheBlocksEnd_data();
    void linesAreCutWhereverTheBlocksEnd();
    void piecesHoldTheLinesWhereverTheBlocksEnd_data();
    void piecesHoldTheLinesWhereverTheBlocksEnd();
    void linesAreNumberedAcrossBlocksAndBatches();
};

void TestLogLineReader::readsAWholeLine()
{
    LogLineReader reader;
    LoggedRun run;
    const std::optional<LogLineFault> fault = reader.read(GoodLine, run);
    // The message names the key at fault; the condition is there because the message is built from
    // an optional that may be empty.
    QVERIFY2(!fault, fault ? qPrintable(fault->key) : "");
    QCOMPARE(run.sha256, "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"_ba);
    QCOMPARE(run.testName, u"talmir2005_Тарих.txt"_s);
    QCOMPARE(run.questions, 2);
    QCOMPARE(run.pupilLetter, u"Ә"_s);
    QCOMPARE(run.pupilName, u"Әсем \"Қ\" Нұрланқызы"_s);
    QCOMPARE(run.pupilSchool, u"12"_s);
    // The date of the finishing computer's own clock, whatever its offset.
    QCOMPARE(run.finishedDate, QDate(2026, 12, 23));
    QCOMPARE(run.grade, 3);
    QCOMPARE(run.percent, 50.0);
    QCOMPARE(run.answers.size(), 2u);
    QCOMPARE(run.answers[0].question, 2);
    QCOMPARE(run.answers[0].right, 'C');
    QCOMPARE(run.answers[0].chosen, 0);
    QVERIFY(!run.answers[0].correct);
    QCOMPARE(run.answers[1].right, 'E');
    QCOMPARE(run.answers[1].chosen, 'E');
    QVERIFY(run.answers[1].correct);
}

// `choices` are the options chosen at each press after the first (-1: none); the countdown reaches
// 0 after `zeroAfter` of them. `rights` are the letters the keys name, "-" for none.
void TestLogLineReader::writtenLinesReadBackToTheirRun_data()
{
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("rights");
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<QList<int>>("choices");
    QTest::addColumn<int>("zeroAfter");
    QTest::addColumn<QString>("pupilName");
    QTest::addColumn<bool>("startKnown");

    const QStringList threeKeys{u"1"_s, u"2"_s, u"3"_s};
    // Answers are logged in the order shown: question 3 with key C first, then question 1 with A,
    // then question 2 with B.
    QTest::newRow("untimed, shuffled, right and wrong")
        << Edition::Untimed << threeKeys << u"ABC"_s << QList<int>{3, 1, 2} << QList<int>{2, 0, 4} << -1
        << u"Айгүл Нұрланқызы"_s << true;
    // The minutes reach 0 after one choice, so the second press ends the test. Question 1, third
    // in the order, is never answered but must still have its entry in the log.
    QTest::newRow("timed, finished by time, the rest never reached")
        << Edition::Timed << threeKeys << u"ABC"_s << QList<int>{2, 3, 1} << QList<int>{1, 0} << 1 << u"Ә"_s
        << true;
    // Only &H5 names an option, the fifth, hence the E. The other four have no right letter, so no
    // choice can be correct for them.
    QTest::newRow("keys that name no option")
        << Edition::Untimed << QStringList{u"0"_s, u"6"_s, u"2.5"_s, u"B"_s, u"&H5"_s} << u"----E"_s
        << QList<int>{1, 2, 3, 4, 5} << QList<int>{0, 5 - 1, 1, -1, 4} << -1 << u"Иван"_s << true;
    // The pupil's start time is left unset in this row and has to come back as an empty string.
    QTest::newRow("nothing chosen, no start time")
        << Edition::Timed << threeKeys << u"ABC"_s << QList<int>{1, 2, 3} << QList<int>{-1, -1, -1} << -1
        << u"x"_s << false;
    QTest::newRow("a name of quotes, escapes, control characters and an emoji")
        << Edition::Untimed << threeKeys << u"ABC"_s << QList<int>{1, 2, 3} << QList<int>{0, 1, 2} << -1
        << u"\"Қ\" \\ \t\x01\x7f 😀 ӘІҢҒҮҰҚӨҺ"_s << true;
    QTest::newRow("no questions") << Edition::Untimed << QStringList() << QString() << QList<int>()
                                  << QList<int>() << -1 << u"y"_s << true;

    QStringList keys;
    QString rights;
    QList<int> order;
    QList<int> choices;
    // Goes downward so that prepend leaves keys and rights in question order, while the order
    // itself runs from the last question to the first. For q = 7 the key is 7 % 5 + 1 = 3 and the
    // letter C, and nothing is chosen because 7 % 7 is 0.
    for (int q = TestFileFormat::MaxQuestionCount; q >= 1; --q) {
        keys.prepend(QString::number(q % 5 + 1));
        rights.prepend(QChar(u'A' + q % 5));
        order.append(q);
        choices.append(q % 7 == 0 ? -1 : q % 5);
    }
    QTest::newRow("the most questions")
        << Edition::Timed << keys << rights << order << choices << -1 << u"z"_s << true;
}

// Plays a whole test and reads back the file it logged. The expected values come from the engine's
// state, the pupil and the clock, so the check spans writer and reader together.
void TestLogLineReader::writtenLinesReadBackToTheirRun()
{
    QFETCH(Edition, edition);
    QFETCH(QStringList, keys);
    QFETCH(QString, rights);
    QFETCH(QList<int>, order);
    QFETCH(QList<int>, choices);
    QFETCH(int, zeroAfter);
    QFETCH(QString, pupilName);
    QFETCH(bool, startKnown);
    EngineFixture test(edition);
    QList<QuestionLines> questions;
    for (int n = 1; n <= keys.size(); ++n)
        questions.append(plainQuestion(n, keys[n - 1]));
    test.load(questions, order);
    // Name and bytes are set after the load but before the first press, because the start line
    // already carries the name and the hash. The quotes in the name must survive their escaping.
    TestState &state = test.state();
    state.FileBytes = "the test's bytes";
    state.FileName = u"talmir2005_Тарих \"9\".txt"_s;
    test.pupil = {u"9"_s, u"Ә"_s, pupilName, u"№12"_s, {}, {}, {}, {}};
    if (startKnown)
        test.pupil.Started = QDateTime(QDate(2026, 12, 22), QTime(9, 30));
    test.clock.time = QTime(23, 59, 59);
    // The first press only shows the first question, so it carries no choice; the start line is
    // written at this point.
    test.answer(-1);
    for (int i = 0; i < choices.size(); ++i) {
        // Runs the countdown out just before press i, so that this press finds no time left. A
        // zeroAfter of -1 never matches.
        if (i == zeroAfter)
            state.MinutesLeft = 0;
        test.answer(choices[i]);
    }
    // Without the finish there would be no finish line to read, so this is checked before the log
    // is opened.
    QVERIFY(test.controls.finishVisible);

    const ResultsPlace &place = test.results.given;
    // The start says of the run what its finish will say, and is read as a start by both readers.
    const auto startRunOf = [&](const QByteArray &startLine) {
        // QVERIFY returns without a value and cannot be used in a lambda that returns bool, so
        // each step gives false and the caller verifies the result once.
        LogLineReader reader;
        LoggedRun start;
        if (reader.readAnyJson(startLine, start))
            return false;
        LoggedRun written;
        if (readWrittenLine(startLine, written) && !(written == start))
            return false;
        LoggedRun read;
        if (reader.read(startLine, read) || !(read == start))
            return false;
        // A start has neither answers nor a finish. The time at which the first question was shown
        // is the test clock's 23:59:59, while the pupil's own start time may be unknown and is
        // then empty.
        return start.start && start.sha256 == testFileHash(state).toLatin1() &&
               start.testName == state.FileName && start.questions == keys.size() &&
               start.host == place.host && start.pupilName == pupilName &&
               start.pupilClass == test.pupil.PupilClass && start.answers.empty() &&
               start.finished.isEmpty() &&
               start.started == (startKnown ? isoDateTimeWithOffset(test.pupil.Started) : QString()) &&
               start.shown == isoDateTimeWithOffset(QDateTime(test.clock.date, test.clock.time)) &&
               start.shownDate == test.clock.date;
    };
    QFile log(place.logPath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray bytes = log.readAll();
    // The start, written when the first question was shown (a test of no questions shows none),
    // then the finish.
    const qsizetype startEnd = keys.isEmpty() ? 0 : bytes.indexOf('\n') + 1;
    // All that follows the start must be exactly one line with its LF, so a second finish line
    // would fail the next check.
    const QByteArray line = bytes.sliced(startEnd);
    QVERIFY(line.endsWith('\n') && line.count('\n') == 1);
    if (!keys.isEmpty())
        QVERIFY(startRunOf(bytes.first(startEnd - 1)));

    // The reader of the programs' own layout takes every line without an escape, into the run
    // that the JSON parser reads; the reader as a whole gives that run too.
    LogLineReader reader;
    LoggedRun run;
    const std::optional<LogLineFault> fault = reader.readAnyJson(line.chopped(1), run);
    QVERIFY2(!fault, fault ? qPrintable(fault->key) : "");
    LoggedRun written;
    QCOMPARE(readWrittenLine(line.chopped(1), written), !line.contains('\\'));
    if (!line.contains('\\'))
        QVERIFY(written == run);
    LoggedRun read;
    QVERIFY(!reader.read(line.chopped(1), read));
    QVERIFY(read == run);
    QCOMPARE(run.sha256, testFileHash(state).toLatin1());
    QCOMPARE(run.testName, state.FileName);
    QCOMPARE(run.questions, keys.size());
    QCOMPARE(run.host, place.host);
    QCOMPARE(run.byTime, edition == Edition::Timed && zeroAfter >= 0);
    QCOMPARE(run.pupilClass, test.pupil.PupilClass);
    QCOMPARE(run.pupilLetter, test.pupil.PupilLetter);
    QCOMPARE(run.pupilName, pupilName);
    QCOMPARE(run.pupilSchool, test.pupil.PupilSchool);
    QCOMPARE(run.finishedDate, test.clock.date);
    QCOMPARE(run.finished, isoDateTimeWithOffset(QDateTime(test.clock.date, test.clock.time)));
    QCOMPARE(run.grade, test.pupil.Grade.trimmed().toInt());
    QCOMPARE(run.percent, state.Percent.value());
    QVERIFY(!run.start);
    QCOMPARE(run.started, startKnown ? isoDateTimeWithOffset(test.pupil.Started) : QString());
    QCOMPARE(qsizetype(run.answers.size()), keys.size());
    // Positions count from 1, as in state.Chosen, but answers, order and rights count from 0. In
    // the first data row position 1 is question 3, whose letter is rights[2], C.
    for (qsizetype position = 1; position <= keys.size(); ++position) {
        const LoggedAnswer &answer = run.answers[std::size_t(position - 1)];
        const int q = order[position - 1];
        QCOMPARE(answer.question, q);
        QCOMPARE(answer.right, rights[q - 1] == u'-' ? 0 : rights[q - 1].toLatin1());
        // 0 means that nothing was chosen; otherwise 1 becomes A, 2 becomes B and so on.
        const int chosen = state.Chosen[int(position)];
        QCOMPARE(answer.chosen, chosen ? char('A' + chosen - 1) : 0);
        // The test on answer.right matters when the key names no option and nothing was chosen:
        // both letters are 0 and so equal, yet the answer is not correct.
        QCOMPARE(answer.correct, answer.right && answer.chosen == answer.right);
    }
}

// These lines differ from what the programs write but must still give a run. The same run object
// is filled again and again, so each line has to replace what the one before it left.
void TestLogLineReader::linesWrittenOtherwiseStillHoldARun()
{
    LogLineReader reader;
    LoggedRun run;
    // Keys it does not know are left alone.
    QVERIFY(!reader.read(edited(R"("v":1,)", R"("v":1,"room":{"n":[1,2,{"x":null}]},)"), run));
    // A key and a value written with escapes.
    QVERIFY(!reader.read(edited(R"("v":1,"edition":"timed")", R"("\u0076":1,"edition":"tim\u0065d")"), run));
    // A byte-order mark, as an editor puts at the start of a log (or of each log pasted together).
    QVERIFY(!reader.read("\xEF\xBB\xBF" + GoodLine, run));
    QCOMPARE(run.pupilSchool, u"12"_s);
    // A CR at the end is what a log with CR LF line ends leaves, since lines are cut at the LF
    // alone.
    QVERIFY(!reader.read(GoodLine + " \r", run));
    // As PostgreSQL prints the line from a jsonb column: keys by length, a blank after each colon and
    // comma, the escape of Ә decoded.
    const QByteArray asJsonb =
        R"({"v": 1, "host": "lab-07", "test": {"name": "talmir2005_Тарих.txt", )"
        R"("sha256": "0123456789ABCDEF0123456789abcdef0123456789abcdef0123456789abcdef", "minutes": 10, )"
        R"("questions": 2, "thresholds": [50, 70, 85]}, "grade": 3, "pupil": {"name": "Әсем \"Қ\" Нұрланқызы", )"
        R"("class": "9", "letter": "Ә", "school": "12"}, "answers": [{"q": 2, "right": "C", "chosen": null, )"
        R"("correct": false}, {"q": 1, "right": "E", "chosen": "E", "correct": true}], "by_time": true, )"
        R"("correct": 1, "edition": "timed", "percent": 50, "started": "2026-12-22T09:30:00+05:00", )"
        R"("finished": "2026-12-23T00:10:05.250+05:00", "language": "kk"})"_ba;
    LoggedRun fromJsonb;
    QVERIFY(!reader.read(asJsonb, fromJsonb));
    QVERIFY(!reader.read(GoodLine, run));
    QCOMPARE(fromJsonb.pupilName, run.pupilName);
    QCOMPARE(fromJsonb.finished, run.finished);
    QCOMPARE(fromJsonb.answers.size(), run.answers.size());
    QCOMPARE(fromJsonb.answers[1].chosen, run.answers[1].chosen);
    // Gives the finish in UTC form. The text goes on to by_time because the start has the same
    // offset and would be changed too.
    QVERIFY(!reader.read(edited(R"(+05:00","by_time")", R"(Z","by_time")"), run));
    QVERIFY(!reader.read(edited(R"(:10},)", R"(:null},)"), run));
    // A time the program could not tell.
    QVERIFY(!reader.read(edited(R"("2026-12-22T09:30:00+05:00")", "null"), run));
    // The run still held a valid date from the line before, so the invalid date below shows that a
    // null finish clears it.
    QVERIFY(!reader.read(edited(R"("2026-12-23T00:10:05.250+05:00")", "null"), run));
    QVERIFY(!run.finishedDate.isValid());
}

// Whatever an answer's own "correct" says: a hand-edited flag does not make a wrong answer right.
void TestLogLineReader::anAnswerIsCorrectByItsLetters()
{
    LogLineReader reader;
    LoggedRun run;
    // Chosen B against right C stays wrong although the flag says true. The line is accepted
    // because the letters still give the one correct answer that its total states.
    QVERIFY(!reader.read(edited(R"("chosen":null,"correct":false)", R"("chosen":"B","correct":true)"), run));
    QVERIFY(!run.answers[0].correct);
    QVERIFY(run.answers[1].correct);
    // The other way round: E against E is correct although flagged false, and the total of 1 still
    // holds.
    QVERIFY(!reader.read(edited(R"("chosen":"E","correct":true)", R"("chosen":"E","correct":false)"), run));
    QVERIFY(run.answers[1].correct);
}

// The kind says what is wrong and the key says where, as a path from the outer object with answers
// counted from 0. The key is empty when the line as a whole is unfit.
void TestLogLineReader::unfitLinesSayWhereAndWhy_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<LogLineFault::Kind>("kind");
    QTest::addColumn<QString>("key");
    using F = LogLineFault;

    QTest::newRow("torn") << GoodLine.left(GoodLine.size() / 2) << F::NotJson << QString();
    QTest::newRow("text after the object") << GoodLine + " x" << F::NotJson << QString();
    QTest::newRow("junk") << "Ж\x01\xff"_ba << F::NotJson << QString();
    // D0 A2 is the letter Т, but the D0 after it begins another two-byte character and is followed
    // by the point of .txt.
    QTest::newRow("not UTF-8") << edited("Тарих", "\xD0\xA2\xD0") << F::NotJson << QString();
    // C0 AF spells the slash, 2F, in two bytes, a form that UTF-8 forbids.
    QTest::newRow("overlong UTF-8") << edited("Тарих", "\xC0\xAF") << F::NotJson << QString();
    // D800 is the first half of a surrogate pair, and the letter after it is no second half.
    QTest::newRow("lone surrogate") << edited(R"(\u04d8)", R"(\ud800)") << F::NotJson << QString();
    QTest::newRow("control character in a string") << edited("lab-07", "lab\t07") << F::NotJson << QString();
    // The spelling is good JSON, but the value is past the largest double, about 1.8e308. That
    // makes the line NotJson, not a BadValue of percent.
    QTest::newRow("number too big") << edited(R"("percent":50)", R"("percent":1e999)") << F::NotJson
                                    << QString();
    QTest::newRow("leading zero") << edited(R"("grade":3)", R"("grade":03)") << F::NotJson << QString();
    // Forty arrays inside one another, under a key the reader does not know: the depth limit holds
    // for values that are passed over as well.
    QTest::newRow("nested too deep") << edited(R"("v":1,)", R"("v":1,"x":)" + QByteArray(40, '[') +
                                                                QByteArray(40, ']') + ",")
                                     << F::NotJson << QString();
    // Valid JSON of another type is NotAnObject, whereas bare words are no JSON at all and give
    // NotJson.
    QTest::newRow("an array") << "[1,2]"_ba << F::NotAnObject << QString();
    QTest::newRow("a word") << "\"run\""_ba << F::NotAnObject << QString();
    QTest::newRow("words that are not JSON") << "not a run"_ba << F::NotJson << QString();
    QTest::newRow("a literal cut short")
        << edited(R"("by_time":true)", R"("by_time":tru)") << F::NotJson << QString();
    // The value of an unknown key is not used, but it must still be valid JSON, and 01 is not.
    QTest::newRow("a bad number in a key it does not know")
        << edited(R"("v":1,)", R"("v":1,"room":[01],)") << F::NotJson << QString();
    QTest::newRow("a second object") << GoodLine + "{}" << F::NotJson << QString();
    QTest::newRow("v twice, once escaped")
        << edited(R"("v":1,)", R"("v":1,"\u0076":1,)") << F::DuplicateKey << u"v"_s;
    QTest::newRow("no grade") << edited(R"("grade":3,)", "") << F::MissingKey << u"grade"_s;
    QTest::newRow("no hash")
        << edited(R"("sha256":"0123456789ABCDEF0123456789abcdef0123456789abcdef0123456789abcdef",)", "")
        << F::MissingKey << u"test.sha256"_s;
    QTest::newRow("no chosen") << edited(R"("chosen":null,)", "") << F::MissingKey << u"answers[0].chosen"_s;
    QTest::newRow("v twice") << edited(R"("v":1,)", R"("v":1,"v":1,)") << F::DuplicateKey << u"v"_s;
    QTest::newRow("version 2") << edited(R"("v":1,)", R"("v":2,)") << F::BadVersion << u"v"_s;
    QTest::newRow("version as text") << edited(R"("v":1,)", R"("v":"1",)") << F::BadVersion << u"v"_s;
    QTest::newRow("unknown edition") << edited(R"("timed")", R"("fast")") << F::BadValue << u"edition"_s;
    // Takes 16 of the 64 digits away. The next row keeps the length and turns one digit into g, so
    // length and digits are tested apart.
    QTest::newRow("hash too short") << edited("0123456789ABCDEF0123", "0123") << F::BadValue
                                    << u"test.sha256"_s;
    QTest::newRow("hash not hex") << edited("0123456789ABCDEF0123", "0123456789ABCDEF012g") << F::BadValue
                                  << u"test.sha256"_s;
    QTest::newRow("100 questions") << edited(R"("questions":2)", R"("questions":100)") << F::BadValue
                                   << u"test.questions"_s;
    QTest::newRow("two thresholds") << edited("[50,70,85]", "[50,70]") << F::BadValue << u"test.thresholds"_s;
    // The old text moves to a key named x, which keeps the line valid JSON and leaves only the
    // type of name wrong.
    QTest::newRow("name not text") << edited(R"("name":"\u04d8)", R"("name":7,"x":"\u04d8)") << F::BadValue
                                   << u"pupil.name"_s;
    QTest::newRow("no such day") << edited("2026-12-23T", "2026-02-30T") << F::BadValue << u"finished"_s;
    QTest::newRow("time without seconds") << edited("T09:30:00+", "T09:30+") << F::BadValue << u"started"_s;
    // 3 is more than the 2 questions, so the value is bad by itself. A count of 2, further down,
    // is possible and is refused only because the answers contradict it.
    QTest::newRow("more correct than questions")
        << edited(R"("correct":1,)", R"("correct":3,)") << F::BadValue << u"correct"_s;
    QTest::newRow("percent above 100")
        << edited(R"("percent":50)", R"("percent":100.5)") << F::BadValue << u"percent"_s;
    QTest::newRow("grade 1") << edited(R"("grade":3)", R"("grade":1)") << F::BadValue << u"grade"_s;
    QTest::newRow("grade 6") << edited(R"("grade":3)", R"("grade":6)") << F::BadValue << u"grade"_s;
    QTest::newRow("a correct count the answers do not give")
        << edited(R"("correct":1,)", R"("correct":2,)") << F::TotalsDisagree << u"correct"_s;
    // Flag, count, percent and grade are raised together and agree with one another, but B against
    // C is still wrong, so the letters give 1 and not 2.
    QTest::newRow("a wrong answer flagged correct, totals raised to match")
        << edited(R"("correct":1,"percent":50,"grade":3,)", R"("correct":2,"percent":100,"grade":5,)")
               .replace(R"("chosen":null,"correct":false)", R"("chosen":"B","correct":true)")
        << F::TotalsDisagree << u"correct"_s;
    // Without a right letter the chosen E cannot be correct, so the answers give 0 against the 1
    // in the line.
    QTest::newRow("an unknown key counted correct")
        << edited(R"("right":"E")", R"("right":null)") << F::TotalsDisagree << u"correct"_s;
    QTest::newRow("a percent the answers do not give")
        << edited(R"("percent":50)", R"("percent":55)") << F::TotalsDisagree << u"percent"_s;
    // One of two correct is 50 percent, which reaches the first threshold, 50, but not the second,
    // 70, and so earns a 3.
    QTest::newRow("a grade the percent does not earn")
        << edited(R"("grade":3)", R"("grade":4)") << F::TotalsDisagree << u"grade"_s;
    QTest::newRow("grade 3.5") << edited(R"("grade":3)", R"("grade":3.5)") << F::BadValue << u"grade"_s;
    QTest::newRow("answer F") << edited(R"("chosen":"E")", R"("chosen":"F")") << F::BadValue
                              << u"answers[1].chosen"_s;
    // The Cyrillic С looks like the Latin C but is another character, D0 A1 in UTF-8.
    QTest::newRow("answer in Cyrillic")
        << edited(R"("right":"C")", R"("right":"С")") << F::BadValue << u"answers[0].right"_s;
    QTest::newRow("answer not an object") << edited(R"({"q":1,"right":"E","chosen":"E","correct":true})", "1")
                                          << F::BadValue << u"answers[1]"_s;
    // Question 2 now has two answers and question 1 none; the fault is placed on the second entry,
    // where the repeat shows.
    QTest::newRow("a question twice")
        << edited(R"("q":1)", R"("q":2)") << F::AnswerMissing << u"answers[1].q"_s;
    QTest::newRow("a question beyond the test")
        << edited(R"("q":1)", R"("q":3)") << F::AnswerMissing << u"answers[1].q"_s;
    // No entry that is present is at fault here, so the key names the whole array.
    QTest::newRow("an answer short") << edited(R"(,{"q":1,"right":"E","chosen":"E","correct":true})", "")
                                     << F::AnswerMissing << u"answers"_s;
    // The host alone is as long as the limit, so the rest of the line takes it past.
    QTest::newRow("longer than any line")
        << edited("lab-07", QByteArray(LogLineReader::MaxLineBytes, 'x')) << F::TooLong << QString();
}

void TestLogLineReader::unfitLinesSayWhereAndWhy()
{
    QFETCH(QByteArray, line);
    QFETCH(LogLineFault::Kind, kind);
    QFETCH(QString, key);
    LogLineReader reader;
    LoggedRun run;
    const std::optional<LogLineFault> fault = reader.read(line, run);
    // QVERIFY leaves the function when it fails, so the empty optional is not dereferenced below.
    QVERIFY(fault);
    QCOMPARE(fault->kind, kind);
    QCOMPARE(fault->key, key);
}

// Lines in the programs' layout, or nearly: whatever the reader of that layout takes or leaves, the
// reader as a whole gives the run or the fault that the JSON parser alone gives.
void TestLogLineReader::writtenLayoutFaultsAreNamedAsByTheParser_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("holdsARun");
    QTest::addColumn<LogLineFault::Kind>("kind");
    QTest::addColumn<QString>("key");
    using F = LogLineFault;
    // NotJson and the empty key only fill the columns: for a line that holds a run the test
    // returns before it compares them.
    const auto run = [](const char *name, const QByteArray &line) {
        QTest::newRow(name) << line << true << F::NotJson << QString();
    };
    const auto fault = [](const char *name, const QByteArray &line, F::Kind kind, const QString &key) {
        QTest::newRow(name) << line << false << kind << key;
    };
    // Works on WrittenLine, because GoodLine has its keys in another order and contains escapes.
    const auto edit = [](const QByteArray &from, const QByteArray &to) {
        return edited(from, to, WrittenLine);
    };

    run("as written", WrittenLine);
    // Two of three correct is 66.66666666666667 percent. The shorter number is off by about
    // 0.0000003 and still counts as the same percent.
    run("a percent with fewer digits", edit("66.66666666666667", "66.666667"));
    // 3.0e0 is another spelling of 3, so the value is whole and accepted, unlike the count of 2.5
    // below.
    run("a grade written as a fraction", edit(R"("grade":3)", R"("grade":3.0e0)"));
    run("a hash in capitals", edit("ca978112ca", "CA978112CA"));
    run("a name with an escape", edit("Айгүл", R"(\u0410йгүл)"));
    run("blanks after the line", WrittenLine + " \t\r");
    run("a key more", edit(R"("v":1})", R"("v":1,"room":[1,{"x":null}]})"));
    run("a byte-order mark", "\xEF\xBB\xBF" + WrittenLine);
    fault("torn", WrittenLine.chopped(1), F::NotJson, {});
    fault("not UTF-8", edit("Айгүл", "\xD0\xB9\xD0"), F::NotJson, {});
    fault("a control character", edit("Айгүл", "Ай\x01гүл"), F::NotJson, {});
    fault("a number that JSON does not allow", edit(R"("grade":3)", R"("grade":3.)"), F::NotJson, {});
    fault("a number too big", edit("[50,70,85]", "[50,70,1e999]"), F::NotJson, {});
    fault("a percent the answers do not give", edit("66.66666666666667", "70"), F::TotalsDisagree,
          u"percent"_s);
    fault("a grade the percent does not earn", edit(R"("grade":3)", R"("grade":4)"), F::TotalsDisagree,
          u"grade"_s);
    fault("a correct count of a fraction", edit(R"("correct":2,)", R"("correct":2.5,)"), F::BadValue,
          u"correct"_s);
    fault("a question twice", edit(R"("q":3)", R"("q":2)"), F::AnswerMissing, u"answers[1].q"_s);
    fault("answer F", edit(R"("chosen":"B")", R"("chosen":"F")"), F::BadValue, u"answers[1].chosen"_s);
    fault("no such hour", edit("T09:30", "T25:30"), F::BadValue, u"started"_s);
    fault("minutes as text", edit(R"("minutes":10)", R"("minutes":"10")"), F::BadValue, u"test.minutes"_s);
    fault("unknown language", edit(R"("kk")", R"("de")"), F::BadValue, u"language"_s);
    fault("version 2", edit(R"("v":1})", R"("v":2})"), F::BadVersion, u"v"_s);
    // The second value, 00, would be no hash either, but the repeated key is the fault that is
    // named.
    fault("the hash twice", edit(R"("thresholds")", R"("sha256":"00","thresholds")"), F::DuplicateKey,
          u"test.sha256"_s);
}

// Reads the same bytes with the JSON parser alone and with read, and holds both against the row,
// so the two cannot pass by agreeing on a wrong result.
void TestLogLineReader::writtenLayoutFaultsAreNamedAsByTheParser()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, holdsARun);
    QFETCH(LogLineFault::Kind, kind);
    QFETCH(QString, key);
    LogLineReader reader;
    LoggedRun parsed;
    const std::optional<LogLineFault> parserFault = reader.readAnyJson(line, parsed);
    LoggedRun run;
    const std::optional<LogLineFault> fault = reader.read(line, run);
    // These two checks also guard the pointers used below: when the row expects a fault, both
    // optionals are known to hold one.
    QCOMPARE(!fault, holdsARun);
    QCOMPARE(!parserFault, holdsARun);
    if (holdsARun) {
        QVERIFY(run == parsed);
        QCOMPARE(run.answers.size(), 3u);
        return;
    }
    QCOMPARE(fault->kind, kind);
    QCOMPARE(fault->key, key);
    QCOMPARE(parserFault->kind, kind);
    QCOMPARE(parserFault->key, key);
}

// The first line fails only at its last answer, after other parts of it were fit. A leftover would
// show as more than two answers or as question 2 in the second place.
void TestLogLineReader::theReaderIsReusedAfterAFault()
{
    LogLineReader reader;
    LoggedRun run;
    QVERIFY(reader.read(edited(R"("q":1)", R"("q":2)"), run));
    QVERIFY(!reader.read(GoodLine, run));
    QCOMPARE(run.answers.size(), 2u);
    QCOMPARE(run.answers[1].question, 1);
}

// Small blocks end inside lines, at an LF and between CR and LF. The whole log is 33 bytes, so
// with 100 it comes in a single block.
void TestLogLineReader::linesAreCutWhereverTheBlocksEnd_data()
{
    QTest::addColumn<int>("blockSize");
    for (int size : {1, 2, 3, 5, 8, 100})
        QTest::addRow("blocks of %d bytes", size) << size;
}

void TestLogLineReader::linesAreCutWhereverTheBlocksEnd()
{
    QFETCH(int, blockSize);
    // Lines may be at most 6 bytes: the third is cut to 7 so that it shows as too long; the last
    // line has no LF.
    const QByteArray log = "one\n\nthree-three-three\nfour\r\nfive";
    QList<QPair<qint64, QByteArray>> lines;
    LogLineSplitter splitter(6, [&](qint64 line, QByteArrayView bytes) {
        lines.append({line, bytes.toByteArray()});
    });
    // The last block may be short: with blocks of 5 the seventh starts at byte 30 and holds only
    // 3, and sliced must not be asked for more.
    for (qsizetype at = 0; at < log.size(); at += blockSize)
        splitter.feed(QByteArrayView(log).sliced(at, std::min<qsizetype>(blockSize, log.size() - at)));
    // The last line has no LF to end it, so the splitter learns only here that it is complete.
    splitter.finish();
    // The empty line keeps its number, 2, and the CR stays in the fourth line for the reader to
    // deal with.
    const QList<QPair<qint64, QByteArray>> expected{
        {1, "one"}, {2, ""}, {3, "three-t"}, {4, "four\r"}, {5, "five"}};
    QCOMPARE(lines, expected);
}

void TestLogLineReader::piecesHoldTheLinesWhereverTheBlocksEnd_data()
{
    // Qt Test finds a data function by its name, so this one forwards to the other and both tests
    // use the same block sizes.
    linesAreCutWhereverTheBlocksEnd_data();
}

// As the splitter cuts them: lines may be at most 6 bytes, the third is too long (cut to 7 unless it
// lies in one block), the last has no LF.
// Each piece lies in its block with the padding after it that the parser may read.
void TestLogLineReader::piecesHoldTheLinesWhereverTheBlocksEnd()
{
    QFETCH(int, blockSize);
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"lab.jsonl"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("one\n\nthree-three-three\nfour\r\nfive");
    // Closing writes out what QFile still buffers, before readLogPieces opens the same path.
    file.close();
    LogBlocks blocks(6, blockSize);
    QList<QByteArray> lines;
    const LogFileFailure failure = readLogPieces(path, blocks, [&](const LogPiece &piece) {
        // A failing QVERIFY leaves only this lambda: the failure is recorded, but the rest of the
        // function still runs.
        QVERIFY(piece.bytes.data() >= piece.block.constData());
        QVERIFY(piece.bytes.data() + piece.bytes.size() + LogPiecePadding <=
                piece.block.constData() + piece.block.size());
        forEachLine(piece.bytes, [&](QByteArrayView line) {
            // Cut to 7 bytes here because a too long line that lies in one block arrives whole,
            // and one expected list has to serve every block size.
            lines.append(line.first(std::min<qsizetype>(line.size(), 7)).toByteArray());
            return true;
        });
    });
    QVERIFY(!failure.failed());
    QCOMPARE(lines, (QList<QByteArray>{"one", "", "three-t", "four\r", "five"}));
}

// Many unfit lines, more than one batch reads and more than a block holds, then a run: every
// skipped line named with its own number, in order.
void TestLogLineReader::linesAreNumberedAcrossBlocksAndBatches()
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"lab.jsonl"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    constexpr qint64 EmptyLines = 70000;
    constexpr qint64 LongLines = 5000; // 5 MB, across the 4 MiB blocks
    file.write(QByteArray(EmptyLines, '\n'));
    // 999 bytes and an LF make 1000 a line, so the loop writes 5,000,000 bytes, more than the
    // 4,194,304 of one block.
    for (qint64 i = 0; i < LongLines; ++i)
        file.write(QByteArray(999, 'x') + '\n');
    file.write(WrittenLine);
    file.close();

    ResultsCollection collection({}, false);
    qint64 named = 0;
    bool inOrder = true;
    // Each skipped line must carry the next number. After the first wrong one the && no longer
    // evaluates its right side, so named stops at the number that was expected there.
    collection.setSkippedHandler([&](const SkippedLine &line) { inOrder = inOrder && line.line == ++named; });
    QVERIFY(collection.readLogs({path}).isEmpty());
    QVERIFY(inOrder);
    QCOMPARE(named, EmptyLines + LongLines);
    QCOMPARE(collection.skippedCount(), EmptyLines + LongLines);
    // The single fit line must still be found after all the skipped ones and count as one run of
    // one test.
    const QList<TestStatistics> tests = collection.statistics({});
    QCOMPARE(tests.size(), 1);
    QCOMPARE(tests[0].runs, 1);
}

QTEST_GUILESS_MAIN(TestLogLineReader)
#include "tst_log_line_reader.moc"
