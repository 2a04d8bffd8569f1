#pragma once

#include "ToolText.h"

// The messages that more than one teacher tool prints, in one place so that they read alike.
namespace SharedTexts {

// A file named on the command line or an output file.
inline constexpr ToolText CannotRead{u"%1: не читается: %2\n", u"%1: cannot read: %2\n",
                                     u"%1: оқылмайды: %2\n"};
inline constexpr ToolText CannotWrite{u"%1: не записан: %2\n", u"%1: not written: %2\n",
                                      u"%1: жазылмады: %2\n"};
inline constexpr ToolText Written{u"%1: записан\n", u"%1: written\n", u"%1: жазылды\n"};
// A stretch of an input passed over: the file, the line, why.
inline constexpr ToolText Skipped{u"%1:%2: пропущено: %3\n", u"%1:%2: skipped: %3\n",
                                  u"%1:%2: өткізіп жіберілді: %3\n"};
// The last row of a workbook's sheet that more rows came to than it holds.
inline constexpr ToolText SheetFull{u"… ещё %1 строк не поместились на лист",
                                    u"… %1 more rows do not fit on the sheet",
                                    u"… тағы %1 жол параққа сыймады"};
inline constexpr ToolText WorkbookCut{u"книга вышла неполной", u"the workbook came out incomplete",
                                      u"кітап толық шықпады"};

} // namespace SharedTexts
