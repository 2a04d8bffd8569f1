#pragma once

#include "ToolText.h"

// The messages that more than one teacher tool prints, in one place so that they read alike.
namespace SharedTexts {

inline constexpr ToolText WorkbookCut{u"книга вышла неполной", u"the workbook came out incomplete",
                                      u"кітап толық шықпады"};

} // namespace SharedTexts
