#pragma once

#include <QByteArray>

class Clock;
struct PupilRecord;
struct TestState;

// The eight-line record of one finished test, as the bytes that go into the protocol file: labels
// by the interface language, the date read while line 2 is composed, the end time while line 3
// is, code page 1251, CR LF after every line and nowhere else (control characters in the items are
// written as blanks).
QByteArray composeProtocolRecord(const TestState &state, const PupilRecord &pupil, const Clock &clock);
