#pragma once

#include "Edition.h"
#include "ToolExit.h"
#include "ToolText.h"

#include <QList>
#include <QString>

#include <optional>

struct CheckProblem
{
    enum class Severity
    {
        Error,   // the program would not load the file
        Warning, // the program loads it, but this is most likely a mistake
        Note     // loads as intended; worth knowing
    };
    std::optional<int> line; // 1-based line of the file, when one line is to blame
    Severity severity;
    QString message;
};

// What the program would make of one test file, and what in it looks wrong.
struct FileCheck
{
    QString file;
    Edition edition = Edition::Timed;
    bool loads = false;
    int lines = 0;     // LineCount
    int questions = 0; // QuestionCount
    double threshold3 = 0;
    double threshold4 = 0;
    double threshold5 = 0;
    double minutes = 0; // timed edition only
    bool warning = false; // the load would show "Удалите пробелы в конце текста данных"
    QList<CheckProblem> problems;

    // Done: loads and nothing looks wrong; Remarks: loads, something looks wrong; Failed: does not
    // load.
    ToolExit exitStatus() const;
};

// Loads `file` with the program's own loader, in `edition`, and looks the result over.
FileCheck checkTestFile(const QString &file, Edition edition, ToolLanguage language);
// The same for a file's bytes in memory, reported under `name`.
FileCheck checkTestBytes(const QByteArray &bytes, const QString &name, Edition edition,
                         ToolLanguage language);
