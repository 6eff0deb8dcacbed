#!/usr/bin/env bash
# Installs what the build needs on a Debian machine (skips what is already there)
# and builds into build/: the program and its tests, or with --program the
# program alone (BUILD_TESTING off: no tests, no Qt Test needed). Used by run.sh
# (--program) and test.sh.
set -euo pipefail
cd "$(dirname "$0")"

tests=ON
if [ "${1:-}" = "--program" ]; then
    tests=OFF
elif [ $# -gt 0 ]; then
    echo "usage: $0 [--program]" >&2
    exit 2
fi

# libcups2-dev: printing talks to the print service through its client library.
packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev libcups2-dev
          fonts-dejavu-core fonts-liberation)
# For the tests: poppler-utils reads the PDFs back, cups-daemon and cups-client
# give the printing test a scheduler of its own, locales a decimal-comma locale.
if [ "$tests" = ON ]; then
    packages+=(poppler-utils cups-daemon cups-client locales)
fi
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

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING="$tests" >/dev/null
cmake --build build -j"$(nproc)"
