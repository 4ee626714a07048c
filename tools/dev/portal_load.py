#!/usr/bin/env python3
"""Puts the local portal under the load of many players at once, and checks that it lost and mixed up nothing.

It starts its own portal on loopback, in a data folder of its own, and registers the players. Every player has joined
one or two shared walls and reads their locks every 5 seconds, as the game does while the player explores. Some of them
also paint: they read the lock of one of their walls, load its picture, lock it, store a new picture and unlock it, and
post a photo, again and again; when they are refused the lock they try to store and unlock all the same, as a careless
game would. At the end it reports the median and the 99th percentile of the answers' times and checks that every wall
holds the last picture that its lock holder stored, that no two players ever held one lock at once, that no refused
player changed a wall, that each wall counts its players, and that every player's feed holds exactly the photos they
posted. The run is bounded in requests and in time, and the portal is stopped at the end whatever happens.

    tools/dev/portal_load.py build/release [--players 500] [--painters 50] [--seconds 60]
"""

import argparse
import asyncio
import base64
import hashlib
import json
import os
import random
import re
import struct
import subprocess
import sys
import tempfile
import time
import zlib
from collections import defaultdict
from pathlib import Path

SEED = Path(__file__).resolve().parents[2] / "tools" / "portal" / "seed"
WALL = "/api/wallsession"
POLL_SECONDS = 5
TIMEOUT_SECONDS = 30
REGISTRATION_CODE = "LoadRunRegistrationCode0123456789"


class Budget:
    """Stops the run when it has sent its share of requests or used its time."""

    def __init__(self, requests, seconds):
        self.left = requests
        self.deadline = time.monotonic() + seconds

    def take(self):
        if self.left <= 0 or time.monotonic() > self.deadline:
            raise OverBudget()
        self.left -= 1


class OverBudget(Exception):
    pass


class Portal:
    """One loopback portal and the times of its answers."""

    def __init__(self, address, budget):
        match = re.fullmatch(r"http://(127\.\d+\.\d+\.\d+):(\d+)", address)
        if not match:
            sys.exit(f"not a loopback address: {address}")
        self.host, self.port = match[1], int(match[2])
        self.budget = budget
        self.times = defaultdict(list)
        self.failures = defaultdict(int)

    async def send(self, kind, method, path, token="", body=b""):
        """The status and body of one answer; status 0 when there was none in time."""
        self.budget.take()
        head = [f"{method} {path} HTTP/1.1", f"Host: {self.host}:{self.port}", "Connection: close",
                "Content-Type: application/json", f"Content-Length: {len(body)}"]
        if token:
            head.append(f"Authorization: {token}")
        start = time.perf_counter()
        try:
            status, answer = await asyncio.wait_for(self._exchange("\r\n".join(head).encode() + b"\r\n\r\n" + body),
                                                    TIMEOUT_SECONDS)
        except (OSError, asyncio.TimeoutError, ValueError):
            self.failures[kind] += 1
            return 0, b""
        self.times[kind].append(time.perf_counter() - start)
        return status, answer

    async def _exchange(self, request):
        reader, writer = await asyncio.open_connection(self.host, self.port)
        try:
            writer.write(request)
            await writer.drain()
            response = await reader.read()
        finally:
            writer.close()
        head, _, body = response.partition(b"\r\n\r\n")
        return int(head.split(b" ", 2)[1]), body

    async def json(self, kind, method, path, token="", body=b"", expect=200):
        status, answer = await self.send(kind, method, path, token, body)
        if status != expect:
            raise Unexpected(f"{method} {path}: {status} {answer[:200]!r}")
        return json.loads(answer)


class Unexpected(Exception):
    pass


def png(width, height, stamp):
    """A picture whose first row spells the stamp, so that each stored picture differs from every other."""
    seed = hashlib.sha256(stamp.encode()).digest()
    rows = []
    for y in range(height):
        row = bytearray([0])
        for x in range(width):
            row += bytes([seed[(x + y) % 32], seed[(x * 3 + y) % 32], (x ^ y) & 255, 255])
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 1)) +
            chunk(b"IEND", b""))


def jpeg(base, stamp):
    """A photo of the seed with a comment that tells it apart; the portal decodes it as the same picture."""
    comment = stamp.encode()
    return base[:2] + b"\xff\xfe" + struct.pack(">H", len(comment) + 2) + comment + base[2:]


class Player:
    def __init__(self, index):
        self.index = index
        self.name = f"loadplayer{index}"
        self.token = ""
        self.id = ""
        self.walls = []


class Run:
    def __init__(self, portal, players, painters, seconds):
        self.portal = portal
        self.players = [Player(i) for i in range(players)]
        self.painters = self.players[:painters]
        self.seconds = seconds
        self.photos = [p.read_bytes() for p in sorted(SEED.glob("*.jpg")) if p.name != "billboard.jpg"]
        self.faults = []
        # Wall code -> the players who joined it.
        self.members = defaultdict(set)
        # Wall code -> (holder, time of the lock's answer, time the unlock was sent) for every lock granted.
        self.holds = defaultdict(list)
        # Wall code -> (send time, answer time, holder) of every lock that was granted.
        self.grants = defaultdict(list)
        # Wall code -> (send time, answer time, player, picture) of every picture that was stored.
        self.stores = defaultdict(list)
        # Player -> {picture id: (caption, the photo's bytes)}.
        self.posts = defaultdict(dict)
        self.counts = defaultdict(int)

    def fault(self, text):
        if len(self.faults) < 50:
            self.faults.append(text)

    async def register(self, player, gate):
        async with gate:
            body = json.dumps({"userID": player.name, "email": "load@example.org", "password": "load run 1",
                               "authorizationCode": REGISTRATION_CODE, "passwordRecoveryQuestion": "Colour?",
                               "passwordRecoveryAnswer": "green", "defaultFeed": "1"}).encode()
            token = (await self.portal.json("register", "POST", "/api/user/createuser", body=body))["token"]
            player.token = f"{token['token_type']} {token['access_token']}"
            claims = token["access_token"].split(".")[1]
            player.id = json.loads(base64.urlsafe_b64decode(claims + "=" * (-len(claims) % 4)))["sub"]

    async def join(self, player, code):
        await self.portal.json("connect", "POST", f"{WALL}/connect?id={code}", player.token)
        player.walls.append(code)
        self.members[code].add(player.id)

    async def set_up(self):
        gate = asyncio.Semaphore(8)
        await asyncio.gather(*(self.register(player, gate) for player in self.players))
        for painter in self.painters:
            code = (await self.portal.json("create", "POST", WALL, painter.token))["id"]
            await self.join(painter, code)
            await self.store(painter, code, png(128, 64, f"{code} first"))
        codes = [painter.walls[0] for painter in self.painters]
        # Painters share a neighbour's wall, so that they take turns at its lock; everyone else watches one or two.
        for painter in self.painters:
            await self.join(painter, codes[(painter.index + 1) % len(codes)])
        for player in self.players[len(self.painters):]:
            await self.join(player, codes[player.index % len(codes)])
            if player.index % 2 == 0 and codes[player.index * 7 % len(codes)] not in player.walls:
                await self.join(player, codes[player.index * 7 % len(codes)])

    async def poll(self, player, until):
        await asyncio.sleep(random.uniform(0, POLL_SECONDS))
        while time.monotonic() < until:
            started = time.monotonic()
            answers = await asyncio.gather(*(self.portal.send("lock read", "GET", f"{WALL}/lock?id={code}",
                                                              player.token) for code in player.walls))
            for code, (status, body) in zip(player.walls, answers):
                if status != 200:
                    self.fault(f"{player.name} read the lock of {code}: {status} {body[:100]!r}")
                    continue
                lock = json.loads(body)
                if set(lock) != {"id", "lock", "lockUserId", "lockTimestamp"} or lock["id"] != code:
                    self.fault(f"{player.name} read {lock} for {code}")
            await asyncio.sleep(max(0.0, POLL_SECONDS - (time.monotonic() - started)))

    async def paint(self, painter, until):
        await asyncio.sleep(random.uniform(0, POLL_SECONDS))
        visit = 0
        while time.monotonic() < until:
            started = time.monotonic()
            visit += 1
            # Mostly their own wall, sometimes the neighbour's, which its owner also paints.
            code = painter.walls[0] if random.random() < 0.6 else painter.walls[1]
            await self.visit(painter, code, visit)
            await self.post(painter, visit)
            await asyncio.sleep(max(0.0, random.uniform(3, 7) - (time.monotonic() - started)))

    async def visit(self, painter, code, visit):
        portal, token = self.portal, painter.token
        await portal.json("lock read", "GET", f"{WALL}/lock?id={code}", token)
        await portal.json("load", "GET", f"{WALL}/texture?id={code}", token)
        sent = time.monotonic()
        granted = (await portal.json("lock", "POST", f"{WALL}/lock?id={code}", token))["result"]
        answered = time.monotonic()
        if granted:
            self.counts["locks granted"] += 1
            self.grants[code].append((sent, answered, painter.id))
            await asyncio.sleep(random.uniform(0.2, 1.5))
        else:
            self.counts["locks refused"] += 1
        # Refused, it stores and unlocks all the same; the portal must turn both down while the holder paints.
        await self.store(painter, code, png(random.choice([64, 128, 256]), 64, f"{code} {painter.name} {visit}"))
        released = time.monotonic()
        unlocked = await portal.json("unlock", "POST", f"{WALL}/unlock?id={code}", token)
        if unlocked["result"] != granted or unlocked["lock"] and granted:
            self.fault(f"{painter.name} {'held' if granted else 'did not hold'} {code} and unlocked it: {unlocked}")
        if granted:
            self.holds[code].append((painter.id, answered, released))

    async def store(self, painter, code, picture):
        body = json.dumps({"texture": base64.b64encode(picture).decode(), "id": code}).encode()
        sent = time.monotonic()
        status, answer = await self.portal.send("store", "POST", f"{WALL}/texture?id={code}", painter.token, body)
        if status == 200:
            self.stores[code].append((sent, time.monotonic(), painter.id, picture))
            self.counts["pictures stored"] += 1
        elif status == 409:
            self.counts["stores refused"] += 1
        else:
            self.fault(f"{painter.name} could not store on {code}: {status} {answer[:100]!r}")

    async def post(self, painter, visit):
        caption = f"{painter.name} photo {visit}"
        photo = jpeg(random.choice(self.photos), caption)
        body = json.dumps({"PicID": 0, "Name": caption, "Type": ".jpg", "Image": base64.b64encode(photo).decode(),
                           "Location": "load", "Illness": "none", "IsLiked": False, "LikeCount": 0,
                           "Responses": None, "PhotoHuntId": -1, "Nickname": None, "playerTitle": 0}).encode()
        answer = await self.portal.json("post", "POST", "/api/feeds?feed=1", painter.token, body)
        self.posts[painter.name][answer["newPicID"]] = (caption, photo)
        self.counts["photos posted"] += 1

    async def play(self):
        until = time.monotonic() + self.seconds
        await asyncio.gather(*(self.poll(player, until) for player in self.players),
                             *(self.paint(painter, until) for painter in self.painters))

    async def check(self):
        portal = self.portal
        reader = self.painters[0].token
        for code in self.members:
            stored = base64.b64decode((await portal.json("check", "GET", f"{WALL}/texture?id={code}", reader))["texture"])
            # The store sent last, or one that was on its way at the same time.
            last = max(sent for sent, _, _, _ in self.stores[code])
            if stored not in [picture for _, answered, _, picture in self.stores[code] if answered >= last]:
                self.fault(f"{code} lost the picture that was stored last")
            lock = await portal.json("check", "GET", f"{WALL}/lock?id={code}", reader)
            if lock["lock"]:
                self.fault(f"{code} is still locked: {lock}")
            if self.grants[code] and lock["lockUserId"] != max(self.grants[code], key=lambda grant: grant[1])[2]:
                self.fault(f"{code} names {lock['lockUserId']} as its last holder")
            count = (await portal.json("check", "GET", f"{WALL}/usercount?id={code}", reader))["userCount"]
            if count != len(self.members[code]):
                self.fault(f"{code} counts {count} players, not {len(self.members[code])}")
            # A lock or a picture that was asked for and answered inside another player's hold went to the wrong one.
            for holder, held, released in self.holds[code]:
                for sent, answered, player in self.grants[code]:
                    if held < sent and answered < released:
                        self.fault(f"{code} was locked by two players at once")
                for sent, answered, player, _ in self.stores[code]:
                    if player != holder and held < sent and answered < released:
                        self.fault(f"{code} took a picture from a player who did not hold its lock")
        for painter in self.painters:
            found = {}
            offset = 0
            while True:
                page = await portal.json("check", "GET", f"/api/feeds/multipleimages?feed=-1&ImageOffset={offset}"
                                         "&ImageCountReturn=50", painter.token)
                if not page:
                    break
                found.update({post["PicID"]: (post["Name"], base64.b64decode(post["Image"])) for post in page})
                offset += len(page)
            if found != self.posts[painter.name]:
                self.fault(f"{painter.name}'s feed holds {len(found)} photos, not the {len(self.posts[painter.name])}"
                           " they posted, or others")

    def report(self, elapsed):
        lines = [f"{len(self.players)} players ({len(self.painters)} painting) for {self.seconds} s, "
                 f"{elapsed:.0f} s in all"]
        lines.append(f"{'answers':<12}{'count':>8}{'p50 ms':>10}{'p99 ms':>10}{'max ms':>10}{'failed':>8}")
        everything = []
        for kind in ["lock read", "load", "lock", "store", "unlock", "post", "check"]:
            times = sorted(self.portal.times[kind])
            if kind != "check":
                everything += times
            if times:
                lines.append(f"{kind:<12}{len(times):>8}{percentile(times, 50):>10.1f}{percentile(times, 99):>10.1f}"
                             f"{times[-1] * 1000:>10.1f}{self.portal.failures[kind]:>8}")
        everything.sort()
        lines.append(f"{'all play':<12}{len(everything):>8}{percentile(everything, 50):>10.1f}"
                     f"{percentile(everything, 99):>10.1f}{everything[-1] * 1000:>10.1f}")
        lines.append(", ".join(f"{count} {name}" for name, count in sorted(self.counts.items())))
        return "\n".join(lines)


def percentile(times, share):
    return times[min(len(times) - 1, int(len(times) * share / 100))] * 1000 if times else 0.0


async def load(address, arguments, budget):
    portal = Portal(address, budget)
    run = Run(portal, arguments.players, arguments.painters, arguments.seconds)
    started = time.monotonic()
    await run.set_up()
    # The setup is not part of the figures of play.
    setup = time.monotonic() - started
    registered = sorted(portal.times["register"])
    portal.times.clear()
    await run.play()
    await run.check()
    print(f"set-up: {len(registered)} players registered in {setup:.0f} s, "
          f"p50 {percentile(registered, 50):.0f} ms, p99 {percentile(registered, 99):.0f} ms")
    print(run.report(time.monotonic() - started))
    for fault in run.faults:
        print("FAULT:", fault, file=sys.stderr)
    failed = sum(portal.failures.values())
    if failed:
        print(f"FAULT: {failed} requests had no answer in {TIMEOUT_SECONDS} s", file=sys.stderr)
    return not run.faults and not failed


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("programs", type=Path, help="the build folder that holds wallflower-portal")
    parser.add_argument("--players", type=int, default=500)
    parser.add_argument("--painters", type=int, default=50)
    parser.add_argument("--seconds", type=int, default=60, help="how long the players play")
    parser.add_argument("--max-requests", type=int, default=200_000)
    parser.add_argument("--time-limit", type=int, default=900, help="the most seconds of the whole run")
    arguments = parser.parse_args()
    if not 2 <= arguments.painters <= arguments.players <= 2000 or not 1 <= arguments.seconds <= 600:
        sys.exit("from 2 painters to 2000 players, for at most 600 s")

    budget = Budget(arguments.max_requests, arguments.time_limit)
    with tempfile.TemporaryDirectory(prefix="portal-load-") as data:
        environment = {**os.environ, "WALLFLOWER_REGISTRATION_CODE": REGISTRATION_CODE}
        command = [arguments.programs / "wallflower-portal", "--data-dir", data]
        with subprocess.Popen(command, stdout=subprocess.PIPE, text=True, env=environment) as server:
            try:
                address = server.stdout.readline().strip()
                passed = asyncio.run(load(address, arguments, budget))
            except OverBudget:
                print("FAULT: the run went over its requests or its time", file=sys.stderr)
                passed = False
            except Unexpected as fault:
                print(f"FAULT: {fault}", file=sys.stderr)
                passed = False
            finally:
                server.terminate()
    print("passed" if passed else "failed")
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())
