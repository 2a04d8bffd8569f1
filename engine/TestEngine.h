#pragma once

#include "Edition.h"
#include "PupilRecord.h"
#include "TestControls.h"
#include "TestState.h"

class Clock;
class RandomSource;
class ResultsDestination;

// The line-end and encoding mends a load applied to its file (see TestFileText.h).
struct TestFileMends
{
    bool endsLinesAtLineFeed = false;
    bool decodedAsUtf8 = false;
    int brokenUtf8Line = 0; // see TestFileText
};

// The test engine: the procedures that the main window's handlers call. They keep the short names
// the handlers call them by (Comm, Prm, Vosst, ...) and, like the handlers, take no parameters beyond
// what the handler hands over: they read and write the state and set the controls.
//
//   mnuOpen  -> loadTestFile -> Comm -> Prm
//   Command1 -> pressNext    -> Vosst -> oshibka; Vopros (the first one: appendResultsStart);
//                              Otsenka -> Ochistka; Protokol; appendResultsLog
//   Timer2   -> tick -> pressNext, once the time is up
//
// One class over files named after its features:
//   TestEngine.cpp            construction, chooseRussian
//   TestEngineLoading.cpp     loadTestFile and the loads that throw
//   TestEngineShuffle.cpp     Comm, Prm
//   TestEngineStepping.cpp    pressNext, Vosst, oshibka, Vopros
//   TestEngineGrading.cpp     Otsenka, Ochistka
//   TestEngineCountdown.cpp   startCountdown, tick
//   TestEngineProtocol.cpp    Protokol
//   TestEngineResultsLog.cpp  appendResultsLog, appendResultsStart
class TestEngine
{
public:
    TestEngine(Edition edition, PupilRecord &pupil, TestControls &controls, const Clock &clock,
               const ResultsDestination &results, RandomSource &random);

    Edition edition() const { return m_edition; }
    TestState &state() { return m_state; }
    const TestState &state() const { return m_state; }
    PupilRecord &pupil() { return m_pupil; }

    // The Open command after its dialog has closed: `fileName` is the chosen path, empty when the
    // pupil cancelled. Any run-time error ends the load silently.
    void loadTestFile(const QString &fileName);
    // The same load without its error trap: throws the error that would end it silently (a
    // RuntimeError; see LoadErrors.h), for tools that must say why a file does not load.
    // Leaves TestFileName alone.
    void loadTestFileOrThrow(const QString &fileName);
    // The same load of a file's bytes already read, for tools that judge a file before they write
    // it; `fileName` is the name they go by, without a folder.
    void loadTestBytesOrThrow(const QByteArray &bytes, const QString &fileName);
    // What the last load mended, known once its file was decoded, also when the load then failed.
    const TestFileMends &fileMends() const { return m_fileMends; }

    // The Next button. A press that ends the test because its time is up says so.
    void pressNext();

    // The Russian language command: the interface, the protocol record and the results log are
    // Russian from now on.
    void chooseRussian();

    // The timed edition's window has loaded: the one-second timer starts and counts from 0.
    void startCountdown();
    // One tick of the one-second timer (timed edition). When the minutes run out on a test under
    // way, the tick ends it as a press of Next would.
    void tick();

    void Comm();     // draws the order of the questions
    void Prm();      // draws one question number into Drawn
    void Vosst();    // judges the option chosen for the question on screen
    void oshibka();  // appends the wrong-answer block of the question on screen
    void Vopros();   // shows the question whose answer-key line is CurrentStart
    void Otsenka();  // grades the finished test
    void Ochistka(); // clears the question area
    void Protokol(); // appends the record of the finished test to the protocol file
    // Appends the line of the finished test to this computer's results log and stores the test
    // beside it; a failure is shown and the test goes on to its results.
    void appendResultsLog();
    // Appends the line of the run's start to the results log, when the first question is shown.
    void appendResultsStart();

private:
    void startLoad();
    void loadBytesOrThrow(const QByteArray &bytes, const QString &fileName);
    // Throws RefusedTestError for a file the program will not take, whatever its lines hold.
    static void refuseUnsoundTest(int lineCount);

    Edition m_edition;
    TestState m_state;
    TestFileMends m_fileMends;
    PupilRecord &m_pupil;
    TestControls &m_controls;
    const Clock &m_clock;
    const ResultsDestination &m_results;
    RandomSource &m_random;
};
