#!/usr/bin/env python3
"""Keeps docs/ARCHITECTURE.md true: every path, name, member, target and preset it writes in
backticks exists in the tree, and the include listing it prints is the one the code gives, with
every folder including only the folders listed before it and no two files of a folder including
each other. Usage: architecture_test.py SOURCE_DIR [--plant LINE]; exits 1 with one line per
fault. --plant adds a line to the page as read, so a test can show that a false one fails."""

import glob
import json
import os
import re
import sys

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else ".")
PAGE = os.path.join(ROOT, "docs", "ARCHITECTURE.md")
PLANTED = sys.argv[3] if len(sys.argv) > 3 and sys.argv[2] == "--plant" else None

# What counts as the code a name must stand in.
CODE_ENDINGS = (".cpp", ".h", ".inc", ".in", ".cmake", ".sh", ".py", ".json", ".txt", ".awk")
SKIPPED_FOLDERS = {".git", "node_modules"}
# Files the build makes, or the program makes or meets at run time: named on the page, never
# in the source tree.
MADE_NAMES = {
    "HoF.dat", ".HoF.dat.lock", "games.csv", "kolpin.ini", "kolpin_version.h", "kolpin.substvars", "qt.conf"
}
# The folders of the include listing, bottom up, as the page prints them.
LISTING_START = "<!-- include listing -->"


def tree_files():
    found = []
    for folder, subfolders, files in os.walk(ROOT):
        subfolders[:] = [
            s for s in subfolders
            if s not in SKIPPED_FOLDERS and not s.startswith("build")
        ]
        for name in files:
            found.append(os.path.relpath(os.path.join(folder, name), ROOT))
    return found


FILES = tree_files()
CODE = {}
for path in FILES:
    if (path.endswith(CODE_ENDINGS) or os.path.basename(path) == "CMakeLists.txt" or
            path.startswith("debian/") or path.startswith("scripts/")):
        if path.startswith("docs/") or path.startswith("tests/docs/"):
            continue
        try:
            with open(os.path.join(ROOT, path), encoding="utf-8") as f:
                CODE[path] = f.read()
        except (UnicodeDecodeError, OSError):
            pass
ALL_CODE = "\n".join(CODE.values())
WORDS = set(re.findall(r"[A-Za-z_][A-Za-z0-9_]*", ALL_CODE))
BASENAMES = {os.path.basename(p) for p in FILES}
FOLDERS = {os.path.dirname(p) for p in FILES}
FOLDER_NAMES = {os.path.basename(f) for f in FOLDERS}


def path_exists(token):
    """A path relative to the root, or to any folder of the tree (`sounds/*.wav` beside the
    program is assets/sounds/*.wav); globs allowed; a trailing / names a folder."""
    token = token.rstrip("/") if token.endswith("/") else token
    if glob.glob(os.path.join(ROOT, token)):
        return True
    for folder in FOLDERS:
        if glob.glob(os.path.join(ROOT, folder, token)):
            return True
    return False


def targets():
    names = set()
    for path, text in CODE.items():
        if os.path.basename(path) == "CMakeLists.txt" or path.endswith(".cmake"):
            names.update(
                re.findall(
                    r"\b(?:add_library|add_executable|add_custom_target|kolpin_add_test)"
                    r"\(\s*([A-Za-z0-9_]+)", text))
            names.update(re.findall(r"LRELEASE_TARGET\s+([A-Za-z0-9_]+)", text))
    # qt_add_translations makes these two for every project.
    names.update({"update_translations", "release_translations"})
    return names


def presets():
    with open(os.path.join(ROOT, "CMakePresets.json"), encoding="utf-8") as f:
        data = json.load(f)
    return {kind: {p["name"] for p in data.get(kind, [])}
            for kind in ("configurePresets", "buildPresets", "testPresets")}


def include_listing():
    """What `git grep '#include "folder/'` gives for each folder of the listing."""
    lines = []
    text = read_page()
    block = text[text.index(LISTING_START):]
    block = block[block.index("```") + 3:]
    block = block[:block.index("```")]
    shown = [l for l in block.strip("\n").splitlines() if l.strip()]
    folders = [l.split("->")[0].strip() for l in shown]
    for folder in folders:
        included = set()
        for path, code in CODE.items():
            if path.startswith(folder + "/"):
                included.update(re.findall(r'^#include "([a-z_]*)/', code, re.M))
        included.discard(folder)
        lines.append("%-13s -> %s" % (folder, " ".join(sorted(included))))
    return shown, [l.rstrip() for l in lines], folders


def same_class(inner, outer):
    """Whether the header `inner` defines the private parts of a class that `outer` declares
    (struct MediaService::Engine beside MediaService): one class in two files, not two parts
    that lean on each other."""
    inner_code = CODE.get(inner + ".h", "")
    outer_code = CODE.get(outer + ".h", "")
    for owner in re.findall(r"^(?:struct|class)\s+([A-Za-z_]\w*)::\w+", inner_code, re.M):
        if re.search(r"^class\s+%s\b" % owner, outer_code, re.M):
            return True
    return False


def read_page():
    with open(PAGE, encoding="utf-8") as f:
        text = f.read()
    return text + "\n" + PLANTED + "\n" if PLANTED else text


def faults():
    text = read_page()
    found = []
    known_targets = targets()
    known_presets = presets()
    # Code blocks hold commands and diagrams; backticks in prose hold the names.
    prose = re.sub(r"```.*?```", "", text, flags=re.S)
    for token in re.findall(r"`([^`\n]+)`", prose):
        token = token.strip()
        if " " in token or "$" in token or token.startswith("/") or os.path.basename(token) in MADE_NAMES:
            continue  # a command, a path of the player's machine, a file made at run time
        if re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*::[A-Za-z_~][A-Za-z0-9_]*", token):
            owner, member = token.split("::")
            declared = any(
                re.search(r"\b(class|struct|namespace)\s+%s\b" % owner, code)
                and re.search(r"\b%s\b" % re.escape(member), code)
                for code in CODE.values())
            if not declared and token not in ALL_CODE:
                found.append("member %s: no %s in %s" % (token, member, owner))
            continue
        if "/" in token or "*" in token or re.fullmatch(r"[\w.@-]+\.[A-Za-z0-9]+", token):
            if re.fullmatch(r"\d+(\.\d+)+", token):
                continue  # a version
            base = os.path.basename(token.rstrip("/"))
            if "/" not in token and "*" not in token:
                if base not in BASENAMES:
                    found.append("file %s: not in the tree" % token)
            elif not path_exists(token):
                found.append("path %s: not in the tree" % token)
            continue
        if re.fullmatch(r"[a-z][a-z0-9_]*", token) and (token.startswith("kolpin") or
                                                        token.startswith("regenerate_")):
            if token not in known_targets and token not in WORDS:
                found.append("target %s: no such target" % token)
            continue
        if token in known_targets:
            continue
        name = re.sub(r"\(.*\)$", "", token)
        if re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*", name):
            if name not in WORDS and name not in FOLDER_NAMES:
                found.append("name %s: not in the code" % token)
    # The table of presets: each one is a configure and build preset; those said to have
    # tests have a test preset, and those with a test preset say so.
    table = re.search(r"\| preset \|.*?\n\n", text, re.S)
    if not table:
        found.append("the table of presets is missing")
    else:
        for row in table.group(0).splitlines()[2:]:
            cells = [c.strip() for c in row.strip().strip("|").split("|")]
            if len(cells) < 3:
                continue
            preset = cells[0].strip("`")
            for kind in ("configurePresets", "buildPresets"):
                if preset not in known_presets[kind]:
                    found.append("preset %s: not among the %s" % (preset, kind))
            says_tests = "ctest" in cells[2]
            has_tests = preset in known_presets["testPresets"]
            if says_tests and not has_tests:
                found.append("preset %s: the table names its ctest, but it has no test preset" %
                             preset)
            if has_tests and not says_tests:
                found.append("preset %s: it has a test preset the table does not name" % preset)
    # The include listing as printed, against the code.
    if LISTING_START not in text:
        found.append("the include listing is missing")
        return found
    shown, actual, folders = include_listing()
    if [l.rstrip() for l in shown] != actual:
        found.append("the include listing is not the code's:\n  page: %s\n  code: %s" %
                     ("\n        ".join(shown), "\n        ".join(actual)))
    for i, line in enumerate(actual):
        below = set(folders[:i])
        for included in line.split("->")[1].split():
            if included not in below:
                found.append("%s includes %s, which is not below it" % (folders[i], included))
    # No two files of a folder include each other (a header and its own source aside).
    for folder in folders:
        edges = set()
        for path, code in CODE.items():
            if os.path.dirname(path) == folder:
                stem = os.path.splitext(path)[0]
                for inc in re.findall(r'^#include "(%s/[a-z_]+)\.h"' % folder, code, re.M):
                    if inc != stem:
                        edges.add((stem, inc))
        for a, b in sorted(edges):
            if (b, a) in edges and a < b and not same_class(a, b) and not same_class(b, a):
                found.append("%s and %s include each other" % (a, b))
    return found


def main():
    problems = faults()
    for problem in problems:
        print("FAIL " + problem)
    if problems:
        print("docs/ARCHITECTURE.md: %d %s" %
              (len(problems), "statement does not hold" if len(problems) == 1 else
               "statements do not hold"))
        return 1
    print("docs/ARCHITECTURE.md holds")
    return 0


if __name__ == "__main__":
    sys.exit(main())
