#!/usr/bin/env bash
# Screenshots of talmir-teacher as a teacher sees it, under a virtual X display: each school screen
# size (1024x768, 1920x1080) in each interface language, the editor and the lab tab's four views.
#   scripts/teacher_screenshots.sh OUT_FOLDER [BUILD_DIR]
# A scratch results folder gets 48 made-up runs of the Russian and then of the Kazakh sample test
# (build/tests/lab_writer, through the engine), so that the lab tab shows the Kazakh one, the latest
# taken, and the editor the figures beside the questions of the test it has open: the Kazakh sample
# in the Kazakh interface, the Russian one otherwise. Writes
# OUT_FOLDER/teacher-<lang>-<width>x<height>-{editor,now,journal,questions,classes}.png, grabbed by
# Qt (build/tests/lab_screenshot). A scratch home keeps the user's own settings and results out of it.
set -euo pipefail

out=$(realpath -m "${1:?output folder}")
build=$(realpath "${2:-build}")
command -v xvfb-run >/dev/null || { echo "$0: needs xvfb-run (xvfb)" >&2; exit 2; }
for helper in lab_writer lab_screenshot; do
    [ -x "$build/tests/$helper" ] || { echo "$0: no $build/tests/$helper: build the tests first" >&2; exit 2; }
done
mkdir -p "$out"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch/data XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch
russian=$build/run/talmir23_География.txt
kazakh=$build/run/talmir23_Қазақ_тілі.txt
"$build/tests/lab_writer" "$scratch/results" 12 48 1 "$russian"
"$build/tests/lab_writer" "$scratch/results" 12 48 1 "$kazakh"
for size in 1024x768 1920x1080; do
    for lang in ru kk en; do
        test=$russian
        [ "$lang" = kk ] && test=$kazakh
        xvfb-run -a -s "-screen 0 ${size}x24" "$build/tests/lab_screenshot" "$scratch/results" \
            "$out/teacher-$lang-$size" 2 "$lang" "$size" "$test" 2>/dev/null
        echo "$out/teacher-$lang-$size-*.png"
    done
done
