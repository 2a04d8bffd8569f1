#include "Program.h"

// talmir23: the untimed edition.
int main(int argc, char **argv)
{
    return runProgram(Edition::Untimed, argc, argv);
}
