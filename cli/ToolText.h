#pragma once

#include <QString>

// The teacher tools speak Russian unless asked for another language (--lang en, or kk where a tool
// has Kazakh texts).
enum class ToolLanguage
{
    Russian,
    English,
    Kazakh
};

// A text that a teacher tool prints, in its languages. %1, %2, ... are filled in with QString::arg.
// Kazakh is written in real Unicode letters (a terminal and a browser draw them), not in the
// display font's placement; a text without a Kazakh version shows its Russian one.
struct ToolText
{
    const char16_t *russian;
    const char16_t *english;
    const char16_t *kazakh = nullptr;

    QString in(ToolLanguage language) const
    {
        if (language == ToolLanguage::English)
            return QString::fromUtf16(english);
        if (language == ToolLanguage::Kazakh && kazakh)
            return QString::fromUtf16(kazakh);
        return QString::fromUtf16(russian);
    }
};
