#pragma once

#include "Edition.h"

// Creates the application and the main window of `edition` and runs until the program ends.
int runProgram(Edition edition, int argc, char **argv);
