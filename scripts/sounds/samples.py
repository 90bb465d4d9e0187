"""Mono sound as plain lists of floats: building blocks, loudness and Ogg output."""

import array
import math
import random
import subprocess

RATE = 44100
TAU = 2 * math.pi
PEAK_LIMIT = 0.85


def count(seconds):
    return round(seconds * RATE)


def run(command, data=None):
    return subprocess.run([str(word) for word in command], input=data, stdout=subprocess.PIPE, check=True).stdout


RAW = ["-t", "f32", "-r", RATE, "-c", 1, "-"]


def decode(data, input_format, *effects):
    """Reads any sound that sox knows, through a chain of its effects."""
    return list(array.array("f", run(["sox", "-V1", "-R", *input_format, *RAW, *effects], data)))


def processed(sound, *effects):
    return decode(array.array("f", with_peak(sound, 0.4)).tobytes(), RAW, *effects)


def with_peak(sound, peak):
    gain = peak / max(map(abs, sound))
    return [gain * sample for sample in sound]


def curve(*points):
    """A function of time that eases through (time, value) points."""

    def value(time):
        for (start, low), (end, high) in zip(points, points[1:]):
            if time < end:
                share = max(0.0, (time - start) / (end - start))
                return low + (high - low) * share * share * (3 - 2 * share)
        return points[-1][1]

    return value


def pluck(decay, attack=0.004):
    return lambda time: min(1.0, time / attack) * math.exp(-time / decay)


def tone(seconds, pitch, level, partials=(1.0,)):
    """An oscillator whose pitch (Hz) and level are functions of time."""
    sound, phase = [], 0.0
    for index in range(count(seconds)):
        time = index / RATE
        phase += TAU * pitch(time) / RATE
        sound.append(level(time) * sum(share * math.sin(n * phase) for n, share in enumerate(partials, 1)))
    return faded(sound)


def noise(seconds, seed):
    generator = random.Random(seed)
    return [generator.uniform(-1, 1) for _ in range(count(seconds))]


def resonated(sound, centre, sharpness):
    """A state-variable band-pass filter whose centre (Hz) is a function of time."""
    result, low, band = [], 0.0, 0.0
    for index, sample in enumerate(sound):
        step = 2 * math.sin(math.pi * centre(index / RATE) / RATE)
        low += step * band
        band += step * (sample - low - band / sharpness)
        result.append(band / sharpness)
    return result


def shaped(sound, level):
    return [sample * level(index / RATE) for index, sample in enumerate(sound)]


def mixed(*parts):
    """Sums (start in seconds, peak, sound) parts."""
    result = [0.0] * max(count(start) + len(sound) for start, _, sound in parts)
    for start, peak, sound in parts:
        for index, sample in enumerate(with_peak(sound, peak), count(start)):
            result[index] += sample
    return result


def looped(sound, seconds):
    """Folds all that rings on past the end back onto the start, so that the sound repeats without a seam."""
    result = [0.0] * count(seconds)
    for index, sample in enumerate(sound):
        result[index % len(result)] += sample
    return result


def trimmed(sound):
    """Cuts the silence at both ends and fades the new end."""
    floor = max(map(abs, sound)) * 0.004
    audible = [index for index, sample in enumerate(sound) if abs(sample) > floor]
    return faded(sound[max(0, audible[0] - count(0.002)) : audible[-1]])


def faded(sound):
    """Brings the end down to zero, where it would otherwise click."""
    fade = min(count(0.05), len(sound) // 4)
    return [sample * min(1.0, (len(sound) - 1 - index) / fade) for index, sample in enumerate(sound)]


def with_loudness(sound, decibels):
    """Scales the sound so that its loudest fifth of a second has the given RMS level, short of clipping."""
    window = min(len(sound), count(0.2))
    starts = range(0, len(sound) - window + 1, window // 4)
    power = max(sum(sample * sample for sample in sound[start : start + window]) for start in starts) / window
    peak = max(map(abs, sound))
    return with_peak(sound, min(PEAK_LIMIT, peak * 10 ** (decibels / 20) / math.sqrt(power)))


def save(path, sound, decibels):
    path.parent.mkdir(parents=True, exist_ok=True)
    data = array.array("f", with_loudness(sound, decibels)).tobytes()
    run(["sox", "-V1", "-R", *RAW, "-C", 2, "--comment", "", path], data)
