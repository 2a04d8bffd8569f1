#!/usr/bin/env bash
# Screenshots of talmir-teacher's editor as a teacher sees it, under a virtual X display: each
# school screen size (1024x768, 1920x1080) in each interface language, on a sample test.
#   scripts/teacher_screenshots.sh OUT_FOLDER [BUILD_DIR] [TEST_FILE]
# Writes OUT_FOLDER/teacher-<lang>-<width>x<height>.png. A scratch home keeps the user's own
# settings and results out of it.
set -euo pipefail

if [ "${1:-}" = --inside ]; then # on the virtual display: --inside BUILD FILE SIZE OUT
    build=$2 file=$3 size=$4 out=$5
    cd "$build/run"
    "$build/teacher/talmir-teacher" "$file" &
    pid=$!
    id=""
    for _ in $(seq 50); do
        id=$(xdotool search --name '^(Тальмир|Talmir): ' 2>/dev/null | head -n 1 || true)
        [ -n "$id" ] && break
        sleep 0.1
    done
    [ -n "$id" ] || { echo "no window appeared" >&2; kill "$pid"; exit 1; }
    xdotool windowmove "$id" 0 0 windowsize "$id" "${size%x*}" "${size#*x}"
    sleep 1 # let it lay out and paint
    import -window root "$out"
    kill "$pid"
    exit 0
fi

out=$(realpath -m "${1:?output folder}")
build=$(realpath "${2:-build}")
file=$(realpath "${3:-$build/run/talmir2005_Қазақ_тілі.txt}")
for tool in xvfb-run import xdotool; do
    command -v "$tool" >/dev/null || { echo "$0: needs $tool (xvfb, imagemagick, xdotool)" >&2; exit 2; }
done
mkdir -p "$out"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for size in 1024x768 1920x1080; do
    for lang in ru kk en; do
        mkdir -p "$scratch/$lang/talmir"
        printf '[interface]\nlanguage=%s\n' "$lang" >"$scratch/$lang/talmir/talmir-teacher.conf"
        XDG_CONFIG_HOME=$scratch/$lang XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch \
            xvfb-run -a -s "-screen 0 ${size}x24" "$0" --inside "$build" "$file" "$size" \
            "$out/teacher-$lang-$size.png"
        echo "$out/teacher-$lang-$size.png"
    done
done
