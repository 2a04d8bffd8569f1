#pragma once

#include <QStringView>

// The texts of the three windows that change with the interface language. The program starts in
// Kazakh (KazakhTexts.h); the Russian language command switches to RussianTexts.h. Each window
// applies its own part (Form1::applyTexts, Dialog::applyTexts, Resultat::applyTexts).
struct InterfaceTexts
{
    // Main window
    QStringView heading;         // Label2: question
    QStringView registration;    // Command3
    QStringView finish;          // Command2: end
    QStringView next;            // Command1: next question
    QStringView questionBoxName; // what a screen reader speaks for Text1, in real Unicode letters

    // Registration window; its class and name captions also stand in the results window.
    QStringView registrationCaption;
    QStringView classLabel;
    QStringView nameLabel;
    QStringView schoolNumberLabel;

    // Results window
    QStringView resultsCaption;
    QStringView pupilFrame;
    QStringView schoolLabel;
    QStringView resultFrame;
    QStringView questionCountLabel;
    QStringView correctCountLabel;
    QStringView gradeLabel;
    QStringView wrongAnswersFrame;

    // Messages. A message box is drawn in the system font, so their Kazakh texts are written in
    // real Kazakh letters.
    // A write failed; the path and the system's reason follow on a new line.
    QStringView protocolNotWritten;
    QStringView resultsLogNotWritten;
    QStringView testCopyNotStored; // the line is in the log, the copy of the test is not beside it
    // A run-time error escaped a menu, button or timer handler; the error's own words follow.
    QStringView handlerFailed;
    // The time limit ran out and the test ended by itself; the results follow.
    QStringView timeOver;
};
