#pragma once

#include "ResultsCollection.h"
#include "TestStatistics.h"
#include "ToolText.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The forms of a report. Every text that came from a log or a test (names, questions) is made
// safe for where it goes: control characters become "?" on a terminal, the page escapes its
// markup, JSON and CSV quote as their formats do.

// A compact table per test for a terminal. Without a test it says that there was no run, or with
// `filtered` that no run met the filter.
QString terminalReport(const QList<TestStatistics> &tests, ToolLanguage language, bool filtered);

// One JSON object: {"tests": [...], "skipped": [...], "skipped_not_listed": N}, the reasons in
// `language`; `skipped` is the first of `skippedCount` lines skipped. With `runs` every test holds
// its runs too.
QByteArray jsonReport(const QList<TestStatistics> &tests, const QList<SkippedLine> &skipped,
                      qint64 skippedCount, ToolLanguage language, bool runs);

// One row per question of every test, UTF-8 with a byte-order mark.
QByteArray csvReport(const QList<TestStatistics> &tests, ToolLanguage language);

// One self-contained page: inline style and inline SVG, no script and no address of anything.
// Without a test it says so as the terminal table does. A `heading` (the class, the subject, the
// teacher) stands at its top.
QByteArray htmlReport(const QList<TestStatistics> &tests, ToolLanguage language, bool filtered,
                      const QString &heading = {});

// One workbook: the questions, a journal per test, the runs, the classes, the score groups and the
// tests, each a table of its own sheet, a `heading` in every sheet's first row; none, with the
// reason, when it could not be made.
std::optional<QByteArray> xlsxReport(const QList<TestStatistics> &tests, ToolLanguage language,
                                     QString &reason, const QString &heading = {});

// A skipped line's reason in `language`.
QString skippedReason(const LogLineFault &fault, ToolLanguage language);
