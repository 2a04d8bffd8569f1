#pragma once

#include "JsonLine.h"
#include "LoggedRun.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

// Why a line of the results log was skipped; `key` names the place, as "test.sha256" or
// "answers[3].chosen".
struct LogLineFault
{
    enum Kind
    {
        NotJson,       // not one JSON value, or not UTF-8
        NotAnObject,   // JSON, but not an object
        MissingKey,    // a key the line must hold is not there
        BadValue,      // a key holds the wrong kind of value or one out of its range
        DuplicateKey,  // a key appears twice in one object
        BadVersion,    // "v" is not a version this report reads
        AnswerMissing, // "answers" does not hold each question of the test exactly once
        TooLong,       // longer than any line the programs write
    };
    Kind kind;
    QString key;
};

// Reads results log lines into runs. It keeps its parse tree from line to line.
class LogLineReader
{
public:
    // Longer lines are skipped unread: a line of a 99-question test with long names stays far below.
    static constexpr qsizetype MaxLineBytes = 1 << 20;

    // Fills `run` from `line` (without its LF), or says why the line does not hold one.
    std::optional<LogLineFault> read(QByteArrayView line, LoggedRun &run);

private:
    JsonLine m_json;
};
