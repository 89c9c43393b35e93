"""Sounds."""

from .files import SOURCES, copy


def build(out, _cache):
    folder = SOURCES / "sounds"
    for path in folder.rglob("*.mp3"):
        copy(path, out / "audio" / path.relative_to(folder))
