/*
 * Shows the item analysis of one test as a table whose header and rows are built afresh on each
 * fill, so a change of language or test needs no other step; clearing drops the rows and leaves
 * the header.
 */
#include "LabQuestionsView.h"

#include "LabCells.h"
#include "ReportTexts.h"
#include "ReportWords.h"
#include "TerminalText.h"

#include <QHeaderView>

LabQuestionsView::LabQuestionsView(QWidget *parent)
    : LabTestView(QStringLiteral("labQuestions"), new QTableWidget, parent),
      m_table(static_cast<QTableWidget *>(table()))
{
    m_table->horizontalHeader()->setStretchLastSection(true);
}

void LabQuestionsView::clear()
{
    m_table->setRowCount(0);
}

void LabQuestionsView::fill(const TestStatistics &test, ToolLanguage language)
{
    using namespace ReportWords;
    QTableWidget *table = m_table;
    // The text last, as talmir-report's table has it: it takes what room the figures leave.
    const QStringList header = QStringList{ReportTexts::Number.in(language)} + itemColumns(language) +
                               QStringList{ReportTexts::Question.in(language)};
    // The header sets the column count, so itemFigures must give its cells in the order and number
    // of itemColumns, with the question's number before them and its text after.
    table->setColumnCount(static_cast<int>(header.size()));
    table->setHorizontalHeaderLabels(header);
    table->setRowCount(static_cast<int>(test.items.size()));
    const QColor flagged(255, 215, 215);
    for (int row = 0; row < test.items.size(); ++row) {
        const ItemStatistics &item = test.items[row];
        QStringList cells = QStringList{QString::number(item.question)} + itemFigures(item, language);
        cells.append(item.text ? terminalText(item.text->simplified()) : ReportTexts::NoCopy.in(language));
        // An invalid colour stands for no tint.
        const QColor background = flaggedForAttention(item) ? flagged : QColor();
        for (int column = 0; column < cells.size(); ++column)
            setLabCell(table, row, column, cells[column], background);
    }
}
