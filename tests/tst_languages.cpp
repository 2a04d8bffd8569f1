// The Language and Font menus: "Рус" turns every caption of the three windows Russian, also in
// windows not yet created; "Каз" reveals registration and checks for the Kazakh display font;
// "Орнату" starts the font copy.

#include "Dialog.h"
#include "Form1.h"
#include "Resultat.h"
#include "WindowFixture.h"
#include "WindowsChildPrograms.h"
#include "WindowsPaths.h"

#include <QAbstractButton>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

namespace {

// The caption of a control, or of the window itself when `control` is empty.
QString captionOf(QWidget &window, const QString &control)
{
    if (control.isEmpty())
        return window.windowTitle();
    // The search goes by object name through all descendants, so a name such as Label1(0) in the
    // table must equal the control's object name.
    QWidget *w = window.findChild<QWidget *>(control);
    // A misspelt or missing control yields a readable marker, so the caller's comparison fails
    // with the name in its message instead of on a null pointer.
    if (!w)
        return QStringLiteral("<no %1>").arg(control);
    if (auto *frame = qobject_cast<QGroupBox *>(w))
        return frame->title();
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text();
    // Group boxes and buttons have returned by now; what is left must be a QLabel, so a table row
    // for another kind of widget needs its own branch above.
    return qobject_cast<QLabel *>(w)->text();
}

// Changes to the current directory for as long as it lives.
class CurrentDirectory
{
public:
    explicit CurrentDirectory(const QString &path) : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(path);
    }
    // Callers declare the QTemporaryDir first and this object second; destruction runs in reverse,
    // so the process is out of the scratch folder before that folder is removed.
    ~CurrentDirectory() { QDir::setCurrent(m_previous); }

private:
    QString m_previous;
};

// The system's font folder below the scratch data folder.
QString fontFolderBelow(const ScratchHome &home)
{
    return QDir(home.path()).relativeFilePath(WindowsPaths::fontFolder());
}

// Puts the file at `path` back as it was when it goes, or removes it if there was none: on Windows
// the real copy goes into the system's own font folder.
class RestoredFile
{
public:
    explicit RestoredFile(const QString &path)
        : m_path(path), m_existed(QFileInfo::exists(path)), m_bytes(fileBytes(path))
    {
    }
    ~RestoredFile()
    {
        QFile::remove(m_path);
        QFile file(m_path);
        if (m_existed && file.open(QIODevice::WriteOnly))
            file.write(m_bytes);
    }

private:
    QString m_path;
    bool m_existed;
    QByteArray m_bytes;
};

} // namespace

class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void russianCaptions_data();
    void russianCaptions();
    void russianTouchesNothingElse();
    void displayFontCaptionsFit_data();
    void displayFontCaptionsFit();
    void russianBeforeRegistrationThenOpenDialog();
    void kazakhAfterRussianKeepsRussian();
    void fontCheck_data();
    void fontCheck();
    void fontCheckRepeatsEveryTime();
    void installStartsCopyOfMatchingFonts();
    void installWithoutFontFolderStartsNothing();
    void installReallyCopies_data();
    void installReallyCopies();

private:
    std::unique_ptr<WindowFixture> m_w;
#ifdef _WIN32
    ChildPrograms m_children;
#endif
};

void TestLanguages::init()
{
    m_w = std::make_unique<WindowFixture>(Edition::Timed);
}

void TestLanguages::cleanup()
{
    // Without this, the assignment in init would build the next fixture while the old one was
    // still alive.
    m_w.reset();
}

void TestLanguages::russianCaptions_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("kazakh");
    QTest::addColumn<QString>("russian");
    QTest::addColumn<int>("presses"); // how often "Рус" is chosen; "Каз" follows when negative

    struct Row
    {
        const char *window, *control, *kazakh, *russian;
    };
    const Row rows[] = {
        {"Form1", "Label2", "С±раќ", "Вопрос"},
        {"Form1", "Command3", "Т і р к е л у", "Регистрация"},
        {"Form1", "Command2", "Соњы", "Конец"},
        {"Form1", "Command1", "Келесі с±раќ", "Дальше"},
        {"Dialog", "Label1(0)", "Сыныбы", "Класс"},
        {"Dialog", "Label2", "Аты - жµні", "ФИО"},
        {"Dialog", "Label3", "Мектеп №", "Школа №"},
        {"Dialog", "", "Тіркелу", "Введите ваши данные"},
        {"Resultat", "Label1(0)", "Сыныбы", "Класс"},
        {"Resultat", "Label1(1)", "Аты - жµні", "ФИО"},
        {"Resultat", "Label1(2)", "Мектебі", "Школа №"},
        {"Resultat", "Label2(0)", "С±рќтардыњ жалпы саны", "Общ.кол.вопросов"},
        {"Resultat", "Label3", "Д±рыс жауаптар саны", "Правильных ответов"},
        {"Resultat", "Label4", "Алѓан баѓасы", "Оценка"},
        {"Resultat", "Frame1", "Оќушы туралы мєлімет", "\x43ведение о ученике"}, // Latin C first
        {"Resultat", "Frame2", "Тестіњ ќортындысы", "Результат теста"},
        {"Resultat", "", "Ќортынды", "Результат "}, // trailing blank
        {"Resultat", "Frame3", "Ќате жіберілген с±раќтар", "Допущены ошибки в следующих вопросах"},
        // Unchanged by "Рус".
        {"Form1", "", "Тест", "Тест"},
        {"Form1", "Option1(0)", "А", "А"},
        {"Dialog", "Label1(1)", "Литер", "Литер"},
        {"Dialog", "OKButton", "OK", "OK"},
        {"Resultat", "OKButton", "OK", "OK"},
    };
    // Each of the 23 captions gets three rows, 69 in all. The second number goes to the presses
    // column: 2 proves that a repeated choice is no toggle, and -1 stands for one "Рус" followed
    // by one "Каз".
    const std::pair<const char *, int> runs[] = {{"once", 1}, {"twice", 2}, {"then Каз", -1}};
    for (const Row &row : rows) {
        for (const auto &[run, presses] : runs) {
            const QByteArray tag =
                QByteArray(row.window) + ' ' + (*row.control ? row.control : "caption") + ", " + run;
            QTest::newRow(tag.constData())
                << QString::fromUtf8(row.window) << QString::fromUtf8(row.control)
                << QString::fromUtf8(row.kazakh) << QString::fromUtf8(row.russian) << presses;
        }
    }
}

void TestLanguages::russianCaptions()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, kazakh);
    QFETCH(QString, russian);
    QFETCH(int, presses);

    // Checking the starting caption first makes a row fail if the window was Russian from the
    // beginning. For the unchanged captions both columns hold the same text.
    QCOMPARE(captionOf(m_w->window(window), control), kazakh);
    for (int i = 0; i < std::abs(presses); ++i)
        m_w->form->mnuRus->trigger();
    if (presses < 0)
        m_w->form->mnuKaz->trigger();
    QCOMPARE(captionOf(m_w->window(window), control), russian);
    // -1 means on, and it must survive a second "Рус" as well as a later "Каз". QCOMPARE wants
    // both sides of one type, hence the qint16.
    QCOMPARE(m_w->form->engine().state().RussianMode, qint16(-1));
}

void TestLanguages::russianTouchesNothingElse()
{
    m_w->form->mnuRus->trigger();
    // Captions and the registration button only: the heading stays hidden until a question shows.
    QVERIFY(m_w->form->Command3->isVisible());
    QVERIFY(m_w->form->Command3->isEnabled());
    QVERIFY(!m_w->form->Label2->isVisible());
    QVERIFY(!m_w->form->Command1->isVisible());
    QVERIFY(!m_w->form->Command2->isVisible());
    // "Рус" creates both windows, as a later test checks, but creating them must not put them on
    // screen.
    QVERIFY(!m_w->form->dialog().isVisible());
    QVERIFY(!m_w->form->resultat().isVisible());
    QVERIFY(m_w->fakes.messages.shown.isEmpty());
    QCOMPARE(m_w->form->mnuOpen->text(), QStringLiteral("АШУ/Открыть"));
    QCOMPARE(m_w->form->Text1->accessibleName(), QStringLiteral("Текст вопроса"));
}

void TestLanguages::displayFontCaptionsFit_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("russian");
    for (const char *control : {"Label2", "Command1", "Command2"}) {
        for (const bool russian : {false, true}) {
            const QByteArray tag = QByteArray(control) + (russian ? ", Russian" : ", Kazakh");
            QTest::newRow(tag.constData()) << QString::fromLatin1(control) << russian;
        }
    }
}

// The main window's captions in "KZ Times New Roman" fit their controls whether the font is
// installed or not: without it they are drawn in Liberation Serif, which has its widths.
void TestLanguages::displayFontCaptionsFit()
{
    QFETCH(QString, control);
    QFETCH(bool, russian);
    Form1 &form = *m_w->form;
    (russian ? form.mnuRus : form.mnuKaz)->trigger();
    QWidget *w = form.findChild<QWidget *>(control);
    const QString caption = captionOf(form, control);
    // QFontInfo reports the font that was matched, whereas QFont::family would only repeat the
    // requested name and hide a substitution.
    const QFontInfo drawn(w->font());
    // A third font would have other widths and make the measurement below meaningless, so it fails
    // here under its own name.
    QVERIFY2(drawn.family() == u"KZ Times New Roman" || drawn.family() == u"Liberation Serif",
             qPrintable(drawn.family()));
    const int needed = QFontMetrics(w->font()).horizontalAdvance(caption);
    // A control's frame takes room from its text, so the caption is measured against the inner
    // rectangle and not the full width.
    QVERIFY2(
        needed <= w->contentsRect().width(),
        qPrintable(
            QStringLiteral("%1 needs %2 px of %3").arg(caption).arg(needed).arg(w->contentsRect().width())));
}

void TestLanguages::russianBeforeRegistrationThenOpenDialog()
{
    QVERIFY(!m_w->form->hasDialog() && !m_w->form->hasResultat());
    // Neither window exists yet, so this line has to be kept and turn up later as the first item
    // of the list.
    m_w->form->appendWrongAnswerLine(QStringLiteral("1. first wrong"));
    m_w->form->mnuRus->trigger();
    QVERIFY(m_w->form->hasDialog() && m_w->form->hasResultat());
    m_w->form->appendWrongAnswerLine(QStringLiteral("2. second wrong"));

    m_w->form->Command3->click();
    Dialog &dialog = m_w->form->dialog();
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Введите ваши данные"));
    QCOMPARE(dialog.Label1[1]->text(), QStringLiteral("Литер"));
    QVERIFY(!dialog.OKButton->isEnabled()); // the dialog's Load ran when "Рус" created it

    // The results window keeps the list written before and after the switch.
    const QListWidget *list = m_w->form->resultat().List1;
    // Exactly two: the early line is neither lost nor entered twice when the window comes into
    // being.
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(0)->text(), QStringLiteral("1. first wrong"));
    QCOMPARE(m_w->form->resultat().Frame3->title(), QStringLiteral("Допущены ошибки в следующих вопросах"));
}

void TestLanguages::kazakhAfterRussianKeepsRussian()
{
    m_w->form->mnuRus->trigger();
    // The Kazakh command is no way back: it leaves the Russian flag at -1, and the registration
    // button stays visible.
    m_w->form->mnuKaz->trigger();
    QCOMPARE(m_w->form->engine().state().RussianMode, qint16(-1));
    QCOMPARE(m_w->form->Text1->accessibleName(), QStringLiteral("Текст вопроса"));
    QVERIFY(m_w->form->Command3->isVisible());
}

void TestLanguages::fontCheck_data()
{
    // Below the scratch data folder, <fonts> standing for the system's font folder; a trailing /
    // makes a folder.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("warns");
    QTest::newRow("no font folder") << QString() << true;
    QTest::newRow("regular font") << "<fonts>/KZTINR.ttf" << false;
    QTest::newRow("name in capitals") << "<fonts>/KZTINRB.TTF" << false;
    QTest::newRow("other font only") << "<fonts>/Arial.ttf" << true;
    QTest::newRow("folder with the font's name") << "<fonts>/KZTINR.ttf/" << true;
    QTest::newRow("hidden file") << "<fonts>/.KZTINR.ttf" << true;
#ifndef _WIN32
    // Here drive C: is a folder of its own; on Windows the font folder lies below it.
    QTest::newRow("font folder below drive C") << "talmir/drive_c/Windows/Fonts/KZTINR.ttf" << true;
#endif
}

void TestLanguages::fontCheck()
{
    QFETCH(QString, entry);
    QFETCH(bool, warns);
    entry.replace(QStringLiteral("<fonts>"), fontFolderBelow(m_w->home));
    if (entry.endsWith(u'/'))
        QVERIFY(QDir().mkpath(m_w->home.path() + u'/' + entry));
    else if (!entry.isEmpty())
        m_w->home.write(entry, "font");

    m_w->form->mnuKaz->trigger();
    QVERIFY(m_w->form->Command3->isVisible());
    QCOMPARE(m_w->fakes.messages.shown,
             warns ? QStringList{QStringLiteral("Ќазаќ шрифті жоќ")} : QStringList());
    QCOMPARE(m_w->form->engine().state().RussianMode, qint16(0));
}

void TestLanguages::fontCheckRepeatsEveryTime()
{
    m_w->form->mnuKaz->trigger();
    m_w->form->mnuKaz->trigger();
    QCOMPARE(m_w->fakes.messages.shown.size(), 2);
    m_w->home.write(fontFolderBelow(m_w->home) + QStringLiteral("/KZTINR.ttf"), "font");
    m_w->form->mnuKaz->trigger();
    QCOMPARE(m_w->fakes.messages.shown.size(), 2);
}

void TestLanguages::installStartsCopyOfMatchingFonts()
{
    QTemporaryDir programFolder;
    CurrentDirectory cd(programFolder.path());
    for (const char *name : {"KZTINR.ttf", "kztinrb.TTF", "Other.ttf", ".KZTINRH.ttf"}) {
        QFile file(QStringLiteral("Шрифт/") + QLatin1String(name));
        QVERIFY(QDir().mkpath(QStringLiteral("Шрифт")) && file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir().mkpath(QStringLiteral("Шрифт/KZTINRD.TTF")));

    m_w->form->mnuUstanov->trigger();
    QCOMPARE(m_w->fakes.processes.started.size(), 1);
    const DetachedProgram &start = m_w->fakes.processes.started.first();
#ifdef _WIN32
    // The system's copy command takes the pattern; told ahead of its command line never to ask.
    QCOMPARE(start.program, QStringLiteral("xcopy"));
    QCOMPARE(start.arguments, QStringList({QStringLiteral("Шрифт\\KZTINR*.TTF"), "C:\\WINDOWS\\FONTS"}));
    QCOMPARE(start.variables, (QList<std::pair<QString, QString>>{{"COPYCMD", "/Y"}}));
#else
    QCOMPARE(start.program, QStringLiteral("install"));
    QCOMPARE(start.arguments,
             QStringList({"-D", "-m", "0644", "-t", m_w->home.path() + QStringLiteral("/fonts"),
                          QStringLiteral("Шрифт/KZTINR.ttf"), QStringLiteral("Шрифт/kztinrb.TTF")}));
    QVERIFY(start.variables.isEmpty());
#endif
    QVERIFY(m_w->fakes.messages.shown.isEmpty());
}

void TestLanguages::installWithoutFontFolderStartsNothing()
{
    QTemporaryDir programFolder;
    CurrentDirectory cd(programFolder.path());
    m_w->form->mnuUstanov->trigger();
    QVERIFY(m_w->fakes.processes.started.isEmpty());
    QVERIFY(m_w->fakes.messages.shown.isEmpty());
    m_w->form->mnuKaz->trigger();
    QCOMPARE(m_w->fakes.messages.shown.size(), 1);
}

void TestLanguages::installReallyCopies_data()
{
    QTest::addColumn<QByteArray>("installedBefore"); // the font's bytes in the font folder; null: none
    // Here the font folder does not exist yet either.
    QTest::newRow("font not installed yet") << QByteArray();
    // Where the copy would ask whether to replace the file, it would wait for ever.
    QTest::newRow("font installed before") << QByteArray("old glyphs");
}

// The command as the real program starts it.
void TestLanguages::installReallyCopies()
{
    QFETCH(QByteArray, installedBefore);
    QTemporaryDir programFolder;
    CurrentDirectory cd(programFolder.path());
#ifdef _WIN32
    // Before the folder it runs in goes.
    const auto copyEnded = qScopeGuard([this] { m_children.endAll(5000); });
#endif
    QVERIFY(QDir().mkpath(QStringLiteral("Шрифт")));
    QFile font(QStringLiteral("Шрифт/KZTINR.ttf"));
    QVERIFY(font.open(QIODevice::WriteOnly) && font.write("glyphs") == 6);
    font.close();
#ifdef _WIN32
    // xcopy copies into the system's own C:\WINDOWS\FONTS: the program looks for the font there too.
    WindowsPaths::setDriveCForTests(QString());
#endif
    const QString copy = WindowsPaths::fontFolder() + QStringLiteral("/KZTINR.ttf");
    const RestoredFile restored(copy);
    QFile::remove(copy);
    if (!installedBefore.isNull()) {
        QVERIFY(QDir().mkpath(WindowsPaths::fontFolder()));
        QFile before(copy);
        QVERIFY(before.open(QIODevice::WriteOnly) && before.write(installedBefore) == installedBefore.size());
    }

    SystemProcessStarter processes;
    Services services = m_w->fakes.services();
    Services real{services.clock, services.results,    services.random, services.messages,
                  services.modal, services.openDialog, processes,       services.endProgram};
    Form1 &form = m_w->show(Edition::Untimed, real);
    {
#ifdef _WIN32
        const ChildOutputDiscarded discarded;
#endif
        form.mnuUstanov->trigger();
    }

    // A plain deadline: a copy stuck on a question prints it for as long as this waits.
    const QDeadlineTimer deadline(10000);
    while (fileBytes(copy) != "glyphs" && !deadline.hasExpired())
        QTest::qWait(20);
    QCOMPARE(fileBytes(copy), QByteArray("glyphs"));
    form.mnuKaz->trigger();
    QVERIFY(m_w->fakes.messages.shown.isEmpty());
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
