/*
 * Checks the teacher's main window on fake services, above all that its texts follow the chosen
 * language. The language comes from a menu action or a stored setting, and the result is read from
 * the window, the fake dialogs or a live message box. One test needs no window and runs
 * SystemProgramStarter against a script named xdg-open. The fake is declared before the window, so
 * it is destroyed after it.
 */
#include "FakeTeacherServices.h"
#include "SystemServices.h"
#include "TeacherWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

// The main window of talmir-teacher: its language, and the tabs it holds.
class TeacherWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // windowTitle() returns the raw text, so Qt's [*] placeholder stays in the expected titles.
    // The tab reads the same in Russian and Kazakh; the title tells those two apart.
    void languageFromMenuRetitlesEverythingAndIsKept_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("tab");
        QTest::newRow("russian") << "ru" << u"Без названия[*] — Тальмир: учитель"_s << u"Тест"_s;
        QTest::newRow("kazakh") << "kk" << u"Атаусыз[*] — Тальмир: мұғалім"_s << u"Тест"_s;
        QTest::newRow("english") << "en" << u"Untitled[*] — Talmir: teacher"_s << u"Test"_s;
    }
    void languageFromMenuRetitlesEverythingAndIsKept()
    {
        QFETCH(QString, code);
        QFETCH(QString, title);
        QFETCH(QString, tab);
        FakeTeacherServices fake;
        {
            // The block ends this window before the next one is built. Both get the same
            // fake.services, so the choice has to outlive the first window.
            TeacherWindow window(fake.services, {});
            window.findChild<QAction *>(QStringLiteral("language_") + code)->trigger();
            QCOMPARE(window.windowTitle(), title);
            QCOMPARE(window.tabs()->tabText(0), tab);
        }
        // The next start speaks the language chosen, whatever the locale.
        TeacherWindow again(fake.services, {});
        QCOMPARE(again.windowTitle(), title);
        QVERIFY(again.findChild<QAction *>(QStringLiteral("language_") + code)->isChecked());
    }

    // A file named on the command line is opened once the window speaks the teacher's language.
    void fileOnTheCommandLineIsReportedInTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("told");
        QTest::newRow("kazakh") << "kk" << u"«missing.txt» ашылмады: мұндай файл жоқ"_s;
        QTest::newRow("english") << "en" << u"\"missing.txt\" was not opened: there is no such file"_s;
    }
    void fileOnTheCommandLineIsReportedInTheInterfaceLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, told);
        FakeTeacherServices fake;
        fake.settings.setValue(u"interface/language"_s, code);
        TeacherWindow window(fake.services, {fake.folder.filePath(u"missing.txt"_s)});
        // The comparison is retried while events run, so the report may come after the constructor
        // has returned. The whole list is compared, so a second message would fail too.
        QTRY_COMPARE(fake.dialogs.told, QStringList{told});
    }

    // "Open in the browser" is false when the desktop's opener finds no browser, as xdg-open says by
    // its exit status; an opener that stays with its browser has opened the page.
    void desktopOpenerSaysWhenNoBrowserStarted_data()
    {
        QTest::addColumn<QByteArray>("opener");
        QTest::addColumn<bool>("opened");
        QTest::newRow("no browser") << "#!/bin/sh\necho 'no method available' >&2\nexit 3\n"_ba << false;
        QTest::newRow("opened") << "#!/bin/sh\nexit 0\n"_ba << true;
        // exec puts sleep in the shell's place, so the started process itself runs for three
        // seconds before it has an exit status. The path is absolute because PATH holds just the
        // scratch folder.
        QTest::newRow("stays with its browser") << "#!/bin/sh\nexec /bin/sleep 3\n"_ba << true;
    }
    void desktopOpenerSaysWhenNoBrowserStarted()
    {
        QFETCH(QByteArray, opener);
        QFETCH(bool, opened);
#ifdef _WIN32
        QSKIP("Windows has no opener program: a page opens through its file type's program (ShellExecute), "
              "which says itself when there is none");
#endif
        QTemporaryDir bin;
        QFile script(bin.filePath(u"xdg-open"_s));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(opener);
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", bin.path().toLocal8Bit());
        const bool result = SystemProgramStarter().open(bin.filePath(u"page.html"_s));
        // Restored before the comparison: a failing QCOMPARE leaves the function at once, and
        // later tests would inherit the scratch PATH.
        qputenv("PATH", path);
        QCOMPARE(result, opened);
    }

    // The buttons of a real message box, as the teacher sees them after choosing a language; Qt
    // has no Kazakh texts and a Kazakh teacher reads Russian.
    void qtsOwnButtonsFollowTheLanguageMenu_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QStringList>("buttons");
        const QStringList russian{u"&Да"_s, u"&Нет"_s, u"Отмена"_s};
        QTest::newRow("russian") << QStringList{u"ru"_s} << russian;
        QTest::newRow("kazakh") << QStringList{u"kk"_s} << russian;
        // Going through Russian first shows that the Russian texts are taken away again, which
        // English alone would not show.
        QTest::newRow("english after russian")
            << QStringList{u"ru"_s, u"en"_s} << QStringList{u"&No"_s, u"&Yes"_s, u"Cancel"_s};
    }
    void qtsOwnButtonsFollowTheLanguageMenu()
    {
        QFETCH(QStringList, codes);
        QFETCH(QStringList, buttons);
        FakeTeacherServices fake;
        TeacherWindow window(fake.services, {});
        for (const QString &code : codes)
            window.findChild<QAction *>(QStringLiteral("language_") + code)->trigger();
        QStringList texts;
        // ask() blocks while the box is open, so the reader is queued beforehand and runs in the
        // box's own event loop. reject() then closes the box and lets ask() return.
        QTimer::singleShot(0, [&texts] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            for (QAbstractButton *button : box->buttons())
                texts << button->text();
            box->reject();
        });
        SystemDialogs().ask(&window, u"?"_s, true);
        // Both lists are sorted, so the texts count and the order of the buttons does not.
        std::sort(texts.begin(), texts.end());
        std::sort(buttons.begin(), buttons.end());
        QCOMPARE(texts, buttons);
    }

    void firstTabIsTheEditor()
    {
        FakeTeacherServices fake;
        TeacherWindow window(fake.services, {});
        QCOMPARE(window.tabs()->widget(0)->objectName(), QStringLiteral("editorTab"));
    }
};

QTEST_MAIN(TeacherWindowTest)
#include "tst_teacher_window.moc"
