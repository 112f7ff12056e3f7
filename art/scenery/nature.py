"""Plants, rocks, water and landforms that several environments use in their own colours.

A `tones` argument is a (dark, light) pair. `draw_` functions add to a prop; the others return finished props.
"""
from math import sqrt, tau

from mathutils import Vector

from prop import GOLDEN_ANGLE, Prop, circle, mix, polar, rising

BARK = rising("6b3a24", "a8683a", 0, 1.8)
SNOW = "ffffff"
SNOW_SHADE = "d5e4ff"
TREE_SWAY = 0.6


def with_far(name, draw, sway=TREE_SWAY):
    """A prop and its cheap stand-in, from `draw(prop, far)`."""
    pair = [Prop(name, sway, skyward=0.4), Prop(name + "Far", sway, skyward=0.4, seed=name)]
    draw(pair[0], False)
    draw(pair[1], True)
    return pair


def spread(prop, count, radius):
    """Points that fill a disc evenly without forming rows."""
    return [polar(radius * sqrt((i + 0.3) / count) * prop.vary(0.1), i * GOLDEN_ANGLE) for i in range(count)]


def draw_boughs(prop, tones, height, radius, tiers, sides, snowy=False, foot=0.14):
    """The stacked cones of a conifer, bright at their rims and dark under the tier above. Many sides get a ragged rim."""
    ragged = sides >= 10
    step = height * (1 - foot) / (tiers + 0.6)
    for tier in range(tiers):
        share = tier / (tiers - 1)
        bottom, rise = height * foot + tier * step, step * (1.6 if share == 1 else 1.85)
        reach = radius * (1 - 0.72 * tier / (tiers - 0.3))

        def cone(width, base, tip, paint, **finish):
            rim = circle(width, bottom + base * rise, sides, tier * (0.5 if ragged or not snowy else 0.1))
            if ragged:
                for notch in rim[::2]:
                    notch.xy *= 0.85
                    notch.z += rise * 0.11
            prop.loft([rim, [Vector((0, 0, bottom + tip * rise))]], paint, **finish)

        bright, dark = mix(*tones, 0.62 + 0.38 * share), mix(*tones, 0.55 * share - 0.1)
        cone(reach, 0, 1, rising(bright, dark, bottom, bottom + rise * 0.8), soft=0.25 if ragged else 1, mottle=0.03 if ragged else 0)
        if snowy:
            cone(reach * (0.8 if ragged else 0.7), 0.3 if ragged else 0.37, 1.06, SNOW, soft=1)


def pine(name, tones, height, radius, tiers=4, snowy=False):
    def draw(prop, far):
        if far:
            draw_boughs(prop, tones, height, radius * 1.05, 3, 4 if snowy else 6, snowy, foot=-0.02 if snowy else 0.12)
            if not snowy:
                prop.lathe([(0.45, -0.5), (0, height * 0.5)], 3, "7a4329")
        else:
            prop.lathe([(0.42, -0.5), (0.24, height * 0.3)], 5, BARK, soft=0.7)
            draw_boughs(prop, tones, height, radius, tiers, 12 if snowy else 14, snowy)

    return with_far(name, draw)


def draw_distant_crown(prop, centre, size, paint):
    """The roundest that 20 triangles get. Like a blob's, `paint` sees a sphere of radius 1."""
    with prop.at(centre, scale=size):
        prop.loft([circle(0, -0.85, 1), circle(1, -0.45, 5), circle(0.85, 0.55, 5, -0.5), circle(0, 1, 1)], paint, soft=1)


def draw_distant_pine(prop, tones, snowy=False):
    """A 9 m conifer of 12 triangles (16 under snow) for groves and hillsides."""
    draw_boughs(prop, tones, 9.5, 3.3, 2 if snowy else 3, 4, snowy, foot=-0.05)


def grove(name, plants, radius=14):
    """A stand of distant plants, each given as a function that draws it at the origin."""
    prop = Prop(name, skyward=0.4)
    for draw, position in zip(plants, spread(prop, len(plants), radius)):
        with prop.at(position - Vector((0, 0, 0.3)), (0, 0, prop.random.uniform(0, 360)), 1.2 * prop.vary(0.22)):
            draw(prop)
    return prop


def hill(name, tones, radius, height, plants=()):
    """A dome with a deep skirt, optionally planted."""
    prop = Prop(name)
    profile = [(1.15, -0.3), (0.8, 0.42), (0.55, 0.76), (0.28, 0.95), (0, 1)]
    prop.lathe([(r * radius, z * height) for r, z in profile], 10, rising(*tones, 0, height), rough=0.1, soft=1)
    for draw, position in zip(plants, spread(prop, len(plants), 0.62)):
        position.z = (0.97 - position.length_squared) * height
        position.xy *= radius
        with prop.at(position, (0, 0, prop.random.uniform(0, 360)), 1.35 * prop.vary(0.2)):
            draw(prop)
    return prop


def draw_mound(prop, centre, radius, height, paint, sides=6, **finish):
    """A low dome of 3 x `sides` triangles, open underneath."""
    with prop.at(centre, (0, 0, prop.random.uniform(0, 360))):
        rings = [circle(radius, -0.25 * height, sides), circle(radius * 0.78, height * 0.66, sides, -0.3), circle(0, height, 1)]
        prop.loft([[point * prop.vary(0.08) for point in ring] for ring in rings], paint, **finish)


def bush(name, tones, berries=None, size=1):
    prop = Prop(name, sway=0.5, skyward=0.5)
    paint = rising(*tones, -0.5, 0.85)
    with prop.at(scale=size):
        prop.blob((0, 0, 0.45), (0.9, 0.9, 0.82), 26, paint, soft=0.65)
        for side in (-1, 1):
            prop.blob((side * 0.78, -0.15, 0.22), 0.6, 12 if berries else 18, paint, soft=0.65)
        for i in range(4 if berries else 0):
            with prop.at((0, 0, 0.45), (32 + i % 2 * 24, 0, i * 97)):
                prop.lathe([(0.17, 0.74), (0, 0.92)], 3, berries, soft=1)
    return prop


def rock(name, tones, size, cap=None):
    """A boulder with two smaller ones at its foot; `cap` colours the top, for moss or snow."""
    def draw(prop, far):
        paint = rising(*tones, -0.1, 0.8)
        with prop.at(scale=size):
            profile = [(0.9, -0.3), (1, 0.3), (0.76, 0.74), (0.42, 0.98), (0, 1.02)]
            bands = [paint, paint, cap or paint, cap or paint]
            if far:
                prop.lathe([(1.1, -0.3), (0.78, 0.74), (0, 1.05)], 5, bands[1:3], rough=0.1)
                return
            rings = [circle(radius, z, 6, i * -0.22) for i, (radius, z) in enumerate(profile)]
            prop.loft([[point * prop.vary(0.13) for point in ring] for ring in rings], bands, mottle=0.03)
            draw_mound(prop, (1.0, -0.45, 0), 0.48, 0.42, rising(*tones, -0.1, 0.4), 5)
            draw_mound(prop, (-0.85, -0.65, 0), 0.3, 0.24, rising(*tones, -0.1, 0.25), 4)

    return with_far(name, draw, sway=0)


def stones(name, tones):
    prop = Prop(name)
    for centre, radius in (((0, 0, 0), 0.42), ((0.62, -0.25, 0), 0.24), ((-0.4, -0.5, 0), 0.17)):
        draw_mound(prop, centre, radius, radius * 0.85, rising(*tones, -0.1, radius * 0.7), 5 if radius > 0.3 else 4)
    return prop


def draw_blades(prop, tones, count, height, lean=0.6, width=0.08):
    for i in range(count):
        with prop.at(degrees=(0, 0, i * 360 / count + prop.random.uniform(-15, 15))):
            tip = Vector((height * lean * (1 if i % 2 else 0.5), 0, height)) * prop.vary(0.2)
            prop.leaf([(0.04, -width, -0.08), (0.04, width, -0.08), tip], rising(*tones, 0, height * 0.85))


def tuft(name, tones, height=0.6, blades=7, **shape):
    prop = Prop(name, sway=1)
    draw_blades(prop, tones, blades, height, **shape)
    return prop


def draw_water(prop, radius, bands, sides):
    """Concentric, gently lobed rings from (share of the radius, z, colour), outermost first."""
    lobes = [prop.vary(0.1) * radius for _ in range(sides)]
    rings = [[Vector((share * lobe * p.x, share * lobe * p.y, z)) for p, lobe in zip(circle(1, 0, sides), lobes)]
             for share, z, _ in bands]
    for outer, inner, (_, _, outside), (share, _, inside) in zip(rings, rings[1:], bands, bands[1:]):
        for i in range(sides):
            count = 4 if share else 3
            points = [outer[i - 1], outer[i], inner[i], inner[i - 1]]
            prop.face(points[:count], [outside, outside, inside, inside][:count], [(0, 0, 1)] * count)


def draw_glints(prop, radius, z, colour, count=3):
    for centre in spread(prop, count, radius * 0.55):
        with prop.at(centre, scale=(radius * 0.2 * prop.vary(0.3), radius * 0.04, 1)):
            prop.face(circle(1, z, 4), colour)


def pond(name, ground, bank, shallow, deep):
    """A pool of radius 6 m held above the ground by its bank, so that the ground needs no hole."""
    prop = Prop(name)
    draw_water(prop, 6, [(1.4, -0.6, ground), (1.1, 0.42, bank), (1, 0.25, "ffffff"), (0.92, 0.25, shallow), (0, 0.25, deep)], 12)
    draw_glints(prop, 6, 0.29, mix(shallow, "ffffff", 0.7), 4)
    return prop


def puddle(name, rim, shallow, deep):
    prop = Prop(name)
    with prop.at(scale=(1, 1.4, 1)):
        draw_water(prop, 1.6, [(1, 0.04, rim), (0.86, 0.04, shallow), (0, 0.04, deep)], 14)
        draw_glints(prop, 1.6, 0.06, "f0fbff")
    return prop


def draw_strata(prop, profile, sides, colours, rough=0.16):
    """A layered rock column from (radius, z) pairs; every layer darkens towards its foot."""
    bands = [rising(mix(colour, colours[0], 0.3) * 0.94, colour, low, high + 1e-3)
             for colour, (_, low), (_, high) in zip(colours, profile, profile[1:])]
    prop.lathe(profile, sides, bands, rough=rough, craggy=0.05, mottle=0.035)


def around(prop, count, radius, z=0):
    """Points roughly evenly spaced on a circle."""
    return [polar(radius, tau * (i + prop.vary(0.3)) / count, z) for i in range(count)]
