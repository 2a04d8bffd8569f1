#include "EditorTab.h"

#include "EditorTexts.h"
#include "KazakhFontForTry.h"
#include "LabFeed.h"
#include "QuestionEditor.h"
#include "QuestionFileComposer.h"
#include "QuestionListWidget.h"
#include "TestFileReading.h"
#include "TrailerEditor.h"
#include "WholeFileWrite.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

using namespace TestFileFormat;
using Severity = CheckProblem::Severity;

namespace {

const QString RecentKey = QStringLiteral("editor/recent");
const QString LastFolderKey = QStringLiteral("editor/lastFolder");
constexpr int RecentCount = 8;
constexpr int ListTextLength = 48;
// While runs pour in, the figures are taken again at most this often.
constexpr int RefigureMs = 250;

QByteArray hashOf(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// The hash of the file at `path` now, or an empty one when it cannot be read.
QByteArray hashOnDisk(const QString &path)
{
    QString reason;
    const std::optional<QByteArray> bytes = readFileForEditor(path, ToolLanguage::English, reason);
    return bytes ? hashOf(*bytes) : QByteArray();
}

EditorTest newTestWithOneQuestion()
{
    EditorTest test;
    test.questions.append(EditorQuestion{});
    return test;
}

// A row without a remark gets a blank icon of the same size, so that the texts stand in line.
QIcon severityIcon(const QStyle *style, std::optional<Severity> severity)
{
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

EditorTab::EditorTab(TeacherServices &services, LabFeed &lab, QWidget *parent)
    : TeacherTab(parent), m_services(services), m_lab(lab), m_refigure(new QTimer(this)),
      m_fileLabel(new QLabel(this)), m_list(new QuestionListWidget(this)), m_listLabel(new QLabel(this)),
      m_editor(new QuestionEditor(m_document, this)), m_trailer(new TrailerEditor(m_document, this)),
      m_remarksLabel(new QLabel(this)), m_remarks(new QListWidget(this))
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
    rightLayout->addWidget(m_editor, 1);
    rightLayout->addWidget(m_trailer);
    auto *sides = new QSplitter(Qt::Horizontal, this);
    sides->addWidget(left);
    sides->addWidget(right);
    sides->setStretchFactor(1, 2);
    sides->setSizes({300, 600});
    sides->setChildrenCollapsible(false);
    auto *bottom = new QWidget(this);
    auto *bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->addWidget(m_remarksLabel);
    bottomLayout->addWidget(m_remarks);
    auto *parts = new QSplitter(Qt::Vertical, this);
    parts->addWidget(sides);
    parts->addWidget(bottom);
    parts->setStretchFactor(0, 1);
    parts->setSizes({600, 120});
    parts->setChildrenCollapsible(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_fileLabel);
    layout->addWidget(parts);
    setTabOrder(m_list, m_editor->questionText());
    setTabOrder(m_editor->absentBox(OptionCount - 1), m_trailer->editionBox());

    makeMenus();
    m_refigure->setSingleShot(true);
    m_refigure->setInterval(RefigureMs);
    connect(m_refigure, &QTimer::timeout, this, [this] {
        takeResults();
        showFigures();
    });
    connect(&m_lab, &LabFeed::taken, this, [this] {
        if (!m_refigure->isActive())
            m_refigure->start();
    });
    connect(&m_lab, &LabFeed::folderChanged, m_refigure, qOverload<>(&QTimer::start));
    connect(&m_document, &TestDocument::changed, this, &EditorTab::refresh);
    connect(&m_document.undoStack(), &QUndoStack::cleanChanged, this, &EditorTab::retitle);
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_refreshing && row >= 0)
            setCurrentQuestion(row);
    });
    connect(m_list, &QuestionListWidget::moveRequested, this, &EditorTab::moveQuestion);
    connect(m_remarks, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { goToRemark(m_remarks->row(item)); });
    connect(m_remarks, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { goToRemark(m_remarks->row(item)); });
    m_document.reset(newTestWithOneQuestion());
    setCurrentQuestion(0);
}

EditorTab::~EditorTab()
{
    // The undo stack says it is clean again as it is cleared, after this tab's other members are gone.
    disconnect(&m_document.undoStack(), nullptr, this, nullptr);
}

ToolText EditorTab::title() const
{
    return EditorTexts::TabTitle;
}

QAction *EditorTab::makeAction(QMenu *menu, const char *name, const ToolText &text,
                               const QList<QKeySequence> &keys, void (EditorTab::*slot)())
{
    auto *action = new QAction(this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    menu->addAction(action);
    QWidget::addAction(action);
    m_texts.append({action, &text});
    if (slot)
        connect(action, &QAction::triggered, this, slot);
    return action;
}

void EditorTab::makeMenus()
{
    const auto menu = [this](const ToolText &title) {
        auto *added = new QMenu(this);
        m_menus.append(added);
        m_menuTitles.append(&title);
        return added;
    };
    QMenu *file = menu(EditorTexts::FileMenu);
    makeAction(file, "newTest", EditorTexts::NewTest, {QKeySequence::New}, &EditorTab::newTest);
    makeAction(file, "open", EditorTexts::OpenTest, {QKeySequence::Open}, &EditorTab::openChosen);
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
    connect(quit, &QAction::triggered, this, [this] { window()->close(); });

    QMenu *edit = menu(EditorTexts::EditMenu);
    m_undo = makeAction(edit, "undo", EditorTexts::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)}, nullptr);
    m_redo = makeAction(edit, "redo", EditorTexts::Redo,
                        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
                        nullptr);
    connect(m_undo, &QAction::triggered, &m_document.undoStack(), &QUndoStack::undo);
    connect(m_redo, &QAction::triggered, &m_document.undoStack(), &QUndoStack::redo);
    connect(&m_document.undoStack(), &QUndoStack::indexChanged, this, &EditorTab::retitle);

    QMenu *question = menu(EditorTexts::QuestionMenu);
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

void EditorTab::setLanguage(ToolLanguage language)
{
    m_language = language;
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
    if (!m_openOnLanguage.isEmpty())
        openFile(std::exchange(m_openOnLanguage, QString()));
}

void EditorTab::refresh()
{
    m_check = checkEditorTest(m_document.test(), m_language, m_format);
    m_figures = m_results.figuresFor(m_document.test(), m_path, m_diskHash.toHex());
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

void EditorTab::refreshList()
{
    const QSignalBlocker blocker(m_list);
    const QList<EditorQuestion> &questions = m_document.test().questions;
    while (m_list->count() > questions.size())
        delete m_list->takeItem(m_list->count() - 1);
    while (m_list->count() < questions.size())
        m_list->addItem(QString());
    for (int q = 0; q < questions.size(); ++q) {
        QListWidgetItem *item = m_list->item(q);
        QString start = questions[q].text;
        if (start.size() > ListTextLength)
            start = start.left(ListTextLength - 1) + u'…';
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
        for (const Remark &remark : m_check.remarks)
            if (remark.field.question == q)
                remarks.append(remark.message);
        item->setData(Qt::AccessibleDescriptionRole, remarks.join(u'\n'));
    }
    m_list->setCurrentRow(m_current);
}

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
    const Remark remark = m_check.remarks[row];
    if (remark.field.question >= 0) {
        setCurrentQuestion(remark.field.question);
        m_editor->focusField(remark.field, remark.position);
    } else {
        m_trailer->focusField(remark.field);
    }
}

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
    const QString name =
        m_path.isEmpty() ? EditorTexts::Untitled.in(m_language) : QFileInfo(m_path).fileName();
    m_fileLabel->setText(m_document.isModified() ? name + QStringLiteral(" *") : name);
    emit documentShown(m_path, name, m_document.isModified());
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
    EditorTest test = m_document.test();
    if (test.questions.size() >= MaxQuestionCount) {
        m_services.dialogs.tell(this, EditorTexts::AtMostQuestions.in(m_language));
        return;
    }
    const int at = m_current + 1;
    test.questions.insert(at, question);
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

void EditorTab::deleteQuestion()
{
    if (m_current < 0)
        return;
    EditorTest test = m_document.test();
    test.questions.removeAt(m_current);
    m_document.change(test, EditorTexts::DeleteQuestion.in(m_language));
}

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

void EditorTab::setRightAnswer(int option)
{
    if (m_current < 0 || !m_document.test().questions[m_current].present[option])
        return;
    EditorTest test = m_document.test();
    test.questions[m_current].right = option;
    m_document.change(test, EditorTexts::RightAnswerStep.in(m_language));
}

// Files.

bool EditorTab::mayDiscardChanges()
{
    if (!m_document.isModified())
        return true;
    switch (m_services.dialogs.ask(this, EditorTexts::UnsavedChanges.in(m_language), true)) {
    case TeacherDialogs::Answer::Yes:
        return save();
    case TeacherDialogs::Answer::No:
        return true;
    case TeacherDialogs::Answer::Cancel:
        break;
    }
    return false;
}

void EditorTab::newTest()
{
    if (!mayDiscardChanges())
        return;
    m_path.clear();
    m_format = QuestionFormat::TestFile;
    m_losses = {};
    m_diskHash.clear();
    m_current = 0;
    m_document.reset(newTestWithOneQuestion());
}

void EditorTab::openChosen()
{
    if (!mayDiscardChanges())
        return;
    const QString path = m_services.dialogs.openFileName(
        this, EditorTexts::OpenTest.in(m_language).remove(u'&'), chooserFolder(),
        {EditorTexts::OpenFilter.in(m_language), EditorTexts::AllFiles.in(m_language)});
    if (!path.isEmpty())
        openFile(path);
}

bool EditorTab::openFile(const QString &path)
{
    QString reason;
    const std::optional<QByteArray> bytes = readFileForEditor(path, m_language, reason);
    std::optional<OpenedTest> opened;
    if (bytes)
        opened = readTestForEditor(*bytes, path, m_language, reason);
    if (!opened) {
        m_services.dialogs.tell(
            this, EditorTexts::CannotOpen.in(m_language).arg(QFileInfo(path).fileName(), reason));
        return false;
    }
    m_path = QFileInfo(path).absoluteFilePath();
    m_format = opened->format;
    m_losses = opened->losses;
    m_diskHash = hashOf(*bytes);
    m_current = 0;
    takeResults();
    m_document.reset(opened->test);
    rememberRecent(m_path);
    if (!opened->notes.isEmpty())
        m_services.dialogs.tell(this,
                                EditorTexts::OpenedWithNotes.in(m_language).arg(QFileInfo(path).fileName()) +
                                    u'\n' + opened->notes.join(u'\n'));
    return true;
}

bool EditorTab::save()
{
    if (m_path.isEmpty())
        return saveAs();
    return writeTo(m_path, m_format);
}

bool EditorTab::saveAs()
{
    const QStringList filters{EditorTexts::TestFileFilter.in(m_language),
                              EditorTexts::AikenFilter.in(m_language),
                              EditorTexts::GiftFilter.in(m_language)};
    const QString program = programName(m_document.test().edition) + u'_';
    QString proposed = m_path;
    if (proposed.isEmpty())
        proposed = QDir(chooserFolder())
                       .filePath(program + EditorTexts::Untitled.in(m_language) + QStringLiteral(".txt"));
    // The file's own format is proposed: a question bank stays one unless the teacher chooses.
    QString chosenFilter = filters[m_format == QuestionFormat::Aiken  ? 1
                                   : m_format == QuestionFormat::Gift ? 2
                                                                      : 0];
    QString path = m_services.dialogs.saveFileName(this, EditorTexts::SaveTestAs.in(m_language).remove(u'&'),
                                                   proposed, filters, chosenFilter);
    if (path.isEmpty())
        return false;
    const QuestionFormat format = chosenFilter == filters[1]   ? QuestionFormat::Aiken
                                  : chosenFilter == filters[2] ? QuestionFormat::Gift
                                                               : QuestionFormat::TestFile;
    // A new file's name gets the format's extension; an existing one is written as named.
    if (QFileInfo(path).suffix().isEmpty() && !QFileInfo::exists(path))
        path += format == QuestionFormat::Gift ? QStringLiteral(".gift") : QStringLiteral(".txt");
    return writeTo(path, format);
}

// Whether the test file may be written as it stands: letters the code page lacks are offered
// UTF-8, a test that would not load is refused, one with warnings asks first.
bool EditorTab::confirmTestFile()
{
    const auto messages = [this](Severity severity) {
        QStringList lines;
        for (const Remark &remark : m_check.remarks)
            if (remark.severity == severity)
                lines.append((remark.field.question >= 0
                                  ? EditorTexts::AtQuestion.in(m_language).arg(remark.field.question + 1)
                                  : QString()) +
                             remark.message);
        return lines.join(u'\n');
    };
    if (!m_check.file.unsavable.isEmpty()) {
        if (m_services.dialogs.ask(this, EditorTexts::OfferUtf8.in(m_language).arg(messages(Severity::Error)),
                                   false) != TeacherDialogs::Answer::Yes)
            return false;
        EditorTest test = m_document.test();
        test.encoding = TestFileEncoding::Utf8;
        m_document.change(test, EditorTexts::EncodingStep.in(m_language));
    }
    if (!m_check.loads()) {
        m_services.dialogs.tell(this, EditorTexts::SaveRefused.in(m_language).arg(messages(Severity::Error)));
        return false;
    }
    if (m_check.hasWarnings() &&
        m_services.dialogs.ask(this,
                               EditorTexts::SaveWithWarnings.in(m_language).arg(messages(Severity::Warning)),
                               false) != TeacherDialogs::Answer::Yes)
        return false;
    return true;
}

bool EditorTab::writeTo(const QString &path, QuestionFormat format)
{
    // A question bank is replaced only when the teacher chose to lose what the editor did not open;
    // the first offer is a new file.
    if (!m_losses.isEmpty() && QFileInfo(path).absoluteFilePath() == m_path) {
        const QString text = EditorTexts::SaveWouldLose.in(m_language)
                                 .arg(QFileInfo(m_path).fileName(), lossesText(m_losses, m_language));
        switch (m_services.dialogs.ask(this, text, true)) {
        case TeacherDialogs::Answer::Yes:
            return saveAs();
        case TeacherDialogs::Answer::No:
            break;
        case TeacherDialogs::Answer::Cancel:
            return false;
        }
    }
    QByteArray bytes;
    QList<int> leftOut;
    if (format == QuestionFormat::TestFile) {
        if (!confirmTestFile())
            return false;
        bytes = m_check.file.bytes;
    } else {
        ComposedQuestionFile file = composeQuestionFile(m_document.test(), format);
        bytes = std::move(file.bytes);
        leftOut = file.leftOut;
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (absolute == m_path && !m_diskHash.isEmpty() && QFileInfo::exists(absolute) &&
        hashOnDisk(absolute) != m_diskHash &&
        m_services.dialogs.ask(this,
                               EditorTexts::ChangedOnDisk.in(m_language).arg(QFileInfo(path).fileName()),
                               false) != TeacherDialogs::Answer::Yes)
        return false;
    QString reason;
    if (!writeWholeFile(absolute, bytes, m_language, reason)) {
        m_services.dialogs.tell(
            this, EditorTexts::CannotSave.in(m_language).arg(QFileInfo(path).fileName(), reason));
        return false;
    }
    m_path = absolute;
    m_format = format;
    m_losses = {}; // the file holds what the editor wrote
    m_diskHash = hashOf(bytes);
    m_document.markSaved();
    takeResults();
    refresh(); // the figures of this very file, if pupils took it before
    rememberRecent(absolute);
    retitle();
    if (!leftOut.isEmpty()) {
        QStringList numbers;
        for (const int question : leftOut)
            numbers.append(QString::number(question));
        m_services.dialogs.tell(this, EditorTexts::QuestionsLeftOut.in(m_language).arg(numbers.join(u", ")));
    }
    return true;
}

QString EditorTab::chooserFolder() const
{
    // Started from the menu the program's current folder is the package's, which the teacher's
    // account cannot write: a new test starts where the teacher last opened or saved one, or in
    // the documents folder.
    if (!m_path.isEmpty())
        return QFileInfo(m_path).absolutePath();
    const QString last = m_services.settings.value(LastFolderKey).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void EditorTab::rememberRecent(const QString &path)
{
    m_services.settings.setValue(LastFolderKey, QFileInfo(path).absolutePath());
    QStringList recent = m_services.settings.value(RecentKey).toStringList();
    recent.removeAll(path);
    recent.prepend(path);
    m_services.settings.setValue(RecentKey, recent.mid(0, RecentCount));
    refreshRecent();
}

void EditorTab::refreshRecent()
{
    m_recentMenu->clear();
    const QStringList recent = m_services.settings.value(RecentKey).toStringList();
    for (const QString &path : recent) {
        QAction *action = m_recentMenu->addAction(QString(path).replace(u'&', QStringLiteral("&&")));
        connect(action, &QAction::triggered, this, [this, path] {
            if (mayDiscardChanges())
                openFile(path);
        });
    }
    m_recentMenu->setEnabled(!recent.isEmpty());
}

// Trying and results.

void EditorTab::tryAsPupil()
{
    if ((m_document.isModified() || m_path.isEmpty() || m_format != QuestionFormat::TestFile) &&
        !(m_format == QuestionFormat::TestFile && !m_path.isEmpty() ? save() : saveAs()))
        return;
    if (m_format != QuestionFormat::TestFile)
        return;
    const QString name = programName(m_document.test().edition);
    // Beside this program when installed, in the build tree's editions folder when built.
    const QString here = QCoreApplication::applicationDirPath();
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
    if (!m_services.programs.start(program, {}, QFileInfo(m_path).absolutePath()))
        m_services.dialogs.tell(this, EditorTexts::CannotStart.in(m_language).arg(name));
}

void EditorTab::takeResults()
{
    m_results.take(m_lab.results().everyRunStatistics(m_diskHash.toHex(), QFileInfo(m_path).fileName()));
}

void EditorTab::showFigures()
{
    m_figures = m_results.figuresFor(m_document.test(), m_path, m_diskHash.toHex());
    refreshList();
    m_editor->showFigures(m_current >= 0 && m_figures.value(m_current)
                              ? fullFigures(*m_figures[m_current], m_language)
                              : QString());
}

void EditorTab::chooseResultsFolder()
{
    const QString folder =
        m_services.dialogs.folderName(this, EditorTexts::ChooseResultsFolder.in(m_language), m_lab.folder());
    if (folder.isEmpty())
        return;
    m_lab.setFolder(folder); // the lab tab reads it too
    takeResults();
    showFigures();
}
