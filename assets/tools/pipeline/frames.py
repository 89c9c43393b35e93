"""The frame table: every picture's sheet, name, size and template."""

import re
from dataclasses import dataclass

from .files import SOURCES, SourceError, read_toml

PLAIN_FILES = "files"
# Pixels to a design point.
SHEET_SCALES = {"cards": 2, "res": 1, "popup": 1, "selectgame": 1, "data": 1, PLAIN_FILES: 1}


@dataclass(frozen=True)
class Frame:
    origin: str
    sheet: str
    name: str
    template: str
    scale: float
    variables: dict

    @property
    def pixels(self):
        return tuple(max(1, round(self.variables[side] * self.scale)) for side in "wh")


def load():
    frames = {}
    for path in sorted((SOURCES / "art" / "frames").glob("*.toml")):
        for frame in _read_table(path):
            first = frames.setdefault(frame.name, frame)
            if first is not frame:
                raise SourceError(frame.origin, f"already defined by {first.origin}")
    return list(frames.values())


def _read_table(path):
    for sheet, rows in read_toml(path).items():
        if sheet not in SHEET_SCALES:
            raise SourceError(path, f"there is no sheet [{sheet}]")
        for pattern, row in rows.items():
            try:
                for n in _series(row):
                    yield _frame(path, sheet, _fill(pattern, n), row, n)
            except (AttributeError, KeyError, TypeError, ValueError) as error:
                raise SourceError(f'{path}: "{pattern}"', f"needs a size and a template ({error!r})") from error


def _series(row):
    """`each = [0, 24]` is a range; any other list is the values themselves."""
    values = row.get("each", [None])
    is_range = len(values) == 2 and all(isinstance(value, int) for value in values)
    return range(values[0], values[1] + 1) if is_range else values


def _fill(value, n):
    if n is None or not isinstance(value, str):
        return value
    return re.sub(r"\{n(?::(\w+))?\}", lambda match: format(n, match[1] or ""), value)


def _frame(path, sheet, name, row, n):
    width, height = row["size"]
    if width <= 0 or height <= 0:
        raise ValueError("the size is not positive")
    variables = {"name": name, "w": width, "h": height} | ({} if n is None else {"n": n})
    variables |= {key: _fill(value, n) for key, value in row.items()}
    scale = row.get("scale", SHEET_SCALES[sheet])
    return Frame(f'{path}: "{name}"', sheet, name, variables["template"], scale, variables)
