#!/usr/bin/env bash
# The Windows installer and the portable zip, from the Windows build:
#   scripts/windows-package.sh [BUILD]   (BUILD: build-windows)
# writes BUILD/Talmir-<version>-setup.exe and BUILD/Talmir-<version>-portable.zip. The zip's
# folder holds what the installer installs, laid out the same, and runs from a USB stick: the
# programs start in it, beside the sample tests and "Шрифт".
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}
version=$(sed -n 's/^project(Talmir VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=Talmir-$version
stage=$build/stage/$name
rm -rf "$build/stage"
mkdir -p "$stage"
cp "$build"/editions/talmir2005.exe "$build"/editions/talmir23.exe "$build"/teacher/talmir-teacher.exe \
    "$build"/tools/*/talmir-*.exe "$stage/"
x86_64-w64-mingw32-strip "$stage"/*.exe
cp examples/*.txt "$stage/"
cp -r "$build/run/Шрифт" "$stage/"
cp LICENSE "$stage/LICENSE.txt"

makensis -V2 -DVERSION="$version" -DSTAGE="$(realpath "$stage")" -DOUTPUT="$(realpath "$build")/$name-setup.exe" \
    packaging/windows/talmir.nsi
rm -f "$build/$name-portable.zip"
(cd "$build/stage" && zip -qr9 "../$name-portable.zip" "$name")
echo "$build/$name-setup.exe"
echo "$build/$name-portable.zip"
