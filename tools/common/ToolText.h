#pragma once

#include <QString>

// The teacher tools speak Russian unless asked for English (--lang en).
enum class ToolLanguage
{
    Russian,
    English
};

// A text that a teacher tool prints, in both languages. %1, %2, ... are filled in with QString::arg.
struct ToolText
{
    const char16_t *russian;
    const char16_t *english;

    QString in(ToolLanguage language) const
    {
        return QString::fromUtf16(language == ToolLanguage::Russian ? russian : english);
    }
};
