#!/usr/bin/env bash
# The browser build's test: builds build/web/ (tools/web.sh), serves it on 127.0.0.1 on a free
# port and drives headless Chromium through it (tools/web_test.mjs): the page loads without a
# console error, the title is drawn, a tap reaches the game, device motion tilts the drink, and a
# reload keeps a changed coin balance. Also prints the sizes and the time to the first frame.
# Screenshots of the run go to build/web-test/ when --shots is given.
set -euo pipefail
cd "$(dirname "$0")/.."

shots=()
[ "${1:-}" = --shots ] && shots=(--shots build/web-test)

tools/web.sh

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web >build/web-server.log 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/index.html', timeout=1)" \
        2>/dev/null && break
    sleep 0.1
done
node tools/web_test.mjs "http://127.0.0.1:$port/" "${shots[@]}"
