// A lab of computers finishing tests, for looking at talmir-teacher's lab tab as it fills:
//   lab_writer FOLDER COMPUTERS RUNS INTERVAL_MS [TEST_FILE]
// Every INTERVAL_MS one computer after the other (pc-01, pc-02, ...) finishes a 12-question test
// through the engine, which appends its line to FOLDER as the programs do, until RUNS runs are in.
// Pupils of 9А and 9Б answer well or badly by their skill; question 7 has a key that draws few.
// With TEST_FILE (a talmir23 or talmir2005 test file in code page 1251) the runs are of that test,
// its keys and its bytes, so that the editor shows their figures beside its questions.

#include "LabComputer.h"
#include "TestFiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#include <cstdio>
#include <cstdlib>

namespace {

// The test in the file `path`: seven lines a question, the first the key, then the trailer of its
// edition (three lines for talmir23, four for talmir2005). `shown` gets each question's count of
// answers shown, those before the first "н" (0xED in code page 1251).
LabTest labTestOfFile(const QString &path, QList<int> &shown)
{
    const QByteArray bytes = fileBytes(path);
    const QString name = QFileInfo(path).fileName();
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    const qsizetype trailer = name.startsWith(QStringLiteral("talmir23"), Qt::CaseInsensitive) ? 3 : 4;
    QStringList keys;
    for (qsizetype line = 0; line + 7 <= lines.size() - trailer; line += 7) {
        keys.append(QString::fromLatin1(lines[line].trimmed()));
        int answers = 0;
        while (answers < 5 && lines[line + 2 + answers].trimmed() != "\xED")
            ++answers;
        shown.append(answers);
    }
    return {name, keys, bytes};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 5 && argc != 6) {
        std::fputs("usage: lab_writer FOLDER COMPUTERS RUNS INTERVAL_MS [TEST_FILE]\n", stderr);
        return 64;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int computers = std::atoi(argv[2]);
    const int runs = std::atoi(argv[3]);
    const int interval = std::atoi(argv[4]);
    const ScratchHome home; // the engine's protocol records go there, not to the user's
    LabTest test{QStringLiteral("talmir23_География_9.txt"),
                 QStringLiteral("2,1,4,3,1,2,5,3,2,4,1,3").split(u',')};
    QList<int> shown(test.keys.size(), 5); // answers a pupil can choose, per question
    if (argc == 6) {
        shown.clear();
        test = labTestOfFile(QString::fromLocal8Bit(argv[5]), shown);
    }
    const QStringList names{QStringLiteral("Айгүл Нұрланқызы"), QStringLiteral("Бауыржан Серіков"),
                            QStringLiteral("Гүлназ Әлиева"),    QStringLiteral("Данияр Қасымов"),
                            QStringLiteral("Ерлан Жұмабаев"),   QStringLiteral("Жанар Оспанова"),
                            QStringLiteral("Зарина Төлеуова"),  QStringLiteral("Иван Петров"),
                            QStringLiteral("Камила Ахметова"),  QStringLiteral("Марат Сейтқали"),
                            QStringLiteral("Нұрсұлтан Әбенов"), QStringLiteral("Ольга Ким")};
    QRandomGenerator random(7);
    for (int run = 0; run < runs; ++run) {
        const int computer = run % computers;
        const LabComputer pc(folder, QStringLiteral("pc-%1").arg(computer + 1, 2, 10, QLatin1Char('0')));
        LabPupil pupil;
        pupil.letter = run % 2 ? QStringLiteral("Б") : QStringLiteral("А");
        pupil.name = names[(run / 2) % names.size()];
        const double skill = 0.3 + 0.6 * random.generateDouble();
        QList<int> chosen;
        for (int q = 0; q < test.keys.size(); ++q) {
            const int right = test.keys[q].toInt() - 1;
            const double odds = q == 6 ? skill / 3 : skill;
            chosen.append(random.generateDouble() < odds ? right : int(random.bounded(shown[q] + 1)) - 1);
        }
        pc.finish(test, pupil, chosen, QDateTime::currentDateTime());
        QThread::msleep(static_cast<unsigned long>(interval));
    }
    return 0;
}
