#!/bin/sh
# Installs what is missing, builds the game in Release and starts it in a window (stage 1; pass
# --stage N for another). Extra arguments go to the game (--headless, --screenshot FILE.png, ...).
set -eu
cd "$(dirname "$0")/.."
./tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target fizzlebramble
exec ./build/release/fizzlebramble "$@"
