#pragma once

#include "Edition.h"
#include "TestFileFormat.h"
#include "TestFileWriter.h"

#include <QList>
#include <QString>

#include <array>

// One question as the teacher edits it: Unicode texts with the Kazakh letters as letters, whatever
// the file they are written to.
struct EditorQuestion
{
    QString text;
    std::array<QString, TestFileFormat::OptionCount> answers;
    // False writes the no-answer mark "н" in its place; only D and E can be switched off.
    std::array<bool, TestFileFormat::OptionCount> present{true, true, true, true, true};
    int right = 0; // 0 to 4 for А to E; -1 when the file's key named none of them

    bool operator==(const EditorQuestion &) const = default;
};

// The whole test: its questions and its trailer, and how it is written.
struct EditorTest
{
    QList<EditorQuestion> questions;
    Edition edition = Edition::Timed;
    int minutes = 30; // timed edition
    std::array<int, TestFileFormat::ThresholdCount> thresholds{50, 70, 85};
    // On: the display font's placement characters (є ѓ ќ Ќ њ µ ± ‰) stand for Kazakh letters, on
    // reading and on writing. Off: they are themselves (a Russian or mathematical text with ± or µ).
    bool kazakhPlacement = true;
    TestFileEncoding encoding = TestFileEncoding::CodePage1251;

    bool operator==(const EditorTest &) const = default;
};

// Where a text of the test stands, so that a remark can point there: the line of the file that
// holds it.
using TestField = TestFileField;
