#include "CNumericLocale.h"

#include <clocale>
#include <locale.h>

// The thread gets a locale of its own first, so that the change stays with it.
CNumericLocale::CNumericLocale() : m_previousSetting(_configthreadlocale(_ENABLE_PER_THREAD_LOCALE))
{
    if (const char *name = std::setlocale(LC_NUMERIC, nullptr))
        m_previousName = name;
    std::setlocale(LC_NUMERIC, "C");
}

CNumericLocale::~CNumericLocale()
{
    if (!m_previousName.empty())
        std::setlocale(LC_NUMERIC, m_previousName.c_str());
    _configthreadlocale(m_previousSetting);
}
