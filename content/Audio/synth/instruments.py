"""Each instrument returns one mono note. The results are shared, so callers must not change them."""

from functools import cache

import numpy as np

from dsp import TAU, glide, hertz, softened, timeline


def struck(frequency, seconds, partials, attack):
    """A sum of dying partials, each (frequency ratio, strength, seconds to fall to a third)."""
    time = timeline(seconds)
    tone = sum(
        strength * np.sin(TAU * frequency * ratio * time) * np.exp(-time / life)
        for ratio, strength, life in partials
        if frequency * ratio < 12000
    )
    return softened(tone, attack, seconds / 3)


@cache
def felt_piano(note):
    frequency = hertz(note)
    life = 1.5 * (262 / frequency) ** 0.45
    partials = []
    for n in range(1, 8):
        ratio = n * np.sqrt(1 + 0.0003 * n * n)
        strength = np.exp(-frequency * (n - 1) / 1100) / n**1.3
        # Two strings, slightly apart: one gives the strike, the other the long after-sound.
        partials += [(ratio, 0.6 * strength, 0.35 * life / n**0.6), (ratio * 1.0008, 0.4 * strength, life / n**0.6)]
    return struck(frequency, 4.5, partials, 0.008)


@cache
def kalimba(note):
    return struck(hertz(note), 2.2, [(1, 1, 0.55), (2, 0.1, 0.25), (3, 0.03, 0.12), (5.9, 0.07, 0.035)], 0.004)


@cache
def music_box(note):
    return struck(hertz(note), 3, [(1, 0.8, 0.8), (1.002, 0.2, 1.0), (2, 0.1, 0.4), (4, 0.06, 0.12)], 0.003)


@cache
def bowl(note):
    partials = [(1, 0.65, 1.7), (1.004, 0.35, 1.9), (2, 0.2, 1.1), (2.99, 0.14, 0.8), (3.005, 0.08, 0.8), (5.04, 0.04, 0.3)]
    return struck(hertz(note), 5.5, partials, 0.012)


@cache
def bass(note):
    return struck(hertz(note), 4, [(1, 1, 1.5), (2, 0.4, 1.0), (3, 0.14, 0.6), (4, 0.04, 0.3)], 0.03)


@cache
def pad(note, seconds):
    """Swells and fades over `seconds`; overlap notes by a third for an even bed."""
    frequency = hertz(note)
    time = timeline(seconds)
    tone = sum(
        weight * strength * np.sin(TAU * frequency * n * detune * time + n * detune * 900)
        for detune, weight in ((0.9978, 0.25), (1, 0.5), (1.0027, 0.25))
        for n, strength in ((1, 1), (2, 0.28), (3, 0.09))
    )
    return softened(tone, seconds * 0.35, seconds * 0.45)


def whistle(frequencies, seconds):
    """One chirp of a bird."""
    return softened(np.sin(glide(frequencies, seconds)), seconds * 0.35, seconds * 0.55)


def voice(frequencies, seconds, formants):
    """A hummed vowel that follows the pitches; each formant is (frequency, width)."""
    phase = glide(frequencies, seconds)
    pitch = np.mean(frequencies)
    tone = sum(
        np.sin(n * phase) * sum(1 / (1 + ((n * pitch - centre) / width) ** 2) for centre, width in formants) / n
        for n in range(1, 9)
    )
    return softened(tone, seconds * 0.3, seconds * 0.5)
