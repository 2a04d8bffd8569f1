/*
 * Builds the test editor's tab and keeps its views in step with one TestDocument. A command copies
 * the test, changes the copy and hands it to the document as one undo step; the document's changed
 * signal then runs refresh(), which checks the test again and redraws the views. Opening and
 * saving go through m_file, whose signals come back here. Pupils' runs take a shorter way: a timer
 * calls takeResults() and showFigures() with no new check. The views share m_current, the index of
 * the question shown, -1 when the test has none.
 */
#include "EditorTab.h"

#include "EditorTexts.h"
#include "KazakhFontForTry.h"
#include "LabFeed.h"
#include "QuestionEditor.h"
#include "QuestionListWidget.h"
#include "TrailerEditor.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QSplitter>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

using namespace TestFileFormat;
using Severity = CheckProblem::Severity;

namespace {

// A longer text is cut here; the list cuts it further, in the middle, to its width, the figures kept.
constexpr int ListTextLength = 100;
// From this width on (a 1920 × 1080 screen, not 1024 × 768 or 1280 × 1024) the remarks have a
// column of their own.
constexpr int WideLayoutWidth = 1500;
// The remarks' share of the height when they stand under the question.
constexpr int RemarksHeight = 140;
// While runs pour in, the figures are taken again at most this often.
constexpr int RefigureMs = 250;

// A row without a remark gets a blank icon of the same size, so that the texts stand in line.
QIcon severityIcon(const QStyle *style, std::optional<Severity> severity)
{
    // A note counts as no icon at all, so a row whose worst remark is a note looks like a clean
    // one; its text still stands among the remarks.
    if (!severity || *severity == Severity::Note) {
        QPixmap blank(style->pixelMetric(QStyle::PM_SmallIconSize),
                      style->pixelMetric(QStyle::PM_SmallIconSize));
        blank.fill(Qt::transparent);
        return QIcon(blank);
    }
    return style->standardIcon(*severity == Severity::Error ? QStyle::SP_MessageBoxCritical
                                                            : QStyle::SP_MessageBoxWarning);
}

} // namespace

// The order matters: widgets and splitters, then the menus, then the connections, and startNew()
// last. refresh() and retitle() use m_recentMenu, m_undo and m_redo, which are null until
// makeMenus() has run. m_file can take m_document in the initializer list because the document is
// declared before it.
EditorTab::EditorTab(TeacherServices &services, LabFeed &lab, QWidget *parent)
    : TeacherTab(parent), m_services(services), m_lab(lab), m_refigure(new QTimer(this)),
      m_file(services, m_document, this), m_fileLabel(new QLabel(this)), m_list(new QuestionListWidget(this)),
      m_listLabel(new QLabel(this)), m_editor(new QuestionEditor(m_document, this)),
      m_trailer(new TrailerEditor(m_document, this)), m_remarksLabel(new QLabel(this)),
      m_remarks(new QListWidget(this)), m_remarksPanel(new QWidget(this)),
      m_sides(new QSplitter(Qt::Horizontal, this)), m_parts(new QSplitter(Qt::Vertical, this))
{
    setObjectName(QStringLiteral("editorTab"));
    m_fileLabel->setObjectName(QStringLiteral("fileName"));
    m_remarks->setObjectName(QStringLiteral("remarks"));
    const int iconSize = style()->pixelMetric(QStyle::PM_SmallIconSize);
    m_list->setIconSize({iconSize, iconSize});
    m_remarks->setIconSize({iconSize, iconSize});
    m_listLabel->setBuddy(m_list);
    m_remarksLabel->setBuddy(m_remarks);

    auto *left = new QWidget(this);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(m_listLabel);
    leftLayout->addWidget(m_list);
    auto *right = new QWidget(this);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    // The trailer right under the question and its figures; what room is left stays below.
    rightLayout->addWidget(m_editor);
    rightLayout->addWidget(m_trailer);
    rightLayout->addStretch(1);
    m_sides->addWidget(left);
    m_sides->addWidget(right);
    m_sides->setChildrenCollapsible(false);
    auto *remarksLayout = new QVBoxLayout(m_remarksPanel);
    remarksLayout->setContentsMargins(0, 0, 0, 0);
    remarksLayout->addWidget(m_remarksLabel);
    remarksLayout->addWidget(m_remarks);
    m_parts->addWidget(m_sides);
    m_parts->setStretchFactor(0, 1);
    m_parts->setChildrenCollapsible(false);
    // A provisional size, so that the remarks have a place before the first resize. 1000 is under
    // WideLayoutWidth, so they go under the question: 560 and 140 pixels of height, 333 and 666 of
    // width.
    composeFor(QSize(1000, 700));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_fileLabel);
    layout->addWidget(m_parts);
    // Tab goes from the list into the question, and from the last answer's absent box on to the
    // trailer, whatever the order the widgets were made in.
    setTabOrder(m_list, m_editor->questionText());
    setTabOrder(m_editor->absentBox(OptionCount - 1), m_trailer->editionBox());

    makeMenus();
    m_refigure->setSingleShot(true);
    m_refigure->setInterval(RefigureMs);
    // Only the figures are renewed here: new runs change nothing in the test, so its check still
    // holds.
    connect(m_refigure, &QTimer::timeout, this, [this] {
        takeResults();
        showFigures();
    });
    // A running timer is left alone. Were it restarted by every run, a steady stream would put the
    // figures off for as long as it lasted; so runs at 0, 100 and 200 ms share one renewal at 250
    // ms.
    connect(&m_lab, &LabFeed::taken, this, [this] {
        if (!m_refigure->isActive())
            m_refigure->start();
    });
    // Another folder does restart a running timer, which gives its runs the full interval to come
    // in.
    connect(&m_lab, &LabFeed::folderChanged, m_refigure, qOverload<>(&QTimer::start));
    connect(&m_document, &TestDocument::changed, this, &EditorTab::refresh);
    connect(&m_document.undoStack(), &QUndoStack::cleanChanged, this, &EditorTab::retitle);
    // Follows the teacher's own choice of a row. m_refreshing keeps out the signal that
    // setCurrentQuestion() itself causes, and row -1 means that the list has no current row.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_refreshing && row >= 0)
            setCurrentQuestion(row);
    });
    connect(m_list, &QuestionListWidget::moveRequested, this, &EditorTab::moveQuestion);
    // Enter or a double click comes as itemActivated, a plain click as itemClicked. One mouse
    // action may send both; goToRemark() then runs twice and ends at the same field.
    connect(m_remarks, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { goToRemark(m_remarks->row(item)); });
    connect(m_remarks, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { goToRemark(m_remarks->row(item)); });
    // Set before the new test arrives, so that the refresh it causes shows the first question and
    // not the row chosen in the old test. Without a path there is no file whose runs could be
    // asked for.
    connect(&m_file, &EditorFile::replacing, this, [this] {
        m_current = 0;
        if (!m_file.path().isEmpty())
            takeResults();
    });
    // refresh() is needed although the test is the same: a save may change the path, the format
    // and the hash, and the check, the figures and the title depend on them. The results come
    // first because refresh() takes its figures from m_results.
    connect(&m_file, &EditorFile::written, this, [this] {
        takeResults(); // the figures of this very file, if pupils took it before
        refresh();
    });
    connect(&m_file, &EditorFile::recentChanged, this, &EditorTab::refreshRecent);
    m_file.startNew();
    setCurrentQuestion(0);
}

// Qt would drop these connections only in QObject's destructor, which runs after the members are
// destroyed. m_file is declared after m_document and so is destroyed before it; a late signal of
// the undo stack would make retitle() read a file that is gone.
EditorTab::~EditorTab()
{
    // The undo stack says it is clean again as it is cleared, after this tab's other members are gone.
    disconnect(&m_document.undoStack(), nullptr, this, nullptr);
}

void EditorTab::resizeEvent(QResizeEvent *event)
{
    TeacherTab::resizeEvent(event);
    composeFor(size());
}

// Does its work on the first call and when the width crosses WideLayoutWidth. Any other resize,
// say from 1400 to 1450, returns early, so the splitter positions the teacher has dragged are not
// reset.
void EditorTab::composeFor(QSize size)
{
    // On a wide screen the remarks stand in a column of their own beside the question, and the
    // list, the question and the remarks share the width; on a narrower one the remarks go under
    // both, and the question takes two thirds.
    const bool wide = size.width() >= WideLayoutWidth;
    // The panel is a child of the tab only until the first call, since addWidget() makes the
    // splitter its parent. Without this test the first narrow layout would be skipped, m_wide
    // being false from the start.
    if (m_remarksPanel->parent() != this && wide == m_wide)
        return;
    m_wide = wide;
    if (wide) {
        // Adding the panel to one splitter takes it out of the other.
        m_sides->addWidget(m_remarksPanel);
        // Integer shares: a width of 1920 gives 499, 883 and 537. Further width goes to the
        // question twice as fast as to its neighbours.
        m_sides->setSizes({size.width() * 26 / 100, size.width() * 46 / 100, size.width() * 28 / 100});
        for (int part = 0; part < 3; ++part)
            m_sides->setStretchFactor(part, part == 1 ? 2 : 1);
    } else {
        m_parts->addWidget(m_remarksPanel);
        m_parts->setSizes({size.height() - RemarksHeight, RemarksHeight});
        m_sides->setSizes({size.width() / 3, size.width() * 2 / 3});
        m_sides->setStretchFactor(0, 1);
        m_sides->setStretchFactor(1, 2);
    }
}

ToolText EditorTab::title() const
{
    return EditorTexts::TabTitle;
}

// Makes a command with no text yet; setLanguage() fills it in from m_texts. Only the address of
// `text` is kept, so it must outlive the tab, as the EditorTexts constants do. A null `slot`
// leaves the connection to the caller.
QAction *EditorTab::makeAction(QMenu *menu, const char *name, const ToolText &text,
                               const QList<QKeySequence> &keys, void (EditorTab::*slot)())
{
    auto *action = new QAction(this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    menu->addAction(action);
    // The tab holds the action as well as the menu, so the shortcut does not depend on the menu
    // being placed in a menu bar.
    QWidget::addAction(action);
    m_texts.append({action, &text});
    if (slot)
        connect(action, &QAction::triggered, this, slot);
    return action;
}

void EditorTab::makeMenus()
{
    // m_menus and m_menuTitles grow together: setLanguage() pairs them by index, so a menu added
    // to one alone would shift the titles.
    const auto menu = [this](const ToolText &title) {
        auto *added = new QMenu(this);
        m_menus.append(added);
        m_menuTitles.append(&title);
        return added;
    };
    QMenu *file = menu(EditorTexts::FileMenu);
    makeAction(file, "newTest", EditorTexts::NewTest, {QKeySequence::New}, &EditorTab::newTest);
    makeAction(file, "open", EditorTexts::OpenTest, {QKeySequence::Open}, &EditorTab::openChosen);
    // A submenu, so it is not in m_menus and setLanguage() titles it by itself. refreshRecent()
    // fills it.
    m_recentMenu = file->addMenu(QString());
    m_recentMenu->setObjectName(QStringLiteral("recent"));
    makeAction(file, "save", EditorTexts::SaveTest, {QKeySequence(Qt::CTRL | Qt::Key_S)},
               &EditorTab::saveCommand);
    makeAction(file, "saveAs", EditorTexts::SaveTestAs, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
               &EditorTab::saveAsCommand);
    file->addSeparator();
    makeAction(file, "tryAsPupil", EditorTexts::TryAsPupil, {QKeySequence(Qt::Key_F5)},
               &EditorTab::tryAsPupil);
    makeAction(file, "resultsFolder", EditorTexts::ResultsFolder,
               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R)}, &EditorTab::chooseResultsFolder);
    file->addSeparator();
    QAction *quit =
        makeAction(file, "quit", EditorTexts::Quit, {QKeySequence(Qt::CTRL | Qt::Key_Q)}, nullptr);
    // window() is asked when the command is used, by which time the tab stands in its final
    // window; the whole window closes, not just the tab.
    connect(quit, &QAction::triggered, this, [this] { window()->close(); });

    QMenu *edit = menu(EditorTexts::EditMenu);
    m_undo = makeAction(edit, "undo", EditorTexts::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)}, nullptr);
    m_redo = makeAction(edit, "redo", EditorTexts::Redo,
                        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
                        nullptr);
    connect(m_undo, &QAction::triggered, &m_document.undoStack(), &QUndoStack::undo);
    connect(m_redo, &QAction::triggered, &m_document.undoStack(), &QUndoStack::redo);
    // The names and the enabled state of Undo and Redo depend on the position in the stack, which
    // moves with each step made, undone or redone.
    connect(&m_document.undoStack(), &QUndoStack::indexChanged, this, &EditorTab::retitle);

    QMenu *question = menu(EditorTexts::QuestionMenu);
    // Return and the keypad's Enter are different keys to Qt, so both are given.
    makeAction(question, "addQuestion", EditorTexts::AddQuestion,
               {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)},
               &EditorTab::addQuestion);
    makeAction(question, "duplicateQuestion", EditorTexts::DuplicateQuestion,
               {QKeySequence(Qt::CTRL | Qt::Key_D)}, &EditorTab::duplicateQuestion);
    makeAction(question, "deleteQuestion", EditorTexts::DeleteQuestion,
               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete)}, &EditorTab::deleteQuestion);
    makeAction(question, "moveUp", EditorTexts::MoveUp, {QKeySequence(Qt::ALT | Qt::Key_Up)},
               &EditorTab::moveUp);
    makeAction(question, "moveDown", EditorTexts::MoveDown, {QKeySequence(Qt::ALT | Qt::Key_Down)},
               &EditorTab::moveDown);
    question->addSeparator();
    // Option 0 gets Alt+1 and option 4 Alt+5. These actions are not in m_texts because their text
    // needs the answer's letter. m_rightActions has five places, which OptionCount must not
    // exceed.
    for (int option = 0; option < OptionCount; ++option) {
        auto *action = new QAction(this);
        action->setObjectName(QStringLiteral("rightAnswer%1").arg(option));
        action->setShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + option)));
        question->addAction(action);
        QWidget::addAction(action);
        connect(action, &QAction::triggered, this, [this, option] { setRightAnswer(option); });
        m_rightActions[option] = action;
    }
}

// Sets the fixed texts, then lets refresh() make the rest, since remarks, figures and titles are
// composed in the language. Undo and Redo get their bare names in the loop, and retitle() adds the
// step afterwards. A file waiting in m_openOnLanguage is opened from the event loop; std::exchange
// empties the member, so a later change of language does not open it again.
void EditorTab::setLanguage(ToolLanguage language)
{
    m_language = language;
    m_file.setLanguage(language);
    for (qsizetype i = 0; i < m_menus.size(); ++i)
        m_menus[i]->setTitle(m_menuTitles[i]->in(language));
    for (const auto &[action, text] : m_texts)
        action->setText(text->in(language));
    m_recentMenu->setTitle(EditorTexts::RecentMenu.in(language));
    for (int option = 0; option < OptionCount; ++option)
        m_rightActions[option]->setText(EditorTexts::RightAnswerIs.in(language).arg(AnswerLetters[option]));
    m_listLabel->setText(EditorTexts::QuestionList.in(language));
    m_list->setAccessibleName(EditorTexts::QuestionList.in(language));
    m_remarksLabel->setText(EditorTexts::RemarkList.in(language));
    m_remarks->setAccessibleName(EditorTexts::RemarkList.in(language));
    m_editor->setLanguage(language);
    m_trailer->setLanguage(language);
    refresh();
    // Once the window is on the screen too, so that what the opening says stands over it.
    if (!m_openOnLanguage.isEmpty())
        QTimer::singleShot(0, this,
                           [this, path = std::exchange(m_openOnLanguage, QString())] { m_file.open(path); });
}

// The order is fixed: the check and the figures are renewed and m_current is clamped before any
// view is drawn, because the views index the figures by question.
void EditorTab::refresh()
{
    m_check = checkEditorTest(m_document.test(), m_language, m_file.format());
    m_figures = m_results.figuresFor(m_document.test(), m_file.path(), m_file.diskHash());
    // After the last of three questions is deleted, m_current 2 becomes 1. An empty test has -1
    // for both bounds, which gives -1.
    m_current = std::clamp(m_current, m_document.test().questions.isEmpty() ? -1 : 0,
                           int(m_document.test().questions.size()) - 1);
    refreshList();
    m_editor->show(m_current, m_check);
    m_editor->showFigures(
        m_current >= 0 && m_figures[m_current] ? fullFigures(*m_figures[m_current], m_language) : QString());
    m_trailer->show(m_check);
    refreshRemarks();
    refreshRecent();
    retitle();
}

// Reuses the rows that are there and adds or removes only at the end. The list's signals are
// blocked meanwhile, so removing rows and setting the current one do not come back as a choice of
// question.
void EditorTab::refreshList()
{
    const QSignalBlocker blocker(m_list);
    const QList<EditorQuestion> &questions = m_document.test().questions;
    // takeItem() hands the item over to the caller, so it must be deleted here.
    while (m_list->count() > questions.size())
        delete m_list->takeItem(m_list->count() - 1);
    while (m_list->count() < questions.size())
        m_list->addItem(QString());
    for (int q = 0; q < questions.size(); ++q) {
        QListWidgetItem *item = m_list->item(q);
        QString start = questions[q].text;
        if (start.size() > ListTextLength)
            start = start.left(ListTextLength - 1) + u'…';
        // The question's text goes in last: a %1 that the teacher typed in it is then left as it
        // is.
        QString text = QStringLiteral("%1. %2").arg(q + 1).arg(start);
        QString tip;
        if (m_figures[q]) {
            text += QStringLiteral("   ") + shortFigures(*m_figures[q], m_language);
            tip = fullFigures(*m_figures[q], m_language);
        }
        if (item->text() != text)
            item->setText(text);
        item->setToolTip(tip);
        item->setIcon(severityIcon(style(), m_check.worstAt(q)));
        // A screen reader does not see the icon: the remarks are the row's description.
        QStringList remarks;
        // Notes are read out too, though they have no icon.
        for (const Remark &remark : m_check.remarks)
            if (remark.field.question == q)
                remarks.append(remark.message);
        item->setData(Qt::AccessibleDescriptionRole, remarks.join(u'\n'));
    }
    m_list->setCurrentRow(m_current);
}

// The rows keep the order of m_check.remarks, since goToRemark() uses the row as an index into it.
// The row that says there are no remarks has no entry there and is turned away by the range check.
void EditorTab::refreshRemarks()
{
    m_remarks->clear();
    for (const Remark &remark : m_check.remarks) {
        QString where;
        if (remark.field.question >= 0)
            where = EditorTexts::AtQuestion.in(m_language).arg(remark.field.question + 1);
        else if (remark.field.kind != TestField::Kind::Test)
            where = EditorTexts::AtTrailer.in(m_language);
        auto *item =
            new QListWidgetItem(severityIcon(style(), remark.severity), where + remark.message, m_remarks);
        item->setToolTip(item->text());
    }
    if (m_check.remarks.isEmpty())
        new QListWidgetItem(EditorTexts::NoRemarks.in(m_language), m_remarks);
}

void EditorTab::goToRemark(int row)
{
    if (row < 0 || row >= m_check.remarks.size())
        return;
    // A copy, so the field and position stay valid even if moving the focus led to a refresh,
    // which replaces m_check.
    const Remark remark = m_check.remarks[row];
    if (remark.field.question >= 0) {
        setCurrentQuestion(remark.field.question);
        m_editor->focusField(remark.field, remark.position);
    } else {
        m_trailer->focusField(remark.field);
    }
}

// Shows a question without a new check, as the test has not changed. An index out of range is
// ignored, and value() gives no figures where m_figures has no such entry yet.
void EditorTab::setCurrentQuestion(int question)
{
    if (question < 0 || question >= m_document.test().questions.size())
        return;
    m_current = question;
    m_refreshing = true;
    m_list->setCurrentRow(question);
    m_refreshing = false;
    m_editor->show(question, m_check);
    m_editor->showFigures(m_figures.value(question) ? fullFigures(*m_figures[question], m_language)
                                                    : QString());
}

void EditorTab::retitle()
{
    const QString &path = m_file.path();
    const QString name = path.isEmpty() ? EditorTexts::Untitled.in(m_language) : QFileInfo(path).fileName();
    m_fileLabel->setText(m_document.isModified() ? name + QStringLiteral(" *") : name);
    // Tells the window which file is shown, under what name and whether it has unsaved changes;
    // the path is empty for a new test.
    emit documentShown(path, name, m_document.isModified());
    const QUndoStack &stack = m_document.undoStack();
    m_undo->setEnabled(stack.canUndo());
    m_redo->setEnabled(stack.canRedo());
    m_undo->setText(EditorTexts::Undo.in(m_language) +
                    (stack.canUndo() ? QStringLiteral(": ") + stack.undoText() : QString()));
    m_redo->setText(EditorTexts::Redo.in(m_language) +
                    (stack.canRedo() ? QStringLiteral(": ") + stack.redoText() : QString()));
}

// Questions.

void EditorTab::insertQuestion(const EditorQuestion &question, const ToolText &step)
{
    // Works on a copy: the document changes only through change(), which is what makes the step
    // undoable.
    EditorTest test = m_document.test();
    if (test.questions.size() >= MaxQuestionCount) {
        m_services.dialogs.tell(this, EditorTexts::AtMostQuestions.in(m_language));
        return;
    }
    // The new question comes after the current one: with 2 current it becomes 3 and the old 3
    // becomes 4. In an empty test m_current is -1, so it becomes 0.
    const int at = m_current + 1;
    test.questions.insert(at, question);
    // Set before change(), whose refresh shows m_current; set afterwards, the old question would
    // be drawn.
    m_current = at;
    m_document.change(test, step.in(m_language));
    m_editor->focusField({TestField::Kind::Question, at}, -1);
}

void EditorTab::addQuestion()
{
    insertQuestion(EditorQuestion{}, EditorTexts::AddQuestion);
}

void EditorTab::duplicateQuestion()
{
    if (m_current >= 0)
        insertQuestion(m_document.test().questions[m_current], EditorTexts::DuplicateQuestion);
}

// m_current stays, so the next question moves into its place. When the last one goes, refresh()
// steps back by one, or to -1 if none is left.
void EditorTab::deleteQuestion()
{
    if (m_current < 0)
        return;
    EditorTest test = m_document.test();
    test.questions.removeAt(m_current);
    m_document.change(test, EditorTexts::DeleteQuestion.in(m_language));
}

// The range check also stops Move up on the first question, where `to` is -1, Move down on the
// last, and both in an empty test. The moved question becomes the current one, and a move over
// several rows is one undo step.
void EditorTab::moveQuestion(int from, int to)
{
    const int count = int(m_document.test().questions.size());
    if (from < 0 || from >= count || to < 0 || to >= count || from == to)
        return;
    EditorTest test = m_document.test();
    test.questions.move(from, to);
    m_current = to;
    m_document.change(test, (to < from ? EditorTexts::MoveUp : EditorTexts::MoveDown).in(m_language));
}

// An answer switched off cannot be chosen as the right one, so its shortcut does nothing.
void EditorTab::setRightAnswer(int option)
{
    if (m_current < 0 || !m_document.test().questions[m_current].present[option])
        return;
    EditorTest test = m_document.test();
    test.questions[m_current].right = option;
    m_document.change(test, EditorTexts::RightAnswerStep.in(m_language));
}

void EditorTab::refreshRecent()
{
    m_recentMenu->clear();
    const QStringList recent = m_file.recent();
    for (const QString &path : recent) {
        // A menu takes a single & as the mark of a shortcut letter, so a folder R&D is written
        // R&&D. The handler keeps the path as it was.
        QAction *action = m_recentMenu->addAction(QString(path).replace(u'&', QStringLiteral("&&")));
        connect(action, &QAction::triggered, this, [this, path] {
            if (m_file.mayDiscardChanges())
                m_file.open(path);
        });
    }
    m_recentMenu->setEnabled(!recent.isEmpty());
}

// Trying and results.

void EditorTab::tryAsPupil()
{
    // The pupil's program reads the disk, so what is tried must be saved first, and as a test
    // file. A test file with a path is saved in place; a new test or a question bank goes through
    // Save as. If the save fails or is cancelled, the try ends here.
    const bool testFile = m_file.format() == QuestionFormat::TestFile;
    if ((m_document.isModified() || m_file.path().isEmpty() || !testFile) &&
        !(testFile && !m_file.path().isEmpty() ? m_file.save() : m_file.saveAs(QuestionFormat::TestFile)))
        return;
    // Save as only proposes the test file format, and the teacher may have chosen another.
    if (m_file.format() != QuestionFormat::TestFile)
        return;
    const QString name = programName(m_document.test().edition);
    // Beside this program when installed, in the build tree's editions folder when built.
    const QString here = QCoreApplication::applicationDirPath();
    // The folders beside this program are searched before the system's PATH, so a program of the
    // same name elsewhere does not come first.
    QString program = QStandardPaths::findExecutable(name, {here, here + QStringLiteral("/../editions")});
    if (program.isEmpty())
        program = QStandardPaths::findExecutable(name);
    if (program.isEmpty()) {
        m_services.dialogs.tell(this, EditorTexts::CannotStart.in(m_language).arg(name));
        return;
    }
    // Said before the pupil's window opens; the try goes on, in Russian it needs no font.
    if (const QString fontProblem = provideKazakhFont(program, m_language); !fontProblem.isEmpty())
        m_services.dialogs.tell(this, fontProblem);
    if (!m_services.programs.start(program, {}, QFileInfo(m_file.path()).absolutePath()))
        m_services.dialogs.tell(this, EditorTexts::CannotStart.in(m_language).arg(name));
}

// Asks by the hash and by the file name: the hash finds runs of exactly these contents, the name
// also those of an earlier version. figuresFor() later matches them to the questions.
void EditorTab::takeResults()
{
    m_results.take(
        m_lab.results().everyRunStatistics(m_file.diskHash(), QFileInfo(m_file.path()).fileName()));
}

void EditorTab::showFigures()
{
    m_figures = m_results.figuresFor(m_document.test(), m_file.path(), m_file.diskHash());
    refreshList();
    m_editor->showFigures(m_current >= 0 && m_figures.value(m_current)
                              ? fullFigures(*m_figures[m_current], m_language)
                              : QString());
}

void EditorTab::chooseResultsFolder()
{
    // An empty name means that the teacher cancelled; the old folder stays.
    const QString folder =
        m_services.dialogs.folderName(this, EditorTexts::ChooseResultsFolder.in(m_language), m_lab.folder());
    if (folder.isEmpty())
        return;
    m_lab.setFolder(folder); // the lab tab reads it too
    // Shows what is already read of the new folder at once; runs that come in later renew the
    // figures through the timer.
    takeResults();
    showFigures();
}
