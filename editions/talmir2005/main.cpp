#include "Program.h"

// talmir2005: the timed edition.
int main(int argc, char **argv)
{
    return runProgram(Edition::Timed, argc, argv);
}
