/*
 * Keeps the widgets for one question and the document in step, in both directions. A user's edit
 * goes through editQuestion(), which alters a copy of the test and hands it to the document as a
 * named step; show() goes the other way and fills the widgets from the document. Both work on
 * m_question, which must be a valid index for an edit to take effect. Filling must not count as
 * editing, so the handlers either listen to signals that only user actions send or compare with
 * the document first.
 */
#include "QuestionEditor.h"

#include "EditorTexts.h"
#include "FieldMark.h"
#include "SingleLineText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextBlock>

using namespace TestFileFormat;

namespace {

// The format keeps a text on one line: a line break typed or pasted becomes a blank.
bool keepOnOneLine(QString &text)
{
    // The result tells the caller whether its box must be rewritten, which is worth avoiding
    // because it disturbs the cursor.
    const QString single = singleLine(text);
    if (single == text)
        return false;
    text = single;
    return true;
}

} // namespace

QuestionEditor::QuestionEditor(TestDocument &document, QWidget *parent)
    : QWidget(parent), m_document(document), m_textLabel(new QLabel(this)), m_text(new QPlainTextEdit(this)),
      m_textMark(new FieldMark(m_text, this)), m_keyMark(nullptr), m_rightGroup(new QButtonGroup(this)),
      m_empty(new QLabel(this)), m_figures(new QLabel(this))
{
    auto *layout = new QGridLayout(this);
    m_text->setObjectName(QStringLiteral("questionText"));
    // Tab leaves the box instead of typing a tab character, so the tab order set below works from
    // here too.
    m_text->setTabChangesFocus(true);
    m_text->setMaximumHeight(m_text->fontMetrics().lineSpacing() * 5);
    m_textLabel->setBuddy(m_text);
    layout->addWidget(m_textLabel, 0, 0, 1, 2);
    layout->addWidget(m_text, 1, 0, 1, 3);
    layout->addWidget(m_textMark, 1, 3, Qt::AlignTop);
    for (int option = 0; option < OptionCount; ++option) {
        auto *right = new QRadioButton(AnswerLetters[option].toString(), this);
        right->setObjectName(QStringLiteral("right%1").arg(option));
        // The option serves as the button's id, so idClicked below delivers the index to store.
        m_rightGroup->addButton(right, option);
        auto *answer = new QLineEdit(this);
        answer->setObjectName(QStringLiteral("answer%1").arg(option));
        m_right[option] = right;
        m_answers[option] = answer;
        m_answerMarks[option] = new FieldMark(answer, this);
        layout->addWidget(right, 2 + option, 0);
        layout->addWidget(answer, 2 + option, 1);
        layout->addWidget(m_answerMarks[option], 2 + option, 3);
        // textEdited is not sent for setText(), so show() and answerTyped() can fill the box
        // without starting another edit.
        connect(answer, &QLineEdit::textEdited, this, [this, option] { answerTyped(option); });
        if (option >= FirstOmissibleOption) {
            auto *absent = new QCheckBox(this);
            absent->setObjectName(QStringLiteral("absent%1").arg(option));
            m_absent[option - FirstOmissibleOption] = absent;
            layout->addWidget(absent, 2 + option, 2);
            // clicked, unlike toggled, is not sent for setChecked(), so show() can set the box
            // without adding a step. The box says "absent" and the document stores "present",
            // hence the negation.
            connect(absent, &QCheckBox::clicked, this, [this, option](bool checked) {
                editQuestion([&](EditorQuestion &q) { q.present[option] = !checked; },
                             EditorTexts::NoAnswerStep);
            });
        }
    }
    // The key's remarks stand beside the radio buttons, which choose it.
    m_keyMark = new FieldMark(m_right[0], this);
    layout->addWidget(m_keyMark, 2, 4);
    m_empty->setObjectName(QStringLiteral("noQuestion"));
    m_empty->setWordWrap(true);
    layout->addWidget(m_empty, 7, 0, 1, 4);
    m_figures->setObjectName(QStringLiteral("figures"));
    m_figures->setWordWrap(true);
    m_figures->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_figures, 8, 0, 1, 4);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(9, 1);
    connect(m_rightGroup, &QButtonGroup::idClicked, this, [this](int option) {
        editQuestion([option](EditorQuestion &q) { q.right = option; }, EditorTexts::RightAnswerStep);
    });
    // Sent for changes made by code as well, which textTyped() has to sort out itself.
    connect(m_text, &QPlainTextEdit::textChanged, this, &QuestionEditor::textTyped);
    // The natural order: the text, then each answer's right-answer button, its box, its switch.
    QWidget *previous = m_text;
    for (int option = 0; option < OptionCount; ++option) {
        setTabOrder(previous, m_right[option]);
        setTabOrder(m_right[option], m_answers[option]);
        previous = m_answers[option];
        if (option >= FirstOmissibleOption) {
            setTabOrder(previous, m_absent[option - FirstOmissibleOption]);
            previous = m_absent[option - FirstOmissibleOption];
        }
    }
}

// Works before or after show(): the text is kept while no question is shown, and show() decides
// again whether it is visible.
void QuestionEditor::showFigures(const QString &figures)
{
    m_figures->setText(figures);
    m_figures->setVisible(!figures.isEmpty() && m_question >= 0);
}

// Null for A to C, so callers looping over all options must test the result. D (3) and E (4) map
// to entries 0 and 1.
QCheckBox *QuestionEditor::absentBox(int option) const
{
    return option >= FirstOmissibleOption ? m_absent[option - FirstOmissibleOption] : nullptr;
}

void QuestionEditor::editQuestion(const std::function<void(EditorQuestion &)> &edit, const ToolText &step,
                                  int mergeKey)
{
    // The document may have fewer questions than when show() was called; an edit to a question no
    // longer there is dropped.
    if (m_question < 0 || m_question >= m_document.test().questions.size())
        return;
    // The edit is made on a copy, so the document changes only through change(), which also gets
    // the step's name in the current language.
    EditorTest test = m_document.test();
    edit(test.questions[m_question]);
    m_document.change(test, step.in(m_language), mergeKey);
}

void QuestionEditor::textTyped()
{
    if (m_question < 0 || m_text->toPlainText() == m_document.test().questions.value(m_question).text)
        return; // shown by show(), not typed
    QString text = m_text->toPlainText();
    if (keepOnOneLine(text)) {
        // Setting the text moves the cursor to the start, so its place is saved first and limited
        // to the new length, which may be shorter.
        const int position = m_text->textCursor().position();
        // Without the blocker setPlainText() would enter this method again before the edit is
        // handed over.
        const QSignalBlocker blocker(m_text);
        m_text->setPlainText(text);
        QTextCursor cursor = m_text->textCursor();
        cursor.setPosition(std::min(position, int(text.size())));
        m_text->setTextCursor(cursor);
    }
    // The key is built from the field, so typing here and typing in an answer carry their own
    // keys.
    editQuestion([&](EditorQuestion &q) { q.text = text; }, EditorTexts::TypingStep,
                 TestDocument::mergeKeyOf({TestField::Kind::Question, m_question}));
}

void QuestionEditor::answerTyped(int option)
{
    QLineEdit *box = m_answers[option];
    QString text = box->text();
    if (keepOnOneLine(text)) {
        const int position = box->cursorPosition();
        box->setText(text);
        box->setCursorPosition(position);
    }
    editQuestion([&](EditorQuestion &q) { q.answers[option] = text; }, EditorTexts::TypingStep,
                 TestDocument::mergeKeyOf({TestField::Kind::Answer, m_question, option}));
}

void QuestionEditor::show(int question, const TestCheck &check)
{
    m_question = question;
    const bool shown = question >= 0 && question < m_document.test().questions.size();
    // This reaches the two labels and the marks too, so m_empty and m_figures must be set after
    // the loop.
    for (QWidget *widget : findChildren<QWidget *>())
        widget->setVisible(shown);
    m_empty->setVisible(!shown);
    m_figures->setVisible(shown && !m_figures->text().isEmpty());
    if (!shown)
        return;
    const EditorQuestion &q = m_document.test().questions[question];
    // Rewriting an equal text would throw the cursor to the end at each key typed, and drop the
    // box's own undo history.
    if (m_text->toPlainText() != q.text) {
        const QSignalBlocker blocker(m_text);
        m_text->setPlainText(q.text);
        m_text->moveCursor(QTextCursor::End);
    }
    m_textMark->show(check, {TestField::Kind::Question, question});
    m_keyMark->show(check, {TestField::Kind::Key, question});
    // With no right answer none is checked: the group lets none stand only when not exclusive.
    m_rightGroup->setExclusive(false);
    for (int option = 0; option < OptionCount; ++option) {
        m_right[option]->setChecked(option == q.right);
        const bool present = q.present[option];
        // An absent answer can be neither chosen nor typed in, but its text stays in the box and
        // in the document.
        m_right[option]->setEnabled(present);
        m_answers[option]->setEnabled(present);
        if (m_answers[option]->text() != q.answers[option])
            m_answers[option]->setText(q.answers[option]);
        m_answerMarks[option]->show(check, {TestField::Kind::Answer, question, option});
        if (QCheckBox *absent = absentBox(option))
            absent->setChecked(!present);
    }
    m_rightGroup->setExclusive(true);
}

// Also sets the language in which later steps are named; steps already made are not renamed here.
void QuestionEditor::setLanguage(ToolLanguage language)
{
    m_language = language;
    m_textLabel->setText(EditorTexts::QuestionLabel.in(language));
    m_text->setAccessibleName(EditorTexts::QuestionLabel.in(language));
    for (int option = 0; option < OptionCount; ++option) {
        const QString letter = AnswerLetters[option].toString();
        m_answers[option]->setAccessibleName(EditorTexts::AnswerLabel.in(language).arg(letter));
        m_right[option]->setAccessibleName(EditorTexts::RightAnswerLabel.in(language).arg(letter));
        if (QCheckBox *absent = absentBox(option)) {
            absent->setText(EditorTexts::NoSuchAnswer.in(language));
            absent->setAccessibleName(EditorTexts::NoSuchAnswer.in(language) + u' ' + letter);
        }
    }
    m_empty->setText(EditorTexts::NoQuestionYet.in(language));
}

// Reads only the kind and the answer's index from the field, so show() must have put up the right
// question beforehand.
void QuestionEditor::focusField(const TestField &field, int position)
{
    if (field.kind == TestField::Kind::Question) {
        m_text->setFocus();
        if (position >= 0) {
            QTextCursor cursor = m_text->textCursor();
            // The anchor goes before the character and the cursor after it, which selects that one
            // character.
            cursor.setPosition(position);
            cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
            m_text->setTextCursor(cursor);
        }
    } else if (field.kind == TestField::Kind::Answer) {
        QLineEdit *box = m_answers[field.index];
        box->setFocus();
        if (position >= 0)
            box->setSelection(position, 1);
    } else if (field.kind == TestField::Kind::Key) {
        const int right = m_document.test().questions.value(m_question).right;
        // A key with no right answer (-1) gives the focus to the button of the first answer.
        m_right[std::clamp(right, 0, OptionCount - 1)]->setFocus();
    }
}
