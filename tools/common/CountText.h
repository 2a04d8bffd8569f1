#pragma once

#include "ToolText.h"

#include <QString>

// A noun's forms after a number. Russian takes one of three ("1 вопрос", "2 вопроса", "5 вопросов"),
// English one of two ("1 question", "2 questions"); Kazakh keeps the noun as it is after any number
// ("5 сұрақ").
struct CountedNoun
{
    const char16_t *russianOne;
    const char16_t *russianFew;
    const char16_t *russianMany;
    const char16_t *englishOne;
    const char16_t *englishMany;
    const char16_t *kazakh = nullptr;
};

// "`count` noun", the noun in the form that the language gives it after `count`.
inline QString countText(qint64 count, const CountedNoun &noun, ToolLanguage language)
{
    const char16_t *form = noun.russianMany;
    if (language == ToolLanguage::English) {
        form = count == 1 ? noun.englishOne : noun.englishMany;
    } else if (language == ToolLanguage::Kazakh && noun.kazakh) {
        form = noun.kazakh;
    } else {
        const qint64 last = (count < 0 ? -count : count) % 100;
        if (last % 10 == 1 && last != 11)
            form = noun.russianOne;
        else if (last % 10 >= 2 && last % 10 <= 4 && (last < 12 || last > 14))
            form = noun.russianFew;
    }
    return QString::number(count) + u' ' + QString::fromUtf16(form);
}
