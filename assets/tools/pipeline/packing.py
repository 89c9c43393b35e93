"""Fits rectangles into a texture, wasting little of it."""

MAX_SIDE = 4096


def arrange(sizes):
    """The smallest texture found, as ((width, height), the corner of each size), or None if none holds them."""
    widest = max((width for width, _ in sizes), default=1)
    layouts = [_arrange_in(width, sizes) for width in range(widest, MAX_SIDE + 1, 128)]
    return min(filter(None, layouts), key=lambda layout: layout[0][0] * layout[0][1], default=None)


def _arrange_in(texture_width, sizes):
    """Tallest first, each into the highest free space, whose remainder is cut into two new spaces."""
    spaces = [(0, 0, texture_width, MAX_SIDE)]
    corners = [None] * len(sizes)
    right = bottom = 1
    for index in sorted(range(len(sizes)), key=lambda index: sizes[index][::-1], reverse=True):
        width, height = sizes[index]
        space = min((space for space in spaces if space[2] >= width and space[3] >= height), default=None)
        if space is None:
            return None
        top, left, free_width, free_height = space
        spaces.remove(space)
        remainder = [(top, left + width, free_width - width, height),
                     (top + height, left, free_width, free_height - height)]
        spaces += [part for part in remainder if part[2] and part[3]]
        corners[index] = (left, top)
        right, bottom = max(right, left + width), max(bottom, top + height)
    return (right, bottom), corners
