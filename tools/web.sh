#!/usr/bin/env bash
# Builds the game for a browser into build/web/: index.html, brimmora.js, brimmora.wasm and
# brimmora.data (the packed assets), the page's manifest, icons and service worker, and brotli
# and gzip copies of each file. With --serve [PORT] (default 8080) it then serves that folder on
# this machine alone, http://127.0.0.1:PORT/ (tools/serve.py: the smallest copy the browser
# takes); with --lan also on the local network, printing the address to open on a phone (HTTPS,
# as phones give device motion to secure pages only; --http for plain HTTP); --bind ADDRESS
# serves on that one address.
#
# Needs Debian's emscripten package (tools/install-deps.sh test installs it); the libraries come
# from tools/web_deps.sh, cached outside the clone.
set -euo pipefail
cd "$(dirname "$0")/.."

serve=0 port=8080 bind=127.0.0.1 plain=0
while [ $# -gt 0 ]; do
    case $1 in
        --serve)
            serve=1
            if [ $# -gt 1 ] && [[ $2 =~ ^[0-9]+$ ]]; then port=$2; shift; fi
            ;;
        --bind) bind=$2; shift ;;
        --lan) bind=0.0.0.0 ;;
        --http) plain=1 ;;
        -h | --help) sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        *) echo "web.sh: unknown argument $1" >&2; exit 2 ;;
    esac
    shift
done

# Debian's emscripten looks for its JavaScript modules here when node is not Debian's own.
[ -d /usr/share/nodejs ] && export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
command -v emcc >/dev/null || { echo "web.sh: emcc not found (tools/install-deps.sh test)" >&2; exit 1; }

out=build/web
work=build/web-build
prefix=$(tools/web_deps.sh | tail -n1)

# The packed assets: the game's assets and three fonts cut down to the characters the game's
# texts use.
stage=$work/assets
mkdir -p "$stage/fonts"
rm -rf "$stage/sprites" "$stage/sounds"
cp -a assets/sprites assets/sounds "$stage/"
cp -a assets/*.json "$stage/"
tools/subset_fonts.py "$stage/fonts"

# The web preset (CMakePresets.json) builds into $work from these two.
export BRIMMORA_WEB_DEPS=$prefix BRIMMORA_WEB_ASSETS=$PWD/$stage
cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)"

# The page: the build's three files, the page around them, its manifest, icons and service worker.
# The service worker's cache is named after the build (a digest of every file it keeps), so a
# new build replaces the whole old copy on a phone, never a part of it; the page's loader knows
# each file's size to show one honest progress bar over all of them.
rm -rf "$out" && mkdir -p "$out"
page=src/platform/web
cp "$work"/brimmora.js "$work"/brimmora.wasm "$work"/brimmora.data "$out/"
cp "$page"/manifest.webmanifest "$page"/icon-192.png "$page"/icon-512.png "$page"/icon-maskable.png \
    "$page"/favicon.svg "$out/"
size() { stat -c %s "$1"; }
sizes="{\"brimmora.js\": $(size "$out/brimmora.js"), \"brimmora.wasm\": $(size "$out/brimmora.wasm"), \"brimmora.data\": $(size "$out/brimmora.data")}"
sed "s|/\*@SIZES@\*/{}|$sizes|" "$page/index.html" >"$out/index.html"
cached=(index.html brimmora.js brimmora.wasm brimmora.data manifest.webmanifest icon-192.png
    icon-512.png icon-maskable.png favicon.svg)
version=$(cd "$out" && cat "${cached[@]}" | sha256sum | cut -c1-16)
list=$(printf '"%s", ' "${cached[@]}")
sed -e "s|@VERSION@|$version|" -e "s|/\*@FILES@\*/|${list%, }|" "$page/sw.js" >"$out/sw.js"

# Compressed copies beside each file: tools/serve.py (or any web server set up for it) sends the
# smallest one the browser accepts.
for f in "$out"/*; do
    case $f in *.png) continue ;; esac
    brotli -q 11 -f -k -o "$f.br" "$f" &
    gzip -9 -n -c "$f" >"$f.gz" &
done
wait

kb() { echo "$(( ($1 + 512) / 1024 )) KB"; }
sent() {  # the bytes a browser that takes brotli is sent for the file
    if [ -f "$1.br" ] && [ "$(size "$1.br")" -lt "$(size "$1")" ]; then size "$1.br"; else size "$1"; fi
}
raw=0 wire=0
for name in "${cached[@]}" sw.js; do
    raw=$((raw + $(size "$out/$name"))) wire=$((wire + $(sent "$out/$name")))
done
echo "web: $out: module $(kb "$(size "$out/brimmora.wasm")") ($(kb "$(sent "$out/brimmora.wasm")") brotli)," \
    "script $(kb "$(size "$out/brimmora.js")") ($(kb "$(sent "$out/brimmora.js")"))," \
    "packed assets $(kb "$(size "$out/brimmora.data")") ($(kb "$(sent "$out/brimmora.data")"))," \
    "whole page $(kb "$raw") ($(kb "$wire") brotli), build $version"
if [ "$wire" -gt $((1800 * 1024)) ]; then
    echo "web: the page sends more than 1.8 MB" >&2
fi

if [ "$serve" -eq 1 ]; then
    # Phones report device motion only to secure pages: on the network the page is served over
    # HTTPS with a self-signed certificate made once for this machine (the phone warns once;
    # accept it). Plain HTTP (--http) suits a desktop browser, and 127.0.0.1 is secure as it is.
    scheme=http cert=
    if [ "$bind" != 127.0.0.1 ] && [ "$plain" -eq 0 ]; then
        certdir=${XDG_CACHE_HOME:-$HOME/.cache}/brimmora/web-cert
        if [ ! -f "$certdir/cert.pem" ]; then
            mkdir -p "$certdir"
            openssl req -x509 -newkey rsa:2048 -nodes -days 825 -subj "/CN=brimmora" \
                -keyout "$certdir/key.pem" -out "$certdir/cert.pem" >/dev/null 2>&1
        fi
        scheme=https cert=$certdir
    fi
    if [ "$bind" = 0.0.0.0 ]; then
        lan=$(hostname -I 2>/dev/null | awk '{print $1}')
        echo "web: open $scheme://${lan:-ADDRESS-OF-THIS-MACHINE}:$port/ on a phone on the same network"
    else
        echo "web: serving on $scheme://$bind:$port/"
    fi
    exec tools/serve.py "$out" --bind "$bind" --port "$port" ${cert:+--cert "$cert"}
fi
