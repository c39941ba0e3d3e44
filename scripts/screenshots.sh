#!/usr/bin/env bash
# Renders pictures of the programs' windows: builds tools/window-shots (release build) and runs it under a
# virtual display. Pictures go to build/screenshots/ (or $SCREENSHOTS_DIR), one PNG per scene.
#   bash scripts/screenshots.sh            every scene
#   bash scripts/screenshots.sh SCENE...   the named scenes (--list shows them)
#   bash scripts/screenshots.sh --check-keys   no pictures: the menus and windows where two commands share
#                                           an underlined letter
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DWRENFIELD_TESTS=OFF >/dev/null
cmake --build build/release --target window-shots -j"${JOBS:-3}"
output="${SCREENSHOTS_DIR:-build/screenshots}"
exec xvfb-run -a -s "-screen 0 1280x1024x24" build/release/tools/window-shots/window-shots --output "$output" "$@"
