/*
 * Switches the three standard streams to binary, so newlines pass unchanged.
 */
#include "StandardStreams.h"

#include <cstdio>
#include <fcntl.h>
#include <initializer_list>
#include <io.h>

void useBinaryStandardStreams()
{
    for (FILE *stream : {stdin, stdout, stderr})
        ::_setmode(::_fileno(stream), _O_BINARY);
}
