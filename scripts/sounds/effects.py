"""Sound effects, synthesised from oscillators and noise."""

import math
import random

from samples import TAU, curve, looped, mixed, noise, pluck, processed, resonated, shaped, tone, trimmed


def in_room(sound):
    return processed(sound, "pad", 0, 0.6, "reverb", 35, 60, 50, 0)


def blip(low, high, seconds):
    return tone(seconds, curve((0, low), (seconds * 0.6, high)), pluck(seconds / 4))


def click():
    return tone(0.1, curve((0, 520), (0.03, 780)), pluck(0.02, 0.002), (1, 0.2))


def pop():
    return blip(260, 1100, 0.11)


def bubbles():
    generator = random.Random(3)
    pitches = [generator.uniform(300, 520) + 35 * n for n in range(10)]
    return in_room(mixed(*[
        (0.11 * n + generator.uniform(0, 0.05), generator.uniform(0.5, 1), blip(pitch, pitch * 2.1, 0.12))
        for n, pitch in enumerate(pitches)
    ]))


def splash():
    water = resonated(noise(0.7, 4), curve((0, 700), (0.1, 2200), (0.7, 1200)), 1.2)
    return mixed((0, 1, blip(180, 520, 0.16)), (0.03, 0.7, shaped(water, pluck(0.15, 0.03))), (0.2, 0.3, bubbles()))


def boing():
    rise = curve((0, 170), (0.12, 330), (0.7, 390))
    return tone(0.7, lambda t: rise(t) * (1 + 0.22 * math.exp(-3 * t) * math.sin(TAU * 15 * t)), pluck(0.2),
                (1, 0.5, 0.25, 0.1))


def meow():
    """A voice whose formants glide through "ee", "ah" and "oo"."""
    pitch = curve((0, 520), (0.2, 760), (0.42, 700), (0.8, 470))
    level = curve((0, 0), (0.06, 0.35), (0.22, 1), (0.5, 0.8), (0.8, 0))
    voice = tone(0.8, lambda t: pitch(t) * (1 + 0.012 * math.sin(TAU * 7 * t)), level, [1 / n for n in range(1, 10)])
    return in_room(mixed(
        (0, 1, resonated(voice, curve((0, 500), (0.3, 1450), (0.5, 1250), (0.8, 550)), 3)),
        (0, 0.5, resonated(voice, curve((0, 3200), (0.3, 2400), (0.8, 1100)), 5)),
    ))


def purr():
    breath = curve((0, 0), (0.25, 1), (0.65, 0.2), (0.9, 0.8), (1.4, 0))
    return shaped(resonated(noise(1.4, 5), lambda t: 260, 2.5), lambda t: breath(t) * math.sin(TAU * 12 * t) ** 4)


def hoot():
    def call(seconds, pitch):
        glide = curve((0, pitch * 0.9), (0.07, pitch), (seconds, pitch * 0.88))
        return tone(seconds, glide, curve((0, 0), (0.06, 1), (seconds * 0.6, 0.8), (seconds, 0)), (1, 0.1, 0.03))

    return in_room(mixed((0, 0.9, call(0.26, 470)), (0.38, 1, call(0.6, 420))))


def horn():
    def beep(seconds):
        level = curve((0, 0), (0.015, 1), (seconds - 0.04, 0.9), (seconds, 0))
        partials = (1, 0.6, 0.5, 0.25, 0.15)
        return mixed(*[(0, 1, tone(seconds, lambda t: pitch, level, partials)) for pitch in (392, 494)])

    return mixed((0, 1, beep(0.15)), (0.22, 1, beep(0.3)))


def engine():
    revs = curve((0, 55), (0.35, 115), (0.65, 70), (1.2, 150), (2, 100))
    level = curve((0, 0), (0.15, 0.8), (0.65, 0.6), (1.2, 1), (2, 0))
    motor = tone(2, revs, level, [n ** -0.7 for n in range(1, 12)])
    return shaped(resonated(motor, lambda t: 4 * revs(t), 1.2), lambda t: 1 + 0.45 * math.sin(TAU * 19 * t))


def whoosh():
    air = resonated(noise(0.9, 6), curve((0, 300), (0.4, 1700), (0.9, 600)), 3)
    return processed(shaped(air, curve((0, 0), (0.35, 1), (0.9, 0))), "lowpass", 3500)


def launch():
    level = curve((0, 0), (0.5, 1), (1.4, 0.8), (2.6, 0))
    roar = processed(resonated(noise(2.6, 7), curve((0, 160), (2.6, 1300)), 2), "lowpass", 2500)
    return mixed((0, 1, shaped(roar, level)), (0, 0.15, tone(2.6, curve((0, 220), (2.6, 1100)), level)))


def flutter():
    level = curve((0, 0), (0.15, 1), (0.6, 0.8), (0.9, 0))
    air = processed(resonated(noise(0.9, 8), lambda t: 800, 1.5), "lowpass", 2500)
    return shaped(air, lambda t: level(t) * math.sin(TAU * 4.5 * t) ** 6)


def firework(seed):
    """A soft thump and falling sparks: nothing that could startle."""
    generator = random.Random(seed)
    puff = shaped(resonated(noise(0.5, seed), curve((0, 1100), (0.5, 300)), 1), pluck(0.09, 0.008))
    scale = (1568, 1760, 2093, 2349, 2637, 3136)
    sparks = [(0.1 + 0.06 * n + generator.uniform(0, 0.04), 0.3 * 0.85**n, spark(generator.choice(scale)))
              for n in range(12)]
    return in_room(mixed((0, 1, blip(200 + 10 * seed, 70, 0.3)), (0, 0.6, puff), *sparks))


def spark(pitch):
    return tone(0.3, lambda t: pitch, pluck(0.05))


def rubbing(centre, strokes, seed):
    """Overlapping strokes on paper, as a loop of two seconds."""
    generator = random.Random(seed)
    pace = 2 / strokes
    level = curve((0, 0), (pace * 0.6, 1), (pace * 1.6, 0))

    def stroke(n):
        grain = resonated(noise(pace * 1.6, seed + n), lambda t: centre * (1.15 if n % 2 else 0.9), 1.6)
        return n * pace, generator.uniform(0.75, 1), shaped(processed(grain, "lowpass", centre * 2), level)

    return looped(mixed(*map(stroke, range(strokes))), 2)


def one_shot(make, *arguments):
    return lambda: trimmed(make(*arguments))


ONE_SHOTS = {
    **{make.__name__: one_shot(make)
       for make in (pop, bubbles, splash, boing, meow, purr, hoot, horn, engine, whoosh, launch, flutter)},
    "fireworks1": one_shot(firework, 1),
    "fireworks2": one_shot(firework, 5),
}

LOOPS = {"pencil_loop": lambda: rubbing(2400, 8, 10), "eraser_loop": lambda: rubbing(750, 10, 30)}
