#!/usr/bin/env bash
# Style guards: every C++ file as the repository's .clang-format writes it, and the shell tools
# clean under shellcheck. Prints what differs and exits 1; changes nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${sources[@]}" 2>/tmp/brimmora-format.$$; then
    grep -o '^[^:]*\.\(cpp\|h\)' /tmp/brimmora-format.$$ | sort -u | sed 's/^/lint: not formatted: /' >&2
    echo "lint: run clang-format -i on these files" >&2
    status=1
fi
rm -f /tmp/brimmora-format.$$
mapfile -t scripts < <(git ls-files 'tools/*.sh')
shellcheck "${scripts[@]}" || status=1
exit $status
