#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once optimised, once under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
jobs=$(nproc)
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"
cmake --preset asan >/dev/null
# The tests and the executable they run; benchmarks and tools are built above.
cmake --build --preset asan -j "$jobs" --target brimmora_tests
ctest --preset asan -j "$jobs"
# The browser build in headless Chromium (its libraries are cached outside the clone).
tools/web_test.sh
