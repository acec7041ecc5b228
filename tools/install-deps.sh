#!/usr/bin/env bash
# Installs the Debian 12 packages a task needs, skipping what is present:
#   tools/install-deps.sh play   building the game and playing it (tools/play.sh)
#   tools/install-deps.sh test   all of that and what the tests need: the test and benchmark
#                                libraries, clang for fuzzing, the style guards, the browser build's
#                                toolchain and the browser (tools/test.sh; the default)
# Works as root and as a user with sudo. Every apt call waits for the package locks (another
# installation or an `apt-get update` running) for up to ten minutes instead of failing.
set -euo pipefail

play=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev librsvg2-common
    libbox2d-dev libsqlite3-dev nlohmann-json3-dev libcli11-dev libfontconfig-dev fonts-wqy-microhei
    libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev gstreamer1.0-plugins-base
    gstreamer1.0-plugins-good
)
test=(
    "${play[@]}"
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev python3 clang-format shellcheck
    # The style guards list the files through git; the package is built by CPack (dpkg-dev,
    # file), its man page made by help2man, and checked by lintian and appstreamcli.
    git file dpkg-dev help2man lintian appstream
    # A bare Debian root for tools/fresh_root_test.sh.
    debootstrap
    # The sound synthesiser writes Ogg Vorbis (tools/synth_sounds.cpp).
    libvorbis-dev
    # The browser build and its test: the toolchain, the tools that build the libraries from
    # Debian's sources (tools/web_deps.sh), the fonts it packs and cuts down, the compressed
    # copies it writes, and the browser.
    emscripten make tcl python3-fonttools fonts-dejavu-core brotli nodejs chromium openssl
    # The other two browser engines of the browser test: Firefox (driven through its own
    # WebDriver BiDi) and WebKitGTK (its WebDriver, in a virtual X display).
    firefox-esr webkit2gtk-driver xvfb xauth
    # The web server the browser test proves the shipped site with.
    nginx libnginx-mod-http-brotli-static
)
case "${1:-test}" in
    play) packages=("${play[@]}") ;;
    test) packages=("${test[@]}") ;;
    *) echo "usage: tools/install-deps.sh [play|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

# sudo clears the environment, so the front-end setting goes through env on the far side.
as_root=(env DEBIAN_FRONTEND=noninteractive)
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "Missing packages: ${missing[*]}" >&2
        echo "Run this as root, or install sudo, to install them." >&2
        exit 1
    fi
    as_root=(sudo "${as_root[@]}")
fi
# shellcheck source=tools/apt_wait.sh
. "$(dirname "$0")/apt_wait.sh"
apt_get=(apt-get -o DPkg::Lock::Timeout=600)
echo "Installing: ${missing[*]}"
apt_wait "${as_root[@]}" "${apt_get[@]}" update -qq
apt_wait "${as_root[@]}" "${apt_get[@]}" install -y -qq --no-install-recommends "${missing[@]}"
