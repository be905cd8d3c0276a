"""Pictures of the screen through Pillow: ImageMagick's `import` grabs the X
screen (or one window) as PPM bytes (quick to write, even for a large
screen), Pillow reads its pixels and saves it as PNG.
Rect is the rectangle shared by X geometry, AT-SPI extents and pictures."""

import io
import subprocess
from dataclasses import dataclass

from PIL import Image

from desktop import scaled


@dataclass(frozen=True)
class Rect:
    x: int
    y: int
    width: int
    height: int

    @property
    def centre(self):
        return (self.x + self.width / 2, self.y + self.height / 2)

    def centre_distance(self, other):
        """How far apart the two centres are on the axis where they differ most."""
        (ax, ay), (bx, by) = self.centre, other.centre
        return max(abs(ax - bx), abs(ay - by))

    def holds(self, x, y):
        return self.x <= x < self.x + self.width and self.y <= y < self.y + self.height


def grab(env, window="root", crop=None):
    """An RGB picture of an X window (or of `crop`, a Rect of the root window)
    on the display of `env`. Parts of a window covered by others come out black."""
    argv = ["import", "-window", str(window)]
    if crop is not None:
        argv += ["-crop", f"{crop.width}x{crop.height}+{crop.x}+{crop.y}"]
    r = subprocess.run(argv + ["-depth", "8", "ppm:-"], env=env, capture_output=True, timeout=scaled(20))
    assert r.returncode == 0 and r.stdout, \
        f"import -window {window} failed: {r.stderr.decode(errors='replace').strip()}"
    return Image.open(io.BytesIO(r.stdout)).convert("RGB")


def pixel(picture, x, y):
    """(r, g, b) of the pixel at (x, y)."""
    width, height = picture.size
    assert 0 <= x < width and 0 <= y < height, \
        f"pixel ({x}, {y}) is outside the {width}x{height} capture"
    return picture.getpixel((int(x), int(y)))


def pixels(picture, rect):
    """The (r, g, b) of every pixel of `rect` (clipped to the picture), row by row."""
    width, height = picture.size
    box = (max(rect.x, 0), max(rect.y, 0), min(rect.x + rect.width, width), min(rect.y + rect.height, height))
    if box[0] >= box[2] or box[1] >= box[3]:
        return []
    return list(picture.crop(box).getdata())


def is_black(picture):
    """True when nothing is painted yet: every pixel black."""
    return picture.getextrema() == ((0, 0), (0, 0), (0, 0))


def same(a, b):
    return a.size == b.size and a.tobytes() == b.tobytes()
