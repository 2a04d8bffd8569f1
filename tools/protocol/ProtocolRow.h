#pragma once

#include "ProtocolEntry.h"
#include "ProtocolTexts.h"

#include <QStringList>

class XlsxSheet;

// The columns of the teacher's table, in order.
QStringList protocolColumnNames(ToolLanguage language);

// One record as the texts of those columns: the date as yyyy-MM-dd, whole minutes from start to
// end, the percent of correct answers rounded down, and the pupil's texts with Kazakh letters in
// place of the display font's placement characters.
QStringList protocolRow(const ProtocolEntry &entry);

// The same columns as cells of a workbook's row: the date as a date, the times as times, the
// counts as numbers.
void writeProtocolCells(XlsxSheet &sheet, const ProtocolEntry &entry);
