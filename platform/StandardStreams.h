#pragma once

// Makes standard input, output and error carry bytes as they are: a program's UTF-8, CSV and JSON
// go out with the line ends it wrote, and an input holding byte 0x1A is read to its end. (Only
// the Windows C library changes them otherwise.)
void useBinaryStandardStreams();
