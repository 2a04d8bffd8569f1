#pragma once

#include "TestStatistics.h"
#include "ToolText.h"

#include <QString>

#include <optional>

// How the terminal table, the CSV and the page put the figures into words.
namespace ReportWords {

// `value` with `decimals` places; a decimal comma in Russian and Kazakh, a point in English.
QString decimal(double value, int decimals, ToolLanguage language);
// As decimal, or the dash when there is no value.
QString decimal(const std::optional<double> &value, int decimals, ToolLanguage language);
// The columns of a question's figures in a table: right answer, facility, discrimination, the
// counts of A to E, of nothing chosen and of not reached, the flags.
QStringList itemColumns(ToolLanguage language);
// A question's figures under those columns.
QStringList itemFigures(const ItemStatistics &item, ToolLanguage language);
// A right answer's letter, or the dash when the key is unknown.
QString letter(char answer, ToolLanguage language);
// A flag ("hard", "unused:D", ...) for the teacher to read.
QString flag(const QString &code, ToolLanguage language);
QString flags(const QStringList &codes, ToolLanguage language);
// The hash shortened to what tells tests apart at a glance.
QString shortHash(const QByteArray &sha256);
// A logged local time, "2026-12-22T09:50:00+05:00" as its reader parsed it, as "2026-12-22 09:50";
// empty for none.
QString dateAndTime(QDate date, QTime time);
// Its hours and minutes, "09:50"; empty for none.
QString clockTime(QTime time);

} // namespace ReportWords
