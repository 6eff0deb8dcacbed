#!/usr/bin/env bash
# Builds the program and its tests (installing what is missing) and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
