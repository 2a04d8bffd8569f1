#!/usr/bin/env bash
# End-to-end check of the Kazakh display font on a machine without it, under a virtual X display:
# "Каз" warns, "Орнату" copies the built font into the font folder, and the program started again
# finds it and draws the Kazakh letters. Saves a picture of the first question before and after.
#   scripts/kazakh_font_check.sh [BUILD_DIR] [OUT_DIR]
# HOME, XDG_DATA_HOME and XDG_CACHE_HOME point at a scratch folder, so the user's own fonts,
# font cache and protocol file stay untouched. The pointer positions follow the window layout.
set -euo pipefail

if [ "${1:-}" = --inside ]; then # runs on the virtual display
    build=$2 out=$3
    cd "$build/run"
    window() { xwininfo -root -tree | awk -v name="\"$1\":" '$2 == name {print $1; exit}'; }
    wait_for() { # wait_for CAPTION
        for _ in $(seq 50); do
            [ -n "$(window "$1")" ] && return 0
            sleep 0.1
        done
        echo "no window \"$1\" appeared" >&2
        return 1
    }
    click() { xdotool mousemove "$1" "$2" click 1; sleep 0.4; }
    start() {
        "$build/editions/talmir2005" &
        pid=$!
        wait_for "Тест"
        sleep 0.5
    }
    choose_kazakh() { click 142 56; click 164 99; sleep 0.4; }
    # Opens the Kazakh sample test, registers and shows the first question; saves the window.
    first_question() { # first_question OUT.png
        click 100 56
        click 140 77
        wait_for "Open"
        xdotool key ctrl+a
        xdotool type --delay 20 "$PWD/$(ls -- *Қазақ* | grep talmir2005 | head -1)"
        xdotool key Return
        sleep 0.5
        click 241 451
        wait_for "Тіркелу"
        for text in 9 "Aliev Nurlan" 12 A; do
            xdotool type --delay 20 "$text"
            xdotool key Tab
        done
        click 406 273
        click 241 411
        sleep 0.5
        import -window "$(window "Тест")" "$1"
    }

    start
    choose_kazakh
    [ -n "$(window "Тальмир")" ] || { echo "FAIL: no warning without the font" >&2; exit 1; }
    xdotool key Return
    first_question "$out/kazakh-font-missing.png"
    click 188 56
    click 215 77 # Шрифт → Орнату
    # The copy runs on its own; wait until it is complete before fontconfig looks at it.
    for _ in $(seq 50); do
        cmp -s Шрифт/KZTINR.ttf "$XDG_DATA_HOME/fonts/KZTINR.ttf" &&
            cmp -s Шрифт/KZTINRB.ttf "$XDG_DATA_HOME/fonts/KZTINRB.ttf" && break
        sleep 0.1
    done
    kill "$pid"
    fc-list | grep -q "KZ Times New Roman" || { echo "FAIL: fontconfig does not see the copied font" >&2; exit 1; }

    start
    choose_kazakh
    [ -z "$(window "Тальмир")" ] || { echo "FAIL: warning although the font is installed" >&2; exit 1; }
    first_question "$out/kazakh-font-installed.png"
    kill "$pid"
    echo "OK: warned without the font, copied it, found it after the restart"
    exit 0
fi

build=$(realpath "${1:-build}")
out=$(realpath -m "${2:-docs/screenshots}")
for tool in xvfb-run import xwininfo xdotool fc-list; do
    command -v "$tool" >/dev/null || { echo "$0: needs $tool (xvfb, imagemagick, x11-utils, xdotool, fontconfig)" >&2; exit 2; }
done
mkdir -p "$out"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME=$scratch XDG_DATA_HOME=$scratch/data XDG_CACHE_HOME=$scratch/cache
xvfb-run -a -s "-screen 0 1024x768x24" "$(realpath "$0")" --inside "$build" "$out"
