#pragma once

// A write past the file-size limit (ulimit -f) then fails with EFBIG and is reported like any other
// failed write, instead of the system killing the program halfway through it. Both programs and
// every teacher tool call it first thing.
void ignoreFileSizeSignal();
