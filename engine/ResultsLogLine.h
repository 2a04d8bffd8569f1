#pragma once

#include "Edition.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

struct PupilRecord;
struct TestState;

// One line of the results log: a JSON object on one line, UTF-8, ended by LF. It tells what the
// protocol record cannot: which test (by the SHA-256 of its bytes), the pupil's texts in real
// Unicode, and for every question of the test, in the order shown, the right and the chosen option.
// Written at the finish, after grading.
QByteArray composeResultsLogLine(Edition edition, const TestState &state, const PupilRecord &pupil,
                                 const QString &host, const QDateTime &finished);

// The line of the run's start, written when its first question is shown (`shown`): the same test,
// computer, pupil and program start as its finish will log, and no answers. It lets the teacher see
// who is working, and who started and never finished.
QByteArray composeResultsStartLine(Edition edition, const TestState &state, const PupilRecord &pupil,
                                   const QString &host, const QDateTime &shown);

// Hexadecimal SHA-256 of the test file's bytes: the name of its stored copy.
QString testFileHash(const TestState &state);

// Local time in ISO 8601 with its offset from UTC, "2026-12-22T09:30:00+05:00".
QString isoDateTimeWithOffset(const QDateTime &time);
