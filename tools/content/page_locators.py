#!/usr/bin/env python3
"""Writes content/Pages/page-locator-library.xml from the walls of the logic scenes: page_locators.py [--check].

A wall carries a page when its scene gives its `WallView` a `pageKey`. Each key takes the first wall that carries it,
with the scenes in the order of the story and the walls in the order of their block's layout. With --check, nothing is
written and the exit status says whether the committed library is the one the scenes make.

Only what the scenes spell out is read: walls are the `World/Wall` uses of `content/World/Layouts/BLOCK.xml`, and a
scene sets page keys with `<Override object="WALL"><WallView pageKey="KEY"/></Override>`. The content check builds the
scenes as the game does and holds the library against what it finds there.
"""
import argparse
import sys
import xml.etree.ElementTree as xml
from dataclasses import dataclass
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "content"
LIBRARY = CONTENT / "Pages/page-locator-library.xml"
PHASES = ["Normal", "Disruption", "Disillusionment", "Discovery", "Hall"]
BLOCKS = ["Central", "Park", "Downtown", "Commercial", "Hall"]
WALL_TEMPLATE = "World/Wall"
DEFAULT_STRAFE = "0.5"  # as World/Wall gives it

MASK = (1 << 64) - 1


def hash_seeds(seeds, value=0x9E3779B97F4A7C15):
    """The hash behind the templates' `guid()`; area ids in saves are made from it."""
    for seed in seeds:
        for byte in (seed + ",").encode("utf-8"):
            value = ((value ^ byte) * 0xBF58476D1CE4E5B9) & MASK
            value ^= value >> 29
    return value


def guid(*seeds):
    first = hash_seeds(seeds)
    digits = f"{first:016x}{hash_seeds(seeds, first):016x}"
    return "-".join((digits[:8], digits[8:12], digits[12:16], digits[16:20], digits[20:]))


@dataclass
class Wall:
    name: str
    area: str
    strafe: str


@dataclass
class Locator:
    key: str
    area_id: str
    area: str
    strafe: str


class LayoutError(Exception):
    pass


def plain(element, attribute, default=""):
    value = element.get(attribute, default)
    if "{" in value:
        raise LayoutError(f"{attribute}=\"{value}\" is an expression, which this tool does not reckon")
    return value


def walls_of(block, keys):
    """The walls of the block's layout; only those that carry a page have to be spelled out plainly."""
    layout = xml.parse(CONTENT / f"World/Layouts/{block}.xml").getroot()
    uses = [use for use in layout.iter("Use") if use.get("template") == WALL_TEMPLATE]
    return [Wall(use.get("name"), plain(use, "area"), plain(use, "strafe", DEFAULT_STRAFE)) if use.get("name") in keys
            else Wall(use.get("name"), "", "") for use in uses]


def page_keys_of(scene):
    """The page key given to each wall, by the wall's name."""
    keys = {}
    for override in scene.iter("Override"):
        for view in override.findall("WallView"):
            if view.get("pageKey"):
                keys[override.get("object")] = view.get("pageKey")
    return keys


def scenes():
    """(block, phase, root) of every logic scene that holds a block, in the order of the story."""
    found = []
    for path in sorted((CONTENT / "Scenes").glob("Logic *.xml")):
        root = xml.parse(path).getroot()
        share = root.find("Share")
        block, phase = (share.get("block"), share.get("phase")) if share is not None else (None, None)
        if block in BLOCKS and phase in PHASES:
            found.append((PHASES.index(phase), BLOCKS.index(block), block, phase, root, path))
    return [entry[2:] for entry in sorted(found, key=lambda entry: entry[:2])]


def locators():
    """Gives the entries grouped by scene, as [(block, phase, [Locator])]."""
    taken, groups = set(), []
    for block, phase, root, path in scenes():
        keys = page_keys_of(root)
        walls = walls_of(block, keys)
        unknown = keys.keys() - {wall.name for wall in walls}
        if unknown:
            raise LayoutError(f"{path.name}: the layout of {block} has no wall '{min(unknown)}'")
        group = []
        for wall in walls:
            key = keys.get(wall.name)
            if key and key not in taken:
                taken.add(key)
                group.append(Locator(key, guid(block, wall.area), wall.area, wall.strafe))
        if group:
            groups.append((block, phase, group))
    return groups


def render(groups):
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             "<!-- Made by tools/content/page_locators.py from the walls of the logic scenes; do not edit. -->",
             "<PageLocatorLibraryModel>", "  <PageLocatorData>"]
    for block, phase, group in groups:
        lines.append(f"    <!-- {block}, {phase} -->")
        for locator in group:
            lines.append(f'    <PageLocatorModel PageKey="{locator.key}" AreaId="{locator.area_id}" '
                         f'StraferPosition="{locator.strafe}" /> <!-- {locator.area} -->')
    lines += ["  </PageLocatorData>", "</PageLocatorLibraryModel>", ""]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="only say whether the library is up to date")
    arguments = parser.parse_args()
    try:
        text = render(locators())
    except (LayoutError, xml.ParseError) as error:
        sys.exit(str(error))
    if not arguments.check:
        LIBRARY.write_text(text, encoding="utf-8")
    elif LIBRARY.read_text(encoding="utf-8") != text:
        sys.exit(f"{LIBRARY.relative_to(CONTENT.parent)} is not what the scenes make: run {Path(__file__).name}")


if __name__ == "__main__":
    main()
