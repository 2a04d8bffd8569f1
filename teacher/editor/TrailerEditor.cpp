/*
 * Shows the trailer and encoding settings of the document and turns the user's changes into
 * undoable steps. A change goes through edit(), which alters a copy of the test and hands it to
 * the document; show() carries values the other way, from the document into the widgets. The two
 * must not set each other off, so the handlers listen to signals that the user alone raises, or
 * show() blocks the signals. The constructor leaves labels and edition names blank until
 * setLanguage() fills them.
 */
#include "TrailerEditor.h"

#include "EditorTexts.h"
#include "FieldMark.h"
#include "GradingSentence.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

using namespace TestFileFormat;

// Members are initialised in the order the header declares them, so m_minutes must stay declared
// before m_minutesMark, which is built on it.
TrailerEditor::TrailerEditor(TestDocument &document, QWidget *parent)
    : QGroupBox(parent), m_document(document), m_editionLabel(new QLabel(this)),
      m_edition(new QComboBox(this)), m_minutesLabel(new QLabel(this)), m_minutes(new QSpinBox(this)),
      m_minutesMark(new FieldMark(m_minutes, this)), m_sentence(new QLabel(this)),
      m_placement(new QCheckBox(this)), m_encoding(new QComboBox(this)), m_encodingNote(new QLabel(this))
{
    setObjectName(QStringLiteral("trailer"));
    auto *layout = new QGridLayout(this);
    m_edition->setObjectName(QStringLiteral("edition"));
    // The two blank items fix the indexes, 0 for timed and 1 for untimed, which show() and the
    // handler below rely on. setLanguage() later sets their texts, and that needs the items to
    // exist.
    m_edition->addItems({QString(), QString()});
    m_editionLabel->setBuddy(m_edition);
    layout->addWidget(m_editionLabel, 0, 0);
    layout->addWidget(m_edition, 0, 1, 1, 5);
    m_minutes->setObjectName(QStringLiteral("minutes"));
    m_minutes->setRange(1, 99);
    m_minutesLabel->setBuddy(m_minutes);
    layout->addWidget(m_minutesLabel, 0, 6);
    layout->addWidget(m_minutes, 0, 7);
    layout->addWidget(m_minutesMark, 0, 8);
    for (int i = 0; i < ThresholdCount; ++i) {
        m_thresholdLabels[i] = new QLabel(this);
        m_thresholds[i] = new QSpinBox(this);
        // The index counts from 0 but the names count from grade 3, so index 0 is "threshold3".
        m_thresholds[i]->setObjectName(QStringLiteral("threshold%1").arg(i + 3));
        m_thresholds[i]->setRange(0, 99);
        m_thresholdLabels[i]->setBuddy(m_thresholds[i]);
        m_thresholdMarks[i] = new FieldMark(m_thresholds[i], this);
        // Each threshold takes three columns, for label, box and mark: index 1 stands in columns
        // 3, 4 and 5.
        layout->addWidget(m_thresholdLabels[i], 1, 3 * i);
        layout->addWidget(m_thresholds[i], 1, 3 * i + 1);
        layout->addWidget(m_thresholdMarks[i], 1, 3 * i + 2);
        // valueChanged comes with every keystroke, so typing 1 and then 15 would make two steps;
        // the merge key joins them. The index is part of the key, which keeps changes to different
        // thresholds apart.
        connect(m_thresholds[i], &QSpinBox::valueChanged, this, [this, i](int value) {
            edit([&](EditorTest &test) { test.thresholds[i] = value; },
                 TestDocument::mergeKeyOf({TestField::Kind::Threshold, -1, i}));
        });
    }
    m_sentence->setObjectName(QStringLiteral("gradingSentence"));
    m_sentence->setWordWrap(true);
    layout->addWidget(m_sentence, 2, 0, 1, 10);
    m_placement->setObjectName(QStringLiteral("kazakhPlacement"));
    layout->addWidget(m_placement, 3, 0, 1, 10);
    m_encoding->setObjectName(QStringLiteral("encoding"));
    m_encoding->addItems({QStringLiteral("Windows-1251"), QStringLiteral("UTF-8")});
    layout->addWidget(m_encoding, 4, 0, 1, 2);
    m_encodingNote->setWordWrap(true);
    layout->addWidget(m_encodingNote, 4, 2, 1, 8);
    layout->setColumnStretch(9, 1); // the boxes keep their size on a wide screen

    // activated is raised by the user's choice and not by setCurrentIndex(), so show() needs no
    // blocker for this box. Without a merge key each choice is a step of its own.
    connect(m_edition, &QComboBox::activated, this, [this](int index) {
        edit([&](EditorTest &test) { test.edition = index == 0 ? Edition::Timed : Edition::Untimed; });
    });
    connect(m_minutes, &QSpinBox::valueChanged, this, [this](int value) {
        edit([&](EditorTest &test) { test.minutes = value; },
             TestDocument::mergeKeyOf({TestField::Kind::Minutes}));
    });
    // clicked, unlike toggled, is not raised by setChecked(), so show() can set the box without
    // making a step.
    connect(m_placement, &QCheckBox::clicked, this,
            [this](bool on) { edit([&](EditorTest &test) { test.kazakhPlacement = on; }); });
    connect(m_encoding, &QComboBox::activated, this, [this](int index) {
        edit([&](EditorTest &test) {
            test.encoding = index == 0 ? TestFileEncoding::CodePage1251 : TestFileEncoding::Utf8;
        });
    });
}

// The document takes the whole test, so the change is made on a copy and handed over in one piece.
// `change` runs before this returns, which is why the callers' lambdas may capture their arguments
// by reference.
void TrailerEditor::edit(const std::function<void(EditorTest &)> &change, int mergeKey)
{
    EditorTest test = m_document.test();
    change(test);
    m_document.change(test, EditorTexts::TrailerStep.in(m_language), mergeKey);
}

void TrailerEditor::show(const TestCheck &check)
{
    const EditorTest &test = m_document.test();
    // setValue() raises valueChanged when the value differs. Unblocked, showing the result of an
    // undo would come back through edit() as a new change. The blockers hold until the method
    // returns.
    const QSignalBlocker blockers[] = {QSignalBlocker(m_minutes), QSignalBlocker(m_thresholds[0]),
                                       QSignalBlocker(m_thresholds[1]), QSignalBlocker(m_thresholds[2])};
    m_edition->setCurrentIndex(test.edition == Edition::Timed ? 0 : 1);
    m_minutes->setValue(test.minutes);
    // An untimed test keeps its minutes, shown but disabled, so they are there again when the
    // edition is switched back.
    m_minutes->setEnabled(test.edition == Edition::Timed);
    m_minutesMark->show(check, {TestField::Kind::Minutes});
    for (int i = 0; i < ThresholdCount; ++i) {
        m_thresholds[i]->setValue(test.thresholds[i]);
        m_thresholdMarks[i]->show(check, {TestField::Kind::Threshold, -1, i});
    }
    m_sentence->setText(gradingSentence(test, m_language));
    m_placement->setChecked(test.kazakhPlacement);
    // A question bank is UTF-8 whatever the test says; the test's own encoding waits for a save as
    // a test file.
    const bool bank = check.format != QuestionFormat::TestFile;
    m_encoding->setEnabled(!bank);
    // For a bank the box shows UTF-8 without touching test.encoding, so a code page test shows
    // index 0 again once the format is a test file.
    m_encoding->setCurrentIndex(!bank && test.encoding == TestFileEncoding::CodePage1251 ? 0 : 1);
    if (bank)
        m_encodingNote->setText(EditorTexts::WrittenAsBank.in(m_language)
                                    .arg(check.format == QuestionFormat::Gift
                                             ? QStringLiteral("Moodle GIFT")
                                             : QStringLiteral("Moodle Aiken")));
    else
        m_encodingNote->setText((test.encoding == TestFileEncoding::CodePage1251
                                     ? EditorTexts::WrittenInCodePage
                                     : EditorTexts::WrittenInUtf8)
                                    .in(m_language));
}

// The grading sentence and the encoding note are not set here: show() words them from the test, so
// it must run after a change of language to renew them.
void TrailerEditor::setLanguage(ToolLanguage language)
{
    m_language = language;
    setTitle(EditorTexts::TrailerBox.in(language));
    m_editionLabel->setText(EditorTexts::EditionLabel.in(language));
    m_edition->setAccessibleName(EditorTexts::EditionLabel.in(language));
    m_edition->setItemText(0, EditorTexts::TimedEdition.in(language));
    m_edition->setItemText(1, EditorTexts::UntimedEdition.in(language));
    m_minutesLabel->setText(EditorTexts::MinutesLabel.in(language));
    m_minutes->setAccessibleName(EditorTexts::MinutesLabel.in(language));
    for (int i = 0; i < ThresholdCount; ++i) {
        // The last threshold has a label of its own: with three thresholds, index 2 takes
        // AboveThresholdLabel with the number 5, while 0 and 1 take ThresholdLabel with 3 and 4.
        const ToolText &label =
            i + 1 < ThresholdCount ? EditorTexts::ThresholdLabel : EditorTexts::AboveThresholdLabel;
        m_thresholdLabels[i]->setText(label.in(language).arg(i + 3));
        m_thresholds[i]->setAccessibleName(EditorTexts::ThresholdName.in(language).arg(i + 3));
    }
    m_placement->setText(EditorTexts::KazakhPlacementSwitch.in(language));
    m_placement->setAccessibleName(EditorTexts::KazakhPlacementSwitch.in(language));
    m_encoding->setAccessibleName(EditorTexts::EncodingStep.in(language));
}

// Fields of other kinds leave the focus where it is. For a threshold, the index must lie within
// m_thresholds, as it is not checked.
void TrailerEditor::focusField(const TestField &field)
{
    if (field.kind == TestField::Kind::Minutes)
        m_minutes->setFocus();
    else if (field.kind == TestField::Kind::Threshold)
        m_thresholds[field.index]->setFocus();
}
