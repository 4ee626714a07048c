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
import sys
from dataclasses import dataclass, field
from pathlib import Path

SAVES = Path(__file__).resolve().parents[2] / "tests" / "journeys" / "saves"


@dataclass
class Stage:
    device: str = "phone"
    saves: list = field(default_factory=list)
    options: list = field(default_factory=list)
    portal: bool = False
    leaves: list = field(default_factory=list)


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
            case ["leaves", path]:
                stage.leaves.append(path)
            case ["long"]:
                pass  # A ctest label; the build reads it.
            case _:
                sys.exit(f"{script}:{number}: cannot set the stage with '{line}'")
    return stage


@contextlib.contextmanager
def running_portal(programs, data):
    """Gives the options and the environment that point the game at the portal, which prints its address once it listens."""
    command = [programs / "wallflower-portal", "--data-dir", data]
    with subprocess.Popen(command, stdout=subprocess.PIPE, text=True) as portal:
        try:
            address = re.search(r"http://\S+", portal.stdout.readline())
            if not address:
                sys.exit("the portal did not start")
            token = (data / "event-hub-token").read_text().strip()
            yield ["--portal", address[0]], {**os.environ, "WALLFLOWER_EVENT_HUB_TOKEN": token}
        finally:
            portal.terminate()


def play(script, programs, work):
    stage = read_stage(script)
    data = work / stage.device
    for save in stage.saves:
        shutil.copytree(save, data, dirs_exist_ok=True)
    # The machine's own language and name must not decide how a journey goes.
    defaults = {"--locale": "en_US", "--device-name": stage.device, "--data-dir": data}
    options = [word for pair in defaults.items() if pair[0] not in stage.options for word in pair]
    portal = running_portal(programs, work / "portal") if stage.portal else contextlib.nullcontext(([], None))
    with portal as (portal_options, environment):
        command = [programs / "wallflower-play", *options, *portal_options, *stage.options, script]
        if subprocess.run(command, cwd=work, env=environment, check=False).returncode != 0:
            return False
    missing = [path for path in stage.leaves if not (data / path).is_file()]
    for path in missing:
        print(f"{script}: the data folder holds no {path}", file=sys.stderr)
    return not missing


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
