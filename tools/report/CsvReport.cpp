/*
 * Flattens the statistics into one CSV row per question, repeating the test's name and hash on
 * each so that a row can be read alone. A row is filled by position, so its order must match the
 * four headings here followed by those of ReportWords::itemColumns. Without tests, only the header
 * is handed to csvTable.
 */
#include "ReportOutputs.h"

#include "CsvTable.h"
#include "ReportTexts.h"
#include "ReportWords.h"

using namespace Qt::Literals::StringLiterals;

QByteArray csvReport(const QList<TestStatistics> &tests, ToolLanguage language)
{
    using namespace ReportTexts;
    const QStringList header =
        QStringList{TestName.in(language), u"sha256"_s, Number.in(language), Question.in(language)} +
        ReportWords::itemColumns(language);
    // Everything but the test's name, its hash and the question's text is the report's own.
    QList<qsizetype> figureColumns{2};
    // Column 3, the question's text, is skipped along with 0 and 1.
    for (qsizetype column = 4; column < header.size(); ++column)
        figureColumns.append(column);
    QList<QStringList> rows;
    for (const TestStatistics &test : tests) {
        // A missing right answer, facility or discrimination leaves an empty cell, which keeps
        // "not known" apart from a real 0.0000.
        for (const ItemStatistics &item : test.items) {
            // Figures with a decimal point whatever the language, as a spreadsheet reads CSV numbers.
            QStringList row{test.name,
                            QString::fromLatin1(test.sha256),
                            QString::number(item.question),
                            item.text.value_or(QString()),
                            item.right ? QString(QChar::fromLatin1(item.right)) : QString(),
                            item.facility ? QString::number(*item.facility, 'f', 4) : QString(),
                            item.discrimination ? QString::number(*item.discrimination, 'f', 4) : QString()};
            // One cell for each slot of chosen, so the number of slots must equal the headings for
            // them.
            for (qint64 count : item.chosen)
                row.append(QString::number(count));
            row.append(QString::number(item.notReached));
            row.append(ReportWords::flags(item.flags, language));
            rows.append(row);
        }
    }
    return csvTable(header, rows, figureColumns);
}
