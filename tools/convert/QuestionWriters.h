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
// that itself begins with a number and a full stop or parenthesis gets a number before it, so
// that reading the file back drops only that one.
WrittenQuestionFile writeAiken(const QuestionBank &bank);

// Moodle's GIFT format: the question, then its answers in braces, "=right" and "~wrong", one a
// line; GIFT's special characters are escaped.
WrittenQuestionFile writeGift(const QuestionBank &bank);
