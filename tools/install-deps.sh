#!/bin/sh
# Installs the Debian packages the build needs, only those that are missing.
set -eu
PACKAGES="cmake ninja-build g++ pkg-config nlohmann-json3-dev libspdlog-dev libssl-dev libsqlite3-dev googletest libgtest-dev libgmock-dev libbenchmark-dev libsdl2-dev libsdl2-ttf-dev libpng-dev fonts-dejavu-core clang libclang-rt-14-dev fonts-noto-cjk fonts-noto-core xdg-utils"
missing=""
for p in $PACKAGES; do
  dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "installing:$missing"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
fi
