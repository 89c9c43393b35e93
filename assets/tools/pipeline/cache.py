"""Results kept under the hash of what they were made from, shared by all presets and checkouts."""

import hashlib
import os
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path


def in_parallel(function, items):
    """Maps on every core. Threads suffice, because the work is done by other programs and by Pillow."""
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        return list(pool.map(function, items))


class Cache:
    def __init__(self):
        user_cache = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache")
        self.folder = Path(os.environ.get("VEDO_ASSET_CACHE") or user_cache / "vedo-assets")
        self.folder.mkdir(parents=True, exist_ok=True)

    def fetch(self, recipe, suffix, make):
        """The file for a recipe, which is any value with a stable repr. `make(path)` writes it if it is new."""
        path = self.folder / (hashlib.sha256(repr(recipe).encode()).hexdigest() + suffix)
        if not path.exists():
            # Moved into place whole, so that a build running beside this one never reads half a file.
            with tempfile.TemporaryDirectory(dir=self.folder) as scratch:
                draft = Path(scratch) / path.name
                make(draft)
                draft.replace(path)
        return path
