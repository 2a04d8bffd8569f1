#pragma once

#include "QuestionBank.h"

#include <QList>
#include <QStringView>

// Reads Moodle's Aiken format: the question on one line, then its answers one a line ("A) text" or
// "A. text"), then "ANSWER: A". Also what teachers here type: the Cyrillic letters А, В, С, Д, Е
// beside the Latin A to E, "answer:" in small letters or in Russian or Kazakh ("Ответ:", "Жауап:"),
// a question number ("12." or "12)") before the question, and a question spread over several lines
// (joined with blanks).
QuestionBank readAiken(const QList<QStringView> &lines);

// "ANSWER: A" (or "Ответ: А", "Жауап: А"), in any case: the line that only an Aiken file holds.
bool isAikenKeyLine(QStringView line);

// Whether a line lettered A is followed by one lettered B, as an Aiken file's answers are.
bool holdsAikenAnswers(const QList<QStringView> &lines);

// Whether `text` begins with what the reader drops as a question number ("12. ", "12) ").
bool startsWithQuestionNumber(QStringView text);
