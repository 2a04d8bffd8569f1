#pragma once

#include "ToolText.h"

// The texts of the main window itself. Each tab keeps its own.
namespace TeacherTexts {

inline constexpr ToolText WindowTitle{u"Тальмир: учитель", u"Talmir: teacher", u"Тальмир: мұғалім"};
inline constexpr ToolText LanguageMenu{u"&Язык", u"&Language", u"&Тіл"};
// Each language is named in itself, so that a teacher finds it whatever the interface speaks.
inline constexpr ToolText Russian{u"Русский", u"Русский", u"Русский"};
inline constexpr ToolText Kazakh{u"Қазақша", u"Қазақша", u"Қазақша"};
inline constexpr ToolText English{u"English", u"English", u"English"};

} // namespace TeacherTexts
