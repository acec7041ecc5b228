#!/usr/bin/env bash
# Installs what building and playing need, builds the game alone (no tests) and starts it in a
# window. Arguments go to the game (tools/play.sh --log info shows the engine's whole log).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh play
cmake --preset play >/dev/null
cmake --build --preset play --target brimmora
exec build/play/brimmora "$@"
