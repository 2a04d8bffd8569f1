#!/usr/bin/env bash
# Cross-builds for 64-bit Windows the libraries Debian does not package for mingw-w64: Qt's base
# (Core, Gui, Widgets, Test and the Windows platform plugin, static), simdjson, libxlsxwriter and
# minizip, each from Debian's own source package. Each goes once into a folder of its own under
# ~/.cache/talmir/mingw/, named by its Debian version, so that later runs on the same machine
# (and a newer version of one library) rebuild only what changed.
#   scripts/windows-deps.sh          build what is missing, then print the CMAKE_PREFIX_PATH to use
# Needs the packages of ./dev.sh windows and a deb-src line for the machine's suites
# (./dev.sh windows writes one into /etc/apt/sources.list.d/talmir-deb-src.sources).
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/.."
source_root=$PWD

cache=${TALMIR_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/talmir}/mingw
toolchain=$source_root/cmake/x86_64-w64-mingw32.cmake
jobs=${TALMIR_JOBS:-$(nproc)}
mkdir -p "$cache"

# The version apt-get source would fetch, read from the name of its .dsc file.
source_version() { # source_version PACKAGE
    apt-get source --print-uris "$1" 2>/dev/null |
        sed -n "s/^'[^']*\/$1_\([^']*\)\.dsc'.*/\1/p" | sed 's/%2[bB]/+/g' | head -n 1
}

# Fetches and unpacks PACKAGE's source (with Debian's patches applied) into a scratch folder and
# prints the path of the unpacked tree.
unpack_source() { # unpack_source PACKAGE WORK
    local package=$1 work=$2
    mkdir -p "$work"
    # The candidate version, the one source_version read (its name there has no epoch).
    (cd "$work" && apt-get source -q "$package" >&2)
    find "$work" -mindepth 1 -maxdepth 1 -type d | head -n 1
}

# Builds PACKAGE into $cache/PACKAGE-VERSION with BUILD (a function given the source tree and the
# prefix), unless a finished build is there already; prints the prefix.
cached_build() { # cached_build PACKAGE BUILD
    local package=$1 build_function=$2 version prefix work tree
    version=$(source_version "$package")
    if [ -z "$version" ]; then
        echo "No source package $package: is there a deb-src line for this machine's suites?" >&2
        return 1
    fi
    prefix=$cache/$package-$version
    if [ ! -e "$prefix/.complete" ]; then
        echo "Cross-building $package $version for Windows into $prefix" >&2
        rm -rf "$prefix" "$cache/build-$package".* # a build cut short before
        work=$(mktemp -d "$cache/build-$package.XXXXXX")
        tree=$(unpack_source "$package" "$work")
        "$build_function" "$tree" "$prefix" "$work/build" >&2
        touch "$prefix/.complete"
        rm -rf "$work"
    fi
    echo "$prefix"
}

cmake_cross() { # cmake_cross SOURCE BUILD PREFIX [cmake options...]
    local source=$1 build=$2 prefix=$3
    shift 3
    cmake -S "$source" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" "$@"
    nice cmake --build "$build" --parallel "$jobs"
    cmake --install "$build"
}

# Qt's base, static with a static C++ runtime, so the programs are single files. The host's own
# Qt tools (moc, rcc, uic) come from Debian's Qt of the same version. Three settings Debian's
# source needs: it drops wintab (no tablet events), and with OpenGL and Direct2D off the dynamic
# OpenGL loader and DirectWrite 3 have nothing to stand on.
build_qt() { # build_qt SOURCE PREFIX BUILD
    cmake_cross "$1" "$3" "$2" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DBUILD_SHARED_LIBS=OFF -DFEATURE_static_runtime=ON \
        -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF \
        -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_icu=OFF \
        -DFEATURE_vulkan=OFF -DFEATURE_direct2d=OFF \
        -DFEATURE_tabletevent=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_directwrite3=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF \
        -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF \
        -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF \
        -DFEATURE_system_textmarkdownreader=OFF
}

build_simdjson() { # build_simdjson SOURCE PREFIX BUILD
    cmake_cross "$1" "$3" "$2" -DBUILD_SHARED_LIBS=OFF -DSIMDJSON_DEVELOPER_MODE=OFF \
        -DSIMDJSON_ENABLE_THREADS=ON
}

# zlib comes from Debian's libz-mingw-w64-dev; the zip writer is the library's own copy.
build_libxlsxwriter() { # build_libxlsxwriter SOURCE PREFIX BUILD
    cmake_cross "$1" "$3" "$2" -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTS=OFF -DBUILD_EXAMPLES=OFF \
        -DUSE_SYSTEM_MINIZIP=OFF -DUSE_STANDARD_TMPFILE=ON
}

# minizip, for reading a written workbook back, from zlib's own source (its contrib folder), as
# Debian's libminizip is made; a pkg-config file of the same name.
build_minizip() { # build_minizip SOURCE PREFIX BUILD
    local source=$1/contrib/minizip prefix=$2 build=$3 file
    mkdir -p "$build" "$prefix/lib/pkgconfig" "$prefix/include/minizip"
    for file in ioapi unzip zip iowin32; do
        x86_64-w64-mingw32-gcc-posix -O2 -c "$source/$file.c" -o "$build/$file.o"
    done
    x86_64-w64-mingw32-ar rcs "$prefix/lib/libminizip.a" "$build"/*.o
    cp "$source"/{ioapi,unzip,zip,iowin32,crypt}.h "$prefix/include/minizip/"
    printf 'prefix=%s\nName: minizip\nDescription: zip files\nVersion: 1\nCflags: -I${prefix}/include/minizip\nLibs: -L${prefix}/lib -lminizip -lz\n' \
        "$prefix" >"$prefix/lib/pkgconfig/minizip.pc"
}

qt=$(cached_build qt6-base build_qt)
simdjson=$(cached_build simdjson build_simdjson)
xlsxwriter=$(cached_build libxlsxwriter build_libxlsxwriter)
minizip=$(cached_build zlib build_minizip)
echo "$qt;$simdjson;$xlsxwriter;$minizip"
