#!/usr/bin/env bash
# Builds the Debian package: both programs, the teacher tools, the Kazakh font folder,
# the sample tests, the licences, and a menu entry with an icon for each edition.
#   scripts/package.sh [BUILD_DIR]    (default build-package)
# The package installs under /usr, so the build directory is configured with that prefix; a new one
# is a release build without the tests and benchmarks, an existing one keeps its other settings. The last line printed is the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."

dir=${1:-build-package}
options=(-DCMAKE_INSTALL_PREFIX=/usr)
[ -f "$dir/CMakeCache.txt" ] || options+=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DTALMIR_BENCHMARKS=OFF -DTALMIR_TESTS=OFF)
cmake -S . -B "$dir" "${options[@]}" >&2
cmake --build "$dir" --parallel >&2
rm -f "$dir"/talmir_*.deb
(cd "$dir" && cpack -G DEB >&2)
realpath "$dir"/talmir_*.deb
