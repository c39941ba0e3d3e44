#!/usr/bin/env bash
# The include check's own verdicts, over a small stand-in tree: includes down a floor pass; an include up a
# floor, one between the two source analyses, one of a folder with no floor, one of the engine from a lower
# layer and one of a program from the engine each fail with their line named.
#
#   engine_includes_test.sh SOURCE_DIR
set -euo pipefail
source_dir="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/scripts" "$work/engine/words" "$work/engine/sentences" "$work/engine/english" \
  "$work/engine/german" "$work/engine/target" "$work/foundation" "$work/platform" "$work/dictionary" "$work/morphology"
cp "$source_dir/scripts/engine_includes.sh" "$work/scripts/"
printf '#include "engine/engine_codes.h"\n' >"$work/engine/words/word.cpp"
printf '#include "engine/words/word.h"\n' >"$work/engine/sentences/sentence.cpp"
printf '#include "engine/target/rules.h"\n#include "engine/sentences/sentence.h"\n' >"$work/engine/english/pass.cpp"

failures=0
# check NAME STATUS TEXT...: the check over the tree exits with STATUS and says every TEXT.
check() {
  local name="$1" expected="$2"
  shift 2
  local status=0
  bash "$work/scripts/engine_includes.sh" >"$work/$name.out" 2>&1 || status=$?
  local text
  for text in "$@"; do
    if [ "$status" -ne "$expected" ] || ! grep -qF -- "$text" "$work/$name.out"; then
      echo "FAILED: $name: exit status $status (expected $expected), no \"$text\" in:"
      cat "$work/$name.out"
      failures=$((failures + 1))
      return
    fi
  done
}

check down 0 "every include of the engine goes down a floor"
printf '#include "engine/sentences/sentence.h"\n' >>"$work/engine/words/word.cpp"
printf '#include "engine/english/pass.h"\n' >"$work/engine/german/pass.cpp"
printf '#include "engine/newfolder/thing.h"\n' >"$work/engine/target/rules.cpp"
printf '#include "engine/words/word.h"\n' >"$work/foundation/base.cpp"
printf '#include "translator/main/window.h"\n' >>"$work/engine/sentences/sentence.cpp"
check up 1 "engine/words/word.cpp:2 includes engine/sentences/sentence.h, a higher floor" \
  "engine/german/pass.cpp:1 includes engine/english/pass.h: neither source analysis includes the other" \
  "no floor for target/rules.cpp or newfolder/thing.h" \
  "foundation, a layer below the engine, includes it: foundation/base.cpp:1" \
  "the engine includes a program's folder: engine/sentences/sentence.cpp:2"
if ((failures)); then
  exit 1
fi
echo "The include check's verdicts are right."
