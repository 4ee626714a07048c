#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments of busy play, and checks after each kill that the next start finds a
whole save and whole walls.

Each round starts the real game on one data folder and lets it play at random (the script player's monkey taps walls,
sprays, closes graffiti mode and leaves the application, so the game saves and stores paint all the time), then kills it
without warning. The next start must load a save without setting one aside as unreadable, and every file it left must
read whole. With --portal the player is registered first and then leaves the game and comes back again and again, so that
saves, logins and cloud syncs are cut off instead. With --failing-writes, writes into the data folder fail in half of the
rounds from a random moment on, as on a full disk or a folder that may not be written: the files that they were to
replace must still read whole, and the next start must not find them put aside.
"""

import argparse
import contextlib
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree
import zlib
from pathlib import Path

JOURNEYS = Path(__file__).resolve().parents[2] / "tests" / "journeys"
sys.path.insert(0, str(Path(__file__).resolve().parent))
from run_journey import read_rgb_png, running_portal  # noqa: E402


# What the monkey can leave for the next start of a registered player to ask, and the answer that goes on playing.
ANSWERS = [
    ("Cloud saves are off", 'tap "No"\n'),
    ("That didn't work", 'tap "Play without the cloud"\n'),
    ("has a newer game", "tap Preferred\n"),
    ("Welcome back!", "tap Preferred\n"),
]


def damaged_files(data):
    """The files of the data folder that a reader would not take whole."""
    damaged = [str(path) for path in data.rglob("*.unreadable-*")]
    for save in (data / "GameSaves").glob("*.xml"):
        try:
            ElementTree.parse(save)
        except ElementTree.ParseError as error:
            damaged.append(f"{save}: {error}")
    for wall in (data / "Textures").glob("*.png"):
        try:
            read_rgb_png(wall)
        except (ValueError, KeyError, struct.error, zlib.error) as error:
            damaged.append(f"{wall}: {error}")
    return damaged


def leftovers(data):
    """The temporary files of cut-off writes, which the start of the game sweeps away."""
    return [str(path) for path in data.rglob(".*.partial")]


def fingerprint(data):
    """What the game has written: each save and wall with its bytes' checksum."""
    files = [*(data / "GameSaves").glob("*"), *(data / "Textures").glob("*.png")]
    return {path.name: zlib.crc32(path.read_bytes()) for path in files if path.is_file()}


WRITER_PAGE = "lantern"
# Up to the first page's write session from a first launch.
OPEN_PAGE = "tap MorningLanternPage/Float\ntap Write\nuntil state WriteSession\nuntil object WriteSessionUI/Answer\nwait 4\n"


def saved_answer(data, page_key):
    """The answer that the save holds for the page, or None when there is none yet."""
    for save in (data / "GameSaves").glob("*_GameSave.xml"):
        for page in ElementTree.parse(save).iter("PageModel"):
            if page.findtext("PageKey") == page_key:
                return page.findtext("Answer")
    return None


def writing(chance, round_number):
    """Words typed one at a time, with the game left now and then, for far longer than any kill waits."""
    lines = ["until state Idle", "wait 2", OPEN_PAGE]
    for word in range(400):
        lines.append(f'type "w{round_number}x{word} "')
        lines.append(f"wait {chance.choice([1, 3, 7])}")
        if chance.random() < 0.05:
            lines.append("focus lost\nclock 5\nfocus gained\nwait 1")
    return "\n".join(lines) + "\n"


def play(programs, data, script, extra, seed, environment, kill_after=None):
    command = [programs / "wallflower-play", "--data-dir", data, "--locale", "en_US", "--seed", str(seed), *extra, "-"]
    with subprocess.Popen(
        command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=environment
    ) as game:
        game.stdin.write(script.encode())
        game.stdin.close()
        if kill_after is None:
            output = game.stdout.read().decode(errors="replace")
            return game.wait(), output
        time.sleep(kill_after)
        game.kill()
        game.wait()
        return None, ""


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("programs", type=Path, help="the build folder")
    parser.add_argument("--rounds", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--save", default="painter", help="a folder of tests/journeys/saves to begin from")
    parser.add_argument("--portal", action="store_true", help="play a registered player against a local portal")
    parser.add_argument("--failing-writes", action="store_true", help="let writes fail in half of the rounds")
    arguments = parser.parse_args()
    programs = arguments.programs.resolve()
    chance = random.Random(arguments.seed)

    with tempfile.TemporaryDirectory(prefix="wallflower-kill-") as work:
        work = Path(work)
        data = work / "phone"
        shutil.copytree(JOURNEYS / "saves" / arguments.save, data)
        writer = work / "writer"
        writer.mkdir()
        with running_portal(programs, work / "portal") if arguments.portal else contextlib.nullcontext(([], None)) as (extra, environment):
            if arguments.portal:
                steps = f"until state Idle\ninclude {JOURNEYS / 'steps' / 'become-ada.steps'}\n"
                status, output = play(programs, data, steps, extra, 0, environment)
                if status != 0:
                    return f"could not register the player:\n{output}"
            # A registered player leaves and comes back over and over, which saves, uploads and downloads; the monkey
            # would soon log out and spend the rounds in the login form.
            away = "focus lost\nclock 11\nfocus gained\nwait 1\nuntil state Idle\n"
            busy = "until state Idle\n" + away * 500 if arguments.portal else "wait 5\nmonkey 100000\n"
            saves_changed = walls_changed = answers_grew = 0
            if not arguments.portal:
                steps = f"include {JOURNEYS / 'steps' / 'to-the-first-page.steps'}\n"
                status, output = play(programs, writer, steps, [], 0, None)
                if status != 0:
                    return f"could not reach the first page:\n{output}"
            for round_number in range(1, arguments.rounds + 1):
                seed = chance.randrange(1 << 30)
                if not arguments.portal and round_number % 2 == 0:
                    before = saved_answer(writer, WRITER_PAGE) or ""
                    play(programs, writer, writing(chance, round_number), [], seed, None, chance.uniform(0.3, 8))
                    damaged = damaged_files(writer)
                    after = saved_answer(writer, WRITER_PAGE) or ""
                    # The next session opens with every stored word in its field.
                    status, output = play(programs, writer, f"until state Idle\nwait 2\n{OPEN_PAGE}show\n", [], 0, None)
                    if damaged or status != 0 or not after.startswith(before) or f'Answer "{after.rstrip()}' not in output:
                        kept = Path(tempfile.mkdtemp(prefix="wallflower-killed-"))
                        shutil.copytree(work, kept, dirs_exist_ok=True)
                        return (f"round {round_number} (writing): damaged {damaged}, the answer was {before!r} and "
                                f"is {after!r}\n{output}\nthe data folders are in {kept}")
                    answers_grew += len(after) > len(before)
                    print(f"round {round_number}: whole; the answer holds {len(after.split())} words", flush=True)
                    continue
                before = fingerprint(data)
                script = busy
                if arguments.failing_writes and chance.random() < 0.5:
                    cause = chance.choice(["full", "denied"])
                    lead = "wait 5\n" if arguments.portal else f"wait 5\nmonkey {chance.randrange(300)}\n"
                    script = (f'allow-error "No space left on device"\nallow-error "Permission denied"\n{lead}'
                              f"writes {cause}\n{busy}")
                play(programs, data, script, extra, seed, environment, chance.uniform(0.3, 8))
                damaged = damaged_files(data)
                after = fingerprint(data)
                changed = {name for name in after if after[name] != before.get(name)}
                saves_changed += any(name.endswith(".xml") for name in changed)
                walls_changed += any(name.endswith(".png") for name in changed)
                status, output = play(programs, data, "wait 2\nuntil state Idle\n", extra, 0, environment)
                damaged += leftovers(data)
                answered = []
                for _ in range(5):
                    question, answer = next(((q, a) for q, a in ANSWERS if q in output), (None, None))
                    if status == 0 or not arguments.portal:
                        break
                    if answer is None:
                        # The monkey logged out, or changed the password: the account's files were checked above,
                        # and the game rightly asks for a login before it loads them.
                        status = 0 if "LoginContext" in output else status
                        break
                    answered.append(question)
                    status, output = play(programs, data, f"{answer}until state Idle\n", extra, 0, environment)
                if damaged or status != 0:
                    kept = Path(tempfile.mkdtemp(prefix="wallflower-killed-"))
                    shutil.copytree(work, kept, dirs_exist_ok=True)
                    return (f"round {round_number} (monkey seed {seed}): damaged {damaged}, answered {answered}\n"
                            f"{output}\nthe data folders are in {kept}")
                print(f"round {round_number}: whole; changed {sorted(changed) or 'nothing'}", flush=True)
            print(f"{arguments.rounds} kills: the save had changed in {saves_changed}, the walls in {walls_changed}, "
                  f"an answer had grown in {answers_grew}")
    return None


if __name__ == "__main__":
    sys.exit(main())
