// Takes pictures of talmir-teacher's lab tab on a results folder, for a person to look at:
//   lab_screenshot FOLDER OUT_PREFIX SECONDS [ru|kk|en] [WIDTHxHEIGHT] [TEST]
// Opens the teacher's window at the lab tab, waits SECONDS while the folder fills (a lab_writer
// may be writing to it), then saves OUT_PREFIX-now.png, -journal.png, -questions.png and
// -classes.png, one per view, grabbed by Qt. With TEST, the editor tab with that test open (and
// the folder's figures beside its questions) is OUT_PREFIX-editor.png.

#include "FakeTeacherServices.h"
#include "LabTab.h"
#include "TeacherLanguage.h"
#include "TeacherWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// A window's picture in at most 256 colours, which its flat widgets and text need, at a third of
// the size of a true-colour PNG.
void saveSmall(QWidget &window, const QString &path)
{
    window.grab().toImage().convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither).save(path);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    if (argc < 4) {
        std::fputs("usage: lab_screenshot FOLDER OUT_PREFIX SECONDS [ru|kk|en] [WIDTHxHEIGHT] [TEST]\n",
                   stderr);
        return 64;
    }
    FakeTeacherServices fake;
    fake.clock.date = QDate::currentDate(); // lab_writer writes today's runs
    setTeacherResultsFolder(fake.settings, QString::fromLocal8Bit(argv[1]));
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    const QStringList test = argc > 6 ? QStringList{QString::fromLocal8Bit(argv[6])} : QStringList();
    TeacherWindow window(fake.services, test);
    if (argc > 4)
        window.setLanguage(languageOfCode(QString::fromLatin1(argv[4])).value_or(ToolLanguage::Russian));
    const QStringList size =
        argc > 5 ? QString::fromLatin1(argv[5]).split(u'x') : QStringList{u"1024"_qs, u"768"_qs};
    window.resize(size[0].toInt(), size[1].toInt());
    window.tabs()->setCurrentIndex(1);
    window.show();
    auto *views = window.findChild<QTabWidget *>(QStringLiteral("labViews"));
    QTimer::singleShot(std::atoi(argv[3]) * 1000, &window, [&] {
        if (!test.isEmpty()) {
            window.tabs()->setCurrentIndex(0);
            QApplication::processEvents();
            saveSmall(window, prefix + QStringLiteral("-editor.png"));
            window.tabs()->setCurrentIndex(1);
        }
        const QStringList names{u"now"_qs, u"journal"_qs, u"questions"_qs, u"classes"_qs};
        for (int view = 0; view < names.size(); ++view) {
            views->setCurrentIndex(view);
            QApplication::processEvents();
            saveSmall(window, prefix + u'-' + names[view] + QStringLiteral(".png"));
        }
        QApplication::quit();
    });
    return QApplication::exec();
}
