#!/bin/sh
# Installs what is missing, builds the game in Release and starts it. Extra arguments go to the game.
set -eu
cd "$(dirname "$0")/.."
./tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target fizzlebramble
if [ "$#" -eq 0 ]; then
  set -- --headless --frames 600
fi
exec ./build/release/fizzlebramble "$@"
