#pragma once

#include "ToolText.h"

// The test editor's texts in Russian, English and Kazakh.
namespace EditorTexts {

inline constexpr ToolText TabTitle{u"Тест", u"Test", u"Тест"};

} // namespace EditorTexts
