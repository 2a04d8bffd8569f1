#!/usr/bin/env bash
# Set-up, build, run and test on a fresh Debian 12 machine.
#   ./dev.sh run timed      build and start talmir2005 (the timed edition)
#   ./dev.sh run untimed    build and start talmir23 (the untimed edition)
#   ./dev.sh run teacher    build and start talmir-teacher (the test editor)
#   ./dev.sh test           build and run every test, for Debian and then for Windows
#   ./dev.sh windows        cross-build for 64-bit Windows, test under Wine, make the installer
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
    dpkg-dev file help2man lintian
    desktop-file-utils x11-utils xdotool
    chromium
    libxlsxwriter-dev libminizip-dev python3-openpyxl
    postgresql
    locales
)

# The locales of the schools' computers, which write a decimal comma: the tests run the tools in them.
LOCALES=(ru_RU.UTF-8 kk_KZ.UTF-8)

# What the Windows build adds: the cross compilers, zlib for them, Wine to run the tests and the
# programs, NSIS for the installer. Qt, simdjson and libxlsxwriter are built from Debian's source
# packages (scripts/windows-deps.sh).
WINDOWS_PACKAGES=(
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix libz-mingw-w64-dev
    wine wine64 nsis zip
)

# Debian's source packages for the machine's own suites, in a file of their own.
DEB_SRC_LIST=/etc/apt/sources.list.d/talmir-deb-src.sources

add_deb_src() {
    [ -e "$DEB_SRC_LIST" ] && return
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    local suites
    suites=$(. /etc/os-release && echo "$VERSION_CODENAME $VERSION_CODENAME-updates")
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
        "$suites" | "${sudo[@]}" tee "$DEB_SRC_LIST" >/dev/null
    "${sudo[@]}" apt-get update
}

install_missing() { # install_missing [PACKAGE...]: PACKAGES and these
    local missing=()
    for package in "${PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

generate_locales() {
    local name missing=()
    for name in "${LOCALES[@]}"; do
        # `locale -a` spells UTF-8 as utf8.
        locale -a | grep -qx "${name%.UTF-8}.utf8" || missing+=("$name")
    done
    [ ${#missing[@]} -eq 0 ] && return
    echo "Generating locales: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    for name in "${missing[@]}"; do
        grep -qx "$name UTF-8" /etc/locale.gen || echo "$name UTF-8" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
    done
    "${sudo[@]}" locale-gen
}

prepare() {
    install_missing
    generate_locales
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

# Runs a stage of ./dev.sh test, named first and timed at its end, so that a long run shows where
# it is and where the time went.
stage() { # stage NAME COMMAND...
    local name=$1 started=$SECONDS
    shift
    echo "== $name"
    "$@"
    echo "== $name: $((SECONDS - started)) s"
}

# The fuzz targets, each with the folder whose files (not its subfolders) seed it and its seconds.
FUZZ_RUNS=(
    "fuzz_loader examples 60"
    "fuzz_aiken_reader tests/data/convert/aiken 25"
    "fuzz_gift_reader tests/data/convert/gift 25"
    "fuzz_results_log tests/data/results_log 30"
    "fuzz_line_readers tests/data/results_log 30"
    "fuzz_protocol_reader tests/data 30"
)

# libFuzzer on one built target for SECONDS; its long log goes to build-fuzz/TARGET.log.
fuzz_one() { # fuzz_one TARGET SEEDS SECONDS
    local target=$1 seeds=$2 seconds=$3 dir=build-fuzz
    local corpus="$dir/corpus/$target"
    mkdir -p "$corpus"
    find "$seeds" -maxdepth 1 -type f -exec cp -t "$corpus" {} +
    "$dir/tools/fuzz/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$dir/$target-" "$corpus" >"$dir/$target.log" 2>&1
}

# Builds every fuzz target in one call (only they: the windows play no part in them), then runs them
# side by side, each for its own seconds. On a crash the tail of that target's log holds the fault
# and the input that raised it.
fuzz_all() {
    local targets=() pids=() run failed=0
    for run in "${FUZZ_RUNS[@]}"; do
        targets+=("${run%% *}")
    done
    build fuzz --target "${targets[@]}"
    for run in "${FUZZ_RUNS[@]}"; do
        # shellcheck disable=SC2086 # a run is TARGET SEEDS SECONDS, split on purpose
        fuzz_one $run &
        pids+=($!)
    done
    for i in "${!pids[@]}"; do
        if wait "${pids[$i]}"; then
            echo "-- ${targets[$i]}"
            tail -n 12 "build-fuzz/${targets[$i]}.log"
        else
            echo "-- ${targets[$i]} FAILED"
            tail -n 60 "build-fuzz/${targets[$i]}.log"
            failed=1
        fi
    done
    return "$failed"
}

# The Windows build in build-windows/, as stages of their own: the packages and the source
# packages' list, the libraries it needs (cached under ~/.cache/talmir), the build, the installer
# and the portable zip with a silent install, start and uninstall under Wine, then the tests under
# Wine (scripts/windows-tests.sh). Both run on Xvfb: Wine draws even the hidden windows of Qt's
# tests on a display. The installer comes before the tests, so that a failing test still leaves it
# made.
windows_packages() {
    install_missing "${WINDOWS_PACKAGES[@]}"
    add_deb_src
}

windows_libraries() {
    TALMIR_WINDOWS_PREFIXES=$(scripts/windows-deps.sh)
    export TALMIR_WINDOWS_PREFIXES
}

windows_build() {
    cmake --preset windows >/dev/null
    cmake --build --preset windows --parallel
}

on_display() { # on_display COMMAND...: on a display of its own
    xvfb-run -a -s '-screen 0 1024x768x24' "$@"
}

windows_package() {
    scripts/windows-package.sh build-windows
    on_display scripts/test-windows-installer.sh build-windows
}

windows_stages() {
    stage "packages (windows)" windows_packages
    stage "libraries (windows)" windows_libraries
    stage "build (windows)" windows_build
    stage "installer (windows)" windows_package
    stage "tests (windows, under Wine)" on_display scripts/windows-tests.sh build-windows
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
    prepare
    build default
    # The program starts among the sample tests, beside the Kazakh font folder.
    cd build/run
    exec "../$program"
    ;;
test)
    started=$SECONDS
    stage "packages" prepare
    stage "format" check_format
    stage "build (ci)" build ci
    stage "tests (ci)" run_tests ci
    # The Debian package, built in build-package with the release settings of scripts/package.sh,
    # unpacked into a scratch root, starts both programs from their menu entries.
    stage "package" scripts/test-package.sh
    # The same tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
    stage "build (asan)" build asan
    stage "tests (asan)" run_tests asan
    stage "fuzz" fuzz_all
    # The Windows build, its installer and its tests under Wine, as ./dev.sh windows makes them.
    windows_stages
    echo "== all stages passed: $((SECONDS - started)) s"
    ;;
windows)
    windows_stages
    ;;
*)
    echo "usage: $0 run timed|untimed|teacher | test | windows" >&2
    exit 64
    ;;
esac
