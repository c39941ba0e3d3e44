#!/usr/bin/env bash
# Builds the English-German dictionaries from the installed open lexicon with dictionary-import, only when
# they are missing or older than the lexicon, the importer or a file of the core lexicon (older: changed
# since the last import began). The run command and the tests' fixture both build their dictionaries
# through here.
#
#   build-dictionaries.sh --importer FILE --lexicon FILE --core DIR --output DIR [--if-lexicon]
#
# --if-lexicon: without the lexicon say so and exit 77, which the tests' fixture reports as skipped (the tests
# that need the dictionaries then report themselves skipped too); otherwise a missing lexicon is an error.
#
# The import's report (import-report.txt) is the last file the import writes; it stands for the whole set.
# It is removed before an import and kept only when the import succeeded, with the time the import began,
# so that a file changed while the import ran is imported again next time. The importer's messages are
# kept in import.log beside it and shown when the import fails. Exit status 0 when the dictionaries are up
# to date or were built, 1 when they could not be built, 2 for a wrong call, 77 without the lexicon under
# --if-lexicon.
set -euo pipefail

usage() {
  echo "usage: $0 --importer FILE --lexicon FILE --core DIR --output DIR [--if-lexicon]" >&2
  exit 2
}
fail() {
  echo "Dictionaries: $*" >&2
  exit 1
}

importer="" lexicon="" core="" output="" if_lexicon=0
while (($#)); do
  case "$1" in
  --importer | --lexicon | --core | --output)
    (($# >= 2)) || usage
    case "$1" in
    --importer) importer=$2 ;;
    --lexicon) lexicon=$2 ;;
    --core) core=$2 ;;
    --output) output=$2 ;;
    esac
    shift 2
    ;;
  --if-lexicon)
    if_lexicon=1
    shift
    ;;
  *) usage ;;
  esac
done
if [ -z "$importer" ] || [ -z "$lexicon" ] || [ -z "$core" ] || [ -z "$output" ]; then
  usage
fi

if [ ! -f "$lexicon" ]; then
  if ((if_lexicon)); then
    echo "SKIPPED: no lexicon at $lexicon (Debian package trans-de-en): the dictionaries are not built."
    exit 77
  fi
  fail "no lexicon at $lexicon: install the Debian package trans-de-en."
fi
[ -x "$importer" ] || fail "no dictionary-import program at $importer: build it first."
[ -d "$core" ] || fail "no core lexicon folder at $core."

stamp="$output/import-report.txt"
reason=""
if [ ! -f "$stamp" ]; then
  reason="not built yet"
else
  # A file counts as changed by its status time, which also moves when a package upgrade installs a lexicon
  # with an older modification time; the core folder's own time moves when a file is added or removed.
  # find stops at the first one; it fails loudly on an unreadable folder.
  changed=$(find -H "$lexicon" "$importer" "$core" -cnewer "$stamp" -print -quit)
  [ -z "$changed" ] || reason="$changed has changed since the last import"
fi
if [ -z "$reason" ]; then
  echo "Dictionaries: up to date in $output."
  exit 0
fi

echo "Dictionaries: building them in $output ($reason); this takes a minute or two."
mkdir -p "$output" || fail "cannot create the folder $output."
rm -f "$stamp"
log="$output/import.log"
started="$output/.import-started"
: >"$started"
status=0
"$importer" --lexicon "$lexicon" --core "$core" --output "$output" --report "$stamp" --quiet --progress \
  2>"$log" ||
  status=$?
if ((status != 0)) || [ ! -f "$stamp" ]; then
  rm -f "$stamp" "$started"
  {
    if ((status != 0)); then
      echo "Dictionaries: the import failed with exit status $status."
    else
      echo "Dictionaries: the import wrote no report $stamp."
    fi
    if [ ! -s "$log" ]; then
      echo "The importer wrote no message."
    else
      # The cause is at the end; the refused lexicon lines before it are only notes.
      lines=$(wc -l <"$log")
      if ((lines > 40)); then
        echo "The last 40 of the importer's $lines lines of messages ($log):"
      else
        echo "The importer's messages ($log):"
      fi
      tail -n 40 "$log" | sed 's/^/  /'
    fi
  } >&2
  exit 1
fi
touch -r "$started" "$stamp"
rm -f "$started"
if [ -s "$log" ]; then
  echo "Dictionaries: built in $output (the importer's notes are in $log)."
else
  echo "Dictionaries: built in $output."
fi
