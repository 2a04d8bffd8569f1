#!/usr/bin/env bash
# Set-up, build, run and test on a fresh Debian 12 machine.
#   ./dev.sh run timed      build and start talmir2005 (the timed edition)
#   ./dev.sh run untimed    build and start talmir23 (the untimed edition)
#   ./dev.sh run teacher    build and start talmir-teacher (the test editor)
#   ./dev.sh test           build and run every test
# Each command first installs what is missing, with apt-get (as root, or through sudo).
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
    libsimdjson-dev
    python3 python3-fonttools fonts-dejavu-core fonts-liberation fonts-liberation2
    xvfb xauth
    clang libclang-rt-14-dev clang-format
    git
    dpkg-dev file help2man
    desktop-file-utils x11-utils xdotool
    chromium
    libxlsxwriter-dev python3-openpyxl
)

install_missing() {
    local missing=()
    for package in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

# The builds are the presets of CMakePresets.json, so that `cmake --preset NAME` by hand gives
# the same: default (build/), ci (build/ with warnings as errors), asan (build-asan/), fuzz
# (build-fuzz/).
build() { # build PRESET [cmake --build options...]
    local preset=$1
    shift
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" --parallel "$@"
}

run_tests() { # run_tests PRESET
    ctest --preset "$1" --parallel "$(nproc)"
}

# Every tracked C++ file in the project's clang-format style; the first one that is not fails the run.
check_format() {
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
}

# libFuzzer on one target for SECONDS, seeded with the files (not the subfolders) of the folder
# SEEDS. Only the fuzz targets are built: the windows play no part in them.
fuzz() { # fuzz TARGET SEEDS SECONDS
    local target=$1 seeds=$2 seconds=$3 dir=build-fuzz
    build fuzz --target "$target"
    local corpus="$dir/corpus/$target"
    mkdir -p "$corpus"
    find "$seeds" -maxdepth 1 -type f -exec cp -t "$corpus" {} +
    # The run's own log is long; on a crash its tail holds the fault and the input that raised it.
    if ! "$dir/tools/fuzz/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$dir/$target-" "$corpus" >"$dir/$target.log" 2>&1; then
        tail -n 60 "$dir/$target.log"
        return 1
    fi
    tail -n 12 "$dir/$target.log"
}

command=${1:-}
case "$command" in
run)
    case "${2:-}" in
    timed) program=editions/talmir2005 ;;
    untimed) program=editions/talmir23 ;;
    teacher) program=teacher/talmir-teacher ;;
    *) echo "usage: $0 run timed|untimed|teacher" >&2; exit 64 ;;
    esac
    install_missing
    build default
    # The program starts among the sample tests, beside the Kazakh font folder.
    cd build/run
    exec "../$program"
    ;;
test)
    install_missing
    check_format
    build ci
    run_tests ci
    # The Debian package, unpacked into a scratch root, starts both programs from their menu entries.
    scripts/test-package.sh build
    # The same tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
    build asan
    run_tests asan
    fuzz fuzz_loader examples 60
    fuzz fuzz_aiken_reader tests/data/convert/aiken 25
    fuzz fuzz_gift_reader tests/data/convert/gift 25
    fuzz fuzz_results_log tests/data/results_log 30
    fuzz fuzz_protocol_reader tests/data 30
    ;;
*)
    echo "usage: $0 run timed|untimed|teacher | test" >&2
    exit 64
    ;;
esac
