"""Short sounds. They are mono, so that the game can place them, and tuned to the music's pentatonic scale."""

import numpy as np

from dsp import RATE, TAU, Track, at_level, at_peak, drift, glide, hertz, noise, reverb, softened, timeline
from instruments import bowl, felt_piano, kalimba, music_box, struck, voice


def finished(signal, peak):
    return at_peak(softened(signal, 0.001, 0.02), peak)


def sequence(parts, peak, room=0.9):
    """Plays (seconds, sound, volume) parts in a small room, and leaves time for its echo."""
    end = max(start + len(sound) / RATE for start, sound, _ in parts)
    track = Track(np.ceil((end + room) * 4) / 4)
    for part in parts:
        track.add(*part)
    return finished(reverb(track.signal, room, 0.3)[0], peak)


def arpeggio(instrument, notes, step, peak):
    return lambda rng: sequence([(i * step, instrument(note), 0.9**i) for i, note in enumerate(notes.split())], peak)


def button(rng):
    return finished(struck(hertz("D5"), 0.14, [(1, 1, 0.022), (0.5, 0.5, 0.03), (2.7, 0.15, 0.008)], 0.002), -17)


def positive_gong(rng):
    return sequence([(0, bowl("D4"), 1), (0.09, bowl("A4"), 0.5), (0.2, music_box("F#5"), 0.3), (0.32, music_box("D6"), 0.2)], -12)


def wisdom_gong(rng):
    """A soft mallet on a low gong, for the pigeon's light: warmer and longer than a page's gong."""
    gong = struck(hertz("D3"), 7, [(1, 0.7, 3.0), (1.003, 0.35, 3.3), (2, 0.25, 1.8), (2.005, 0.1, 2.0), (3, 0.12, 1.2), (4.2, 0.05, 0.6)], 0.02)
    return sequence([(0, gong, 1), (0.12, bowl("A4"), 0.35), (0.5, music_box("D6"), 0.18), (0.64, music_box("F#6"), 0.14), (0.8, music_box("A6"), 0.1)], -13, room=1.2)


def exercise_done(rng):
    return sequence([(0, bowl("D4"), 1), (0.4, felt_piano("A4"), 0.6), (0.8, felt_piano("D5"), 0.6), (1.2, felt_piano("F#5"), 0.5)], -14)


def page(rng):
    lift = softened(noise(rng, 0.16, 900, 4000), 0.1, 0.06)
    settle = softened(noise(rng, 0.2, 500, 2500), 0.02, 0.18)
    return sequence([(0, lift, 0.7), (0.13, settle, 1)], -20, room=0.25)


def coo(rng):
    def syllable(pitches, seconds, flutter=0.0):
        return voice(pitches, seconds, [(420, 200)]) * (1 + flutter * np.sin(TAU * 27 * timeline(seconds)))

    return sequence(
        [(0, syllable([330, 380], 0.16), 0.6), (0.2, syllable([360, 460, 440, 370], 0.46, 0.45), 1), (0.72, syllable([390, 330], 0.3), 0.6)],
        -17,
        room=0.5,
    )


def meow(rng):
    pitches, seconds = [560, 740, 780, 720, 620, 500], 0.65
    opening = np.linspace(0, 1, len(timeline(seconds)))
    vowel = voice(pitches, seconds, [(2300, 600), (700, 200)]) * (1 - opening) + voice(pitches, seconds, [(1000, 450)]) * opening
    return sequence([(0, vowel, 1)], -20, room=0.4)


def bell(rng):
    ring = struck(hertz("A5"), 2.2, [(1, 1, 0.6), (1.003, 0.4, 0.7), (2, 0.3, 0.3), (2.76, 0.2, 0.2), (5.4, 0.05, 0.08)], 0.002)
    return sequence([(0, ring, 1), (0.17, ring, 0.6)], -17)


def whoosh(rng):
    low = softened(noise(rng, 0.9, 180, 700), 0.4, 0.5)
    high = softened(noise(rng, 0.6, 700, 2000), 0.3, 0.3)
    return sequence([(0, low, 1), (0.15, high, 0.4)], -22, room=0.4)


def thunder(rng):
    roll = noise(rng, 6, 45, 220) * (0.3 + drift(rng, 6, 14)) * np.exp(-timeline(6) / 2)
    return finished(softened(roll, 0.35, 2), -13)


def spray(rng):
    """A loop."""
    return at_level((noise(rng, 3, 2200, 6000) + 0.25 * noise(rng, 3, 500, 1500)) * (0.9 + 0.1 * drift(rng, 3, 9)), -32)


def rattle(rng):
    def knock(pitch):
        return struck(pitch, 0.12, [(1, 1, 0.014), (1.58, 0.6, 0.01), (2.31, 0.35, 0.008), (0.42, 0.5, 0.02)], 0.001)

    return sequence([(0.095 * i, knock(1500 if i % 2 else 1750), rng.uniform(0.6, 1)) for i in range(5)], -20, room=0.25)


def sticker(rng):
    pop = np.sin(glide([260, 520, 590], 0.1)) * np.exp(-timeline(0.1) / 0.03)
    return sequence([(0, softened(pop, 0.004, 0.03), 1), (0, softened(noise(rng, 0.05, 600, 2500), 0.003, 0.045), 0.1)], -16, room=0.25)


CLIPS = {
    "Button": button,
    "TutorialStep": arpeggio(kalimba, "D5 F#5 A5", 0.09, -15),
    "PositiveGong": positive_gong,
    "WisdomGong": wisdom_gong,
    "Chime": arpeggio(music_box, "A5 D6", 0.12, -18),
    "Sparkle": arpeggio(music_box, "D5 A5 B5 D6 E6 F#6 A6", 0.06, -18),
    "Elevator": arpeggio(bowl, "F#5 D5", 0.45, -17),
    "ExerciseCue": arpeggio(bowl, "A4", 0, -20),
    "ExerciseDone": exercise_done,
    "Page": page,
    "Coo": coo,
    "Meow": meow,
    "Bell": bell,
    "Whoosh": whoosh,
    "Thunder": thunder,
    "Spray": spray,
    "Rattle": rattle,
    "Sticker": sticker,
}
