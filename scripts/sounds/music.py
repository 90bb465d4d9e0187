"""The tunes, as text, and their way through MIDI and FluidSynth.

A melody is a row of "pitch:beats" words (the length carries on from the word before, "-" is a rest). A harmony is one
chord name a bar, or two joined by "/".
"""

import struct
import tempfile
from dataclasses import dataclass
from pathlib import Path

import samples

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TICKS_PER_BEAT = 480
RING_SECONDS = 3

# General MIDI programs.
CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA, XYLOPHONE = 8, 9, 10, 11, 12, 13
GUITAR, BASS, PIZZICATO, HARP, STRINGS = 24, 32, 45, 46, 49
HORN, BASSOON, CLARINET, FLUTE, OCARINA, STEEL_DRUM = 60, 70, 71, 73, 79, 114

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch_class(name):
    return SEMITONES[name[0]] + name[1:].count("#") - name[1:].count("b")


def melody(text, octave_shift=0, start=0.0):
    """Yields (start, length, key) in beats and MIDI keys."""
    length = 1.0
    for word in text.replace("|", " ").split():
        name, _, beats = word.partition(":")
        length = float(beats or length)
        if name != "-":
            yield start, length * 0.92, pitch_class(name) + 12 * (int(name[-1]) + 1 + octave_shift)
        start += length


def accompaniment(harmony, figure, lowest_key):
    """Plays a figure in every bar: one word a half beat, of chord notes (0 is the root, 3 its octave) or "-"."""
    steps = figure.split()
    for bar, names in enumerate(harmony.split()):
        chords = names.split("/")
        for step, word in enumerate(steps):
            chord = chords[step * len(chords) // len(steps)]
            root = lowest_key + (pitch_class(chord) - lowest_key) % 12
            intervals = (0, 3 if chord.endswith("m") else 4, 7, 12)
            for degree in word.strip("-"):
                yield (bar * len(steps) + step) / 2, 0.9, root + intervals[int(degree)]


@dataclass
class Tune:
    tempo: int
    voices: list  # (program, velocity, notes)
    loop_beats: int = 0


def variable_length(number):
    data = [number & 0x7F]
    while number := number >> 7:
        data.insert(0, number & 0x7F | 0x80)
    return bytes(data)


def midi_file(tune):
    events = [(0, b"\xff\x51\x03" + (60_000_000 // tune.tempo).to_bytes(3, "big"))]
    for channel, (program, velocity, notes) in enumerate(tune.voices):
        events += [(0, bytes([0xC0 | channel, program])), (0, bytes([0xB0 | channel, 91, 50]))]
        for start, length, key in notes:
            accent = 6 if start % 2 == 0 else 0 if start % 1 == 0 else -6
            events.append((round(start * TICKS_PER_BEAT), bytes([0x90 | channel, key, velocity + accent])))
            events.append((round((start + length) * TICKS_PER_BEAT), bytes([0x80 | channel, key, 0])))
    events.sort(key=lambda event: event[0])
    events.append((events[-1][0] + RING_SECONDS * tune.tempo * TICKS_PER_BEAT // 60, b"\xff\x2f\x00"))
    times = [0] + [time for time, _ in events]
    track = b"".join(variable_length(time - before) + data for before, (time, data) in zip(times, events))
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS_PER_BEAT) + b"MTrk" + struct.pack(">I", len(track)) + track


def render(tune):
    with tempfile.TemporaryDirectory() as folder:
        score, recording = Path(folder, "tune.mid"), Path(folder, "tune.wav")
        score.write_bytes(midi_file(tune))
        options = ["-niq", "-C0", "-O", "float", "-r", samples.RATE, "-o", "synth.dynamic-sample-loading=1"]
        samples.run(["fluidsynth", *options, "-F", recording, SOUND_FONT, score])
        sound = samples.decode(None, [recording], "highpass", 60, "treble", -3)
    return samples.looped(sound, tune.loop_beats * 60 / tune.tempo) if tune.loop_beats else samples.trimmed(sound)


def gallery():
    verse = """E5:.5 G5 E5:1 C5 D5:.5 E5 | F5:1 A5 G5:2 | E5:.5 G5 E5:1 C5 A4:.5 C5 | D5:1.5 E5:.5 D5:1 - |
               E5:.5 G5 E5:1 C5 D5:.5 E5 | F5:1 A5 C6 A5 | G5 E5:.5 C5 D5:1 B4 | C5:3 -:1"""
    bridge = """A5:1.5 G5:.5 F5:1 A5 | G5:1.5 F5:.5 E5:1 G5 | F5:.5 E5 D5:1 A4 D5 | B4 D5 G5:2 |
                A5:1.5 G5:.5 F5:1 A5 | G5 C6 E5:2 | F5:.5 E5 D5:1 F5 A5 | G5:2 D5:1 -"""
    verse_chords = "C F/C Am G C F C/G C "
    harmony = verse_chords + "F C Dm G F C Dm G " + verse_chords
    return Tune(105, loop_beats=96, voices=[
        (MARIMBA, 80, [*melody(verse), *melody(verse, start=64)]),
        (FLUTE, 60, melody(bridge, start=32)),
        (CELESTA, 50, melody(verse, 1, start=64)),
        (GUITAR, 46, accompaniment(harmony, "- - 012 - - - 012 12", 53)),
        (BASS, 66, accompaniment(harmony, "0 - - - 0 - - -", 41)),
    ])


def drawing():
    verse = """A4:1 C5 F5 | E5:2 C5:1 | D5 F5 Bb5 | A5:3 | G5:1 F5 D5 | C5 F5 A5 | G5:2 D5:1 | E5:3 |
               A4:1 C5 F5 | E5:2 A5:1 | Bb5 A5 G5 | A5:2 F5:1 | D5 G5 F5 | E5 C5 E5 | F5:3 | -"""
    bridge = "D5:2 F5:1 | Bb5:2 F5:1 | A5 G5 F5 | C5:3 | Bb4:1 D5 G5 | F5:2 D5:1 | E5 G5 E5 | C5:2 -:1"
    harmony = "F Am Bb F Gm F Gm C F Am Gm Dm Bb C F F Bb Bb F F Gm Bb C C"
    return Tune(84, loop_beats=72, voices=[
        (CELESTA, 68, melody(verse)),
        (VIBRAPHONE, 58, melody(bridge, start=48)),
        (HARP, 48, accompaniment(harmony, "0 2 3 - 2 -", 48)),
        (PIZZICATO, 36, accompaniment(harmony, "0 - - - - -", 41)),
    ])


def show(tempo, lead, tune, backing, harmony, figure):
    """A few bars of tune over a backing figure, and a rolled last chord."""
    *bars, last = harmony.split()
    steps = len(figure.split())
    ending = len(bars) * steps / 2
    roll = [(ending + start / 4, 2, key) for start, _, key in accompaniment(last, "0 1 2 3", 53)]
    return Tune(tempo, [
        (lead, 80, melody(tune)),
        (backing, 54, [*accompaniment(" ".join(bars), figure, 53), *roll]),
        (BASS, 66, accompaniment(harmony, "0" + " -" * (steps - 1), 41)),
    ])


def jingle(tempo, program, tune):
    return Tune(tempo, [(program, 80, melody(tune)), (HARP, 60, melody(tune, -1))])


LOOPS = {"GalleryBackground": gallery(), "DrawBackground": drawing()}

TUNES = {
    "logo": jingle(132, MARIMBA, "C5:.5 E5 G5 E5:.25 G5 A5:.5 G5 C6:2"),
    "zone_done": jingle(150, CELESTA, "G5:.25 C6 E6:1"),
    "picture_done": jingle(150, CELESTA, "C5:.25 E5 G5 C6:.75 G5:.25 C6 E6 G6:2"),
    "twinkle": jingle(170, GLOCKENSPIEL, "E6:.25 G6 D6 A6 E6 C7:1"),
    "pensil": jingle(190, CELESTA, "C5:.25 D5 E5 G5 A5 C6 D6 E6:1"),
    "tune_cat": show(132, CLARINET, """G4:.5 - B4 - D5 C#5 D5:1 | E5:.5 - C5 - G4:1 - | A4:.5 B4 C5 A4 F#4:1 A4 |
                     B4:.5 D5 B4 G4 A4:1 F#4 | G4:2""", PIZZICATO, "G C D G/D G", "0 - 12 - 0 - 12 -"),
    "tune_fish": show(126, STEEL_DRUM, """C5:.5 F5:1 A5:.5 G5:1 F5 | D5:.5 F5:1 Bb5:.5 A5:1 F5 |
                      G5:.5 E5:1 C5:.5 E5:1 G5 | A5:.5 F5:1 A5:.5 G5:1 E5 | F5:2""",
                      MARIMBA, "F Bb C F/C F", "0 - - 12 - - 12 -"),
    "tune_car": show(138, XYLOPHONE, """G5:.5 G5 E5 G5 C6:1 G5 | A5:.5 A5 F5 A5 C6:1 A5 | B5:.5 A5 G5 F5 D5:1 G5 |
                     E5:.5 G5 C6 G5 B5:1 D6 | C6:2""", GUITAR, "C F G C/G C", "0 - 12 12 0 - 12 -"),
    "tune_rocket": show(128, HORN, """D4:1 F#4:.5 G4 A4:1.5 F#4:.5 | G4:1 B4:.5 C#5 D5:2 | B4:1 F#4:.5 B4 D5:1 B4 |
                        A4 C#5:.5 D5 E5:1 C#5 | D5:3""", CELESTA, "D G Bm A D", "0 1 2 3 0 1 2 3"),
    "tune_butterfly": show(138, FLUTE, """B4:.5 D5 G5:1 B5 | A5:.5 G5 E5:2 | F#5:.5 G5 A5:1 D5 | B5:2 G5:1 |
                           E5:.5 G5 C6:1 E5 | F#5 A5 F#5 | G5:3""", HARP, "G C D G C D G", "0 1 2 3 2 1"),
    "tune_owl": show(108, OCARINA, "G5:1 E5:2 | A5:1 F5:2 | E5:1 G5 C5 | D5 G4 B4 | C5:3",
                     MUSIC_BOX, "C F C G C", "0 - 2 - 3 -"),
}
