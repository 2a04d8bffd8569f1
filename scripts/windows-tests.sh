#!/usr/bin/env bash
# The Windows build's tests under Wine, as ./dev.sh runs them, on a display (Wine draws even the
# hidden windows of Qt's tests):
#   xvfb-run -a -s '-screen 0 1024x768x24' scripts/windows-tests.sh [BUILD [ctest options...]]
# (BUILD: build-windows). The tests run in BUILD/wine, made ready by scripts/wine-prefix.sh, as
# many at a time as there are cores. One wineserver serves them all: started before the first and
# ended with the run, however it ends, with whatever a test left running. Wine's own background
# programs (services, the desktop window) start with it, here, on this display: started by the
# first test instead, they would hold that test's output open, and CTest would wait on it until
# the test's time ran out.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}
shift || true
export WINEPREFIX=$PWD/$build/wine WINEDEBUG=-all
scripts/wine-prefix.sh "$WINEPREFIX"
wineserver -p
trap 'wineserver -k 2>/dev/null; wineserver -w' EXIT
wineboot >/dev/null 2>&1
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 240 "$@"
