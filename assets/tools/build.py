#!/usr/bin/python3
"""Builds Vedo's pictures, texts, fonts and sounds from their sources."""

import argparse
import sys
import tempfile
from fnmatch import fnmatchcase
from pathlib import Path

from pipeline import fonts, frames, pack, preview, sheets, sounds, texts
from pipeline.cache import Cache
from pipeline.files import SourceError, publish
from pipeline.render import render_all


def build(out, cache):
    pictures = render_all(frames.load(), cache)
    with tempfile.TemporaryDirectory() as scratch:
        draft = Path(scratch)
        sheets.build(pictures, draft, cache)
        texts.build(draft)
        fonts.build(draft)
        sounds.build(draft, cache)
        pack.build(draft)
        publish(draft, out)


def show(pattern, target, cache):
    globs = pattern.split(",")
    chosen = [frame for frame in frames.load() if any(fnmatchcase(frame.name, glob) for glob in globs)]
    if not chosen:
        raise SourceError(pattern, "matches no frame")
    preview.contact_sheet(render_all(chosen, cache)).save(target)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    action = parser.add_mutually_exclusive_group(required=True)
    action.add_argument("--out", type=Path, metavar="DIR", help="build everything into this folder")
    action.add_argument("--preview", nargs=2, metavar=("GLOBS", "PNG"),
                        help="draw the frames that match these comma-separated patterns on one sheet")
    arguments = parser.parse_args()
    try:
        if arguments.preview:
            show(*arguments.preview, Cache())
        else:
            build(arguments.out, Cache())
    except SourceError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
