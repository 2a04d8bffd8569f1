#pragma once

#include "LoggedRun.h"

#include <QByteArrayView>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

// Why a line of the results log was skipped; `key` names the place, as "test.sha256" or
// "answers[3].chosen".
struct LogLineFault
{
    enum Kind
    {
        NotJson,        // not one JSON value, or not UTF-8
        NotAnObject,    // JSON, but not an object
        MissingKey,     // a key the line must hold is not there
        BadValue,       // a key holds the wrong kind of value or one out of its range
        DuplicateKey,   // a key appears twice in one object
        BadVersion,     // "v" is not a version this report reads
        AnswerMissing,  // "answers" does not hold each question of the test exactly once
        TooLong,        // longer than any line the programs write
        TotalsDisagree, // "correct", "percent" or "grade" is not what the answers give
    };
    Kind kind;
    QString key;
};

// Whether bytes may be read past a line's end, as its parser does: for a line in place in a block
// (LogPiece), not for one that stands alone.
enum class LinePadding
{
    None,
    Readable, // LogPiecePadding bytes after its end
};

// Reads results log lines into runs and checks each against the layout of ResultsLogFormat.h: a line
// as the programs write it by readWrittenLine, any other with simdjson's On-Demand parser, which
// it keeps from line to line and which names what is wrong with a line. An answer counts as correct when
// its chosen and right answers are known and the same, whatever its "correct" says; a line whose
// totals do not follow from its answers is skipped, as a hand-edited one would be.
class LogLineReader
{
public:
    // Longer lines are skipped unread: a line of a 99-question test with long names stays far below.
    static constexpr qsizetype MaxLineBytes = 1 << 20;

    LogLineReader();
    ~LogLineReader();
    LogLineReader(LogLineReader &&) noexcept;
    LogLineReader &operator=(LogLineReader &&) noexcept;

    // Fills `run` from `line` (without its LF), or says why the line does not hold one.
    std::optional<LogLineFault> read(QByteArrayView line, LoggedRun &run,
                                     LinePadding padding = LinePadding::None);
    // The same by the JSON parser alone, whatever the layout: what `read` must agree with.
    std::optional<LogLineFault> readAnyJson(QByteArrayView line, LoggedRun &run,
                                            LinePadding padding = LinePadding::None);
    // Which texts the runs get as QStrings; all unless told otherwise.
    void setTexts(RunTexts texts) { m_texts = texts; }

private:
    struct Parser;
    std::unique_ptr<Parser> m_parser;
    RunTexts m_texts = RunTexts::All;
    std::vector<char> m_padded; // a line that stands alone, and the bytes the parser reads past its end
};
