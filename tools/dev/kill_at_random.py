#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments of busy play, and checks after each kill that the next start finds a
whole save, whole walls and every answer that was stored.

Each round starts the real game on one data folder and lets it play at random (the script player's monkey taps walls,
sprays, closes graffiti mode and leaves the application, so the game saves and stores paint all the time), then kills it
without warning. The next start must load a save without setting one aside as unreadable, every file it left must read
whole, and it must go on from the last save or, when that was cut off, the one before: never from an older one or a new
game (each save's time played may not fall below that of the save before the last). One round in four types the answer
to the first page, word by word, on a data folder of its own: the answer that the save holds must begin with the one it
held before, and the next write session must open with all of it. One in four writes that page's answer from its first
word to its end, on a fresh copy, and is killed between the answer's first store and the page's flight into the
journal, or a while after it: whatever the save holds was typed, the next start loses none of it, and once the page has
flown into the journal on screen the save holds all of it, in the journal.

With --portal the player is registered first and then leaves the game and comes back again and again, so that saves,
logins and cloud syncs are cut off instead. In three rounds of four it plays, on data folders of its own, a second
registered player who paints a shared wall of the hall and closes it again and again (so that wall stores, locks and
unlocks are cut off); a guest who answers the city's messages, killed within a second after an answer is stored; or a
third registered player who takes photos and posts them, killed between one post and the next. Their walls and saves
must read whole, the next start must let go of the lock that a kill left held and leave the wall's paint on the device
equal to the portal's picture, and no message or answer may go missing.

With --failing-writes, writes into the data folder fail in half of the rounds from a random moment on, as on a full
disk or a folder that may not be written: the files that they were to replace must still read whole, and the next start
must not find them put aside.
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


def played(data):
    """For each save, how long its game had been played, in seconds; a new game has played none."""
    found = {}
    for save in (data / "GameSaves").glob("*_GameSave.xml"):
        with contextlib.suppress(ElementTree.ParseError, OSError, ValueError):
            found[save.name] = int(ElementTree.parse(save).findtext("secondsPlayed") or 0)
    return found


def note_played(data, history):
    """Adds to each save's list in `history` how long its game had been played, when that changed."""
    for name, seconds in played(data).items():
        seen = history.setdefault(name, [])
        if not seen or seen[-1] != seconds:
            seen.append(seconds)


def older_loads(history):
    """The saves whose game went back further than its previous save: a start must go on from the last save or, when
    that was cut off, from the one before. Each list holds a save's states in order, the next start's last."""
    faults = []
    for name, seen in history.items():
        for index in range(2, len(seen)):
            if seen[index] < min(seen[index - 1], seen[index - 2]):
                faults.append(f"{name} went back from {seen[index - 1]} s played to {seen[index]} s, "
                              f"before the previous save's {min(seen[index - 1], seen[index - 2])} s")
        if len(seen) == 2 and seen[1] < seen[0]:
            faults.append(f"{name} went back from {seen[0]} s played to {seen[1]} s")
    return faults


def answers(data):
    """Each page's answer that the saves hold."""
    found = {}
    for save in (data / "GameSaves").glob("*_GameSave.xml"):
        with contextlib.suppress(ElementTree.ParseError, OSError):
            for page in ElementTree.parse(save).iter("PageModel"):
                if page.findtext("Answer"):
                    found[(save.name, page.findtext("PageKey"))] = page.findtext("Answer")
    return found


def lost_answers(before, after):
    """The answers of `before` that `after` lost words of."""
    return [f"{key[1]}: {text!r} became {after.get(key, '')!r}" for key, text in before.items()
            if not after.get(key, "").startswith(text)]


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
# Then the game is left and come back to, so that a kill may also come a while after the last answer.
ANSWERING += "\n".join(["focus lost\nclock 11\nfocus gained\nwait 1\nuntil state Idle"] * 100) + "\n"
MESSAGES_SAVE = "messages-two-pages"


FAILING_WRITES = 'allow-error "No space left on device"\nallow-error "Permission denied"\n'


def failing_at(chance, lines, failing):
    """With `failing`, writes fail from a random line of the script on, as on a full disk or an unwritable folder."""
    if failing:
        lines.insert(chance.randrange(3, len(lines)), f"writes {chance.choice(['full', 'denied'])}")
        lines.insert(0, FAILING_WRITES)
    return "\n".join(lines) + "\n"


def writing(chance, round_number, failing=False):
    """Words typed one at a time, with the game left now and then, for far longer than any kill waits."""
    lines = ["until state Idle", "wait 2", OPEN_PAGE]
    for word in range(400):
        lines.append(f'type "w{round_number}x{word} "')
        lines.append(f"wait {chance.choice([1, 3, 7])}")
        if chance.random() < 0.05:
            lines.append("focus lost\nclock 5\nfocus gained\nwait 1")
    return failing_at(chance, lines, failing)


# Leaving the game for a while and coming back, which saves and, for a registered player, syncs.
AWAY = "focus lost\nclock 11\nfocus gained\nwait 1\nuntil state Idle"

# Said once the page has flown into the journal: from then on the player has seen the answer kept.
KEPT = "states "


def finishing(chance, words, failing=False):
    """A write session from its first word to its end: the answer is typed, finished, rewarded and kept, and the game
    then goes on being left and coming back. Gives the script and the whole answer."""
    typed = [f"f{word}" for word in range(words)]
    lines = ["until state Idle", "wait 2", OPEN_PAGE]
    for word in typed:
        lines += [f'type "{word} "', f"wait {chance.choice([1, 2, 3])}"]
        if chance.random() < 0.15:
            lines.append("focus lost\nclock 5\nfocus gained\nwait 1")
    lines += ["wait 20", "tap Finish", "until state StencilReward", "wait 2", "tap 0.5 0.5", "until state Idle",
              "wait 1", "show"]
    lines += [AWAY] * 600
    return failing_at(chance, lines, failing), " ".join(typed)


def page_state(data, page_key):
    """The page's answer in the save, and whether the page is in the journal."""
    for save in (data / "GameSaves").glob("*_GameSave.xml"):
        for page in ElementTree.parse(save).iter("PageModel"):
            if page.findtext("PageKey") == page_key:
                return (page.findtext("Answer") or "").rstrip(), page.findtext("IsCollected") == "true"
    return "", False


def posting(chance, posts=8):
    """Photos taken and posted from the phone, an hour apart so that each may earn a stencil, with the game left and
    come back to between them."""
    # Each start takes its clock from the wall's, which the posts of the start before may have outrun.
    lines = ["until state Idle", "wait 2", "clock 40000"]
    for _ in range(posts):
        lines += ["clock 3700", "tap Backpack", "until state Inventory", "wait 1", "tap DeviceButtonUI", "wait 1",
                  'tap "Photos"', "until state PhotoFeed", "wait 2", "tap PostPhoto", "until state TakePhoto",
                  "wait 1", "tap Shutter", "until state PhotoInfo", "wait 1", "tap Post", "wait 0.3",
                  'until no-text "Sending"', f"wait {chance.choice([2.5, 3, 4])}",
                  # The first back closes the stencil that a post may earn, or else the phone.
                  "key back", "wait 1", "key back", "wait 1", "until state Idle", AWAY]
    return "\n".join(lines + [AWAY] * 100) + "\n"


def posts_made(data):
    for save in (data / "GameSaves").glob("*_GameSave.xml"):
        return int(ElementTree.parse(save).findtext("PixwellPostsMade") or 0)
    return 0


BECOME_CLEO = """include {journeys}/steps/pause.steps
tap PauseUI/Account
tap register-email
type "cleo@example.org"
tap register-username
type "cleo"
tap register-password
type "sunflower3"
tap register-password-again
type "sunflower3"
key enter
tap "I am 13 or older"
tap register-secret-answer
type "Biscuit"
key enter
tap Terms
tap RegisterUI/Register
until state Idle
"""


def play(programs, data, script, extra, seed, environment, kill_after=None, history=None, trigger=None):
    """Plays the script through, or kills it after `kill_after` seconds and gives what it had printed by then, with no
    status when it was killed. A `trigger` of a condition on the data folder and a delay kills it instead that many
    seconds after the condition first holds. While it plays, `history` gathers each new state of the saves (see
    `played`)."""
    command = [programs / "wallflower-play", "--data-dir", data, "--locale", "en_US", "--seed", str(seed), *extra, "-"]
    with subprocess.Popen(
        command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=environment
    ) as game:
        game.stdin.write(script.encode())
        game.stdin.close()
        reader = ThreadPoolExecutor(1).submit(game.stdout.read)
        deadline = None if kill_after is None else time.monotonic() + kill_after
        while game.poll() is None and (deadline is None or time.monotonic() < deadline):
            if history is not None:
                note_played(data, history)
            if trigger and deadline is None:
                with contextlib.suppress(ElementTree.ParseError, OSError):
                    if trigger[0](data):
                        deadline = time.monotonic() + trigger[1]
            time.sleep(0.01)
        killed = game.poll() is None
        if killed:
            game.kill()
        status = game.wait()
        if history is not None:
            note_played(data, history)
        return (None if killed else status), reader.result().decode(errors="replace")


def outcome(ended):
    return "whole" if ended is None else "ended before the kill, whole"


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
        hall, messenger, poster = work / "hall", work / "messenger", work / "poster"
        with running_portal(programs, work / "portal", False) if arguments.portal else contextlib.nullcontext(([], None)) as (extra, environment):
            if arguments.portal:
                steps = f"until state Idle\ninclude {JOURNEYS / 'steps' / 'become-ada.steps'}\n"
                status, output = play(programs, data, steps, extra, 0, environment)
                if status != 0:
                    return f"could not register the player:\n{output}"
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
                shutil.copytree(JOURNEYS / "saves" / MESSAGES_SAVE, messenger)
                status, output, grown = play_watching(programs, messenger, ANSWERING, extra, environment,
                                                      lambda folder: len(message_logs(folder)))
                if status != 0 or len(grown) < 2:
                    return f"could not answer the messages:\n{output}"
                full_logs = len(message_logs(messenger))
            stores_cut = locks_released = answers_cut = 0
            # A registered player leaves and comes back over and over, which saves, uploads and downloads; the monkey
            # would soon log out and spend the rounds in the login form.
            away = "focus lost\nclock 11\nfocus gained\nwait 1\nuntil state Idle\n"
            busy = "until state Idle\n" + away * 500 if arguments.portal else "wait 5\nmonkey 100000\n"
            saves_changed = walls_changed = answers_grew = finished_cut = kept_seen = posts_cut = unkilled = 0
            # How often a start that a kill did not follow asked which game to go on with.
            questions = 0
            # How long each folder's games had been played, save by save, over all rounds.
            histories = {}

            def keep(kind, seed, fault, output):
                kept = Path(tempfile.mkdtemp(prefix="wallflower-killed-"))
                shutil.copytree(work, kept, dirs_exist_ok=True)
                return f"round {round_number} ({kind}, seed {seed}): {fault}\n{output}\nthe data folders are in {kept}"

            def ahead(folder):
                """The portal stamps each upload at least a second after the one before, so that with uploads at
                every start its times run ahead of the wall's clock, and a device whose clock is behind the portal's
                takes the cloud's copy of its own game for a newer one. That is a matter of clocks, not of kills: the
                players who sync at every start keep their clocks well ahead."""
                return "clock 600\n" if arguments.portal and folder in (data, poster) else ""

            def next_start(folder, script="wait 2\nuntil state Idle\n"):
                """Starts the game again after a kill, and answers what a registered player's start may ask."""
                script = ahead(folder) + script
                status, output = play(programs, folder, script, extra, 0, environment, history=histories[folder])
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
                    status, output = play(programs, folder, f"{ahead(folder)}{answer}until state Idle\n", extra, 0,
                                          environment, history=histories[folder])
                return status, output, answered

            def killed_round(folder, script, seed, kill_after, trigger=None):
                """Plays the script and kills it. A registered player's start may ask which game to go on with,
                which the script does not answer: a start then answers it, and the round is played again. Gives
                whether the game ended before the kill, and why a start could not be answered."""
                nonlocal questions
                script = ahead(folder) + script
                ended, output = play(programs, folder, script, extra, seed, environment, kill_after, histories[folder],
                                     trigger)
                asked = next((question for question, _ in ANSWERS if question in output), None)
                if ended is None or not arguments.portal or asked is None:
                    return ended, ""
                questions += 1
                status, output, answered = next_start(folder)
                if status != 0:
                    return ended, f"the start asked {asked!r}, and could not be answered: {answered}\n{output}"
                ended, _ = play(programs, folder, script, extra, seed, environment, kill_after, histories[folder],
                                trigger)
                return ended, ""

            if not arguments.portal:
                steps = f"include {JOURNEYS / 'steps' / 'to-the-first-page.steps'}\n"
                status, output = play(programs, writer, steps, [], 0, None)
                if status != 0:
                    return f"could not reach the first page:\n{output}"
                # Each round that ends a write session starts again from the page still in the street.
                finisher_start = work / "finisher-start"
                shutil.copytree(writer, finisher_start)
                # Typing plays far faster than the clock on the wall: the kills must come before it ends.
                started = time.monotonic()
                status, output = play(programs, finisher_start, writing(chance, 0), [], 0, None)
                writing_until = min(8, (time.monotonic() - started) * 0.9)
                shutil.rmtree(finisher_start)
                shutil.copytree(writer, finisher_start)
                finisher = work / "finisher"
                shutil.copytree(finisher_start, finisher)
                script, _ = finishing(chance, 25)
                status, output, kept_at = play_watching(programs, finisher, script, [], None,
                                                        lambda folder: page_state(folder, WRITER_PAGE))
                if status != 0 or not kept_at:
                    return f"could not finish the first page:\n{output}"
                # From the first stored words to the page in the journal: a fraction of a second on the wall's clock.
                finishing_span = max(kept_at[-1] - kept_at[0], 0.1)
            else:
                shutil.copytree(JOURNEYS / "saves" / "phone", poster)
                status, output = play(programs, poster, BECOME_CLEO.format(journeys=JOURNEYS), extra, 0, environment)
                if status != 0:
                    return f"could not register the player who posts:\n{output}"
                status, output, posted = play_watching(programs, poster, posting(chance, 3), extra, environment,
                                                       posts_made)
                if status != 0 or len(posted) < 2:
                    return f"could not post photos:\n{output}"
                # Between one post and the next.
                posting_gap = (posted[-1] - posted[0]) / (len(posted) - 1)
            for folder in (data, writer, work / "finisher", hall, messenger, poster):
                histories[folder] = {}
                note_played(folder, histories[folder])
            for round_number in range(1, arguments.rounds + 1):
                seed = chance.randrange(1 << 30)
                failing = arguments.failing_writes and chance.random() < 0.5
                if not arguments.portal and round_number % 4 == 2:
                    before = saved_answer(writer, WRITER_PAGE) or ""
                    ended, _ = play(programs, writer, writing(chance, round_number, failing), [], seed, None,
                                    chance.uniform(0.3, writing_until), histories[writer])
                    unkilled += ended is not None
                    damaged = damaged_files(writer)
                    after = saved_answer(writer, WRITER_PAGE) or ""
                    # The next session opens with every stored word in its field.
                    status, output, _ = next_start(writer, f"until state Idle\nwait 2\n{OPEN_PAGE}show\n")
                    older = older_loads(histories[writer])
                    if (damaged or older or status != 0 or not after.startswith(before)
                            or f'Answer "{after.rstrip()}' not in output):
                        return keep("writing", seed, f"damaged {damaged}, {older}, the answer was {before!r} and is "
                                    f"{after!r}", output)
                    answers_grew += len(after) > len(before)
                    print(f"round {round_number}: {outcome(ended)}; the answer holds {len(after.split())} words",
                          flush=True)
                    continue
                if not arguments.portal and round_number % 4 == 0:
                    # Each round writes the page from its first word again, so that the kill falls anywhere in it.
                    finisher = work / "finisher"
                    shutil.rmtree(finisher)
                    shutil.copytree(finisher_start, finisher)
                    histories[finisher] = {}
                    script, whole = finishing(chance, 25, failing)
                    # Soon after some words are stored, which the typing soon leaves behind, or a while after the
                    # page is in the journal.
                    stage, delay = chance.choice([(lambda answer, kept: bool(answer), finishing_span * 1.2),
                                                  (lambda answer, kept: kept, 3)])
                    trigger = (lambda folder: stage(*page_state(folder, WRITER_PAGE)), chance.uniform(0, delay))
                    ended, output = play(programs, finisher, script, [], seed, None, None, histories[finisher],
                                         trigger)
                    unkilled += ended is not None
                    damaged = damaged_files(finisher)
                    killed, collected = page_state(finisher, WRITER_PAGE)
                    seen_kept = KEPT in output
                    status, output, _ = next_start(finisher)
                    damaged += leftovers(finisher) + damaged_files(finisher)
                    later, still_collected = page_state(finisher, WRITER_PAGE)
                    older = older_loads(histories[finisher])
                    faults = [*damaged, *older]
                    if not whole.startswith(killed):
                        faults.append(f"the save holds {killed!r}, which was never typed")
                    if seen_kept and not failing and (killed != whole or not collected):
                        faults.append(f"the page was kept on screen, but the save holds {killed!r}, "
                                      f"{'in' if collected else 'not in'} the journal")
                    if not later.startswith(killed) or (collected and not still_collected):
                        faults.append(f"the next start lost the answer {killed!r}: {later!r}")
                    if faults or status != 0:
                        return keep("finishing a page", seed, f"{faults}", output)
                    finished_cut += 0 < len(killed) < len(whole) or (killed == whole and not collected)
                    kept_seen += seen_kept
                    print(f"round {round_number}: {outcome(ended)}; {len(killed.split())} of {len(whole.split())} "
                          f"words stored{', in the journal' if collected else ''}{', seen kept' if seen_kept else ''}",
                          flush=True)
                    continue
                if arguments.portal and round_number % 4 != 0:
                    kind = {1: "shared wall", 2: "messages", 3: "posting"}[round_number % 4]
                    folder = {1: hall, 2: messenger, 3: poster}[round_number % 4]
                    if kind == "messages":
                        # Each round answers from the first message again, so that the kill falls anywhere in it.
                        shutil.rmtree(messenger)
                        shutil.copytree(JOURNEYS / "saves" / MESSAGES_SAVE, messenger)
                        histories[messenger] = {}
                    before, logs_before, answers_before = fingerprint(folder), message_logs(folder), answers(folder)
                    script = {"shared wall": lambda: painting_together(chance), "messages": lambda: ANSWERING,
                              "posting": lambda: posting(chance)}[kind]()
                    # The shared wall is killed at a moment of its painting; the messages and the posts within a
                    # while after one of their stores.
                    kill_after = chance.uniform(painting_from, painting_until) if kind == "shared wall" else None
                    trigger = {"shared wall": None,
                               "messages": (lambda folder, logs=chance.randint(len(logs_before) + 1, full_logs):
                                            len(message_logs(folder)) >= logs, chance.uniform(0, 1)),
                               "posting": (lambda folder, posts=posts_made(folder) + chance.randint(1, 8):
                                           posts_made(folder) >= posts, chance.uniform(0, posting_gap))}[kind]
                    posts_before = posts_made(folder)
                    ended, settled = killed_round(folder, script, seed, kill_after, trigger)
                    if settled:
                        return keep(kind, seed, settled, "")
                    unkilled += ended is not None
                    damaged = damaged_files(folder)
                    locked = held_lock(folder)
                    logs_killed, answers_killed = message_logs(folder), answers(folder)
                    after = fingerprint(folder)
                    changed = {name for name in after if after[name] != before.get(name)}
                    posted = posts_made(folder) - posts_before
                    # The next start reads the lock that the kill left, stores the paint that it kept on the device and
                    # lets the lock go once the hall is on screen; the messages are read back from the save.
                    status, output, answered = next_start(folder, "wait 2\nuntil state Idle\nwait 6\n")
                    damaged += leftovers(folder) + damaged_files(folder)
                    lost = lost_messages(logs_before, logs_killed) + lost_messages(logs_killed, message_logs(folder))
                    lost += lost_answers(answers_before, answers_killed) + lost_answers(answers_killed, answers(folder))
                    older = older_loads(histories[folder])
                    still_locked = held_lock(folder)
                    unstored = [f"{session}: {fault}" for session, fault in shared_paint(folder, work / "portal") if fault]
                    if damaged or lost or older or unstored or status != 0 or still_locked:
                        return keep(kind, seed, f"damaged {damaged}, lost {lost}, {older}, paint on the device and "
                                    f"the portal {unstored}, lock still held {still_locked!r}, answered {answered}",
                                    output)
                    stores_cut += kind == "shared wall" and any(name.endswith(".png") for name in changed)
                    locks_released += bool(locked)
                    answers_cut += kind == "messages" and 1 < len(logs_killed) < full_logs
                    posts_cut += kind == "posting" and posted > 0
                    print(f"round {round_number}: {outcome(ended)}; changed {sorted(changed) or 'nothing'}"
                          f"{'; the lock was held and let go' if locked else ''}"
                          f"{f'; {len(logs_killed)} message logs of {full_logs}' if kind == 'messages' else ''}"
                          f"{f'; {posted} photos posted' if kind == 'posting' else ''}"
                          f"{f'; the next start asked {answered}' if answered else ''}", flush=True)
                    continue
                before, answers_before = fingerprint(data), answers(data)
                script = busy
                if failing:
                    lead = "wait 5\n" if arguments.portal else f"wait 5\nmonkey {chance.randrange(300)}\n"
                    script = f"{FAILING_WRITES}{lead}writes {chance.choice(['full', 'denied'])}\n{busy}"
                ended, settled = killed_round(data, script, seed, chance.uniform(0.3, 8))
                if settled:
                    return keep("leaving and coming back", seed, settled, "")
                unkilled += ended is not None
                damaged = damaged_files(data)
                after, answers_killed = fingerprint(data), answers(data)
                changed = {name for name in after if after[name] != before.get(name)}
                saves_changed += any(name.endswith(".xml") for name in changed)
                walls_changed += any(name.endswith(".png") for name in changed)
                status, output, answered = next_start(data)
                damaged += leftovers(data)
                older = older_loads(histories[data])
                lost = lost_answers(answers_killed, answers(data))
                if damaged or older or lost or status != 0:
                    return keep("monkey" if not arguments.portal else "leaving and coming back", seed,
                                f"damaged {damaged}, {older}, lost {lost}, answered {answered}", output)
                print(f"round {round_number}: {outcome(ended)}; changed "
                      f"{sorted(changed) or 'nothing'}{f'; the next start asked {answered}' if answered else ''}",
                      flush=True)
            print(f"{arguments.rounds - unkilled} kills ({unkilled} games ended first): the save had changed in "
                  f"{saves_changed}, the walls in {walls_changed}, an answer had grown in {answers_grew}")
            if arguments.portal:
                print(f"shared wall: the wall had changed in {stores_cut} kills and a held lock was let go after "
                      f"{locks_released}; messages: {answers_cut} kills fell between the first answer and the last; "
                      f"posting: {posts_cut} kills came after a post; {questions} starts before a kill asked which "
                      f"game to go on with")
            else:
                print(f"finishing a page: {finished_cut} kills fell between its first stored word and the journal, "
                      f"{kept_seen} after the page was seen kept")
    return None


if __name__ == "__main__":
    sys.exit(main())
