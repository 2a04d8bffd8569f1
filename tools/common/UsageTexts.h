/*
 * Holds the wording of command-line mistakes, which ToolOptionReader hands to its error together
 * with the option or value that fills the placeholders.
 */
#pragma once

#include "ToolText.h"

// What every teacher tool says of a mistake on its command line, before its usage.
namespace UsageTexts {

inline constexpr ToolText UnknownOption{u"неизвестный параметр «%1»", u"unknown option \"%1\"",
                                        u"белгісіз параметр «%1»"};
inline constexpr ToolText MissingValue{u"после %1 нужно значение", u"%1 needs a value",
                                       u"%1 параметрінен кейін мән керек"};
// %1 is the option and %2 its value, the order in which ToolOptionReader::read passes them.
inline constexpr ToolText BadValue{u"%1: неверное значение «%2»", u"%1: bad value \"%2\""};
// Placeholders go by number, so the Kazakh sentence can begin with %1.
inline constexpr ToolText BadSince{u"--since: нужна дата вида ГГГГ-ММ-ДД, а не «%1»",
                                   u"--since needs a date as YYYY-MM-DD, not \"%1\"",
                                   u"--since: «%1» емес, ЖЖЖЖ-АА-КК түріндегі күн керек"};
// Needs no Kazakh: the reader picks it only where kk cannot be chosen.
inline constexpr ToolText BadLanguage{u"--lang: ru или en, а не «%1»", u"--lang takes ru or en, not \"%1\""};
inline constexpr ToolText BadLanguageWithKazakh{u"--lang: ru, kk или en, а не «%1»",
                                                u"--lang takes ru, kk or en, not \"%1\"",
                                                u"--lang: «%1» емес, ru, kk немесе en"};

} // namespace UsageTexts
