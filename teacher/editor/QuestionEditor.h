#pragma once

#include "TestDocument.h"
#include "TestRemarks.h"
#include "ToolText.h"

#include <QWidget>

#include <array>

class FieldMark;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

// The question on the right of the list: its text, the answers А to E as one-line boxes, the right
// one chosen by a radio button, D and E each switchable to "no such answer". Every edit is a step
// of the document's history.
class QuestionEditor final : public QWidget
{
    Q_OBJECT

public:
    QuestionEditor(TestDocument &document, QWidget *parent = nullptr);

    // Shows question `question` of the document (-1: none) and the remarks at its fields.
    void show(int question, const TestCheck &check);
    void setLanguage(ToolLanguage language);
    // Puts the keyboard focus into `field` of the question shown, at character `position` (if not -1).
    void focusField(const TestField &field, int position);

    QPlainTextEdit *questionText() const { return m_text; }
    QLineEdit *answer(int option) const { return m_answers[option]; }
    QRadioButton *rightButton(int option) const { return m_right[option]; }
    QCheckBox *absentBox(int option) const; // D and E only
    // How pupils did on the question shown, or nothing.
    void showFigures(const QString &figures);
    QLabel *figures() const { return m_figures; }

private:
    void editQuestion(const std::function<void(EditorQuestion &)> &edit, const ToolText &step,
                      int mergeKey = 0);
    void textTyped();
    void answerTyped(int option);

    TestDocument &m_document;
    int m_question = -1;
    ToolLanguage m_language = ToolLanguage::Russian;
    QLabel *m_textLabel;
    QPlainTextEdit *m_text;
    FieldMark *m_textMark;
    FieldMark *m_keyMark;
    QButtonGroup *m_rightGroup;
    std::array<QRadioButton *, 5> m_right{};
    std::array<QLineEdit *, 5> m_answers{};
    std::array<FieldMark *, 5> m_answerMarks{};
    std::array<QCheckBox *, 2> m_absent{};
    QLabel *m_empty;
    QLabel *m_figures;
};
