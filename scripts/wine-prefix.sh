#!/usr/bin/env bash
# Makes (or brings up to date) the Wine folder the Windows build's tests run in:
#   scripts/wine-prefix.sh FOLDER      (./dev.sh windows uses build-windows/wine)
# Xvfb has no window manager, and Wine waits for one on every window it hands to it (about 4 s a
# window, in every test case): Wine keeps its windows to itself here, as with no manager at all.
set -euo pipefail
export WINEPREFIX=$1 WINEDEBUG=-all
wineboot -i >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
# Every Windows has Arial and Wine has none: its stand-in would be whatever font Wine finds first
# (DejaVu Math TeX Gyre here, a wider one), so the windows' Arial is Liberation Sans, drawn with
# Arial's own letter widths, as Debian's fontconfig does.
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d 'Liberation Sans' /f >/dev/null 2>&1
# The registry is written to its files when the server ends: every later wine sees the value.
wineserver -w
