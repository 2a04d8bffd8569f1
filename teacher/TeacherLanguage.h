#pragma once

#include "ToolText.h"

#include <QLocale>
#include <optional>

// The teacher's program speaks Russian, Kazakh or English, in real letters (its own texts never use
// the display font's placement). It starts in the language of the system locale, or the one last
// chosen from its menu.
ToolLanguage languageOfLocale(const QLocale &locale);

// The settings' name of a language ("ru", "kk", "en") and back; nothing for a name it does not know.
QString languageCode(ToolLanguage language);
std::optional<ToolLanguage> languageOfCode(const QString &code);
