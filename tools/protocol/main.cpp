// talmir-protocol: the teacher's view of the protocol file, one row per finished test.

#include "ProtocolCommand.h"

#include "ToolMain.h"

int main(int argc, char *argv[])
{
    return runToolMain(argc, argv, StandardOutput::Buffered, runProtocolCommand);
}
