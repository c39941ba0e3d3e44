#!/usr/bin/env bash
# Sets up, builds and starts the translator.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DWRENFIELD_TESTS=OFF
cmake --build build/release
# The English-German dictionaries and the reference dictionaries are built from the installed open lexicon (package trans-de-en) into the
# program folder, only when they are missing or older than the lexicon or the import tool.
lexicon=/usr/share/trans/de-en
importer=build/release/tools/dictionary-import
data_dir=build/release/translator
if [ -f "$lexicon" ] && [ -x "$importer" ]; then
  mkdir -p "$data_dir"
  # eng1.so is the last file the tool writes.
  # The authored core lexicon in data/lexicon is merged in: a newer core file rebuilds too.
  core_newer=$(find data/lexicon -newer "$data_dir/eng1.so" -type f 2>/dev/null | head -n 1)
  if [ ! -f "$data_dir/eng1.so" ] || [ "$lexicon" -nt "$data_dir/eng1.so" ] ||
     [ "$importer" -nt "$data_dir/eng1.so" ] || [ -n "$core_newer" ]; then
    "$importer" --lexicon "$lexicon" --core data/lexicon --output "$data_dir" --quiet
  fi
fi
program=build/release/translator/Wrenfield
if [ -x "$program" ]; then
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a "$program" "$@"
  fi
  exec "$program" "$@"
fi
echo "Built every library; the Wrenfield program is not part of the tree yet."
