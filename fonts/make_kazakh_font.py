#!/usr/bin/python3
"""Makes the Kazakh display font "KZ Times New Roman" from Liberation Serif 2.

The program's windows were laid out for Times New Roman, and Liberation Serif has its widths. The
program's Kazakh texts store each Kazakh-only letter as a character of code page 1251 that Kazakh
does not need; this font draws the Kazakh letter there. Every other character keeps its Liberation
Serif glyph. The SIL Open Font Licence reserves the name "Liberation", so the family is renamed,
and the licence goes beside the files.

    make_kazakh_font.py --regular LiberationSerif-Regular.ttf --bold LiberationSerif-Bold.ttf \\
                        --licence LiberationSerif-LICENSE.txt OUTDIR...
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
KZ Times New Roman (KZTINR.ttf, KZTINRB.ttf) is Liberation Serif {version} (regular and bold)
with eight characters drawn as the Kazakh letters that Тальмир's texts place on them:
  U+0454 є -> ә   U+0453 ѓ -> ғ   U+045C ќ -> қ   U+040C Ќ -> Қ
  U+045A њ -> ң   U+00B5 µ -> ө   U+00B1 ± -> ұ   U+2030 ‰ -> ү
Every other character, every glyph and every width is unchanged. It is a Modified Version under
the licence below, and it carries a name of its own, as the licence requires of one.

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
    # The typographic family and style names would still name the source.
    names.names = [record for record in names.names if record.nameID not in (16, 17)]
    for record in names.names:
        if record.nameID in new:
            record.string = new[record.nameID]


def licence_text(font, licence_file):
    version = (font["name"].getDebugName(5) or "").replace("Version ", "")
    with open(licence_file, encoding="utf-8") as licence:
        return NOTICE.format(version=version) + licence.read()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--regular", required=True)
    parser.add_argument("--bold", required=True)
    parser.add_argument("--licence", required=True, help="the source fonts' copyright and licence")
    parser.add_argument("outdirs", nargs="+")
    args = parser.parse_args()

    licence = None
    for weight, source in (("regular", args.regular), ("bold", args.bold)):
        file_name, style = STYLES[weight]
        font = TTFont(source)
        font.recalcTimestamp = False  # the same sources give the same bytes
        remap_characters(font)
        rename(font, style)
        licence = licence or licence_text(font, args.licence)
        for outdir in args.outdirs:
            os.makedirs(outdir, exist_ok=True)
            font.save(os.path.join(outdir, file_name))
    for outdir in args.outdirs:
        with open(os.path.join(outdir, "LICENSE.txt"), "w", encoding="utf-8") as out:
            out.write(licence)


if __name__ == "__main__":
    main()
