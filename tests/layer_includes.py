#!/usr/bin/env python3
"""Checks that the layers below the game include nothing of the layers above them: each folder
of src/ named here may include only the folders it stands on. The game (script, bridge, myview,
clips), the runner (app) and the tools stand on all of them. Inside the game, the screens, the
level and the pop-ups see the application root through script/Root.h: only the root itself and
the preloader that makes it include script/Main.h."""
import re
import sys
from pathlib import Path

# A folder of src/ and the folders of src/ that its files may include.
BELOW = {
    "platform": {"platform"},
    "parser": {"parser", "platform"},
    "library": {"library", "platform"},
    "levels": {"levels", "platform"},
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^/"]+)/')

# The game's folders, and the files of them that may include the application root's header.
GAME = ("script", "bridge", "myview", "clips")
ROOT_HEADER = '#include "script/Main.h"'
ROOT_USERS = {"script/Main.cpp", "script/Preloader.cpp"}


def faults(src):
    for layer, allowed in BELOW.items():
        for path in sorted((src / layer).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if match and match.group(1) not in allowed:
                    yield f"{path.relative_to(src.parent)}:{number}: {layer} includes {match.group(1)}/"
    for folder in GAME:
        for path in sorted((src / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp") or path.relative_to(src).as_posix() in ROOT_USERS:
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                if line.strip() == ROOT_HEADER:
                    yield f"{path.relative_to(src.parent)}:{number}: includes script/Main.h; see the root as script/Root.h"


def main(root):
    found = list(faults(Path(root) / "src"))
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent))
