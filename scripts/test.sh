#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UBSan, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
# Lets ccache share results between clones in other folders.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
bash scripts/deps.sh --test
# Node runs the web extensions' tests (Debian's nodejs and npm where no node is installed); the Chromium run
# talks to the browser through npm's WebSocket client "ws", installed into the build tree. The skip report
# at the end reads the run with Python.
need=()
command -v node >/dev/null || need+=(nodejs)
command -v npm >/dev/null || need+=(npm)
command -v python3 >/dev/null || need+=(python3)
if ((${#need[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${need[@]}"
fi
node_modules="$PWD/build/node/node_modules"
[ -f "$node_modules/ws/package.json" ] ||
  npm install --prefix build/node --no-save --no-audit --no-fund --loglevel=error ws@8.23.3
# An optimised importer builds the real dictionaries the end-to-end tests read (a dozen times faster than
# the sanitizer build's own). At -O1 it imports them as fast as at the release level -O3, byte for byte the
# same, and compiles in two thirds of the time.
cmake -S . -B build/import -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" \
  -DWRENFIELD_TESTS=OFF
cmake --build build/import --target dictionary-import
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWRENFIELD_SANITIZE=ON -DWRENFIELD_TESTS=ON \
  -DWRENFIELD_TEST_IMPORTER="$PWD/build/import/tools/dictionary-import" -DWRENFIELD_NODE_MODULES="$node_modules"
cmake --build build/asan
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Every test's whole output goes into the report, where the skip report finds the cases skipped inside a
# test that passed (a GoogleTest shard, a Python or Node suite); it lists every skip with its reason and fails
# the run when a test of the real dictionaries skipped.
status=0
ctest --test-dir build/asan --output-on-failure -j "$(nproc)" --output-junit "$PWD/build/asan/test-report.xml" \
  --test-output-size-passed 33554432 --test-output-size-failed 33554432 "$@" || status=$?
python3 scripts/test_report.py build/asan build/asan/test-report.xml || status=1
exit "$status"
