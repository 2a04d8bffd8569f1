#pragma once

#include "QuestionBank.h"

#include <QByteArray>

// A question file in a Moodle format, in UTF-8 with CR LF line ends.
struct WrittenQuestionFile
{
    QByteArray bytes;
    QList<SkippedQuestion> skipped;
};

// Moodle's Aiken format: the question, "A. answer" lines, "ANSWER: A", a blank line. A question
// that itself begins with a number and a full stop or parenthesis, or reads like an ANSWER: line,
// gets a number before it, so that reading the file back drops only that one.
WrittenQuestionFile writeAiken(const QuestionBank &bank);

// Moodle's GIFT format: the question, then its answers in braces, "=right" and "~wrong", one a
// line; GIFT's special characters are escaped. (GIFT has no escape for "%": an answer that begins
// with "%50%" reads back as a weight.)
WrittenQuestionFile writeGift(const QuestionBank &bank);
