#!/usr/bin/env bash
# Checks that the C++ lines a branch changes follow .clang-format: clang-format --dry-run --Werror over the
# changed lines of every C++ file changed since the merge base with main (origin/main, else main). On main
# itself, or in a clone without main, the files of the last commit are checked. Uncommitted changes count
# too. With --whole the changed files are checked whole.
#
# Only the changed lines by default: files older than the format file are not all formatted, and a check of
# whole files would make every change reformat code it does not touch.
set -euo pipefail
cd "$(dirname "$0")/.."

whole=0
[ "${1:-}" = "--whole" ] && whole=1

clang_format="${CLANG_FORMAT:-clang-format}"
if ! command -v "$clang_format" >/dev/null; then
  echo "format check: $clang_format is not installed (Debian package clang-format; scripts/deps.sh --test installs it)" >&2
  exit 1
fi
if ! git rev-parse --git-dir >/dev/null 2>&1; then
  echo "format check: not a git checkout, so there are no changes to check"
  exit 0
fi

# The commit the changes are measured from.
base=""
for candidate in origin/main main; do
  if git rev-parse -q --verify "$candidate^{commit}" >/dev/null; then
    base=$(git merge-base HEAD "$candidate" 2>/dev/null || true)
    [ -n "$base" ] && break
  fi
done
if [ -z "$base" ] || [ "$base" = "$(git rev-parse HEAD)" ]; then
  # No main to compare with, or main itself: the last commit (against the empty tree for a first commit).
  if git rev-parse -q --verify HEAD~1 >/dev/null; then
    base=$(git rev-parse HEAD~1)
  else
    base=$(git hash-object -t tree /dev/null)
  fi
fi
echo "format check: C++ changes since $(git rev-parse --short "$base") ($("$clang_format" --version))"

mapfile -t files < <(git diff --name-only --diff-filter=ACMR "$base" -- '*.cpp' '*.h' '*.cc' '*.hpp')
failed=0
checked=0
for file in "${files[@]}"; do
  [ -f "$file" ] || continue
  arguments=()
  if ((whole == 0)); then
    # The changed lines of the file as it is now: the "+start,count" of each hunk of a diff without context.
    while read -r start count; do
      ((count == 0)) && continue
      arguments+=("--lines=$start:$((start + count - 1))")
    done < <(git diff -U0 "$base" -- "$file" |
      sed -n 's/^@@ -[0-9,]* +\([0-9]*\)\(,\([0-9]*\)\)\{0,1\} @@.*/\1 \3/p' |
      awk '{ print $1, ($2 == "" ? 1 : $2) }')
    ((${#arguments[@]})) || continue
  fi
  checked=$((checked + 1))
  if ! "$clang_format" --dry-run --Werror "${arguments[@]}" "$file"; then
    failed=$((failed + 1))
  fi
done
if ((failed)); then
  echo "format check: $failed of $checked changed C++ files need clang-format (git clang-format $(git rev-parse --short "$base") formats just the changed lines)" >&2
  exit 1
fi
echo "format check: $checked changed C++ files follow .clang-format"
