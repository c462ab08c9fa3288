#!/usr/bin/env python3
"""Checks that every parameterised GoogleTest case of the given test programs reads well:
its name ends in a name from its suite's name generator, not in a bare index ("/3"), and its
value prints as words, not as "NN-byte object <...>" (a PrintTo beside the case's type
does that; tests/TestNames.h has the usual name generators)."""
import re
import subprocess
import sys


def cases(program):
    listing = subprocess.run([program, "--gtest_list_tests"], check=True, capture_output=True, text=True).stdout
    suite = ""
    for line in listing.splitlines():
        if not line.startswith(" "):
            suite = line.split("#")[0].strip()
        else:
            name, _, comment = line.strip().partition("#")
            yield suite + name.strip(), comment.strip()


def main(programs):
    faults = []
    for program in programs:
        for name, comment in cases(program):
            if not comment.startswith("GetParam() = "):
                continue
            if re.search(r"/[0-9]+$", name):
                faults.append(f"{name}: named by its index; give its suite a name generator")
            if re.search(r"[0-9]+-byte object <", comment):
                faults.append(f"{name}: its value prints as bytes; give its type a PrintTo")
    for fault in faults:
        print(fault)
    print(f"{len(faults)} unreadable test names" if faults else "every parameterised test reads by its name")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
