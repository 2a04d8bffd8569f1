#pragma once

#include "LabTestView.h"

#include <QTableWidget>

// "Classes": the classes of one test side by side, as talmir-report computes them: runs, mean,
// median and deviation of the percent, the grades, and each question's facility, tinted from red
// (nobody right) to green (everybody right) so that a question one class found hard stands out.
class LabClassesView final : public LabTestView
{
    Q_OBJECT

public:
    explicit LabClassesView(QWidget *parent = nullptr);

protected:
    void fill(const TestStatistics &test, ToolLanguage language) override;
    void clear() override;

private:
    QTableWidget *m_table;
};
