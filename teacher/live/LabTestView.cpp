/*
 * Shows one test's figures as a heading over a table that the subclass supplies. refresh() sets
 * the heading before it calls fill(), so fill() can add lines to it. Without a test it calls
 * clear() and leaves the message as the whole heading.
 */
#include "LabTestView.h"

#include "LabTexts.h"
#include "ReportWords.h"
#include "TerminalText.h"

#include <QHeaderView>
#include <QVBoxLayout>

LabTestView::LabTestView(const QString &name, QTableView *table, QWidget *parent)
    : QWidget(parent), m_heading(new QLabel(this)), m_table(table)
{
    setObjectName(name);
    m_heading->setObjectName(name + QStringLiteral("Heading"));
    m_heading->setWordWrap(true);
    m_heading->setTextFormat(Qt::PlainText);
    table->setParent(this);
    table->setObjectName(name + QStringLiteral("Table"));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setWordWrap(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_heading);
    layout->addWidget(table);
}

// Adds a line to what refresh() has set. Each refresh() replaces the whole heading, so added lines
// do not pile up.
void LabTestView::addToHeading(const QString &text)
{
    m_heading->setText(m_heading->text() + u'\n' + text);
}

void LabTestView::refresh(const std::optional<TestStatistics> &test, bool latest, ToolLanguage language)
{
    if (!test) {
        m_heading->setText(LabTexts::NoRunsShown.in(language));
        clear();
        return;
    }
    QStringList grades;
    for (qint64 count : test->grades)
        grades.append(QString::number(count));
    QString name =
        terminalText(test->name) + QStringLiteral(" (") + ReportWords::shortHash(test->sha256) + u')';
    if (latest)
        name = LabTexts::LatestTest.in(language).arg(name);
    // All seven values go in through one arg() call, so a "%2" within a test's name is not taken
    // for a placeholder.
    m_heading->setText(LabTexts::TestSummary.in(language).arg(
        name, QString::number(test->runs),
        ReportWords::decimal(figureOverRuns(test->runs, test->meanPercent), 1, language),
        ReportWords::decimal(test->kr20, 2, language), grades.join(u'/'),
        ReportWords::decimal(successPercent(test->grades), 1, language),
        ReportWords::decimal(qualityPercent(test->grades), 1, language)));
    fill(*test, language);
}
