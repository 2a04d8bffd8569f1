#pragma once

// How every teacher tool ends. What is done, and what a remark, is each tool's own (its --help
// says).
enum class ToolExit : int
{
    Done = 0,
    Remarks = 1,   // done, but something was skipped or looks wrong, and the tool said what
    Failed = 2,    // nothing could be read or written, or what was printed did not arrive
    BadUsage = 64, // as sysexits' EX_USAGE
};
