#!/usr/bin/python3
"""The built Kazakh display font against its DejaVu Serif source: the family name, the eight
characters that draw Kazakh letters, and every other character and glyph left as it was.

    check_kazakh_font.py FONT_DIR DejaVuSerif.ttf DejaVuSerif-Bold.ttf
"""

import os
import sys
import unittest

from fontTools.ttLib import TTFont

FONT_DIR, SOURCE_REGULAR, SOURCE_BOLD = sys.argv[1:4]

# Code page character -> the Kazakh letter drawn there, as the program's texts use them.
PLACED = {"є": "ә", "ѓ": "ғ", "ќ": "қ", "Ќ": "Қ", "њ": "ң", "µ": "ө", "±": "ұ", "‰": "ү"}

CASES = [("KZTINR.ttf", SOURCE_REGULAR, "Regular"), ("KZTINRB.ttf", SOURCE_BOLD, "Bold")]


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
                for record in names.names:
                    if record.nameID in (1, 2, 3, 4, 6, 16, 17):
                        self.assertNotIn("DejaVu", record.toUnicode(), f"name {record.nameID}")
                        self.assertNotIn("Vera", record.toUnicode(), f"name {record.nameID}")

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
                for glyph in ("a", "uni0430", "uni04D9", "uni0454"):
                    self.assertEqual(built["glyf"][glyph].compile(built["glyf"]),
                                     source["glyf"][glyph].compile(source["glyf"]), glyph)

    def test_licence_beside_the_fonts(self):
        with open(os.path.join(FONT_DIR, "LICENSE.txt"), encoding="utf-8") as licence:
            text = licence.read()
        self.assertIn("Bitstream Vera", text)
        self.assertIn("renamed", text)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
