#!/usr/bin/env python3
"""The engine's named codes (engine/engine_codes.h): their printable names, and the check that no source
gives a code the core already names a name of its own.

  engine_codes.py names  [--root DIR]            writes engine/engine_code_names.cpp
  engine_codes.py check  [--root DIR] [--update]  fails on a new duplicate (see below)

A duplicate is a constant in a source file under engine/ whose name belongs to a family the core header
numbers (Feat..., GFlag..., Kind... or GroupKind..., Case..., Cat..., Class..., GroupType..., WorkMode...,
DictKind..., Priority..., EntryOption..., MeaningFlag...) and whose value the core already names in that
family. Features, group flags, group kinds, target cases and word classes are types of their own (enum
classes, TWordClass), so
the compiler rejects a bare number given to their tests and setters; what it cannot see is a file-local
name for a value the core names, and a value the header itself names twice. The check fails on both: in the
header every code of a family has one name (a bit two passes share on purpose says both uses in that
one name), beyond the values listed in SHARED_VALUES. File-local duplicates of today are listed in
tests/engine/engine_code_duplicates.txt: that list may only shrink. The check fails on a duplicate the
list does not hold, and on a listed one that is gone (then remove its line, or run with --update).
"""
import argparse
import os
import re
import sys

HEADER = "engine/engine_codes.h"
NAMES_OUT = "engine/engine_code_names.cpp"
BASELINE = "tests/engine/engine_code_duplicates.txt"

# family: the prefixes a constant of the family may start with (the core's first).
FAMILIES = {
    "Feat": ("Feat",),
    "Kind": ("Kind", "GroupKind"),
    "Cat": ("Cat",),
    "Class": ("Class",),  # classes of every language
    "ClassEn": ("ClassEn",),  # English and German classes number apart
    "ClassDe": ("ClassDe",),
    "ClassFlag": ("ClassFlag",),  # class flags (TClassFlag), not classes
    "GroupType": ("GroupType",),
    "GFlag": ("GFlag",),
    "Case": ("Case",),  # target cases (TCase)
    "WorkMode": ("WorkMode",),
    "DictKind": ("DictKind",),
    "Priority": ("Priority",),
    "EntryOption": ("EntryOption",),
    "MeaningFlag": ("MeaningFlag",),
}
# Names of the core that are sizes or bounds, not codes.
NOT_CODES = {"GroupKindCount", "GroupFlagCount", "EntryOptionCount", "ClassNotSet"}

CONSTANT = re.compile(
    r"\b(?:inline\s+|static\s+)*(?:constexpr|const)\s+(?:int|quint8|qint32|unsigned|uint8_t|std::uint8_t)\s+"
    r"([A-Za-z_][A-Za-z0-9_]*)\s*=\s*(-?\d+)\s*;")
# Values the header names twice on purpose: levels, not codes (the preferred reading of the German verb
# sets ranks as a user's).
SHARED_VALUES = {("Priority", 100)}


def family_of(name):
    best = None
    for family, prefixes in FAMILIES.items():
        for prefix in prefixes:
            if name.startswith(prefix) and len(name) > len(prefix) and (
                    name[len(prefix)].isupper() or name[len(prefix)].isdigit()):
                if best is None or len(prefix) > best[1]:
                    best = (family, len(prefix))
    return best[0] if best else None


# An enumerator of the header's code types (TFeature, TGroupFlag, ...): "    Name = 12,".
ENUMERATOR = re.compile(r"^\s+([A-Za-z_][A-Za-z0-9_]*)\s*=\s*(-?\d+),", re.M)


def core_codes(root):
    codes = {}  # family -> value -> [names]
    with open(os.path.join(root, HEADER), encoding="utf-8") as f:
        text = f.read()
        for name, value in CONSTANT.findall(text) + ENUMERATOR.findall(text):
            family = family_of(name)
            if family and name not in NOT_CODES:
                codes.setdefault(family, {}).setdefault(int(value), []).append(name)
    return codes


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def duplicates(root):
    codes = core_codes(root)
    found = []
    for folder, _, files in os.walk(os.path.join(root, "engine")):
        for file in sorted(files):
            if not file.endswith((".cpp", ".h")):
                continue
            path = os.path.join(folder, file)
            rel = os.path.relpath(path, root)
            if rel == HEADER:
                continue
            with open(path, encoding="utf-8") as f:
                text = strip_comments(f.read())
            for name, value in CONSTANT.findall(text):
                family = family_of(name)
                if family and int(value) in codes.get(family, {}):
                    found.append((f"{rel}: {name} = {value}", "/".join(codes[family][int(value)])))
    # The line of a duplicate, and the core's names of its value (left out of the list, so that a name
    # added to the core changes no line).
    return dict(sorted(found))


def header_aliases(root):
    """The values of a family the header gives more than one name: ["Feat 12: FeatA/FeatB", ...]."""
    return [f"{family} {value}: {'/'.join(names)}"
            for family, values in sorted(core_codes(root).items())
            for value, names in sorted(values.items())
            if len(names) > 1 and (family, value) not in SHARED_VALUES]


def write_names(root):
    codes = core_codes(root)
    out = ["// Generated by scripts/engine_codes.py from engine/engine_codes.h; run it again after a change there",
           "// (the engine code check fails while this file is stale).", "",
           '#include "engine/engine_code_names.h"', "", "namespace wf {", "", "namespace {", "",
           "struct TCodeName {", "    int Value;", "    const char16_t* Name;", "};", "",
           "// Kept as generated (the formatter would pack the short rows into columns).",
           "// clang-format off"]
    tables = [("Feat", "featureNames", "Feat"), ("Kind", "groupKindNames", "Kind"),
              ("Cat", "categoryNames", "Cat"), ("GroupType", "groupTypeNames", "GroupType")]
    for family, table, prefix in tables:
        out.append(f"const TCodeName {table}[] = {{")
        for value in sorted(codes[family]):
            names = [n[len(prefix):] if n.startswith(prefix) else n for n in codes[family][value]]
            out.append(f'    {{{value}, u"{"/".join(names)}"}},')
        out.append("};")
        out.append("")
    out += ["template <size_t N>", "QString nameIn(const TCodeName (&table)[N], int value) {",
            "    for (const TCodeName& row : table)",
            "        if (row.Value == value) return QString::fromUtf16(row.Name);",
            "    return QString::number(value);", "}", "", "} // namespace", "",
            "QString FeatureName(int feature) { return nameIn(featureNames, feature); }",
            "QString GroupKindName(int kind) { return nameIn(groupKindNames, kind); }",
            "QString CategoryName(int category) { return nameIn(categoryNames, category); }",
            "QString GroupTypeName(int type) { return nameIn(groupTypeNames, type); }", "",
            "// clang-format on", "", "} // namespace wf", ""]
    return "\n".join(out)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("command", choices=["names", "check"])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser.add_argument("--update", action="store_true")
    args = parser.parse_args()
    root = args.root
    if args.command == "names":
        with open(os.path.join(root, NAMES_OUT), "w", encoding="utf-8") as f:
            f.write(write_names(root))
        return 0
    status = 0
    with open(os.path.join(root, NAMES_OUT), encoding="utf-8") as f:
        if f.read() != write_names(root):
            print(f"{NAMES_OUT} is stale: run scripts/engine_codes.py names")
            status = 1
    for alias in header_aliases(root):
        print(f"{HEADER} names one code twice (give it one name): {alias}")
        status = 1
    found = duplicates(root)
    baseline_path = os.path.join(root, BASELINE)
    if args.update:
        with open(baseline_path, "w", encoding="utf-8") as f:
            f.write("# Engine codes given a second name or written as bare numbers (scripts/engine_codes.py check).\n"
                    "# This list may only shrink: use the core's name and remove the line.\n")
            f.write("".join(line + "\n" for line in found))
        print(f"{len(found)} duplicates listed in {BASELINE}")
        return status
    with open(baseline_path, encoding="utf-8") as f:
        listed = {line.rstrip("\n") for line in f if line.strip() and not line.startswith("#")}
    new = [line for line in found if line not in listed]
    gone = sorted(listed - set(found))
    for line in new:
        print(f"new duplicate of an engine code (use {found[line]} of {HEADER}): {line}")
    for line in gone:
        print(f"no longer a duplicate, remove its line from {BASELINE}: {line}")
    if new or gone:
        status = 1
    print(f"{len(found)} listed duplicates remain")
    return status


if __name__ == "__main__":
    sys.exit(main())
