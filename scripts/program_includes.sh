#!/usr/bin/env bash
# Checks that no program includes another program's folder: what several programs use lives in the shared
# libraries (program-ui/, installation/ and the layers below). Lists every include of one program's sources
# that names another program's folder and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

# The program folders; the setup folder holds three programs, each a folder of its own.
programs=(translator file-translator plugin-server setup/install setup/plugin-config setup/uninstall updater)

found=0
for program in "${programs[@]}"; do
  for other in "${programs[@]}"; do
    [ "$other" = "$program" ] && continue
    # An include of another program's folder, as the sources write it from the top of the tree.
    while IFS= read -r hit; do
      echo "$program includes $other: $hit"
      found=1
    done < <(grep -rnE --include='*.cpp' --include='*.h' "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"$other/" "$program" || true)
  done
done
if [ "$found" -ne 0 ]; then
  echo "program includes: move what several programs use into program-ui/ or installation/" >&2
  exit 1
fi
echo "program includes: no program includes another program's folder"
