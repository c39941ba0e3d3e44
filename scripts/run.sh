#!/usr/bin/env bash
# Sets up, builds and starts the translator.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DWRENFIELD_TESTS=OFF
cmake --build build/release
program=build/release/translator/Wrenfield
if [ -x "$program" ]; then
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a "$program" "$@"
  fi
  exec "$program" "$@"
fi
echo "Built every library; the Wrenfield program is not part of the tree yet."
