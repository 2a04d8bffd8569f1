#pragma once

// The teacher's desk, talmir-teacher: one main window of tabs.
//
//   TeacherWindow      menu bar (the tabs' menus, then Language), the tabs of TeacherTabs.cpp, each a
//                      TeacherTab: its title, language, menus and whether the window may close;
//                      documentShown names the open file for the window's title
//     LabFeed          (live/) the results folder, read once the window is up, for both tabs:
//       LabReadingThread   the thread the folder is read on; hands each part read to the GUI thread
//         LabFolderWatcher the system's word that the folder changed, and the poll besides
//           LabFolderReader  one reading of the folder: the logs listed as talmir-report lists
//                            them, each read from where the last reading stopped, in blocks on
//                            several threads by talmir-report's line reader
//             LabLogTail     one log: its offset, a torn last line that waits, a rewrite seen
//       LabResults     every run read, per log; the report's figures of every run and of those
//                      the lab tab's filters pass
//     EditorTab        (editor/) the test editor: a TestDocument, its question list and editor,
//                      the trailer, the remarks of the program's own loader, live, and the
//                      figures of the feed's runs of the file beside each question (PupilResults)
//       EditorFile     the file behind the test: open, save, save as, what a save asks first,
//                      the recent files and the disk stamp
//     LabTab           (live/) the feed's runs as four views: LabNowView, LabJournalView,
//                      LabQuestionsView, LabClassesView; the report's files exported
//
// Every message box, file dialog and started program goes through TeacherServices, and so do the
// clock and how often the lab's folder is polled.

#include "TeacherTabs.h"

#include <QMainWindow>

#include <memory>

class LabFeed;
class QActionGroup;
class QMenu;
class QTabWidget;
class QTranslator;

class TeacherWindow final : public QMainWindow
{
    Q_OBJECT

public:
    // `arguments`: the command line after the program's name (a test file to open).
    TeacherWindow(TeacherServices &services, const QStringList &arguments, QWidget *parent = nullptr);
    ~TeacherWindow() override;

    ToolLanguage language() const { return m_language; }
    void setLanguage(ToolLanguage language);
    QTabWidget *tabs() const { return m_tabs; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void addLanguageMenu();
    void retitle();

    TeacherServices &m_services;
    LabFeed *m_lab = nullptr;
    ToolLanguage m_language;
    QTabWidget *m_tabs;
    QList<TeacherTab *> m_tabList;
    QMenu *m_languageMenu = nullptr;
    QActionGroup *m_languageActions = nullptr;
    QString m_documentName; // as the tab shows it; empty while no tab has a file
    // Qt's own texts (the file dialogs, the buttons of the message boxes) in the window's language.
    std::unique_ptr<QTranslator> m_qtTexts;
};
