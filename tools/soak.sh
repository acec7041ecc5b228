#!/usr/bin/env bash
# Soak: long random play under AddressSanitizer and UndefinedBehaviorSanitizer.
#   tools/soak.sh [simulated-seconds]      (default 3600; SOAK_SEED=S repeats a run)
# Builds the sanitizer preset and runs headless random play from the bootstrap scene: random taps
# on the buttons the trace lists, touches, tilts, shakes, keys, host callbacks and permission
# answers. A scene the play never reached (one only a command line opens) then gets a run of its
# own, a twentieth of the time (at least a minute). It fails on a sanitizer report, an exception
# that escapes a frame, a coin balance that changes other than by the game's payers and
# purchases, resident memory that keeps growing after the first minutes, or a quit; the failing
# run's replay is kept in build/soak/. SOAK_NO_BUILD=1 uses the sanitizer build as it is;
# SOAK_CAMERA=1 also fails when the play never had a camera picture playing (a seed chosen to
# cover the camera must keep doing so).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-3600}
seed=${SOAK_SEED:-$RANDOM$RANDOM}
if [ -z "${SOAK_NO_BUILD:-}" ]; then
    tools/install-deps.sh test
    cmake --preset asan >/dev/null
    cmake --build --preset asan -j "$(nproc)" --target brimmora
fi
out=build/soak
mkdir -p "$out"
echo "soak: ${seconds} simulated seconds, SOAK_SEED=$seed"
# A small quarantine keeps the sanitizer's own memory from looking like growth.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:quarantine_size_mb=16
# Full unwinding of a few frames, so that the suppressions see the system libraries' frames.
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:fast_unwind_on_malloc=0:malloc_context_size=10
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

soak() {  # soak <name> <seconds> [--scene NAME]: one run; its summary line goes to $out/<name>.log
    local name=$1 length=$2
    shift 2
    local replay="$out/$name.jsonl" log="$out/$name.log"
    set +e
    build/asan/brimmora --headless --random-play --seed "$seed" --seconds "$length" "$@" \
        --record "$replay" 2>"$log"
    local code=$?
    set -e
    grep -h '^soak:' "$log" || true
    if [ $code -ne 0 ]; then
        grep -v '^\[info\]' "$log" | grep -v '^soak:' | tail -40 >&2
        echo "soak: FAILED (exit $code); replay it with" >&2
        echo "  build/asan/brimmora --headless --replay $replay --seconds $length" >&2
        exit 1
    fi
    rm -f "$replay"
}

soak "soak-$seed" "$seconds"
if [ -n "${SOAK_CAMERA:-}" ] && ! grep -q '"cameraPlayed":true' "$out/soak-$seed.log"; then
    echo "soak: FAILED: SOAK_SEED=$seed never played a camera picture (SOAK_CAMERA=1 asks for one)" >&2
    exit 1
fi
missed=$(grep -ho '"scenesMissed":\[[^]]*\]' "$out/soak-$seed.log" | grep -o '"[^"]*"' | tr -d '"' |
    grep -v scenesMissed || true)
rm -f "$out/soak-$seed.log"
for scene in $missed; do
    length=$((seconds / 20 > 60 ? seconds / 20 : 60))
    soak "soak-$seed-$scene" "$length" --scene "$scene"
    rm -f "$out/soak-$seed-$scene.log"
done
echo "soak: passed"
