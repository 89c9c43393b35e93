"""From a frame's template to its picture."""

import math
import random
import subprocess
import traceback
from dataclasses import dataclass
from pathlib import Path

import jinja2

from .cache import in_parallel
from .files import SOURCES, SourceError
from .frames import Frame


@dataclass(frozen=True)
class Picture:
    frame: Frame
    path: Path


class _Optional(jinja2.Undefined):
    """A key that a frame leaves out is false in a test, but an error when drawn."""

    __str__ = jinja2.Undefined._fail_with_undefined_error


class _Templates:
    def __init__(self):
        self.random = random.Random()
        self.environment = jinja2.Environment(loader=jinja2.FileSystemLoader(SOURCES / "art" / "templates"),
                                              undefined=_Optional, extensions=["jinja2.ext.do"], auto_reload=False)
        self.environment.globals.update(sin=math.sin, cos=math.cos, radians=math.radians, pi=math.pi,
                                        sqrt=math.sqrt, rand=lambda a, b: round(self.random.uniform(a, b), 3))

    def svg(self, frame):
        # Not seeded by name, so that a button's normal and pressed looks share their grain.
        self.random.seed(f"{frame.template} {frame.variables.get('seed', frame.variables.get('n'))}")
        try:
            body = self.environment.get_template(frame.template + ".svg").render(frame.variables)
        except (jinja2.TemplateError, ArithmeticError, LookupError, TypeError, ValueError) as error:
            places = [f"{call.filename}:{call.lineno}: " for call in traceback.extract_tb(error.__traceback__)
                      if call.filename.endswith(".svg")]
            raise SourceError(frame.origin, f"{''.join(places[-1:])}{error!r}") from error
        width, height = frame.pixels
        return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                f'width="{width}" height="{height}" viewBox="0 0 {frame.variables["w"]} {frame.variables["h"]}" '
                f'preserveAspectRatio="none">{body}</svg>')


def _rasterise(frame, svg, cache):
    def make(path):
        result = subprocess.run(["rsvg-convert", "--output", path], input=svg.encode(), capture_output=True)
        if result.returncode != 0:
            raise SourceError(frame.origin, f"{frame.template}.svg: {result.stderr.decode().strip()}")

    return Picture(frame, cache.fetch(svg, ".png", make))


def render_all(frames, cache):
    templates = _Templates()
    drawings = [(frame, templates.svg(frame)) for frame in frames]
    return in_parallel(lambda drawing: _rasterise(*drawing, cache), drawings)
