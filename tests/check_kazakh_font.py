#!/usr/bin/python3
"""The built Kazakh display font against its Liberation Serif source: the family name, the eight
characters that draw Kazakh letters, every other character, every glyph and the widths of the
letters left as they were, and the licence beside the files.

    check_kazakh_font.py FONT_DIR LiberationSerif-Regular.ttf LiberationSerif-Bold.ttf
"""

import os
import sys
import unittest

from fontTools.ttLib import TTFont

FONT_DIR, SOURCE_REGULAR, SOURCE_BOLD = sys.argv[1:4]

# Code page character -> the Kazakh letter drawn there, as the program's texts use them.
PLACED = {"є": "ә", "ѓ": "ғ", "ќ": "қ", "Ќ": "Қ", "њ": "ң", "µ": "ө", "±": "ұ", "‰": "ү"}

CASES = [("KZTINR.ttf", SOURCE_REGULAR, "Regular"), ("KZTINRB.ttf", SOURCE_BOLD, "Bold")]

# The letters whose widths the window layouts count on: Latin and the whole Cyrillic block.
LETTERS = [chr(c) for c in range(0x41, 0x5B)] + [chr(c) for c in range(0x61, 0x7B)] + \
    [chr(c) for c in range(0x0400, 0x0500) if chr(c).isalpha()]


def fonts():
    """(file name, built font, source font, style) of each weight."""
    return [(name, TTFont(os.path.join(FONT_DIR, name)), TTFont(source), style) for name, source, style in CASES]


class KazakhFont(unittest.TestCase):
    def test_family_and_style(self):
        for name, built, _, style in fonts():
            with self.subTest(font=name):
                names = built["name"]
                self.assertEqual(names.getDebugName(1), "KZ Times New Roman")
                self.assertEqual(names.getDebugName(2), style)
                # The licence reserves the source's names for the source itself.
                for record in names.names:
                    if record.nameID in (1, 2, 3, 4, 6, 16, 17):
                        for reserved in ("Liberation", "Tinos", "Arimo", "Cousine"):
                            self.assertNotIn(reserved, record.toUnicode(), f"name {record.nameID}")

    def test_placed_characters_draw_kazakh_letters(self):
        for name, built, source, _ in fonts():
            with self.subTest(font=name):
                for table in built["cmap"].tables:
                    if not table.isUnicode():
                        continue
                    for placed, letter in PLACED.items():
                        self.assertEqual(table.cmap[ord(placed)], source.getBestCmap()[ord(letter)],
                                         f"{placed} in cmap {table.platformID}/{table.platEncID}")

    def test_everything_else_unchanged(self):
        for name, built, source, _ in fonts():
            with self.subTest(font=name):
                placed = {ord(c) for c in PLACED}
                for built_table, source_table in zip(built["cmap"].tables, source["cmap"].tables):
                    changed = {c for c in set(built_table.cmap) | set(source_table.cmap)
                               if built_table.cmap.get(c) != source_table.cmap.get(c)}
                    self.assertLessEqual(changed, placed if built_table.isUnicode() else set())
                self.assertEqual(built.getGlyphOrder(), source.getGlyphOrder())
                built_glyphs, source_glyphs = built["glyf"], source["glyf"]
                for glyph in source.getGlyphOrder():
                    self.assertEqual(built_glyphs[glyph].compile(built_glyphs),
                                     source_glyphs[glyph].compile(source_glyphs), glyph)

    def test_letters_keep_the_widths_of_liberation_serif(self):
        for name, built, source, _ in fonts():
            with self.subTest(font=name):
                built_cmap, source_cmap = built.getBestCmap(), source.getBestCmap()
                for letter in LETTERS:
                    drawn = PLACED.get(letter, letter)
                    if ord(drawn) not in source_cmap:
                        continue
                    self.assertEqual(built["hmtx"][built_cmap[ord(letter)]][0],
                                     source["hmtx"][source_cmap[ord(drawn)]][0], f"U+{ord(letter):04X} {letter}")

    def test_licence_beside_the_fonts(self):
        with open(os.path.join(FONT_DIR, "LICENSE.txt"), encoding="utf-8") as licence:
            text = licence.read()
        self.assertIn("Liberation Serif", text)
        self.assertIn("Reserved Font Name Liberation", text)
        self.assertIn("SIL OPEN FONT LICENSE Version 1.1", text)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
