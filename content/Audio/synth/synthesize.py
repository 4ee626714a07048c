#!/usr/bin/python3
"""Writes every clip of the game into a folder as WAV. The same scripts always give the same bytes."""

import argparse
import wave
import zlib
from pathlib import Path

import numpy as np

import ambience
import effects
import music
from dsp import RATE

CLIPS = music.CLIPS | ambience.CLIPS | effects.CLIPS


def write(path, signal):
    channels = np.atleast_2d(signal)
    if not np.abs(channels).max() < 1:
        raise ValueError(f"{path.stem} is too loud, or not a number")
    with wave.open(str(path), "wb") as file:
        file.setparams((len(channels), 2, RATE, 0, "NONE", ""))
        file.writeframes(np.round(channels.T * 32767).astype("<i2").tobytes())


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path)
    parser.add_argument("clips", nargs="*", help="only these clips")
    options = parser.parse_args()

    options.folder.mkdir(parents=True, exist_ok=True)
    for name in options.clips or CLIPS:
        # Seeded by name, so that changing one clip leaves the others as they were.
        write(options.folder / f"{name}.wav", CLIPS[name](np.random.default_rng(zlib.crc32(name.encode()))))


if __name__ == "__main__":
    main()
