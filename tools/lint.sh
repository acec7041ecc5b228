#!/usr/bin/env bash
# Style guards: every C++ file as the repository's .clang-format writes it, and the shell tools
# clean under shellcheck. Prints what differs and exits 1; changes nothing. The files are the
# repository's (git ls-files) or, in a copy without git (a release tarball), those find sees
# outside the build folders.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
# list <pattern>...: the tracked files matching the patterns, or the found ones without git.
list() {
    if command -v git >/dev/null && git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files "$@"
        return
    fi
    local args=() p
    for p in "$@"; do
        [ ${#args[@]} -gt 0 ] && args+=(-o)
        args+=(-path "./$p")
    done
    find . -path ./build -prune -o -path ./.git -prune -o -type f \( "${args[@]}" \) -print | sed 's|^\./||' | sort
}
report=$(mktemp)
trap 'rm -f "$report"' EXIT
mapfile -t sources < <(list '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${sources[@]}" 2>"$report"; then
    grep -o '^[^:]*\.\(cpp\|h\)' "$report" | sort -u | sed 's/^/lint: not formatted: /' >&2
    echo "lint: run clang-format -i on these files" >&2
    status=1
fi
mapfile -t scripts < <(list 'tools/*.sh')
shellcheck "${scripts[@]}" || status=1
exit $status
