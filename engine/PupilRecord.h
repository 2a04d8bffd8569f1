#pragma once

#include <QDateTime>
#include <QString>

// The texts that several windows share for the one pupil of a run: registration data, the time the
// program started, the test file being loaded and the grade. One instance per process, created by
// the program's entry point and handed to the windows.
struct PupilRecord
{
    QString PupilClass;   // class number, as typed
    QString PupilLetter;  // class letter, as typed
    QString PupilName;    // full name, as typed
    QString PupilSchool;  // school number, as typed
    QString StartTime;    // "hh:mm:ss" when the main window loaded
    QString TestFileName; // path chosen in the Open dialog, only while a load runs
    QString Grade;        // "2 ", "3 ", "4 " or "5 "; empty until graded
    QDateTime Started{};  // the moment of StartTime with its date, for the results log
};
