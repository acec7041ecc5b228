#!/usr/bin/env bash
# The browser build's test: builds build/web/ (tools/web.sh), serves it on 127.0.0.1 on a free
# port with the page's own server (tools/serve.py, compressed copies as a web host sends them)
# and drives the browsers through it (tools/web_test.mjs; its header lists the checks).
# Also prints the sizes as sent, the times to the first frame and the frame rate.
# Screenshots of the run go to build/web-test/ when --shots is given; --only SECTION runs one
# part of the test (tools/web_test.mjs names them); --engine NAME (chromium, firefox, webkit;
# may be repeated) tests those engines only.
set -euo pipefail
cd "$(dirname "$0")/.."

args=()
while [ $# -gt 0 ]; do
    case $1 in
        --shots) args+=(--shots build/web-test) ;;
        --only) args+=(--only "$2"); shift ;;
        --engine) args+=(--engine "$2"); shift ;;
        *) echo "web test: unknown argument $1" >&2; exit 2 ;;
    esac
    shift
done

tools/web.sh

log=build/web-server.log
tools/serve.py build/web --bind 127.0.0.1 --port 0 >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
url=
for _ in $(seq 100); do
    url=$(sed -n 's/^serve: //p' "$log" | head -n1)
    [ -n "$url" ] && break
    sleep 0.1
done
[ -n "$url" ] || { echo "web test: the server did not start" >&2; cat "$log" >&2; exit 1; }
node tools/web_test.mjs "$url" "${args[@]}"
