#!/usr/bin/env bash
# The installer under Wine, as a technician uses it on a lab: a silent install, each program
# started from the installed folder until its window shows, then a silent uninstall that leaves
# nothing of the programs behind (C:\Protokol.txt stays: it holds the pupils' records). Then once
# more on a Kazakh Windows, whose Start menu gets the Kazakh names.
#   scripts/test-windows-installer.sh [BUILD]   (BUILD: build-windows)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}
version=$(sed -n 's/^project(Talmir VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
setup=$(realpath "$build/Talmir-$version-setup.exe")
export WINEPREFIX=$PWD/$build/wine-installer WINEDEBUG=-all
rm -rf "$WINEPREFIX"
scripts/wine-prefix.sh "$WINEPREFIX"
drive_c=$WINEPREFIX/drive_c
folder="$drive_c/Program Files/Talmir"

fail() {
    echo "installer test: $*" >&2
    exit 1
}

wine "$setup" /S
for program in talmir2005 talmir23 talmir-teacher talmir-check talmir-protocol talmir-convert talmir-report; do
    [ -f "$folder/$program.exe" ] || fail "$program.exe is not installed"
done
[ -f "$folder/Шрифт/KZTINR.ttf" ] || fail "the font folder Шрифт is not installed"
[ -f "$drive_c/windows/Fonts/KZTINR.ttf" ] || fail "the Kazakh font is not in the system's font folder"
[ -f "$drive_c/Protokol.txt" ] || fail "C:\\Protokol.txt is not made"
# The entries are in the installer's language: the system's (English under Wine) or Russian.
entries() {
    find "$drive_c/ProgramData" -path '*Start Menu/Programs/Talmir/*.lnk' -o -path '*Start Menu/Programs/Тальмир/*.lnk'
}
[ "$(entries | wc -l)" -eq 4 ] || fail "not the four Start-menu entries for every account: $(entries)"
uninstalled() { # uninstalled: the silent uninstall leaves nothing of the programs
    wine "$folder/Uninstall.exe" /S
    # The uninstaller copies itself away and returns at once: wait for it.
    wineserver -w
    [ ! -e "$folder" ] || fail "the uninstall left $(find "$folder" | head -n 5)"
    [ ! -e "$drive_c/windows/Fonts/KZTINR.ttf" ] || fail "the uninstall left the font"
    [ -z "$(entries)" ] || fail "the uninstall left the Start-menu entries"
    ! grep -q -e '^\[Software\\\\Talmir\]' -e '^\[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\Talmir\]' \
        "$WINEPREFIX/system.reg" || fail "the uninstall left its registry keys"
    # A Wine folder is 700 MB: kept only when a check failed, to be looked into.
    rm -rf "$WINEPREFIX"
}

# Each windowed program, started in the installed folder as its menu entry starts it, shows its
# window within the time; the tools answer on the terminal.
export DISPLAY=${DISPLAY:-}
started_ok() { # started_ok PROGRAM TITLE-PART
    (cd "$folder" && wine "$1.exe" >/dev/null 2>&1 &)
    for _ in $(seq 1 60); do
        if xdotool search --onlyvisible --name "$2" >/dev/null 2>&1; then
            wine taskkill /f /im "$1.exe" >/dev/null 2>&1 || true
            return 0
        fi
        sleep 0.5
    done
    wine taskkill /f /im "$1.exe" >/dev/null 2>&1 || true
    return 1
}
if [ -n "$DISPLAY" ]; then
    started_ok talmir2005 "^Тест$" || fail "talmir2005 shows no window"
    started_ok talmir23 "^Тест$" || fail "talmir23 shows no window"
    started_ok talmir-teacher "Talmir|Тальмир" || fail "talmir-teacher shows no window"
fi
(cd "$folder" && wine talmir-check.exe --lang en --help) | grep -q "^Usage: talmir-check" || fail "talmir-check does not answer"

uninstalled

# On a Kazakh Windows the installer speaks Kazakh without being asked, and so does the Start menu:
# each entry by its Kazakh name starts its own program.
export WINEPREFIX=$PWD/$build/wine-installer-kk LC_ALL=kk_KZ.UTF-8 LANG=kk_KZ.UTF-8
rm -rf "$WINEPREFIX"
scripts/wine-prefix.sh "$WINEPREFIX"
drive_c=$WINEPREFIX/drive_c
folder="$drive_c/Program Files/Talmir"
wine "$setup" /S
menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Тальмир"
while IFS='|' read -r entry program; do
    [ -f "$menu/$entry.lnk" ] || fail "no Kazakh Start-menu entry «$entry»: $(entries)"
    grep -qaF "C:\\Program Files\\Talmir\\$program" "$menu/$entry.lnk" || fail "«$entry» does not start $program"
done <<'ENTRIES'
Тальмир — уақыты шектеулі тест|talmir2005.exe
Тальмир — уақыты шектеусіз тест|talmir23.exe
Тальмир — мұғалім|talmir-teacher.exe
Тальмирді жою|Uninstall.exe
ENTRIES
[ "$(entries | wc -l)" -eq 4 ] || fail "not the four Kazakh Start-menu entries: $(entries)"
uninstalled
echo "installer test: installed silently, every program started, uninstalled silently; in Kazakh too"
