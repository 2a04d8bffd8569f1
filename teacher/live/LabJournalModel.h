#pragma once

#include "TestStatistics.h"
#include "ToolText.h"

#include <QAbstractTableModel>

#include <vector>

// The journal of one test as a table: one row per run in the report's journal order (by class,
// then by name), the pupil's columns, then one column per question in file order holding the
// letter chosen. Each cell is coloured right, wrong, nothing chosen or not reached, and each
// question's heading carries its facility.
class LabJournalModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // The journal of `test`; rows that stay keep their place in the view.
    void show(const TestStatistics &test, ToolLanguage language);
    void clear();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The columns before the questions.
    enum Column
    {
        Pupil,
        Class,
        Computer,
        Finished,
        Percent,
        Grade,
        FirstQuestion
    };

private:
    void resizeTo(int rows, int columns);

    std::vector<RunSummary> m_runs;
    std::vector<char> m_right;       // per question, 'A' to 'E' or 0
    std::vector<QString> m_facility; // per question, as shown in its heading
    ToolLanguage m_language = ToolLanguage::Russian;
    int m_columns = 0;
};
