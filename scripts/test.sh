#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UBSan, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
# Lets ccache share results between clones in other folders.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
bash scripts/deps.sh --test
# An optimised importer builds the real dictionaries the end-to-end tests read (a dozen times faster than
# the sanitizer build's own). At -O1 it imports them as fast as at the release level -O3, byte for byte the
# same, and compiles in two thirds of the time.
cmake -S . -B build/import -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" \
  -DWRENFIELD_TESTS=OFF
cmake --build build/import --target dictionary-import
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWRENFIELD_SANITIZE=ON -DWRENFIELD_TESTS=ON \
  -DWRENFIELD_TEST_IMPORTER="$PWD/build/import/tools/dictionary-import"
cmake --build build/asan
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/asan --output-on-failure -j "$(nproc)" "$@"
