"""The string literals of the client's C++, each with the code that leads up to it."""

import re
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

_TOKEN = re.compile(r"""//.*|/\*[\s\S]*?\*/|\#include.*|R"(\w*)\([\s\S]*?\)\1"|(?<!\w)'(?:\\.|[^'\\])+'"""
                    r"""|"(?P<literal>(?:\\.|[^"\\\n])*)\"""")


@dataclass(frozen=True)
class Literal:
    text: str
    path: Path
    line: int
    before: str  # The statement so far, with its earlier literals emptied.

    @property
    def place(self):
        return f"{self.path.relative_to(ROOT)}:{self.line}"

    @property
    def call(self):
        """The function whose argument this is or helps to make. A member's name keeps its "." or ">"."""
        opened = []
        for bracket in re.finditer(r"([.>]?[\w:]*)\(|\)", self.before):
            opened = opened[:-1] if bracket[0] == ")" else [*opened, bracket[1]]
        return next((name for name in reversed(opened) if name not in ("", "fmt::format")), None)


def _literals_of(path):
    source = path.read_text(encoding="utf-8")
    code, end = "", 0
    for token in _TOKEN.finditer(source):
        code = (code + source[end:token.start()]).rpartition(";")[2]
        end = token.end()
        if token["literal"] is not None:
            yield Literal(token["literal"], path, source.count("\n", 0, end) + 1, code)
            code += '""'


def literals(*folders):
    paths = (path for folder in folders for path in sorted((ROOT / folder).rglob("*")))
    return [literal for path in paths if path.suffix in (".h", ".cpp") for literal in _literals_of(path)]
