#!/usr/bin/env python3
"""Makes every sound under content/. The results are committed, so only whoever changes a sound needs to run this.

Needs the Debian packages sox, espeak-ng, fluidsynth and fluid-soundfont-gm.
Usage: make_sounds.py [NAME...]   (no name: all of them)
"""

import sys
from functools import partial
from pathlib import Path

sys.dont_write_bytecode = True

import effects
import music
import samples
import voices

CONTENT = Path(__file__).resolve().parents[2] / "content"

# RMS level of a sound's loudest moment, in dB below full scale. Voices stand in front, everything steady behind.
VOICE, EFFECT, TUNE, BACKGROUND, RUBBING = -16, -20, -20, -23, -29


def recipes():
    """Yields (resource path, loudness, function that makes the sound)."""
    yield "UI/Sounds/SingleClick", EFFECT, effects.one_shot(effects.click)
    for level, table in ((EFFECT, effects.ONE_SHOTS), (RUBBING, effects.LOOPS)):
        for name, make in table.items():
            yield f"Sounds/{name}", level, make
    for level, table in ((TUNE, music.TUNES), (BACKGROUND, music.LOOPS)):
        for name, tune in table.items():
            yield f"Sounds/{name}", level, partial(music.render, tune)
    for language in voices.LANGUAGES:
        for name in voices.PHRASES:
            yield f"Voices/{language}/{name}", VOICE, partial(voices.speak, language, name)


def main(names):
    for path, level, make in recipes():
        if not names or Path(path).name in names:
            sound = make()
            samples.save(CONTENT / f"{path}.ogg", sound, level)
            print(f"{path}  {len(sound) / samples.RATE:.1f} s")


if __name__ == "__main__":
    main(sys.argv[1:])
