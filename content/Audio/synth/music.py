"""One slow loop for each phase. All share the notes of D major, so cross-fades and chimes never clash."""

from dataclasses import dataclass
from typing import Callable

from dsp import Track, at_level, reverb
from instruments import bass, felt_piano, kalimba, music_box, pad

BEATS_PER_BAR = 4
BARS_PER_CHORD = 2

# The bass note, then the voicing from the bottom up.
CHORDS = {
    "D": "D2 D3 A3 E4 F#4",
    "D/F#": "F#2 F#3 A3 D4 E4",
    "Em": "E2 E3 B3 D4 G4",
    "F#m": "F#2 F#3 A3 C#4 E4",
    "G": "G2 G3 B3 D4 F#4",
    "A": "A2 E3 A3 B3 E4",
    "Bm": "B2 F#3 B3 D4 F#4",
    "B5": "B2 F#3 B3 C#4 F#4",
    "E5": "E2 E3 B3 E4 F#4",
}


@dataclass
class Piece:
    tempo: int
    chords: str
    # One word for each eighth note of a chord: the voice to play, counted from the bottom, or "." to rest.
    figure: str
    figure_instrument: Callable
    # One word for each beat.
    melody: str
    melody_instrument: Callable
    pad_volume: float
    room_seconds: float
    level: float

    def __call__(self, rng):
        beat = 60 / self.tempo
        span = beat * BEATS_PER_BAR * BARS_PER_CHORD
        chords = [CHORDS[name].split() for name in self.chords.split()]
        track = Track(span * len(chords))

        def play(seconds, sound, volume, pan):
            # Like a hand: never quite on the beat, never twice as loud.
            track.add(seconds + rng.uniform(0, 0.018), sound, volume * rng.uniform(0.8, 1), pan)

        for index, (root, *voices) in enumerate(chords):
            start = index * span
            play(start, bass(root), 0.26, 0)
            for note, pan in zip(voices, (-0.3, 0.5, -0.6, 0.3)):
                track.add(start - span * 0.2, pad(note, span * 1.4), self.pad_volume, pan)
            for step, word in enumerate(self.figure.split()):
                if word != ".":
                    voice = int(word)
                    accent = 0.3 if step % 4 == 0 else 0.22
                    play(start + step * beat / 2, self.figure_instrument(voices[voice]), accent, 0.2 * voice - 0.45)

        for step, word in enumerate(self.melody.replace("|", "").split()):
            if word != ".":
                sound = self.melody_instrument(word)
                play(step * beat, sound, 0.4, 0.15)
                play((step + 1.5) * beat, sound, 0.06, -0.6)
        return at_level(reverb(track.signal, self.room_seconds, 0.55), self.level)


CLIPS = {
    # A walk on a clear morning.
    "MusicNormal": Piece(
        tempo=75,
        chords="D G Bm A D G Em A",
        figure="0 . 1 2 . 3 2 . 0 . 1 2 . 3 . .",
        figure_instrument=kalimba,
        melody="""F#5 . . A5 E5 . D5 . | B4 . . D5 F#5 . . . | F#5 . . E5 D5 . B4 . | C#5 . E5 . . . . . |
                  F#5 . . A5 B5 . A5 . | F#5 . . D5 B4 . . . | G5 . F#5 . E5 . D5 . | E5 . . . . . A4 .""",
        melody_instrument=felt_piano,
        pad_volume=0.05,
        room_seconds=2.6,
        level=-27,
    ),
    # Dusk: the same steps, in the minor and unsure of the way.
    "MusicDisruption": Piece(
        tempo=64,
        chords="Bm G Em F#m Bm G E5 F#m",
        figure="0 . 1 . 2 . 1 . 0 . 1 . 3 . . .",
        figure_instrument=felt_piano,
        melody=""". . D5 . C#5 . B4 . | . . . . F#4 . . . | . . G4 . B4 . E5 . | C#5 . . . . . . . |
                  . . F#5 . E5 . D5 . | B4 . . . . . D5 . | E5 . . . B4 . . . | A4 . . . C#5 . . .""",
        melody_instrument=felt_piano,
        pad_volume=0.07,
        room_seconds=3.6,
        level=-28,
    ),
    # Fog: open fifths, and a tune that keeps losing its thread.
    "MusicDisillusionment": Piece(
        tempo=48,
        chords="B5 G E5 B5 G F#m",
        figure="0 . . . . . 1 . . . . . . . . .",
        figure_instrument=felt_piano,
        melody=""". . F#5 . . . . . | . . D5 . . B4 . . | . . . . E5 . . . |
                  . . F#5 . . C#5 . . | . . B4 . . . . . | . . A4 . . . . .""",
        melody_instrument=felt_piano,
        pad_volume=0.06,
        room_seconds=5,
        level=-30,
    ),
    # Dawn: the morning tune, risen.
    "MusicDiscovery": Piece(
        tempo=80,
        chords="G A D/F# G Em A D D",
        figure="0 1 2 3 . 2 1 . 0 1 2 3 . 2 3 .",
        figure_instrument=felt_piano,
        melody="""D5 . F#5 . A5 . B5 . | A5 . . E5 . . . . | F#5 . A5 . D6 . A5 . | B5 . . . . . A5 . |
                  G5 . B5 . D6 . B5 . | C#6 . . A5 E5 . . . | F#5 . . A5 E5 . D5 . | D5 . . . . . A4 B4""",
        melody_instrument=music_box,
        pad_volume=0.065,
        room_seconds=3,
        level=-26,
    ),
    # A bright room to wander in.
    "MusicHall": Piece(
        tempo=64,
        chords="G D G D Em A",
        figure="0 . . 2 . . 3 . . . 1 . 2 . . .",
        figure_instrument=felt_piano,
        melody=""". . B4 D5 F#5 . . . | E5 . . . A4 . . . | . . B4 D5 A5 . . . |
                  F#5 . . . E5 . . . | . . G5 F#5 D5 . B4 . | E5 . . . . . . .""",
        melody_instrument=kalimba,
        pad_volume=0.035,
        room_seconds=4,
        level=-28,
    ),
}
