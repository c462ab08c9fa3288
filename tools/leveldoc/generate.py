#!/usr/bin/env python3
"""Writes src/levels/data/level_NN.xml from the tables in tools/leveldoc/levels/,
and the instance catalogue src/levels/catalogue/instances.xml from catalogue.py.

    generate.py            write every level document
    generate.py --check    exit 1 when a committed document differs from its table

Both fail when there are no tables, and when a committed level document has none.
"""

import argparse
import importlib.util
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
TABLES = HERE / "levels"
OUTPUT = ROOT / "src" / "levels" / "data"
CATALOGUE = ROOT / "src" / "levels" / "catalogue" / "instances.xml"

sys.path.insert(0, str(HERE))


def load(path: Path, name: str):
    spec = importlib.util.spec_from_file_location(path.stem, path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    if not hasattr(module, name):
        raise SystemExit(f"{path}: defines no {name}")
    return getattr(module, name)


def documents():
    tables = sorted(TABLES.glob("level_*.py"))
    if not tables:
        raise SystemExit(f"{TABLES}: no level tables (level_NN.py) to make the documents from")
    yield CATALOGUE, load(HERE / "catalogue.py", "CATALOGUE").xml()
    for path in tables:
        level = load(path, "LEVEL")
        expected = f"level_{level.number:02d}"
        if path.stem != expected:
            raise SystemExit(f"{path}: holds level {level.number}, so it must be named {expected}.py")
        yield OUTPUT / level.file_name(), level.xml()


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    args = parser.parse_args()
    made = list(documents())
    targets = {target for target, _ in made}
    # A committed document that no table makes would never be checked or brought up to date.
    orphans = sorted(path for path in OUTPUT.glob("level_*.xml") if path not in targets)
    for path in orphans:
        print(f"{path.relative_to(ROOT)} has no table in {TABLES.relative_to(ROOT)}", file=sys.stderr)
    stale = []
    for target, text in made:
        if args.check:
            if not target.exists() or target.read_text() != text:
                stale.append(target)
        else:
            target.parent.mkdir(parents=True, exist_ok=True)
            if not target.exists() or target.read_text() != text:
                target.write_text(text)
                print(f"wrote {target.relative_to(ROOT)}")
    for target in stale:
        print(f"{target.relative_to(ROOT)} differs from its table; run tools/leveldoc/generate.py",
              file=sys.stderr)
    return 1 if stale or orphans else 0


if __name__ == "__main__":
    sys.exit(main())
