"""Text tables and configuration files, which the client reads as property lists."""

from . import pack
from .files import SOURCES, SourceError, read_toml, write_plist

TABLES = {
    "string_vi": "res_config/string_vi.xml",
    "string_help": "res_config/string_help.xml",
    "zudeviz": "zudeviz.plist",
}


def build(out):
    for table, target in TABLES.items():
        write_plist(pack.locate(out, target), _merge(SOURCES / "text" / table))
    for path in (SOURCES / "config").glob("*.toml"):
        write_plist(out / "res_config" / f"{path.stem}.plist", read_toml(path))


def _merge(folder):
    texts, origins = {}, {}
    for path in sorted(folder.glob("*.toml")):
        for key, text in read_toml(path).items():
            if not isinstance(text, str):
                raise SourceError(path, f'"{key}" is not a text')
            if key in texts:
                raise SourceError(path, f'"{key}" is already defined by {origins[key]}')
            texts[key], origins[key] = text, path
    return texts
