#!/usr/bin/env python3
"""Writes content/Pages/page-locator-library.xml from the walls of the logic scenes: page_locators.py [--check].

A wall carries a page when its scene gives its `WallView` a `pageKey`. Each key takes the first wall that carries it,
with the scenes in the order of the story and the walls in the order of their block's layout. With --check, nothing is
written and the exit status says whether the committed library is the one the scenes make.

Only what the files spell out is read: walls are the `World/Wall` uses of `content/World/Layouts/BLOCK.xml`, whose
`pageKey` is a page key or a parameter of the layout, and a scene gives those parameters on its use of the layout, as in
`<Use template="World/Layouts/Park" GateWall="leaf">`. The content check builds the scenes as the game does and holds
the library against what it finds there.
"""
import re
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
    page_key: str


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


PARAMETER = re.compile(r"\{(\w+)\}")


def walls_of(content, block, arguments, place):
    """The block's walls as the scene's arguments to its layout make them. Only a wall that carries a page has to be
    spelled out plainly."""
    layout = xml.parse(content / f"World/Layouts/{block}.xml").getroot()
    parameters = dict(layout.attrib) if layout.tag == "Template" else {}
    unknown = arguments.keys() - parameters.keys()
    if unknown:
        raise LayoutError(f"{place}: the layout of {block} has no parameter '{min(unknown)}'")
    walls = []
    for use in layout.iter("Use"):
        if use.get("template") != WALL_TEMPLATE:
            continue
        key = use.get("pageKey", "")
        if parameter := PARAMETER.fullmatch(key):
            key = arguments.get(parameter[1], parameters.get(parameter[1], ""))
        elif "{" in key:
            raise LayoutError(f"{place}: pageKey=\"{key}\" is an expression, which this tool does not reckon")
        if key:
            walls.append(Wall(plain(use, "name"), plain(use, "area"), plain(use, "strafe", DEFAULT_STRAFE), key))
    return walls


def layout_arguments(scene, block):
    for use in scene.iter("Use"):
        if use.get("template") == f"World/Layouts/{block}":
            return {name: value for name, value in use.attrib.items() if name != "template"}
    return {}


def scenes(content):
    """(block, phase, root) of every logic scene that holds a block, in the order of the story."""
    found = []
    for path in sorted((content / "Scenes").glob("Logic *.xml")):
        root = xml.parse(path).getroot()
        share = root.find("Share")
        block, phase = (share.get("block"), share.get("phase")) if share is not None else (None, None)
        if block in BLOCKS and phase in PHASES:
            found.append((PHASES.index(phase), BLOCKS.index(block), block, phase, root, path))
    return [entry[2:] for entry in sorted(found, key=lambda entry: entry[:2])]


def locators(content=CONTENT):
    """Gives the entries grouped by scene, as [(block, phase, [Locator])]."""
    taken, groups = set(), []
    for block, phase, root, path in scenes(content):
        group = []
        for wall in walls_of(content, block, layout_arguments(root, block), path.name):
            if wall.page_key not in taken:
                taken.add(wall.page_key)
                group.append(Locator(wall.page_key, guid(block, wall.area), wall.area, wall.strafe))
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
