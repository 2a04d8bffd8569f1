#pragma once

#include "TestStatistics.h"
#include "ToolText.h"

#include <QLabel>
#include <QTableView>
#include <QWidget>

#include <optional>

// What the Journal, Questions and Classes views share: a line that names the test shown (or says
// that no run meets the filters) above a table of its figures.
class LabTestView : public QWidget
{
    Q_OBJECT

public:
    // `table` is the view's own table, which it takes in.
    LabTestView(const QString &name, QTableView *table, QWidget *parent = nullptr);

    // `test`: the figures of the test shown, none when no run meets the filters; `latest`: the
    // test was not chosen but is the one taken last.
    void refresh(const std::optional<TestStatistics> &test, bool latest, ToolLanguage language);
    QLabel *heading() const { return m_heading; }
    QTableView *table() const { return m_table; }

protected:
    // Fills the table with the figures of `test`, or empties it.
    virtual void fill(const TestStatistics &test, ToolLanguage language) = 0;
    virtual void clear() = 0;
    // Says more under the test's heading.
    void addToHeading(const QString &text);

private:
    QLabel *m_heading;
    QTableView *m_table;
};
