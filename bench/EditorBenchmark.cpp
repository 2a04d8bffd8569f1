// The test editor of talmir-teacher on a full 99-question Kazakh test: opening and checking it, and
// the re-check after one keystroke (the whole path: the edit, the check of the bytes Save would
// write, the list, the question and the remarks shown again). Goal for a keystroke: under 5 ms, so
// that typing never waits. Runs on the offscreen platform unless told otherwise.

#include "EditorTab.h"
#include "MedianTime.h"
#include "QuestionEditor.h"
#include "SilentServices.h"
#include "TeacherWindow.h"
#include "TestRemarks.h"

#include <QApplication>
#include <QLineEdit>
#include <QSettings>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

QByteArray kazakhTest()
{
    QStringEncoder encoder("windows-1251");
    QByteArray bytes;
    for (int q = 1; q <= 99; ++q) {
        bytes += "2\r\n" +
                 encoder.encode(
                     QStringLiteral("%1. Ќазаќстанныњ ењ ‰лкен ќаласы ќай µњірде орналасќан?\r\n").arg(q));
        for (const char *answer : {"Алматы", "Астана", "Шымкент", "Ќараѓанды"})
            bytes += encoder.encode(QString::fromUtf8(answer)) + "\r\n";
        bytes += encoder.encode(QStringLiteral("н\r\n"));
    }
    return bytes + "50\r\n70\r\n85\r\n30\r\n";
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("talmir2005_99.txt"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(kazakhTest()) < 0)
            return 1;
    }
    SilentDialogs dialogs;
    NoPrograms programs;
    QSettings settings(folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    SystemClock clock;
    TeacherServices services{dialogs, programs, settings, clock};
    TeacherWindow window(services, {});
    window.show();
    auto *editor = window.findChild<EditorTab *>();

    const double open = medianMicroseconds(21, [&] { editor->file().open(path); });
    const double check =
        medianMicroseconds(101, [&] { checkEditorTest(editor->document().test(), ToolLanguage::Russian); });
    editor->setCurrentQuestion(50);
    QLineEdit *answer = editor->questionEditor()->answer(2);
    answer->setFocus();
    const double keystroke = medianMicroseconds(201, [&] {
        QTest::sendKeyEvent(QTest::Click, answer, Qt::Key_unknown, QStringLiteral("ә"), Qt::NoModifier);
    });

    std::printf("talmir-teacher, a 99-question test (%d questions loaded, %lld remarks)\n",
                int(editor->document().test().questions.size()), qlonglong(editor->check().remarks.size()));
    std::printf("  open and check:           %8.0f us\n", open);
    std::printf("  check alone:              %8.0f us\n", check);
    std::printf("  one keystroke, re-check:  %8.0f us (goal: under 5000)\n", keystroke);
    return 0;
}
