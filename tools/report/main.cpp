// talmir-report: what a class got right and wrong, per test and per question, from the results
// logs of a lab.

#include "ReportCommand.h"

#include "ToolMain.h"

int main(int argc, char *argv[])
{
    return runToolMain(argc, argv, StandardOutput::Buffered, runReportCommand);
}
