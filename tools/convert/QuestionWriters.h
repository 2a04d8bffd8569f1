#pragma once

#include "QuestionBank.h"

#include <QByteArray>

// A question file in a Moodle format, in UTF-8 with CR LF line ends.
struct WrittenQuestionFile
{
    QByteArray bytes;
    QList<LineRemark> skipped;
};

// Moodle's Aiken format: the question, "A. answer" lines, "ANSWER: A", a blank line. A question
// that itself begins with a number and a full stop or parenthesis, or reads like an ANSWER: line,
// gets a number before it, so that reading the file back drops only that one.
WrittenQuestionFile writeAiken(const QuestionBank &bank);

// Moodle's GIFT format: the question, then its answers in braces, "=right" and "~wrong", one a
// line; GIFT's special characters are escaped, and a text that would read back as a format
// prefix, a weight, a comment or a category line gets "[plain]" before it.
WrittenQuestionFile writeGift(const QuestionBank &bank);
