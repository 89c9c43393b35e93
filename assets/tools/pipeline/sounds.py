"""Sounds: notes synthesised by sox and words spoken by espeak-ng, mixed and encoded as MP3."""

import subprocess
from dataclasses import dataclass

from .cache import in_parallel
from .files import SOURCES, SourceError, copy, read_toml, write_plist

TABLE = SOURCES / "sounds" / "sounds.toml"
# Where each section's files go. The client finds the last two through the sound table, by these keys.
FOLDERS = {"interface": "audio/sound_ogg", "calls": "audio/sound_chan", "combinations": "audio/sound_chan"}
KEYS = {"calls": "{}", "combinations": "end_{}"}
# -R makes the noise repeatable; the format lets the layers be mixed.
SOX = ["sox", "-R", "-V1"]
FORMAT = ["-r", "44100", "-c", "1", "-b", "16"]


@dataclass(frozen=True)
class Sound:
    key: str | None
    path: str
    notes: list
    speech: list
    peak: int


def build(out, cache):
    sounds = list(_load())
    for sound, made in zip(sounds, in_parallel(lambda sound: _fetch(sound, cache), sounds)):
        copy(made, out / sound.path)
    write_plist(out / "audio/sound_chan/sound.plist", {sound.key: sound.path for sound in sounds if sound.key})


def _load():
    table = read_toml(TABLE)
    for section, folder in FOLDERS.items():
        for name, row in table[section].items():
            key = KEYS[section].format(name) if section in KEYS else None
            try:
                notes = [_note(note, table["instruments"]) for note in row.get("play", "").split()]
            except (KeyError, ValueError) as error:
                raise SourceError(f"{TABLE}: {section}.{name}", f"a note is not instrument:pitch@start ({error!r})") from error
            speech = [*table["voice"].split(), row["say"]] if "say" in row else []
            yield Sound(key, f"{folder}/{key or name}.mp3", notes, speech, row.get("peak", table["peak"]))


def _note(note, instruments):
    """The sox effects that play `instrument:pitch@start`; the pitch and the start may be left out."""
    sounded, _, start = note.partition("@")
    instrument, _, pitch = sounded.partition(":")
    return [*instruments[instrument].format(pitch=pitch).split(), "pad", str(float(start or 0))]


def _fetch(sound, cache):
    def run(*command):
        result = subprocess.run(command, capture_output=True)
        if result.returncode != 0:
            raise SourceError(f"{TABLE}: {sound.path}", result.stderr.decode().strip())

    def make(path):
        layers = [path.with_name(f"{i}.wav") for i in range(len(sound.notes))]
        for layer, effects in zip(layers, sound.notes):
            run(*SOX, "-n", *FORMAT, layer, *effects)
        if sound.speech:
            spoken, mellowed = path.with_name("spoken.wav"), path.with_name("mellowed.wav")
            run("espeak-ng", "-w", spoken, *sound.speech)
            run(*SOX, "-G", spoken, *FORMAT, mellowed, "lowpass", "4200", "reverse", "silence", "1", "0.01", "0.2%", "reverse")
            layers.append(mellowed)
        mix = path.with_name("mix.wav")
        run(*SOX, *(["-m"] if len(layers) > 1 else []), *layers, mix, "pad", "0", "0.06", "norm", str(sound.peak))
        run("lame", "--quiet", "-V5", mix, path)

    return cache.fetch((sound.notes, sound.speech, sound.peak), ".mp3", make)
