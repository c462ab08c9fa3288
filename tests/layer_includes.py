#!/usr/bin/env python3
"""Checks that the layers below the game include nothing of the layers above them: each folder
of src/ named here may include only the folders it stands on. The game (script, bridge, myview,
clips), the runner (app) and the tools stand on all of them and are not checked."""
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


def faults(src):
    for layer, allowed in BELOW.items():
        for path in sorted((src / layer).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if match and match.group(1) not in allowed:
                    yield f"{path.relative_to(src.parent)}:{number}: {layer} includes {match.group(1)}/"


def main(root):
    found = list(faults(Path(root) / "src"))
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent))
