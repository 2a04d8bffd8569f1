#pragma once

#include "JournalPage.h"
#include "LabJournalModel.h"
#include "LabTestView.h"

// "Journal": the pupil × question grid of one test (and class, by the filter), as on the report's
// page. Above as many runs as the page draws, it says how to narrow the journal instead.
class LabJournalView final : public LabTestView
{
    Q_OBJECT

public:
    // As many as the page draws.
    static constexpr qint64 MaxRuns = JournalPage::MaxJournalRuns;

    explicit LabJournalView(QWidget *parent = nullptr);
    const LabJournalModel &model() const { return m_model; }

protected:
    void fill(const TestStatistics &test, ToolLanguage language) override;
    void clear() override;

private:
    LabJournalModel m_model;
};
