#pragma once

// Form1: the main test window, and the program's only start-up object.
//
// How the pieces meet:
//   The entry point owns the PupilRecord and the Services (clock, results folder, random source,
//   message box, modal shower, open-file dialog, process starter, registry, end of the program) and
//   hands both to Form1. Form1 owns the TestEngine (engine/), which owns the TestState and is given
//   the same PupilRecord, the clock, the results folder and the random source; Form1 implements
//   TestControls, the controls that the engine sets.
//   Dialog (registration) and Resultat (results) are created hidden on first touch and live until
//   the process ends. Form1 hands the PupilRecord to Dialog, whose OK stores the pupil's data in
//   it; Resultat gets the pupil's data and the counts from Form1 at Finish, the wrong answers and
//   the grade from the engine through TestControls. frmAbout is created at each opening.
//   Next (Command1) calls the engine's pressNext; whether it is usable is Form1::updateNext's one
//   rule. Menus and buttons call the handlers below, each through the guard of Form1Guard.cpp;
//   each handler lives in a file named after its feature:
//     Form1.cpp              layout, Load, option clicks, Next, registration button, Exit
//     Form1Controls.cpp      the TestControls the engine sets, and the rule for Next
//     Form1Open.cpp          mnuOpen and its dialog
//     Form1Finish.cpp        Command2 (Finish)
//     Form1Languages.cpp     mnuRus, mnuKaz and the Kazakh font (mnuUstanov, IsFile), the texts
//     Form1About.cpp         mnuHelpAbout
//     Form1Countdown.cpp     Timer2
//     Form1Guard.cpp         the guard that every handler runs through

#include "Edition.h"
#include "InterfaceTexts.h"
#include "PupilRecord.h"
#include "Services.h"
#include "TestControls.h"
#include "TestEngine.h"
#include "TestFileFormat.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

class Dialog;
class QAction;
class QButtonGroup;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class Resultat;

class Form1 : public QMainWindow, public TestControls
{
    Q_OBJECT

public:
    Form1(Edition edition, PupilRecord &pupil, Services services, QWidget *parent = nullptr);
    ~Form1() override;

    TestEngine &engine() { return m_engine; }
    Edition edition() const { return m_engine.edition(); }

    // The registration and results windows, created hidden the first time they are touched.
    Dialog &dialog();
    Resultat &resultat();
    bool hasDialog() const { return m_dialog != nullptr; }
    bool hasResultat() const { return m_resultat != nullptr; }

    // Controls, under the names the handlers use.
    QLabel *Label2 = nullptr;                                         // heading "question"
    QLabel *Label3 = nullptr;                                         // position of the question on screen
    QPlainTextEdit *Text1 = nullptr;                                  // question text
    std::array<QPushButton *, TestFileFormat::OptionCount> Option1{}; // answer buttons А, В, С, D, E
    std::array<QLabel *, TestFileFormat::OptionCount> Label1{};       // answer texts
    QPushButton *Command1 = nullptr;                                  // Next
    QPushButton *Command2 = nullptr;                                  // Finish
    QPushButton *Command3 = nullptr;                                  // Registration
    QLabel *Image1 = nullptr;   // timed edition: picture at the lower left
    QLabel *Picture1 = nullptr; // untimed edition: picture at the lower left
    QLabel *Label4 = nullptr;   // timed edition: minutes left
    QTimer *Timer2 = nullptr;   // timed edition: one-second countdown timer

    QMenu *mnuFile = nullptr;
    QAction *mnuOpen = nullptr;
    QAction *mnuExit = nullptr;
    QMenu *mnuIazik = nullptr; // "Язык": language
    QAction *mnuRus = nullptr;
    QAction *mnuKaz = nullptr;
    QMenu *mnuShrift = nullptr;    // "Шрифт": font
    QAction *mnuUstanov = nullptr; // "Орнату": install the Kazakh font
    QMenu *mnuHelp = nullptr;
    QAction *mnuHelpAbout = nullptr;

    // TestControls
    void setQuestionText(const QString &text) override;
    void setAnswerText(int index, const QString &text) override;
    void setAnswerVisible(int index, bool visible) override;
    void setOptionVisible(int index, bool visible) override;
    bool isOptionSelected(int index) const override;
    void deselectOption(int index) override;
    void setNextEnabled(bool enabled) override;
    void setHeadingVisible(bool visible) override;
    void setHeadingText(const QString &text) override;
    void setPositionText(const QString &text) override;
    void setWindowCaption(const QString &text) override;
    void setFinishVisible(bool visible) override;
    void setOpenEnabled(bool enabled) override;
    void setMinutesText(const QString &text) override;
    void setTimerEnabled(bool enabled) override;
    void appendWrongAnswerLine(const QString &line) override;
    void setGradeText(const QString &grade) override;
    void showTrailerWarning() override;
    void showProtocolFailure(const QString &path, const QString &reason) override;
    void showResultsLogFailure(const QString &path, const QString &reason) override;
    void showTestCopyFailure(const QString &path, const QString &reason) override;
    void showTimeOver() override;

    // The registration dialog's OK has stored the pupil's data.
    void registrationConfirmed();

    // Handlers
    void Form1_Load();
    void Option1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void mnuOpen_Click();
    void mnuExit_Click();
    void mnuRus_Click();
    void mnuKaz_Click();
    void mnuUstanov_Click();
    void mnuHelpAbout_Click();
    void Timer2_Timer();

    // IsFile: FileMatch::windowsPatternMatches under the name the handlers use.
    static bool IsFile(const QString &windowsPattern);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void createMenus();
    void setTabOrder();
    void connectHandlers();
    // The one rule for Next: `allowed` says whether the step at hand allows a press (not right
    // after one, until an answer is chosen); Next is usable then once a test has loaded and the
    // pupil has registered.
    void updateNext(bool allowed);
    // The texts of the interface language chosen so far.
    const InterfaceTexts &texts() const;
    // Sets the main window's own captions of `texts`.
    void applyTexts(const InterfaceTexts &texts);
    // A file could not be written: `notWritten` in the interface language, then the path and the
    // system's reason.
    void showWriteFailure(QStringView notWritten, const QString &path, const QString &reason);
    // Every menu, button and timer handler runs through this: what escapes the handler is told in
    // a message box, in the interface language with the error's own words, and the window goes on.
    std::function<void()> guarded(void (Form1::*handler)());
    void showHandlerFailure(const QString &reason);

    Services m_services;
    PupilRecord &m_pupil;
    TestEngine m_engine;
    QButtonGroup *m_optionGroup = nullptr;
    std::unique_ptr<Dialog> m_dialog;
    std::unique_ptr<Resultat> m_resultat;
};
