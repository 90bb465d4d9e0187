"""What the app says, in each of its languages."""

import samples

LANGUAGES = {"en": "en-us+f3", "de": "de+f3", "es": "es+f3"}

PHRASES = {
    "red": ("Red!", "Rot!", "¡Rojo!"),
    "orange": ("Orange!", "Orange!", "¡Naranja!"),
    "yellow": ("Yellow!", "Gelb!", "¡Amarillo!"),
    "green": ("Green!", "Grün!", "¡Verde!"),
    "blue": ("Blue!", "Blau!", "¡Azul!"),
    "purple": ("Purple!", "Lila!", "¡Morado!"),
    "pink": ("Pink!", "Rosa!", "¡Rosa!"),
    "brown": ("Brown!", "Braun!", "¡Marrón!"),
    "rainbow": ("Rainbow!", "Regenbogen!", "¡Arcoíris!"),
    "eraser": ("Eraser!", "Radiergummi!", "¡Goma de borrar!"),
    "praise1": ("Well done!", "Gut gemacht!", "¡Muy bien!"),
    "praise2": ("Beautiful!", "Wunderschön!", "¡Qué bonito!"),
    "praise3": ("Great job!", "Super!", "¡Genial!"),
    "praise4": ("You did it!", "Du hast es geschafft!", "¡Lo has conseguido!"),
    "cat": ("A cat!", "Eine Katze!", "¡Un gato!"),
    "fish": ("A fish!", "Ein Fisch!", "¡Un pez!"),
    "car": ("A car!", "Ein Auto!", "¡Un coche!"),
    "rocket": ("A rocket!", "Eine Rakete!", "¡Un cohete!"),
    "butterfly": ("A butterfly!", "Ein Schmetterling!", "¡Una mariposa!"),
    "owl": ("An owl!", "Eine Eule!", "¡Un búho!"),
    "lets_draw": ("Let's draw!", "Lass uns malen!", "¡Vamos a dibujar!"),
    # The older front end asks for these two by name.
    "MAIN_IN_TIME": ("Pick a picture!", "Such dir ein Bild aus!", "¡Elige un dibujo!"),
    "MAIN_01": ("Follow the line!", "Folge der Linie!", "¡Sigue la línea!"),
}

SOFTENING = ("gain", -6, "highpass", 120, "treble", -5, 4000, "pad", 0, 0.2, "reverb", 15, 70, 30, 0)


def speak(language, name):
    text = PHRASES[name][list(LANGUAGES).index(language)]
    speech = samples.run(["espeak-ng", "-v", LANGUAGES[language], "-s", 135, "-p", 62, "-a", 80, "--stdout", text])
    return samples.trimmed(samples.decode(speech, ["-t", "wav", "-"], *SOFTENING))
