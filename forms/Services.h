#pragma once

#include "SystemRegistry.h"

#include <functional>

class Clock;
class MessageBox;
class ModalShower;
class OpenFileDialog;
class ProcessStarter;
class RandomSource;
class ResultsDestination;

// Everything the windows ask of the world outside them. The program's entry point fills it with
// the real things (SystemServices); a test fills it with fakes.
struct Services
{
    Clock &clock;
    ResultsDestination &results;
    RandomSource &random;
    MessageBox &messages;
    ModalShower &modal;
    OpenFileDialog &openDialog;
    ProcessStarter &processes;
    // Ends the process at once: no confirmation, no further events.
    std::function<void()> endProgram;
    // Where the About box looks for the system information tool: the system's own unless a test
    // puts a fake in its place.
    Registry &registry = systemRegistry();
};
