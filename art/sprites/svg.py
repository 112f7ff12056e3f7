"""SVG as plain strings: shapes, paths and transforms. Y points down; angles are degrees, clockwise.

Keyword arguments become attributes (`stroke_width=3` is `stroke-width="3"`); `+` stacks drawings back to front.
"""
import zlib
from math import cos, radians, sin


def element(tag, body="", **attributes):
    text = " ".join(f'{key.replace("_", "-")}="{value}"' for key, value in attributes.items())
    return f"<{tag} {text}>{body}</{tag}>"


def group(body, **attributes):
    return element("g", body, **attributes)


def place(body, x=0, y=0, scale=1, angle=0):
    return group(body, transform=f"translate({x:.2f} {y:.2f}) rotate({angle:.2f}) scale({scale:.4f})")


def mirror(body):
    return group(body, transform="scale(-1 1)")


def both_sides(body):
    return body + mirror(body)


def around(body, count, start=0):
    """Copies of a drawing, turned evenly about the origin."""
    return "".join(place(body, angle=start + 360 * i / count) for i in range(count))


def path(outline, fill, **attributes):
    return element("path", d=outline, fill=fill, **attributes)


def rect(x, y, width, height, radius, fill, **attributes):
    return path(box(x, y, width, height, radius), fill, **attributes)


def circle(x, y, radius, fill, **attributes):
    return ellipse(x, y, radius, radius, fill, **attributes)


def ellipse(x, y, radius_x, radius_y, fill, **attributes):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **attributes)


def stroke(width, colour):
    """The attributes of a round-ended stroke."""
    return dict(stroke=colour, stroke_width=width, stroke_linejoin="round", stroke_linecap="round")


def line(outline, width, colour, **attributes):
    return path(outline, "none", **stroke(width, colour), **attributes)


def _identifier(definition):
    return f"id{zlib.crc32(definition.encode()):x}"


def clip(body, outline):
    name = _identifier(outline)
    return element("clipPath", path(outline, "#000"), id=name) + group(body, clip_path=f"url(#{name})")


def masked(body, mask):
    """The drawing, as opaque at each point as `mask` is white."""
    name = _identifier(mask)
    return element("mask", mask, id=name) + group(body, mask=f"url(#{name})")


def cut(body, holes):
    """The drawing with everything that is painted black in `holes` removed."""
    return masked(body, rect(-999, -999, 1998, 1998, 0, "#fff") + holes)


def blur(body, radius):
    name = _identifier(f"blur {radius}")
    effect = element("feGaussianBlur", stdDeviation=radius)
    return (element("filter", effect, id=name, x="-50%", y="-50%", width="200%", height="200%")
            + group(body, filter=f"url(#{name})"))


# Outlines: the `d` of a path.

def box(x, y, width, height, radius=0):
    r = min(radius, width / 2, height / 2)
    arc = f"a{r} {r} 0 0 1"
    return (f"M{x + r} {y}H{x + width - r}{arc} {r} {r}V{y + height - r}{arc} {-r} {r}"
            f"H{x + r}{arc} {-r} {-r}V{y + r}{arc} {r} {-r}Z")


def disc(x, y, radius):
    return box(x - radius, y - radius, 2 * radius, 2 * radius, radius)


def polar(radius, angle):
    """The point at an angle from straight up."""
    return radius * sin(radians(angle)), -radius * cos(radians(angle))


def polygon(points):
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z"


def star(outer, inner, points=5):
    return polygon(polar(inner if i % 2 else outer, 180 * i / points) for i in range(2 * points))
