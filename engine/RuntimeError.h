#pragma once

#include <stdexcept>

// The run-time errors that the program's own procedures can raise: an index outside a table, or a
// line count beyond the signed 16-bit range. The loader traps them; nothing else does.
class RuntimeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class IndexError : public RuntimeError
{
public:
    IndexError() : RuntimeError("index out of range") {}
};

class OverflowError : public RuntimeError
{
public:
    OverflowError() : RuntimeError("overflow") {}
};
