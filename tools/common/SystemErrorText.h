#pragma once

#include "ToolText.h"

#include <QString>

// The system's reason for a failed file operation in the tool's language. The system gives its
// reasons in English ("No such file or directory"); the usual ones have their words here, and any
// other is quoted as the system gave it.
QString systemErrorText(const QString &systemReason, ToolLanguage language);
