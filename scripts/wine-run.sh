#!/usr/bin/env bash
# Runs a Windows program of build-windows/ under Wine, as CTest's emulator there:
#   scripts/wine-run.sh PROGRAM.exe [ARGUMENTS...]
# Wine hands no QT_* variable on to the program, so they are set again inside a cmd of its own.
# A Qt Test program with no console of its own writes its log to the debug channel: it writes it
# to a pipe instead, shown here after what the program printed when it ends. The exit status is
# the program's.
set -uo pipefail
program=$1
shift
export WINEDEBUG=${WINEDEBUG:--all}
# Wine's server and its own programs (services, the desktop) are started here with none of the
# test's output: the wine that starts them hands them its output, which they hold open until the
# server ends after the last program, so a test that happened to start them (winepath does too)
# would last until every test after it had ended (past CTest's timeout). As Wine's own, the server
# ends a few seconds after the last program (its desktop is on the X display of the time). Under
# scripts/windows-tests.sh, which starts them for the whole run, this finds them running.
prefix=${WINEPREFIX:-$HOME/.wine}
if [ -d "$prefix" ]; then
    # (They must not inherit the lock either, or they would hold it while they run.)
    (
        flock 9
        if wineserver -p3 </dev/null >/dev/null 2>&1 9<&-; then
            wine cmd /c exit </dev/null >/dev/null 2>&1 9<&-
        fi
    ) 9<"$prefix"
fi
# Wine quotes an argument that holds a blank or a quote mark, which cmd then reads as one command:
# every part goes as a word of its own, and none may hold a blank.
command=(cmd /c)
while IFS='=' read -r name value; do
    command+=("set" "$name=$value&&")
done < <(env | grep '^QT_')
arguments=("$@")
# What the program prints, and its Qt Test log, each go through a pipe into a scratch file cut at
# TALMIR_WINE_OUTPUT_LIMIT bytes: a child that loops on a question it cannot be answered must not
# fill the disk (what comes past the cut is lost; the exit status stays the program's).
limit=${TALMIR_WINE_OUTPUT_LIMIT:-8000000}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
readers=()
capture() { # capture NAME: $scratch/NAME, a pipe read into $scratch/NAME.txt
    mkfifo "$scratch/$1"
    head -c "$limit" <"$scratch/$1" >"$scratch/$1.txt" &
    readers+=($!)
}
capture output
case "$(basename "$program")" in
tst_*)
    capture log
    arguments+=(-o "$(winepath -w "$scratch/log"),txt")
    ;;
esac
# A program that hangs is ended after TALMIR_WINE_TIMEOUT seconds (killed 10 s later if it is
# still there), in Wine too.
timeout -k 10 "${TALMIR_WINE_TIMEOUT:-200}" wine "${command[@]}" "$(winepath -w "$program")" "${arguments[@]}" \
    >"$scratch/output" 2>&1
status=$?
if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    timeout 30 wine taskkill /f /im "$(basename "$program")" >/dev/null 2>&1
    echo "$(basename "$program"): ended after ${TALMIR_WINE_TIMEOUT:-200} s" >&2
fi
# Whatever the program wrote is in the pipes now. A program it started and left running (ended with
# the wineserver, at the end of the run) may hold them open still: what that one writes later is
# not waited for. Opening a pipe for reading and writing never waits, and ends a reader whose
# writer never came.
for pipe in "$scratch"/output "$scratch"/log; do
    [ -p "$pipe" ] && : <>"$pipe"
done
for _ in $(seq 20); do
    kill -0 "${readers[@]}" 2>/dev/null || break
    sleep 0.1
done
kill "${readers[@]}" 2>/dev/null
wait
for name in output log; do
    [ -f "$scratch/$name.txt" ] || continue
    cat "$scratch/$name.txt"
    if [ "$(stat -c %s "$scratch/$name.txt")" -ge "$limit" ]; then
        echo "$(basename "$program"): its $name was cut at $limit bytes" >&2
    fi
done
exit "$status"
