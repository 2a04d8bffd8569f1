#!/usr/bin/python3
"""Makes the Kazakh display font "KZ Times New Roman" from DejaVu Serif.

The program's Kazakh texts store each Kazakh-only letter as a character of code page 1251 that
Kazakh does not need; this font draws the Kazakh letter there. Every other character keeps its
DejaVu Serif glyph. DejaVu's licence asks that a changed font carry a new name, so the family is
renamed, and the licence goes beside the files.

    make_kazakh_font.py --regular DejaVuSerif.ttf --bold DejaVuSerif-Bold.ttf OUTDIR...
"""

import argparse
import os
import sys

from fontTools.ttLib import TTFont

FAMILY = "KZ Times New Roman"

# The code page character -> the Kazakh letter that the font draws there.
PLACEMENT = {
    0x0454: 0x04D9,  # є -> ә
    0x0453: 0x0493,  # ѓ -> ғ
    0x045C: 0x049B,  # ќ -> қ
    0x040C: 0x049A,  # Ќ -> Қ
    0x045A: 0x04A3,  # њ -> ң
    0x00B5: 0x04E9,  # µ -> ө
    0x00B1: 0x04B1,  # ± -> ұ
    0x2030: 0x04AF,  # ‰ -> ү
}

# Output file name and style name for each weight.
STYLES = {"regular": ("KZTINR.ttf", "Regular"), "bold": ("KZTINRB.ttf", "Bold")}

NOTICE = """\
KZ Times New Roman (KZTINR.ttf, KZTINRB.ttf) is DejaVu Serif {version} (regular and bold) with eight
characters drawn as the Kazakh letters that Тальмир's texts place on them:
  U+0454 є -> ә   U+0453 ѓ -> ғ   U+045C ќ -> қ   U+040C Ќ -> Қ
  U+045A њ -> ң   U+00B5 µ -> ө   U+00B1 ± -> ұ   U+2030 ‰ -> ү
Every other character is unchanged. As the licence below requires of a changed font, it carries
a name of its own. DejaVu's changes to Bitstream Vera are in the public domain.

"""


def remap_characters(font):
    for table in font["cmap"].tables:
        if not table.isUnicode():
            continue
        for placed, letter in PLACEMENT.items():
            if letter not in table.cmap:
                sys.exit(f"the source font has no glyph for U+{letter:04X}")
            table.cmap[placed] = table.cmap[letter]


def rename(font, style):
    full = FAMILY if style == "Regular" else f"{FAMILY} {style}"
    postscript = FAMILY.replace(" ", "") + ("" if style == "Regular" else f"-{style}")
    names = font["name"]
    version = names.getDebugName(5) or ""
    new = {1: FAMILY, 2: style, 3: f"{full}; {version}", 4: full, 6: postscript}
    # The typographic family and style names would still say DejaVu Serif.
    names.names = [record for record in names.names if record.nameID not in (16, 17)]
    for record in names.names:
        if record.nameID in new:
            record.string = new[record.nameID]


def licence_text(font):
    version = font["name"].getDebugName(5) or ""
    return NOTICE.format(version=version.replace("Version ", "")) + font["name"].getDebugName(13) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--regular", required=True)
    parser.add_argument("--bold", required=True)
    parser.add_argument("outdirs", nargs="+")
    args = parser.parse_args()

    licence = None
    for weight, source in (("regular", args.regular), ("bold", args.bold)):
        file_name, style = STYLES[weight]
        font = TTFont(source)
        font.recalcTimestamp = False  # the same sources give the same bytes
        remap_characters(font)
        rename(font, style)
        licence = licence or licence_text(font)
        for outdir in args.outdirs:
            os.makedirs(outdir, exist_ok=True)
            font.save(os.path.join(outdir, file_name))
    for outdir in args.outdirs:
        with open(os.path.join(outdir, "LICENSE.txt"), "w", encoding="utf-8") as out:
            out.write(licence)


if __name__ == "__main__":
    main()
