#!/usr/bin/env bash
# The browser build's test: builds build/web/ (tools/web.sh), serves it on 127.0.0.1 on a free
# port with the page's own server (tools/serve.py, compressed copies as a web host sends them)
# and drives the browsers through it (tools/web_test.mjs; its header lists the checks): headless
# Chromium, headless Firefox ESR and WebKitGTK in a virtual X display, each printing which checks
# pass and which it skips and why. Then the main checks once more in Chromium against nginx with
# the shipped site (packaging/web/nginx.conf), on a free port, as an unprivileged child with a
# prefix and configuration of its own, stopped at the end.
# Also prints the sizes as sent, the times to the first frame and the frame rate.
# Screenshots of the run go to build/web-test/ when --shots is given; --only SECTION runs one
# part of the test (tools/web_test.mjs names them); --engine NAME (chromium, firefox, webkit;
# may be repeated) tests those engines only; --no-nginx leaves nginx out.
set -euo pipefail
cd "$(dirname "$0")/.."

args=() shots=() nginx=1
while [ $# -gt 0 ]; do
    case $1 in
        --shots) shots=(--shots build/web-test) ;;
        --only) args+=(--only "$2"); shift ;;
        --engine) args+=(--engine "$2"); shift ;;
        --no-nginx) nginx=0 ;;
        *) echo "web test: unknown argument $1" >&2; exit 2 ;;
    esac
    shift
done

tools/web.sh

work=$(mktemp -d "${TMPDIR:-/tmp}/brimmora-web-test.XXXXXX")
server='' nginx_pid=''
# shellcheck disable=SC2317  # run by the trap
cleanup() {
    if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; fi
    if [ -n "$nginx_pid" ]; then kill "$nginx_pid" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

log=build/web-server.log
tools/serve.py build/web --bind 127.0.0.1 --port 0 >"$log" 2>&1 &
server=$!
url=
for _ in $(seq 100); do
    url=$(sed -n 's/^serve: //p' "$log" | head -n1)
    [ -n "$url" ] && break
    sleep 0.1
done
[ -n "$url" ] || { echo "web test: the server did not start" >&2; cat "$log" >&2; exit 1; }
status=0
node tools/web_test.mjs "$url" "${args[@]}" "${shots[@]}" || status=1
kill "$server" 2>/dev/null || true
server=''

# nginx in a prefix of its own: the site as shipped, its folder and port put in, inside a main
# configuration that loads the brotli module and keeps every file nginx writes in the prefix.
# As root it runs as nobody, as a web server's workers do.
start_nginx() {
    local prefix=$work/nginx port
    rm -rf "$prefix" && mkdir -p "$prefix/tmp" "$prefix/site"
    cp -a build/web/. "$prefix/site/"
    mkdir "$prefix/site/listing-probe"  # a folder: the test checks it is not listed
    port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    sed -e "s|^\( *\)listen 80;|\1listen 127.0.0.1:$port;|" -e '/listen \[::\]:80;/d' \
        -e "s|root /var/www/brimmora;|root $prefix/site;|" packaging/web/nginx.conf >"$prefix/site.conf"
    cat >"$prefix/nginx.conf" <<CONF
load_module /usr/lib/nginx/modules/ngx_http_brotli_static_module.so;
daemon off;
worker_processes 1;
pid $prefix/nginx.pid;
error_log $prefix/error.log warn;
events { worker_connections 64; }
http {
    include /etc/nginx/mime.types;
    default_type application/octet-stream;
    access_log off;
    sendfile on;
    client_body_temp_path $prefix/tmp/body;
    proxy_temp_path $prefix/tmp/proxy;
    fastcgi_temp_path $prefix/tmp/fastcgi;
    uwsgi_temp_path $prefix/tmp/uwsgi;
    scgi_temp_path $prefix/tmp/scgi;
    include $prefix/site.conf;
}
CONF
    local run=()
    if [ "$(id -u)" -eq 0 ]; then
        chown -R nobody:nogroup "$prefix"
        chmod o+x "$work"
        run=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    fi
    "${run[@]}" nginx -p "$prefix" -c "$prefix/nginx.conf" -e "$prefix/error.log" &
    nginx_pid=$!
    for _ in $(seq 50); do
        if python3 -c "import socket, sys; socket.create_connection(('127.0.0.1', $port), 0.2)" 2>/dev/null; then
            nginx_url=http://127.0.0.1:$port/
            return 0
        fi
        kill -0 "$nginx_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill "$nginx_pid" 2>/dev/null || true
    wait "$nginx_pid" 2>/dev/null || true
    nginx_pid=''
    cat "$prefix/error.log" >&2 || true
    return 1
}
if [ "$nginx" -eq 1 ]; then
    command -v nginx >/dev/null || { echo "web test: nginx not found (tools/install-deps.sh test)" >&2; exit 1; }
    nginx_url=''
    # A port found free can be taken before nginx binds it: a few tries.
    for _ in 1 2 3; do start_nginx && break; done
    [ -n "$nginx_url" ] || { echo "web test: nginx did not start" >&2; exit 1; }
    node tools/web_test.mjs "$nginx_url" --engine chromium --only main --only server --label nginx --server nginx "${shots[@]}" || status=1
fi
exit $status
