#!/usr/bin/env bash
# Sets up, builds and starts the translator: installs the missing packages, builds the release build,
# builds the English-German dictionaries into the program folder when they are due and starts the program
# with the arguments given here.
#
# Tests of this script stand in for its parts through the environment (defaults in brackets):
#   WRENFIELD_RUN_SKIP_BUILD=1  no package installation and no build
#   WRENFIELD_RUN_IMPORTER      the dictionary importer [build/release/tools/dictionary-import]
#   WRENFIELD_RUN_LEXICON       the open lexicon [/usr/share/trans/de-en]
#   WRENFIELD_RUN_PROGRAM       the translator [build/release/translator/Wrenfield]; the dictionaries are
#                               built into its folder
set -euo pipefail
cd "$(dirname "$0")/.."
# Lets ccache share results between clones in other folders.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1

importer=${WRENFIELD_RUN_IMPORTER:-build/release/tools/dictionary-import}
lexicon=${WRENFIELD_RUN_LEXICON:-/usr/share/trans/de-en}
program=${WRENFIELD_RUN_PROGRAM:-build/release/translator/Wrenfield}
program_dir=$(dirname "$program")

stage() {
  echo "==> $*"
}
fail() {
  echo "run.sh: $*" >&2
  exit 1
}
# Anything else that fails still names itself.
trap 'echo "run.sh: \"$BASH_COMMAND\" failed (line $LINENO)." >&2' ERR

if [ "${WRENFIELD_RUN_SKIP_BUILD:-}" != 1 ]; then
  stage "Packages: the Debian packages the build needs (apt-get installs the missing ones)"
  bash scripts/deps.sh || fail "installing the packages failed (see the messages above)."
  stage "Build: release build in build/release (the first build takes a while)"
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DWRENFIELD_TESTS=OFF ||
    fail "configuring the build failed (see the messages above)."
  cmake --build build/release || fail "the build failed (see the messages above)."
fi

stage "Dictionaries: from $lexicon into $program_dir"
bash scripts/build-dictionaries.sh --importer "$importer" --lexicon "$lexicon" --core data/lexicon \
  --output "$program_dir" || fail "the dictionaries could not be built (see the messages above)."

if [ ! -x "$program" ]; then
  echo "The dictionaries are ready; the translator program ($program) is not there yet."
  exit 0
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  command -v xvfb-run >/dev/null || fail "no display, and no xvfb-run to start $program without one."
  stage "Start: $program under xvfb-run (no display)"
  exec xvfb-run -a "$program" "$@"
fi
stage "Start: $program"
exec "$program" "$@"
