"""Sprite sheets and plain pictures."""

from PIL import Image

from . import pack
from .cache import in_parallel
from .files import SourceError, copy, write_plist
from .frames import PLAIN_FILES, SHEET_SCALES
from .packing import MAX_SIDE, arrange

BORDER = 1
TEXTURE_BUDGET = 32 * 1024 * 1024
JPEG_QUALITY = 92


def build(pictures, out, cache):
    by_sheet = {sheet: [picture for picture in pictures if picture.frame.sheet == sheet] for sheet in SHEET_SCALES}
    for picture in by_sheet.pop(PLAIN_FILES):
        _write_plain(picture, out, cache)
    memory = sum(in_parallel(lambda sheet: _write_sheet(sheet, by_sheet[sheet], out, cache), by_sheet))
    if memory > TEXTURE_BUDGET:
        print(f"warning: the sheets take {memory / 2**20:.1f} MiB of texture memory, "
              f"more than their budget of {TEXTURE_BUDGET // 2**20} MiB")


def _write_plain(picture, out, cache):
    source = picture.path
    if picture.frame.name.endswith(".jpg"):
        source = cache.fetch((source.name, JPEG_QUALITY), ".jpg",
                             lambda path: Image.open(picture.path).convert("RGB").save(path, quality=JPEG_QUALITY))
    copy(source, out / picture.frame.name)


def _write_sheet(sheet, pictures, out, cache):
    """Writes the texture and its index; returns the bytes that the texture takes once loaded."""
    layout = arrange([tuple(side + 2 * BORDER for side in picture.frame.pixels) for picture in pictures])
    if layout is None:
        raise SourceError(f"[{sheet}]", f"the frames do not fit in {MAX_SIDE} x {MAX_SIDE} pixels")
    size, corners = layout
    placed = [(picture, x + BORDER, y + BORDER) for picture, (x, y) in zip(pictures, corners)]
    recipe = (size, [(picture.path.name, x, y) for picture, x, y in placed])
    texture = f"{sheet}.png"
    copy(cache.fetch(recipe, ".png", lambda path: _compose(size, placed).save(path)), pack.locate(out, texture))
    write_plist(pack.locate(out, f"{sheet}.plist"), {
        "metadata": {"textureFileName": texture, "scale": SHEET_SCALES[sheet]},
        "frames": {picture.frame.name: _entry(picture.frame, x, y) for picture, x, y in placed},
    })
    return size[0] * size[1] * 4


def _entry(frame, x, y):
    width, height = frame.pixels
    own_scale = {} if frame.scale == SHEET_SCALES[frame.sheet] else {"scale": frame.scale}
    return {"x": x, "y": y, "width": width, "height": height} | own_scale


def _compose(size, placed):
    texture = Image.new("RGBA", size)
    for picture, x, y in placed:
        image = Image.open(picture.path).convert("RGBA")
        # Pasting at the corners, then the sides, then in place repeats the edge pixels in the border,
        # so that filtering never picks up a neighbour.
        for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1), (-1, 0), (1, 0), (0, -1), (0, 1), (0, 0)):
            texture.paste(image, (x + dx * BORDER, y + dy * BORDER))
    return texture
