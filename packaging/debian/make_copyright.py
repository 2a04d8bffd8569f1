#!/usr/bin/python3
"""Writes the package's machine-readable copyright file (Debian's copyright format 1.0).

  make_copyright.py OUT PROGRAM_LICENCE FONT_LICENCE

The licence texts are taken whole from the files the source tree keeps, so the two cannot drift.
"""

import sys

HEADER = """\
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: talmir
Upstream-Contact: Talmir maintainers <maintainers@talmir.invalid>

Files: *
Copyright: 2026 The Тальмир developers
License: Expat

Files: fonts/LiberationSerif-LICENSE.txt
Copyright: 2010 Google Corporation with Reserved Font Arimo, Tinos and Cousine
 2012 Red Hat, Inc. with Reserved Font Name Liberation
License: OFL-1.1
Comment: The Kazakh display font "KZ Times New Roman" (KZTINR.ttf, KZTINRB.ttf in
 /usr/share/talmir/Шрифт) is built from Liberation Serif 2 of fonts-liberation2:
 eight characters point at Kazakh glyphs drawn by fonts/make_kazakh_font.py and the
 family is renamed, as the Reserved Font Name asks of a changed font.
"""


def licence_paragraph(name, path, skip_until=None):
    with open(path, encoding="utf-8") as text:
        lines = text.read().rstrip("\n").split("\n")
    if skip_until is not None:  # leave out the copyright lines that the Files paragraph carries
        lines = lines[next(i for i, line in enumerate(lines) if line.startswith(skip_until)):]
    body = [" " + line if line.strip() else " ." for line in lines]
    return "\nLicense: %s\n%s\n" % (name, "\n".join(body))


def main(out_path, program_licence, font_licence):
    text = HEADER
    text += licence_paragraph("Expat", program_licence, skip_until="Permission is hereby granted")
    text += licence_paragraph("OFL-1.1", font_licence, skip_until="This Font Software is licensed")
    with open(out_path, "w", encoding="utf-8") as out:
        out.write(text)


if __name__ == "__main__":
    main(*sys.argv[1:])
