#!/usr/bin/env bash
# Runs every benchmark once at tiny repetitions, to catch one that no longer runs (not to time
# them): fails when the benchmark program fails or any benchmark ends with an error.
# Usage: tools/bench_smoke.sh [BUILD_DIR]   (default build/default)
set -euo pipefail
build=${1:-build/default}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The sprites it rasterises are kept in a cache of its own, not the user's.
if ! XDG_CACHE_HOME="$scratch/cache" "$build/bench/brimmora_bench" --benchmark_min_time=0.001 \
    --benchmark_format=json >"$scratch/out.json" 2>"$scratch/log"; then
    tail -n 20 "$scratch/log" >&2
    echo "bench smoke: the benchmark program failed" >&2
    exit 1
fi
ran=$(grep -c '"run_name"' "$scratch/out.json" || true)
if grep -q '"error_occurred": true' "$scratch/out.json"; then
    grep -B2 -A3 '"error_occurred": true' "$scratch/out.json" >&2
    echo "bench smoke: a benchmark ended with an error" >&2
    exit 1
fi
if [ "$ran" -eq 0 ]; then
    echo "bench smoke: no benchmark ran" >&2
    exit 1
fi
echo "bench smoke: $ran benchmarks ran once"
