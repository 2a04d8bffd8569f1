/*
 * Shows one test's journal through the model, or empties the model and explains why in the heading
 * when there are too many runs.
 */
#include "LabJournalView.h"

#include "LabTexts.h"

#include <QHeaderView>

LabJournalView::LabJournalView(QWidget *parent)
    : LabTestView(QStringLiteral("labJournal"), new QTableView, parent)
{
    table()->setModel(&m_model);
}

void LabJournalView::fill(const TestStatistics &test, ToolLanguage language)
{
    if (test.runs > MaxRuns) {
        addToHeading(LabTexts::JournalTooLarge.in(language).arg(test.runs).arg(MaxRuns));
        m_model.clear();
        return;
    }
    const int rows = m_model.rowCount();
    m_model.show(test, language);
    // Refitting only when the row count changes keeps widths set by hand through other refreshes.
    if (m_model.rowCount() != rows) {
        for (int column = 0; column < LabJournalModel::FirstQuestion; ++column)
            table()->resizeColumnToContents(column);
    }
}

void LabJournalView::clear()
{
    m_model.clear();
}
