#!/bin/sh
# Installs what is missing, builds everything in Release and runs every test.
set -eu
cd "$(dirname "$0")/.."
./tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
ctest --preset release
