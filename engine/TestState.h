#pragma once

#include "RuntimeError.h"
#include "Settable.h"
#include "SlotTable.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

// The lines of the test file: slot n holds line n. Slot 0 appears with the first stored line and is
// never written, so it reads as the empty text. Reading a slot that does not exist raises IndexError.
// The lines lie one after another in a single text, so storing the thousands of lines of a large
// file costs no allocation per line; reading a slot gives a copy of its line.
class LineTable
{
public:
    qsizetype slotCount() const { return qsizetype(m_spans.size()); }
    QString operator[](int slot) const
    {
        if (slot < 0 || slot >= slotCount())
            throw IndexError();
        const Span &span = m_spans[slot];
        return m_text.sliced(span.start, span.length);
    }
    // Grows the table to `lastSlot` (keeping what the slots hold) and stores `line` there.
    void store(int lastSlot, QStringView line)
    {
        if (lastSlot < 1)
            throw IndexError();
        if (qsizetype(m_spans.size()) <= lastSlot)
            m_spans.resize(lastSlot + 1, Span{m_text.size(), 0});
        m_spans[lastSlot] = Span{m_text.size(), line.size()};
        m_text.append(line);
    }
    void clear()
    {
        m_text.clear();
        m_spans.clear();
    }
    // Room for `lines` lines of `characters` characters in all, so a whole file is stored without
    // the text moving as it grows.
    void reserve(qsizetype lines, qsizetype characters)
    {
        m_spans.reserve(lines + 1);
        m_text.reserve(characters);
    }

private:
    struct Span
    {
        qsizetype start;
        qsizetype length;
    };
    QString m_text;
    std::vector<Span> m_spans;
};

// The main window's record of the one loaded test. The fields keep the names the engine's procedures
// know them by (Prm, Vosst, Otsenka, ...), so each reads the same everywhere it is used; each
// starts as described beside it. Every load empties the line store and the shuffle tables before
// it stores anything; no other field is cleared.
struct TestState
{
    LineTable Lines;                // the test file, one line a slot
    Settable<int> LineCounter;      // running count of lines stored by the loader
    qint16 LineCount = 0;           // LineCounter once the whole file has been read
    Settable<double> QuestionCount; // LineCount / 7, rounded down
    Settable<double> Threshold3;    // lowest percent that earns a 3
    Settable<double> Threshold4;    // lowest percent that earns a 4
    Settable<double> Threshold5;    // highest percent that still earns only a 4
    Settable<double> MinutesLeft;   // timed edition: minutes remaining
    Settable<int> SecondCount;      // timed edition: ticks since the last minute step

    SlotTable<Settable<int>> QuestionStart; // slot k: answer-key line of question k in file order
    SlotTable<qint16> Available;            // shuffle marks: k while question k is still to be placed
    SlotTable<qint16> Order;                // slot i: answer-key line of the question at position i
    qint16 Drawn = 0;                       // question number last drawn at random

    Settable<int> Position;         // Next presses since the load: position of the question on screen
    Settable<int> CurrentStart;     // answer-key line of the question on screen
    Settable<double> CorrectAnswer; // numeric value of that answer-key line
    Settable<int> CorrectCount;     // questions answered correctly so far
    Settable<double> Percent;       // 100 * CorrectCount / QuestionCount, at the finish
    Settable<int> OptionIndex;      // option 0 to 4 being examined by the loops over the options
    qint16 RussianMode = 0;         // RussianChosen once the Russian interface has been chosen
    qint16 ProtocolFileNo = 0;      // the number the protocol file is opened under (1), set by Protokol
    Settable<int> TestFileNo;       // the number the test file is opened under (1) while it is read

    // The value RussianMode takes when Russian is chosen (TestEngine::chooseRussian); every other
    // value means Kazakh.
    static constexpr qint16 RussianChosen = -1;
    bool russianChosen() const { return RussianMode == RussianChosen; }

    // True once a load has succeeded. Next stays unusable until then, so no press can reach an
    // empty or half-loaded state.
    bool TestLoaded = false;
    // True from the moment the finishing step begins: a test ends once, by a press or by its time
    // running out, whatever windows that step shows while the timer still ticks.
    bool TestFinished = false;

    // What the results log needs beyond the above, kept by the loader and by Vosst.
    QByteArray FileBytes;       // the test file as the loader read it
    QString FileName;           // its name without the folder
    Settable<double> TimeLimit; // timed edition: the minutes the trailer gives
    SlotTable<qint16> Chosen;   // slot i: option chosen at position i, 1 (А) to 5 (E); 0 for none
};
