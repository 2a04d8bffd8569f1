// A lab of computers finishing tests, for looking at talmir-teacher's lab tab as it fills:
//   lab_writer FOLDER COMPUTERS RUNS INTERVAL_MS
// Every INTERVAL_MS one computer after the other (pc-01, pc-02, ...) finishes a 12-question test
// through the engine, which appends its line to FOLDER as the programs do, until RUNS runs are in.
// Pupils of 9А and 9Б answer well or badly by their skill; question 7 has a key that draws few.

#include "LabComputer.h"
#include "TestFiles.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QThread>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 5) {
        std::fputs("usage: lab_writer FOLDER COMPUTERS RUNS INTERVAL_MS\n", stderr);
        return 64;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int computers = std::atoi(argv[2]);
    const int runs = std::atoi(argv[3]);
    const int interval = std::atoi(argv[4]);
    const ScratchHome home; // the engine's protocol records go there, not to the user's
    const LabTest test{QStringLiteral("talmir23_География_9.txt"),
                       QStringLiteral("2,1,4,3,1,2,5,3,2,4,1,3").split(u',')};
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
            chosen.append(random.generateDouble() < odds ? right : int(random.bounded(6)) - 1);
        }
        pc.finish(test, pupil, chosen, QDateTime::currentDateTime());
        QThread::msleep(static_cast<unsigned long>(interval));
    }
    return 0;
}
