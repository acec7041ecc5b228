#!/usr/bin/env bash
# Both README commands on a bare Debian 12, as a new user would run them: makes a bare bookworm
# root with debootstrap (cached between runs under ~/.cache/brimmora/fresh-root/), copies a
# clean clone of this repository's HEAD into it, and runs inside it, as root,
#   tools/play.sh --headless --scene Game --seconds 3
#   tools/test.sh
# with /proc, /dev and /sys bound. The installs reach the package archive; tools/test.sh itself
# then runs in a private network namespace (only a loopback), so the tests that bind local ports
# never meet the host's. Prints one line per step with its time; the steps' output goes to the
# log folder it names. Needs root, debootstrap and unshare. Not part of tools/test.sh: it takes
# as long as a fresh machine does (the packages, the browser libraries, every build).
#
#     tools/fresh_root_test.sh [WORK_DIR]      (default: a new folder under /var/tmp)
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
[ "$(id -u)" -eq 0 ] || { echo "fresh root: run as root (it makes a chroot)" >&2; exit 2; }
for tool in debootstrap unshare git; do
    command -v "$tool" >/dev/null || { echo "fresh root: needs $tool (tools/install-deps.sh test)" >&2; exit 2; }
done

cache=${XDG_CACHE_HOME:-$HOME/.cache}/brimmora/fresh-root
work=${1:-$(mktemp -d /var/tmp/brimmora-fresh-root.XXXXXX)}
root=$work/root
logs=$work/logs
mkdir -p "$cache" "$logs"
mirror=http://deb.debian.org/debian
total_start=$SECONDS

# step <name> <command...>: runs the command with its output in the step's log, then prints
# the step's line; a failure prints the log's end and stops.
step() {
    local name=$1 start=$SECONDS log
    shift
    log=$logs/$(echo "$name" | tr -c 'a-zA-Z0-9\n' '-').log
    if "$@" >"$log" 2>&1; then
        printf 'fresh root: %-58s ok   %5d s\n' "$name" $((SECONDS - start))
    else
        local code=$?
        printf 'fresh root: %-58s FAIL %5d s (exit %d)\n' "$name" $((SECONDS - start)) "$code"
        tail -40 "$log" | sed 's/^/  | /' >&2
        echo "fresh root: the whole log is $log; the root stays in $root" >&2
        exit 1
    fi
}

# The bare root, made once: debootstrap's default set (what a minimal Debian install has).
bootstrap() {
    rm -rf "$cache/bookworm.new"
    debootstrap bookworm "$cache/bookworm.new" "$mirror"
    mv "$cache/bookworm.new" "$cache/bookworm"
}
if [ ! -d "$cache/bookworm" ]; then
    step "debootstrap bookworm (cached for later runs)" bootstrap
else
    printf 'fresh root: %-58s ok   %5d s\n' "debootstrap bookworm (from the cache)" 0
fi

# A fresh copy of the cached root, with the archive's sources as a Debian 12 install has them
# (the release, its updates and the security archive) and the host's name resolution.
make_root() {
    rm -rf "$root"
    cp -a "$cache/bookworm" "$root"
    rm -f "$root/etc/apt/sources.list"
    cat >"$root/etc/apt/sources.list.d/debian.sources" <<EOF
Types: deb
URIs: $mirror
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    cp -L /etc/resolv.conf "$root/etc/resolv.conf"
}
step "copy the bare root" make_root

# A clean clone of HEAD, as `git clone` gives a newcomer (nothing of this working tree's builds).
copy_clone() {
    git clone -q --no-local "$repo" "$root/root/brimmora"
    git -C "$root/root/brimmora" checkout -q "$(git -C "$repo" rev-parse HEAD)"
}
step "copy a clean clone of $(git rev-parse --short HEAD)" copy_clone

# inside [--no-network] <command>: runs a shell command in the root, in /root/brimmora, as root
# with a login's environment, in a mount namespace of its own (the bound folders go with it).
inside() {
    local net=()
    if [ "$1" = --no-network ]; then
        net=(-n)
        shift
    fi
    # shellcheck disable=SC2016  # the inner script expands its own arguments
    unshare -m "${net[@]}" --propagation private -- bash -c '
        set -e
        root=$1; shift
        # A loopback only, up (in the private network namespace).
        if command -v ip >/dev/null; then ip link set lo up 2>/dev/null || true; fi
        mount -t proc proc "$root/proc"
        mount --rbind /sys "$root/sys"
        mount --rbind /dev "$root/dev"
        exec chroot "$root" /usr/bin/env -i HOME=/root USER=root LOGNAME=root TERM=dumb \
            LANG=C.UTF-8 PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
            bash -c "cd /root/brimmora && $1"
    ' bash "$root" "$1"
}

step "tools/play.sh --headless --scene Game --seconds 3" \
    inside 'tools/play.sh --headless --scene Game --seconds 3'
# What tools/test.sh installs first (packages, then the browser's libraries from Debian's
# sources); its own install steps then find everything in place without the archive.
step "installs: tools/install-deps.sh test, tools/web_deps.sh" \
    inside 'tools/install-deps.sh test && tools/web_deps.sh'
step "tools/test.sh (private network namespace)" inside --no-network 'tools/test.sh'
printf 'fresh root: %-58s ok   %5d s\n' "all steps" $((SECONDS - total_start))
rm -rf "$root"
echo "fresh root: both commands passed on a bare bookworm root (logs in $logs)"
