#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include <vector>

// One answer of a logged run: the question's place in the test file (1 for the first record), its
// right answer and the answer chosen as letters 'A' to 'E', 0 where the log holds null.
struct LoggedAnswer
{
    int question = 0;
    char right = 0;
    char chosen = 0;
    bool correct = false;
};

// One finished test as a line of the results log holds it: what the report needs of it.
struct LoggedRun
{
    QByteArray sha256; // 64 lower-case hex digits
    QString testName;
    int questions = 0;
    QString pupilClass;
    QString pupilLetter;
    QString pupilName;
    QString pupilSchool;
    QDate finishedDate; // the finishing computer's local date; invalid when the log holds none
    QString finished;   // as logged, empty for none
    int grade = 0;
    double percent = 0;
    std::vector<LoggedAnswer> answers; // in the order they were shown, one per question
};
