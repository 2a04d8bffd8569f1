#pragma once

#include "LoggedRun.h"

#include <QByteArrayView>

// Reads a results log line laid out exactly as the programs write it: compact JSON, the keys of
// each object in the order of their names, strings without escapes. Such a line is read without
// a JSON parser's walk, every value checked by JSON's grammar and by the rules of LogLineRules, the
// UTF-8 of the whole line by simdjson. Any other line (a start line, a key more or less, a name
// with a quote, a fault of any kind) is declined, to be read by LogLineReader's JSON parser,
// which names what is wrong: a line accepted here gives the run that parser gives, to the bit.
//
// Fills `run`, with the QStrings that `texts` asks for, and returns true, or returns false with
// `run` left in any state.
bool readWrittenLine(QByteArrayView line, LoggedRun &run, RunTexts texts = RunTexts::All);
