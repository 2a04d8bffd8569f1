// talmir-check: tells a teacher what the program will make of a test file before a pupil opens it.

#include "CheckCommand.h"

#include "ToolMain.h"

int main(int argc, char *argv[])
{
    return runToolMain(argc, argv, StandardOutput::Buffered, runCheckCommand);
}
