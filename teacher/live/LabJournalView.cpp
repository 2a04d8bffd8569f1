#include "LabJournalView.h"

#include "LabTexts.h"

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
    m_model.show(test, language);
}

void LabJournalView::clear()
{
    m_model.clear();
}
