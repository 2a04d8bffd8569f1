/*
 * Drives TeacherWindow over fake services: one test triggers a language action and compares the
 * window title and the first tab's caption, the other checks which widget sits in tab 0. Each test
 * makes its own FakeTeacherServices, and windows built from the same one share what it keeps.
 */
#include "FakeTeacherServices.h"
#include "TeacherWindow.h"

#include <QAction>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The main window of talmir-teacher: its language, and the tabs it holds.
class TeacherWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void languageFromMenuRetitlesEverythingAndIsKept_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("tab");
        // windowTitle() returns the [*] placeholder as it was set, so the expected titles carry
        // it.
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
            // The inner scope destroys this window before the next is built from the same
            // services, so the second can know the language only from what outlived the first.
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

    void firstTabIsTheEditor()
    {
        FakeTeacherServices fake;
        TeacherWindow window(fake.services, {});
        QCOMPARE(window.tabs()->widget(0)->objectName(), QStringLiteral("editorTab"));
    }
};

QTEST_MAIN(TeacherWindowTest)
#include "tst_teacher_window.moc"
