"""Reading sources and writing results."""

import plistlib
import tomllib
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[2]


class SourceError(Exception):
    """A fault in a source, which the message names."""

    def __init__(self, source, problem):
        super().__init__(f"{source}: {problem}")


def read_toml(path):
    try:
        return tomllib.loads(path.read_text(encoding="utf-8"))
    except (tomllib.TOMLDecodeError, UnicodeDecodeError) as error:
        raise SourceError(path, error) from error


def write(path, data):
    """Writes the bytes, leaving a file that already holds them untouched."""
    if not path.exists() or path.read_bytes() != data:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)


def write_plist(path, value):
    write(path, plistlib.dumps(value, sort_keys=False))


def copy(source, path):
    write(path, source.read_bytes())


def publish(draft, out):
    """Brings `out` up to date with `draft`. Of its other files it removes only those that it once put there."""
    names = sorted(str(path.relative_to(draft)) for path in draft.rglob("*") if path.is_file())
    record = out / ".published"
    earlier = record.read_text().splitlines() if record.exists() else []
    for name in set(earlier).difference(names):
        (out / name).unlink(missing_ok=True)
    for name in names:
        copy(draft / name, out / name)
    write(record, "\n".join(names).encode())
