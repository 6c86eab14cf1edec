"""The picture of every tool id, each a short vector description on a 32 x 32 design grid.

The pictures share one style (the palette and line width of picture_pen): plan tools show what
they draw as seen in the plan, 3D and view tools show what they act on. The descriptions live in
view_tool_pictures and building_tool_pictures; `PICTURES` maps each tool id to its description and
`render_tool` draws one at a button size."""
import building_tool_pictures  # noqa: F401  (registers its pictures)
import view_tool_pictures  # noqa: F401  (registers its pictures)
from picture_motifs import PICTURES
from picture_pen import Pen
from picture_raster import Picture

# --- Rendering ------------------------------------------------------------------------------------

def render_tool(tool_id, width, height):
    """The tool's picture at a button size, transparent around it."""
    pic = Picture(width, height)
    size = min(width - 8, height - 8, 32)
    if width <= 27:
        size = min(width - 2, height - 4)
    scale = size / 32.0
    ox = (width - size) / 2.0
    oy = (height - size) / 2.0 if height > 30 else (height - size) / 2.0
    if height >= 40 and width >= 36:
        oy = 4.0
    pic.set_transform(scale, ox, oy)
    PICTURES[tool_id](Pen(pic))
    return pic


def render_small(tool_id, size):
    """The picture drawn into a square of `size` pixels, for cursors and menus."""
    pic = Picture(size, size)
    pic.set_transform(size / 32.0, 0, 0)
    PICTURES[tool_id](Pen(pic))
    return pic
