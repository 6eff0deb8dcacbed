#!/usr/bin/env bash
# Installs what the build needs on a Debian machine (skips what is already there)
# and builds into build/. Used by run.sh and test.sh.
set -euo pipefail
cd "$(dirname "$0")"

# libcups2-dev: printing talks to the print service through its client library.
# cups-daemon and cups-client: the printing test starts a scheduler of its own.
packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev libcups2-dev
          fonts-dejavu-core fonts-liberation poppler-utils cups-daemon cups-client
          locales)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
