#!/usr/bin/env bash
# Start-up of talmir2005.exe against a bare Qt window built the same way, both under Wine on Xvfb
# with a warm wineserver: the seconds from the start until the window is on the screen (xdotool
# sees it), the median of RUNS runs each.
#   bench/windows/startup.sh [RUNS]   (after ./dev.sh windows; run it under xvfb-run)
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-9}
build=build-windows
export WINEPREFIX=$PWD/$build/wine WINEDEBUG=-all
TALMIR_WINDOWS_PREFIXES=$(scripts/windows-deps.sh)
cmake -S bench/windows -B "$build/bare" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/x86_64-w64-mingw32.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$TALMIR_WINDOWS_PREFIXES" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >/dev/null
cmake --build "$build/bare" >/dev/null
wineserver -p 60 >/dev/null 2>&1 || true # keeps the server up between runs (one may be up already)
wine cmd /c exit 0

seconds_to_window() { # seconds_to_window PROGRAM.exe TITLE
    local started ended
    started=$(date +%s.%N)
    wine "$1" >/dev/null 2>&1 &
    until xdotool search --onlyvisible --name "$2" >/dev/null 2>&1; do sleep 0.01; done
    ended=$(date +%s.%N)
    wine taskkill /f /im "$(basename "$1")" >/dev/null 2>&1 || true
    wait
    echo "$ended - $started" | bc
}

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

bare=$(for _ in $(seq "$runs"); do seconds_to_window "$build/bare/bare_window.exe" '^bare$'; done | median)
program=$(cd "$build/run" && for _ in $(seq "$runs"); do seconds_to_window ../editions/talmir2005.exe '^Тест$'; done | median)
echo "bare Qt window: $bare s; talmir2005: $program s; ratio $(echo "scale=2; $program / $bare" | bc)"
