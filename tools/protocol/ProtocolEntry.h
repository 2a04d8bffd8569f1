#pragma once

#include <QDate>
#include <QString>
#include <QTime>

// One intact record of the protocol file, with its texts as the file holds them (Kazakh letters
// still in the display font's placement).
struct ProtocolEntry
{
    QDate date;
    QTime start;
    QTime end;
    QString pupilClass;
    QString pupilLetter;
    QString school;
    QString name;
    int questions = 0;
    int correct = 0;
    int grade = 0;     // 2 to 5
    int firstLine = 0; // line number of the record's separator line, counted from 1
};

// Why a stretch of the file is not an intact record.
enum class DamageKind
{
    CutShort,        // detail: how many of the eight lines are there
    UnknownLanguage, // line 2 starts with neither language's date label
    MissingLabel,    // detail: the label
    NotADate,        // detail: the text found
    NotATime,        // detail: the text found
    NotACount,       // detail: the text found
    MoreCorrectThanQuestions,
    NotAGrade,        // detail: the text found
    ControlCharacter, // detail: its code, as U+000A; the program never writes one into a record
    TextOutsideRecords,
};

// A stretch of the file that is not an intact record, reported and skipped.
struct ProtocolDamage
{
    int line = 0; // counted from 1
    DamageKind kind = DamageKind::TextOutsideRecords;
    QString detail;
};
