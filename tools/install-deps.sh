#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the game and the tests need, skipping what is present.
# Works as root and as a user with sudo.
set -euo pipefail

packages=(
    g++ clang libclang-rt-14-dev cmake ninja-build pkg-config dpkg-dev python3
    clang-format shellcheck
    libgtest-dev libgmock-dev libbenchmark-dev
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev librsvg2-common
    libbox2d-dev libsqlite3-dev nlohmann-json3-dev libcli11-dev libfontconfig-dev fonts-wqy-microhei
    libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev gstreamer1.0-plugins-base
    gstreamer1.0-plugins-good
    # The sound synthesiser writes Ogg Vorbis (tools/synth_sounds.cpp).
    libvorbis-dev
    # The browser build and its test: the toolchain, the tools that build the libraries from
    # Debian's sources (tools/web_deps.sh), the fonts it packs and cuts down, the compressed
    # copies it writes, and the browser.
    emscripten dpkg-dev make tcl python3-fonttools fonts-dejavu-core brotli nodejs chromium openssl
)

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
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
