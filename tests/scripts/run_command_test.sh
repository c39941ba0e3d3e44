#!/usr/bin/env bash
# Runs scripts/run.sh in a fresh copy of the program folder layout, with a stand-in importer and program
# and without the package and build stages: the first run builds the dictionaries and says the program is
# not there yet, a second run has nothing to do, a changed lexicon, importer or core file imports again, a
# failing import stops the run with the importer's message (and leaves nothing that counts as built), and
# the program starts with the arguments given, under xvfb-run without a display.
#   run_command_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$(cd "${1:?usage: run_command_test.sh SOURCE_DIR}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
# check DESCRIPTION COMMAND...: runs the command as a test condition.
check() {
  if "${@:2}"; then
    echo "ok: $1"
  else
    echo "FAILED: $1"
    failures=$((failures + 1))
  fi
}
contains() { grep -qF -- "$2" "$work/$1.out"; }
lacks() { ! grep -qF -- "$2" "$work/$1.out"; }
imports() { wc -l <"$work/calls"; }

# The layout: the scripts and the core lexicon of this tree, a stand-in lexicon and importer, all older
# than anything the runs write.
tree="$work/tree"
mkdir -p "$tree/scripts" "$tree/data" "$tree/build/release/tools"
cp "$source_dir"/scripts/*.sh "$tree/scripts/"
cp -R "$source_dir/data/lexicon" "$tree/data/"
echo "stand-in lexicon" >"$work/lexicon"
: >"$work/calls"
importer="$tree/build/release/tools/dictionary-import"
cat >"$importer" <<EOF
#!/usr/bin/env bash
# Stand-in importer: notes its call, prints a progress line, writes one dictionary and the report.
set -euo pipefail
echo "\$*" >>"$work/calls"
while ((\$#)); do
  case "\$1" in
  --output) output=\$2 ;;
  --report) report=\$2 ;;
  esac
  shift
done
echo "[ 1/1] Writing \$output/engdeu1.sg"
echo "dictionary" >"\$output/engdeu1.sg"
echo "report" >"\$report"
EOF
chmod +x "$importer"
touch -d 2020-01-01 "$work/lexicon" "$importer" "$tree"/data/lexicon/*
# Their status times are now: the first import begins past the file system's clock tick.
sleep 0.05

# run NAME [env arguments...]: runs run.sh in the layout with two program arguments; its output goes to
# $work/NAME.out, its exit status to $status.
run() {
  local name=$1
  shift
  status=0
  (cd "$tree" && env WRENFIELD_RUN_SKIP_BUILD=1 WRENFIELD_RUN_LEXICON="$work/lexicon" "$@" \
    bash scripts/run.sh --first "two words") >"$work/$name.out" 2>&1 || status=$?
  echo "--- run.sh ($name) exited with $status:"
  sed 's/^/    /' "$work/$name.out"
}
dictionaries="$tree/build/release/translator"

run first
check "first run: exit status 0" test "$status" -eq 0
check "first run: one import" test "$(imports)" -eq 1
check "first run: the importer is given the lexicon, the core lexicon and the program folder" \
  grep -qF -- "--lexicon $work/lexicon --core data/lexicon --output build/release/translator" "$work/calls"
check "first run: the import's progress is shown" contains first "[ 1/1] Writing"
check "first run: no package or build stage" lacks first "==> Packages"
check "first run: the dictionaries stage is named" contains first "==> Dictionaries"
check "first run: the dictionaries are in the program folder" test -f "$dictionaries/engdeu1.sg"
check "first run: the report stands for the set" test -f "$dictionaries/import-report.txt"
check "first run: says the program is not there yet" contains first "is not there yet"

run second
check "second run: exit status 0" test "$status" -eq 0
check "second run: nothing imported" test "$(imports)" -eq 1
check "second run: says the dictionaries are up to date" contains second "up to date"
check "second run: says the program is not there yet" contains second "is not there yet"

expected=1
for newer in "$work/lexicon" "$importer" "$tree/data/lexicon/core_engdeu.txt"; do
  name="newer-$(basename "$newer")"
  # Past the file system's clock tick of the last import.
  sleep 0.05
  touch "$newer"
  expected=$((expected + 1))
  run "$name"
  check "$name: exit status 0" test "$status" -eq 0
  check "$name: imported again" test "$(imports)" -eq "$expected"
  check "$name: names the changed file" contains "$name" "$(basename "$newer") has changed"
  run "$name-again"
  check "$name, run again: nothing imported" test "$(imports)" -eq "$expected"
done

# A core file removed: the import runs again (and the real importer would then report the missing file).
sleep 0.05
mv "$tree/data/lexicon/core_engdeu.txt" "$work/"
expected=$((expected + 1))
run core-file-removed
check "core file removed: imported again" test "$(imports)" -eq "$expected"
mv "$work/core_engdeu.txt" "$tree/data/lexicon/"
expected=$((expected + 1))
run core-file-back
check "core file back: imported again" test "$(imports)" -eq "$expected"

# A package upgrade installs a lexicon with a modification time older than the last import.
sleep 0.05
echo "upgraded stand-in lexicon" >"$work/lexicon"
touch -d 2019-01-01 "$work/lexicon"
expected=$((expected + 1))
run upgraded-lexicon
check "lexicon upgraded with an older time: imported again" test "$(imports)" -eq "$expected"

# An importer that fails as the real one does on a failed self-check: it writes its report, says what
# failed and exits with 2.
failing="$work/failing-importer"
cat >"$failing" <<EOF
#!/usr/bin/env bash
while ((\$#)); do
  [ "\$1" != --report ] || echo "report" >"\$2"
  shift
done
echo "Self-check of engdeu1.sg failed: stand-in fault" >&2
exit 2
EOF
chmod +x "$failing"
run failing WRENFIELD_RUN_IMPORTER="$failing"
check "failing import: non-zero exit status" test "$status" -ne 0
check "failing import: the importer's message is shown" contains failing "Self-check of engdeu1.sg failed: stand-in fault"
check "failing import: run.sh says what failed" contains failing "run.sh: the dictionaries could not be built"
check "failing import: the program stage is not reached" lacks failing "not there yet"
check "failing import: no report is left" test ! -e "$dictionaries/import-report.txt"
run after-failure
check "after a failed import: exit status 0" test "$status" -eq 0
check "after a failed import: imported again" test "$(imports)" -eq $((expected + 1))
expected=$((expected + 1))

run no-lexicon WRENFIELD_RUN_LEXICON="$work/missing-lexicon"
check "no lexicon: non-zero exit status" test "$status" -ne 0
check "no lexicon: names the package" contains no-lexicon "trans-de-en"
# The tests' fixture reports itself skipped without the lexicon (and so do its tests).
status=0
bash "$tree/scripts/build-dictionaries.sh" --importer "$importer" --lexicon "$work/missing-lexicon" \
  --core "$tree/data/lexicon" --output "$work/fixture" --if-lexicon >"$work/fixture.out" 2>&1 || status=$?
check "fixture without the lexicon: exit status 77 (skipped)" test "$status" -eq 77
check "fixture without the lexicon: says so" contains fixture "not built"

# The program, a stand-in that shows its display and arguments.
program="$dictionaries/Wrenfield"
cat >"$program" <<'EOF'
#!/usr/bin/env bash
echo "stand-in program: display=[${DISPLAY:-}] arguments=[$1][$2]"
EOF
chmod +x "$program"
run program DISPLAY=:stand-in
check "program: exit status 0" test "$status" -eq 0
check "program: started with the display and the arguments" contains program \
  "stand-in program: display=[:stand-in] arguments=[--first][two words]"
check "program: nothing imported" test "$(imports)" -eq "$expected"
if command -v xvfb-run >/dev/null; then
  run headless DISPLAY= WAYLAND_DISPLAY=
  check "no display: exit status 0" test "$status" -eq 0
  check "no display: started under xvfb-run" contains headless "under xvfb-run"
  check "no display: the program has a display" contains headless "stand-in program: display=[:"
else
  echo "skipped: no display (xvfb-run is not installed)"
fi

# Another program folder gets its own dictionaries.
mkdir -p "$work/elsewhere"
cp "$program" "$work/elsewhere/Wrenfield"
run elsewhere DISPLAY=:stand-in WRENFIELD_RUN_PROGRAM="$work/elsewhere/Wrenfield"
check "other program folder: exit status 0" test "$status" -eq 0
check "other program folder: dictionaries built there" test -f "$work/elsewhere/engdeu1.sg"
check "other program folder: started" contains elsewhere "stand-in program: display=[:stand-in]"

if ((failures > 0)); then
  echo "$failures checks failed"
  exit 1
fi
echo "all checks passed"
