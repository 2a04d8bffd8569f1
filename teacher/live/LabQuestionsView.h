#pragma once

#include "LabTestView.h"

#include <QTableWidget>

// "Questions": the item analysis of one test, as talmir-report gives it, one row per question in
// file order; a flagged question's row is tinted.
class LabQuestionsView final : public LabTestView
{
    Q_OBJECT

public:
    explicit LabQuestionsView(QWidget *parent = nullptr);

protected:
    void fill(const TestStatistics &test, ToolLanguage language) override;
    void clear() override;

private:
    QTableWidget *m_table;
};
