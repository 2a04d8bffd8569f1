/*
 * Shows the statistics of a test's classes in a table, one row a class. fill() builds the header
 * and then each row's cells in the same order, so a column added to one must be added to the other
 * at the same place.
 */
#include "LabClassesView.h"

#include "ClassName.h"
#include "JournalTexts.h"
#include "LabCells.h"
#include "LabTexts.h"
#include "ReportTexts.h"
#include "ReportWords.h"
#include "TerminalText.h"

// The base class is initialised first, so table() already returns the widget made here; that it
// was made as a QTableWidget is what makes the cast valid.
LabClassesView::LabClassesView(QWidget *parent)
    : LabTestView(QStringLiteral("labClasses"), new QTableWidget, parent),
      m_table(static_cast<QTableWidget *>(table()))
{
}

void LabClassesView::clear()
{
    m_table->setRowCount(0);
}

void LabClassesView::fill(const TestStatistics &test, ToolLanguage language)
{
    using namespace ReportWords;
    // The columns of the report's classes table, in its words.
    QStringList header{ReportTexts::PupilClass.in(language), ReportTexts::Runs.in(language),
                       ReportTexts::MeanPercent.in(language), JournalTexts::Median.in(language),
                       JournalTexts::Deviation.in(language)};
    for (int grade = 2; grade <= 5; ++grade)
        header.append(QString::number(grade));
    header << ReportTexts::SuccessRate.in(language) << ReportTexts::QualityRate.in(language);
    for (int question = 1; question <= test.questions; ++question)
        header.append(QString::number(question));
    // Set before the labels, which are given just to columns that exist. A test of 10 questions
    // has 5 + 4 + 2 + 10 = 21 columns.
    m_table->setColumnCount(static_cast<int>(header.size()));
    m_table->setHorizontalHeaderLabels(header);
    m_table->setRowCount(static_cast<int>(test.classes.size()));
    for (int row = 0; row < int(test.classes.size()); ++row) {
        const ClassStatistics &group = test.classes[static_cast<std::size_t>(row)];
        QStringList cells{terminalText(shownClass(group.pupilClass, group.pupilLetter)),
                          QString::number(group.runs), decimal(group.meanPercent, 1, language),
                          decimal(group.medianPercent, 1, language), decimal(group.sdPercent, 1, language)};
        for (qint64 count : group.grades)
            cells.append(QString::number(count));
        cells << decimal(successPercent(group.grades), 1, language)
              << decimal(qualityPercent(group.grades), 1, language);
        // Runs on through both loops, so the first question's facility follows the quality rate,
        // in column 11 when there are four grade counts.
        int column = 0;
        for (const QString &cell : cells)
            setLabCell(m_table, row, column++, cell);
        for (const std::optional<double> &facility : group.facility)
            setLabCell(m_table, row, column++, decimal(facility, 2, language),
                       facility ? shareColour(*facility) : QColor());
    }
}
