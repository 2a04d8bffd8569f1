// talmir-convert: Aiken and GIFT into the program's test file, byte for byte, and back.

#include "CheckTexts.h"
#include "Conversion.h"
#include "FileCheck.h"
#include "TestFiles.h"

#include <QDir>
#include <QStringEncoder>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The last four lines of the expected files: three grade thresholds, then the minutes. They repeat
// the values toTestFile() puts into its request, so the two must change together.
const QStringList DefaultTrailer{u"50"_s, u"70"_s, u"85"_s, u"30"_s};

// A request for a test file with the trailer fixed and the messages in English. An empty `from`
// leaves the converter to work out the input's format. The test class has a slot of the same name,
// so its methods must write ::toTestFile to reach this function.
ConversionRequest toTestFile(std::optional<QuestionFormat> from)
{
    ConversionRequest request;
    request.from = from;
    request.thresholds = std::array<int, 3>{50, 70, 85};
    request.minutes = 30;
    request.language = ToolLanguage::English;
    return request;
}

// "Capital?" with answers A, B, C (B right) as seven test-file lines.
const QStringList Capital{u"2"_s, u"Capital?"_s, u"Almaty"_s, u"Astana"_s, u"Shymkent"_s, u"н"_s, u"н"_s};

} // namespace

using Thresholds = std::array<int, 3>;
// Qt Test carries the columns of a data table in QVariant, which needs these types declared. The
// comma in std::array<int, 3> would split the macro's argument in two, hence the alias Thresholds.
Q_DECLARE_METATYPE(std::optional<QuestionFormat>)
Q_DECLARE_METATYPE(Thresholds)

class TestConvert : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the slot whose name ends in _data first, then runs the slot of the plain name
    // once for each row it added. Slots without such a partner run once.
    void toTestFile_data();
    void toTestFile();
    void lackingCharacterRefused();
    void refusedByTheChecks_data();
    void refusedByTheChecks();
    void brokenUtf8Carried();
    void equalThresholdsWritten();
    void testFileInput();
    void roundTrip_data();
    void roundTrip();
};

// A question takes seven lines in the expected files: the number of the right answer counted from
// 1, the question, then answers A to E, with "н" in D or E where there is none. Capital has B
// right and three answers, so it begins with "2" and ends with two "н".
void TestConvert::toTestFile_data()
{
    // The names and types of these four columns must match the QFETCH lines of toTestFile(), and
    // each row must supply its values in this order.
    QTest::addColumn<std::optional<QuestionFormat>>("from");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("lines"); // the test file expected, before the trailer
    QTest::addColumn<QStringList>("messages");
    // Left without a value, so rows that use it also test that the format is recognised from the
    // input. Rows with `aiken` or `gift` name it outright.
    const std::optional<QuestionFormat> guess;
    const auto aiken = std::optional(QuestionFormat::Aiken);
    const auto gift = std::optional(QuestionFormat::Gift);

    QTest::newRow("aiken: Latin letters, three answers, LF")
        << guess << "Capital?\nA) Almaty\nB) Astana\nC) Shymkent\nANSWER: B\n"_ba << Capital << QStringList();
    QTest::newRow("aiken: CR LF, full stops, blank lines between questions")
        << aiken << "\r\n\r\nCapital?\r\nA. Almaty\r\nB. Astana\r\nC. Shymkent\r\nANSWER: B\r\n\r\n\r\n"_ba
        << Capital << QStringList();
    // Д is the fourth letter, so the key becomes "4" and just the line of E is filled with "н".
    // The "12." before the question is dropped from its text.
    QTest::newRow("aiken: Cyrillic letters, small answer:, a question number, four answers")
        << guess << u"12. Столица?\nА) Алматы\nВ) Астана\nС) Шымкент\nД) Тараз\nanswer: Д\n"_s.toUtf8()
        << QStringList{u"4"_s, u"Столица?"_s, u"Алматы"_s, u"Астана"_s, u"Шымкент"_s, u"Тараз"_s, u"н"_s}
        << QStringList();
    // The literal is broken after \xBF because a hexadecimal escape takes in as many hex digits as
    // follow: the 3 of "3)" would become part of it. With five answers no "н" is written.
    QTest::newRow("aiken: five answers, E right, a byte-order mark, number with a parenthesis")
        << guess
        << "\xEF\xBB\xBF"
           "3) Q\nA) a\nB) b\nC) c\nD) d\nE) e\nANSWER: E\n"_ba
        << QStringList{u"5"_s, u"Q"_s, u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s} << QStringList();
    // The expected lines show the Kazakh letters as the characters whose places they take in the
    // code page: қ as ќ, ө as µ, ұ as ±, ү as ‰. So "құрт" is expected as "ќ±рт".
    QTest::newRow("aiken: Kazakh letters to their placement")
        << guess << u"Қай сөзде «ұ» әрпі бар?\nA) өнер\nB) құрт\nC) ғалым, үміт, ң\nANSWER: B\n"_s.toUtf8()
        << QStringList{u"2"_s,    u"Ќай сµзде «±» єрпі бар?"_s, u"µнер"_s,
                       u"ќ±рт"_s, u"ѓалым, ‰міт, њ"_s,          u"н"_s,
                       u"н"_s}
        << QStringList();
    // The encoder writes no byte-order mark unless told to, so FF FE, the little-endian mark, is
    // put in front by hand.
    QTest::newRow("aiken: UTF-16 with its byte-order mark, as Word saves Unicode text")
        << guess
        << "\xFF\xFE"_ba + QStringEncoder(QStringConverter::Utf16LE)
                               .encode(u"Столица?\r\nA) Алматы\r\nB) Астана\r\nC) Шымкент\r\nANSWER: B\r\n"_s)
        << QStringList{u"2"_s, u"Столица?"_s, u"Алматы"_s, u"Астана"_s, u"Шымкент"_s, u"н"_s, u"н"_s}
        << QStringList();
    QTest::newRow("aiken: code page 1251 input, tab made a blank")
        << guess
        << testFileBytes(
               {u"Capital?\tcity"_s, u"A) Almaty"_s, u"B) Astana"_s, u"C) Shymkent"_s, u"ANSWER: B"_s})
        << QStringList{u"2"_s, u"Capital? city"_s, u"Almaty"_s, u"Astana"_s, u"Shymkent"_s, u"н"_s, u"н"_s}
        << QStringList();
    // The mark in the middle must not stick to "Capital?", and the line of control characters must
    // not count as a question. The literal is broken after the second mark since the C of
    // "Capital" is a hex digit too.
    QTest::newRow("aiken: files joined: a byte-order mark inside, a line of control characters")
        << guess
        << "\xEF\xBB\xBF"
           "Q\nA) a\nB) b\nC) c\nANSWER: A\n\x01\x02\n\xEF\xBB\xBF"
           "Capital?\nA) Almaty\nB) "
           "Astana\nC) Shymkent\nANSWER: B\n"_ba
        << QStringList{u"1"_s, u"Q"_s, u"a"_s, u"b"_s, u"c"_s, u"н"_s, u"н"_s} + Capital << QStringList();
    QTest::newRow("aiken: each skipped question with its line")
        << guess
        << "Two?\nA) a\nB) b\nANSWER: A\n\n"                         // 1: two answers
           "Six?\nA) a\nB) b\nC) c\nD) d\nE) e\nF) f\nANSWER: A\n\n" // 6: six answers
           "No key?\nA) a\nB) b\nC) c\n\n"                           // 15: no ANSWER line
           "Out of order?\nA) a\nC) b\nB) c\nANSWER: A\n\n"          // 20: C where B belongs (line 22)
           "Wrong key?\nA) a\nB) b\nC) c\nANSWER: D\n\n"             // 26
           "ANSWER: A\n"                                             // 32
           "Capital?\nA) Almaty\nB) Astana\nC) Shymkent\nANSWER: B\n"_ba
        << Capital
        << QStringList{
               u"line 1: question skipped: 2 answers, but the program always shows А, В and С: 3 to 5 are needed"_s,
               u"line 6: question skipped: 6 answers, but the program shows at most five (А, В, С, D, E)"_s,
               u"line 15: question skipped: no line after the answers names the right answer: expected a "
               u"line "
               u"such as \"ANSWER: B\" (or \"Ответ: В\", \"Жауап: В\")"_s,
               u"line 22: question skipped: the answer letter «C» is out of order: answers are lettered A, "
               u"B, C, "
               u"D, E or А, В, С, Д, Е in turn"_s,
               u"line 26: question skipped: the ANSWER: line names «D», but the question has no such answer"_s,
               u"line 32: question skipped: an ANSWER: line with no question before it"_s};

    // The comment, the category, the title and both kinds of feedback are left out without a
    // message, so the result is the same seven lines as from plain Aiken.
    QTest::newRow("gift: comments, title, category, feedback, answers on their own lines")
        << guess
        << "// from the bank\n$CATEGORY: $course$/Geography\n\n::Q1:: Capital? {\n  ~Almaty#no\n  "
           "=Astana#yes\n"
           "  ~Shymkent\n  ####general feedback\n}\n"_ba
        << Capital << QStringList();
    // The line break inside the question turns into one blank, which is why the expected text has
    // a blank before its question mark.
    QTest::newRow("gift: one line, CR LF, a question spread over two lines")
        << gift << "Capital\r\n?{~Almaty =Astana ~Shymkent}\r\n"_ba
        << QStringList{u"2"_s, u"Capital ?"_s, u"Almaty"_s, u"Astana"_s, u"Shymkent"_s, u"н"_s, u"н"_s}
        << QStringList();
    // In a raw string the \n before "Yes" is a backslash and an n, GIFT's own escape for a line
    // break, not a real one. It comes out as a blank, while the other escapes merely lose their
    // backslash and no longer act as signs.
    QTest::newRow("gift: every escape")
        << guess << R"(Is 1\=1 \{really\}\: a\~b \#3?\nYes {=a\~b ~c\=d ~e\#f ~\{g\} ~h\:i})"_ba
        << QStringList{u"1"_s,  u"Is 1=1 {really}: a~b #3? Yes"_s, u"a~b"_s, u"c=d"_s, u"e#f"_s, u"{g}"_s,
                       u"h:i"_s}
        << QStringList();
    QTest::newRow("gift: [html] tags and references, [markdown] passed over")
        << guess
        << "[html]<p>Capital &amp; <b>city</b>?</p>{~Almaty =Astana ~Shymkent}\n\n"
           "[markdown]Q {=a ~b ~c}\n"_ba
        << QStringList{u"2"_s,        u"Capital & city?"_s,
                       u"Almaty"_s,   u"Astana"_s,
                       u"Shymkent"_s, u"н"_s,
                       u"н"_s,        u"1"_s,
                       u"Q"_s,        u"a"_s,
                       u"b"_s,        u"c"_s,
                       u"н"_s,        u"н"_s}
        << QStringList();
    // The key words are taken in Russian and Kazakh, and the letter may be Cyrillic or a small
    // Latin one: "В" and "b" both give "2".
    QTest::newRow("aiken: Russian and Kazakh answer lines")
        << guess
        << u"Q?\nА) a\nВ) b\nС) c\nОтвет: В\n\nCapital?\nA) Almaty\nB) Astana\nC) Shymkent\nжауап: b\n"_s
               .toUtf8()
        << QStringList{u"2"_s, u"Q?"_s, u"a"_s, u"b"_s, u"c"_s, u"н"_s, u"н"_s} + Capital << QStringList();
    // A test file keeps "н" in D and E for "no such answer", so a real answer with that text there
    // cannot be stored and its question is skipped. At A it has no such meaning, so "R?" is
    // written with "н" as its first answer.
    QTest::newRow("aiken: an answer н at D or E skips its question, at A it is shown")
        << guess
        << u"Q?\nA) a\nB) b\nC) c\nD) н\nANSWER: A\n\n"
           u"Capital?\nA) Almaty\nB) Astana\nC) Shymkent\nANSWER: B\n\n"
           u"R?\nA) н\nB) b\nC) c\nANSWER: B\n\n"
           u"S?\nA) a\nB) b\nC) c\nD) d\nE) н\nANSWER: A\n"_s.toUtf8()
        << Capital + QStringList{u"2"_s, u"R?"_s, u"н"_s, u"b"_s, u"c"_s, u"н"_s, u"н"_s}
        << QStringList{
               u"line 1: question skipped: answer D reads \"н\", which in a test file means \"no such "
               u"answer\": the answer would vanish"_s,
               u"line 20: question skipped: answer E reads \"н\", which in a test file means \"no such "
               u"answer\": the answer would vanish"_s};
    // References are decoded once: "&amp;lt;" ends as "&lt;", not as "<". Paragraphs, breaks and
    // table cells leave a blank between words. An answer's own format mark overrides the
    // question's, so the [plain] answer keeps its tag and reference as typed. The unknown name
    // stays in the text and is reported, which makes the status Remarks.
    QTest::newRow("gift: every HTML reference; blocks and breaks part words; answers with a format")
        << guess
        << "[html]<p>&laquo;Q&raquo; &mdash; &sect;&hellip;</p><p>next</p>line<br>break "
           "<td>a</td><td>b</td>&#150;&#x41;&#1040; &NoSuch; &amp;lt;"
           "{=[html]<b>x</b>&nbsp;&amp;y ~[plain]<b>&amp; ~z}\n"_ba
        << QStringList{u"1"_s,    u"«Q» — §… next line break a b –AА &NoSuch; &lt;"_s,
                       u"x &y"_s, u"<b>&amp;"_s,
                       u"z"_s,    u"н"_s,
                       u"н"_s}
        << QStringList{u"line 1: HTML has no character reference &NoSuch;: it is kept as typed"_s};
    // 128 gives the euro sign, its place in Windows-1252, rather than the control character
    // U+0080. Zero has no character to stand for it, so the reference stays as text and is named
    // in a message.
    QTest::newRow("gift: numeric references: 128 as in Windows-1252, a capital X, NUL kept and named")
        << guess << "[html]&#128; &#X41;&#0;? {=a ~b ~c}\n"_ba
        << QStringList{u"1"_s, u"€ A&#0;?"_s, u"a"_s, u"b"_s, u"c"_s, u"н"_s, u"н"_s}
        << QStringList{u"line 1: HTML has no character reference &#0;: it is kept as typed"_s};
    QTest::newRow(
        "gift: answers take the question's format: [html] decoded, [markdown] and [moodle] as typed")
        << guess
        << "[html]Q1 {=&amp;a ~<i>b</i> ~c}\n\n[markdown]Q2 {=&amp;a ~<i>b</i> ~c}\n\n"
           "[moodle]Q3 {=&amp;a ~<i>b</i> ~c}\n"_ba
        << QStringList{u"1"_s, u"Q1"_s, u"&a"_s,     u"b"_s,        u"c"_s, u"н"_s, u"н"_s,
                       u"1"_s, u"Q2"_s, u"&amp;a"_s, u"<i>b</i>"_s, u"c"_s, u"н"_s, u"н"_s,
                       u"1"_s, u"Q3"_s, u"&amp;a"_s, u"<i>b</i>"_s, u"c"_s, u"н"_s, u"н"_s}
        << QStringList();
    // The same arrow among answers that all begin with = makes a matching question, as in the row
    // of skipped kinds below. Here the ~ answers show that it belongs to the text.
    QTest::newRow("gift: an arrow among ~ answers is text")
        << guess << "Which? {=a -> b ~c ~d}\n"_ba
        << QStringList{u"1"_s, u"Which?"_s, u"a -> b"_s, u"c"_s, u"d"_s, u"н"_s, u"н"_s} << QStringList();
    // Text after the closing brace makes the braces a gap in the sentence, written as five
    // underscores. With text just before them, as in the other rows, no gap is added.
    QTest::newRow("gift: missing word")
        << guess << "Astana is {=the capital ~a river ~a lake} of Kazakhstan.\n"_ba
        << QStringList{u"1"_s,
                       u"Astana is _____ of Kazakhstan."_s,
                       u"the capital"_s,
                       u"a river"_s,
                       u"a lake"_s,
                       u"н"_s,
                       u"н"_s}
        << QStringList();
    QTest::newRow("gift: each skipped kind with its line")
        << guess
        << "True? {T}\n\n"                             // 1
           "Who? {=nobody =no one}\n\n"                // 3
           "When? {#1822:5}\n\n"                       // 5
           "Match {=a -> 1 =b -> 2 =c -> 3}\n\n"       // 7
           "Which two?\n{~%50%a ~%50%b ~%-100%c}\n\n"  // 9
           "Essay {}\n\n"                              // 12
           "Two right {=a =b ~c}\n\n"                  // 14
           "No right {~a ~b ~c}\n\n"                   // 16
           "Just text\n\n"                             // 18
           "Open {~a =b\n\n"                           // 20
           "::Title Q {=a ~b ~c}\n\n"                  // 22
           "Capital? {~Almaty =Astana ~Shymkent}\n"_ba // 24
        << Capital
        << QStringList{u"line 1: question skipped: a true/false question ({T} or {F})"_s,
                       u"line 3: question skipped: a short-answer question (every answer with =)"_s,
                       u"line 5: question skipped: a numerical question ({#...})"_s,
                       u"line 7: question skipped: a matching question (->)"_s,
                       u"line 9: question skipped: answers with percent weights (%...%)"_s,
                       u"line 12: question skipped: an essay (empty braces { })"_s,
                       u"line 14: question skipped: several right answers (=)"_s,
                       u"line 16: question skipped: no right answer (=)"_s,
                       u"line 18: question skipped: no answers in braces { }"_s,
                       u"line 20: question skipped: the brace { is not closed"_s,
                       u"line 22: question skipped: the title's \"::\" is not closed by a second \"::\""_s};
}

// Runs one row through the converter and compares messages, status and bytes in turn. The messages
// come first, so a wrongly skipped question shows its reason before the bytes are found to differ.
void TestConvert::toTestFile()
{
    QFETCH(std::optional<QuestionFormat>, from);
    QFETCH(QByteArray, input);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, messages);

    const Conversion conversion = convertQuestions(input, ::toTestFile(from));
    QCOMPARE(conversion.messages, messages);
    // In these rows each message tells of something skipped or kept as typed, so one is enough for
    // Remarks. This is no general rule: the UTF-8 conversion in lackingCharacterRefused() has a
    // message and ends as Done.
    QCOMPARE(conversion.status, messages.isEmpty() ? ToolExit::Done : ToolExit::Remarks);
    QCOMPARE(conversion.output, testFileBytes(lines + DefaultTrailer));
    // The result must also load by the program's own checks, so a mistake shared by the converter
    // and the expected lines does not pass.
    QVERIFY(checkTestBytes(conversion.output, {}, Edition::Timed, ToolLanguage::English).loads);
}

void TestConvert::lackingCharacterRefused()
{
    const QByteArray input = u"ӘӘріп?\nA) ә\nB) Ғ\nC) c\nANSWER: A\n"_s.toUtf8();
    const Conversion refused = convertQuestions(input, ::toTestFile(std::nullopt));
    QCOMPARE(refused.status, ToolExit::Failed);
    QVERIFY(refused.output.isEmpty());
    QCOMPARE(refused.messages.size(), 3);
    QCOMPARE(refused.messages.mid(0, 2),
             (QStringList{u"line 1: the character «Ә» (U+04D8) is not in the Windows-1251 code page"_s,
                          u"line 3: the character «Ғ» (U+0492) is not in the Windows-1251 code page"_s}));
    QVERIFY(refused.messages.last().contains(u"--encoding utf-8"));

    // UTF-8 holds every letter as it is typed, and says that a reader of Windows-1251 alone garbles it.
    ConversionRequest utf8 = ::toTestFile(std::nullopt);
    utf8.encoding = TestFileEncoding::Utf8;
    const Conversion written = convertQuestions(input, utf8);
    // Done in spite of the message checked below: it is a notice about readers of the file, and no
    // question was lost or changed.
    QCOMPARE(written.status, ToolExit::Done);
    QCOMPARE(written.output, u"1\r\nӘӘріп?\r\nә\r\nҒ\r\nc\r\nн\r\nн\r\n50\r\n70\r\n85\r\n30\r\n"_s.toUtf8());
    QVERIFY(written.messages.join(u'\n').contains(u"only Windows-1251"));
    QVERIFY(checkTestBytes(written.output, {}, Edition::Timed, ToolLanguage::English).loads);
}

// Inputs whose questions can be read but whose result must not be written. Each row gives a part
// of the message expected, not the full list.
void TestConvert::refusedByTheChecks_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<Thresholds>("thresholds");
    QTest::addColumn<QString>("message");

    // Each question takes six lines here, the blank one included, but seven in the test file. One
    // hundred is the first count above the limit of 99.
    QByteArray hundred;
    for (int q = 0; q < 100; ++q)
        hundred += "Q?\nA) a\nB) b\nC) c\nANSWER: A\n\n";
    QTest::newRow("100 questions") << hundred << Thresholds{50, 70, 85}
                                   << u"100 questions; the program takes at most 99"_s;
    // The limit is passed in the result, not in the input: 47 times 100 questions are 28200 lines
    // of Aiken, but 4700 times 7, or 32900, lines of test file. With 46 copies it would be 32200
    // and the four of the trailer, still under 32767.
    QTest::newRow("more than 32767 lines")
        << QByteArray(hundred).repeated(47) << Thresholds{50, 70, 85}
        << u"the file has more than 32767 lines: reading stopped at line 32768; at most 99 questions fit one "
           u"test"_s;
    // One question without its key is merely skipped, as in toTestFile_data(). Here both lack it,
    // so no question is left to write and the conversion fails.
    QTest::newRow("aiken without any ANSWER line")
        << "Q?\nA) a\nB) b\nC) c\n\nR?\nA) a\nB) b\nC) c\n"_ba << Thresholds{50, 70, 85}
        << u"line 1: question skipped: no line after the answers names the right answer: expected a line "
           u"such as "
           u"\"ANSWER: B\""_s;
    // В is byte C2 in the code page and ө (at µ) B5: together UTF-8 for µ, and with five answers no
    // "н" breaks UTF-8, so the loader would read the file as UTF-8.
    QTest::newRow("code page bytes that read as UTF-8")
        << u"Q?\nA) Вө\nB) b\nC) c\nD) d\nE) e\nANSWER: A\n"_s.toUtf8() << Thresholds{50, 70, 85}
        << u"line 3 of the result (the question from line 1): in Windows-1251 the bytes of this line happen "
           u"to "
           u"form UTF-8, and the program would read \"µ\" for \"Вө\"; nothing written"_s;
    QTest::newRow("thresholds out of order")
        << "Q?\nA) a\nB) b\nC) c\nANSWER: A\n"_ba << Thresholds{85, 70, 50}
        << u"line 8 of the result: the grade thresholds are out of order: 85, 70, 50"_s;
    QTest::newRow("an empty answer")
        << "Q?\nA) a\nB)\nC) c\nANSWER: A\n"_ba << Thresholds{50, 70, 85}
        << u"line 4 of the result (the question from line 1): answer В is empty"_s;
}

void TestConvert::refusedByTheChecks()
{
    QFETCH(QByteArray, input);
    QFETCH(Thresholds, thresholds);
    QFETCH(QString, message);

    ConversionRequest request = ::toTestFile(std::nullopt);
    request.thresholds = thresholds;
    const Conversion conversion = convertQuestions(input, request);
    QCOMPARE(conversion.status, ToolExit::Failed);
    // A refusal must leave the output empty, so that a caller has no half-made file to write.
    QVERIFY(conversion.output.isEmpty());
    const QString all = conversion.messages.join(u'\n');
    QVERIFY2(all.contains(message), qPrintable(all));
}

// C4 opens a two-byte sequence in UTF-8 and needs a byte from 80 to BF after it. C0 is not one, so
// the fourth line is broken UTF-8. The conversion still gives a file, with a remark instead of a
// refusal.
void TestConvert::brokenUtf8Carried()
{
    // Pasted together: UTF-8, then a line in the code page (ДА).
    const QByteArray input = u"Вопрос?\nA) да\nB) нет\nC) "_s.toUtf8() + "\xC4\xC0\nANSWER: A\n";
    const Conversion conversion = convertQuestions(input, ::toTestFile(std::nullopt));
    QCOMPARE(conversion.status, ToolExit::Remarks);
    QVERIFY(!conversion.output.isEmpty());
    // The wording comes from the shared text, so a change to it there does not break this test.
    // Just the line number is fixed here.
    QCOMPARE(conversion.messages,
             QStringList{u"line 4: "_s + CheckTexts::BrokenUtf8.in(ToolLanguage::English)});
}

// Equal neighbours are in order, while the falling 85, 70, 50 of refusedByTheChecks_data() are
// refused. The status is Done, not Remarks.
void TestConvert::equalThresholdsWritten()
{
    // A 4 and a 5 from the same percent: the 5 is then never given, which a teacher may mean.
    ConversionRequest request = ::toTestFile(QuestionFormat::Aiken);
    request.thresholds = Thresholds{50, 70, 70};
    const Conversion conversion = convertQuestions("Q?\nA) a\nB) b\nC) c\nANSWER: A\n"_ba, request);
    QCOMPARE(conversion.status, ToolExit::Done);
    QCOMPARE(conversion.output, testFileBytes({u"1"_s, u"Q?"_s, u"a"_s, u"b"_s, u"c"_s, u"н"_s, u"н"_s,
                                               u"50"_s, u"70"_s, u"70"_s, u"30"_s}));
}

// Covers a test file as the input: one that does not load, then sound ones turned into Aiken or
// written anew as a test file. One request serves the later steps, and `from` stays unset in it,
// so these steps also test that a test file is recognised.
void TestConvert::testFileInput()
{
    // A file that does not load is refused with the loader's reason.
    const Conversion broken = convertQuestions("1\r\nQ\r\n"_ba, ::toTestFile(QuestionFormat::TestFile));
    QCOMPARE(broken.status, ToolExit::Failed);
    QVERIFY(broken.messages.join(u'\n').contains(u"would not load the input file"));

    // One that loads gives Aiken in UTF-8, Kazakh letters back, "н" answers left out; a key that
    // points at an "н" skips its question. Its own trailer is the default for a test file.
    const QByteArray file =
        testFileBytes({u"2"_s, u"Ќазаќ?"_s, u"a"_s, u"b"_s, u"c"_s, u"н"_s, u"н"_s, u"4"_s, u"Broken"_s,
                       u"a"_s, u"b"_s, u"c"_s, u"н"_s, u"н"_s, u"40"_s, u"60"_s, u"80"_s, u"8"_s});
    ConversionRequest request;
    request.to = QuestionFormat::Aiken;
    request.language = ToolLanguage::English;
    const Conversion aiken = convertQuestions(file, request);
    QCOMPARE(aiken.status, ToolExit::Remarks);
    QCOMPARE(aiken.output, u"Қазақ?\r\nA. a\r\nB. b\r\nC. c\r\nANSWER: B\r\n\r\n"_s.toUtf8());
    QCOMPARE(aiken.messages,
             QStringList{u"line 8: question skipped: the right answer D is marked \"н\" (no such answer)"_s});

    // "н" means "no such answer" only at D and E: at B the programs show it, and so does Aiken.
    const QByteArray shownB = testFileBytes(
        {u"2"_s, u"Q?"_s, u"a"_s, u"н"_s, u"c"_s, u"н"_s, u"н"_s, u"50"_s, u"70"_s, u"85"_s, u"30"_s});
    QCOMPARE(convertQuestions(shownB, request).output,
             u"Q?\r\nA. a\r\nB. н\r\nC. c\r\nANSWER: B\r\n\r\n"_s.toUtf8());

    // A sound test file is taken for one even when a question holds GIFT's braces.
    const QByteArray braces = testFileBytes({u"1"_s, u"Solve {x = 1}"_s, u"1"_s, u"2"_s, u"3"_s, u"н"_s,
                                             u"н"_s, u"50"_s, u"70"_s, u"85"_s, u"30"_s});
    QCOMPARE(convertQuestions(braces, request).output,
             "Solve {x = 1}\r\nA. 1\r\nB. 2\r\nC. 3\r\nANSWER: A\r\n\r\n"_ba);

    // The same input and request with another target: the broken question is dropped, the count of
    // lines shrinks by seven, and the Kazakh letters stay in their code page places.
    request.to = QuestionFormat::TestFile;
    const Conversion again = convertQuestions(file, request);
    QCOMPARE(again.output, testFileBytes({u"2"_s, u"Ќазаќ?"_s, u"a"_s, u"b"_s, u"c"_s, u"н"_s, u"н"_s,
                                          u"40"_s, u"60"_s, u"80"_s, u"8"_s}));
    // The request sets no thresholds, so those of the input are kept, along with its 8 minutes,
    // and a message says where the thresholds came from.
    QVERIFY(
        again.messages.contains(u"grade thresholds 40, 60, 80: taken from the input file (--thresholds sets "
                                u"others)"_s));
}

// Each file is sent through Aiken and through GIFT. The made-up one holds texts that either format
// could take for its own signs, so they survive only if they are escaped on the way out and
// restored on the way back.
void TestConvert::roundTrip_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QuestionFormat>("via");

    // Escapes, a leading number, an "н" under D with E shown, a leading "//", answers that begin
    // like a format prefix or a weight.
    const QByteArray tricky =
        testFileBytes({u"3"_s, u"1. {Braces} = ~tilde #hash: colon \\ back"_s, u"a"_s, u"b"_s, u"c = ~#"_s,
                       u"н"_s, u"н"_s, u"1"_s, u"// not a comment"_s, u"A) a"_s, u"[html]<b>x</b>"_s,
                       u"[x]"_s, u"%50%d"_s, u"e"_s, u"50"_s, u"70"_s, u"85"_s, u"30"_s});
    for (const QuestionFormat via : {QuestionFormat::Aiken, QuestionFormat::Gift}) {
        const char *name = via == QuestionFormat::Aiken ? "aiken" : "gift";
        QTest::addRow("tricky texts via %s", name) << tricky << Edition::Timed << via;
        const QDir examples(QStringLiteral(TALMIR_EXAMPLES_DIR));
        // Each .txt file in the examples folder gives one row per format, so an example added
        // there is tested without a change here.
        for (const QString &example : examples.entryList({u"*.txt"_s})) {
            QFile file(examples.filePath(example));
            QVERIFY(file.open(QIODevice::ReadOnly));
            // The edition is read off the file name: a name that begins with "talmir23" is checked
            // and converted as Untimed, any other as Timed.
            const Edition edition = example.startsWith(u"talmir23") ? Edition::Untimed : Edition::Timed;
            QTest::addRow("%s via %s", qPrintable(example), name) << file.readAll() << edition << via;
        }
    }
}

// Converts a test file to the other format and back and expects the very same bytes. The first
// check makes sure the file loads, and also yields the trailer values needed for the way back.
void TestConvert::roundTrip()
{
    QFETCH(QByteArray, file);
    QFETCH(Edition, edition);
    QFETCH(QuestionFormat, via);

    const FileCheck original = checkTestBytes(file, {}, edition, ToolLanguage::English);
    QVERIFY(original.loads);

    ConversionRequest out;
    out.from = QuestionFormat::TestFile;
    out.to = via;
    out.edition = edition;
    const Conversion moodle = convertQuestions(file, out);
    // Done rather than Remarks: a question skipped on the way out would make the comparison at the
    // end fail with less to explain it.
    QCOMPARE(moodle.status, ToolExit::Done);

    ConversionRequest back;
    back.from = via;
    back.edition = edition;
    // The Aiken or GIFT text holds just the questions, so thresholds and minutes are handed over
    // from the original's check. Without them the last four lines could not match.
    back.thresholds =
        std::array<int, 3>{int(original.threshold3), int(original.threshold4), int(original.threshold5)};
    back.minutes = int(original.minutes);
    const Conversion returned = convertQuestions(moodle.output, back);
    QCOMPARE(returned.messages, QStringList());
    // Compares bytes, not texts, so line ends, the places of Kazakh letters and the "н" fillers
    // must all come back as they were.
    QCOMPARE(returned.output, file);
}

// Runs on a QCoreApplication, so the test needs no window system. The .moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestConvert)
#include "tst_convert.moc"
