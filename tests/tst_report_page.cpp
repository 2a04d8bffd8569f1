// talmir-report's page opened in a real browser: Chromium, headless, loads the page as a teacher's
// browser would, and the test reads back the DOM it built and the picture it drew. The page must
// draw a facility bar for every question of every test and fetch nothing at all.
//
// "Fetched nothing" is checked twice. Chromium's network log records every request that the page
// makes over the network (the page's own ones carry its file:// site; Chromium's background
// requests do not), and a page that asks for a picture on a web server is run as well, to show
// that the log would see it; every host name resolves to nothing, so no request leaves the
// machine even then. A request for a local file does not go through the network, so the DOM as
// built must hold nothing that loads: no src, href, url(...), @import, script, link, img, iframe,
// object or embed.

#include "ReportOutputs.h"
#include "ResultsCollection.h"
#include "ResultsLogLines.h"
#include "TestFiles.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Browser
{
    QString program;
    QTemporaryDir scratch;

    struct Result
    {
        bool finished = false;
        QByteArray dom;
        QStringList pageRequests; // the addresses the page asked the network for
    };

    // Opens `page` headless; with `output` it draws the page into that PNG, or prints it into
    // that PDF, else dumps the DOM.
    Result open(const QString &page, const QString &output = {}) const
    {
        static int runs = 0;
        const QString profile = scratch.filePath(u"profile-%1"_s.arg(++runs));
        const QString netLog = scratch.filePath(u"net-%1.json"_s.arg(runs));
        QStringList arguments{u"--headless"_s,
                              u"--disable-gpu"_s,
                              u"--no-first-run"_s,
                              u"--disable-background-networking"_s,
                              u"--disable-component-update"_s,
                              u"--disable-sync"_s,
                              u"--user-data-dir="_s + profile,
                              u"--host-resolver-rules=MAP * ~NOTFOUND"_s,
                              u"--log-net-log="_s + netLog,
                              u"--hide-scrollbars"_s,
                              u"--window-size=1100,1500"_s};
        // Chromium's sandbox does not start as root (a CI container); an ordinary user keeps it.
        if (::geteuid() == 0)
            arguments << u"--no-sandbox"_s;
        if (output.endsWith(u".pdf"_s))
            arguments << u"--no-pdf-header-footer"_s << u"--print-to-pdf="_s + output;
        else
            arguments << (output.isEmpty() ? u"--dump-dom"_s : u"--screenshot="_s + output);
        arguments << QUrl::fromLocalFile(page).toString();

        QProcess chromium;
        chromium.setProgram(program);
        chromium.setArguments(arguments);
        chromium.start();
        Result result;
        result.finished = chromium.waitForFinished(60000);
        if (!result.finished) {
            chromium.kill();
            chromium.waitForFinished();
            return result;
        }
        result.dom = chromium.readAllStandardOutput();
        result.pageRequests = pageRequests(netLog);
        return result;
    }

    // The URL_REQUEST_START_JOB events of the network log that the page's own site started.
    static QStringList pageRequests(const QString &netLog)
    {
        QFile file(netLog);
        if (!file.open(QIODevice::ReadOnly))
            return {u"no network log"_s};
        const QJsonObject log = QJsonDocument::fromJson(file.readAll()).object();
        const int startJob = log[u"constants"_s][u"logEventTypes"_s][u"URL_REQUEST_START_JOB"_s].toInt(-1);
        if (startJob < 0)
            return {u"unreadable network log"_s};
        QStringList requests;
        for (const QJsonValue &event : log[u"events"_s].toArray()) {
            const QJsonObject params = event[u"params"_s].toObject();
            if (event[u"type"_s].toInt() == startJob &&
                params[u"network_isolation_key"_s].toString().contains(u"file://"_s))
                requests << params[u"url"_s].toString();
        }
        return requests;
    }
};

// Two tests of different lengths, one with a question nobody gets right; the first taken by two
// classes.
QByteArray samplePage()
{
    const LoggedTest history{testFileBytes(testFileLines(4, {u"50"_s, u"70"_s, u"85"_s, u"10"_s})),
                             u"talmir2005_Тарих.txt"_s, u"AAAA"_s};
    const LoggedTest physics{testFileBytes(testFileLines(7, {u"50"_s, u"70"_s, u"85"_s})),
                             u"talmir23_Физика.txt"_s, u"AAAAAAA"_s};
    ResultsCollection collection({}, true);
    qint64 line = 0;
    for (const QString &chosen : {u"AAAB"_s, u"ABAC"_s, u"BBA-"_s})
        collection.addLine(u"lab.jsonl"_s, ++line, resultsLogLine(history, {}, chosen).chopped(1));
    const LoggedPupil otherClass{u"9"_s, u"Б"_s, u"Ерлан"_s, u"2026-12-22T11:00:00+05:00"_s};
    collection.addLine(u"lab.jsonl"_s, ++line, resultsLogLine(history, otherClass, u"AAAD"_s).chopped(1));
    for (const QString &chosen : {u"AAAAAAB"_s, u"ABABABC"_s, u"B-CAAAA"_s})
        collection.addLine(u"lab.jsonl"_s, ++line, resultsLogLine(physics, {}, chosen).chopped(1));
    if (!collection.skipped().isEmpty())
        qFatal("the sample lines do not read");
    return htmlReport(collection.statistics({}), ToolLanguage::Russian, false);
}

} // namespace

class TestReportPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void drawsABarForEveryQuestionAndFetchesNothing();
    void theNetworkLogSeesAPageThatFetches();
    void thePictureShowsTheBars();
    void journalClassesGroupsAndLegend();
    void printsOnA4WithTheJournalsInLandscape();

private:
    Browser m_browser;
    QString m_page;
};

void TestReportPage::initTestCase()
{
    m_browser.program = QStandardPaths::findExecutable(u"chromium"_s);
    if (m_browser.program.isEmpty())
        QSKIP("chromium is not installed (./dev.sh installs it)");
    QVERIFY(m_browser.scratch.isValid());
    m_page = m_browser.scratch.filePath(u"report.html"_s);
    QFile page(m_page);
    const QByteArray html = samplePage();
    QVERIFY(page.open(QIODevice::WriteOnly) && page.write(html) == html.size());
}

void TestReportPage::drawsABarForEveryQuestionAndFetchesNothing()
{
    const Browser::Result opened = m_browser.open(m_page);
    QVERIFY2(opened.finished, "chromium did not finish within a minute");
    const QString dom = QString::fromUtf8(opened.dom);
    QVERIFY2(dom.contains(u"<svg class=\"facility\""_s), qPrintable(dom.left(400)));

    // Every test section holds as many bars as its test has questions, numbered 1 to n.
    const QStringList sections = dom.split(u"<section class=\"test\""_s).mid(1);
    QCOMPARE(sections.size(), 2);
    static const QRegularExpression questions(uR"re(^ data-questions="(\d+)")re"_s);
    static const QRegularExpression bar(uR"re(<rect class="bar" data-question="(\d+)")re"_s);
    QList<int> counts;
    for (const QString &section : sections) {
        const int expected = questions.match(section).captured(1).toInt();
        QList<int> numbers;
        for (const QRegularExpressionMatch &match : bar.globalMatch(section))
            numbers << match.captured(1).toInt();
        QList<int> wanted;
        for (int q = 1; q <= expected; ++q)
            wanted << q;
        QCOMPARE(numbers, wanted);
        counts << expected;
    }
    QCOMPARE(counts, (QList<int>{4, 7}));

    QCOMPARE(opened.pageRequests, QStringList());
    static const QRegularExpression loading(
        uR"(\ssrc=|\shref=|xlink:href|url\(|@import|<script|<link|<img|<iframe|<object|<embed)"_s,
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch found = loading.match(dom);
    QVERIFY2(!found.hasMatch(), qPrintable(found.captured()));
}

void TestReportPage::theNetworkLogSeesAPageThatFetches()
{
    const QString page = m_browser.scratch.filePath(u"fetching.html"_s);
    QFile file(page);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<!DOCTYPE html><html><body><img src=\"http://pictures.example.org/a.png\"></body></html>");
    file.close();
    const Browser::Result opened = m_browser.open(page);
    QVERIFY(opened.finished);
    QCOMPARE(opened.pageRequests, QStringList{u"http://pictures.example.org/a.png"_s});
}

void TestReportPage::thePictureShowsTheBars()
{
    const QString png = m_browser.scratch.filePath(u"report.png"_s);
    const Browser::Result drawn = m_browser.open(m_page, png);
    QVERIFY(drawn.finished);
    QCOMPARE(drawn.pageRequests, QStringList());
    const QImage picture(png);
    QCOMPARE(picture.size(), QSize(1100, 1500));
    // The bars of unflagged and of flagged questions, and the grade bars, in their colours.
    qsizetype green = 0;
    qsizetype red = 0;
    qsizetype blue = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y) & 0xffffff;
            green += pixel == 0x4a9b6e;
            red += pixel == 0xd0533f;
            blue += pixel == 0x4a78b5;
        }
    }
    QVERIFY2(green > 1000 && red > 1000 && blue > 1000,
             qPrintable(u"green %1, red %2, blue %3"_s.arg(green).arg(red).arg(blue)));
}

void TestReportPage::journalClassesGroupsAndLegend()
{
    const Browser::Result opened = m_browser.open(m_page);
    QVERIFY(opened.finished);
    const QString dom = QString::fromUtf8(opened.dom);
    const QStringList sections = dom.split(u"<section class=\"test\""_s).mid(1);
    QCOMPARE(sections.size(), 2);
    const QString &history = sections[0];
    const QString &physics = sections[1];

    // A journal per class, a cell per run and question, coloured by what the run chose: against
    // the keys AAAA, 9А chose AAAB, ABAC and BBA-, 9Б chose AAAD.
    QCOMPARE(history.count(u"<div class=\"journal-class\">"_s), 2);
    QCOMPARE(history.count(u"<td class=\"a "_s), 16);
    QCOMPARE(history.count(u"<td class=\"a right\">A</td>"_s), 9);
    QCOMPARE(history.count(u"<td class=\"a nothing\">-</td>"_s), 1);
    QCOMPARE(history.count(u"<td class=\"a wrong\">"_s), 6);
    QVERIFY(history.indexOf(u"Журнал: 9 А"_s) < history.indexOf(u"Журнал: 9 Б"_s));
    QCOMPARE(physics.count(u"<div class=\"journal-class\">"_s), 1);

    // The classes side by side only for the test that two classes took: their rows and all.
    QCOMPARE(history.count(u"<table class=\"classes\">"_s), 1);
    const QString classes = history.section(u"<table class=\"classes\">"_s, 1).section(u"</table>"_s, 0, 0);
    QCOMPARE(classes.count(u"<tr"_s), 4);
    QVERIFY(!physics.contains(u"<table class=\"classes\">"_s));

    // A chart of the five groups per question, the right answer's line marked.
    QCOMPARE(history.count(u"<figure class=\"group-chart\""_s), 4);
    QCOMPARE(physics.count(u"<figure class=\"group-chart\""_s), 7);
    QCOMPARE(history.count(u"<polyline class=\"right\" data-answer=\"A\""_s), 4);

    // The legend once, after the tests.
    QCOMPARE(dom.count(u"<section class=\"legend\">"_s), 1);
    QVERIFY(dom.section(u"<section class=\"legend\">"_s, 1).count(u"<li>"_s) >= 8);
}

void TestReportPage::printsOnA4WithTheJournalsInLandscape()
{
    const QString pdf = m_browser.scratch.filePath(u"report.pdf"_s);
    const Browser::Result printed = m_browser.open(m_page, pdf);
    QVERIFY(printed.finished);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Every page is A4, 595 × 842 points: upright for the tests and the legend, each starting a
    // page of its own, and on its side for each of the three journals.
    static const QRegularExpression mediaBox(uR"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])"_s);
    int upright = 0;
    int landscape = 0;
    for (const QRegularExpressionMatch &box : mediaBox.globalMatch(QString::fromLatin1(bytes))) {
        const int width = qRound(box.captured(1).toDouble());
        const int height = qRound(box.captured(2).toDouble());
        upright += width == 595 && height == 842;
        landscape += width == 842 && height == 595;
        QVERIFY2((width == 595 && height == 842) || (width == 842 && height == 595),
                 qPrintable(box.captured()));
    }
    QCOMPARE(landscape, 3);
    QVERIFY2(upright >= 3, qPrintable(QString::number(upright)));
}

QTEST_GUILESS_MAIN(TestReportPage)
#include "tst_report_page.moc"
