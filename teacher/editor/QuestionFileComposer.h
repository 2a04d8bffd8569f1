#pragma once

#include "Conversion.h"
#include "EditorTest.h"

#include <QByteArray>
#include <QList>

// A test in one of Moodle's formats, through talmir-convert's writers: the answers switched off
// left out. A question whose right answer is none of its answers cannot be written there.
struct ComposedQuestionFile
{
    QByteArray bytes;
    QList<int> leftOut; // questions, from 1
};

ComposedQuestionFile composeQuestionFile(const EditorTest &test, QuestionFormat format);
