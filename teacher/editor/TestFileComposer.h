#pragma once

#include "EditorTest.h"
#include "TestFileWriter.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// A character of a text that the file's encoding cannot hold, and where it stands.
struct UnsavableCharacter
{
    TestField field;
    int position = 0; // in the field's text
    char32_t character = 0;
};

// The bytes that Save writes for a test in the program's format, by the one writer of test files.
struct ComposedTestFile
{
    QStringList lines; // as meant, Unicode, line n of the file is lines[n - 1]
    QByteArray bytes;  // a character the encoding lacks is written "?"
    QList<UnsavableCharacter> unsavable;
};

ComposedTestFile composeTestFile(const EditorTest &test);

// The field that line `line` (from 1) of the composed file of `test` holds.
TestField fieldOfLine(const EditorTest &test, int line);

// The line (from 1) that holds `field`, or 0 for the test as a whole.
int lineOfField(const EditorTest &test, const TestField &field);

// The text of a line as the editor shows it: with the Kazakh letters for their placement
// characters, when the test says they stand for them.
QString shownText(QStringView line, bool kazakhPlacement);
