#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments of busy play, and checks after each kill that the next start finds a
whole save and whole walls.

Each round starts the real game on one data folder and lets it play at random (the script player's monkey taps walls,
sprays, closes graffiti mode and leaves the application, so the game saves and stores paint all the time), then kills it
without warning. The next start must load a save without setting one aside as unreadable, and every file it left must
read whole. With --portal the player is registered first and then leaves the game and comes back again and again, so that
saves, logins and cloud syncs are cut off instead; in two rounds of three it plays instead, on data folders of its own, a
second registered player who paints a shared wall of the hall and closes it again and again (so that wall stores, locks
and unlocks are cut off), and a guest who answers the city's messages. Their walls and saves must read whole, the next
start must let go of the lock that a kill left held and leave the wall's paint on the device equal to the portal's
picture, and no message or answer may go missing. With --failing-writes, writes into the data folder fail in half of
the rounds from a random moment on, as on a full disk or a folder that may not be written: the files that they were to
replace must still read whole, and the next start must not find them put aside.
"""

import argparse
import contextlib
from concurrent.futures import ThreadPoolExecutor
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


def message_logs(data):
    """The message logs that the save holds, in their order: what was delivered or answered, and the option chosen."""
    logs = []
    for save in (data / "GameSaves").glob("*_GameSave.xml"):
        for log in ElementTree.parse(save).iter("MessageLog"):
            logs.append((log.findtext("MessageKey"), log.findtext("Sender"), log.findtext("FromPlayer"),
                         log.findtext("Reply")))
    return logs


def lost_messages(before, after):
    """What of the earlier logs the later ones lack: logs are only ever added, and a chosen option stays chosen."""
    lost = []
    for index, log in enumerate(before):
        later = after[index] if index < len(after) else None
        if later is None or later[:3] != log[:3]:
            lost.append(f"{log[0]} (sender {log[1]}) is gone")
        elif log[3] not in (None, "-1") and later[3] != log[3]:
            lost.append(f"the answer {log[3]} to {log[0]} became {later[3]}")
    return lost


def held_lock(data):
    """The shared wall session whose lock the save says it holds, or an empty text."""
    for save in (data / "GameSaves").glob("*_GameSave.xml"):
        return ElementTree.parse(save).findtext(".//LockedSessionId") or ""
    return ""


def shared_paint(data, portal):
    """For each shared wall of the save: its session, and whether the paint on the device and the portal's picture of
    the session differ, or why they cannot be compared."""
    found = []
    for save in (data / "GameSaves").glob("*_GameSave.xml"):
        user = save.name[: -len("_GameSave.xml")]
        for entry in ElementTree.parse(save).iter("WallIdMap"):
            wall, session = entry.findtext("WallObjectId"), entry.findtext("WallSessionId")
            try:
                mine = read_rgb_png(data / "Textures" / f"{user}_{wall}-HighRes.png")
                stored = read_rgb_png(portal / "pictures" / f"wall-{session}.png")
            except (OSError, ValueError, KeyError, struct.error, zlib.error) as error:
                found.append((session, f"unreadable: {error}"))
                continue
            found.append((session, "differ" if mine != stored else ""))
    return found


# A registered player makes a code for the first wall of the hall, so that its paint goes up to the portal.
SHARE_WALL = """until state Idle
wait 2
include {steps}
wait 2
include {journeys}/steps/make-a-hall-wall-code.steps
wait 3
key back
until state Idle
"""


def painting_together(chance, visits=60):
    """The shared wall opened, painted a little and closed, over and over: each close stores it and lets the lock go."""
    # The wall is in sight at the start, which is where the next start begins again; a walk to it would not always
    # end in front of it.
    lines = ["until state Idle", "wait 2"]
    for _ in range(visits):
        height = chance.uniform(0.3, 0.7)
        lines += ["tap GalleryWall1/Surface", "until state GraffitiPrompt", "wait 1", 'tap "Paint here"',
                  "until state Graffiti", f"wait {chance.choice([1, 2, 3])}",
                  f"drag {chance.uniform(0.2, 0.4):.2f} {height:.2f} {chance.uniform(0.6, 0.8):.2f} {height:.2f} 0.5",
                  "wait 0.5", "key back", "until state Idle", f"wait {chance.choice([0.2, 1, 2])}"]
    return "\n".join(lines) + "\n"


# Tyler's messages from the first on: two answers, a reward claimed a minute later and a third answer, each of which the
# game saves at once.
ANSWERING = """until state Idle
until object MessagingWidgetUI/Button
tap MessagingWidgetUI/Button
until state Messaging
tap Contact
wait 0.5
tap "That was me!"
until text "I think I saw one!"
tap "I think I saw one!"
wait 1
clock 61
key back
until state Idle
until object MessagingWidgetUI/Button
tap MessagingWidgetUI/Button
until state Messaging
tap Contact
wait 1
tap "Claim"
until state StencilReward
wait 2
tap "Lovely"
until no-object StencilRewardUI
wait 1
tap Reply
wait 1
key back
until state Idle
"""
MESSAGES_SAVE = "messages-two-pages"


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


def play_watching(programs, data, script, extra, environment, probe):
    """Plays the script through, and gives with its result the moments, in seconds from the start, at which what
    `probe` reads in the data folder changed."""
    command = [programs / "wallflower-play", "--data-dir", data, "--locale", "en_US", *extra, "-"]
    changes, last = [], probe(data)
    with subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          env=environment) as game:
        started = time.monotonic()
        game.stdin.write(script.encode())
        game.stdin.close()
        reader = ThreadPoolExecutor(1).submit(game.stdout.read)
        while game.poll() is None:
            with contextlib.suppress(ElementTree.ParseError, OSError):
                now = probe(data)
                if now != last:
                    changes.append(time.monotonic() - started)
                    last = now
            time.sleep(0.01)
        return game.wait(), reader.result().decode(errors="replace"), changes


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
        with running_portal(programs, work / "portal", False) if arguments.portal else contextlib.nullcontext(([], None)) as (extra, environment):
            if arguments.portal:
                steps = f"until state Idle\ninclude {JOURNEYS / 'steps' / 'become-ada.steps'}\n"
                status, output = play(programs, data, steps, extra, 0, environment)
                if status != 0:
                    return f"could not register the player:\n{output}"
                hall = work / "hall"
                shutil.copytree(JOURNEYS / "saves" / "in-the-hall", hall)
                steps = SHARE_WALL.format(steps=JOURNEYS / "steps" / "become-ben.steps", journeys=JOURNEYS)
                status, output = play(programs, hall, steps, extra, 0, environment)
                if status != 0:
                    return f"could not share a wall of the hall:\n{output}"
                # The game plays faster than the clock on the wall: a kill must come within the time that the
                # scripts take whole, which is measured here, where they must also play through.
                status, output, locks = play_watching(programs, hall, painting_together(chance, 10), extra,
                                                      environment, held_lock)
                if status != 0 or len(locks) < 2:
                    return f"could not paint the shared wall:\n{output}"
                # From the first lock to the last let go.
                painting_from, painting_until = locks[0] * 0.9, locks[-1] * 1.1
                messenger = work / "messenger"
                shutil.copytree(JOURNEYS / "saves" / MESSAGES_SAVE, messenger)
                status, output, grown = play_watching(programs, messenger, ANSWERING, extra, environment,
                                                      lambda folder: len(message_logs(folder)))
                if status != 0 or len(grown) < 2:
                    return f"could not answer the messages:\n{output}"
                # From a little before the first answer's save to a little after the last one's.
                answering_from, answering_until = grown[1] * 0.9, grown[-1] * 1.1
                full_logs = len(message_logs(messenger))
            stores_cut = locks_released = answers_cut = 0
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
                if arguments.portal and round_number % 3 != 0:
                    painter = round_number % 3 == 1
                    folder = hall if painter else messenger
                    if not painter:
                        # Each round answers from the first message again, so that the kill falls anywhere in it.
                        shutil.rmtree(messenger)
                        shutil.copytree(JOURNEYS / "saves" / MESSAGES_SAVE, messenger)
                    before, logs_before = fingerprint(folder), message_logs(folder)
                    script = painting_together(chance) if painter else ANSWERING
                    kill_after = (chance.uniform(painting_from, painting_until) if painter
                                  else chance.uniform(answering_from, answering_until))
                    play(programs, folder, script, extra, seed, environment, kill_after)
                    damaged = damaged_files(folder)
                    locked = held_lock(folder)
                    logs_killed = message_logs(folder)
                    after = fingerprint(folder)
                    changed = {name for name in after if after[name] != before.get(name)}
                    # The next start reads the lock that the kill left, stores the paint that it kept on the device and
                    # lets the lock go once the hall is on screen; the messages are read back from the save.
                    status, output = play(programs, folder, "wait 2\nuntil state Idle\nwait 6\n", extra, 0, environment)
                    damaged += leftovers(folder) + damaged_files(folder)
                    lost = lost_messages(logs_before, logs_killed) + lost_messages(logs_killed, message_logs(folder))
                    still_locked = held_lock(folder)
                    unstored = [f"{session}: {fault}" for session, fault in shared_paint(folder, work / "portal") if fault]
                    if damaged or lost or unstored or status != 0 or still_locked:
                        kept = Path(tempfile.mkdtemp(prefix="wallflower-killed-"))
                        shutil.copytree(work, kept, dirs_exist_ok=True)
                        return (f"round {round_number} ({'shared wall' if painter else 'messages'}, seed {seed}): "
                                f"damaged {damaged}, lost {lost}, paint on the device and the portal {unstored}, "
                                f"lock still held {still_locked!r}\n{output}\nthe data folders are in {kept}")
                    stores_cut += painter and any(name.endswith(".png") for name in changed)
                    locks_released += bool(locked)
                    answers_cut += not painter and 1 < len(logs_killed) < full_logs
                    print(f"round {round_number}: whole; changed {sorted(changed) or 'nothing'}"
                          f"{'; the lock was held and let go' if locked else ''}"
                          f"{f'; {len(logs_killed)} message logs of {full_logs}' if not painter else ''}", flush=True)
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
            if arguments.portal:
                print(f"shared wall: the wall had changed in {stores_cut} kills and a held lock was let go after "
                      f"{locks_released}; messages: {answers_cut} kills fell between the first answer and the last")
    return None


if __name__ == "__main__":
    sys.exit(main())
