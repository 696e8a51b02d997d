#!/usr/bin/env bash
# Installs what is missing, builds an optimised KIV and starts it,
# opening the project named on the command line, if any.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/install-deps.sh
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIV_BUILD_TESTS=OFF
cmake --build "$build" -j "$(nproc)" --target kiv
args=()
for a in "$@"; do
  if [ -e "$a" ]; then args+=("$(realpath "$a")"); else args+=("$a"); fi
done
exec "$build/kiv" "${args[@]}"
