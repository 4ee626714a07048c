#!/usr/bin/env python3
"""Checks that each layer includes only what lies below it, and that device libraries stay inside the engine."""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[2] / "src"

# Every other folder of src/ is a feature. Features are peers and may include each other.
RANKS = {"engine": 0, "framework": 1, "gamedata": 2, "shell": 4, "app": 5}
FEATURE_RANK = 3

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


def rank(folder):
    return RANKS.get(folder, FEATURE_RANK)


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


def faults(file, verdicts):
    layer = file.relative_to(SOURCES).parts[0]
    for number, header in includes(file):
        target = header.split("/")[0]
        if target == "..":
            yield number, f'"{header}" is not written from src/'
        elif (SOURCES / target).is_dir() and rank(target) > rank(layer):
            yield number, f'{layer} may not include "{header}", which lies above it'
        elif layer != "engine":
            if header not in verdicts:
                verdicts[header] = exposes_device(header)
            if verdicts[header]:
                yield number, f'"{header}" brings SDL, GL, curl or OpenAL outside the engine'


def engine_only_faults(file):
    """Outside the engine, none of its own headers may be included."""
    if file.relative_to(SOURCES).parts[0] == "engine":
        return
    for number, header in includes(file):
        if header in ENGINE_ONLY:
            yield number, f'"{header}" is the engine\'s own; only src/engine may include it'


def main():
    verdicts = {}
    report = [
        f"{file.relative_to(SOURCES.parent)}:{number}: {fault}"
        for file in sorted(SOURCES.rglob("*"))
        if file.suffix in (".h", ".cpp")
        for number, fault in (*faults(file, verdicts), *engine_only_faults(file))
    ] + [f'tools/dev/check_layers.py: "{header}" is listed as the engine\'s own but does not exist'
         for header in sorted(ENGINE_ONLY) if not (SOURCES / header).is_file()]
    return "\n".join(report) or None


if __name__ == "__main__":
    sys.exit(main())
