"""Expands each picture's template into plain SVG and renders it into images/."""

import itertools
import math
import random
import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import jinja2

from camera import Camera

ART = Path(__file__).resolve().parent
IMAGES = ART.parent / "images"
SUFFIX = ".svg.j2"
WORKERS = 3


class Element:
    """A file of elements/, loaded on first use so that elements may use one another."""

    def __init__(self, environment, path):
        self._load = lambda: environment.get_template(f"elements/{path.name}").module

    def __getattr__(self, name):
        return getattr(self._load(), name)


def expand(source):
    # Seeded by name, so that a picture has the same crowd at every rendering.
    dice = random.Random(source.name)
    ids = itertools.count()
    environment = jinja2.Environment(loader=jinja2.FileSystemLoader(ART), undefined=jinja2.StrictUndefined)
    environment.globals.update(
        Camera=Camera,
        rand=lambda low, high: round(dice.uniform(low, high), 2),
        pick=dice.choice,
        new_id=lambda: f"id{next(ids)}",
        sin=lambda degrees: math.sin(math.radians(degrees)),
        cos=lambda degrees: math.cos(math.radians(degrees)),
    )
    for path in (ART / "elements").glob(f"*{SUFFIX}"):
        environment.globals[path.name.removesuffix(SUFFIX)] = Element(environment, path)
    return environment.get_template(source.relative_to(ART).as_posix()).render().strip().encode()


def run(command, data):
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


def as_png(svg):
    return run(["pngquant", "--speed", "1", "--strip", "-"], run(["rsvg-convert", "--zoom", "2"], svg))


def as_jpeg(svg):
    options = ["-strip", "-interlace", "none", "-sampling-factor", "2x2", "-quality", "83"]
    return run(["convert", "png:-", *options, "jpg:-"], run(["rsvg-convert"], svg))


FOLDERS = {"sprites": (".png", as_png), "screens": (".jpg", as_jpeg), "shows": (".jpg", as_jpeg)}


def render(source):
    extension, encode = FOLDERS[source.parent.name]
    picture = IMAGES / (source.name.removesuffix(SUFFIX) + extension)
    picture.write_bytes(encode(expand(source)))
    return picture


def main(words):
    sources = [path for folder in FOLDERS for path in sorted((ART / folder).glob(f"*{SUFFIX}"))]
    wanted = [path for path in sources if not words or any(word in str(path.relative_to(ART)) for word in words)]
    if not wanted:
        sys.exit(f"No picture matches {' '.join(words)}")
    IMAGES.mkdir(exist_ok=True)
    with ProcessPoolExecutor(WORKERS) as pool:
        for picture in pool.map(render, wanted):
            print(f"{picture.stat().st_size // 1024:4} KB  {picture.name}")


if __name__ == "__main__":
    main(sys.argv[1:])
