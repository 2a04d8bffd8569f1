// Qt's own dialogs in the pupil's language, as the Open dialog's buttons show it.
// CTest runs this test with LANG=ru_RU.UTF-8, so the system's locale is Russian.

#include "QtTranslations.h"
#include "SystemOpenFileDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <algorithm>

// Compares the button texts of an open file dialog with those expected for a locale. The test
// installs the translator that qtTranslations returns, then opens the dialog, which blocks; a
// timer set beforehand reads the buttons from inside the dialog's event loop and closes it.
class TestQtTranslations : public QObject
{
    Q_OBJECT

private slots:
    void dialogsSpeakThePupilsLanguage_data();
    void dialogsSpeakThePupilsLanguage();
};

void TestQtTranslations::dialogsSpeakThePupilsLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("openButtons");
    const QStringList russian{QStringLiteral("&Открыть"), QStringLiteral("Отмена")};
    QTest::newRow("the system's locale, Russian") << QLocale::system() << russian;
    QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia) << russian;
    // The fallback for Kazakh is Russian rather than Qt's built-in English.
    QTest::newRow("Kazakh: Russian, for want of a Kazakh catalogue")
        << QLocale(QLocale::Kazakh, QLocale::Kazakhstan) << russian;
    QTest::newRow("English: no catalogue needed")
        << QLocale(QLocale::English, QLocale::UnitedStates)
        << QStringList{QStringLiteral("&Open"), QStringLiteral("Cancel")};
}

void TestQtTranslations::dialogsSpeakThePupilsLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, openButtons);
    const std::unique_ptr<QTranslator> translations = qtTranslations(locale);
    // No translator comes back where none is needed, as for English, whose texts are built into
    // Qt.
    if (translations)
        QApplication::installTranslator(translations.get());

    QStringList texts;
    // This must be queued before the dialog opens, since chooseFile returns only once the dialog
    // is closed, which reject() does.
    QTimer::singleShot(0, [&texts] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        if (const auto *box = dialog->findChild<QDialogButtonBox *>())
            for (QAbstractButton *button : box->buttons())
                texts << button->text();
        dialog->reject();
    });
#ifdef _WIN32
    // Windows draws its Open dialog itself, in its own language: Qt's dialog shows Qt's texts.
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.exec();
#else
    SystemOpenFileDialog().chooseFile(nullptr);
#endif
    // Button order differs between platforms and desktop styles, so both lists are sorted.
    std::sort(texts.begin(), texts.end());
    std::sort(openButtons.begin(), openButtons.end());
    QCOMPARE(texts, openButtons);
}

QTEST_MAIN(TestQtTranslations)
#include "tst_qt_translations.moc"
