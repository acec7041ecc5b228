#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, SDL2_image, SDL2_ttf, SDL2_mixer, FreeType,
# Box2D, SQLite) for WebAssembly from Debian's source packages and installs them into a prefix in the
# user's cache folder, outside the clone, so later builds and test runs on this machine reuse them.
# Only the parts of each library the game uses are built: SVG and PNG images, Ogg Vorbis sounds
# (SDL_mixer's bundled stb_vorbis), TrueType text without shaping. Everything is optimised for
# size, as the page's download is what a player waits for. Prints the prefix on its last line.
#
# emscripten's own ports download their sources at build time, which does not work here; this
# script only needs Debian's package archive (a deb-src entry for the suites in use is added when
# missing).
set -euo pipefail

cache=${XDG_CACHE_HOME:-$HOME/.cache}/brimmora/web-deps
# Raise when a recipe below changes so that every cached library is built again.
recipe=4
emver=$(emcc -dumpversion 2>/dev/null || echo unknown)
prefix=$cache/prefix-$emver-r$recipe
src=$cache/src
jobs=$(nproc)
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

say() { echo "web-deps: $*" >&2; }

as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
# shellcheck source=tools/apt_wait.sh
. "$(dirname "$0")/apt_wait.sh"
# Its output goes to stderr: unpack prints only the folder it made.
apt_update() { apt_wait "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq >&2; }

ensure_deb_src() {
    if grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        return
    fi
    say "adding a deb-src entry for the installed suites"
    local suites
    # shellcheck source=/dev/null
    suites=$(. /etc/os-release && echo "$VERSION_CODENAME $VERSION_CODENAME-updates")
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
        "$suites" | "${as_root[@]}" tee /etc/apt/sources.list.d/brimmora-web-src.sources >/dev/null
    apt_update
}

# Downloads Debian's source package $1 into $src. A failed fetch shows apt's own error; the
# usual cause, package lists older than the archive (a source version that is gone), is cured
# by one `apt-get update` and a second try.
fetch_source() {
    local pkg=$1 log=$cache/apt-source.log
    (cd "$src" && apt-get source --download-only -qq "$pkg" >"$log" 2>&1) && return
    say "apt-get source $pkg failed:"
    sed 's/^/  /' "$log" >&2
    say "updating the package lists and trying once more"
    apt_update
    (cd "$src" && apt-get source --download-only -qq "$pkg" >"$log" 2>&1) && return
    say "apt-get source $pkg failed again:"
    sed 's/^/  /' "$log" >&2
    exit 1
}

# Unpacks Debian's source package $1 into $src and prints its folder.
unpack() {
    local pkg=$1 dir
    dir=$(find "$src" -maxdepth 1 -mindepth 1 -type d -name "$pkg-[0-9]*" 2>/dev/null | head -n1)
    if [ -z "$dir" ]; then
        mkdir -p "$src"
        ensure_deb_src
        say "fetching the source of $pkg"
        fetch_source "$pkg"
        local dsc
        dsc=$(find "$src" -maxdepth 1 -name "${pkg}_*.dsc" | sort | head -n1)
        (cd "$src" && dpkg-source -x --skip-patches "$dsc" >/dev/null 2>&1)
        dir=$(find "$src" -maxdepth 1 -mindepth 1 -type d -name "$pkg-[0-9]*" | head -n1)
    fi
    echo "$dir"
}

# Compiles C or C++ sources ($@ after --) with flags (before --) into the static library $1.
compile_lib() {
    local lib=$1; shift
    local flags=() files=()
    while [ "$1" != -- ]; do flags+=("$1"); shift; done
    shift
    files=("$@")
    local obj
    obj=$cache/obj/$(basename "$lib" .a)
    rm -rf "$obj" && mkdir -p "$obj"
    local i=0 f cc
    for f in "${files[@]}"; do
        cc=emcc; [[ $f == *.cpp ]] && cc=em++
        echo "$cc -Os ${flags[*]} -c $f -o $obj/$i.o"
        i=$((i + 1))
    done | xargs -P "$jobs" -I{} sh -c '{}' >/dev/null
    emar rcs "$lib" "$obj"/*.o
    rm -rf "$obj"
}

done_stamp() { [ -f "$prefix/.done-$1" ]; }
stamp() { touch "$prefix/.done-$1"; }

mkdir -p "$prefix/include" "$prefix/lib"
# One build of the cache at a time (a test run and a developer's build may start together).
exec 9>"$cache/.lock"
flock 9

if ! done_stamp sdl2; then
    d=$(unpack libsdl2)
    say "building SDL2 ($(basename "$d"))"
    # SDL's own configuration header for the browser (SDL_config_emscripten.h) is all a build
    # needs, so its sources compile directly: seconds instead of minutes of CMake checks. The
    # drivers kept: canvas video with the GLES2 renderer, Web Audio, no threads.
    files=()
    for sub in "" atomic audio audio/emscripten audio/dummy audio/disk cpuinfo dynapi events file \
        filesystem/emscripten haptic haptic/dummy hidapi joystick joystick/emscripten joystick/virtual \
        loadso/dlopen locale locale/emscripten misc misc/emscripten power power/emscripten render \
        render/opengles2 render/software sensor sensor/dummy stdlib thread thread/generic timer \
        timer/unix video video/emscripten video/yuv2rgb; do
        files+=("$d/src/$sub"/*.c)
    done
    compile_lib "$prefix/lib/libSDL2.a" -I"$d/include" -- "${files[@]}"
    mkdir -p "$prefix/include/SDL2"
    cp "$d"/include/*.h "$prefix/include/SDL2/"
    stamp sdl2
fi
sdlinc=(-I"$prefix/include/SDL2")

if ! done_stamp freetype; then
    d=$(unpack freetype)
    say "building FreeType ($(basename "$d"))"
    b=$cache/build/freetype && rm -rf "$b"
    emcmake cmake -S "$d" -B "$b" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON >"$cache/freetype.log" 2>&1 ||
        { tail -30 "$cache/freetype.log" >&2; exit 1; }
    cmake --build "$b" -j "$jobs" >>"$cache/freetype.log" 2>&1 || { tail -30 "$cache/freetype.log" >&2; exit 1; }
    cmake --install "$b" >/dev/null
    rm -rf "$b"
    stamp freetype
fi

if ! done_stamp sdl2-image; then
    d=$(unpack libsdl2-image)
    say "building SDL2_image ($(basename "$d"))"
    cp "$d/SDL_image.h" "$prefix/include/SDL2/"
    # SVG through the bundled nanosvg, PNG through the bundled stb_image; PNG saving through miniz.
    compile_lib "$prefix/lib/libSDL2_image.a" "${sdlinc[@]}" -DLOAD_SVG -DLOAD_PNG -DLOAD_BMP -DUSE_STBIMAGE \
        -DSDL_IMAGE_SAVE_PNG=1 -- \
        "$d"/IMG.c "$d"/IMG_svg.c "$d"/IMG_png.c "$d"/IMG_bmp.c "$d"/IMG_stb.c
    stamp sdl2-image
fi

if ! done_stamp sdl2-ttf; then
    d=$(unpack libsdl2-ttf)
    say "building SDL2_ttf ($(basename "$d"))"
    cp "$d/SDL_ttf.h" "$prefix/include/SDL2/"
    compile_lib "$prefix/lib/libSDL2_ttf.a" "${sdlinc[@]}" -I"$prefix/include/freetype2" -DTTF_USE_HARFBUZZ=0 -- \
        "$d"/SDL_ttf.c
    stamp sdl2-ttf
fi

if ! done_stamp sdl2-mixer; then
    d=$(unpack libsdl2-mixer)
    say "building SDL2_mixer ($(basename "$d"))"
    cp "$d/include/SDL_mixer.h" "$prefix/include/SDL2/"
    compile_lib "$prefix/lib/libSDL2_mixer.a" "${sdlinc[@]}" -I"$d/include" -I"$d/src" -I"$d/src/codecs" -DMUSIC_WAV \
        -DMUSIC_OGG -DOGG_USE_STB -- \
        "$d"/src/mixer.c "$d"/src/music.c "$d"/src/utils.c "$d"/src/effect_position.c \
        "$d"/src/effect_stereoreverse.c "$d"/src/effects_internal.c "$d"/src/codecs/load_aiff.c \
        "$d"/src/codecs/load_voc.c "$d"/src/codecs/music_wav.c "$d"/src/codecs/music_ogg_stb.c "$d"/src/codecs/mp3utils.c
    stamp sdl2-mixer
fi

if ! done_stamp box2d; then
    d=$(unpack box2d)
    say "building Box2D ($(basename "$d"))"
    rm -rf "$prefix/include/box2d" && cp -r "$d/include/box2d" "$prefix/include/"
    mapfile -t files < <(find "$d/src" -name '*.cpp' | sort)
    compile_lib "$prefix/lib/libbox2d.a" -std=c++17 -I"$d/include" -I"$d/src" -- "${files[@]}"
    mkdir -p "$prefix/lib/cmake/box2d"
    cat >"$prefix/lib/cmake/box2d/box2dConfig.cmake" <<EOF
if(TARGET box2d)
    return()
endif()
add_library(box2d STATIC IMPORTED)
set_target_properties(box2d PROPERTIES IMPORTED_LOCATION "$prefix/lib/libbox2d.a"
    INTERFACE_INCLUDE_DIRECTORIES "$prefix/include")
add_library(box2d::box2d ALIAS box2d)
EOF
    stamp box2d
fi

if ! done_stamp sqlite; then
    d=$(unpack sqlite3)
    say "building SQLite ($(basename "$d"))"
    # The single-file form is generated from the source tree with the host compiler and tclsh.
    b=$cache/build/sqlite && rm -rf "$b" && mkdir -p "$b"
    (cd "$b" && "$d/configure" --disable-tcl >/dev/null 2>&1 && make -j "$jobs" sqlite3.c >/dev/null 2>&1) ||
        { say "generating sqlite3.c failed (needs cc and tclsh)"; exit 1; }
    cp "$b/sqlite3.h" "$prefix/include/"
    compile_lib "$prefix/lib/libsqlite3.a" -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -- \
        "$b/sqlite3.c"
    rm -rf "$b"
    stamp sqlite
fi

# The header-only libraries (JSON for Modern C++, the command line's CLI11): the host's copies
# (Debian's -dev packages) are copied so that the browser build never puts the host's
# /usr/include on its path, each with a CMake package file of its own. Cheap, so every run; the
# copies keep their times, so an unchanged header rebuilds nothing.
# copy_headers <include folder> <CMake package> <imported target>
copy_headers() {
    local include=$1 package=$2 target=$3
    if ! diff -rq "/usr/include/$include" "$prefix/include/$include" >/dev/null 2>&1; then
        rm -rf "${prefix:?}/include/$include" && cp -a "/usr/include/$include" "$prefix/include/"
    fi
    mkdir -p "$prefix/lib/cmake/$package"
    cp -a "/usr/share/cmake/$package/${package}ConfigVersion.cmake" "$prefix/lib/cmake/$package/"
    cat >"$prefix/lib/cmake/$package/${package}Config.cmake" <<EOF
if(NOT TARGET $target)
    add_library($target INTERFACE IMPORTED)
    set_target_properties($target PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "$prefix/include")
endif()
EOF
}
copy_headers nlohmann nlohmann_json nlohmann_json::nlohmann_json
copy_headers CLI CLI11 CLI11::CLI11

echo "$prefix"
