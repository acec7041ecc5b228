#!/usr/bin/env bash
# Progress survives a kill: tools/crash_test.sh [N] [BUILD]
# A long headless random play that earns and spends coins and unlocks items runs with --store on a
# fresh file and is killed with SIGKILL at N random moments (default 50). After each kill the store
# must open without a corruption report, and the coin balance and every key the game wrote must
# hold a value written no earlier than the last one the run's trace had reached before the kill
# (the run is deterministic, so a full run beforehand tells every value each key takes and when).
# Then the play runs on a 256 KiB disk and must keep every value (tools/crash_test.py checks).
# CRASH_SEED picks the play and the moments; it is printed so a failure can be repeated.
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:-50}
build=${2:-build/default}
seed=${CRASH_SEED:-$RANDOM}
exe="$build/brimmora"
[ -x "$exe" ] || { echo "crash test: no $exe (build the default preset first)" >&2; exit 2; }
work=$(mktemp -d)
# Kept when the test fails, for a look at the store and the traces.
# shellcheck disable=SC2154  # status is set inside the trap itself
trap 'status=$?; [ $status -eq 0 ] && rm -rf "$work" || echo "crash test: files kept in $work" >&2' EXIT

# The play: random taps on the listed buttons and the rest, from enough coins to buy with. A seed
# whose play buys nothing is passed over for the next.
attempt() {
rm -rf "${work:?}"/*
echo "crash test: $kills kills, CRASH_SEED=$seed"
echo '{"t":0,"stored":{"Scores":"400"}}' >"$work/coins.jsonl"
"$exe" --headless --random-play --seed "$seed" --seconds 300 --replay "$work/coins.jsonl" \
    --record "$work/play.jsonl" 2>"$work/play.log" ||
    { grep '^soak:' "$work/play.log" >&2; echo "crash test: the random play failed" >&2; exit 1; }
cat "$work/coins.jsonl" "$work/play.jsonl" >"$work/crash.jsonl"

tools/crash_test.py "$work" "$kills" "$exe" "$seed"
}
for _ in 1 2 3 4 5; do
    set +e
    attempt
    code=$?
    set -e
    [ $code -eq 3 ] || exit $code
    seed=$((seed + 1))
done
echo "crash test: five seeds in a row bought nothing" >&2
exit 1
