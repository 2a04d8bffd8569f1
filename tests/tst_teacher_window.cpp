#include "FakeTeacherServices.h"
#include "SystemServices.h"
#include "TeacherWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>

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

    // The buttons of a real message box, as the teacher sees them after choosing a language; Qt
    // has no Kazakh texts and a Kazakh teacher reads Russian.
    void qtsOwnButtonsFollowTheLanguageMenu_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QStringList>("buttons");
        const QStringList russian{u"&Да"_s, u"&Нет"_s, u"Отмена"_s};
        QTest::newRow("russian") << QStringList{u"ru"_s} << russian;
        QTest::newRow("kazakh") << QStringList{u"kk"_s} << russian;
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
        QTimer::singleShot(0, [&texts] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            for (QAbstractButton *button : box->buttons())
                texts << button->text();
            box->reject();
        });
        SystemDialogs().ask(&window, u"?"_s, true);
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
