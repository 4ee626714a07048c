#!/usr/bin/env python3
"""Plays one journey in fresh data folders: a .play file, or a folder whose .play files run in name order. Files of a
folder whose names share their leading number play at once, each its own game on its own device.

Lines that start with "#:" set the stage for their file; docs/testing.md describes them.
"""

import argparse
import contextlib
import itertools
import os
import re
import shlex
import shutil
import signal
import subprocess
import struct
import sys
import threading
import time
import zlib
from dataclasses import dataclass, field
from pathlib import Path

SAVES = Path(__file__).resolve().parents[2] / "tests" / "journeys" / "saves"
SEED = Path(__file__).resolve().parents[2] / "tools" / "portal" / "seed"
# Games that play at once keep to the wall's clock, so a bound on them all is one in real time.
AT_ONCE_SECONDS = 600
STOP_SECONDS = 10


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


@dataclass
class Run:
    """One file as its game is to play it, and what to check once it has."""

    script: Path
    stage: Stage
    data: Path

    def command(self, programs, portal_options, *extra):
        # The machine's own language and name must not decide how a journey goes.
        defaults = {"--locale": "en_US", "--device-name": self.stage.device, "--data-dir": self.data}
        options = [word for pair in defaults.items() if pair[0] not in self.stage.options for word in pair]
        portal = portal_options if self.stage.portal else []
        return [programs / "wallflower-play", *options, *portal, *extra, *self.stage.options, self.script]

    def faults(self):
        stage, data, script = self.stage, self.data, self.script
        faults = [f"{script}: the data folder holds no {path}" for path in stage.leaves if not (data / path).is_file()]
        faults += [fault for path, text in stage.holds if (fault := check_holds(script, data / path, text))]
        faults += [fault for check in stage.paint if (fault := check_paint(check, data))]
        return faults


def prepare(script, work):
    stage = read_stage(script)
    if stage.told:
        script = tell(script, stage, work)
    data = work / stage.device
    for save in stage.saves:
        shutil.copytree(save, data, dirs_exist_ok=True)
    return Run(script, stage, data)


def journey_portal(runs, programs, work):
    """One portal for files that play at once, which they share."""
    if not any(run.stage.portal for run in runs):
        return contextlib.nullcontext(([], None))
    return running_portal(programs, work / "portal", any(run.stage.seeded for run in runs))


def passes(run):
    faults = run.faults()
    for fault in faults:
        print(fault, file=sys.stderr)
    return not faults


def play(script, programs, work):
    run = prepare(script, work)
    with journey_portal([run], programs, work) as (portal_options, environment):
        command = run.command(programs, portal_options)
        if subprocess.run(command, cwd=work, env=environment, check=False).returncode != 0:
            return [script]
    return [] if passes(run) else [script]


def relay(stream, name):
    """Each line of a game that plays beside another is marked with its file."""
    for line in stream:
        sys.stdout.write(f"{name}: {line}")
        sys.stdout.flush()


def stop(games):
    for game in games:
        if game.poll() is None:
            game.terminate()
    deadline = time.monotonic() + STOP_SECONDS
    for game in games:
        try:
            game.wait(max(0.0, deadline - time.monotonic()))
        except subprocess.TimeoutExpired:
            game.kill()
            game.wait()


def play_at_once(scripts, programs, work):
    """Plays the files side by side against one portal, each its own game on its own device, in real time. When one
    fails or the time is up, the others are stopped. Gives the files that failed."""
    runs = [prepare(script, work) for script in scripts]
    for first, second in itertools.combinations(runs, 2):
        if first.stage.device == second.stage.device:
            sys.exit(f"{first.script.name} and {second.script.name} play at once on one device, {first.stage.device}")
    failed = []
    with journey_portal(runs, programs, work) as (portal_options, environment):
        games, relays = [], []
        try:
            for run in runs:
                command = run.command(programs, portal_options, "--real-time")
                game = subprocess.Popen(command, cwd=work, env=environment, text=True,
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
                games.append(game)
                relays.append(threading.Thread(target=relay, args=(game.stdout, run.script.name)))
                relays[-1].start()
            deadline = time.monotonic() + AT_ONCE_SECONDS
            while True:
                ends = [game.poll() for game in games]
                failed = [run.script for run, end in zip(runs, ends) if end not in (None, 0)]
                if failed or None not in ends:
                    break
                if time.monotonic() > deadline:
                    failed = [run.script for run, end in zip(runs, ends) if end is None]
                    names = " and ".join(script.name for script in failed)
                    print(f"{names} still played after {AT_ONCE_SECONDS} s", file=sys.stderr)
                    break
                time.sleep(0.1)
        finally:
            stop(games)
            for thread in relays:
                thread.join()
    if failed:
        return failed
    return [run.script for run in runs if not passes(run)]


def in_turns(scripts):
    """The files in name order; those whose names share their leading number come together, to play at once."""
    def number(script):
        found = re.match(r"(\d+)-", script.name)
        return found[1] if found else script.name

    return [list(group) for _, group in itertools.groupby(scripts, key=number)]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("programs", type=Path, help="the build folder")
    parser.add_argument("journey", type=Path)
    arguments = parser.parse_args()
    programs, journey = arguments.programs.resolve(), arguments.journey.resolve()
    # Stopped from outside, as on a timeout, it stops the games and the portal that it started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped"))

    scripts = sorted(journey.glob("*.play")) if journey.is_dir() else [journey]
    if not scripts:
        return f"{journey} holds no .play file"

    # Kept afterwards, for the pictures and the data folders.
    work = programs / "journeys" / journey.stem
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    for turn in in_turns(scripts):
        failed = play(turn[0], programs, work) if len(turn) == 1 else play_at_once(turn, programs, work)
        if failed:
            names = " and ".join(script.name for script in failed)
            return f"{names} failed; {'its' if len(failed) == 1 else 'their'} data and pictures are in {work}"
    return None


if __name__ == "__main__":
    sys.exit(main())
