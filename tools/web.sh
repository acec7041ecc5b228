#!/usr/bin/env bash
# Builds the game for a browser into build/web/: index.html, brimmora.js, brimmora.wasm and
# brimmora.data (the packed assets). With --serve [PORT] (default 8080) it then serves that
# folder on the local network with Python's http.server and prints the address to open on a
# phone (HTTPS, as phones give device motion to secure pages only; --http for plain HTTP);
# --bind ADDRESS serves on one address only.
#
# Needs Debian's emscripten package (tools/install-deps.sh test installs it); the libraries come
# from tools/web_deps.sh, cached outside the clone.
set -euo pipefail
cd "$(dirname "$0")/.."

serve=0 port=8080 bind=0.0.0.0 plain=0
while [ $# -gt 0 ]; do
    case $1 in
        --serve)
            serve=1
            if [ $# -gt 1 ] && [[ $2 =~ ^[0-9]+$ ]]; then port=$2; shift; fi
            ;;
        --bind) bind=$2; shift ;;
        --http) plain=1 ;;
        -h | --help) sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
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
# texts use (every character in its sources and data, plus Latin and Cyrillic for names).
stage=$work/assets
mkdir -p "$stage/fonts"
rm -rf "$stage/sprites" "$stage/sounds"
cp -a assets/sprites assets/sounds "$stage/"
cp -a assets/*.json "$stage/"
/usr/bin/python3 - "$stage/fonts" <<'EOF'
import pathlib, sys, subprocess
out = pathlib.Path(sys.argv[1])
chars = set()
for pattern in ('src/**/*.cpp', 'src/**/*.h', 'assets/**/*.json'):
    for p in pathlib.Path('.').glob(pattern):
        chars |= set(p.read_text(encoding='utf-8', errors='ignore'))
ranges = [(0x20, 0x7E), (0xA0, 0x17F), (0x400, 0x45F), (0x2010, 0x2027), (0x2030, 0x203A),
          (0x20AC, 0x20AC), (0x2116, 0x2116), (0x2190, 0x2193), (0x2212, 0x2212), (0xFFFD, 0xFFFD)]
for lo, hi in ranges:
    chars |= {chr(c) for c in range(lo, hi + 1)}
text = ''.join(sorted(c for c in chars if c >= ' '))
stamp = out / 'chars.txt'
fonts = [('sans.ttf', '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf', []),
         ('sans-bold.ttf', '/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf', []),
         ('cjk.ttf', '/usr/share/fonts/truetype/wqy/wqy-microhei.ttc', ['--font-number=0'])]
if stamp.exists() and stamp.read_text(encoding='utf-8') == text and all((out / n).exists() for n, _, _ in fonts):
    sys.exit(0)
(out / 'chars.in').write_text(text, encoding='utf-8')
for name, source, extra in fonts:
    subprocess.run(['/usr/bin/python3', '-m', 'fontTools.subset', source, *extra,
                    '--text-file=' + str(out / 'chars.in'), '--output-file=' + str(out / name),
                    '--layout-features=*', '--no-hinting', '--desubroutinize'], check=True)
(out / 'chars.in').unlink()
stamp.write_text(text, encoding='utf-8')
EOF
rm -f "$stage/fonts/chars.in"

emcmake cmake -S . -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBRIMMORA_TESTS=OFF -DBRIMMORA_BENCH=OFF -DBRIMMORA_APP=OFF -DBRIMMORA_GSTREAMER=OFF \
    -DBRIMMORA_WEB_DEPS="$prefix" -DBRIMMORA_WEB_ASSETS="$PWD/$stage" \
    -DSQLite3_INCLUDE_DIR="$prefix/include" -DSQLite3_LIBRARY="$prefix/lib/libsqlite3.a" \
    -Dbox2d_DIR="$prefix/lib/cmake/box2d" -Dnlohmann_json_DIR="$prefix/lib/cmake/nlohmann_json" \
    -DCLI11_DIR="$prefix/lib/cmake/CLI11" >/dev/null
cmake --build "$work" -j "$(nproc)" --target brimmora_web

mkdir -p "$out"
cp src/platform/web/index.html "$work"/brimmora.js "$work"/brimmora.wasm "$work"/brimmora.data "$out/"

size() { stat -c %s "$1"; }
kb() { echo "$(( ($1 + 512) / 1024 )) KB"; }
js=$(size "$out/brimmora.js") wasm=$(size "$out/brimmora.wasm") data=$(size "$out/brimmora.data")
total=$((js + wasm + data + $(size "$out/index.html")))
echo "web: $out: module $(kb "$wasm"), script $(kb "$js"), packed assets $(kb "$data"), total $(kb "$total")"
if [ "$total" -gt $((10 * 1024 * 1024)) ]; then
    echo "web: the page is over 10 MB" >&2
    exit 1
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
    exec python3 - "$out" "$bind" "$port" "$cert" <<'EOF'
import functools, http.server, ssl, sys
folder, bind, port, cert = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=folder)
handler.func.extensions_map['.wasm'] = 'application/wasm'
server = http.server.ThreadingHTTPServer((bind, port), handler)
if cert:
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert + '/cert.pem', cert + '/key.pem')
    server.socket = context.wrap_socket(server.socket, server_side=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
EOF
fi
