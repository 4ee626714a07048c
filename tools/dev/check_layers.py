#!/usr/bin/env python3
"""Checks that each layer includes only what lies below it, and that device libraries stay inside the engine."""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[2] / "src"

# Every other folder of src/ is a feature. Features are peers and may include each other.
RANKS = {"engine": 0, "framework": 1, "gamedata": 2, "shell": 4, "app": 5}
FEATURE_RANK = 3

DEVICE_HEADER = re.compile(r"SDL|GLES|GL/|EGL/|KHR/|curl/|AL/|alc?\.h$|alext\.h$")
INCLUDE = re.compile(r'\s*#\s*include\s*[<"]([^>"]+)[>"]')


def rank(folder):
    return RANKS.get(folder, FEATURE_RANK)


def includes(file):
    for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
        if match := INCLUDE.match(line):
            yield number, match[1]


def exposes_device(header, seen=frozenset()):
    """Whether including this header brings in a device library, directly or through one of our own."""
    if DEVICE_HEADER.match(header):
        return True
    if header in seen or not header.startswith("engine/") or not (SOURCES / header).is_file():
        return False
    return any(exposes_device(inner, seen | {header}) for _, inner in includes(SOURCES / header))


def faults(file, verdicts):
    layer = file.relative_to(SOURCES).parts[0]
    for number, header in includes(file):
        target = header.split("/")[0]
        if target == "..":
            yield number, f'"{header}" is not written from src/'
        elif (SOURCES / target).is_dir() and rank(target) > rank(layer):
            yield number, f'{layer} may not include "{header}", which lies above it'
        elif layer != "engine":
            if header not in verdicts:
                verdicts[header] = exposes_device(header)
            if verdicts[header]:
                yield number, f'"{header}" brings SDL, GL, curl or OpenAL outside the engine'


def main():
    verdicts = {}
    report = [
        f"{file.relative_to(SOURCES.parent)}:{number}: {fault}"
        for file in sorted(SOURCES.rglob("*"))
        if file.suffix in (".h", ".cpp")
        for number, fault in faults(file, verdicts)
    ]
    return "\n".join(report) or None


if __name__ == "__main__":
    sys.exit(main())
