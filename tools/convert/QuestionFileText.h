#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

// The lines of an Aiken or GIFT file. It is decoded as the program decodes a test file (UTF-8
// when it is valid UTF-8, else code page 1251; a byte-order mark dropped), and also as UTF-16
// when it starts with that byte-order mark (Word's and Notepad's "Unicode" text). A line ends at
// CR LF, at CR or at LF alike, since these files come from every kind of editor.
struct QuestionFileText
{
    QString text;             // the whole file, decoded
    QList<QStringView> lines; // line n of the file is lines[n - 1]
    // Most of the file is UTF-8 but this line's bytes are not, so the whole file was read as code
    // page text; 0 for any other file.
    int brokenUtf8Line = 0;
};

QuestionFileText splitQuestionFile(const QByteArray &bytes);
