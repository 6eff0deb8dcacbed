#!/usr/bin/env bash
# Builds the program alone (installing what is missing) and starts it from its folder.
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh --program
cd build/app
exec ./qvr
