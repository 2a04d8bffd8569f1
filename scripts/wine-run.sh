#!/usr/bin/env bash
# Runs a Windows program of build-windows/ under Wine, as CTest's emulator there:
#   scripts/wine-run.sh PROGRAM.exe [ARGUMENTS...]
# Wine hands no QT_* variable on to the program, so they are set again inside a cmd of its own.
# A Qt Test program with no console of its own writes its log to the debug channel: it writes it
# to a file instead, shown here when it ends. The exit status is the program's.
set -uo pipefail
program=$1
shift
export WINEDEBUG=${WINEDEBUG:--all}
# Wine quotes an argument that holds a blank or a quote mark, which cmd then reads as one command:
# every part goes as a word of its own, and none may hold a blank.
command=(cmd /c)
while IFS='=' read -r name value; do
    command+=("set" "$name=$value&&")
done < <(env | grep '^QT_')
arguments=("$@")
log=
case "$(basename "$program")" in
tst_*)
    log=$(mktemp --suffix=.txt)
    arguments+=(-o "$(winepath -w "$log"),txt")
    ;;
esac
# A program that hangs is ended after TALMIR_WINE_TIMEOUT seconds, in Wine too, so that nothing of
# it is left holding the test's output open. What it prints is cut at TALMIR_WINE_OUTPUT_LIMIT
# bytes: a child that loops on a question it cannot be answered must not fill the disk with the
# test's log (the cut ends the writer, and the test fails).
limit=${TALMIR_WINE_OUTPUT_LIMIT:-8000000}
timeout "${TALMIR_WINE_TIMEOUT:-200}" wine "${command[@]}" "$(winepath -w "$program")" "${arguments[@]}" 2>&1 |
    head -c "$limit"
status=${PIPESTATUS[0]}
if [ "$status" -eq 141 ]; then
    echo "$(basename "$program"): its output was cut at $limit bytes" >&2
fi
if [ "$status" -eq 124 ]; then
    wine taskkill /f /im "$(basename "$program")" >/dev/null 2>&1
    echo "$(basename "$program"): ended after ${TALMIR_WINE_TIMEOUT:-200} s" >&2
fi
if [ -n "$log" ]; then
    head -c "$limit" "$log"
    rm -f "$log"
fi
exit "$status"
