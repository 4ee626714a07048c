"""Loops of place and weather. Their lengths differ, so layers drift apart instead of repeating together."""

import numpy as np

from dsp import Track, at_level, at_peak, band, drift, noise, reverb, softened
from instruments import bowl, music_box, pad, struck, voice, whistle


def scattered(rng, seconds, count, make):
    """Places `count` sounds from `make` about evenly in time, at random distances and sides."""
    track = Track(seconds)
    for index in range(count):
        track.add((index + rng.uniform(0, 0.9)) * seconds / count, make(), rng.uniform(0.55, 1) ** 2, rng.uniform(-0.8, 0.8))
    return track.signal


def city(rng):
    seconds = 36
    hum = noise(rng, seconds, 70, 320, stereo=True) * (0.7 + 0.3 * drift(rng, seconds, 4))
    air = noise(rng, seconds, 400, 1800, stereo=True) * (0.1 + 0.12 * drift(rng, seconds, 3))
    traffic = scattered(rng, seconds, 4, lambda: softened(noise(rng, 8, 160, 800), 4, 4))
    return at_level(hum + air + 1.3 * traffic, -39)


def birds(rng):
    def song():
        pitch = rng.uniform(2200, 3400)
        shape = ([1, 1.25, 1.3], [1.3, 1.05, 0.9], [1, 1.3, 0.95], [1.15, 1.15, 1.1])[rng.integers(4)]
        length = rng.uniform(0.06, 0.16)
        chirps = [
            np.pad(whistle(np.array(shape) * pitch * (1 - 0.025 * n), length), (0, rng.integers(900, 2200))) * 0.9**n
            for n in range(rng.integers(2, 7))
        ]
        return np.concatenate(chirps)

    return at_peak(reverb(scattered(rng, 40, 15, song), 1.4, 0.6), -27)


def wind_chimes(rng):
    def gust():
        track = Track(6)
        for start in np.sort(rng.uniform(0, 2.4, rng.integers(3, 6))):
            track.add(start, music_box(rng.choice(["A5", "B5", "D6", "E6", "F#6"])), rng.uniform(0.3, 1))
        return track.signal[0]

    return at_peak(reverb(scattered(rng, 45, 4, gust), 2.5, 0.7).mean(axis=0), -27)


def crowd(rng, seconds, phrases):
    """Talk from too far away to make out."""

    def phrase():
        pitch = rng.uniform(120, 240)
        return np.concatenate([
            voice(pitch * rng.uniform(0.88, 1.14, 2), rng.uniform(0.1, 0.26), [(rng.uniform(350, 750), 120), (rng.uniform(900, 1500), 200)])
            for _ in range(rng.integers(4, 9))
        ])

    talk = band(scattered(rng, seconds, phrases, phrase), 200, 1100)
    # Only the room's echo of it, which blurs the syllables.
    return at_level(reverb(talk, 1.6, 1) - talk, 0)


def market(rng):
    crockery = scattered(rng, 25, 7, lambda: struck(rng.uniform(1500, 2400), 0.4, [(1, 1, 0.06), (2.3, 0.3, 0.03)], 0.002))
    return at_level(crowd(rng, 25, 130) + 2 * reverb(crockery, 1, 0.8), -40)


def gallery(rng):
    return at_level(noise(rng, 24, 80, 450, stereo=True) + 0.6 * reverb(crowd(rng, 24, 18), 3, 1.5), -45)


def wind(rng):
    seconds = 30
    gusts = drift(rng, seconds, 5)
    # A stronger gust reaches the higher bands.
    bands = ((90, 300, 1, 0.9), (300, 600, 2, 1.0), (650, 1100, 3, 0.6), (1500, 3500, 4, 0.18))
    return at_level(
        sum(noise(rng, seconds, low, high, stereo=True) * (0.3 + 0.7 * gusts) ** power * volume for low, high, power, volume in bands),
        -34,
    )


def droplet(rng, low, high, seconds):
    pitch = rng.uniform(low, high)
    return whistle([pitch, pitch * 1.15, pitch * 1.6], seconds)


def rain(rng):
    seconds = 20
    sheet = noise(rng, seconds, 500, 5000, stereo=True) * (0.8 + 0.2 * drift(rng, seconds, 3))
    patter = scattered(rng, seconds, 900, lambda: droplet(rng, 900, 3200, 0.008) * rng.uniform(0, 1) ** 2)
    return at_level(sheet + 0.4 * noise(rng, seconds, 100, 400, stereo=True) + 6 * reverb(patter, 0.5, 0.5), -36)


def pond(rng):
    seconds = 18
    lapping = noise(rng, seconds, 250, 1000, stereo=True) * (0.2 + drift(rng, seconds, 8) ** 2)
    trickle = scattered(rng, seconds, 260, lambda: droplet(rng, 450, 1400, rng.uniform(0.02, 0.05)) * rng.uniform(0.1, 1))
    return at_level(lapping + 2.5 * reverb(trickle, 0.7, 0.6), -40)


def railway(rng):
    passing = 12
    wheels = Track(passing)
    for carriage in np.arange(0, passing - 1, 0.9):
        for axle in (0, 0.13, 0.36, 0.49):
            wheels.add(carriage + axle, struck(rng.uniform(150, 170), 0.2, [(1, 1, 0.04), (2.4, 0.6, 0.025)], 0.004))
    train = softened(noise(rng, passing, 70, 480) + 3 * wheels.signal[0], passing / 2, passing / 2)
    track = Track(40)
    track.add(3, train, pan=-0.2)
    return at_peak(reverb(track.signal, 1.8, 0.7), -21)


def rumble(rng):
    return at_level(noise(rng, 15, 45, 160, stereo=True) * (0.45 + drift(rng, 15, 6)), -32)


def exercise(rng):
    """Waves at the pace of slow breathing, under a held chord."""
    seconds, breath = 40, 8
    track = Track(seconds)
    for start in range(0, seconds, breath):
        track.add(start, softened(noise(rng, breath * 1.25, 200, 1100), 4, 6), 0.045, rng.uniform(-0.4, 0.4))
    for index, chord in enumerate(("D3 A3 E4 F#4", "D3 B3 D4 G4", "D3 A3 F#4 A4", "D3 A3 B3 E4")):
        for note, pan in zip(chord.split(), (0, -0.5, 0.5, -0.2)):
            track.add(index * 10, pad(note, 15), 0.12, pan)
    track.add(4, bowl("A4"), 0.07, 0.4)
    track.add(24, bowl("D5"), 0.05, -0.4)
    return at_level(reverb(track.signal, 4.5, 0.7), -28)


CLIPS = {
    "City": city,
    "Birds": birds,
    "WindChimes": wind_chimes,
    "Market": market,
    "Gallery": gallery,
    "Wind": wind,
    "Rain": rain,
    "Pond": pond,
    "Railway": railway,
    "Rumble": rumble,
    "Exercise": exercise,
}
