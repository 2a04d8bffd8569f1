/*
 * Puts the calling thread in the "C" locale while an object lives.
 */
#include "CNumericLocale.h"

#include <clocale>
#include <locale.h>

namespace {

locale_t cLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return c;
}

} // namespace

CNumericLocale::CNumericLocale() : m_previous(uselocale(cLocale())) {}

CNumericLocale::~CNumericLocale()
{
    // uselocale acts per thread, so destruction must happen on the constructing thread.
    uselocale(static_cast<locale_t>(m_previous));
}
