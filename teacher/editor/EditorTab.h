#pragma once

#include "EditorFile.h"
#include "PupilResults.h"
#include "TeacherTabs.h"
#include "TestDocument.h"
#include "TestRemarks.h"

#include <QWidget>

class LabFeed;
class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QSplitter;
class QTimer;
class QuestionEditor;
class QuestionListWidget;
class TrailerEditor;

// The test editor, the first tab of the teacher's window: the question list on the left, the
// question on the right, the trailer under it and the remarks at the bottom (at the right on a wide
// screen). After every change the
// bytes that Save would write are checked by talmir-check's own check, and every remark stands at
// its question and field.
class EditorTab final : public TeacherTab
{
    Q_OBJECT

public:
    // `lab`: the results folder whose runs give the figures beside each question.
    EditorTab(TeacherServices &services, LabFeed &lab, QWidget *parent = nullptr);
    ~EditorTab() override;

    ToolText title() const override;
    void setLanguage(ToolLanguage language) override;
    bool mayClose() override { return m_file.mayDiscardChanges(); }
    QList<QMenu *> menus() const override { return m_menus; }

    // The file behind the test: open, save, save as, the recent files.
    EditorFile &file() { return m_file; }
    // Opens `path` once the window has set the language and is shown, so that what the opening says
    // is in that language and over the window (a file named on the command line).
    void openWhenLanguageIsSet(const QString &path) { m_openOnLanguage = path; }

    TestDocument &document() { return m_document; }
    const TestCheck &check() const { return m_check; }
    int currentQuestion() const { return m_current; }
    void setCurrentQuestion(int question);

    QuestionListWidget *questionList() const { return m_list; }
    QuestionEditor *questionEditor() const { return m_editor; }
    TrailerEditor *trailerEditor() const { return m_trailer; }
    QListWidget *remarkList() const { return m_remarks; }
    const QList<std::optional<QuestionFigures>> &figures() const { return m_figures; }
    // Goes to the field of remark `row` of the list.
    void goToRemark(int row);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void composeFor(QSize size);
    QAction *makeAction(QMenu *menu, const char *name, const ToolText &text, const QList<QKeySequence> &keys,
                        void (EditorTab::*slot)());
    void makeMenus();
    void refresh();
    void refreshList();
    void refreshRemarks();
    void refreshRecent();
    void retitle();
    // The figures of the runs read so far of this file, or of an earlier version of it.
    void takeResults();
    void showFigures();

    void newTest() { m_file.startNew(); }
    void openChosen() { m_file.openChosen(); }
    void saveCommand() { m_file.save(); }
    void saveAsCommand() { m_file.saveAs(); }
    void tryAsPupil();
    void chooseResultsFolder();
    void addQuestion();
    void duplicateQuestion();
    void deleteQuestion();
    void moveUp() { moveQuestion(m_current, m_current - 1); }
    void moveDown() { moveQuestion(m_current, m_current + 1); }
    void moveQuestion(int from, int to);
    void insertQuestion(const EditorQuestion &question, const ToolText &step);
    void setRightAnswer(int option);

    TeacherServices &m_services;
    LabFeed &m_lab;
    QTimer *m_refigure; // the figures are taken again a moment after runs arrive
    ToolLanguage m_language = ToolLanguage::Russian;
    TestDocument m_document;
    EditorFile m_file;
    TestCheck m_check;
    int m_current = -1;
    QString m_openOnLanguage; // the file named on the command line, until the language is set
    PupilResults m_results;
    QList<std::optional<QuestionFigures>> m_figures; // per question
    bool m_refreshing = false;

    QLabel *m_fileLabel;
    QuestionListWidget *m_list;
    QLabel *m_listLabel;
    QuestionEditor *m_editor;
    TrailerEditor *m_trailer;
    QLabel *m_remarksLabel;
    QListWidget *m_remarks;
    QWidget *m_remarksPanel;
    QSplitter *m_sides; // the list, the question and trailer, and on a wide screen the remarks
    QSplitter *m_parts; // the sides, and on a narrower screen the remarks under them
    bool m_wide = false;
    QList<QMenu *> m_menus;
    QList<const ToolText *> m_menuTitles;
    QMenu *m_recentMenu = nullptr;
    QList<std::pair<QAction *, const ToolText *>> m_texts; // actions retitled with the language
    std::array<QAction *, 5> m_rightActions{};
    QAction *m_undo = nullptr;
    QAction *m_redo = nullptr;
};
