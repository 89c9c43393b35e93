"""Every frame, file, sound and text key that the client's code names is among the built assets."""

import re
import unittest
from itertools import product

import built
import client_code

# They look like the name of an asset, and are not.
OTHER_WORDS = {"status"}

LITERALS = [literal for literal in client_code.literals("src", "desktop") if literal.text not in OTHER_WORDS]
ALL_FRAMES = built.FRAMES["kKeyGameData"]
ALL_KEYS = set().union(*built.TABLES.values())

ZONES = [1, 2, 3]
VIP_LEVELS = range(6)
COMBINATIONS = [1, 2, 3, 4, 5, 9, 11, *range(13, 47)]


def series(pattern, *values):
    return {pattern: [pattern.format(*each) for each in product(*values)]}


# The names that the code makes from a literal. Those with a server's code list the codes that need a text.
MADE_NAMES = {
    **series("card_{}.png", range(25)),
    **series("res_vip{}.png", VIP_LEVELS),
    **series("res_text_vip{}.png", VIP_LEVELS[1:]),
    **series("res_table{}.png", ZONES),
    **series("res_user{}_{}.png", ZONES, [1, 2]),
    **series("loading/bg_chan{}.jpg", ZONES),
    "data_zudeviz{}": [f"data_zudeviz{carrier}{look}.png" for carrier in (1, 2, 3) for look in "ab"],
    **series("chan_zone{}", [*ZONES, 4]),
    **series("play_error_code{}", [1, 2, 3, 4, 5, 101, 102, 103]),
    **series("room_cmd_error_{}", [1]),
    **series("join_room_error_{}", [1, 2, 3, 4, 5]),
    **series("login_error_{}", [1, 2, 3, 401]),
    **series("change_name_error_{}", [1, 2, 401]),
    **series("gdau_type{}", [1, 2]),
    "gdau_resdangky": [f"gdau_resdangky{status}" for status in ("", 0, 1, 2, 3, 4)],
}


def family(name):
    """The letters before the first "_" or digit. By them a name is known when no call gives it away."""
    word = re.fullmatch(r"([a-z]+)[_\d][\w{}]*(\.png)?", name)
    return word and word[1]


FRAME_FAMILIES = {family(name) for name in ALL_FRAMES} - {None}
KEY_FAMILIES = {family(key) for key in ALL_KEYS} - {None}


def reader_of(literal):
    """The table that is named on the spot, if any."""
    reader = (literal.call or "").removesuffix("Or")
    return reader if reader in built.TABLES else None


def names():
    """(kind, name, literal) for each use of an asset. A pattern missing from MADE_NAMES is found nowhere."""
    for literal in LITERALS:
        for name in MADE_NAMES.get(literal.text, [literal.text]):
            if re.fullmatch(r"\w+/[\w/{}]+\.\w+|\w+\.plist", name):
                yield "file", name, literal
            elif re.fullmatch(r"\w\w[\w{}]*\.(png|jpg)", name):
                yield "frame", name, literal
            elif name and reader_of(literal) or family(name) in KEY_FAMILIES - FRAME_FAMILIES:
                yield "text", name, literal
            elif family(name) in FRAME_FAMILIES and name not in ALL_KEYS:
                # The stem of a button or a tab, which has two looks.
                yield "frame", name + "1.png", literal
                yield "frame", name + "2.png", literal


def frames_in_reach(literal):
    """Where the sheet's key is not at hand, the pack counts only if the file asks for it somewhere."""
    key = re.search(r'(kKey\w+),\s*(?:""|[\w\s?:,!=]|fmt::format\()*$', literal.before)
    if key and key[1] in built.FRAMES:
        return built.FRAMES[key[1]]
    return ALL_FRAMES if "kKeyGameData" in literal.path.read_text() else built.FRAMES["kKeySelectGame"]


def keys_in_reach(literal):
    """Where the key is passed on, the help's and the pack's tables count only if the file reads them."""
    if reader := reader_of(literal):
        return built.TABLES[reader]
    source = literal.path.read_text()
    return set().union(*(table for reader, table in built.TABLES.items() if reader == "text" or reader in source))


def is_built(name):
    return any((folder / name).is_file() for folder in (built.FOLDER, built.FOLDER / "pack"))


class Names(unittest.TestCase):
    def check(self, kind, exists, example):
        uses = [(name, literal) for each, name, literal in names() if each == kind]
        self.assertIn(example, dict(uses), "the scan has gone blind")
        missing = [f"{literal.place}: {name}" for name, literal in uses if not exists(name, literal)]
        if missing:
            self.fail("\n".join([f"no such {kind} within reach:", *missing]))

    def test_frames_are_in_a_sheet_that_their_key_reaches(self):
        self.check("frame", lambda name, literal: name in frames_in_reach(literal), "res_btn_boc2.png")

    def test_pictures_sounds_fonts_and_configuration_exist(self):
        self.check("file", lambda name, _: is_built(name), "audio/sound_ogg/click.mp3")

    def test_text_keys_are_in_the_table_that_is_asked(self):
        self.check("text", lambda name, literal: name in keys_in_reach(literal), "chan_xuongcuoc_tom4")

    def test_a_text_that_is_filled_in_has_its_mark(self):
        for literal in LITERALS:
            if filling := re.search(r"fillMark(s?)\(\s*(\w+)\([^()]*$", literal.before):
                with self.subTest(literal.place):
                    self.assertRegex(built.TABLES[filling[2]][literal.text], r"#\d" if filling[1] else r"#(?!\d)")

    def test_every_call_and_combination_has_a_sound(self):
        sounds = built.plist("audio/sound_chan/sound.plist")
        for key in [*map(str, range(1, 9)), *(f"end_{id}" for id in COMBINATIONS)]:
            self.assertTrue(is_built(sounds[key]), key)

    def test_no_made_name_outlives_its_code(self):
        self.assertEqual(set(), MADE_NAMES.keys() - {literal.text for literal in LITERALS})
