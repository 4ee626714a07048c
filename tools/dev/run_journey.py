#!/usr/bin/env python3
"""Plays one journey in fresh data folders: a .play file, or a folder whose .play files run in name order.

Lines that start with "#:" set the stage for their file; docs/testing.md describes them.
"""

import argparse
import contextlib
import os
import re
import shlex
import shutil
import subprocess
import struct
import sys
import zlib
from dataclasses import dataclass, field
from pathlib import Path

SAVES = Path(__file__).resolve().parents[2] / "tests" / "journeys" / "saves"
SEED = Path(__file__).resolve().parents[2] / "tools" / "portal" / "seed"


@dataclass
class Stage:
    device: str = "phone"
    saves: list = field(default_factory=list)
    options: list = field(default_factory=list)
    portal: bool = False
    seeded: bool = False
    leaves: list = field(default_factory=list)
    holds: list = field(default_factory=list)
    paint: list = field(default_factory=list)
    told: list = field(default_factory=list)


@dataclass
class PaintCheck:
    """After the file has played: the share of a stored wall's pixels that are exactly one colour, in percent."""

    where: str
    file: Path
    colour: tuple
    least: float
    most: float


def read_stage(script):
    stage = Stage()
    for number, line in enumerate(script.read_text(encoding="utf-8").splitlines(), 1):
        if not line.startswith("#:"):
            continue
        match shlex.split(line[2:]):
            case ["device", name]:
                stage.device = name
            case ["save", name] if (SAVES / name).is_dir():
                stage.saves.append(SAVES / name)
            case ["options", *options]:
                stage.options += options
            case ["portal"]:
                stage.portal = True
            case ["portal", "seeded"]:
                stage.portal = stage.seeded = True
            case ["leaves", path]:
                stage.leaves.append(path)
            case ["holds", path, text]:
                stage.holds.append((path, text))
            case ["paint", name, colour, least, *most] if re.fullmatch(r"[0-9A-Fa-f]{6}", colour) and len(most) < 2:
                rgb = tuple(bytes.fromhex(colour))
                stage.paint.append(PaintCheck(f"{script}:{number}", Path(name), rgb, float(least), float(*most or [100])))
            case ["told", name, path, pattern] if re.fullmatch(r"[a-z-]+", name):
                stage.told.append((name, Path(path), re.compile(pattern)))
            case ["long"]:
                pass  # A ctest label; the build reads it.
            case _:
                sys.exit(f"{script}:{number}: cannot set the stage with '{line}'")
    return stage


def read_rgb_png(file):
    """The rows of an 8-bit RGB PNG, top first, as bytes of three per pixel. Any other kind of picture is refused,
    because the game writes paint in this one alone."""
    data = file.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    chunks, at = {}, 8
    while b"IEND" not in chunks:
        if at + 12 > len(data):
            raise ValueError("cut short")
        length, kind = struct.unpack(">I4s", data[at : at + 8])
        body, checksum = data[at + 8 : at + 8 + length], data[at + 8 + length : at + 12 + length]
        if len(checksum) < 4 or zlib.crc32(kind + body) != struct.unpack(">I", checksum)[0]:
            raise ValueError(f"the {kind.decode(errors='replace')} chunk is damaged")
        chunks.setdefault(kind, []).append(body)
        at += 12 + length
    width, height, depth, kind, _, _, interlace = struct.unpack(">IIBBBBB", chunks[b"IHDR"][0])
    if (depth, kind, interlace) != (8, 2, 0):
        raise ValueError(f"not a plain 8-bit RGB picture (depth {depth}, colour type {kind}, interlace {interlace})")
    raw = zlib.decompress(b"".join(chunks[b"IDAT"]))
    stride, rows, previous = width * 3, [], bytearray(width * 3)
    if len(raw) < height * (stride + 1):
        raise ValueError("its pixels are cut short")
    for y in range(height):
        line = raw[y * (stride + 1) : (y + 1) * (stride + 1)]
        method, row = line[0], bytearray(line[1:])
        for x in range(stride):
            left = row[x - 3] if x >= 3 else 0
            up, corner = previous[x], previous[x - 3] if x >= 3 else 0
            if method == 1:
                row[x] = (row[x] + left) & 255
            elif method == 2:
                row[x] = (row[x] + up) & 255
            elif method == 3:
                row[x] = (row[x] + (left + up) // 2) & 255
            elif method == 4:
                guess = left + up - corner
                nearest = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))
                row[x] = (row[x] + nearest[2]) & 255
        rows.append(bytes(row))
        previous = row
    return width, height, rows


def check_paint(check, data):
    """Says what is wrong with the stored wall, or nothing."""
    file = data / check.file
    if not file.is_file():
        return f"{check.where}: {check.file} was not stored"
    try:
        width, height, rows = read_rgb_png(file)
    except (ValueError, KeyError, struct.error, zlib.error) as error:
        return f"{check.where}: {check.file} is damaged: {error}"
    colour = bytes(check.colour)
    count = sum(row[x : x + 3] == colour for row in rows for x in range(0, len(row), 3))
    share = 100 * count / (width * height)
    if not check.least <= share <= check.most:
        wanted = f"{check.least:g}% to {check.most:g}%"
        return f"{check.where}: {share:.2f}% of {check.file} is {colour.hex().upper()}, not {wanted}"
    return None


def check_holds(script, file, text):
    """Says what is wrong unless the file holds the text, as it stands in its bytes (UTF-8), or nothing."""
    if not file.is_file():
        return f"{script}: the data folder holds no {file.name}"
    if text.encode() not in file.read_bytes():
        return f"{script}: {file.name} does not hold '{text}'"
    return None


@contextlib.contextmanager
def running_portal(programs, data, seeded):
    """Gives the options and the environment that point the game at the portal, which prints its address once it listens."""
    command = [programs / "wallflower-portal", "--data-dir", data, *(["--seed", SEED] if seeded else [])]
    with subprocess.Popen(command, stdout=subprocess.PIPE, text=True) as portal:
        try:
            address = re.search(r"http://\S+", portal.stdout.readline())
            if not address:
                sys.exit("the portal did not start")
            token = (data / "event-hub-token").read_text().strip()
            yield ["--portal", address[0]], {**os.environ, "WALLFLOWER_EVENT_HUB_TOKEN": token}
        finally:
            portal.terminate()


def tell(script, stage, work):
    """The script as the player plays it: with what another player said in place of each `{NAME}` of a `told` line,
    read from that player's files. Includes are made absolute, since the copy is played from the work folder."""
    text = script.read_text(encoding="utf-8")
    for name, path, pattern in stage.told:
        file = work / path
        found = pattern.search(file.read_text(encoding="utf-8")) if file.is_file() else None
        if not found:
            sys.exit(f"{script}: nobody told '{name}': {path} holds nothing like {pattern.pattern}")
        text = text.replace("{" + name + "}", found[1])
    lines = [f"include {(script.parent / line[8:].strip()).resolve()}" if line.startswith("include ") else line
             for line in text.splitlines()]
    told = work / script.name
    told.write_text("\n".join(lines) + "\n", encoding="utf-8")
    return told


def play(script, programs, work):
    stage = read_stage(script)
    if stage.told:
        script = tell(script, stage, work)
    data = work / stage.device
    for save in stage.saves:
        shutil.copytree(save, data, dirs_exist_ok=True)
    # The machine's own language and name must not decide how a journey goes.
    defaults = {"--locale": "en_US", "--device-name": stage.device, "--data-dir": data}
    options = [word for pair in defaults.items() if pair[0] not in stage.options for word in pair]
    portal = running_portal(programs, work / "portal", stage.seeded) if stage.portal else contextlib.nullcontext(([], None))
    with portal as (portal_options, environment):
        command = [programs / "wallflower-play", *options, *portal_options, *stage.options, script]
        if subprocess.run(command, cwd=work, env=environment, check=False).returncode != 0:
            return False
    faults = [f"{script}: the data folder holds no {path}" for path in stage.leaves if not (data / path).is_file()]
    faults += [fault for path, text in stage.holds if (fault := check_holds(script, data / path, text))]
    faults += [fault for check in stage.paint if (fault := check_paint(check, data))]
    for fault in faults:
        print(fault, file=sys.stderr)
    return not faults


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("programs", type=Path, help="the build folder")
    parser.add_argument("journey", type=Path)
    arguments = parser.parse_args()
    programs, journey = arguments.programs.resolve(), arguments.journey.resolve()

    scripts = sorted(journey.glob("*.play")) if journey.is_dir() else [journey]
    if not scripts:
        return f"{journey} holds no .play file"

    # Kept afterwards, for the pictures and the data folders.
    work = programs / "journeys" / journey.stem
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    for script in scripts:
        if not play(script, programs, work):
            return f"{script.name} failed; its data and pictures are in {work}"
    return None


if __name__ == "__main__":
    sys.exit(main())
