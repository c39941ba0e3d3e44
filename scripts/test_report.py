#!/usr/bin/env python3
"""The skipped tests of a test run, each with its reason.

    test_report.py BUILD_DIR JUNIT_XML

Reads the JUnit report that ctest wrote (--output-junit) and lists every test that did not run its checks:
a CTest test reported skipped, and every case skipped inside a test that CTest counts as passed (a GoogleTest
case of a sharded program, a Python unittest case, a Node test). A test that needs the real dictionaries
(one that requires the fixture real_dictionaries, as "ctest --show-only=json-v1" tells, and the fixture's
own build) must never skip: exit status 1 when one did, 0 otherwise (2 for a report that cannot be read).
"""

import json
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

REAL_DATA_FIXTURE = "real_dictionaries"

# GoogleTest: "[ RUN      ] Suite.Case", the reason lines after "file:line: Skipped", "[  SKIPPED ] Suite.Case (n ms)".
GTEST_RUN = re.compile(r"^\[ RUN      \] (\S+)$")
GTEST_SKIPPED = re.compile(r"^\[  SKIPPED \] (\S+) \(\d+ ms\)$")
GTEST_SKIP_MARK = re.compile(r"^.*:\d+: Skipped$")
# Python's unittest -v: "test_name (module.Class.test_name) ... skipped 'reason'".
PYTHON_SKIPPED = re.compile(r"^(\S+) \((\S+)\) \.\.\. skipped '(.*)'$")
# Node's test runner, TAP and spec reporters: "ok 3 - name # SKIP reason", "﹣ name (1ms) # reason".
NODE_TAP_SKIPPED = re.compile(r"^\s*ok \d+ - (.*?) # SKIP\s*(.*)$")
NODE_SPEC_SKIPPED = re.compile(r"^\s*\N{SMALL HYPHEN-MINUS} (.*?) \([\d.]+m?s\) # (.*)$")


def gtest_skips(output):
    """(case, reason) of every GoogleTest case the output reports skipped."""
    found = []
    current, reason, in_reason = None, [], False
    for line in output.splitlines():
        match = GTEST_RUN.match(line)
        if match:
            current, reason, in_reason = match.group(1), [], False
            continue
        if GTEST_SKIP_MARK.match(line):
            in_reason = True
            continue
        match = GTEST_SKIPPED.match(line)
        if match:
            if match.group(1) == current:
                found.append((current, " ".join(part for part in reason if part) or "no reason given"))
            current, reason, in_reason = None, [], False
            continue
        if in_reason and current:
            reason.append(line.strip())
    return found


def other_skips(output):
    found = []
    for line in output.splitlines():
        match = PYTHON_SKIPPED.match(line)
        if match:
            found.append((match.group(2), match.group(3)))
            continue
        match = NODE_TAP_SKIPPED.match(line) or NODE_SPEC_SKIPPED.match(line)
        if match:
            found.append((match.group(1), match.group(2) or "no reason given"))
    return found


def test_skip_reason(output, message):
    """Why a CTest test skipped: its "SKIPPED: ..." line, else its last line, else what CTest says."""
    lines = [line.strip() for line in output.splitlines() if line.strip()]
    for line in reversed(lines):
        if line.startswith("SKIPPED:"):
            return line[len("SKIPPED:"):].strip()
    if lines:
        return lines[-1]
    return message or "no reason given"


def real_data_tests(build_dir):
    """The names of the tests that read the real dictionaries."""
    listing = subprocess.run(["ctest", "--test-dir", build_dir, "--show-only=json-v1"],
                             check=True, capture_output=True, text=True).stdout
    names = set()
    for test in json.loads(listing).get("tests", []):
        for prop in test.get("properties", []):
            value = prop.get("value")
            values = value if isinstance(value, list) else [value]
            if prop.get("name") in ("FIXTURES_REQUIRED", "FIXTURES_SETUP") and REAL_DATA_FIXTURE in values:
                names.add(test["name"])
    return names


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    build_dir, report = argv[1], argv[2]
    try:
        cases = ElementTree.parse(report).getroot().iter("testcase")
        real_data = real_data_tests(build_dir)
    except (OSError, ElementTree.ParseError, subprocess.CalledProcessError, ValueError) as error:
        print(f"test report: cannot read the run's report: {error}", file=sys.stderr)
        return 2

    skipped = []  # (test, case or "", reason)
    for case in cases:
        name = case.get("name", "")
        output = case.findtext("system-out") or ""
        marker = case.find("skipped")
        if marker is not None and case.get("status") == "notrun":
            skipped.append((name, "", test_skip_reason(output, marker.get("message", ""))))
            continue
        if case.get("status") != "run" or case.find("failure") is not None:
            continue
        for inner, reason in gtest_skips(output) + other_skips(output):
            skipped.append((name, inner, reason))

    print()
    if not skipped:
        print("Skipped tests: none.")
        return 0
    print(f"Skipped tests ({len(skipped)}):")
    for test, inner, reason in sorted(skipped):
        print(f"  {test}{' ' + inner if inner else ''}: {reason}")
    missing = sorted({test for test, _, _ in skipped if test in real_data})
    if missing:
        print()
        print("FAILED: tests that read the real dictionaries skipped (they must run on every machine the test "
              "command sets up): " + ", ".join(missing))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
