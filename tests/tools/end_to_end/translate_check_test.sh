#!/usr/bin/env bash
# The table checker's own verdicts, over a stand-in translate tool: a case that only lists what must be
# absent fails on an empty translation, a pending case that passes fails the run until its mark goes, a
# pending case that still fails is a note; the leak check with a list of known English forms fails on a word
# form the list does not hold ("paidly") and passes the forms it holds and the words the source has, and two
# lists of forms count together; a table case with a list of forms fails on a form the list does not hold; a
# trace row runs in its own pair and fails when the trace lacks a fragment.
#
#   translate_check_test.sh TRANSLATE_CHECK
set -euo pipefail
checker="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The stand-in translates one sentence and gives an empty line for every other.
cat >"$work/translate" <<'TOOL'
#!/usr/bin/env bash
input="${!#}"
# With --trace, a step and its rule on standard error, naming the pair it was asked for.
for argument in "$@"; do
  if [ "$argument" = "--trace" ]; then echo "analysis step 1 Step [pass.cpp]"; echo "  rule Decide 0 x: $2"; fi >&2
done
while IFS= read -r line; do
  if [ "$line" = "The house is small." ]; then echo "Das Haus ist klein."
  elif [ "$line" = "Die Rechnung ist bezahlt." ]; then echo "The bill is paidly."
  elif [ "$line" = "Er heißt Anton." ]; then echo "He is called anton."
  else echo ""; fi
done <"$input"
TOOL
chmod +x "$work/translate"

failures=0
# expect_mode MODE NAME STATUS TEXT TABLE-LINE...: the checker in MODE (cases or trace) over a table of these
# lines exits with STATUS and says TEXT.
expect_mode() {
  local mode="$1" name="$2" expected="$3" text="$4"
  shift 4
  printf '%s\n' "$@" >"$work/$name.tsv"
  local status=0
  "$checker" --tool "$work/translate" --data "$work" --pair en-de "$mode" "$work/$name.tsv" >"$work/$name.out" 2>&1 ||
    status=$?
  if [ "$status" -ne "$expected" ] || ! grep -qF -- "$text" "$work/$name.out"; then
    echo "FAILED: $name: exit status $status (expected $expected), output:"
    cat "$work/$name.out"
    failures=$((failures + 1))
  fi
}
expect() { expect_mode cases "$@"; }

tab=$'\t'
expect passing 0 "1 passed, 0 failed" "ok${tab}-${tab}exact${tab}The house is small.${tab}Haus${tab}house"
expect empty 1 "(empty)" "ok${tab}-${tab}exact${tab}Nothing comes out.${tab}-${tab}house"
expect pending-passes 1 "FAIL pending case passes now, mark it ok" \
  "pending${tab}-${tab}exact${tab}The house is small.${tab}Haus${tab}-"
expect pending-fails 0 "NOTE pending" "pending${tab}-${tab}exact${tab}The house is small.${tab}Hund${tab}-"
# expect_leaks NAME STATUS TEXT FORMS SENTENCE...: the leak check of the sentences with the forms listed
# (comma-separated) exits with STATUS and says TEXT.
expect_leaks() {
  local name="$1" expected="$2" text="$3" forms="$4"
  shift 4
  printf '%s\n' "$@" >"$work/$name.txt"
  printf '%s\n' "${forms//,/$'\n'}" >"$work/$name-forms.txt"
  : >"$work/allowed.tsv"
  local status=0
  "$checker" --tool "$work/translate" --data "$work" --pair de-en --forms "$work/$name-forms.txt" \
    leaks "$work/$name.txt" "$work/allowed.tsv" >"$work/$name.out" 2>&1 || status=$?
  if [ "$status" -ne "$expected" ] || ! grep -qF -- "$text" "$work/$name.out"; then
    echo "FAILED: $name: exit status $status (expected $expected), output:"
    cat "$work/$name.out"
    failures=$((failures + 1))
  fi
}

expect_leaks unknown-form 1 '("paidly")' "the,bill,is,paid" "Die Rechnung ist bezahlt."
expect_leaks known-forms 0 "0 leaks" "the,bill,is,paidly" "Die Rechnung ist bezahlt."
expect_leaks source-word 0 "0 leaks" "he,is,called" "Er heißt Anton."
# Two lists of forms hold together: a word either holds is known, a word neither holds is a leak.
printf '%s\n' the bill >"$work/first-forms.txt"
printf '%s\n' is paidly >"$work/second-forms.txt"
printf '%s\n' "Die Rechnung ist bezahlt." "Er heißt Anton." >"$work/two-lists.txt"
status=0
"$checker" --tool "$work/translate" --data "$work" --pair de-en --forms "$work/first-forms.txt" \
  --forms "$work/second-forms.txt" leaks "$work/two-lists.txt" "$work/allowed.tsv" >"$work/two-lists.out" 2>&1 ||
  status=$?
if [ "$status" -ne 1 ] || ! grep -qF '("called")' "$work/two-lists.out" || grep -qF '("bill")' "$work/two-lists.out" ||
  grep -qF '("paidly")' "$work/two-lists.out"; then
  echo "FAILED: two-lists: exit status $status (expected 1, only \"called\" unknown), output:"
  cat "$work/two-lists.out"
  failures=$((failures + 1))
fi
# The trace table: a row passes when the trace of its sentence, in its pair, shows every fragment.
expect_trace() { expect_mode trace "$@"; }
expect_trace trace-shown 0 "1 traces passed, 0 failed" \
  "de-en${tab}Die Rechnung ist bezahlt.${tab}analysis step 1 Step [pass.cpp] | rule Decide 0 x: de-en"
expect_trace trace-lacking 1 'the trace lacks "rule Decide 0 x: de-en"' \
  "en-de${tab}The house is small.${tab}rule Decide 0 x: de-en"
# A table case with the forms listed fails on a form the list does not hold, though its fragments pass.
printf '%s\n' "ok${tab}-${tab}exact${tab}Die Rechnung ist bezahlt.${tab}The bill${tab}-" >"$work/case-forms.tsv"
printf '%s\n' the bill is paid >"$work/case-forms.txt"
status=0
"$checker" --tool "$work/translate" --data "$work" --pair de-en --forms "$work/case-forms.txt" \
  cases "$work/case-forms.tsv" >"$work/case-forms.out" 2>&1 || status=$?
if [ "$status" -ne 1 ] || ! grep -qF '"paidly" is no known English form' "$work/case-forms.out"; then
  echo "FAILED: case-forms: exit status $status (expected 1, \"paidly\" unknown), output:"
  cat "$work/case-forms.out"
  failures=$((failures + 1))
fi
if ((failures)); then
  exit 1
fi
echo "The checker's verdicts are right."
