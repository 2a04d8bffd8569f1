#pragma once

#include <string>

// While one lives, the calling thread (and only it: other threads may be drawing a window) prints
// and reads numbers as the C library's "C" locale does, with a decimal point, whatever locale the
// program runs in.
class CNumericLocale
{
public:
    CNumericLocale();
    ~CNumericLocale();
    CNumericLocale(const CNumericLocale &) = delete;
    CNumericLocale &operator=(const CNumericLocale &) = delete;

private:
    void *m_previous = nullptr; // the thread's locale before, where the system has one per thread
    int m_previousSetting = 0;  // the thread's locale setting before, where threads share one
    std::string m_previousName;
};
