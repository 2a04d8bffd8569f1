#!/usr/bin/env bash
# Runs a Windows program of build-windows/ under Wine, as CTest's emulator there:
#   scripts/wine-run.sh PROGRAM.exe [ARGUMENTS...]
# Wine hands no QT_* variable on to the program, so they are set again inside a cmd of its own.
# A Qt Test program with no console of its own writes its log to the debug channel: it writes it
# to a pipe instead, kept here and shown when it ends. The exit status is the program's.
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
# What the program prints, and its Qt Test log, are each cut at TALMIR_WINE_OUTPUT_LIMIT bytes: a
# child that loops on a question it cannot be answered must not fill the disk with the test's log
# (what comes past the cut is lost; the exit status stays the program's). The log goes through a
# pipe, so that not even its scratch copy grows past the limit.
limit=${TALMIR_WINE_OUTPUT_LIMIT:-8000000}
log=
case "$(basename "$program")" in
tst_*)
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    log=$scratch/log.txt
    mkfifo "$scratch/pipe"
    head -c "$limit" <"$scratch/pipe" >"$log" &
    reader=$!
    arguments+=(-o "$(winepath -w "$scratch/pipe"),txt")
    ;;
esac
# A program that hangs is ended after TALMIR_WINE_TIMEOUT seconds (killed 10 s later if it is
# still there), in Wine too, so that nothing of it is left holding the test's output open.
timeout -k 10 "${TALMIR_WINE_TIMEOUT:-200}" wine "${command[@]}" "$(winepath -w "$program")" "${arguments[@]}" 2>&1 |
    head -c "$limit"
status=${PIPESTATUS[0]}
if [ "$status" -eq 141 ]; then
    echo "$(basename "$program"): its output was cut at $limit bytes" >&2
fi
if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    timeout 30 wine taskkill /f /im "$(basename "$program")" >/dev/null 2>&1
    echo "$(basename "$program"): ended after ${TALMIR_WINE_TIMEOUT:-200} s" >&2
    # What is left of it may still hold its log open: the log so far is all there will be.
    [ -z "$log" ] || kill "$reader" 2>/dev/null
fi
if [ -n "$log" ]; then
    # A program that never opened its log leaves the reader waiting for a writer: this opening,
    # which never waits, ends it.
    : <>"$scratch/pipe"
    wait "$reader"
    cat "$log"
    if [ "$(stat -c %s "$log")" -ge "$limit" ]; then
        echo "$(basename "$program"): its log was cut at $limit bytes" >&2
    fi
fi
exit "$status"
