"""A contact sheet, for looking at frames while drawing them."""

from PIL import Image, ImageDraw

WIDTH = 1600
GAP = 8
LABEL_HEIGHT = 14
GROUND = (84, 96, 92, 255)


def contact_sheet(pictures):
    width = max(WIDTH, *(picture.frame.pixels[0] + 2 * GAP for picture in pictures))
    measure = ImageDraw.Draw(Image.new("RGB", (1, 1)))
    placed = []
    x = y = bottom = GAP
    for picture in pictures:
        image = Image.open(picture.path).convert("RGBA")
        cell = max(image.width, int(measure.textlength(picture.frame.name)))
        if x + cell + GAP > width:
            x, y = GAP, bottom
        placed.append((picture.frame.name, image, x, y))
        x += cell + GAP
        bottom = max(bottom, y + LABEL_HEIGHT + image.height + GAP)

    sheet = Image.new("RGBA", (width, bottom), GROUND)
    for name, image, x, y in placed:
        ImageDraw.Draw(sheet).text((x, y), name)
        sheet.alpha_composite(image, (x, y + LABEL_HEIGHT))
    return sheet
