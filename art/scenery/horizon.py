"""The rings that follow the camera: layered skylines and clouds.

They are drawn unlit and unfogged and only ever seen from their centre, so they are flat cut-outs with light and haze
painted in. Cut-outs are laid out in (x, z) metres, x running to the viewer's right along the ring.
"""
from math import cos, pi, sin, tau

from prop import Prop, mix, polar, rising

RADIUS = 420
LENGTH = tau * RADIUS
FOOT = -80


class Ring(Prop):
    def __init__(self, name, seed):
        super().__init__(name, material="Unlit", seed=seed)

    def cutout(self, outline, distance, paint):
        """Wraps a polygon on to the ring. `distance` only orders the layers; it does not change the bearing."""
        self.face([polar(distance, -x / RADIUS, z) for x, z in outline], paint)

    def slots(self, count, jitter=0.3):
        """Pairs of an index and a position, roughly evenly spaced round the ring."""
        return [(i, LENGTH * (i + self.vary(jitter)) / count) for i in range(count)]

    def band(self, distance, heights, bottom, paint):
        """A closed wall with the given heights along its top."""
        step = LENGTH / len(heights)
        for i, height in enumerate(heights):
            left, right = (i - 1) * step, i * step
            self.cutout([(left, bottom), (right, bottom), (right, height), (left, heights[i - 1])], distance, paint)

    def hills(self, distance, low, high, top, haze, count=60):
        phase = self.random.uniform(0, tau)
        waves = [0.5 + 0.3 * sin(11 * tau * i / count + phase) + 0.2 * sin(4 * tau * i / count - phase) for i in range(count)]
        self.band(distance, [low + (high - low) * wave for wave in waves], -10, rising(haze, top, -10, high * 0.8))

    def skirt(self, ground, fog):
        """Hides the feet of the other layers, and fades from the far ground into the fog."""
        self.band(382, [-4] * 32, FOOT, rising(fog, ground, FOOT, -4))

    def tree_line(self, distance, count, base, height, tones, haze, tip=None):
        for i, x in self.slots(count, 0.35):
            top = base + height * self.vary(0.25) + 2 * sin(9 * tau * x / LENGTH + distance)
            half = (top + 6) * 0.36
            colour = mix(*tones, self.random.random())
            self.cutout([(x - half, -6), (x + half, -6), (x, top)], distance + i % 4 * 1.5,
                        [mix(colour, haze, 0.1), mix(colour, haze, 0.45), tip or colour])

    def peaks(self, distance, count, height, rock, snow, haze, snow_line=0.6):
        """Faceted mountains. `rock` and `snow` are (shaded, sunlit) pairs."""
        columns = (-1, -0.62, -0.28, 0.05, 0.36, 0.68, 1)
        light = (0.0, 0.3, 0.12, 0.8, 1.0, 0.72)
        for i, x in self.slots(count):
            top = height * self.vary(0.2)
            half = top * 1.45 * self.vary(0.15)
            summit = (x + half * (self.vary(0.08) - 1), top)
            levels = [(snow_line + (-0.09 if k % 2 else 0.05)) * self.vary(0.08) for k in range(len(columns))]
            collar = [(summit[0] + column * half * (1 - level) * 0.9, top * level) for column, level in zip(columns, levels)]
            base = [(x + column * half * 1.25 * self.vary(0.12), -10) for column in columns]
            layer = distance + i % 3 * 3
            for k, lit in enumerate(light):
                self.cutout([collar[k], collar[k + 1], summit], layer, mix(*snow, lit))
                self.cutout([base[k], base[k + 1], collar[k + 1], collar[k]], layer, rising(haze, mix(*rock, lit), -10, top * 0.55))

    def mesas(self, distance, count, height, strata, shade, haze, haziness):
        """Flat-topped buttes on scree slopes, each layer split into a shaded, a half-lit and a sunlit face."""
        for i, x in self.slots(count):
            top = height * self.vary(0.3)
            half = top * (0.3, 0.95, 0.55)[i % 3] * self.vary(0.2)
            profile = [(half + top * 0.75, -10), (half * 1.08, top * 0.36), (half, top * 0.62), (half * 1.02, top * 0.78), (half * 0.9, top)]
            edges = (-1, -0.45 * self.vary(0.4), 0.35 * self.vary(0.5), 1)
            for colour, (wide, low), (narrow, high) in zip(strata, profile, profile[1:]):
                for left, right, shadow in zip(edges, edges[1:], (0.5, 0.2, 0)):
                    face = mix(mix(colour, shade, shadow), haze, haziness)
                    self.cutout([(x + left * wide, low), (x + right * wide, low), (x + right * narrow, high), (x + left * narrow, high)],
                                distance + i % 3 * 3, rising(haze, face, -22, top * 0.55))


def clouds(underside):
    """Flat-bottomed heaps of overlapping puffs."""
    ring = Ring("Clouds", underside)
    puffs = ((0, 0.62, 1.05), (-1.1, 0.36, 0.78), (1.08, 0.3, 0.72), (-1.95, 0.2, 0.46), (1.85, 0.17, 0.42), (0.25, 0.12, 0.62))
    for i, x in ring.slots(22):
        base = (64, 112, 80, 142, 96)[i % 5] * ring.vary(0.05)
        size = 12.5 * ring.vary(0.3)
        mirror = ring.random.choice((-1, 1))
        for layer, (offset, lift, radius) in enumerate(puffs):
            radius *= ring.vary(0.12)
            steps = 14 if radius > 0.6 else 10
            angles = [pi * (-0.25 + 1.5 * k / (steps - 1)) for k in range(steps)]
            outline = [(x + size * (mirror * offset + 1.15 * radius * cos(angle)), base + size * max(lift + radius * sin(angle), 0))
                       for angle in angles]
            outline[0], outline[-1] = (outline[0][0], base), (outline[-1][0], base)
            ring.cutout(outline, 449 - layer * 1.2, rising(underside, "ffffff", base, base + size * (lift + radius) * 0.85))
    return ring
