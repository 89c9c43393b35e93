"""The fonts have the letters, and the sheets fit their memory."""

import string
import unittest

from fontTools.ttLib import TTFont
from PIL import Image

import built
import client_code


class Limits(unittest.TestCase):
    def test_each_font_has_every_letter_of_the_tables_and_the_code(self):
        texts = [string.ascii_letters, string.digits, str(built.plist("res_config/chat_message.plist"))]
        texts += [text for table in built.TABLES.values() for text in table.values()]
        texts += [literal.text for literal in client_code.literals("src", "desktop", "sandbox")]
        texts += [(client_code.ROOT / "sandbox/data/world.json").read_text(encoding="utf-8")]
        letters = set("".join(texts)) - {"\n"}

        fonts = [path for path in (built.FOLDER / "fonts").iterdir() if path.is_file()]
        self.assertTrue(fonts)
        for path in fonts:
            with self.subTest(path.name), TTFont(path) as font:
                self.assertEqual(set(), letters - set(map(chr, font.getBestCmap())))

    def test_the_sheets_take_at_most_32_mib_of_texture_memory(self):
        memory = 0
        for sheet in built.SHEETS.values():
            name = built.plist(sheet)["metadata"]["textureFileName"]
            with Image.open((built.FOLDER / sheet).with_name(name)) as texture:
                memory += 4 * texture.width * texture.height
        self.assertLessEqual(memory, 32 * 2**20)
