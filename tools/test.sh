#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once optimised (with the
# installed package), once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh test
# Formatting and shell-script guards first: they take seconds.
tools/lint.sh
jobs=$(nproc)
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs"
# The generated pictures and sounds made again must match assets/.
tools/check_assets.sh build/default
ctest --preset default -j "$jobs"
# Every benchmark once at tiny repetitions: one that no longer runs fails here (not timed).
tools/bench_smoke.sh build/default
# The game installed into a temporary prefix and from its Debian package plays a replay.
tools/package_test.sh build/default
# Progress survives SIGKILL at random moments (a fixed play that buys and unlocks).
CRASH_SEED=11155 tools/crash_test.sh 10 build/default
cmake --preset asan >/dev/null
# The tests and the executable they run; benchmarks and tools are built above.
cmake --build --preset asan -j "$jobs" --target brimmora_tests
ctest --preset asan -j "$jobs"
# The browser build in Chromium, Firefox and WebKit, and behind nginx (its libraries are cached
# outside the clone).
tools/web_test.sh
# Ten simulated minutes of random play through every scene under the sanitizers, on a seed whose
# play turns the camera on (the camera's GStreamer path under LeakSanitizer); the soak fails if
# it no longer does, so a change to random play that loses the camera is seen.
SOAK_NO_BUILD=1 SOAK_SEED=1 SOAK_CAMERA=1 tools/soak.sh 600
