#pragma once

#include "TestDocument.h"
#include "TestRemarks.h"
#include "ToolText.h"

#include <QGroupBox>

#include <array>

class FieldMark;
class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

// The lines after the questions: the program (timed with its minutes, or untimed), the three
// thresholds with the sentence of what they mean, and how the file is written.
class TrailerEditor final : public QGroupBox
{
    Q_OBJECT

public:
    TrailerEditor(TestDocument &document, QWidget *parent = nullptr);

    void show(const TestCheck &check);
    void setLanguage(ToolLanguage language);
    void focusField(const TestField &field);

    QComboBox *editionBox() const { return m_edition; }
    QSpinBox *minutesBox() const { return m_minutes; }
    QSpinBox *thresholdBox(int index) const { return m_thresholds[index]; }
    QLabel *sentence() const { return m_sentence; }
    QCheckBox *placementSwitch() const { return m_placement; }
    QComboBox *encodingBox() const { return m_encoding; }
    QLabel *encodingNote() const { return m_encodingNote; }

private:
    void edit(const std::function<void(EditorTest &)> &change, int mergeKey = 0);

    TestDocument &m_document;
    ToolLanguage m_language = ToolLanguage::Russian;
    QLabel *m_editionLabel;
    QComboBox *m_edition;
    QLabel *m_minutesLabel;
    QSpinBox *m_minutes;
    FieldMark *m_minutesMark;
    std::array<QLabel *, 3> m_thresholdLabels{};
    std::array<QSpinBox *, 3> m_thresholds{};
    std::array<FieldMark *, 3> m_thresholdMarks{};
    QLabel *m_sentence;
    QCheckBox *m_placement;
    QComboBox *m_encoding;
    QLabel *m_encodingNote;
};
