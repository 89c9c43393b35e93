"""The extension pack, which the client downloads instead of finding it among its own assets."""

import hashlib
import json

from .files import write

FOLDER = "pack"
CONTENTS = ("data.plist", "data.png", "zudeviz.plist")
URL = f"http://127.0.0.1:8710/{FOLDER}/"


def locate(out, name):
    """Where a built file belongs: in the pack or among the base assets."""
    return out / FOLDER / name if name in CONTENTS else out / name


def build(out):
    assets = {name: _describe(locate(out, name).read_bytes()) for name in CONTENTS}
    version = hashlib.sha256(json.dumps(assets).encode()).hexdigest()[:16]
    write(out / FOLDER / "project.manifest", _manifest(version, assets))
    write(out / FOLDER / "version.manifest", _manifest(version, {}))
    write(out / "res_config" / "project.manifest", _manifest("0", {}))


def _describe(data):
    return {"sha256": hashlib.sha256(data).hexdigest(), "size": len(data)}


def _manifest(version, assets):
    manifest = {
        "version": version,
        "packageUrl": URL,
        "remoteManifestUrl": URL + "project.manifest",
        "remoteVersionUrl": URL + "version.manifest",
        "assets": assets,
    }
    return json.dumps(manifest, indent=2).encode()
