"""The asset build, run on a handful of sources."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from client_code import ROOT

DOT = '{ size = [4, 4], template = "dot" }'
SOUNDS = 'peak = -8\n[instruments]\nbeep = "synth 0.1 sine {pitch}"\n[calls]\n[combinations]\n[interface]\n'
SOURCES = {
    "art/frames/sheets.toml": f'[res]\n"dot.png" = {DOT}',
    "art/frames/plain.toml": f'[files]\n"loading/dot.png" = {DOT}',
    "art/templates/dot.svg": '<circle r="{{ w }}"/>',
    "text/string_vi/first.toml": 'hello = "Chào"',
    "sounds/sounds.toml": SOUNDS,
}
# A source, what is written into it, and what the error must name.
FAULTS = [
    ("art/frames/more.toml", "[res", "more.toml"),
    ("art/frames/more.toml", f'[nowhere]\n"a.png" = {DOT}', "more.toml"),
    ("art/frames/more.toml", '[res]\n"a.png" = { template = "dot" }', "more.toml"),
    ("art/frames/more.toml", '[res]\n"a.png" = { size = [4, 4], template = "lost" }', "lost.svg"),
    ("art/frames/more.toml", f'[popup]\n"dot.png" = {DOT}', "more.toml"),
    ("art/templates/dot.svg", "{% if %}", "dot.svg"),
    ("art/templates/dot.svg", '<circle r="{{ radius }}"/>', "dot.svg"),
    ("art/templates/dot.svg", "<circle", "dot.svg"),
    ("text/string_vi/second.toml", 'hello = "Chào lại"', "second.toml"),
    ("text/string_vi/second.toml", "count = 3", "second.toml"),
    ("sounds/sounds.toml", SOUNDS + 'click = { play = "harp:A5" }', "sounds.toml"),
    ("sounds/sounds.toml", SOUNDS + 'click = { play = "beep:nonsense" }', "sounds.toml"),
]


class Build(unittest.TestCase):
    def prepare(self, changes):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        shutil.copytree(ROOT / "assets/tools", self.folder / "tools")
        for name, text in (SOURCES | changes).items():
            (self.folder / name).parent.mkdir(parents=True, exist_ok=True)
            (self.folder / name).write_text(text, encoding="utf-8")

    def build(self):
        return subprocess.run([sys.executable, "tools/build.py", "--out", "out"], cwd=self.folder, text=True,
                              capture_output=True, env=os.environ | {"VEDO_ASSET_CACHE": "cache"})

    def test_a_bad_source_fails_the_build_with_its_name(self):
        for source, text, name in FAULTS:
            with self.subTest(text):
                self.prepare({source: text})
                result = self.build()
                self.assertNotEqual(0, result.returncode)
                self.assertIn(name, result.stderr)
                self.assertNotIn("Traceback", result.stderr)

    def test_a_deleted_source_takes_its_picture_along_and_nothing_else_is_touched(self):
        self.prepare({})
        self.assertEqual("", self.build().stderr)
        out = self.folder / "out"
        self.assertTrue((out / "loading/dot.png").exists())
        (out / "foreign.txt").touch()
        os.utime(out / "res.png", (0, 0))

        (self.folder / "art/frames/plain.toml").unlink()
        self.assertEqual("", self.build().stderr)
        self.assertFalse((out / "loading/dot.png").exists())
        self.assertTrue((out / "foreign.txt").exists())
        self.assertEqual(0, (out / "res.png").stat().st_mtime)
