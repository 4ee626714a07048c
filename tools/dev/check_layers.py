#!/usr/bin/env python3
"""Checks the include rules of src/: the layers, the order of the game layer's features and of the folders inside the
lower layers, folders that include each other in a circle, and device libraries outside the engine. docs/architecture.md
explains the orders."""

import re
import sys
from collections import defaultdict
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[2] / "src"

# The layers, lowest first. Each includes only those below it. Every folder of src/ that is not named here belongs to
# the game layer, and must be in FEATURES.
LAYERS = {"engine": 0, "framework": 1, "gamedata": 2, "game": 3, "app": 4}

# The game layer's top folders, lowest first. A feature includes only those on earlier rows; folders on one row stand
# beside each other and include neither.
FEATURES = [
    ("analytics",),  # reports what happens; needs only the game data, and every feature reports
    ("world",),  # the streets, areas, actors and the camera: the ground that the other features stand on
    ("tutorial",),  # the UI tutorial's steps over the world; graffiti, online, social and the shell start them
    ("graffiti",),  # painting a wall of the world, with tutorial steps in it
    ("progression",),  # XP and rewards, which painting earns through signals
    ("journal",),  # pages and the city's liveliness; it will grow next to XP and rewards
    ("guides",),  # dialogs with the world's characters, soon guardians and exercises
    ("online",),  # accounts, branding and cloud saves; moves the wall files and resets the tutorial
    ("social",),  # local notifications and the share prompt over a painted wall
    ("phone",),  # the phone and its photo app; its photo hunts schedule social's notifications
    ("diagnostics",),  # the debug tools, which reach into every feature and are wired only by the shell
    ("shell",),  # the root, the idle state's routing, scene loading and the screens: it knows every feature
]
FEATURE_RANK = {folder: rank for rank, row in enumerate(FEATURES) for folder in row}

# The folders inside the lower layers, lowest first. A folder includes only those before it in its own layer.
PARTS = {
    "engine": [
        "core", "net", "platform", "scene", "physics", "render", "text", "audio", "animation", "ui", "input", "host",
    ],
    "framework": ["core", "helpers", "ui"],
    "gamedata": ["xml", "localization", "build", "session", "records", "save", "libraries", "signals"],
}
PART_RANK = {layer: {folder: rank for rank, folder in enumerate(parts)} for layer, parts in PARTS.items()}

# The engine's own headers: the frame loop's steps and the insides of the graphics device, the renderer, the sound
# driver, the font rasteriser and the desktop's service records. Code outside src/engine goes through the public ones.
ENGINE_ONLY = {
    "engine/audio/mixer.h",
    "engine/audio/sound_device.h",
    "engine/platform/service_record.h",
    "engine/render/draw_queue.h",
    "engine/render/drawable.h",
    "engine/render/frame_drawing.h",
    "engine/render/gpu_device.h",
    "engine/render/gpu_object.h",
    "engine/render/occlusion_grid.h",
    "engine/render/render_pass.h",
    "engine/render/render_world.h",
    "engine/render/shader.h",
    "engine/render/shape_cluster.h",
    "engine/render/texel_footprint.h",
    "engine/render/triangle_culler.h",
    "engine/text/font_face.h",
    "engine/ui/canvas_walk.h",
}

DEVICE_HEADER = re.compile(r"SDL|GLES|GL/|EGL/|KHR/|curl/|AL/|alc?\.h$|alext\.h$")
INCLUDE = re.compile(r'\s*#\s*include\s*[<"]([^>"]+)[>"]')


def layer(top):
    return LAYERS.get(top, LAYERS["game"])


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


# Each rule takes the including file's top folder and the header as written, and returns a fault or None.


def written_from_src(top, header, verdicts):
    if header.split("/")[0] == "..":
        return f'"{header}" is not written from src/'


def layers_below(top, header, verdicts):
    target = header.split("/")[0]
    if (SOURCES / target).is_dir() and layer(target) > layer(top):
        return f'{top} may not include "{header}", which lies in a higher layer'


def features_in_order(top, header, verdicts):
    target = header.split("/")[0]
    if target == top or target not in FEATURE_RANK or top not in FEATURE_RANK:
        return None
    if FEATURE_RANK[target] > FEATURE_RANK[top]:
        return f'{top} may not include "{header}": {target} stands above it'
    if FEATURE_RANK[target] == FEATURE_RANK[top]:
        return f'{top} may not include "{header}": {target} stands beside it'


def devices_in_engine(top, header, verdicts):
    if top == "engine":
        return None
    if header not in verdicts:
        verdicts[header] = exposes_device(header)
    if verdicts[header]:
        return f'"{header}" brings SDL, GL, curl or OpenAL outside the engine'


def engine_headers_in_engine(top, header, verdicts):
    if top != "engine" and header in ENGINE_ONLY:
        return f'"{header}" is the engine\'s own; only src/engine may include it'


RULES = [written_from_src, layers_below, features_in_order, devices_in_engine, engine_headers_in_engine]


def sources():
    return sorted(file for file in SOURCES.rglob("*") if file.suffix in (".h", ".cpp"))


def unplaced_folders():
    """Game-layer folders missing from FEATURES, and names in FEATURES that are no folder."""
    folders = {path.name for path in SOURCES.iterdir() if path.is_dir() and path.name not in LAYERS}
    for folder in sorted(folders - FEATURE_RANK.keys()):
        yield f"src/{folder}: a feature that is missing from the order in {Path(__file__).name}"
    for folder in sorted(FEATURE_RANK.keys() - folders):
        yield f"src/{folder}: in the order in {Path(__file__).name}, but there is no such folder"


def part_of(path):
    """The layer and the folder inside it of a path below src/, for the layers whose folders stand in an order."""
    parts = Path(path).parts
    if parts[0] in PARTS and len(parts) > 2:
        return parts[0], parts[1]
    return None


def part_faults(files):
    for file in files:
        own = part_of(file.relative_to(SOURCES))
        if not own:
            continue
        layer_name, folder = own
        for number, header in includes(file):
            target = part_of(header)
            if target and target[0] == layer_name and target[1] != folder:
                ranks = PART_RANK[layer_name]
                if ranks.get(target[1], -1) > ranks.get(folder, -1):
                    yield (f"{file.relative_to(SOURCES.parent)}:{number}: {layer_name}/{folder} may not include "
                           f'"{header}": {target[1]} stands above it')


def unplaced_parts():
    """Folders of the lower layers missing from PARTS, and names in PARTS that are no folder."""
    for layer_name, parts in PARTS.items():
        folders = {path.name for path in (SOURCES / layer_name).iterdir() if path.is_dir()}
        for folder in sorted(folders - set(parts)):
            yield f"src/{layer_name}/{folder}: a folder that is missing from the order in {Path(__file__).name}"
        for folder in sorted(set(parts) - folders):
            yield f"src/{layer_name}/{folder}: in the order in {Path(__file__).name}, but there is no such folder"


def include_faults(files):
    verdicts = {}
    for file in files:
        top = file.relative_to(SOURCES).parts[0]
        for number, header in includes(file):
            for rule in RULES:
                if fault := rule(top, header, verdicts):
                    yield f"{file.relative_to(SOURCES.parent)}:{number}: {fault}"


def folder_graph(files):
    """For each folder that holds files, the other folders it includes, with one include that shows each edge."""
    graph = defaultdict(dict)
    for file in files:
        folder = file.parent.relative_to(SOURCES).as_posix()
        for number, header in includes(file):
            target = Path(header).parent.as_posix()
            if target != folder and (SOURCES / header).is_file():
                graph[folder].setdefault(target, f"{file.relative_to(SOURCES.parent)}:{number}")
    return graph


def strongly_connected(graph):
    """The groups of two or more folders that reach each other, each sorted."""
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for target in sorted(graph.get(node, ())):
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            group = []
            while not group or group[-1] != node:
                group.append(stack.pop())
                on_stack.discard(group[-1])
            if len(group) > 1:
                groups.append(sorted(group))

    sys.setrecursionlimit(max(1000, 4 * len(graph) + 100))
    for node in sorted(graph):
        if node not in index:
            visit(node)
    return sorted(groups)


def shortest_circle(graph, group):
    """A shortest circle through the group's first folder, staying inside the group."""
    start, members = group[0], set(group)
    paths, frontier = {start: [start]}, [start]
    while frontier:
        following = []
        for node in frontier:
            for target in sorted(graph[node]):
                if target == start:
                    return paths[node] + [start]
                if target in members and target not in paths:
                    paths[target] = paths[node] + [target]
                    following.append(target)
        frontier = following
    return [start]


def circle_faults(files):
    graph = folder_graph(files)
    for group in strongly_connected(graph):
        circle = shortest_circle(graph, group)
        steps = "".join(f"\n    {a} -> {b}  ({graph[a][b]})" for a, b in zip(circle, circle[1:]))
        yield f"src/ folders that include each other in a circle: {', '.join(group)}{steps}"


def missing_engine_headers():
    """Names in ENGINE_ONLY that are no header, which would guard nothing."""
    for header in sorted(ENGINE_ONLY):
        if not (SOURCES / header).is_file():
            yield f'tools/dev/check_layers.py: "{header}" is listed as the engine\'s own but does not exist'


def main():
    files = sources()
    report = [
        *unplaced_folders(),
        *unplaced_parts(),
        *include_faults(files),
        *part_faults(files),
        *circle_faults(files),
        *missing_engine_headers(),
    ]
    return "\n".join(report) or None


if __name__ == "__main__":
    sys.exit(main())
