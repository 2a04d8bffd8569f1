#pragma once

#include "QuestionBank.h"

#include <QList>
#include <QStringView>

// Reads the multiple-choice questions of Moodle's GIFT format: "//" comment lines, an optional
// "::title::", the question, and "{" answers "}" with one "=right" and the rest "~wrong";
// feedback after "#" is dropped, the escapes \~ \= \# \{ \} \: \n are read, "$CATEGORY:" lines
// and the [html], [moodle], [plain] and [markdown] prefixes are passed over. A question ends at a
// blank line; its lines are joined with blanks. Text on both sides of the answers (Moodle's
// "missing word") gets "_____" where the answers stood. Every other kind of question is skipped
// with the reason. What a kept question does not hold (its title, feedback, format marks) and the
// comment and category lines are listed in the bank's `leftBehind`.
QuestionBank readGift(const QList<QStringView> &lines);

// The characters that a backslash before them makes plain text in GIFT.
inline constexpr QStringView GiftEscapable = u"~=#{}:\\";

// Whether some braces in `lines` hold "=" or "~" answers, as only a GIFT file's do.
bool holdsGiftAnswers(const QList<QStringView> &lines);
