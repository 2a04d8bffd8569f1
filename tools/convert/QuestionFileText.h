#pragma once

#include "TestFileText.h"

#include <QByteArray>
#include <QList>
#include <QStringView>

// The lines of an Aiken or GIFT file. It is decoded as the program decodes a test file (UTF-8
// when it is valid UTF-8, else code page 1251; a byte-order mark dropped), but a line ends at
// CR LF, at CR or at LF alike, since these files come from every kind of editor.
struct QuestionFileText
{
    TestFileText decoded;     // owns the text that `lines` look into
    QList<QStringView> lines; // line n of the file is lines[n - 1]
};

QuestionFileText splitQuestionFile(const QByteArray &bytes);
