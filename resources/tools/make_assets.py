#!/usr/bin/env python3
"""Makes every image and sound of Murvale's application bundle and its icons.

Only the Python standard library is used, and the output is the same bytes on every run: the PNGs
carry no timestamp and the sounds draw their noise from fixed seeds.  Run from anywhere:

    python3 resources/tools/make_assets.py
"""

import math
import os
import random
import struct
import wave
import zlib

RESOURCES = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUNDLE = os.path.join(RESOURCES, "bundle")
ICONS = os.path.join(RESOURCES, "icons", "hicolor")


# ----------------------------------------------------------------------------------------------
# Small colour and number helpers

def clamp(value, low=0.0, high=1.0):
    return low if value < low else high if value > high else value


def smoothstep(edge0, edge1, value):
    t = clamp((value - edge0) / (edge1 - edge0))
    return t * t * (3.0 - 2.0 * t)


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


WHITE = (1.0, 1.0, 1.0)
BLACK = (0.0, 0.0, 0.0)


# ----------------------------------------------------------------------------------------------
# PNG writer

def png_chunk(tag, data):
    body = tag + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def encode_png(width, height, rgba):
    """8-bit RGBA PNG from straight-alpha bytes, top row first; no ancillary chunks."""
    stride = width * 4
    raw = bytearray()
    for y in range(height):
        raw.append(0)  # filter type None: simple, and the images compress well enough
        raw += rgba[y * stride:(y + 1) * stride]
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header)
            + png_chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + png_chunk(b"IEND", b""))


def write_file(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)
    print("wrote", os.path.relpath(path, os.path.dirname(RESOURCES)))


# ----------------------------------------------------------------------------------------------
# Canvas: premultiplied float RGBA, top row first

class Canvas:
    def __init__(self, width, height, scale=1.0):
        self.width, self.height, self.scale = width, height, scale
        count = width * height
        self.r, self.g, self.b, self.a = ([0.0] * count for _ in range(4))

    def fill(self, colour):
        """Makes every pixel the opaque colour (r, g, b)."""
        count = self.width * self.height
        self.r, self.g, self.b = ([float(c)] * count for c in colour)
        self.a = [1.0] * count

    def blend(self, index, colour, alpha):
        """Source-over of a straight colour with the given alpha onto one pixel."""
        keep = 1.0 - alpha
        self.r[index] = colour[0] * alpha + self.r[index] * keep
        self.g[index] = colour[1] * alpha + self.g[index] * keep
        self.b[index] = colour[2] * alpha + self.b[index] * keep
        self.a[index] = alpha + self.a[index] * keep

    def paint(self, coverage, colour):
        """Composites a coverage mask (from rasterise) over the canvas.

        colour is (r, g, b, a) or a function of the design-unit point (x, y) giving one.
        """
        shade = colour if callable(colour) else None
        for index, cover in coverage:
            if shade:
                x = (index % self.width + 0.5) / self.scale
                y = (index // self.width + 0.5) / self.scale
                r, g, b, a = shade(x, y)
            else:
                r, g, b, a = colour
            self.blend(index, (r, g, b), clamp(a * cover))

    def paint_field(self, bounds, field):
        """Composites a smooth field: field(x, y) in design units gives (r, g, b, a) or None."""
        for px, py in pixel_range(bounds, self.width, self.height, self.scale):
            value = field((px + 0.5) / self.scale, (py + 0.5) / self.scale)
            if value is not None and value[3] > 0.0:
                self.blend(py * self.width + px, value[:3], clamp(value[3]))

    def mask(self, coverage):
        """Keeps only the covered part: every channel is multiplied by the coverage."""
        kept = [0.0] * (self.width * self.height)
        for index, cover in coverage:
            kept[index] = cover
        for channel in (self.r, self.g, self.b, self.a):
            for index, cover in enumerate(kept):
                channel[index] *= cover

    def to_rgba_bytes(self):
        out = bytearray(self.width * self.height * 4)
        for index in range(self.width * self.height):
            alpha = clamp(self.a[index])
            if alpha <= 0.0:
                continue  # fully transparent pixels stay (0, 0, 0, 0)
            for k, channel in enumerate((self.r, self.g, self.b)):
                out[index * 4 + k] = round(clamp(channel[index] / alpha) * 255)
            out[index * 4 + 3] = round(alpha * 255)
        return out

    def to_png(self):
        return encode_png(self.width, self.height, self.to_rgba_bytes())


def pixel_range(bounds, width, height, scale, margin=1):
    """Pixels (x, y) whose centres may lie in bounds, a design-unit box (x0, y0, x1, y1)."""
    x0 = max(0, int(math.floor(bounds[0] * scale)) - margin)
    y0 = max(0, int(math.floor(bounds[1] * scale)) - margin)
    x1 = min(width, int(math.ceil(bounds[2] * scale)) + margin)
    y1 = min(height, int(math.ceil(bounds[3] * scale)) + margin)
    for py in range(y0, y1):
        for px in range(x0, x1):
            yield px, py


# ----------------------------------------------------------------------------------------------
# Shapes as distance functions, and a supersampled rasteriser with anti-aliasing

class Shape:
    """A region given by a distance function in design units: negative inside, positive outside.

    The function never overstates the distance to the edge (it is 1-Lipschitz), which is what lets
    the rasteriser decide whole pixels from their centre and sample only the edge pixels.
    """

    def __init__(self, distance, bounds):
        self.distance, self.bounds = distance, bounds

    def grown(self, amount):
        x0, y0, x1, y1 = self.bounds
        return Shape(lambda x, y: self.distance(x, y) - amount,
                     (x0 - amount, y0 - amount, x1 + amount, y1 + amount))

    def moved(self, dx, dy):
        x0, y0, x1, y1 = self.bounds
        return Shape(lambda x, y: self.distance(x - dx, y - dy),
                     (x0 + dx, y0 + dy, x1 + dx, y1 + dy))


def union(*shapes):
    return Shape(lambda x, y: min(s.distance(x, y) for s in shapes),
                 (min(s.bounds[0] for s in shapes), min(s.bounds[1] for s in shapes),
                  max(s.bounds[2] for s in shapes), max(s.bounds[3] for s in shapes)))


def disc(cx, cy, radius):
    return Shape(lambda x, y: math.hypot(x - cx, y - cy) - radius,
                 (cx - radius, cy - radius, cx + radius, cy + radius))


def ring(cx, cy, radius, width):
    outer = radius + width / 2
    return Shape(lambda x, y: abs(math.hypot(x - cx, y - cy) - radius) - width / 2,
                 (cx - outer, cy - outer, cx + outer, cy + outer))


def segment_distance(x, y, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0.0 else clamp(((x - ax) * dx + (y - ay) * dy) / length2)
    return math.hypot(x - ax - dx * t, y - ay - dy * t)


def stroke(points, width):
    """A polyline drawn with round caps and joins."""
    segments = list(zip(points, points[1:])) or [(points[0], points[0])]
    half = width / 2

    def distance(x, y):
        return min(segment_distance(x, y, a[0], a[1], b[0], b[1]) for a, b in segments) - half

    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return Shape(distance, (min(xs) - half, min(ys) - half, max(xs) + half, max(ys) + half))


def polygon(points):
    """A filled polygon (even-odd rule)."""
    edges = list(zip(points, points[1:] + points[:1]))

    def distance(x, y):
        nearest = min(segment_distance(x, y, a[0], a[1], b[0], b[1]) for a, b in edges)
        inside = False
        for (ax, ay), (bx, by) in edges:
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                inside = not inside
        return -nearest if inside else nearest

    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return Shape(distance, (min(xs), min(ys), max(xs), max(ys)))


def rounded_rect(x0, y0, x1, y1, radius):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius

    def distance(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - radius

    return Shape(distance, (x0, y0, x1, y1))


def outline(shape, width):
    """The band of the given width centred on the shape's edge."""
    return Shape(lambda x, y: abs(shape.distance(x, y)) - width / 2, shape.grown(width / 2).bounds)


def arc_points(cx, cy, rx, ry, start, end, count=48):
    """Points of an elliptic arc; angles in degrees from the right, growing clockwise (y down)."""
    result = []
    for i in range(count + 1):
        angle = math.radians(start + (end - start) * i / count)
        result.append((cx + rx * math.cos(angle), cy + ry * math.sin(angle)))
    return result


def rasterise(shape, width, height, scale, samples=5):
    """Coverage of a shape as a list of (pixel index, coverage), supersampled at the edges."""
    half_diagonal = 0.7072 / scale
    offsets = [(i + 0.5) / samples for i in range(samples)]
    total = samples * samples
    coverage = []
    for px, py in pixel_range(shape.bounds, width, height, scale):
        centre = shape.distance((px + 0.5) / scale, (py + 0.5) / scale)
        if centre >= half_diagonal:
            continue
        if centre <= -half_diagonal:
            coverage.append((py * width + px, 1.0))
            continue
        inside = sum(1 for oy in offsets for ox in offsets
                     if shape.distance((px + ox) / scale, (py + oy) / scale) < 0.0)
        if inside:
            coverage.append((py * width + px, inside / total))
    return coverage


def sample_field(width, height, field, samples=4):
    """Averages field(x, y) (pixel units) over samples x samples points of every pixel."""
    offsets = [(i + 0.5) / samples for i in range(samples)]
    total = samples * samples
    return [sum(field(px + ox, py + oy) for oy in offsets for ox in offsets) / total
            for py in range(height) for px in range(width)]


# ----------------------------------------------------------------------------------------------
# Brushes: white, only alpha varies, so a premultiplied decode gives r = g = b = a

def white_alpha_png(size, alphas):
    rgba = bytearray()
    for alpha in alphas:
        rgba += bytes((255, 255, 255, round(clamp(alpha) * 255)))
    return encode_png(size, size, rgba)


def hard_brush_alpha(distance, radius, rim):
    """Opaque inside, falling smoothly to 0 over the outer rim pixels of the spot."""
    return smoothstep(radius, radius - rim, distance)


def glow_alpha(distance, radius):
    """A wide soft falloff, 1 at the centre and 0 at the radius, flat at both ends. Wide enough
    that the faint halo pass still adds up to a visible glow far from the stroke."""
    if distance >= radius:
        return 0.0
    return (1.0 - (distance / radius) ** 2) ** 2


def make_hard_brush(rim):
    size, centre, radius = 64, 32.0, 31.5
    alphas = sample_field(size, size, lambda x, y: hard_brush_alpha(
        math.hypot(x - centre, y - centre), radius, rim))
    return white_alpha_png(size, alphas)


def make_glow_brush():
    size, centre = 128, 64.0
    alphas = sample_field(size, size, lambda x, y: glow_alpha(
        math.hypot(x - centre, y - centre), 63.5))
    return white_alpha_png(size, alphas)


def make_particle_brush():
    size = 128
    alphas = [0.0] * (size * size)
    for index, cover in rasterise(disc(64.0, 64.0, 62.0), size, size, 1.0):
        alphas[index] = cover
    return white_alpha_png(size, alphas)


def make_brushes():
    write_file(os.path.join(BUNDLE, "hardBrush64_7.png"), make_hard_brush(7.0))
    write_file(os.path.join(BUNDLE, "hardBrush64_5.png"), make_hard_brush(5.0))
    write_file(os.path.join(BUNDLE, "glowspotHD3.png"), make_glow_brush())
    write_file(os.path.join(BUNDLE, "Particle128Hard.png"), make_particle_brush())


# ----------------------------------------------------------------------------------------------
# WAV writer and sounds: 16-bit mono 44100 Hz, peaks at about -6 dBFS

RATE = 44100
PEAK = 0.5  # -6 dBFS


def write_wav(path, samples):
    """Normalises the samples to PEAK, fades the ends against clicks and writes 16-bit PCM."""
    fade = int(0.003 * RATE)
    samples = list(samples)
    for i in range(min(fade, len(samples) // 2)):
        gain = i / fade
        samples[i] *= gain
        samples[-1 - i] *= gain
    loudest = max(abs(s) for s in samples) or 1.0
    frames = b"".join(struct.pack("<h", round(clamp(s / loudest * PEAK, -1.0, 1.0) * 32767))
                      for s in samples)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)
    print("wrote", os.path.relpath(path, os.path.dirname(RESOURCES)))


def noise(seed, count):
    rng = random.Random(seed)
    return [rng.random() * 2.0 - 1.0 for _ in range(count)]


def low_pass(samples, cutoff):
    """One-pole low-pass filter."""
    k = 1.0 - math.exp(-2.0 * math.pi * cutoff / RATE)
    out, state = [], 0.0
    for s in samples:
        state += k * (s - state)
        out.append(state)
    return out


def high_pass(samples, cutoff):
    low = low_pass(samples, cutoff)
    return [s - l for s, l in zip(samples, low)]


def decay(t, time_constant, attack=0.001):
    """An envelope rising over attack seconds, then falling exponentially."""
    return min(1.0, t / attack) * math.exp(-t / time_constant)


def make_chalk_tick():
    """About 60 ms: a bright click and a few grains of scratch."""
    count = int(0.06 * RATE)
    grit = high_pass(low_pass(noise(2, count), 9000.0), 2500.0)
    rng = random.Random(20)
    grains = [(rng.uniform(0.004, 0.04), rng.uniform(0.3, 0.8)) for _ in range(5)]
    out = []
    for i, s in enumerate(grit):
        t = i / RATE
        envelope = decay(t, 0.008, 0.0005)
        for start, level in grains:
            if t >= start:
                envelope += level * decay(t - start, 0.003, 0.0003)
        ping = 0.25 * math.sin(2 * math.pi * 3400.0 * t) * decay(t, 0.006)
        out.append(s * envelope + ping)
    return out


def make_eraser_rub():
    """About 200 ms: band-limited noise that swells with two strokes of the eraser."""
    count = int(0.2 * RATE)
    rub = high_pass(low_pass(low_pass(noise(3, count), 1800.0), 2400.0), 250.0)
    out = []
    for i, s in enumerate(rub):
        t = i / RATE
        strokes = 0.35 + 0.65 * math.sin(math.pi * t / 0.1) ** 2
        envelope = smoothstep(0.0, 0.02, t) * smoothstep(0.2, 0.15, t)
        out.append(s * strokes * envelope)
    return out


def make_chalk_pickup():
    """About 120 ms: a small tap and a short wooden knock."""
    count = int(0.12 * RATE)
    tap = high_pass(noise(5, count), 1500.0)
    out = []
    for i, s in enumerate(tap):
        t = i / RATE
        pitch = 820.0 + 120.0 * math.exp(-t / 0.01)
        phase = 2 * math.pi * pitch * t
        knock = (math.sin(phase) + 0.35 * math.sin(2.4 * phase)) * decay(t, 0.022)
        out.append(0.6 * s * decay(t, 0.003, 0.0003) + knock)
    return out


def make_duster_pickup():
    """About 150 ms: a soft low thud with dull felt noise."""
    count = int(0.15 * RATE)
    felt = low_pass(low_pass(noise(7, count), 700.0), 900.0)
    loudest = max(abs(s) for s in felt)
    out, phase = [], 0.0
    for i, s in enumerate(felt):
        t = i / RATE
        phase += 2 * math.pi * (75.0 + 60.0 * math.exp(-t / 0.03)) / RATE
        thud = math.sin(phase) * decay(t, 0.04, 0.004)
        out.append(thud + 0.5 * (s / loudest) * decay(t, 0.03, 0.003))
    return out


def make_sounds():
    write_wav(os.path.join(BUNDLE, "chalk2.wav"), make_chalk_tick())
    write_wav(os.path.join(BUNDLE, "erase3.wav"), make_eraser_rub())
    write_wav(os.path.join(BUNDLE, "pickupChalk5.wav"), make_chalk_pickup())
    write_wav(os.path.join(BUNDLE, "puckupDuster.wav"), make_duster_pickup())


# ----------------------------------------------------------------------------------------------
# Pen indicator buttons: 48 x 48 design units, glossy and round; the selected one is lit

PEN_BUTTONS = [  # (file name stem, pen colour)
    ("Blue Button", (0.0, 0.0, 0.9)),
    ("Yellow Button", (0.9, 0.9, 0.0)),
    ("Red Button", (0.9, 0.0, 0.0)),
    ("Green Button", (0.0, 0.9, 0.0)),
    ("pink button", (0.86, 0.544, 0.677)),
    ("orange button", (0.8, 0.52, 0.01)),
]

BUTTON_CENTRE = 24.0
BUTTON_RADIUS = 16.5


def button_body_shade(colour, lit):
    """Radial shading lit from the upper left: lighter towards the light, deep at the edge."""
    if lit:
        light, deep = mix(colour, WHITE, 0.45), mix(colour, BLACK, 0.25)
    else:
        light, deep = mix(mix(colour, WHITE, 0.2), BLACK, 0.1), mix(colour, BLACK, 0.6)

    def shade(x, y):
        t = math.hypot(x - 20.0, y - 19.0) / (BUTTON_RADIUS * 1.35)
        return mix(light, deep, smoothstep(0.0, 1.0, t)) + (1.0,)

    return shade


def paint_outer_glow(canvas, colour):
    glow = mix(colour, WHITE, 0.35)

    def field(x, y):
        d = math.hypot(x - BUTTON_CENTRE, y - BUTTON_CENTRE) - BUTTON_RADIUS
        if d < -1.0:
            return None
        return glow + (0.9 * math.exp(-(max(d, 0.0) / 3.2) ** 2) * smoothstep(7.5, 5.5, d),)

    canvas.paint_field((0, 0, 48, 48), field)


def paint_gloss(canvas):
    """A soft highlight over the upper half and a small specular spot."""
    c, r = BUTTON_CENTRE, BUTTON_RADIUS
    gloss = polygon(arc_points(c, c - r * 0.42, r * 0.72, r * 0.46, 0.0, 360.0, 64)[:-1])
    top = c - r * 0.9
    canvas.paint(rasterise(gloss, canvas.width, canvas.height, canvas.scale),
                 lambda x, y: WHITE + (0.5 * smoothstep(c - r * 0.05, top, y),))
    canvas.paint_field((c - 12, c - 16, c, c - 4), lambda x, y: WHITE + (
        0.85 * math.exp(-((x - 18.5) ** 2 + (y - 14.0) ** 2) / 3.2),))


def make_button(colour, lit, scale):
    size = round(48 * scale)
    canvas = Canvas(size, size, scale)
    c, r = BUTTON_CENTRE, BUTTON_RADIUS
    if lit:
        paint_outer_glow(canvas, colour)
    else:
        canvas.paint(rasterise(disc(c, c + 0.8, r + 0.6), size, size, scale), BLACK + (0.45,))
    canvas.paint(rasterise(disc(c, c, r), size, size, scale), button_body_shade(colour, lit))
    if lit:
        canvas.paint(rasterise(ring(c, c, r - 0.8, 1.6), size, size, scale),
                     mix(colour, WHITE, 0.75) + (0.95,))
    else:
        canvas.paint(rasterise(ring(c, c, r - 0.5, 1.0), size, size, scale),
                     mix(colour, BLACK, 0.7) + (0.7,))
    paint_gloss(canvas)
    return canvas.to_png()


def make_buttons():
    for stem, colour in PEN_BUTTONS:
        for lit, suffix in ((False, ""), (True, "Sel")):
            for scale, density in ((1, ""), (2, "@2x")):
                name = stem + suffix + density + ".png"
                write_file(os.path.join(BUNDLE, name), make_button(colour, lit, scale))


# ----------------------------------------------------------------------------------------------
# Command icons: light line glyphs on transparent, 48 x 48 design units

GLYPH_COLOUR = (0.94, 0.94, 0.94, 1.0)
LINE = 3.0


def undo_glyph():
    hook = [(15.0, 18.0), (27.0, 18.0)] + arc_points(27.0, 27.0, 9.0, 9.0, -90.0, 90.0, 24) \
        + [(19.0, 36.0)]
    head = [(20.0, 11.5), (13.5, 18.0), (20.0, 24.5)]
    return union(stroke(hook, LINE), stroke(head, LINE))


def clear_glyph():
    lid = stroke([(11.0, 14.5), (37.0, 14.5)], LINE)
    handle = stroke([(19.5, 14.5), (20.5, 10.0), (27.5, 10.0), (28.5, 14.5)], 2.5)
    can = stroke([(14.5, 18.5), (16.5, 38.0), (31.5, 38.0), (33.5, 18.5)], LINE)
    slats = [stroke([(x, 22.0), (x + shift, 33.5)], 2.2)
             for x, shift in ((20.5, 0.4), (24.0, 0.0), (27.5, -0.4))]
    return union(lid, handle, can, *slats)


def replay_glyph():
    """A play triangle inside a circular arrow that turns anticlockwise, its head at the top."""
    c, r, start, end = 24.0, 14.0, -80.0, 215.0
    circle = stroke(arc_points(c, c, r, r, start, end, 60), LINE)
    angle = math.radians(start)
    base = (c + r * math.cos(angle), c + r * math.sin(angle))
    travel = (math.sin(angle), -math.cos(angle))  # tangent pointing to smaller angles
    radial = (math.cos(angle), math.sin(angle))

    def at(along, across):
        return (base[0] + travel[0] * along + radial[0] * across,
                base[1] + travel[1] * along + radial[1] * across)

    head = polygon([at(6.0, 0.0), at(-1.0, 5.5), at(-1.0, -5.5)])
    play = polygon([(20.5, 17.5), (31.0, 24.0), (20.5, 30.5)]).grown(0.6)
    return union(circle, head.grown(0.4), play)


def save_glyph():
    body = outline(rounded_rect(8.5, 15.5, 39.5, 37.0, 3.5), LINE)
    top = stroke([(17.0, 15.5), (19.5, 11.0), (28.5, 11.0), (31.0, 15.5)], LINE)
    lens = ring(24.0, 26.0, 6.0, LINE)
    flash = disc(34.0, 20.5, 1.6)
    return union(body, top, lens, flash)


def website_glyph():
    c, r = 24.0, 14.5
    globe = ring(c, c, r, LINE)
    meridian = stroke(arc_points(c, c, 6.5, r, 0.0, 360.0, 48), 2.2)
    axis = stroke([(c, c - r), (c, c + r)], 2.2)
    equator = stroke([(c - r, c), (c + r, c)], 2.2)
    offset, half = 7.5, math.sqrt(r * r - 7.5 * 7.5)
    parallels = [stroke([(c - half, c + dy), (c + half, c + dy)], 2.0) for dy in (-offset, offset)]
    return union(globe, meridian, axis, equator, *parallels)


def drawings_glyph():
    """Four picture frames in a grid, one holding a little stroke: the gallery of drawings."""
    frames = [outline(rounded_rect(x, y, x + 13.0, y + 13.0, 2.5), 2.6)
              for x in (9.5, 25.5) for y in (9.5, 25.5)]
    squiggle = stroke([(12.5, 19.0), (15.0, 14.5), (17.5, 17.5), (19.5, 13.0)], 2.0)
    return union(*frames, squiggle)


COMMAND_ICONS = [("undo", undo_glyph), ("clear", clear_glyph), ("replay", replay_glyph),
                 ("save", save_glyph), ("website", website_glyph), ("drawings", drawings_glyph)]


def make_icon(glyph, scale):
    size = round(48 * scale)
    canvas = Canvas(size, size, scale)
    # A faint dark shadow keeps the glyph readable where bright strokes show through the panel.
    canvas.paint(rasterise(glyph.grown(0.8).moved(0.0, 0.8), size, size, scale), BLACK + (0.4,))
    canvas.paint(rasterise(glyph, size, size, scale), GLYPH_COLOUR)
    return canvas.to_png()


def make_command_icons():
    for name, build in COMMAND_ICONS:
        glyph = build()
        for scale, density in ((1, ""), (2, "@2x")):
            write_file(os.path.join(BUNDLE, name + density + ".png"), make_icon(glyph, scale))


# ----------------------------------------------------------------------------------------------
# Glowing strokes drawn as the board draws them: rows of soft dots in three passes
# (a wide additive halo, a coloured body, a near-white core)

def profile_table(profile, steps=512):
    """Brush alpha by squared normalised distance, for fast look-up while stamping."""
    return [profile(math.sqrt(i / steps)) for i in range(steps + 1)]


HALO_TABLE = profile_table(lambda u: glow_alpha(u, 1.0))
BODY_TABLE = profile_table(lambda u: hard_brush_alpha(u * 32.0, 31.5, 7.0))


def resample(points, spacing):
    """Points spaced evenly along a polyline."""
    result = [points[0]]
    carry = 0.0
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        length = math.hypot(bx - ax, by - ay)
        position = spacing - carry
        while position <= length:
            t = position / length
            result.append((ax + (bx - ax) * t, ay + (by - ay) * t))
            position += spacing
        carry = length - (position - spacing)
    return result


def catmull_rom(points, steps=16):
    """A smooth curve through the given points."""
    padded = [points[0]] + list(points) + [points[-1]]
    curve = []
    for i in range(1, len(padded) - 2):
        p0, p1, p2, p3 = padded[i - 1:i + 3]
        for step in range(steps):
            t = step / steps
            t2, t3 = t * t, t * t * t
            curve.append(tuple(0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2
                                      + (-a + 3 * b - 3 * c + d) * t3)
                               for a, b, c, d in zip(p0, p1, p2, p3)))
    curve.append(points[-1])
    return curve


def stamp(canvas, x, y, diameter, colour, alpha, table, additive):
    """One dot: a brush modulated by the colour, blended additively or source-over.

    Additive dots add colour * alpha * t^2 for a brush texel t, as the board's premultiplied
    brush does; source-over dots mix in the plain colour with alpha * t, which avoids the dark
    fringe that the board's premultiplied body leaves between widely spaced dots.
    """
    scale = canvas.scale
    cx, cy, radius = x * scale, y * scale, diameter * scale / 2
    steps = len(table) - 1
    inverse = steps / (radius * radius)
    width = canvas.width
    r, g, b = colour
    x0, x1 = max(0, int(cx - radius)), min(width, int(cx + radius) + 1)
    for py in range(max(0, int(cy - radius)), min(canvas.height, int(cy + radius) + 1)):
        dy2 = (py + 0.5 - cy) ** 2
        row = py * width
        for px in range(x0, x1):
            u2 = ((px + 0.5 - cx) ** 2 + dy2) * inverse
            if u2 >= steps:
                continue
            t = table[int(u2)]
            if t <= 0.0:
                continue
            index = row + px
            if additive:
                weight = alpha * t * t
                canvas.r[index] += r * weight
                canvas.g[index] += g * weight
                canvas.b[index] += b * weight
            else:
                a = alpha * t
                keep = 1.0 - a
                canvas.r[index] = r * a + canvas.r[index] * keep
                canvas.g[index] = g * a + canvas.g[index] * keep
                canvas.b[index] = b * a + canvas.b[index] * keep


def glow_stroke(canvas, points, colours, width):
    """Draws one glowing stroke; colours is one colour or a function of the position 0 to 1.

    width is the body's diameter in design units; the halo is wider and the core narrower, and
    the halo is a little stronger than the board's so that it shows at the picture's small size.
    Dots are laid wider apart than the board's one per unit, with alphas raised to match.
    """
    colour_at = colours if callable(colours) else (lambda _: colours)
    passes = [  # (diameter, spacing, alpha per board unit, table, additive, colour)
        (width * 2.8, width / 8, 0.08, HALO_TABLE, True, None),
        (width, width / 12, 0.2, BODY_TABLE, False, None),
        (width * 0.4, width / 16, 0.6, BODY_TABLE, False, (0.95, 0.95, 0.95)),
    ]
    board_units = 32.0 / width  # the board's body sprite is 32 units wide
    for diameter, spacing, alpha, table, additive, fixed in passes:
        dots = resample(points, spacing)
        per_dot = alpha * spacing * board_units
        if not additive:
            per_dot = 1.0 - (1.0 - alpha) ** (spacing * board_units)
        for i, (x, y) in enumerate(dots):
            colour = fixed or colour_at(i / max(1, len(dots) - 1))
            stamp(canvas, x, y, diameter, colour, per_dot, table, additive)


def gradient(stops):
    """A colour function of 0 to 1 interpolating evenly spaced colour stops."""
    def colour_at(t):
        position = t * (len(stops) - 1)
        i = min(int(position), len(stops) - 2)
        return mix(stops[i], stops[i + 1], position - i)
    return colour_at


YELLOW, RED, BLUE = (0.9, 0.9, 0.0), (0.9, 0.0, 0.0), (0.0, 0.0, 0.9)
GREEN, PINK, ORANGE = (0.0, 0.9, 0.0), (0.86, 0.544, 0.677), (0.8, 0.52, 0.01)
PALE = (0.55, 0.7, 1.0)


# ----------------------------------------------------------------------------------------------
# Launch picture: 320 x 480 design units

LETTERS = {  # polylines on a 4 x 6 grid, y down
    "M": [[(0, 6), (0, 0), (2, 3.6), (4, 0), (4, 6)]],
    "U": [[(0, 0), (0, 4)] + arc_points(2, 4, 2, 2, 180, 0, 16)[1:] + [(4, 0)]],
    "R": [[(0, 6), (0, 0), (2.4, 0)] + arc_points(2.4, 1.6, 1.6, 1.6, -90, 90, 16)[1:]
          + [(0, 3.2)], [(1.9, 3.2), (4, 6)]],
    "V": [[(0, 0), (2, 6), (4, 0)]],
    "A": [[(0, 6), (2, 0), (4, 6)], [(0.8, 3.8), (3.2, 3.8)]],
    "L": [[(0, 0), (0, 6), (3.6, 6)]],
    "E": [[(3.6, 0), (0, 0), (0, 6), (3.6, 6)], [(0, 3), (2.9, 3)]],
}


def word_strokes(word, left, top, cell, gap):
    """The word's letters as polylines in design units; cell is the size of one grid unit."""
    strokes = []
    for n, letter in enumerate(word):
        x0 = left + n * (4 * cell + gap)
        for line in LETTERS[letter]:
            strokes.append([(x0 + x * cell, top + y * cell) for x, y in line])
    return strokes


def word_width(word, cell, gap):
    return len(word) * 4 * cell + (len(word) - 1) * gap


def launch_swooshes():
    """A looping flourish in the warm pen colours over a cooler wave."""
    flourish = [(34, 282), (85, 242), (140, 225), (186, 198), (192, 160), (166, 142), (140, 158),
                (146, 196), (185, 220), (232, 212), (268, 178), (292, 128)]
    wave = [(46, 302), (110, 270), (170, 266), (230, 256), (288, 226)]
    return [
        (catmull_rom(wave), gradient([PINK, BLUE]), 6.0),
        (catmull_rom(flourish), gradient([RED, ORANGE, YELLOW]), 9.0),
    ]


def make_launch(scale):
    canvas = Canvas(round(320 * scale), round(480 * scale), scale)
    canvas.fill(BLACK)
    for points, colours, width in launch_swooshes():
        glow_stroke(canvas, points, colours, width)
    cell, gap = 6.0, 9.0
    left = (320 - word_width("MURVALE", cell, gap)) / 2
    for line in word_strokes("MURVALE", left, 334.0, cell, gap):
        glow_stroke(canvas, line, PALE, 5.0)
    return canvas.to_png()


def make_launch_pictures():
    write_file(os.path.join(BUNDLE, "launch.png"), make_launch(1))
    write_file(os.path.join(BUNDLE, "launch@2x.png"), make_launch(2))


# ----------------------------------------------------------------------------------------------
# Application icon: a glowing swirl on a dark rounded square, 256 x 256 design units

ICON_SIZES = (16, 32, 48, 64, 128, 256)


def swirl_points():
    """An outward spiral around the centre, ending in a sweep to the lower right."""
    points = []
    for i in range(161):
        t = i / 160
        angle = math.radians(200 + 520 * t)
        radius = 14 + 72 * t
        points.append((128 + radius * math.cos(angle), 124 + radius * math.sin(angle)))
    return points


def make_app_icon(size):
    scale = size / 256
    canvas = Canvas(size, size, scale)
    canvas.fill(BLACK)
    canvas.paint_field((0, 0, 256, 256), lambda x, y: mix((0.12, 0.14, 0.2), (0.03, 0.035, 0.05),
                                                          y / 256) + (1.0,))
    square = rounded_rect(8, 8, 248, 248, 52)
    canvas.paint(rasterise(outline(square.grown(-3), 2.5), size, size, scale), WHITE + (0.1,))
    # Small icons get a bolder stroke so that the swirl still reads at 16 and 32 pixels.
    width = 22.0 * max(1.0, (48.0 / size) ** 0.5)
    glow_stroke(canvas, swirl_points(), gradient([BLUE, PINK, ORANGE, YELLOW]), width)
    canvas.mask(rasterise(square, size, size, scale))
    return canvas.to_png()


def make_app_icons():
    for size in ICON_SIZES:
        png = make_app_icon(size)
        write_file(os.path.join(ICONS, "%dx%d" % (size, size), "apps", "murvale.png"), png)
        if size == 256:
            write_file(os.path.join(BUNDLE, "AppIcon.png"), png)


def main():
    make_brushes()
    make_sounds()
    make_buttons()
    make_command_icons()
    make_launch_pictures()
    make_app_icons()


if __name__ == "__main__":
    main()
