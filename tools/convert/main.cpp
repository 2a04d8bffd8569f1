// talmir-convert: questions from Moodle's Aiken and GIFT formats into the program's test file, and back.

#include "ConvertCommand.h"

#include "ToolMain.h"

#include <unistd.h>

int main(int argc, char *argv[])
{
    // Its output is checked write by write, so it goes on the descriptor.
    return runToolMain(argc, argv, StandardOutput::Unbuffered,
                       [](const QStringList &arguments, QIODevice &out, QIODevice &err) {
                           return runConvertCommand(arguments, out, err, isatty(STDOUT_FILENO) == 1);
                       });
}
