#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian, unpacks it into a scratch root (dpkg -x,
# nothing is installed on this machine), and starts each edition once the way its menu entry does, under Xvfb: from the entry's
# Path, which must hold the font folder "Шрифт". Passes when each reaches its main window: "Тест"
# for the editions, "Untitled — Talmir: teacher" for talmir-teacher on a new test (in a scratch
# home, so in English).
#   scripts/test-package.sh [BUILD_DIR]
set -euo pipefail

if [ "${1:-}" = --inside ]; then # runs on the virtual display: --inside FOLDER PROGRAM TITLE
    cd "$2"
    "$3" &
    pid=$!
    deadline=$((SECONDS + 20))
    until xwininfo -root -tree | grep -qF "\"$4\""; do
        if ! kill -0 "$pid" 2>/dev/null || [ "$SECONDS" -ge "$deadline" ]; then
            echo "$3: no main window appeared" >&2
            kill "$pid" 2>/dev/null || true
            exit 1
        fi
        sleep 0.2
    done
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    exit 0
fi

cd "$(dirname "$0")/.."
deb=$(scripts/package.sh "${1:-build-package}" | tail -n 1)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
dpkg -x "$deb" "$root"
mkdir -m 700 "$scratch/runtime"
echo "Unpacked $(basename "$deb") into a scratch root"

for tool in talmir-check talmir-protocol talmir-convert talmir-report talmir-teacher talmir-district; do
    [ -x "$root/usr/bin/$tool" ] || { echo "missing: /usr/bin/$tool" >&2; exit 1; }
done
desktop-file-validate "$root"/usr/share/applications/*.desktop
# Debian's own checks of the package: none of its errors (the long description among them).
lintian --fail-on error "$deb"
for program in talmir2005 talmir23 talmir-check talmir-protocol talmir-convert talmir-report talmir-teacher talmir-district; do
    page=$root/usr/share/man/man1/$program.1.gz
    zcat "$page" | grep -q "^\.SH NAME" || { echo "no manual page: $page" >&2; exit 1; }
done
doc=$root/usr/share/doc/talmir
grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" "$doc/copyright" &&
    grep -qx "License: Expat" "$doc/copyright" && grep -qx "License: OFL-1.1" "$doc/copyright" ||
    { echo "$doc/copyright: not the machine-readable format with both licences" >&2; exit 1; }
zcat "$doc/changelog.gz" | head -n 1 | grep -q "^talmir (" || { echo "no changelog in $doc" >&2; exit 1; }
echo "Manual pages, copyright and changelog are in the package"
for program in talmir2005 talmir23 talmir-teacher; do
    entry=$root/usr/share/applications/$program.desktop
    exec=$(sed -n 's/^Exec=//p' "$entry" | sed 's/ %f$//')
    title=$([ "$program" = talmir-teacher ] && echo "Untitled — Talmir: teacher" || echo "Тест")
    folder=$(sed -n 's/^Path=//p' "$entry")
    [ -d "$root$folder/Шрифт" ] || { echo "$entry: no Шрифт in its Path $folder" >&2; exit 1; }
    [ -f "$root/usr/share/icons/hicolor/scalable/apps/$program.svg" ] || { echo "no icon for $program" >&2; exit 1; }
    # Scratch folders keep the user's own protocol file and fonts out of it.
    XDG_DATA_HOME=$scratch/home XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch/runtime LANG=C.UTF-8 \
        LANGUAGE= LC_ALL= xvfb-run -a "$0" --inside "$root$folder" "$root$exec" "$title"
    echo "$program reached its main window"
done
