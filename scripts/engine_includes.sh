#!/usr/bin/env bash
# Checks that the engine's include graph stays one-way. The engine's folders are floors, each using only
# those below it (docs/engine.md):
#
#   0 engine_codes.h, engine_code_names.h   the codes by name
#   1 words/                                readings, words, groups, the word list
#   2 sentences/                            sentences, predicates, transfer passes, the trace
#   3 splitting/                            sentence and word splitting, the phrase search
#   4 workers/                              the translation workers
#   5 pair_factory.h                        the plain factory
#   6 target/                               the target-language rules
#   7 english/, german/                     the source analyses, neither including the other
#
# and the engine as a whole stands on platform/, foundation/, dictionary/ and morphology/: none of those
# includes the engine, and the engine includes no program's folder. Lists every include that goes up (or
# sideways between the two analyses) and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

# Each include of engine/ inside engine/, as "file:line:included path".
includes() {
  grep -rnE --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"engine/' engine |
    sed -E 's/^([^:]+:[0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*"engine\/([^"]+)".*/\1:\2/' || true
}

found=0
while IFS= read -r problem; do
  echo "engine includes: $problem"
  found=1
done < <(includes | awk -F: '
  # The floor of a path inside engine/ ("words/meanings.h", "engine_codes.h"); -1 for a path of no floor.
  function floor(path) {
    if (path ~ /^(engine_codes|engine_code_names)\./) return 0
    if (path ~ /^words\//) return 1
    if (path ~ /^sentences\//) return 2
    if (path ~ /^splitting\//) return 3
    if (path ~ /^workers\//) return 4
    if (path ~ /^pair_factory\./) return 5
    if (path ~ /^target\//) return 6
    if (path ~ /^(english|german)\//) return 7
    return -1
  }
  {
    from = substr($1, 8); included = $3
    f = floor(from); t = floor(included)
    if (f < 0 || t < 0)
      printf "%s:%s: no floor for %s or %s (give it one in scripts/engine_includes.sh)\n", $1, $2, from, included
    else if (t > f)
      printf "%s:%s includes engine/%s, a higher floor\n", $1, $2, included
    else if (f == 7 && t == 7 && substr(from, 1, index(from, "/")) != substr(included, 1, index(included, "/")))
      printf "%s:%s includes engine/%s: neither source analysis includes the other\n", $1, $2, included
  }')

# The layers below the engine do not include it.
for layer in platform foundation dictionary morphology; do
  while IFS= read -r hit; do
    echo "engine includes: $layer, a layer below the engine, includes it: $hit"
    found=1
  done < <(grep -rnE --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"engine/' "$layer" || true)
done

# The engine includes no program and no tool.
programs='translator|file-translator|plugin-server|setup|updater|program-ui|installation|tools'
while IFS= read -r hit; do
  echo "engine includes: the engine includes a program's folder: $hit"
  found=1
done < <(grep -rnE --include='*.cpp' --include='*.h' "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"($programs)/" engine || true)

if [ "$found" -ne 0 ]; then
  echo "engine includes: move what a lower floor needs down to it, or reach the higher floor through a virtual method of the lower one" >&2
  exit 1
fi
echo "engine includes: every include of the engine goes down a floor"
