#pragma once

#include <QString>

#include <array>
#include <utility>

// The Kazakh display font "KZ Times New Roman" draws the Kazakh-only letters at positions of code
// page 1251 that Kazakh does not need. Text meant for that font (the protocol record, the test file,
// the interface texts) stores each such letter as the code page's character at that position.
struct KazakhPlacementPair
{
    char16_t letter;    // the real Kazakh letter, as a pupil types it
    char16_t placement; // the code page 1251 character the display font draws as that letter
};

inline constexpr std::array<KazakhPlacementPair, 8> KazakhPlacementTable{{
    {u'ә', u'є'}, // U+04D9 -> U+0454, byte 0xBA
    {u'ғ', u'ѓ'}, // U+0493 -> U+0453, byte 0x83
    {u'қ', u'ќ'}, // U+049B -> U+045C, byte 0x9D
    {u'Қ', u'Ќ'}, // U+049A -> U+040C, byte 0x8D
    {u'ң', u'њ'}, // U+04A3 -> U+045A, byte 0x9C
    {u'ө', u'µ'}, // U+04E9 -> U+00B5, byte 0xB5
    {u'ұ', u'±'}, // U+04B1 -> U+00B1, byte 0xB1
    {u'ү', u'‰'}, // U+04AF -> U+2030, byte 0x89
}};

namespace KazakhPlacementDetail {
// Replaces every character that is the `from` side of a pair by its `to` side.
inline QString substitute(QString text, char16_t KazakhPlacementPair::*from,
                          char16_t KazakhPlacementPair::*to)
{
    for (QChar &c : text) {
        for (const KazakhPlacementPair &pair : KazakhPlacementTable) {
            if (c == pair.*from) {
                c = QChar(pair.*to);
                break;
            }
        }
    }
    return text;
}
} // namespace KazakhPlacementDetail

// Real Kazakh letters -> their placement characters; every other character is kept.
inline QString toKazakhPlacement(QString text)
{
    return KazakhPlacementDetail::substitute(std::move(text), &KazakhPlacementPair::letter,
                                             &KazakhPlacementPair::placement);
}

// Placement characters -> the real Kazakh letters they stand for; every other character is kept.
inline QString fromKazakhPlacement(QString text)
{
    return KazakhPlacementDetail::substitute(std::move(text), &KazakhPlacementPair::placement,
                                             &KazakhPlacementPair::letter);
}
