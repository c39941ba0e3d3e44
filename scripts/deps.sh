#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any of them is missing. With --test also those that
# only the tests use (the test command passes it; the run command does not).
set -euo pipefail
packages=(build-essential cmake ninja-build ccache pkg-config qt6-base-dev
          libx11-dev libxtst-dev libxcb1-dev libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev xvfb trans-de-en
          shellcheck libssl-dev openssl xauth lld)
missing=()
# The installation library reads zip archives with minizip; its tests check desktop entries with
# desktop-file-validate.
packages+=(libminizip-dev desktop-file-utils)
# Speech output: espeak-ng synthesizes the voice, Qt Multimedia plays it.
packages+=(libespeak-ng-dev espeak-ng-data qt6-multimedia-dev)
# Dictation: pocketsphinx with its US English model; the test data holds a spoken sample.
packages+=(libpocketsphinx-dev pocketsphinx-en-us pocketsphinx-testdata)
# The shared pictures of the translating programs are SVG drawings.
packages+=(qt6-svg-dev)
# The translating programs allocate with mimalloc (release builds; the sanitizer builds use their own).
packages+=(libmimalloc-dev)
if [ "${1:-}" = "--test" ]; then
  # The extensions' end-to-end tests: the office suite with its Python bridge translates documents through
  # the office extension, headless Chromium a page through the page extension.
  packages+=(libreoffice-writer-nogui libreoffice-calc-nogui libreoffice-impress-nogui python3-uno chromium)
  # The format check of the changed C++ lines (scripts/format_check.sh).
  packages+=(clang-format)
fi
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
else
  echo "The packages the build needs are installed."
fi
