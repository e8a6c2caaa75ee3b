"""Fails when an include line runs against the layering of the tree.

usage: check_layering.py <source root> <Qt include root>
"""

import functools
import os
import re
import sys
import tempfile

# Folders of each part, lowest first. A folder may include its own files and
# those of folders on earlier lines; folders on one line may not include
# each other.
CORE_LAYERS = [
    ["base"],
    ["text"],
    ["fs"],
    ["meta"],
    ["engine"],
    ["names", "records"],
    ["batch"],
    ["online"],
]
UI_ROOMS = [
    ["widgets"],
    ["dialogs"],
    ["account"],
    ["main_window"],
]

# Each part of the tree: where it lives, the parts it may include (its own
# folders by the layers above) and the Qt modules it may use (None: any).
PARTS = {
    "core": {"dir": "src/core", "layers": CORE_LAYERS, "uses": [], "qt": {"QtCore", "QtNetwork"}},
    "ui": {"dir": "src/ui", "layers": UI_ROOMS, "uses": ["core"], "qt": None},
    "cli": {"dir": "src/cli", "layers": None, "uses": ["core"], "qt": {"QtCore", "QtNetwork"}},
    "app": {"dir": "src/app", "layers": None, "uses": ["core", "ui"], "qt": None},
    "updater": {"dir": "updater", "layers": None, "uses": [], "qt": None},
}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_SUFFIXES = (".h", ".cpp", ".h.in")


def rank_of(layers, folder):
    for rank, line in enumerate(layers):
        if folder in line:
            return rank
    return None


@functools.cache
def qt_headers(qt_root):
    """Each header Qt installs, with the module that provides it."""
    modules = {}
    for module in sorted(os.listdir(qt_root)):
        folder = os.path.join(qt_root, module)
        if module.startswith("Qt") and os.path.isdir(folder):
            modules[module] = module
            for name in os.listdir(folder):
                modules.setdefault(name, module)
    return modules


def qt_module_of(header, qt_root):
    """The Qt module that provides <header>, or None when Qt has no such header."""
    if "/" in header:
        module = header.split("/", 1)[0]
        return module if module.startswith("Qt") else None
    return qt_headers(qt_root).get(header)


def include_fault(part, folder, source_dir, quoted, target, qt_root):
    """Why including `target` from a file of `part`/`folder` runs against the layering, or None."""
    spec = PARTS[part]
    if not quoted:
        module = qt_module_of(target, qt_root)
        if module and spec["qt"] is not None and module not in spec["qt"]:
            return f"uses {module}, which {part} may not use"
        return None
    if "/" not in target:
        # A file beside the includer, or one generated from a beside .h.in.
        beside = os.path.join(source_dir, target)
        if os.path.exists(beside) or os.path.exists(beside + ".in"):
            return None
        return "names no folder of the tree"
    head, rest = target.split("/", 1)
    if head not in PARTS:
        return "names no folder of the tree"
    if head != part:
        if head not in spec["uses"]:
            return f"reaches {head}, which {part} may not include"
        return None
    layers = spec["layers"]
    if layers is None or "/" not in rest:
        return None
    to_folder = rest.split("/", 1)[0]
    from_rank, to_rank = rank_of(layers, folder), rank_of(layers, to_folder)
    if from_rank is None:
        return f"comes from {part}/{folder}, which has no place in the layers"
    if to_rank is None:
        return f"reaches {part}/{to_folder}, which has no place in the layers"
    if to_folder != folder and to_rank >= from_rank:
        return f"runs from {part}/{folder} up or across to {part}/{to_folder}"
    return None


def faults_in(root, qt_root):
    faults = []
    for part, spec in PARTS.items():
        base = os.path.join(root, spec["dir"])
        for dirpath, _, files in os.walk(base):
            relative = os.path.relpath(dirpath, base)
            folder = "" if relative == "." else relative.split(os.sep)[0]
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(dirpath, name)
                with open(path, encoding="utf-8") as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        quoted, target = match.group(1) == '"', match.group(2)
                        why = include_fault(part, folder, dirpath, quoted, target, qt_root)
                        if why:
                            shown = os.path.relpath(path, root)
                            faults.append(f"{shown}:{number}: {line.strip()}: {why}")
    return faults


# Each line of this file, planted in the core's text folder, must be found.
PLANTED = """#include "core/text/text.h"
#include "core/online/http_client.h"
#include "core/records/logger.h"
#include "ui/widgets/resource_files.h"
#include <QWidget>
#include "../ui/dialogs/dialogs.h"
"""


def check_catches_planted(qt_root):
    with tempfile.TemporaryDirectory() as root:
        folder = os.path.join(root, "src", "core", "text")
        os.makedirs(folder)
        with open(os.path.join(folder, "planted.cpp"), "w", encoding="utf-8") as planted:
            planted.write(PLANTED)
        found = faults_in(root, qt_root)
    expected = len(PLANTED.splitlines()) - 1
    if len(found) != expected:
        print(f"the check found {len(found)} of {expected} planted faults:", *found, sep="\n")
        return False
    return True


def main():
    root, qt_root = sys.argv[1], sys.argv[2]
    if not check_catches_planted(qt_root):
        return 1
    faults = faults_in(root, qt_root)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include line(s) against the layering (table in {__file__})")
        return 1
    print("every include runs downward")
    return 0


if __name__ == "__main__":
    sys.exit(main())
