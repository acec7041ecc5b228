# Sourced by the tools that call apt. `apt_wait COMMAND...` runs an apt-get command line (with
# sudo or env in front as needed) and, while another installation holds a package lock (dpkg's,
# or the lists lock that a running `apt-get update` holds), tries again every five seconds for up
# to ten minutes instead of failing. apt's own messages are shown as they come.
# shellcheck shell=bash
apt_wait() {
    local deadline=$((SECONDS + 600)) log code told=
    log=$(mktemp)
    while :; do
        code=0
        "$@" 2>"$log" || code=$?
        if [ $code -ne 0 ] && grep -q 'Could not get lock\|Unable to lock\|Unable to acquire' "$log" &&
            [ $SECONDS -lt $deadline ]; then
            if [ -z "$told" ]; then
                grep -m1 'Could not get lock\|Unable to' "$log" >&2 || true
                echo "apt: waiting for that lock (up to ten minutes), trying every 5 s" >&2
                told=1
            fi
            sleep 5
            continue
        fi
        cat "$log" >&2
        rm -f "$log"
        return $code
    done
}
