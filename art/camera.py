"""Perspective for the templates. The world is in metres: x right, y up, z away, the ring's middle at the origin."""

import math
from dataclasses import dataclass


@dataclass
class Point:
    x: float
    y: float
    scale: float  # points a metre, at this depth

    def __str__(self):
        return f"{self.x:.1f},{self.y:.1f}"


@dataclass
class Camera:
    """Stands `turn` degrees round the ring, and shows the middle of the mat at (x, y), `scale` points a metre."""

    x: float
    y: float
    scale: float
    turn: float = 0
    distance: float = 12
    height: float = 2.5  # above the mat

    def at(self, x, y, z):
        sin, cos = math.sin(math.radians(self.turn)), math.cos(math.radians(self.turn))
        across, depth = x * cos - z * sin, x * sin + z * cos
        scale = self.scale * self.distance / (self.distance + depth)
        horizon = self.y - self.height * self.scale
        return Point(self.x + across * scale, horizon + (self.height - y) * scale, scale)

    def decal(self, centre, right, down):
        """An SVG transform that lays flat artwork, drawn in centimetres, on a surface."""
        origin = self.at(*centre)
        axes = [self.at(*(c + step / 100 for c, step in zip(centre, axis))) for axis in (right, down)]
        terms = [term for axis in axes for term in (axis.x - origin.x, axis.y - origin.y)]
        return "matrix({:.4f} {:.4f} {:.4f} {:.4f} {:.1f} {:.1f})".format(*terms, origin.x, origin.y)
