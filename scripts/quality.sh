#!/usr/bin/env bash
# Translates a development set (tests/quality/<pair>.tsv) and prints its scores, the scores per kind of
# sentence and the worst lines by sentence chrF.
#
#   bash scripts/quality.sh [en-de|de-en|en-de-2|de-en-2] [--data DIR] [--worst N] [--output FILE]
#
# Builds the release translate tool and the scorer (in build/release, or the folder QUALITY_BUILD_DIR names).
# The dictionaries are those the run command builds (build/release/translator), brought up to date here as
# there (scripts/build-dictionaries.sh); --data reads another folder as it is.
set -euo pipefail
cd "$(dirname "$0")/.."

set_name=en-de
data_dir=
worst=30
output=
while [ $# -gt 0 ]; do
  case "$1" in
    en-de|de-en|en-de-2|de-en-2) set_name=$1 ;;
    --data) data_dir=${2:?--data needs a folder}; shift ;;
    --worst) worst=${2:?--worst needs a number}; shift ;;
    --output) output=${2:?--output needs a file}; shift ;;
    -h|--help) sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "quality.sh: unknown argument $1" >&2; exit 2 ;;
  esac
  shift
done

pair=${set_name:0:5}
build=${QUALITY_BUILD_DIR:-build/release}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWRENFIELD_TESTS=OFF >/dev/null
fi
cmake --build "$build" -j"${QUALITY_JOBS:-3}" --target translate quality-score dictionary-import >/dev/null

if [ -z "$data_dir" ]; then
  data_dir=build/release/translator
  bash scripts/build-dictionaries.sh --importer "$build/tools/dictionary-import" --lexicon /usr/share/trans/de-en \
    --core data/lexicon --output "$data_dir"
fi

args=(--tool "$build/tools/translate" --data "$data_dir" --pair "$pair" --set "$set_name"
      --kinds "tests/quality/$set_name.kinds" --worst "$worst" --floors tests/quality/floors.tsv)
[ -n "$output" ] && args+=(--output "$output")
# Exits with 1 when a score falls below its floor (tests/quality/floors.tsv).
exec "$build/tools/quality-score" "${args[@]}" "tests/quality/$set_name.tsv"
