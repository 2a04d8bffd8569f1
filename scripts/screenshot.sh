#!/usr/bin/env bash
# Screenshot of one edition's main window as a pupil sees it, under a virtual X display.
#   scripts/screenshot.sh timed|untimed OUT.png [BUILD_DIR]
# The program starts in BUILD_DIR/run (default build/run), among the sample tests. A scratch
# XDG_DATA_HOME keeps the user's own protocol file and fonts out of it, unless TALMIR_KEEP_HOME=1.
set -euo pipefail

if [ "${1:-}" = --inside ]; then # runs on the virtual display
    build=$2 program=$3 out=$4
    cd "$build/run"
    "$build/editions/$program" &
    pid=$!
    id=""
    for _ in $(seq 50); do
        id=$(xwininfo -root -tree | awk '/"Тест"/ {print $1; exit}')
        [ -n "$id" ] && break
        sleep 0.1
    done
    [ -n "$id" ] || { echo "no window appeared" >&2; kill "$pid"; exit 1; }
    sleep 0.5 # let it finish its first paint
    import -window "$id" "$out"
    kill "$pid"
    exit 0
fi

edition=${1:?timed or untimed}
out=$(realpath -m "${2:?output PNG}")
build=$(realpath "${3:-build}")
case "$edition" in
timed) program=talmir2005 ;;
untimed) program=talmir23 ;;
*) echo "usage: $0 timed|untimed OUT.png [BUILD_DIR]" >&2; exit 64 ;;
esac
for tool in xvfb-run import xwininfo; do
    command -v "$tool" >/dev/null || { echo "$0: needs $tool (xvfb, imagemagick, x11-utils)" >&2; exit 2; }
done

if [ "${TALMIR_KEEP_HOME:-0}" != 1 ]; then
    XDG_DATA_HOME=$(mktemp -d)
    export XDG_DATA_HOME
    trap 'rm -rf "$XDG_DATA_HOME"' EXIT
fi

xvfb-run -a -s "-screen 0 1024x768x24" "$0" --inside "$build" "$program" "$out"
echo "$out"
