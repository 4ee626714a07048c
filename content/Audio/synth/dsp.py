"""Signals as numpy arrays: mono is (samples,), stereo is (2, samples).

Filters, noise, reverb and Track all treat a signal as a circle, so whatever is built from them loops without a seam.
"""

import numpy as np

RATE = 32000
TAU = 2 * np.pi


def samples(seconds):
    return round(seconds * RATE)


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def hertz(note):
    """The frequency of a note such as "F#4"."""
    semitone = "C D EF G A B".index(note[0]) + note.count("#")
    return 440 * 2 ** ((semitone - 9) / 12 + int(note[-1]) - 4)


def rms(signal):
    return np.sqrt(np.mean(signal**2))


def at_level(signal, decibels):
    return signal * gain(decibels) / rms(signal)


def at_peak(signal, decibels):
    return signal * gain(decibels) / np.abs(signal).max()


def shaped(signal, response):
    """Filters by a function from frequency to gain."""
    length = signal.shape[-1]
    frequencies = np.maximum(np.fft.rfftfreq(length, 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(signal) * response(frequencies), length)


def band(signal, low, high):
    return shaped(signal, lambda f: 1 / np.sqrt((1 + (low / f) ** 4) * (1 + (f / high) ** 4)))


def noise(rng, seconds, low, high, stereo=False):
    """Pink noise between two frequencies, at unit level."""
    white = rng.standard_normal((2, samples(seconds)) if stereo else samples(seconds))
    return at_level(shaped(white, lambda f: 1 / np.sqrt(f * (1 + (low / f) ** 6) * (1 + (f / high) ** 4))), 0)


def drift(rng, seconds, cycles):
    """A smooth wander between 0 and 1 with about that many swells."""
    phase = np.linspace(0, TAU, 2048)
    wander = sum(rng.uniform(0.3, 1) * np.sin(k * phase + rng.uniform(0, TAU)) for k in {1, cycles // 2, cycles, cycles + 1})
    wander = (wander - wander.min()) / np.ptp(wander)
    return np.interp(np.linspace(0, TAU, samples(seconds), endpoint=False), phase, wander)


def softened(signal, attack, release):
    """Eases the signal in and out over the given seconds, so that it cannot click."""
    time = np.arange(signal.shape[-1]) / RATE
    edges = np.minimum(time / attack, 1) * np.minimum(time[::-1] / release, 1)
    return signal * np.sin(edges * np.pi / 2) ** 2


def glide(frequencies, seconds):
    """The phase of a tone that passes through the frequencies at even steps."""
    path = np.interp(timeline(seconds), np.linspace(0, seconds, len(frequencies)), frequencies)
    return TAU * np.cumsum(path) / RATE


def reverb(stereo, seconds, wet):
    """A soft room whose tail dies away in `seconds`, the high notes first."""
    rng = np.random.default_rng(7)
    time = timeline(seconds)
    tail = sum(
        band(rng.standard_normal((2, len(time))), low, high) * np.exp(-6.9 * time / (seconds * life))
        for low, high, life in ((120, 1200, 1.0), (1200, 4500, 0.55))
    )
    tail = softened(tail, 0.03, 0.1)
    tail /= np.sqrt(np.sum(tail**2, axis=1, keepdims=True))
    length = stereo.shape[-1]
    return stereo + wet * np.fft.irfft(np.fft.rfft(stereo) * np.fft.rfft(tail, length), length)


class Track:
    """A stereo loop to place mono sounds on. What runs past the end comes round to the start."""

    def __init__(self, seconds):
        self.signal = np.zeros((2, samples(seconds)))

    def add(self, seconds, sound, volume=1.0, pan=0.0):
        angle = (pan + 1) * np.pi / 4
        placed = np.outer([np.cos(angle), np.sin(angle)], sound * volume)
        start = samples(seconds) % self.signal.shape[1]
        head = min(len(sound), self.signal.shape[1] - start)
        self.signal[:, start : start + head] += placed[:, :head]
        self.signal[:, : len(sound) - head] += placed[:, head:]
