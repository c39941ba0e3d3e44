#!/usr/bin/env bash
# Builds the release programs with profile-guided optimisation, in two steps. A counting build of the
# translate tool translates the source sentences of both development sets (tests/quality/*.tsv) and writes
# how often each branch and call ran; the release build then lays out and inlines every source by those
# counts. Translations are the same as those of the plain release build (scripts/run.sh), at roughly an
# eighth less CPU time; building takes about twice as long.
#
#   bash scripts/build-pgo.sh [--output DIR] [--data DIR] [-- CMAKE_ARGUMENTS...]
#
# --output: the optimised build [build/release-pgo]; the counting build is <DIR>-train, the counts
#           <DIR>-profile.
# --data:   the dictionaries the training run reads [build/release/translator, brought up to date as the
#           run command does].
# Arguments after -- go to the optimised build's configuration (for example -DWRENFIELD_BENCH=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1

output=build/release-pgo
data_dir=
while [ $# -gt 0 ]; do
  case "$1" in
    --output) output=${2:?--output needs a folder}; shift ;;
    --data) data_dir=${2:?--data needs a folder}; shift ;;
    --) shift; break ;;
    -h|--help) sed -n '2,14p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "build-pgo.sh: unknown argument $1" >&2; exit 2 ;;
  esac
  shift
done
output=${output%/}
train="$output-train"
profile="$PWD/$output-profile"

stage() {
  echo "==> $*"
}
fail() {
  echo "build-pgo.sh: $*" >&2
  exit 1
}

stage "Packages: the Debian packages the build needs"
bash scripts/deps.sh || fail "installing the packages failed (see the messages above)."

if [ -z "$data_dir" ]; then
  data_dir=build/release/translator
  stage "Dictionaries: brought up to date in $data_dir"
  if [ ! -f build/release/build.ninja ]; then
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DWRENFIELD_TESTS=OFF >/dev/null ||
      fail "configuring the release build failed."
  fi
  cmake --build build/release --target dictionary-import >/dev/null || fail "building the importer failed."
  bash scripts/build-dictionaries.sh --importer build/release/tools/dictionary-import \
    --lexicon /usr/share/trans/de-en --core data/lexicon --output "$data_dir" ||
    fail "the dictionaries could not be built (see the messages above)."
fi

stage "Counting build: the translate tool in $train"
cmake -S . -B "$train" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWRENFIELD_TESTS=OFF -DWRENFIELD_BENCH=OFF \
  -DWRENFIELD_PGO=generate "-DWRENFIELD_PGO_DATA=$profile" >/dev/null || fail "configuring $train failed."
cmake --build "$train" --target translate || fail "building $train failed."

stage "Training: both development sets, counts into $profile"
rm -rf "$profile"
sentences=$(mktemp)
trap 'rm -f "$sentences"' EXIT
for pair in en-de de-en; do
  cut -f1 "tests/quality/$pair.tsv" >"$sentences"
  "$train/tools/translate" --pair "$pair" --data "$data_dir" "$sentences" >/dev/null ||
    fail "the training run ($pair) failed."
done
[ -n "$(find "$profile" -name '*.gcda' -print -quit 2>/dev/null)" ] ||
  fail "the training run wrote no counts into $profile."

stage "Optimised build: $output"
cmake -S . -B "$output" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWRENFIELD_TESTS=OFF -DWRENFIELD_PGO=use \
  "-DWRENFIELD_PGO_DATA=$profile" "$@" >/dev/null || fail "configuring $output failed."
cmake --build "$output" || fail "building $output failed."
stage "Done: the programs are in $output (the dictionaries: $data_dir)"
