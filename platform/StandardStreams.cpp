/*
 * Does nothing: outside Windows the C library passes bytes through unchanged.
 */
#include "StandardStreams.h"

void useBinaryStandardStreams() {}
