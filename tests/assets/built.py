"""The built assets, as the client finds them."""

import os
import plistlib
from pathlib import Path

FOLDER = Path(os.environ["VEDO_BUILT_ASSETS"])


def plist(path):
    return plistlib.loads((FOLDER / path).read_bytes())


# By the constant that holds each one's key, in the order of loading.
SHEETS = {
    "kKeyCards": "cards.plist",
    "kKeyRes": "res.plist",
    "kKeyPopups": "popup.plist",
    "kKeySelectGame": "selectgame.plist",
    "kKeyGameData": "pack/data.plist",
}

# By the function that reads each.
TABLES = {
    "text": plist("res_config/string_vi.xml"),
    "helpText": plist("res_config/string_help.xml"),
    "packText": plist("pack/zudeviz.plist"),
}


def _frames_by_key():
    """A key reaches its own sheet and those loaded before it, so only the last one reaches the pack."""
    loaded = set()
    for key, sheet in SHEETS.items():
        loaded = loaded.union(plist(sheet)["frames"])
        yield key, loaded


FRAMES = dict(_frames_by_key())
