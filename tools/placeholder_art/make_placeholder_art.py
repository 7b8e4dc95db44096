#!/usr/bin/env python3
"""Draws the placeholder art: assets/sprites/<sprite name>.png for every sprite
the pasta street, its level screen, the result screen, the main menu and the
maps use, as flat icons that read at phone and desktop sizes.

Each name gets a kind from its words (pan, plate, cup, tray, jar, bin, coin,
star, customer ...) that fixes its silhouette, and a state from its words
(raw, cooked, burnt, red or white sauce, empty or full, locked, a mood) that
fixes its colours. Upgrade levels ("_0" to "_3") show as pips. No sprite
carries lettering: the screens put their own localised labels over buttons,
so a button is a plain coloured face, an icon is a pictogram (a map, a gear,
a trophy, a lock, a gift, a question mark ...), a flag has its country's
colours, and a customer's mood is a face from happy to furious.

Sizes: a sprite file's pixel size is its size in the world (100 pixels per
unit), so a street's sprites take the size the street gave their
placeholders: the pasta street's in sprites.tsv beside this script, every
later street's in streets/Street<id>.tsv (what its scene and kitchen bind,
listed by --collect). Everything else keeps the placeholder's 100 x 100, or
for screen pictures a size of the proportions it is drawn at.

Standard library only. Usage:
  tools/placeholder_art/make_placeholder_art.py            # draw the shared sprites
  tools/placeholder_art/make_placeholder_art.py --collect BUILD_DIR --all-streets
      # first re-list every street's sprites with placeholder_art_collect
      # (built in BUILD_DIR by the dev preset), then draw the shared art and
      # every street's; then pack the bundles (below)
  tools/placeholder_art/make_placeholder_art.py --list     # only print the names
  tools/placeholder_art/make_placeholder_art.py --street 2 # draw one street's kitchen art

A street past the pasta street has its own sprite list: the names of its
kitchen art table (assets/resources/KitchenArt/Street<id>.json) and those of
streets/Street<id>.txt beside this script (the names its kitchen binds by
itself). A street without a content bundle ships its art with the game
(assets/sprites); a bundled street's art is drawn into the source folder of
its bundle (assets/content-src/StreetAssets/Android/assetCity<id + 1>), which
tarvello_bundle_builder packs into assets/content for the content server.
"""

import argparse
import json
import math
import os
import re
import struct
import subprocess
import sys
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "assets", "sprites")
TABLE = os.path.join(HERE, "sprites.tsv")

# Source folders whose literals name sprites of the screens on the way to and
# through the pasta street.
SCAN = [
    "src/scenes/pastastreet", "src/scenes/level", "src/scenes/startup", "src/scenes/maps", "src/scenes/result",
    "src/scenes/settings", "src/scenes/pause", "src/scenes/viewkit", "src/progression/results",
    "src/gameplay/customers", "src/gameplay/appliances/beverage", "src/ui/rewards", "src/ui/hud",
    "src/app/menusystem", "src/app/settings", "src/progression/levelmap", "src/progression/citymap",
    "src/app/mainmenu", "src/ui/views", "src/scenes/demo", "src/scenes/tutorial", "src/scenes/streakviews",
    "src/scenes/voredviews", "src/scenes/towerviews", "src/events/tower/ui", "src/scenes/chefviews",
    "src/scenes/starjarviews", "src/scenes/dailyquests", "src/scenes/mergeviews", "src/scenes/wallet",
    "src/scenes/campaignviews",
    "src/scenes/dailychallengeviews",
]
SPRITE_CALL = re.compile(r"Sprites::(?:Get|Find)\(|\bArt\(|Table\(|Picture(?:Button)?\(|\bLevel\(|Numbered\(|\bLook\(|"
                         r"TapTarget\(|SpriteObject\(|kFlagSprites|\"Flag_\w+\"|\"VoredIcon_\w+\"|Sprite\w*\s*=|Name\s*=|string_view k\w+ = \"Mood_")
LITERAL = re.compile(r'"([A-Z][A-Za-z0-9]*(?:_[A-Za-z0-9]+)*_?)"')
NUMBERED = re.compile(r'Numbered\("([A-Za-z0-9_]+)"')
LEVELLED = re.compile(r'Level\("([A-Za-z0-9_]+)"')
# A HUD button's picture: its third argument (the first names the object).
HUD_BUTTON = re.compile(r'HudButton\("[^"]*", [^,]*, "([A-Za-z0-9_]+)"')
# Words that are object names or keys, not sprites, among the literals.
NOT_SPRITES = {"Kitchen", "KitchenManager", "Item", "Body", "Figure", "Face", "Bar", "Frame", "Picture", "Icon",
               "Header", "Button", "Indicator", "Gold", "Gems", "Gift", "Flag", "Counter", "Customer", "Demo",
               "Street", "Item_Sauce", "Lock_City", "Play_City", "Girl", "HourGlass", "DragHint", "Tapping_Hand",
               "Tapping_Hand2"}


# --- Finding the names ------------------------------------------------------------------------------

def scan_sources():
    names = set()
    for folder in SCAN:
        path = os.path.join(ROOT, folder)
        if not os.path.isdir(path):
            continue
        for base, _, files in os.walk(path):
            for f in files:
                if not f.endswith((".cpp", ".h")):
                    continue
                with open(os.path.join(base, f), encoding="utf-8") as src:
                    for line in src:
                        names.update(HUD_BUTTON.findall(line))
                        if not SPRITE_CALL.search(line):
                            continue
                        for stem in NUMBERED.findall(line):
                            names.update("%s%02d" % (stem, n) for n in range(0, 25))
                        for stem in LEVELLED.findall(line):
                            names.update("%s%d" % (stem, n) for n in range(4))
                        for lit in LITERAL.findall(line):
                            if lit.endswith("_"):  # a stem the code numbers by upgrade level
                                if len(lit) > 3:
                                    names.update("%s%d" % (lit, n) for n in range(4))
                            elif lit not in NOT_SPRITES:
                                names.add(lit)
    return names


# The streets past the pasta street whose art is drawn here: where each
# street's art goes (None: packaged with the game, else its content bundle).
STREET_BUNDLES = {1: None, 2: "assetCity3", 3: "assetCity4", 4: "assetCity5", 5: "assetCity6", 6: None,
                  7: "assetCity8", 8: "assetCity9", 9: "assetCity10", 10: "assetCity11", 11: "assetCity12",
                  12: "assetCity13", 13: "assetCity14", 14: "assetCity15", 15: "assetCity16", 16: "assetCity17",
                  17: "assetCity18", 18: "assetCity19", 19: "assetCity20", 20: "assetCity21",
                  # The festival truck: the last street slot's bundle.
                  24: "assetCity24"}
STREET_LISTS = os.path.join(HERE, "streets")
BUNDLE_SOURCES = os.path.join(ROOT, "assets", "content-src", "StreetAssets", "Android")


def street_out(street):
    bundle = STREET_BUNDLES[street]
    return OUT if bundle is None else os.path.join(BUNDLE_SOURCES, bundle)


# File pixel sizes a street's list file gives its names ("name w h"): what
# the street draws smaller or larger than the placeholder's 100 x 100.
STREET_SIZES = {}


def street_names(street):
    """A street's sprite list: its kitchen art table and its list file."""
    names = kitchen_art_names(street)
    path = os.path.join(STREET_LISTS, "Street%d.txt" % street)
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for line in f:
                name = line.rstrip("\n")
                if not name.strip() or name.startswith("#"):
                    continue
                # A name may hold blanks; two numbers after it are its size.
                parts = name.rsplit(None, 2)
                if len(parts) == 3 and parts[1].isdigit() and parts[2].isdigit():
                    name = parts[0]
                    STREET_SIZES[name] = (int(parts[1]), int(parts[2]))
                names.add(name)
    return names


def kitchen_art_names(street=0):
    names = set()
    path = os.path.join(ROOT, "assets", "resources", "KitchenArt", "Street%d.json" % street)
    if not os.path.exists(path):
        return names

    def walk(v):
        if isinstance(v, str):
            names.add(v)
        elif isinstance(v, list):
            for x in v:
                walk(x)
        elif isinstance(v, dict):
            for x in v.values():
                walk(x)

    with open(path, encoding="utf-8") as f:
        walk(json.load(f).get("sprites", {}))
    return names


MERGE_DOCUMENT = os.path.join(ROOT, "assets", "content", "EventAssets", "MergeEvent", "Data", "v1",
                              "MergeEventCoreData.json")


def merge_dish_names():
    """The merge event's dish pictures, "MergeDish_<id>_<level>": every kind the
    shipped events' levels ask for, from level 0 up to the highest one asked."""
    if not os.path.exists(MERGE_DOCUMENT):
        return set()
    with open(MERGE_DOCUMENT, encoding="utf-8") as f:
        document = json.load(f)
    highest = {}
    for event in document.get("events", []):
        for level in event.get("levels", {}).get("levels", []):
            for asked in level.get("askProbability", []):
                highest[asked["id"]] = max(highest.get(asked["id"], 0), asked.get("level", 0))
    return {"MergeDish_%s_%d" % (dish, n) for dish, top in highest.items() for n in range(top + 1)}


def read_table(path=TABLE):
    """name -> (pixel w, pixel h, drawn w, drawn h, on the screen canvas)"""
    table = {}
    if not os.path.exists(path):
        return table
    with open(path, encoding="utf-8") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) >= 5 and not line.startswith("#"):
                table[parts[0]] = (int(parts[1]), int(parts[2]), int(parts[3]), int(parts[4]),
                                   len(parts) > 5 and parts[5] == "ui")
    return table


TABLE_HEADER = ("# Written by make_placeholder_art.py --collect: name, file pixels (w, h), drawn pixels on the\n"
                "# 1280 x 720 screen (w, h), 'ui' for a screen picture (any file size) else 'world'.\n")


def street_table_path(street):
    return os.path.join(STREET_LISTS, "Street%d.tsv" % street)


def run_collector(build_dir, names, table, street=None, foreign=frozenset()):
    tool = os.path.join(build_dir, "tools", "placeholder_art", "placeholder_art_collect")
    if not os.path.exists(tool):
        sys.exit("no %s: build the target placeholder_art_collect first" % tool)
    with tempfile.TemporaryDirectory() as tmp:
        candidates = os.path.join(tmp, "candidates.txt")
        with open(candidates, "w", encoding="utf-8") as f:
            f.write("\n".join(sorted(names)) + "\n")
        out = os.path.join(tmp, "sprites.tsv")
        env = dict(os.environ, TARVELLO_ASSETS=os.path.join(ROOT, "assets"))
        cmd = [tool, out, candidates] + ([] if street is None else ["--street", str(street)])
        subprocess.run(cmd, check=True, cwd=ROOT, env=env, stdout=subprocess.DEVNULL)
        new = {n: row for n, row in read_table(out).items() if n not in foreign}
    # A name the run did not reach (a level not bought in it) keeps the size
    # an earlier run listed.
    rows = read_table(table)
    rows.update(new)
    with open(table, "w", encoding="utf-8") as f:
        f.write(TABLE_HEADER)
        for name in sorted(rows):
            w, h, dw, dh, ui = rows[name]
            f.write("%s\t%d\t%d\t%d\t%d\t%s\n" % (name, w, h, dw, dh, "ui" if ui else "world"))


def collect(build_dir, names):
    """The pasta street's table (sprites.tsv), then one table per later street
    (streets/Street<id>.tsv): the size its layout gives every picture its
    scene and kitchen bind."""
    run_collector(build_dir, names, TABLE)
    lists = {street: street_names(street) for street in STREET_BUNDLES}
    for street in sorted(STREET_BUNDLES):
        # Another street's own picture the scene draws by that street's name
        # (a plate the level's screens bind for the street before it) is
        # drawn at no size of this street's: its art is the other street's.
        foreign = set().union(*(lists[s] for s in lists if s != street)) - lists[street] - names
        run_collector(build_dir, lists[street], street_table_path(street), street, foreign)


# --- Drawing ---------------------------------------------------------------------------------------

def rgb(hexcode, a=1.0):
    return (int(hexcode[0:2], 16) / 255, int(hexcode[2:4], 16) / 255, int(hexcode[4:6], 16) / 255, a)


def shade(c, k):
    return (min(1, c[0] * k), min(1, c[1] * k), min(1, c[2] * k), c[3])


def mix(a, b, t):
    return tuple(a[i] * (1 - t) + b[i] * t for i in range(4))


class Canvas:
    """RGBA floats; shapes are signed distance functions in 'drawn' units, so a
    circle stays round whatever the file's proportions; edges get one pixel of
    coverage for smooth outlines."""

    def __init__(self, w, h, dw, dh):
        self.w, self.h = w, h
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(w * h)]
        # Shape coordinates: x in [0, aw], y in [0, ah] (y down), aw:ah the drawn proportions.
        self.ah = 1.0
        self.aw = dw / dh if dh > 0 else 1.0
        self.dh = dh  # the drawn height in screen pixels at 1280 x 720
        self.sx, self.sy = self.aw / w, self.ah / h
        self.pix = min(self.sx, self.sy)  # one file pixel in shape units (the smaller side)
        self.edge = max(self.sx, self.sy)

    def shape(self, sdf, colour, box=None):
        x0, y0, x1, y1 = box if box else (0, 0, self.aw, self.ah)
        i0 = max(0, int(x0 / self.sx) - 2)
        i1 = min(self.w, int(x1 / self.sx) + 3)
        j0 = max(0, int(y0 / self.sy) - 2)
        j1 = min(self.h, int(y1 / self.sy) + 3)
        cr, cg, cb, ca = colour
        e = self.edge
        px = self.px
        for j in range(j0, j1):
            y = (j + 0.5) * self.sy
            row = j * self.w
            for i in range(i0, i1):
                d = sdf((i + 0.5) * self.sx, y)
                if d >= e * 0.5:
                    continue
                cov = 1.0 if d <= -e * 0.5 else 0.5 - d / e
                a = ca * cov
                p = px[row + i]
                na = a + p[3] * (1 - a)
                if na <= 0:
                    continue
                p[0] = (cr * a + p[0] * p[3] * (1 - a)) / na
                p[1] = (cg * a + p[1] * p[3] * (1 - a)) / na
                p[2] = (cb * a + p[2] * p[3] * (1 - a)) / na
                p[3] = na

    # Shapes in shape units ------------------------------------------------------------------------
    def circle(self, cx, cy, r, colour):
        self.shape(lambda x, y: math.hypot(x - cx, y - cy) - r, colour, (cx - r, cy - r, cx + r, cy + r))

    def ellipse(self, cx, cy, rx, ry, colour):
        def sdf(x, y):
            dx, dy = (x - cx) / rx, (y - cy) / ry
            k = math.hypot(dx, dy)
            return (k - 1) * min(rx, ry)

        self.shape(sdf, colour, (cx - rx, cy - ry, cx + rx, cy + ry))

    def rect(self, x0, y0, x1, y1, colour, radius=0.0):
        cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2
        r = min(radius, hx, hy)

        def sdf(x, y):
            qx, qy = abs(x - cx) - hx + r, abs(y - cy) - hy + r
            return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r

        self.shape(sdf, colour, (x0, y0, x1, y1))

    def polygon(self, pts, colour):
        n = len(pts)

        def sdf(x, y):
            d = float("inf")
            inside = False
            for k in range(n):
                ax, ay = pts[k]
                bx, by = pts[(k + 1) % n]
                ex, ey = bx - ax, by - ay
                wx, wy = x - ax, y - ay
                ll = ex * ex + ey * ey
                t = max(0.0, min(1.0, (wx * ex + wy * ey) / ll)) if ll > 0 else 0
                d = min(d, math.hypot(wx - ex * t, wy - ey * t))
                if (ay > y) != (by > y) and x < ax + (y - ay) * ex / (ey if ey else 1e-9):
                    inside = not inside
            return -d if inside else d

        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        self.shape(sdf, colour, (min(xs), min(ys), max(xs), max(ys)))

    def line(self, x0, y0, x1, y1, width, colour):
        def sdf(x, y):
            ex, ey = x1 - x0, y1 - y0
            wx, wy = x - x0, y - y0
            ll = ex * ex + ey * ey
            t = max(0.0, min(1.0, (wx * ex + wy * ey) / ll)) if ll > 0 else 0
            return math.hypot(wx - ex * t, wy - ey * t) - width / 2

        pad = width
        self.shape(sdf, colour, (min(x0, x1) - pad, min(y0, y1) - pad, max(x0, x1) + pad, max(y0, y1) + pad))

    def ring(self, cx, cy, r, width, colour):
        self.shape(lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2, colour,
                   (cx - r - width, cy - r - width, cx + r + width, cy + r + width))

    def star(self, cx, cy, r, colour, inner=0.45):
        pts = []
        for k in range(10):
            a = -math.pi / 2 + k * math.pi / 5
            rr = r if k % 2 == 0 else r * inner
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        self.polygon(pts, colour)

    def text(self, s, cx, cy, height, colour):
        """Block capitals from the 5 x 7 font below, centred at (cx, cy)."""
        s = s.upper()
        cell = height / 7.0
        width = len(s) * 6 * cell - cell
        x = cx - width / 2
        y0 = cy - height / 2
        for ch in s:
            rows = FONT.get(ch)
            if rows:
                for r, bits in enumerate(rows):
                    for c in range(5):
                        if bits & (0x10 >> c):
                            self.rect(x + c * cell, y0 + r * cell, x + (c + 1) * cell, y0 + (r + 1) * cell, colour)
            x += 6 * cell

    def png(self):
        raw = bytearray()
        for j in range(self.h):
            raw.append(0)
            for i in range(self.w):
                p = self.px[j * self.w + i]
                raw += bytes((int(p[0] * 255 + 0.5), int(p[1] * 255 + 0.5), int(p[2] * 255 + 0.5),
                              int(p[3] * 255 + 0.5)))

        def chunk(kind, data):
            c = kind + data
            return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


FONT = {
    "A": (14, 17, 17, 31, 17, 17, 17), "B": (30, 17, 17, 30, 17, 17, 30), "C": (14, 17, 16, 16, 16, 17, 14),
    "D": (30, 17, 17, 17, 17, 17, 30), "E": (31, 16, 16, 30, 16, 16, 31), "F": (31, 16, 16, 30, 16, 16, 16),
    "G": (14, 17, 16, 23, 17, 17, 15), "H": (17, 17, 17, 31, 17, 17, 17), "I": (14, 4, 4, 4, 4, 4, 14),
    "J": (7, 2, 2, 2, 2, 18, 12), "K": (17, 18, 20, 24, 20, 18, 17), "L": (16, 16, 16, 16, 16, 16, 31),
    "M": (17, 27, 21, 21, 17, 17, 17), "N": (17, 17, 25, 21, 19, 17, 17), "O": (14, 17, 17, 17, 17, 17, 14),
    "P": (30, 17, 17, 30, 16, 16, 16), "Q": (14, 17, 17, 17, 21, 18, 13), "R": (30, 17, 17, 30, 20, 18, 17),
    "S": (15, 16, 16, 14, 1, 1, 30), "T": (31, 4, 4, 4, 4, 4, 4), "U": (17, 17, 17, 17, 17, 17, 14),
    "V": (17, 17, 17, 17, 17, 10, 4), "W": (17, 17, 17, 21, 21, 21, 10), "X": (17, 17, 10, 4, 10, 17, 17),
    "Y": (17, 17, 10, 4, 4, 4, 4), "Z": (31, 1, 2, 4, 8, 16, 31), "0": (14, 17, 19, 21, 25, 17, 14),
    "1": (4, 12, 4, 4, 4, 4, 14), "2": (14, 17, 1, 2, 4, 8, 31), "3": (31, 2, 4, 2, 1, 17, 14),
    "4": (2, 6, 10, 18, 31, 2, 2), "5": (31, 16, 30, 1, 1, 17, 14), "6": (6, 8, 16, 30, 17, 17, 14),
    "7": (31, 1, 2, 4, 8, 8, 8), "8": (14, 17, 17, 14, 17, 17, 14), "9": (14, 17, 17, 15, 1, 2, 12),
    "+": (0, 4, 4, 31, 4, 4, 0), "-": (0, 0, 0, 31, 0, 0, 0), "!": (4, 4, 4, 4, 4, 0, 4),
    "?": (14, 17, 1, 2, 4, 0, 4), " ": (0, 0, 0, 0, 0, 0, 0),
}

# Colours -------------------------------------------------------------------------------------------
INK = rgb("2b2118")
WHITE = rgb("fbf8f2")
STEEL = rgb("5d6670")
STEEL_DARK = rgb("363d45")
WOOD = rgb("a8743f")
GOLD = rgb("f4c430")
GOLD_DARK = rgb("b8860b")
GREY = rgb("a2a6ab")
GREY_DARK = rgb("6e7278")
GREEN = rgb("43b649")
RED = rgb("d8342c")
YELLOW = rgb("f2cc2f")
BLUE = rgb("3d7fd9")
SAUCE = {  # (raw pale, cooked rich, burnt near-black)
    "red": (rgb("f3a9a0"), rgb("c62a1f"), rgb("2a1410")),
    "white": (rgb("f7efd9"), rgb("f0d98c"), rgb("2b2416")),
}
COOKING = rgb("f28c28")
PASTA = rgb("f1cf6b")
COFFEE = rgb("6b3e1f")
BREAD_RAW = rgb("f3e3bf")
BREAD = rgb("d9962f")
CHEESE = rgb("ffd84a")
OLIVE = rgb("3b4a1e")
BASIL = rgb("3f9a3a")
CAKE = rgb("fbe7b5")
BERRY = rgb("c2185b")


def hashed(name):
    h = 2166136261
    for b in name.encode():
        h = ((h ^ b) * 16777619) & 0xFFFFFFFF
    hue = (h & 0xFFFF) / 65536.0
    import colorsys
    r, g, b = colorsys.hsv_to_rgb(hue, 0.55, 0.85)
    return (r, g, b, 1.0)


def level_of(name):
    m = re.search(r"_(\d)$", name)
    return int(m.group(1)) if m and len(name) > 2 else None


# The level badge's radius in screen pixels, and the smallest drawn picture
# that carries one (a smaller piece would be mostly badge).
BADGE_RADIUS_PX = 6.5
BADGE_MIN_PX = 30


def pips(c, level, colour=GOLD):
    """Upgrade level L as a small round badge with the number L + 1 in the
    picture's bottom-right corner, drawn into the picture's own outline (never
    beside it), at one screen size on every picture however large it is drawn.
    Pieces drawn smaller than BADGE_MIN_PX carry none."""
    if level is None or min(c.dh, c.dh * c.aw) < BADGE_MIN_PX:
        return
    r = min(0.16, BADGE_RADIUS_PX / c.dh)
    cx, cy = c.aw - r * 2.2, c.ah - r * 2.2
    c.circle(cx, cy, r, INK)
    c.circle(cx, cy, r * 0.8, colour)
    c.text(str(level + 1), cx, cy, r * 1.05, INK)


def sauce_colours(name):
    white = "White" in name or name.startswith("W")
    pale, rich, burnt = SAUCE["white" if white else "red"]
    if "Burnt" in name or "Burned" in name:
        return burnt
    if "Raw" in name:
        return pale
    if "Cooking" in name:
        return COOKING
    return rich


# Kinds: each draws on a canvas whose shape units are aw x 1 ---------------------------------------

def draw_pan(c, name):
    w, h = c.aw, 1.0
    r = min(w * 0.36, h * 0.44)
    cx, cy = w * 0.58, h * 0.5
    handle = rgb("c0392b") if "Red" in name else rgb("e9dfc6") if "White" in name else WOOD
    c.line(cx - r * 0.9, cy, max(0.04, cx - r * 1.75), cy - r * 0.25, r * 0.32, INK)
    c.line(cx - r * 0.9, cy, max(0.04, cx - r * 1.75), cy - r * 0.25, r * 0.2, handle)
    c.circle(cx, cy, r, STEEL_DARK)
    c.circle(cx, cy, r * 0.84, STEEL)
    c.circle(cx - r * 0.2, cy - r * 0.2, r * 0.3, shade(STEEL, 1.25))
    pips(c, level_of(name))


def draw_sauce_in_pan(c, name):
    w = c.aw
    col = sauce_colours(name)
    r = min(w, 1.0) * 0.42
    c.ellipse(w / 2, 0.5, r * 1.02, r * 0.95, shade(col, 0.75) if "Burnt" not in name else rgb("120a08"))
    c.ellipse(w / 2, 0.5, r * 0.9, r * 0.83, col)
    if "Burnt" in name:  # smoke curls read as "too late"
        for k in (-1, 0, 1):
            c.line(w / 2 + k * r * 0.4, 0.5 - r * 0.1, w / 2 + k * r * 0.5, 0.5 - r * 0.6, r * 0.1, GREY)
    elif "Cooked" in name:
        c.circle(w / 2 - r * 0.3, 0.5 - r * 0.3, r * 0.14, shade(col, 1.35))
        c.circle(w / 2 + r * 0.25, 0.5 + r * 0.2, r * 0.1, shade(col, 1.35))
    else:  # raw: visible lumps
        for dx, dy in ((-0.35, -0.1), (0.2, -0.3), (0.3, 0.25), (-0.1, 0.35)):
            c.circle(w / 2 + dx * r, 0.5 + dy * r, r * 0.12, shade(col, 0.85))
    pips(c, level_of(name))


def draw_plate(c, name):
    w = c.aw
    rx, ry = w * 0.47, 0.46
    rim = rgb("d8342c") if "Red" in name else rgb("3d7fd9") if "White" in name else GREY
    c.ellipse(w / 2, 0.52, rx, ry, shade(rim, 0.7))
    c.ellipse(w / 2, 0.5, rx * 0.96, ry * 0.92, rim)
    c.ellipse(w / 2, 0.5, rx * 0.8, ry * 0.74, WHITE)
    c.ellipse(w / 2, 0.5, rx * 0.6, ry * 0.52, rgb("efe9de"))


def draw_glow(c, name):
    w = c.aw
    col = rgb("fff27a", 0.35) if "Warmer" not in name else rgb("ffb347", 0.35)
    for k in range(4):
        c.ellipse(w / 2, 0.5, w * (0.5 - k * 0.06), 0.5 - k * 0.06, col)


def draw_lock(c, name):
    w = c.aw
    s = min(w, 1.0)
    cx = w / 2
    c.ring(cx, 0.4, s * 0.2, s * 0.09, INK)
    c.ring(cx, 0.4, s * 0.2, s * 0.05, GREY)
    c.rect(cx - s * 0.33, 0.42, cx + s * 0.33, 0.42 + s * 0.46, INK, s * 0.08)
    c.rect(cx - s * 0.29, 0.45, cx + s * 0.29, 0.39 + s * 0.46, GREY_DARK, s * 0.06)
    c.circle(cx, 0.6, s * 0.06, INK)


def draw_pasta_heap(c, name):
    w = c.aw
    c.ellipse(w / 2, 0.55, w * 0.46, 0.4, shade(PASTA, 0.8))
    c.ellipse(w / 2, 0.52, w * 0.42, 0.36, PASTA)
    for k in range(5):  # noodle strokes
        y = 0.32 + k * 0.09
        c.line(w * 0.18, y, w * 0.82, y + 0.04 * (1 if k % 2 else -1), 0.035, shade(PASTA, 0.78))
    pips(c, level_of(name), WHITE)


def draw_sauce_on_plate(c, name):
    w = c.aw
    col = sauce_colours(name)
    c.ellipse(w / 2, 0.5, w * 0.46, 0.44, shade(col, 0.8))
    c.ellipse(w / 2, 0.48, w * 0.4, 0.37, col)
    c.ellipse(w * 0.38, 0.36, w * 0.1, 0.08, shade(col, 1.25))
    pips(c, level_of(name), WHITE)


def draw_toppings(c, name):
    w = c.aw
    if "Cheese" in name:
        # A heap of grated cheese over the sauce, outlined dark: one broad
        # bright shape the eye finds on a dish a few pixels wide, where three
        # thin wedges vanished into the sauce.
        c.ellipse(w / 2, 0.56, w * 0.49, 0.43, INK)
        c.ellipse(w / 2, 0.56, w * 0.44, 0.36, shade(CHEESE, 0.86))
        c.ellipse(w / 2, 0.5, w * 0.36, 0.27, CHEESE)
        c.ellipse(w * 0.42, 0.4, w * 0.14, 0.1, rgb("fff2a8"))
        for x, y, t in ((0.3, 0.62, 0.07), (0.5, 0.7, -0.06), (0.68, 0.58, 0.08), (0.56, 0.46, -0.07)):
            c.line(w * (x - 0.07), y - t, w * (x + 0.07), y + t, 0.06, shade(CHEESE, 0.7))
    elif "Olive" in name:
        for x, y in ((0.25, 0.5), (0.55, 0.4), (0.78, 0.6)):
            r = min(0.17 * w, 0.38)
            c.circle(w * x, y, r, OLIVE)
            c.circle(w * x, y, r * 0.4, rgb("8fa54a"))
    else:  # basil / tomato leaves
        for x, y, t in ((0.3, 0.5, -0.4), (0.7, 0.5, 0.4)):
            c.ellipse(w * x, y, w * 0.2, 0.36, shade(BASIL, 0.8))
            c.ellipse(w * x, y, w * 0.16, 0.3, BASIL)


def draw_tray(c, name):
    """An open tray of an ingredient: a box with its contents on top."""
    w = c.aw
    c.rect(0.03 * w, 0.2, 0.97 * w, 0.95, INK, 0.1)
    c.rect(0.07 * w, 0.25, 0.93 * w, 0.9, WOOD, 0.08)
    inner = (0.13 * w, 0.3, 0.87 * w, 0.72)
    if "Pasta" in name:
        col = PASTA if not name.startswith("W") else rgb("f7ecc8")
        c.rect(*inner, col, 0.05)
        for k in range(4):
            y = 0.36 + k * 0.09
            c.line(inner[0] + 0.02, y, inner[2] - 0.02, y, 0.03, shade(col, 0.78))
        if name.startswith("W"):
            c.rect(inner[0], 0.72, inner[2], 0.8, BLUE)  # white pasta: a blue band, like its plates
        else:
            c.rect(inner[0], 0.72, inner[2], 0.8, RED)
    elif "Cheese" in name:
        c.rect(*inner, shade(CHEESE, 0.85), 0.05)
        for x in (0.28, 0.5, 0.72):
            c.rect(w * x - 0.07 * w, 0.36, w * x + 0.07 * w, 0.56, CHEESE, 0.02)
    elif "Olive" in name:
        c.rect(*inner, rgb("c9b98a"), 0.05)
        for x in (0.28, 0.5, 0.72):
            c.circle(w * x, 0.48, min(0.09 * w, 0.12), OLIVE)
            c.circle(w * x, 0.48, min(0.035 * w, 0.05), rgb("8fa54a"))
    elif "Basil" in name or "Tomato" in name:
        c.rect(*inner, rgb("d7e8c4"), 0.05)
        for x in (0.3, 0.55, 0.75):
            c.ellipse(w * x, 0.48, 0.1 * w, 0.14, BASIL)
    elif "Garlic" in name:
        c.rect(*inner, rgb("e8d8b0"), 0.05)
    else:
        c.rect(*inner, hashed(name), 0.05)
    pips(c, level_of(name))


def draw_jar(c, name):
    w = c.aw
    col = sauce_colours(name.replace("Jar", "") + "Cooked")
    c.rect(0.12 * w, 0.02, 0.88 * w, 0.2, INK, 0.04)
    c.rect(0.15 * w, 0.04, 0.85 * w, 0.18, rgb("c9a227"), 0.03)
    c.rect(0.06 * w, 0.18, 0.94 * w, 0.98, INK, 0.14)
    c.rect(0.1 * w, 0.22, 0.9 * w, 0.94, rgb("e6eef2", 0.95), 0.12)
    c.rect(0.14 * w, 0.42, 0.86 * w, 0.9, col, 0.1)
    c.rect(0.2 * w, 0.28, 0.3 * w, 0.8, rgb("ffffff", 0.5), 0.04)
    pips(c, level_of(name))


def draw_cup(c, name):
    w = c.aw
    full = "Ready" in name or "Delivery" in name or "Full" in name
    s = min(w / 0.9, 1.0)
    cx = w / 2
    top, bottom = 0.18, 0.92
    body = [(cx - 0.36 * s, top), (cx + 0.36 * s, top), (cx + 0.27 * s, bottom), (cx - 0.27 * s, bottom)]
    c.ring(cx + 0.36 * s, 0.48, 0.13 * s, 0.07 * s, INK)
    c.polygon(body, INK)
    inner = [(cx - 0.31 * s, top + 0.04), (cx + 0.31 * s, top + 0.04), (cx + 0.23 * s, bottom - 0.04),
             (cx - 0.23 * s, bottom - 0.04)]
    c.polygon(inner, WHITE)
    if full:
        liquid = [(cx - 0.3 * s, top + 0.1), (cx + 0.3 * s, top + 0.1), (cx + 0.23 * s, bottom - 0.04),
                  (cx - 0.23 * s, bottom - 0.04)]
        c.polygon(liquid, COFFEE)
        c.ellipse(cx, top + 0.1, 0.3 * s, 0.05, rgb("c8a27a"))
    else:  # empty: a clear, light inside with a dashed fill line
        for k in range(4):
            x = cx - 0.22 * s + k * 0.14 * s
            c.line(x, 0.55, x + 0.07 * s, 0.55, 0.03, rgb("b9c4cc"))
    pips(c, level_of(name))


def draw_coffee_machine(c, name):
    w = c.aw
    c.rect(0.08 * w, 0.04, 0.92 * w, 0.98, INK, 0.08)
    c.rect(0.12 * w, 0.08, 0.88 * w, 0.94, rgb("8c4a2f"), 0.06)
    c.rect(0.2 * w, 0.14, 0.8 * w, 0.34, rgb("3b2a20"), 0.04)
    c.rect(0.38 * w, 0.34, 0.62 * w, 0.44, STEEL_DARK)
    c.rect(0.2 * w, 0.86, 0.8 * w, 0.92, STEEL_DARK, 0.02)


def draw_drop(c, name):
    w = c.aw
    if "Steam" in name:
        for k in (-1, 0, 1):
            x = w / 2 + k * w * 0.25
            c.line(x, 0.9, x + 0.08 * w, 0.5, 0.08, rgb("ffffff", 0.7))
            c.line(x + 0.08 * w, 0.5, x, 0.1, 0.08, rgb("ffffff", 0.7))
    else:
        c.circle(w / 2, 0.62, min(w, 1) * 0.3, COFFEE)
        c.polygon([(w / 2 - min(w, 1) * 0.27, 0.55), (w / 2 + min(w, 1) * 0.27, 0.55), (w / 2, 0.05)], COFFEE)


def draw_shadow(c, name):
    c.ellipse(c.aw / 2, 0.5, c.aw * 0.48, 0.45, rgb("000000", 0.28))


def draw_light(c, name):
    w = c.aw
    col = GREEN if "Green" in name else RED
    r = min(w, 1) * 0.46
    c.circle(w / 2, 0.5, r, INK)
    c.circle(w / 2, 0.5, r * 0.8, col)
    c.circle(w / 2 - r * 0.25, 0.5 - r * 0.25, r * 0.25, shade(col, 1.5))


def draw_bread(c, name):
    w = c.aw
    raw = "Raw" in name
    col = BREAD_RAW if raw else BREAD
    c.ellipse(w / 2, 0.52, w * 0.46, 0.4, shade(col, 0.75))
    c.ellipse(w / 2, 0.5, w * 0.42, 0.34, col)
    c.ellipse(w / 2, 0.46, w * 0.3, 0.2, shade(col, 1.08) if raw else rgb("f1c45f"))
    for x in (0.35, 0.5, 0.65):  # green garlic-butter flecks
        c.circle(w * x, 0.46, 0.035, rgb("5c9e31"))
    pips(c, level_of(name), WHITE)


def draw_oven(c, name):
    w = c.aw
    c.rect(0.02 * w, 0.02, 0.98 * w, 0.98, INK, 0.08)
    c.rect(0.06 * w, 0.06, 0.94 * w, 0.94, STEEL, 0.06)
    if "Open" in name:
        c.rect(0.14 * w, 0.16, 0.86 * w, 0.84, rgb("ff9d3a"), 0.04)
        c.rect(0.14 * w, 0.7, 0.86 * w, 0.84, rgb("ffcf7a"))
    else:
        c.rect(0.14 * w, 0.16, 0.86 * w, 0.84, STEEL_DARK, 0.04)
        c.rect(0.22 * w, 0.24, 0.78 * w, 0.48, rgb("ffb04a", 0.6), 0.03)
    c.rect(0.3 * w, 0.06, 0.7 * w, 0.14, GREY)


def draw_cake(c, name):
    w = c.aw
    if "Tray" in name:
        c.rect(0.02 * w, 0.3, 0.98 * w, 0.95, INK, 0.12)
        c.rect(0.04 * w, 0.34, 0.96 * w, 0.9, rgb("e8e3dc"), 0.1)
        return
    # a slice: cream wedge, berry top
    c.polygon([(0.1 * w, 0.95), (0.9 * w, 0.95), (0.9 * w, 0.25), (0.1 * w, 0.55)], INK)
    c.polygon([(0.15 * w, 0.9), (0.85 * w, 0.9), (0.85 * w, 0.3), (0.15 * w, 0.58)], CAKE)
    c.polygon([(0.15 * w, 0.58), (0.85 * w, 0.3), (0.85 * w, 0.42), (0.15 * w, 0.68)], BERRY)
    c.rect(0.15 * w, 0.82, 0.85 * w, 0.9, rgb("b7854c"))
    pips(c, level_of(name))


def draw_bruschetta(c, name):
    w = c.aw
    if "Tray" in name:
        c.rect(0.02 * w, 0.3, 0.98 * w, 0.95, INK, 0.12)
        c.rect(0.04 * w, 0.34, 0.96 * w, 0.9, rgb("9c6b3a"), 0.1)
        return
    c.rect(0.08 * w, 0.35, 0.92 * w, 0.9, shade(BREAD, 0.75), 0.12)
    c.rect(0.12 * w, 0.38, 0.88 * w, 0.85, BREAD, 0.1)
    for x, y in ((0.3, 0.5), (0.55, 0.6), (0.72, 0.48), (0.4, 0.7)):
        c.rect(w * x - 0.07 * w, y - 0.06, w * x + 0.07 * w, y + 0.06, RED, 0.02)
    c.ellipse(0.6 * w, 0.44, 0.1 * w, 0.05, BASIL)
    pips(c, level_of(name), WHITE)


def draw_bin(c, name):
    w = c.aw
    open_ = "Open" in name
    body = [(0.14 * w, 0.3), (0.86 * w, 0.3), (0.78 * w, 0.97), (0.22 * w, 0.97)]
    c.polygon(body, INK)
    c.polygon([(0.18 * w, 0.34), (0.82 * w, 0.34), (0.75 * w, 0.93), (0.25 * w, 0.93)], rgb("4f7f52"))
    for x in (0.37, 0.5, 0.63):
        c.line(x * w, 0.42, x * w, 0.85, 0.04, rgb("365c39"))
    if open_:
        c.polygon([(0.1 * w, 0.26), (0.36 * w, 0.02), (0.44 * w, 0.08), (0.2 * w, 0.3)], rgb("365c39"))
    else:
        c.rect(0.08 * w, 0.2, 0.92 * w, 0.3, rgb("365c39"), 0.03)
        c.rect(0.4 * w, 0.13, 0.6 * w, 0.2, rgb("365c39"), 0.02)


def draw_warmer(c, name):
    w = c.aw
    c.rect(0.01 * w, 0.08, 0.99 * w, 0.96, INK, 0.1)
    c.rect(0.02 * w, 0.12, 0.98 * w, 0.92, rgb("b03a2e"), 0.08)
    if "Closed" in name:  # not bought yet: a grey, shut warmer with a lock on it
        c.rect(0.02 * w, 0.12, 0.98 * w, 0.92, GREY_DARK, 0.08)
        c.rect(0.06 * w, 0.2, 0.94 * w, 0.84, GREY, 0.06)
        icon_lock(c, w / 2, 0.52, min(w, 1.0) * 0.7)
        return
    else:
        c.rect(0.06 * w, 0.2, 0.94 * w, 0.84, rgb("ffb36b"), 0.06)
    m = re.search(r"_(\d)$", name)
    if m:
        pips(c, int(m.group(1)) - 1 if int(m.group(1)) > 0 else None)


def draw_slot(c, name):
    w = c.aw
    c.ellipse(w / 2, 0.5, w * 0.46, 0.44, rgb("7f2a21"))
    c.ellipse(w / 2, 0.5, w * 0.38, 0.36, rgb("ffcf99"))


def draw_autocooker(c, name):
    w = c.aw
    c.rect(0.0, 0.05, w, 0.98, INK, 0.1)
    c.rect(0.02 * w, 0.1, 0.98 * w, 0.93, rgb("587a8c"), 0.08)
    c.rect(0.44 * w, 0.2, 0.56 * w, 0.8, rgb("2e3f49"), 0.03)
    c.circle(0.5 * w, 0.35, 0.06, GREEN)


def draw_coin(c, name):
    w = c.aw
    if "Tip" in name:
        for k, (x, y) in enumerate(((0.35, 0.62), (0.62, 0.6), (0.5, 0.38))):
            r = min(w, 1) * 0.26
            c.circle(w * x, y, r, GOLD_DARK)
            c.circle(w * x, y, r * 0.8, GOLD)
        return
    r = min(w, 1.0) * 0.46
    if w > 1.4:  # a pile of coins on the counter
        for k, x in enumerate((0.3, 0.5, 0.7)):
            c.ellipse(w * x, 0.6 - 0.08 * (k % 2), r * 0.9, r * 0.7, GOLD_DARK)
            c.ellipse(w * x, 0.56 - 0.08 * (k % 2), r * 0.78, r * 0.58, GOLD)
        return
    c.circle(w / 2, 0.5, r, GOLD_DARK)
    c.circle(w / 2, 0.5, r * 0.82, GOLD)
    c.circle(w / 2, 0.5, r * 0.58, shade(GOLD, 0.9))
    c.text("$", w / 2, 0.5, r * 0.8, GOLD_DARK) if "$" in FONT else c.rect(w / 2 - r * 0.12, 0.5 - r * 0.4,
                                                                             w / 2 + r * 0.12, 0.5 + r * 0.4, GOLD_DARK)


def draw_star(c, name):
    w = c.aw
    grey = any(k in name for k in ("Grey", "Empty", "Blank", "Off"))
    col = rgb("8d9096") if grey else GOLD
    r = min(w, 1.0) * 0.48
    c.star(w / 2, 0.53, r, INK)
    c.star(w / 2, 0.53, r * 0.8, col)
    if not grey:
        c.star(w / 2 - r * 0.1, 0.48, r * 0.35, shade(col, 1.2))


def mood_of(name):
    """The customer's patience from happy to furious: green, yellow, orange, red, deep red."""
    for word, mood, col in (("Happy", "Happy", GREEN), ("Normal", "Meh", YELLOW), ("Neutral", "Meh", YELLOW),
                            ("Meh", "Meh", YELLOW), ("Sad", "Sad", rgb("f28c28")), ("Angry", "Angry", RED),
                            ("Fury", "Fury", rgb("8e1010")), ("Furious", "Fury", rgb("8e1010"))):
        if word in name:
            return mood, col
    return None, None


def draw_face(c, name):
    w = c.aw
    mood, col = mood_of(name)
    col = col or YELLOW
    r = min(w, 1.0) * 0.46
    cx, cy = w / 2, 0.5
    c.circle(cx, cy, r, INK)
    c.circle(cx, cy, r * 0.88, col)
    ey = cy - r * 0.22
    for dx in (-0.32, 0.32):
        c.circle(cx + dx * r, ey, r * 0.11, INK)
    if mood in ("Angry", "Fury"):  # brows down to the middle, a frown
        c.line(cx - r * 0.55, ey - r * 0.35, cx - r * 0.12, ey - r * 0.15, r * 0.1, INK)
        c.line(cx + r * 0.55, ey - r * 0.35, cx + r * 0.12, ey - r * 0.15, r * 0.1, INK)
    if mood == "Fury":  # steam puffs off the head
        for dx in (-0.62, 0.62):
            c.circle(cx + dx * r, cy - r * 0.78, r * 0.16, rgb("ffffff", 0.9))
            c.circle(cx + dx * r * 1.15, cy - r * 0.95, r * 0.11, rgb("ffffff", 0.9))
    my = cy + r * 0.35
    if mood == "Fury":  # an open, shouting mouth
        c.ellipse(cx, my, r * 0.3, r * 0.18, INK)
        c.ellipse(cx, my + r * 0.05, r * 0.2, r * 0.08, rgb("c0392b"))
    elif mood == "Happy":
        c.shape(lambda x, y: max(abs(math.hypot(x - cx, y - (my - r * 0.25)) - r * 0.38) - r * 0.06,
                                 (my - r * 0.15) - y), INK)
    elif mood in ("Sad", "Angry"):
        c.shape(lambda x, y: max(abs(math.hypot(x - cx, y - (my + r * 0.3)) - r * 0.32) - r * 0.06,
                                 y - (my + r * 0.12)), INK)
    else:
        c.line(cx - r * 0.3, my, cx + r * 0.3, my, r * 0.1, INK)


def draw_customer(c, name):
    """A standing figure: body and head; the mood shows on the face sprites."""
    w = c.aw
    col = hashed(name)
    c.rect(0.1 * w, 0.42, 0.9 * w, 1.0, INK, 0.25 * w)
    c.rect(0.14 * w, 0.45, 0.86 * w, 0.98, col, 0.22 * w)
    r = min(w * 0.32, 0.2)
    c.circle(w / 2, 0.24, r + 0.02, INK)
    c.circle(w / 2, 0.24, r, rgb("f2c9a0"))


def draw_bubble(c, name):
    w = c.aw
    c.rect(0.02 * w, 0.02, 0.98 * w, 0.86, INK, 0.12)
    c.rect(0.05 * w, 0.05, 0.95 * w, 0.83, WHITE, 0.1)
    c.polygon([(0.7 * w, 0.8), (0.9 * w, 0.8), (0.92 * w, 0.99)], INK)
    c.polygon([(0.73 * w, 0.78), (0.87 * w, 0.78), (0.89 * w, 0.93)], WHITE)
    if "Special" in name or "Quirk" in name or "Dessert" in name:
        c.rect(0.05 * w, 0.05, 0.95 * w, 0.2, rgb("f7b7d2"), 0.08)


def draw_bar(c, name):
    w = c.aw
    col = GREEN
    if "Heart" in name:
        col = rgb("e84f8a")
    elif "Special" in name:
        col = rgb("9b59b6")
    elif "Grey" in name:
        col = GREY
    c.rect(0, 0, w, 1, shade(col, 0.6), min(w, 1) * 0.3)
    c.rect(0.08 * min(w, 1), 0.08 * min(w, 1), w - 0.08 * min(w, 1), 1 - 0.08 * min(w, 1), col, min(w, 1) * 0.25)


def draw_heart(c, name):
    w = c.aw
    s = min(w, 1.0)
    cx = w / 2
    col = rgb("e84f8a")
    c.circle(cx - s * 0.2, 0.38, s * 0.24, col)
    c.circle(cx + s * 0.2, 0.38, s * 0.24, col)
    c.polygon([(cx - s * 0.43, 0.45), (cx + s * 0.43, 0.45), (cx, 0.9)], col)


def draw_notes(c, name):
    w = c.aw
    col = rgb("6a4bc4")
    for x, y in ((0.3, 0.75), (0.7, 0.65)):
        c.ellipse(w * x, y, 0.13 * w, 0.1, col)
        c.line(w * x + 0.11 * w, y, w * x + 0.11 * w, y - 0.5, 0.06, col)
    c.line(0.41 * w, 0.25, 0.81 * w, 0.15, 0.08, col)


def draw_plus(c, name):
    w = c.aw
    s = min(w, 1.0)
    c.circle(w / 2, 0.5, s * 0.46, rgb("2e7d32"))
    c.circle(w / 2, 0.5, s * 0.4, GREEN)
    c.rect(w / 2 - s * 0.25, 0.5 - s * 0.07, w / 2 + s * 0.25, 0.5 + s * 0.07, WHITE, s * 0.03)
    c.rect(w / 2 - s * 0.07, 0.5 - s * 0.25, w / 2 + s * 0.07, 0.5 + s * 0.25, WHITE, s * 0.03)


def draw_pause(c, name):
    w = c.aw
    s = min(w, 1.0)
    c.circle(w / 2, 0.5, s * 0.47, rgb("1f5f99"))
    c.circle(w / 2, 0.5, s * 0.41, BLUE)
    c.rect(w / 2 - s * 0.2, 0.5 - s * 0.22, w / 2 - s * 0.06, 0.5 + s * 0.22, WHITE, s * 0.03)
    c.rect(w / 2 + s * 0.06, 0.5 - s * 0.22, w / 2 + s * 0.2, 0.5 + s * 0.22, WHITE, s * 0.03)


def draw_clock(c, name):
    w = c.aw
    s = min(w, 1.0)
    c.circle(w / 2, 0.5, s * 0.46, INK)
    c.circle(w / 2, 0.5, s * 0.38, WHITE)
    c.line(w / 2, 0.5, w / 2, 0.5 - s * 0.28, s * 0.08, INK)
    c.line(w / 2, 0.5, w / 2 + s * 0.2, 0.5, s * 0.08, INK)


def draw_person_icon(c, name):
    w = c.aw
    s = min(w, 1.0)
    c.circle(w / 2, 0.32, s * 0.2, WHITE)
    c.ellipse(w / 2, 0.82, s * 0.36, s * 0.28, WHITE)


def draw_close(c, name):
    w = c.aw
    s = min(w, 1.0)
    c.circle(w / 2, 0.5, s * 0.46, rgb("8e1c16"))
    c.circle(w / 2, 0.5, s * 0.4, RED)
    c.line(w / 2 - s * 0.18, 0.32, w / 2 + s * 0.18, 0.68, s * 0.1, WHITE)
    c.line(w / 2 + s * 0.18, 0.32, w / 2 - s * 0.18, 0.68, s * 0.1, WHITE)


def short_label(name):
    words = [p for p in re.split(r"[_\s]+|(?<=[a-z])(?=[A-Z])", name) if p]
    skip = {"Button", "Icon", "Image", "Sprite"}
    words = [x for x in words if x not in skip] or words
    label = " ".join(words[:2])
    return label[:10]


def draw_button(c, name):
    w = c.aw
    col = GREY if "Grey" in name or "Closed" in name or "Locked" in name or "Disable" in name else \
        GREEN if "Green" in name or "Cleared" in name or "Next" in name else \
        rgb("f28c28") if "Open" in name or "Orange" in name else BLUE if "Blue" in name else hashed(name)
    r = min(w, 1.0) * 0.3
    c.rect(0, 0, w, 1, shade(col, 0.6), r)
    c.rect(0.04 * min(w, 1), 0.04, w - 0.04 * min(w, 1), 0.9, col, r * 0.9)
    c.rect(0.1 * min(w, 1), 0.08, w - 0.1 * min(w, 1), 0.35, shade(col, 1.15), r * 0.6)
    if "LevelButton" in name:
        if "Closed" in name:
            draw_lock_small(c, w / 2, 0.5, 0.3)
        elif "Cleared" in name:
            c.star(w / 2, 0.5, 0.3, GOLD)
        return
    # The screen writes the button's localised label over its face; an icon
    # button gets its pictogram at the left, where the label leaves room.
    # A plain face ("Button_Blue", "Grey_Button") carries the screen's label and icon, nothing of its own.
    icon = None if name.startswith("Button_") or name.endswith("_Button") and name.startswith("Grey") else \
        pictogram_for(name)
    if icon:
        s = min(w, 1.0) * 0.62
        icon(c, min(w * 0.5, 0.5), 0.5, s)


def draw_lock_small(c, cx, cy, s):
    c.ring(cx, cy - s * 0.2, s * 0.35, s * 0.14, INK)
    c.rect(cx - s * 0.55, cy - s * 0.1, cx + s * 0.55, cy + s * 0.7, INK, s * 0.12)


def draw_flag(c, name):
    """The flag of the language's country, simplified to bands and a few
    shapes; no lettering."""
    w = c.aw
    lang = name.split("_", 1)[1] if "_" in name else name
    x0, y0, x1, y1 = 0.04, 0.06, w - 0.04, 0.94
    fw, fh = x1 - x0, y1 - y0
    c.rect(0, 0, w, 1, INK, 0.06)

    def hbands(*cols, weights=None):
        weights = weights or [1] * len(cols)
        total, y = float(sum(weights)), y0
        for col, k in zip(cols, weights):
            c.rect(x0, y, x1, y + fh * k / total, rgb(col))
            y += fh * k / total

    def vbands(*cols, weights=None):
        weights = weights or [1] * len(cols)
        total, x = float(sum(weights)), x0
        for col, k in zip(cols, weights):
            c.rect(x, y0, x + fw * k / total, y1, rgb(col))
            x += fw * k / total

    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    if lang == "English":  # the Union Flag: saltires and the red cross on blue
        c.rect(x0, y0, x1, y1, rgb("012169"))
        c.line(x0, y0, x1, y1, fh * 0.2, WHITE)
        c.line(x0, y1, x1, y0, fh * 0.2, WHITE)
        c.line(x0, y0, x1, y1, fh * 0.07, rgb("c8102e"))
        c.line(x0, y1, x1, y0, fh * 0.07, rgb("c8102e"))
        c.rect(cx - fh * 0.17, y0, cx + fh * 0.17, y1, WHITE)
        c.rect(x0, cy - fh * 0.17, x1, cy + fh * 0.17, WHITE)
        c.rect(cx - fh * 0.1, y0, cx + fh * 0.1, y1, rgb("c8102e"))
        c.rect(x0, cy - fh * 0.1, x1, cy + fh * 0.1, rgb("c8102e"))
    elif lang == "Chinese":
        c.rect(x0, y0, x1, y1, rgb("de2910"))
        c.star(x0 + fw * 0.17, y0 + fh * 0.27, fh * 0.16, rgb("ffde00"))
        for dx, dy in ((0.33, 0.12), (0.4, 0.22), (0.4, 0.36), (0.33, 0.46)):
            c.star(x0 + fw * dx, y0 + fh * dy, fh * 0.055, rgb("ffde00"))
    elif lang == "German":
        hbands("000000", "dd0000", "ffce00")
    elif lang == "Spanish":
        hbands("aa151b", "f1bf00", "aa151b", weights=(1, 2, 1))
    elif lang == "French":
        vbands("002395", "ffffff", "ed2939")
    elif lang == "Indonesian":
        hbands("ce1126", "ffffff")
    elif lang == "Italian":
        vbands("009246", "ffffff", "ce2b37")
    elif lang == "Japanese":
        c.rect(x0, y0, x1, y1, WHITE)
        c.circle(cx, cy, fh * 0.3, rgb("bc002d"))
    elif lang == "Korean":  # white with the red and blue circle and four dark bar groups
        c.rect(x0, y0, x1, y1, WHITE)
        r = fh * 0.25
        c.circle(cx, cy, r, rgb("003478"))
        c.shape(lambda x, y: max(math.hypot(x - cx, y - cy) - r, y - cy), rgb("cd2e3a"))
        c.circle(cx - r / 2, cy, r / 2, rgb("cd2e3a"))
        c.circle(cx + r / 2, cy, r / 2, rgb("003478"))
        for sx, sy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
            bx, by = cx + sx * fw * 0.33, cy + sy * fh * 0.3
            c.line(bx - fh * 0.08, by - sx * sy * fh * 0.06, bx + fh * 0.08, by + sx * sy * fh * 0.06, fh * 0.07, INK)
    elif lang == "Portuguese":
        vbands("006600", "ff0000", weights=(2, 3))
        c.circle(x0 + fw * 0.4, cy, fh * 0.2, rgb("ffcc00"))
        c.rect(x0 + fw * 0.4 - fh * 0.09, cy - fh * 0.1, x0 + fw * 0.4 + fh * 0.09, cy + fh * 0.12, WHITE, fh * 0.04)
    elif lang == "Russian":
        hbands("ffffff", "0039a6", "d52b1e")
    elif lang == "Arabic":  # green, with a white sword beneath the inscription's place
        c.rect(x0, y0, x1, y1, rgb("006c35"))
        c.rect(x0 + fw * 0.2, y0 + fh * 0.3, x1 - fw * 0.2, y0 + fh * 0.42, WHITE, fh * 0.05)
        c.line(x0 + fw * 0.22, y0 + fh * 0.66, x1 - fw * 0.2, y0 + fh * 0.66, fh * 0.06, WHITE)
        c.line(x0 + fw * 0.22, y0 + fh * 0.6, x0 + fw * 0.22, y0 + fh * 0.72, fh * 0.05, WHITE)
    elif lang == "Hindi":
        hbands("ff9933", "ffffff", "138808")
        c.ring(cx, cy, fh * 0.12, fh * 0.035, rgb("000080"))
        c.circle(cx, cy, fh * 0.03, rgb("000080"))
    else:
        hbands("888888", "bbbbbb", "888888")


def draw_truck(c, name):
    w = c.aw
    col = rgb("e0563b") if "Fest" not in name else rgb("9b59b6")
    c.rect(0.05 * w, 0.2, 0.7 * w, 0.75, INK, 0.06)
    c.rect(0.08 * w, 0.23, 0.67 * w, 0.72, col, 0.05)
    c.rect(0.66 * w, 0.38, 0.95 * w, 0.75, INK, 0.06)
    c.rect(0.69 * w, 0.41, 0.92 * w, 0.72, shade(col, 0.85), 0.05)
    c.rect(0.74 * w, 0.45, 0.88 * w, 0.58, rgb("bfe3f5"))
    for x in (0.22, 0.78):
        c.circle(x * w, 0.8, 0.13, INK)
        c.circle(x * w, 0.8, 0.06, GREY)


def draw_party_bus(c, name):
    """The party bus: a long purple coach with a row of windows, a disco
    stripe, lights along its roof and balloons tied at the back."""
    w = c.aw
    body, stripe = rgb("8e44ad"), rgb("f06292")
    for x, col in ((0.1, rgb("f4c430")), (0.17, rgb("3d7fd9")), (0.24, rgb("43b649"))):
        c.line(x * w, 0.3, (x + 0.03) * w, 0.5, 0.012, INK)
        c.ellipse(x * w, 0.2, 0.045 * w, 0.09, col)
    c.rect(0.12 * w, 0.38, 0.95 * w, 0.82, INK, 0.08)
    c.rect(0.14 * w, 0.4, 0.93 * w, 0.8, body, 0.07)
    c.rect(0.14 * w, 0.62, 0.93 * w, 0.68, stripe)
    for k in range(5):  # the passengers' windows
        x = 0.18 + k * 0.13
        c.rect(x * w, 0.45, (x + 0.1) * w, 0.58, rgb("bfe3f5"), 0.02)
    c.rect(0.83 * w, 0.45, 0.91 * w, 0.76, shade(body, 0.75), 0.02)  # the door
    c.rect(0.85 * w, 0.47, 0.89 * w, 0.58, rgb("bfe3f5"), 0.01)
    for k in range(9):  # the lights along the roof
        c.circle((0.18 + k * 0.09) * w, 0.38, 0.022, (rgb("f4c430"), WHITE, stripe)[k % 3])
    c.circle(0.935 * w, 0.72, 0.03, rgb("ffe082"))  # a headlight
    for x in (0.3, 0.78):
        c.circle(x * w, 0.83, 0.1, INK)
        c.circle(x * w, 0.83, 0.045, GREY)


def draw_street_coming_soon(c, name):
    """A street not built yet: a bare shop front behind scaffolding, a red
    and white road barrier before it, a traffic cone at its side."""
    w = c.aw
    c.rect(0, 0, w, 1, rgb("4f6d8a"), 0.08)  # a dusk sky, under the card's light caption
    c.rect(0.12 * w, 0.28, 0.88 * w, 0.8, rgb("c9b9a3"), 0.03)
    c.rect(0.2 * w, 0.4, 0.45 * w, 0.66, rgb("8d9096"))
    c.rect(0.55 * w, 0.46, 0.76 * w, 0.8, rgb("8d9096"))
    for x in (0.1, 0.5, 0.9):  # the scaffold's poles and boards
        c.line(x * w, 0.18, x * w, 0.84, 0.025, rgb("6e5a44"))
    for y in (0.26, 0.52):
        c.line(0.08 * w, y, 0.92 * w, y, 0.03, rgb("a8743f"))
    c.rect(0, 0.84, w, 1, rgb("6e6a66"), 0.04)
    draw_road_barrier(c, 0.2 * w, 0.64, 0.8 * w, 0.78)
    c.polygon([(0.86 * w, 0.66), (0.8 * w, 0.86), (0.92 * w, 0.86)], rgb("f28c28"))
    c.rect(0.835 * w, 0.74, 0.885 * w, 0.77, WHITE)


def draw_road_barrier(c, x0, y0, x1, y1):
    """A barrier board of red and white bars on two legs."""
    h = y1 - y0
    c.line(x0 + h * 0.4, y0, x0 + h * 0.4, y1 + h * 0.6, h * 0.18, INK)
    c.line(x1 - h * 0.4, y0, x1 - h * 0.4, y1 + h * 0.6, h * 0.18, INK)
    c.rect(x0 - h * 0.06, y0 - h * 0.06, x1 + h * 0.06, y1 + h * 0.06, INK, h * 0.12)
    c.rect(x0, y0, x1, y1, WHITE, h * 0.08)
    step = h * 1.2
    x = x0
    while x < x1:
        c.polygon([(max(x0, x), y1), (min(x1, x + step * 0.5), y1), (min(x1, x + step * 0.5 + h * 0.5), y0),
                   (min(x1, x + h * 0.5), y0)], RED)
        x += step


def draw_road_works_sign(c, name):
    """The road-works sign: a red-rimmed triangle with a worker at his spade."""
    w = c.aw
    s = min(w, 1.0)
    cx = w / 2
    c.polygon([(cx, 0.06), (cx - s * 0.47, 0.88), (cx + s * 0.47, 0.88)], RED)
    c.polygon([(cx, 0.24), (cx - s * 0.33, 0.8), (cx + s * 0.33, 0.8)], WHITE)
    c.circle(cx - s * 0.04, 0.44, s * 0.05, INK)
    c.line(cx - s * 0.06, 0.5, cx + s * 0.02, 0.64, s * 0.06, INK)
    c.line(cx + s * 0.02, 0.64, cx - s * 0.08, 0.76, s * 0.05, INK)
    c.line(cx + s * 0.02, 0.64, cx + s * 0.08, 0.76, s * 0.05, INK)
    c.line(cx - s * 0.03, 0.54, cx + s * 0.14, 0.5, s * 0.04, INK)
    c.line(cx + s * 0.14, 0.46, cx + s * 0.18, 0.76, s * 0.03, INK)
    c.polygon([(cx - s * 0.28, 0.78), (cx - s * 0.16, 0.66), (cx - s * 0.08, 0.78)], INK)


def draw_backdrop(c, name):
    """The street's big flat areas: quiet patterns, so the stations in front read."""
    w = c.aw
    if name == "Street_Background":
        c.rect(0, 0, w, 1, rgb("cfe3f2"))
        for k, x in enumerate((0.02, 0.2, 0.41, 0.6, 0.79)):  # a row of shop fronts behind the customers
            c.rect(x * w, 0.06, (x + 0.16) * w, 0.62, rgb("e3d3bd" if k % 2 else "d9c4a8"), 0.02)
            c.rect((x + 0.02) * w, 0.12, (x + 0.14) * w, 0.3, rgb("b9d7ea"), 0.01)
            c.rect(x * w, 0.06, (x + 0.16) * w, 0.1, rgb("c65b4a" if k % 2 else "4a8c6a"))
        c.rect(0, 0.62, w, 1, rgb("d8d2c8"))
        c.rect(0, 0.62, w, 0.64, rgb("bdb6aa"))
    elif name == "Kitchen_Counter":
        c.rect(0, 0, w, 1, rgb("8c5a35"))
        c.rect(0, 0, w, 0.22, rgb("a56d43"))
        c.rect(0, 0.88, w, 1, rgb("6e4527"))
    else:  # the kitchen floor: soft cream tiles
        c.rect(0, 0, w, 1, rgb("e0d1b3"))
        tile = 0.2
        for j in range(int(1 / tile) + 1):
            for i in range(int(w / tile) + 1):
                if (i + j) % 2:
                    c.rect(i * tile, j * tile, (i + 1) * tile, (j + 1) * tile, rgb("d8c8a8"))


def draw_logo(c, name):
    w = c.aw
    c.rect(0.02 * w, 0.1, 0.98 * w, 0.9, rgb("8e1c16"), 0.2)
    c.rect(0.04 * w, 0.14, 0.96 * w, 0.86, RED, 0.18)
    c.text("TARVELLO", w / 2, 0.5, min(0.36, 0.9 * w / 8 * 7 / 6), WHITE)


def draw_street_tile(c, name):
    """A street's picture on the map: shop fronts; a locked one in grey."""
    w = c.aw
    grey = "Locked" in name or not re.search(r"\d", name)
    sky, shop = (rgb("b8bcc2"), rgb("8d9096")) if grey else (rgb("cfe3f2"), hashed(name))
    c.rect(0, 0, w, 1, sky, 0.08)
    c.rect(0.1 * w, 0.3, 0.9 * w, 0.85, shade(shop, 0.7), 0.04)
    c.rect(0.14 * w, 0.34, 0.86 * w, 0.82, shop, 0.03)
    c.rect(0.2 * w, 0.45, 0.45 * w, 0.75, rgb("e8f2f8") if not grey else rgb("a2a6ab"))
    c.rect(0.55 * w, 0.5, 0.75 * w, 0.82, shade(shop, 0.6))
    c.rect(0, 0.85, w, 1, rgb("6e6a66"), 0.04)
    if grey:
        draw_lock_small(c, w / 2, 0.5, 0.2)


def draw_cloud(c, name):
    w = c.aw
    col, edge = rgb("ffffff"), rgb("d6e4f0")
    puffs = [(0.2, 0.55, 0.3), (0.45, 0.4, 0.36), (0.75, 0.5, 0.32), (0.5, 0.7, 0.34), (0.25, 0.8, 0.25),
             (0.8, 0.8, 0.27)]
    # The curtain's right half is its left half mirrored: each half's rimmed
    # outer side stays at the window's edge and their plain sides meet in the
    # middle, where the right half's rim drew a seam down the closed curtain.
    if name.endswith("_R"):
        puffs = [(1 - x, y, r) for x, y, r in puffs]
    for x, y, r in puffs:
        c.circle(x * w, y, r * min(w, 1.2) + 0.02, edge)
    for x, y, r in puffs:
        c.circle(x * w, y, r * min(w, 1.2), col)


def draw_puff(c, name):
    """A few round puffs of pale grey smoke, see-through at their rims."""
    w = c.aw
    s = min(w, 1.0)
    col, edge = rgb("eef1f4", 0.92), rgb("b8c2cc", 0.85)
    puffs = [(0.36, 0.58, 0.2), (0.6, 0.5, 0.24), (0.48, 0.34, 0.17), (0.7, 0.7, 0.15)]
    for x, y, r in puffs:
        c.circle(w / 2 + (x - 0.5) * s, y, r * s + 0.025, edge)
    for x, y, r in puffs:
        c.circle(w / 2 + (x - 0.5) * s, y, r * s, col)


def draw_check(c, name):
    w = c.aw
    s = min(w, 1.0)
    on = "On" in name
    c.rect(w / 2 - s * 0.44, 0.06, w / 2 + s * 0.44, 0.94, INK, s * 0.14)
    c.rect(w / 2 - s * 0.38, 0.12, w / 2 + s * 0.38, 0.88, GREEN if on else WHITE, s * 0.1)
    if on:
        c.line(w / 2 - s * 0.22, 0.5, w / 2 - s * 0.05, 0.68, s * 0.12, WHITE)
        c.line(w / 2 - s * 0.05, 0.68, w / 2 + s * 0.25, 0.3, s * 0.12, WHITE)


def draw_step_dot(c, name):
    """A step of a row of marks: a green disc once reached ("On"), an empty grey one before."""
    w = c.aw
    s = min(w, 1.0)
    on = name.endswith("On")
    c.circle(w / 2, 0.5, s * 0.44, INK)
    c.circle(w / 2, 0.5, s * 0.34, GREEN if on else GREY)
    if on:
        c.circle(w / 2 - s * 0.1, 0.4, s * 0.1, rgb("8fdc93"))


# Pictograms: each draws into an s x s box centred at (cx, cy) ---------------------------------------

def icon_map(c, cx, cy, s):
    """A folded street map with a red pin."""
    x0, x1, y0, y1 = cx - s * 0.45, cx + s * 0.45, cy - s * 0.34, cy + s * 0.38
    third = (x1 - x0) / 3
    for k, col in enumerate((rgb("e8dcb5"), rgb("d4c596"), rgb("e8dcb5"))):
        dy = -s * 0.05 if k % 2 else 0
        c.polygon([(x0 + k * third, y0 + dy + (0 if k % 2 else s * 0.05)),
                   (x0 + (k + 1) * third, y0 + (s * 0.05 if k % 2 else 0) - (s * 0.05 if k % 2 else 0)),
                   (x0 + (k + 1) * third, y1), (x0 + k * third, y1 + dy)], INK)
        c.rect(x0 + k * third + s * 0.02, y0 + s * 0.03, x0 + (k + 1) * third - s * 0.02, y1 - s * 0.03, col)
    c.line(x0 + s * 0.08, cy + s * 0.2, x1 - s * 0.1, cy - s * 0.1, s * 0.04, rgb("3d7fd9"))
    c.line(x0 + s * 0.15, y0 + s * 0.1, x0 + s * 0.4, y1 - s * 0.08, s * 0.035, rgb("a2a6ab"))
    px, py = cx + s * 0.12, cy - s * 0.05
    c.circle(px, py - s * 0.1, s * 0.13, INK)
    c.polygon([(px - s * 0.11, py - s * 0.05), (px + s * 0.11, py - s * 0.05), (px, py + s * 0.17)], INK)
    c.circle(px, py - s * 0.1, s * 0.1, RED)
    c.polygon([(px - s * 0.08, py - s * 0.05), (px + s * 0.08, py - s * 0.05), (px, py + s * 0.13)], RED)
    c.circle(px, py - s * 0.1, s * 0.04, WHITE)


def icon_gear(c, cx, cy, s):
    r = s * 0.3
    teeth = 8

    def sdf(x, y):
        a = math.atan2(y - cy, x - cx)
        d = math.hypot(x - cx, y - cy)
        tooth = 0.5 + 0.5 * math.cos(a * teeth)
        outer = r + s * 0.11 * (1 if tooth > 0.5 else 0)
        return max(d - outer, r * 0.42 - d)

    c.shape(lambda x, y: sdf(x, y) - s * 0.03, INK, (cx - s / 2, cy - s / 2, cx + s / 2, cy + s / 2))
    c.shape(sdf, rgb("b8c0c8"), (cx - s / 2, cy - s / 2, cx + s / 2, cy + s / 2))


def icon_trophy(c, cx, cy, s):
    gold = GOLD
    c.ring(cx - s * 0.26, cy - s * 0.16, s * 0.12, s * 0.07, GOLD_DARK)
    c.ring(cx + s * 0.26, cy - s * 0.16, s * 0.12, s * 0.07, GOLD_DARK)
    c.polygon([(cx - s * 0.3, cy - s * 0.36), (cx + s * 0.3, cy - s * 0.36), (cx + s * 0.22, cy + s * 0.04),
               (cx - s * 0.22, cy + s * 0.04)], GOLD_DARK)
    c.polygon([(cx - s * 0.25, cy - s * 0.32), (cx + s * 0.25, cy - s * 0.32), (cx + s * 0.18, cy + s * 0.0),
               (cx - s * 0.18, cy + s * 0.0)], gold)
    c.rect(cx - s * 0.06, cy + s * 0.02, cx + s * 0.06, cy + s * 0.22, GOLD_DARK)
    c.rect(cx - s * 0.22, cy + s * 0.22, cx + s * 0.22, cy + s * 0.36, GOLD_DARK, s * 0.03)
    c.star(cx, cy - s * 0.16, s * 0.1, WHITE)


def icon_lock(c, cx, cy, s):
    c.ring(cx, cy - s * 0.12, s * 0.18, s * 0.09, INK)
    c.ring(cx, cy - s * 0.12, s * 0.18, s * 0.05, GREY)
    c.rect(cx - s * 0.3, cy - s * 0.08, cx + s * 0.3, cy + s * 0.36, INK, s * 0.07)
    c.rect(cx - s * 0.26, cy - s * 0.04, cx + s * 0.26, cy + s * 0.32, GOLD, s * 0.05)
    c.circle(cx, cy + s * 0.1, s * 0.06, INK)
    c.rect(cx - s * 0.025, cy + s * 0.1, cx + s * 0.025, cy + s * 0.22, INK)


def icon_gift(c, cx, cy, s):
    c.rect(cx - s * 0.36, cy - s * 0.12, cx + s * 0.36, cy + s * 0.4, INK, s * 0.04)
    c.rect(cx - s * 0.32, cy - s * 0.08, cx + s * 0.32, cy + s * 0.36, rgb("d8342c"), s * 0.03)
    c.rect(cx - s * 0.42, cy - s * 0.26, cx + s * 0.42, cy - s * 0.06, INK, s * 0.04)
    c.rect(cx - s * 0.38, cy - s * 0.22, cx + s * 0.38, cy - s * 0.1, rgb("e8544a"), s * 0.03)
    c.rect(cx - s * 0.07, cy - s * 0.22, cx + s * 0.07, cy + s * 0.36, GOLD)
    c.ellipse(cx - s * 0.13, cy - s * 0.32, s * 0.12, s * 0.08, GOLD)
    c.ellipse(cx + s * 0.13, cy - s * 0.32, s * 0.12, s * 0.08, GOLD)


def icon_help(c, cx, cy, s):
    c.circle(cx, cy, s * 0.44, rgb("1f5f99"))
    c.circle(cx, cy, s * 0.38, BLUE)
    r, ax, ay = s * 0.13, cx, cy - s * 0.1
    # the question mark's hook: the ring's upper half and its lower right quarter
    c.shape(lambda x, y: max(abs(math.hypot(x - ax, y - ay) - r) - s * 0.05, min(y - ay, ax - x)), WHITE,
            (cx - s * 0.3, cy - s * 0.35, cx + s * 0.3, cy + s * 0.1))
    c.line(cx, ay + r, cx, cy + s * 0.12, s * 0.1, WHITE)
    c.circle(cx, cy + s * 0.24, s * 0.065, WHITE)


def icon_xp(c, cx, cy, s):
    """Experience: a blue badge with a white star."""
    c.circle(cx, cy, s * 0.44, rgb("1f5f99"))
    c.circle(cx, cy, s * 0.38, rgb("4fa3e0"))
    c.star(cx, cy + s * 0.02, s * 0.3, WHITE)


def icon_level(c, cx, cy, s):
    c.circle(cx, cy, s * 0.44, GOLD_DARK)
    c.circle(cx, cy, s * 0.38, GOLD)
    c.star(cx, cy + s * 0.02, s * 0.28, WHITE)


def icon_facebook(c, cx, cy, s):
    c.rect(cx - s * 0.42, cy - s * 0.42, cx + s * 0.42, cy + s * 0.42, rgb("1877f2"), s * 0.12)
    # the lower-case f: a stem with a hooked top and a cross bar
    c.line(cx + s * 0.02, cy - s * 0.08, cx + s * 0.02, cy + s * 0.42, s * 0.13, WHITE)
    c.shape(lambda x, y: max(abs(math.hypot(x - (cx + s * 0.2), y - (cy - s * 0.1)) - s * 0.18) - s * 0.065,
                             max(y - (cy - s * 0.1), (cx + s * 0.02) - x - s * 0.065)), WHITE,
            (cx - s * 0.1, cy - s * 0.4, cx + s * 0.45, cy))
    c.rect(cx - s * 0.16, cy + s * 0.0, cx + s * 0.22, cy + s * 0.1, WHITE)


def icon_play(c, cx, cy, s):
    """A store's play triangle in four colours."""
    a, b, d = (cx - s * 0.3, cy - s * 0.38), (cx - s * 0.3, cy + s * 0.38), (cx + s * 0.36, cy)
    c.polygon([a, b, d], INK)
    m = (cx - s * 0.1, cy)
    c.polygon([a, m, (cx - s * 0.3, cy)], rgb("00d7fe"))
    c.polygon([(cx - s * 0.3, cy), m, b], rgb("00f076"))
    c.polygon([a, d, m], rgb("ffd400"))
    c.polygon([m, d, b], rgb("ff3a44"))


def icon_alert(c, cx, cy, s):
    c.circle(cx, cy, s * 0.42, rgb("8e1c16"))
    c.circle(cx, cy, s * 0.36, RED)
    c.line(cx, cy - s * 0.2, cx, cy + s * 0.06, s * 0.12, WHITE)
    c.circle(cx, cy + s * 0.2, s * 0.07, WHITE)


def icon_missions(c, cx, cy, s):
    c.rect(cx - s * 0.3, cy - s * 0.38, cx + s * 0.3, cy + s * 0.42, INK, s * 0.05)
    c.rect(cx - s * 0.26, cy - s * 0.34, cx + s * 0.26, cy + s * 0.38, WHITE, s * 0.04)
    c.rect(cx - s * 0.12, cy - s * 0.44, cx + s * 0.12, cy - s * 0.32, STEEL_DARK, s * 0.03)
    for k in range(3):
        y = cy - s * 0.16 + k * s * 0.18
        c.line(cx - s * 0.18, y, cx - s * 0.12, y + s * 0.05, s * 0.04, GREEN)
        c.line(cx - s * 0.12, y + s * 0.05, cx - s * 0.04, y - s * 0.05, s * 0.04, GREEN)
        c.line(cx + s * 0.02, y, cx + s * 0.18, y, s * 0.04, GREY_DARK)


def icon_gem(c, cx, cy, s):
    pts = [(cx - s * 0.36, cy - s * 0.1), (cx - s * 0.18, cy - s * 0.32), (cx + s * 0.18, cy - s * 0.32),
           (cx + s * 0.36, cy - s * 0.1), (cx, cy + s * 0.38)]
    c.polygon(pts, rgb("0b6e4f"))
    inner = [(cx + (x - cx) * 0.84, cy + (y - cy) * 0.84) for x, y in pts]
    c.polygon(inner, rgb("2ecc71"))
    c.polygon([(cx - s * 0.2, cy - s * 0.12), (cx - s * 0.1, cy - s * 0.24), (cx + s * 0.02, cy - s * 0.12)],
              rgb("a9f5c9"))


def icon_ticket(c, cx, cy, s, col=GOLD):
    c.rect(cx - s * 0.44, cy - s * 0.24, cx + s * 0.44, cy + s * 0.24, INK, s * 0.06)
    c.rect(cx - s * 0.4, cy - s * 0.2, cx + s * 0.4, cy + s * 0.2, col, s * 0.05)
    for sx in (-1, 1):
        c.circle(cx + sx * s * 0.44, cy, s * 0.09, INK)
    for k in range(4):
        c.rect(cx + s * 0.15, cy - s * 0.16 + k * s * 0.09, cx + s * 0.19, cy - s * 0.12 + k * s * 0.09,
               shade(col, 0.7))
    c.star(cx - s * 0.1, cy, s * 0.13, shade(col, 0.7))


def icon_download(c, cx, cy, s):
    c.circle(cx, cy, s * 0.44, rgb("1f5f99"))
    c.circle(cx, cy, s * 0.38, BLUE)
    c.rect(cx - s * 0.07, cy - s * 0.26, cx + s * 0.07, cy + s * 0.04, WHITE)
    c.polygon([(cx - s * 0.2, cy + s * 0.0), (cx + s * 0.2, cy + s * 0.0), (cx, cy + s * 0.22)], WHITE)
    c.rect(cx - s * 0.22, cy + s * 0.24, cx + s * 0.22, cy + s * 0.3, WHITE)


def icon_no_net(c, cx, cy, s):
    for k, r in enumerate((0.36, 0.24, 0.12)):
        c.shape(lambda x, y, r=r: max(abs(math.hypot(x - cx, y - (cy + s * 0.25)) - s * r) - s * 0.035,
                                      (y - (cy + s * 0.25)) + abs(x - cx) * 0.9), GREY_DARK,
                (cx - s / 2, cy - s / 2, cx + s / 2, cy + s / 2))
    c.circle(cx, cy + s * 0.25, s * 0.05, GREY_DARK)
    c.line(cx - s * 0.36, cy - s * 0.3, cx + s * 0.36, cy + s * 0.34, s * 0.08, RED)


def icon_spinner(c, cx, cy, s):
    for k in range(8):
        a = k * math.pi / 4
        col = mix(rgb("ffffff", 0.25), rgb("ffffff"), k / 7)
        c.circle(cx + math.cos(a) * s * 0.32, cy + math.sin(a) * s * 0.32, s * 0.07, col)


def icon_tag(c, cx, cy, s):
    pts = [(cx - s * 0.4, cy - s * 0.22), (cx + s * 0.2, cy - s * 0.22), (cx + s * 0.42, cy),
           (cx + s * 0.2, cy + s * 0.22), (cx - s * 0.4, cy + s * 0.22)]
    c.polygon(pts, rgb("8e1c16"))
    c.polygon([(cx + (x - cx) * 0.88, cy + (y - cy) * 0.8) for x, y in pts], RED)
    c.circle(cx + s * 0.22, cy, s * 0.05, WHITE)
    c.line(cx - s * 0.26, cy + s * 0.1, cx - s * 0.02, cy - s * 0.1, s * 0.04, WHITE)
    c.circle(cx - s * 0.24, cy - s * 0.08, s * 0.04, WHITE)
    c.circle(cx - s * 0.04, cy + s * 0.08, s * 0.04, WHITE)


def icon_badge(c, cx, cy, s):
    c.polygon([(cx - s * 0.2, cy + s * 0.1), (cx - s * 0.28, cy + s * 0.44), (cx - s * 0.08, cy + s * 0.36),
               (cx, cy + s * 0.12)], rgb("c0392b"))
    c.polygon([(cx + s * 0.2, cy + s * 0.1), (cx + s * 0.28, cy + s * 0.44), (cx + s * 0.08, cy + s * 0.36),
               (cx, cy + s * 0.12)], rgb("c0392b"))
    c.circle(cx, cy - s * 0.06, s * 0.3, GOLD_DARK)
    c.circle(cx, cy - s * 0.06, s * 0.24, GOLD)
    c.star(cx, cy - s * 0.05, s * 0.16, WHITE)


def icon_offer(c, cx, cy, s):
    """A shop's offer: a striped awning over a coin."""
    c.rect(cx - s * 0.4, cy - s * 0.3, cx + s * 0.4, cy - s * 0.08, INK, s * 0.03)
    for k in range(5):
        col = RED if k % 2 == 0 else WHITE
        c.rect(cx - s * 0.38 + k * s * 0.152, cy - s * 0.28, cx - s * 0.38 + (k + 1) * s * 0.152, cy - s * 0.1, col)
    c.circle(cx, cy + s * 0.18, s * 0.2, GOLD_DARK)
    c.circle(cx, cy + s * 0.18, s * 0.16, GOLD)


def icon_no_ads(c, cx, cy, s):
    """No adverts: a screen showing an advert's bars, struck through."""
    c.rect(cx - s * 0.38, cy - s * 0.28, cx + s * 0.38, cy + s * 0.22, INK, s * 0.06)
    c.rect(cx - s * 0.32, cy - s * 0.22, cx + s * 0.32, cy + s * 0.16, WHITE, s * 0.04)
    c.rect(cx - s * 0.22, cy - s * 0.1, cx + s * 0.22, cy - s * 0.02, GREY)
    c.rect(cx - s * 0.22, cy + s * 0.03, cx + s * 0.08, cy + s * 0.09, GREY)
    c.rect(cx - s * 0.1, cy + s * 0.22, cx + s * 0.1, cy + s * 0.32, INK)
    c.ring(cx, cy, s * 0.42, s * 0.07, RED)
    c.line(cx - s * 0.3, cy - s * 0.3, cx + s * 0.3, cy + s * 0.3, s * 0.07, RED)


def icon_tick(c, cx, cy, s):
    """Done: a white tick on a green disc."""
    c.circle(cx, cy, s * 0.44, INK)
    c.circle(cx, cy, s * 0.38, GREEN)
    c.line(cx - s * 0.2, cy, cx - s * 0.04, cy + s * 0.16, s * 0.1, WHITE)
    c.line(cx - s * 0.04, cy + s * 0.16, cx + s * 0.22, cy - s * 0.16, s * 0.1, WHITE)


def icon_star(c, cx, cy, s):
    c.star(cx, cy, s * 0.44, INK)
    c.star(cx, cy, s * 0.36, GOLD)


def icon_upgrade(c, cx, cy, s):
    c.circle(cx, cy, s * 0.44, rgb("2e7d32"))
    c.circle(cx, cy, s * 0.38, GREEN)
    c.polygon([(cx - s * 0.24, cy + s * 0.02), (cx + s * 0.24, cy + s * 0.02), (cx, cy - s * 0.26)], WHITE)
    c.rect(cx - s * 0.1, cy, cx + s * 0.1, cy + s * 0.26, WHITE)


def icon_picture(c, cx, cy, s):
    """A screen picture without its art yet: a quiet sky-and-street scene."""
    c.rect(cx - s * 0.5, cy - s * 0.5, cx + s * 0.5, cy + s * 0.5, rgb("cfe3f2"))
    c.circle(cx + s * 0.28, cy - s * 0.26, s * 0.1, rgb("ffd84a"))
    c.polygon([(cx - s * 0.5, cy + s * 0.2), (cx - s * 0.15, cy - s * 0.15), (cx + s * 0.2, cy + s * 0.2)],
              rgb("8fb98a"))
    c.rect(cx - s * 0.5, cy + s * 0.2, cx + s * 0.5, cy + s * 0.5, rgb("d8d2c8"))


def icon_kitchen(c, cx, cy, s):
    """The kitchen upgrades: a pan on a green disc."""
    c.circle(cx, cy, s * 0.44, rgb("2e7d32"))
    c.circle(cx, cy, s * 0.38, GREEN)
    c.rect(cx + s * 0.12, cy - s * 0.04, cx + s * 0.36, cy + s * 0.04, INK, s * 0.03)
    c.circle(cx - s * 0.06, cy, s * 0.2, INK)
    c.circle(cx - s * 0.06, cy, s * 0.15, rgb("9aa4ad"))
    c.polygon([(cx - s * 0.06, cy - s * 0.34), (cx + s * 0.02, cy - s * 0.24), (cx - s * 0.14, cy - s * 0.24)], WHITE)


def icon_decor(c, cx, cy, s):
    """The decor upgrades: a table with a potted plant on an orange disc."""
    c.circle(cx, cy, s * 0.44, rgb("b35a00"))
    c.circle(cx, cy, s * 0.38, rgb("ff9f1c"))
    c.rect(cx - s * 0.26, cy + s * 0.04, cx + s * 0.26, cy + s * 0.1, WHITE, s * 0.02)
    c.rect(cx - s * 0.2, cy + s * 0.1, cx - s * 0.15, cy + s * 0.28, WHITE)
    c.rect(cx + s * 0.15, cy + s * 0.1, cx + s * 0.2, cy + s * 0.28, WHITE)
    c.rect(cx - s * 0.06, cy - s * 0.08, cx + s * 0.06, cy + s * 0.04, rgb("7f2a21"), s * 0.02)
    c.ellipse(cx, cy - s * 0.16, s * 0.1, s * 0.1, rgb("2e7d32"))


def icon_invite(c, cx, cy, s):
    """An invitation: a white envelope on a green disc."""
    c.circle(cx, cy, s * 0.44, rgb("2e7d32"))
    c.circle(cx, cy, s * 0.38, GREEN)
    c.rect(cx - s * 0.24, cy - s * 0.15, cx + s * 0.24, cy + s * 0.17, WHITE, s * 0.03)
    c.line(cx - s * 0.22, cy - s * 0.13, cx, cy + s * 0.03, s * 0.04, GREY_DARK)
    c.line(cx + s * 0.22, cy - s * 0.13, cx, cy + s * 0.03, s * 0.04, GREY_DARK)


def icon_refresh(c, cx, cy, s):
    """New offers: a white circular arrow on a blue disc."""
    c.circle(cx, cy, s * 0.44, rgb("1f5f99"))
    c.circle(cx, cy, s * 0.38, BLUE)
    r = s * 0.2
    # Three quarters of a ring, open at the top right, with its arrow head.
    c.shape(lambda x, y: max(abs(math.hypot(x - cx, y - cy) - r) - s * 0.045,
                             -min(cx - x, y - cy) if x > cx and y < cy else -1.0), WHITE,
            (cx - s * 0.3, cy - s * 0.3, cx + s * 0.3, cy + s * 0.3))
    c.polygon([(cx + s * 0.08, cy - r - s * 0.12), (cx + s * 0.08, cy - r + s * 0.12), (cx + s * 0.24, cy - r)],
              WHITE)


def icon_like(c, cx, cy, s):
    """A like: a white thumb up on the social network's blue."""
    c.rect(cx - s * 0.42, cy - s * 0.42, cx + s * 0.42, cy + s * 0.42, rgb("1877f2"), s * 0.12)
    c.rect(cx - s * 0.26, cy - s * 0.04, cx - s * 0.14, cy + s * 0.26, WHITE, s * 0.02)
    c.rect(cx - s * 0.1, cy - s * 0.06, cx + s * 0.22, cy + s * 0.26, WHITE, s * 0.06)
    c.polygon([(cx - s * 0.1, cy - s * 0.02), (cx + s * 0.0, cy - s * 0.3), (cx + s * 0.08, cy - s * 0.28),
               (cx + s * 0.06, cy - s * 0.04)], WHITE)


def icon_follow(c, cx, cy, s):
    """A follow: a white person with a plus on a sky-blue disc."""
    c.circle(cx, cy, s * 0.44, rgb("0d8ecf"))
    c.circle(cx, cy, s * 0.38, rgb("1da1f2"))
    c.circle(cx - s * 0.06, cy - s * 0.1, s * 0.1, WHITE)
    c.ellipse(cx - s * 0.06, cy + s * 0.16, s * 0.17, s * 0.1, WHITE)
    c.rect(cx + s * 0.13, cy - s * 0.03, cx + s * 0.29, cy + s * 0.01, WHITE)
    c.rect(cx + s * 0.19, cy - s * 0.09, cx + s * 0.23, cy + s * 0.07, WHITE)


def icon_limited_deal(c, cx, cy, s):
    """A deal for a short time: a red price tag with a clock on it."""
    icon_tag(c, cx, cy - s * 0.08, s)
    c.circle(cx + s * 0.2, cy + s * 0.2, s * 0.2, INK)
    c.circle(cx + s * 0.2, cy + s * 0.2, s * 0.16, WHITE)
    c.line(cx + s * 0.2, cy + s * 0.2, cx + s * 0.2, cy + s * 0.09, s * 0.04, INK)
    c.line(cx + s * 0.2, cy + s * 0.2, cx + s * 0.29, cy + s * 0.2, s * 0.04, INK)


def draw_store_pack(c, name):
    """A store pack's picture: a heap of its coins, gems or boosters, growing
    with the pack's number (1 to 5)."""
    w = c.aw
    n = int(name[-1])
    # Rows from the bottom, each one shorter than the one under it.
    rows = ([2], [2, 1], [3, 2], [4, 3], [4, 3, 2, 1])[n - 1]
    r = (0.26, 0.22, 0.18, 0.14, 0.13)[n - 1]
    step, rise = r * 1.7, r * 1.45
    spots = [((i - (k - 1) / 2) * step, row) for row, k in enumerate(rows) for i in range(k)]
    row = len(rows)
    # The heap stands in the middle of the picture.
    base = 0.5 + (row - 1) * rise / 2
    for dx, row in spots:
        x, y = w / 2 + dx * min(w, 1.0), base - row * rise
        if "Gem" in name:
            icon_gem(c, x, y, r * 2.3)
        elif "Booster" in name:
            c.circle(x, y, r, rgb("b35a00"))
            c.circle(x, y, r * 0.82, rgb("ff9f1c"))
            c.polygon([(x + r * 0.1, y - r * 0.6), (x - r * 0.35, y + r * 0.1), (x, y + r * 0.1),
                       (x - r * 0.1, y + r * 0.6), (x + r * 0.35, y - r * 0.1), (x, y - r * 0.1)], WHITE)
        else:
            c.circle(x, y, r, GOLD_DARK)
            c.circle(x, y, r * 0.8, GOLD)
            c.rect(x - r * 0.12, y - r * 0.45, x + r * 0.12, y + r * 0.45, GOLD_DARK)


def draw_decoration(c, name):
    """A street's decorations by upgrade level: the plain kind at level 0, richer after."""
    w = c.aw
    level = level_of(name) or 0
    wood = [rgb("a47148"), rgb("8d5524"), rgb("6d3b1a"), rgb("4e2a12")][min(level, 3)]
    if name.startswith("tables"):
        c.ellipse(w / 2, 0.34, w * 0.44, 0.12, shade(wood, 0.7))
        c.ellipse(w / 2, 0.32, w * 0.42, 0.1, wood)
        c.rect(w / 2 - 0.05 * w, 0.38, w / 2 + 0.05 * w, 0.86, shade(wood, 0.8))
        c.rect(w * 0.3, 0.84, w * 0.7, 0.9, shade(wood, 0.7), 0.02)
        if level >= 1:
            c.ellipse(w / 2, 0.3, w * 0.2, 0.05, rgb("e8e8e8"))
    elif name.startswith("plants"):
        leaf = [rgb("7cb342"), rgb("558b2f"), rgb("33691e"), rgb("2e7d32")][min(level, 3)]
        c.rect(w * 0.32, 0.6, w * 0.68, 0.9, rgb("c0653a"), 0.03)
        for k in range(3 + level):
            x = w * (0.3 + 0.4 * k / max(2 + level, 1))
            c.ellipse(x, 0.4 - 0.05 * (k % 2), w * 0.12, 0.2, leaf)
        if level >= 2:
            c.circle(w / 2, 0.24, 0.06, rgb("e91e63"))
    else:
        body = [rgb("546e7a"), rgb("37474f"), rgb("263238"), rgb("212121")][min(level, 3)]
        c.rect(w * 0.26, 0.1, w * 0.74, 0.9, INK, 0.05)
        c.rect(w * 0.29, 0.13, w * 0.71, 0.87, body, 0.04)
        c.circle(w / 2, 0.32, 0.1, INK)
        c.circle(w / 2, 0.64, 0.17 + 0.01 * level, INK)
        c.circle(w / 2, 0.64, 0.08, rgb("9aa4ad"))
    pips(c, level)


# Which pictogram a name's words ask for; None: a plain face.
PICTOGRAMS = [
    (("Icon_KitchenUpgrade",), icon_kitchen),
    (("Icon_LimitedTimeDeal",), icon_limited_deal),
    (("Icon_FreeInvite",), icon_invite),
    (("Icon_FreeRefresh",), icon_refresh),
    (("Icon_FreeFacebookLike",), icon_like),
    (("Icon_FreeTwitterFollow",), icon_follow),
    (("Icon_FreeGameServices",), icon_play),
    (("Icon_ExteriorUpgrade",), icon_decor),
    (("CityMap", "City_Map", "WorldMap"), icon_map),
    (("Setting", "Gear", "Options"), icon_gear),
    (("Trophy", "Leaderboard", "Achievement", "Quest"), icon_trophy),
    (("GiftBox", "Gift_Box", "Gift"), icon_gift),
    (("Lock",), icon_lock),
    (("Help",), icon_help),
    (("XP",), icon_xp),
    (("Facebook", "_FB", "FB_"), icon_facebook),
    (("GooglePlay", "PlayGames"), icon_play),
    (("Alert", "TimeAlert", "Time_Alert"), icon_alert),
    (("Mission",), icon_missions),
    (("Gem",), icon_gem),
    (("Ticket",), icon_ticket),
    (("Download",), icon_download),
    (("No_Net", "NoNet", "Offline"), icon_no_net),
    (("Spinner",), icon_spinner),
    (("Discount", "Tag_"), icon_tag),
    (("Badge",), icon_badge),
    (("NoAds", "No_Ads"), icon_no_ads),
    (("Tick",), icon_tick),
    (("Offer", "StarterP", "Refill_Buy"), icon_offer),
    (("Upgrade",), icon_upgrade),
    (("Level", "Star"), icon_level),
]


def pictogram_for(name):
    if name.startswith("Ticket_Grey") or name.startswith("GreyTicket"):
        return lambda c, cx, cy, s: icon_ticket(c, cx, cy, s, GREY)
    for words, fn in PICTOGRAMS:
        if any(word in name for word in words):
            return fn
    return None


def draw_icon(c, name):
    """A bare icon (Icon_*, social and HUD pictures): the pictogram alone."""
    w = c.aw
    icon = pictogram_for(name)
    s = min(w, 1.0)
    if icon:
        icon(c, w / 2, 0.5, s)
    else:
        c.circle(w / 2, 0.5, s * 0.44, shade(hashed(name), 0.6))
        c.circle(w / 2, 0.5, s * 0.38, hashed(name))


def draw_screen_picture(c, name):
    w = c.aw
    c.rect(0, 0, w, 1, rgb("cfe3f2"))
    for k, x in enumerate((0.05, 0.3, 0.55, 0.78)):
        c.rect(x * w, 0.35, (x + 0.18) * w, 0.8, rgb("e3d3bd" if k % 2 else "d9c4a8"), 0.02)
        c.rect(x * w, 0.35, (x + 0.18) * w, 0.42, rgb("c65b4a" if k % 2 else "4a8c6a"))
    c.rect(0, 0.8, w, 1, rgb("d8d2c8"))


def draw_generic(c, name, label=True):
    w = c.aw
    col = hashed(name)
    if any(k in name for k in ("Locked", "Grey", "Closed", "Disable")):
        col = GREY
    r = min(w, 1.0) * 0.18
    c.rect(0, 0, w, 1, shade(col, 0.6), r)
    c.rect(0.05 * min(w, 1), 0.05, w - 0.05 * min(w, 1), 0.95, col, r * 0.8)
    icon = pictogram_for(name)
    if icon:
        icon(c, w / 2, 0.5, min(w, 1.0) * 0.8)
    elif "Lock" in name or "Locked" in name:
        draw_lock_small(c, w / 2, 0.5, 0.4)


# The tutorial's figures --------------------------------------------------------------------------

SKIN = rgb("f2c9a0")


def draw_pointing_hand(c, cx, top, s):
    """A hand pointing up with its index finger, the finger tip at (cx, top)."""
    fw = s * 0.2  # finger width
    c.rect(cx - fw / 2 - 0.02, top - 0.02, cx + fw / 2 + 0.02, top + s * 0.62, INK, fw)
    c.rect(cx - fw / 2, top, cx + fw / 2, top + s * 0.6, SKIN, fw * 0.5)
    # The fist: three folded fingers and the palm, the thumb over them.
    x0, x1 = cx - fw / 2 - 0.01, cx + s * 0.52
    y0, y1 = top + s * 0.42, top + s * 0.98
    c.rect(x0 - 0.02, y0 - 0.02, x1 + 0.02, y1 + 0.02, INK, s * 0.18)
    c.rect(x0, y0, x1, y1, SKIN, s * 0.16)
    for k in range(1, 3):
        y = y0 + (y1 - y0) * k / 3
        c.line(cx + fw * 0.6, y, x1 - s * 0.06, y, s * 0.025, shade(SKIN, 0.7))
    c.ellipse(cx - fw * 0.35, top + s * 0.7, s * 0.13, s * 0.2, INK)
    c.ellipse(cx - fw * 0.35, top + s * 0.7, s * 0.1, s * 0.17, shade(SKIN, 0.95))
    # The cuff.
    c.rect(x0 - 0.01, y1 - s * 0.04, x1 + 0.01, min(1.0, y1 + s * 0.12), BLUE, s * 0.04)


def draw_tutorial_hand(c, name):
    w = c.aw
    draw_pointing_hand(c, w * 0.38, 0.03, min(w * 1.05, 0.86))


def draw_tap_ripple(c, name):
    w = c.aw
    cx, cy, r = w / 2, 0.5, min(w, 1.0) * 0.46
    c.circle(cx, cy, r * 0.35, rgb("ffffff", 0.7))
    c.ring(cx, cy, r * 0.62, r * 0.1, rgb("ffffff", 0.8))
    c.ring(cx, cy, r * 0.9, r * 0.07, rgb("ffffff", 0.5))


def draw_hour_glass(c, name):
    w = c.aw
    cx = w / 2
    hw = min(w * 0.4, 0.3)
    c.rect(cx - hw - 0.04, 0.04, cx + hw + 0.04, 0.12, WOOD, 0.03)
    c.rect(cx - hw - 0.04, 0.88, cx + hw + 0.04, 0.96, WOOD, 0.03)
    glass = rgb("dff1fb", 0.9)
    c.polygon([(cx - hw, 0.12), (cx + hw, 0.12), (cx + 0.03, 0.5), (cx - 0.03, 0.5)], INK)
    c.polygon([(cx - hw * 0.88, 0.14), (cx + hw * 0.88, 0.14), (cx + 0.015, 0.49), (cx - 0.015, 0.49)], glass)
    c.polygon([(cx - 0.03, 0.5), (cx + 0.03, 0.5), (cx + hw, 0.88), (cx - hw, 0.88)], INK)
    c.polygon([(cx - 0.015, 0.51), (cx + 0.015, 0.51), (cx + hw * 0.88, 0.86), (cx - hw * 0.88, 0.86)], glass)
    sand = rgb("e6b35a")
    c.polygon([(cx - hw * 0.5, 0.3), (cx + hw * 0.5, 0.3), (cx, 0.49)], sand)
    c.line(cx, 0.49, cx, 0.8, 0.015, sand)
    c.polygon([(cx - hw * 0.8, 0.86), (cx + hw * 0.8, 0.86), (cx, 0.7)], sand)


def draw_drag_hint(c, name):
    """A dotted path from left to right ending in an arrow head, the pointing
    hand at its start."""
    w = c.aw
    y = 0.3
    for k in range(7):
        x = w * (0.22 + k * 0.085)
        c.circle(x, y, 0.035, rgb("ffffff", 0.9))
        c.ring(x, y, 0.035, 0.012, INK)
    c.polygon([(w * 0.84, y - 0.12), (w * 0.97, y), (w * 0.84, y + 0.12)], INK)
    c.polygon([(w * 0.855, y - 0.085), (w * 0.945, y), (w * 0.855, y + 0.085)], WHITE)
    draw_pointing_hand(c, w * 0.16, 0.24, 0.74)


def draw_tutorial_girl(c, name):
    """The guide: a cook in a white jacket and a tall chef's hat, smiling."""
    w = c.aw
    cx = w / 2
    bw = min(w * 0.44, 0.42)
    # Jacket and apron.
    c.rect(cx - bw - 0.02, 0.56, cx + bw + 0.02, 1.0, INK, bw * 0.5)
    c.rect(cx - bw, 0.58, cx + bw, 1.0, WHITE, bw * 0.45)
    c.rect(cx - bw * 0.55, 0.7, cx + bw * 0.55, 1.0, RED, bw * 0.12)
    for k in range(3):
        c.circle(cx, 0.64 + k * 0.05, 0.012, INK)
    # Neck scarf.
    c.polygon([(cx - bw * 0.4, 0.56), (cx + bw * 0.4, 0.56), (cx, 0.66)], RED)
    # Head, hair and face.
    r = min(w * 0.26, 0.16)
    hy = 0.42
    c.circle(cx, hy, r + 0.015, INK)
    c.ellipse(cx, hy + r * 0.15, r * 1.12, r * 1.05, rgb("5a3420"))
    c.circle(cx, hy + r * 0.05, r * 0.92, SKIN)
    for dx in (-0.36, 0.36):
        c.circle(cx + dx * r, hy, r * 0.1, INK)
        c.circle(cx + dx * r * 1.35, hy + r * 0.35, r * 0.13, rgb("f19b8f", 0.8))
    c.shape(lambda x, y: max(abs(math.hypot(x - cx, y - (hy + r * 0.15)) - r * 0.4) - r * 0.05,
                             (hy + r * 0.3) - y), INK)
    # The chef's hat.
    c.rect(cx - r * 0.95, hy - r * 1.25, cx + r * 0.95, hy - r * 0.7, INK, r * 0.1)
    c.rect(cx - r * 0.9, hy - r * 1.22, cx + r * 0.9, hy - r * 0.74, WHITE, r * 0.08)
    for dx, rr in ((-0.55, 0.55), (0.55, 0.55), (0.0, 0.7)):
        c.circle(cx + dx * r, hy - r * 1.6, r * rr + 0.012, INK)
    for dx, rr in ((-0.55, 0.55), (0.55, 0.55), (0.0, 0.7)):
        c.circle(cx + dx * r, hy - r * 1.6, r * rr, WHITE)


TUTORIAL_FIGURES = {
    "Tutorial_Girl": draw_tutorial_girl,
    "Tutorial_Hand": draw_tutorial_hand,
    "Tutorial_TapRipple": draw_tap_ripple,
    "Tutorial_HourGlass": draw_hour_glass,
    "Tutorial_DragHint": draw_drag_hint,
    # The reward tower's chef beside the cloches is a cook too.
    "TOF_PizzaGirl": draw_tutorial_girl,
}


# The later streets' kitchens ---------------------------------------------------------------------
# Their names join an ingredient or dish to a holder ("Mango_Smoothie_Delivery_2", "RiceBowl_1",
# "BeefPan_Burnt_3"): the holder's word fixes the silhouette, the ingredient's the colour.

FOOD_COLOURS = [  # first match wins, so the longer words come first
    ("chocolate", "6b3e1f"), ("choco", "6b3e1f"), ("caramel", "c8842a"), ("coffee", "6b3e1f"),
    ("strawberry", "e8425a"), ("raspberry", "d6245c"), ("cherry", "b3122e"), ("blueberry", "4a5bc4"),
    ("blackberry", "3b2454"), ("cassis", "5a1f4a"), ("lavender", "a98bd6"), ("velvet", "a3162a"),
    ("mango", "f6a623"), ("orange", "f28c28"), ("pineapple", "f5d142"), ("banana", "f3dc6b"),
    ("lemon", "f5e04a"), ("lime", "8cc43f"), ("mint", "8fe0b0"), ("matcha", "8bb04a"), ("kiwi", "7fb13a"),
    ("apple", "b6d35a"), ("peach", "f7b27a"), ("coconut", "f2ede2"), ("vanilla", "f7ecc4"), ("cream", "f8f1dc"),
    ("milk", "f7f4ec"), ("yogurt", "f4efe6"), ("taro", "b9a2d4"), ("boba", "3a2618"), ("tea", "c98b4b"),
    ("cola", "4a2616"), ("beer", "e7b534"), ("cider", "e5b84a"), ("sangria", "8e1b2c"), ("schorle", "e9a23b"),
    ("fresca", "ff9a9e"), ("juice", "f6a623"), ("smoothie", "e8728a"), ("shake", "f2c9d6"), ("lassi", "f7e3b0"),
    ("syrup", "b5651d"), ("honey", "e8a628"), ("maple", "b5651d"), ("sugar", "fbf8f2"), ("glaze", "f7c6d8"),
    ("sprinkle", "e84f8a"), ("candy", "f06ba8"), ("floss", "f7a8d0"), ("popcorn", "f8e7a0"), ("corn", "f2cf3b"),
    ("ketchup", "c62a1f"), ("tomato", "d8342c"), ("salsa", "d8482c"), ("pepperoni", "b8321f"),
    ("chili", "c0301c"), ("jalapeno", "4e9a2e"), ("pepper", "d9482a"), ("padron", "4f8f2a"),
    ("mustard", "e0b424"), ("curry", "e0a21c"), ("butter", "f5d97a"), ("cheese", "f2a81a"), ("mayo", "f6f0d0"),
    ("sour", "f4f1e6"), ("guacamole", "7fae3a"), ("avocado", "7fae3a"), ("salad", "6cbf3c"),
    ("lettuce", "6cbf3c"), ("bokchoy", "6cbf3c"), ("bok", "6cbf3c"), ("cabbage", "9fd27a"), ("pickle", "7a9a32"),
    ("olive", "3b4a1e"), ("onion", "e8d0e6"), ("garlic", "efe4c8"), ("mushroom", "a58a6a"), ("pea", "6aa84f"),
    ("beans", "7a3b22"), ("bean", "7a3b22"), ("rice", "f5f2ea"), ("biriyani", "e6b04a"), ("noodle", "f1cf6b"),
    ("ramen", "f1cf6b"), ("broth", "d9a05b"), ("soup", "d9a05b"), ("dumpling", "f3e6cc"), ("tofu", "f4ecd2"),
    ("egg", "fff4d6"), ("bacon", "c0504a"), ("ham", "e89a9a"), ("sausage", "b5562f"), ("bratwurst", "c98a4a"),
    ("chorizo", "a8321f"), ("steak", "8a3b22"), ("beef", "8a3b22"), ("pork", "d98a6a"), ("chops", "c26a4a"),
    ("lamb", "b5654a"), ("chicken", "e0a060"), ("kebab", "b5703a"), ("tikka", "d8632c"), ("fish", "e8d6b0"),
    ("cod", "e8d6b0"), ("calamari", "f2e2c0"), ("shrimp", "f28c6b"), ("prawn", "f28c6b"), ("crab", "e0553a"),
    ("chips", "f2cf6b"), ("fries", "f2cf6b"), ("patatas", "f0b84a"), ("potato", "e6c27a"), ("rosti", "e0a84a"),
    ("croquette", "d9962f"), ("naan", "e8c78a"), ("pretzel", "9a5a22"), ("crumpet", "e3b46a"),
    ("pancake", "e8b86a"), ("waffle", "e3a64a"), ("toast", "d9962f"), ("bread", "d9962f"), ("bun", "e0a84a"),
    ("tortilla", "efd9a0"), ("taco", "efc26a"), ("burrito", "efd9a0"), ("nacho", "f2c14a"), ("quesadilla", "efc26a"),
    ("churro", "d9962f"), ("donut", "e8b070"), ("batter", "f3e3bf"), ("dough", "f3e3bf"), ("pizza", "d98a2f"),
    ("cake", "fbe7b5"), ("tart", "e8b070"), ("pie", "d9962f"), ("cookie", "c8904a"), ("brownie", "5a3420"),
    ("icecream", "f7d6e0"), ("ice", "dff1fb"), ("fondue", "6b3e1f"), ("astro", "8a6ad6"), ("space", "5b4bc4"),
    ("star", "f4c430"), ("moon", "e6e6f0"), ("nut", "b07a45"), ("almond", "d9b07a"), ("peanut", "c8904a"),
    ("fruit", "e8425a"), ("berry", "c2185b"), ("flower", "e08ac8"),
]


def food_colour(name):
    # "_OnIcecream" says where a syrup lies, not what it is (its "cream"
    # made the maple syrup white).
    low = name.lower().replace(" ", "").replace("_onicecream", "")
    for word, col in FOOD_COLOURS:
        if word in low:
            return rgb(col)
    return hashed(name)


def cooked_state(name, col):
    """The colour a cooking state gives the food: pale raw, rich cooked, near-black burnt."""
    low = name.lower()
    if "burn" in low:
        return rgb("2a1a12")
    if "raw" in low:
        return mix(col, WHITE, 0.45)
    if "cooking" in low:
        return mix(col, COOKING, 0.3)
    if "cooked" in low or "grilled" in low or "fried" in low:
        return shade(col, 0.85)
    return col


def has_word(name, *words):
    low = name.lower()
    return any(w in low for w in words)


# The fruit of a waffle dish lies at its own place on the dish (x as a share
# of the width, y), the way the toppings of one dish lie side by side: drawn
# whole in the middle, the top fruit hid the others and the syrup under them.
WAFFLE_FRUIT_SPOTS = {"Strawberry": (0.24, 0.62), "Banana": (0.5, 0.3), "Blackberry": (0.76, 0.62)}


def draw_food(c, name, col=None):
    """One portion of a food, its silhouette from the dish's words."""
    w = c.aw
    col = cooked_state(name, col or food_colour(name))
    s = min(w, 1.0)
    cx, cy = w / 2, 0.55
    spot = WAFFLE_FRUIT_SPOTS.get(name.split("_OnPlate")[0]) if "_OnPlate" in name else None
    if spot:
        cx, cy, s = w * spot[0], spot[1], s * 0.5
    dark = shade(col, 0.7)
    if has_word(name, "donut"):
        c.circle(cx, cy, s * 0.42, dark)
        c.circle(cx, cy, s * 0.38, col)
        c.circle(cx, cy, s * 0.34, shade(food_colour(name.replace("Donut", "")), 1.0) if "_" in name else col)
        c.circle(cx, cy, s * 0.13, rgb("000000", 0.0))
        c.circle(cx, cy, s * 0.14, dark)
        c.circle(cx, cy, s * 0.11, rgb("f3e3bf"))
    elif name.startswith("Icecream_OnWaffle"):
        # A scoop in the dish's free corner: drawn as a waffle-sized grid it
        # hid the waffle under it, so a dish with and without one looked the same.
        x, y, r = w * 0.76, 0.28, s * 0.2
        c.circle(x, y, r * 1.15, dark)
        c.circle(x, y, r, col)
        c.circle(x - r * 0.35, y - r * 0.35, r * 0.3, shade(col, 1.15))
    elif has_word(name, "waffle"):
        c.rect(cx - s * 0.42, cy - s * 0.36, cx + s * 0.42, cy + s * 0.36, dark, s * 0.08)
        c.rect(cx - s * 0.38, cy - s * 0.32, cx + s * 0.38, cy + s * 0.32, col, s * 0.06)
        for k in range(1, 4):
            x = cx - s * 0.38 + k * s * 0.19
            c.line(x, cy - s * 0.3, x, cy + s * 0.3, s * 0.035, dark)
            y = cy - s * 0.32 + k * s * 0.16
            c.line(cx - s * 0.36, y, cx + s * 0.36, y, s * 0.035, dark)
    elif has_word(name, "pizza"):
        # Left too long in the oven: the same pizza charred, a black crust
        # round scorched cheese, so a burnt one reads apart from a baked one.
        burnt = has_word(name, "burn")
        crust, sauce, cheese, spots = ((rgb("3a2416"), rgb("4a1a10"), rgb("5a4a2a"), rgb("140a06")) if burnt else
                                       (rgb("c8862f"), rgb("d8482c"), CHEESE, rgb("b8321f")))
        c.circle(cx, cy, s * 0.44, crust)
        c.circle(cx, cy, s * 0.38, sauce)
        c.circle(cx, cy, s * 0.34, cheese)
        for dx, dy in ((-0.15, -0.12), (0.16, -0.05), (-0.05, 0.17), (0.12, 0.16)):
            c.circle(cx + dx * s, cy + dy * s, s * 0.06, spots)
        if burnt:
            for dx, dy, r in ((0.05, -0.2, 0.07), (-0.2, 0.05, 0.05), (0.2, 0.12, 0.05)):
                c.circle(cx + dx * s, cy + dy * s, s * r, rgb("0a0604"))
    elif has_word(name, "taco"):
        c.shape(lambda x, y: max(math.hypot(x - cx, y - (cy + s * 0.18)) - s * 0.42, y - (cy + s * 0.18)), dark)
        c.shape(lambda x, y: max(math.hypot(x - cx, y - (cy + s * 0.18)) - s * 0.37, y - (cy + s * 0.16)), col)
        c.ellipse(cx, cy - s * 0.12, s * 0.3, s * 0.08, rgb("6cbf3c"))
    elif has_word(name, "burrito", "wrap"):
        c.rect(cx - s * 0.45, cy - s * 0.18, cx + s * 0.45, cy + s * 0.18, dark, s * 0.18)
        c.rect(cx - s * 0.42, cy - s * 0.15, cx + s * 0.42, cy + s * 0.15, col, s * 0.15)
        c.line(cx + s * 0.1, cy - s * 0.15, cx + s * 0.22, cy + s * 0.15, s * 0.03, dark)
    elif has_word(name, "brownie"):
        # A square of brownie filling its piece, caramel on top with popcorn on it.
        choc = rgb("5a3420")
        c.rect(w * 0.06, 0.2, w * 0.94, 0.94, shade(choc, 0.7), min(w, 1) * 0.06)
        c.rect(w * 0.1, 0.24, w * 0.9, 0.9, choc, min(w, 1) * 0.05)
        c.rect(w * 0.1, 0.24, w * 0.9, 0.4, rgb("d08a2e"), min(w, 1) * 0.05)
        for dx, dy in ((0.3, 0.2), (0.6, 0.17), (0.8, 0.22)):
            c.circle(w * dx, dy, min(w, 1) * 0.1, rgb("f6e7b8"))
    elif has_word(name, "popcorn"):
        c.polygon([(cx - s * 0.3, cy - s * 0.1), (cx + s * 0.3, cy - s * 0.1), (cx + s * 0.22, cy + s * 0.42),
                   (cx - s * 0.22, cy + s * 0.42)], RED)
        for k in range(3):
            c.rect(cx - s * 0.2 + k * s * 0.16, cy - s * 0.08, cx - s * 0.14 + k * s * 0.16, cy + s * 0.4, WHITE)
        for dx in (-0.2, -0.05, 0.1, 0.22):
            c.circle(cx + dx * s, cy - s * 0.2, s * 0.11, col)
    elif has_word(name, "cone", "icecream", "ice cream", "gelato", "sundae"):
        c.polygon([(cx - s * 0.2, cy - s * 0.05), (cx + s * 0.2, cy - s * 0.05), (cx, cy + s * 0.45)], rgb("d9a05b"))
        c.line(cx - s * 0.1, cy + s * 0.05, cx + s * 0.08, cy + s * 0.25, s * 0.02, rgb("a8743f"))
        c.circle(cx, cy - s * 0.2, s * 0.24, dark)
        c.circle(cx, cy - s * 0.2, s * 0.21, col)
    elif has_word(name, "cake", "tart", "pie", "cheesecake", "brownie", "fondue"):
        c.rect(cx - s * 0.4, cy - s * 0.2, cx + s * 0.4, cy + s * 0.32, dark, s * 0.06)
        c.rect(cx - s * 0.37, cy - s * 0.17, cx + s * 0.37, cy + s * 0.29, col, s * 0.05)
        c.rect(cx - s * 0.37, cy - s * 0.17, cx + s * 0.37, cy - s * 0.05, shade(col, 1.15), s * 0.05)
        c.circle(cx, cy - s * 0.26, s * 0.07, BERRY)
    elif has_word(name, "sausage", "bratwurst", "hotdog", "chorizo"):
        c.rect(cx - s * 0.44, cy - s * 0.11, cx + s * 0.44, cy + s * 0.11, dark, s * 0.11)
        c.rect(cx - s * 0.41, cy - s * 0.08, cx + s * 0.41, cy + s * 0.08, col, s * 0.08)
    elif has_word(name, "fish", "cod", "calamari", "shrimp", "prawn", "crab"):
        c.ellipse(cx - s * 0.05, cy, s * 0.34, s * 0.2, dark)
        c.ellipse(cx - s * 0.05, cy, s * 0.3, s * 0.16, col)
        c.polygon([(cx + s * 0.25, cy), (cx + s * 0.45, cy - s * 0.18), (cx + s * 0.45, cy + s * 0.18)], dark)
    elif has_word(name, "chips", "fries", "patatas", "wedge"):
        c.polygon([(cx - s * 0.3, cy - s * 0.02), (cx + s * 0.3, cy - s * 0.02), (cx + s * 0.24, cy + s * 0.42),
                   (cx - s * 0.24, cy + s * 0.42)], RED)
        for k in range(5):
            x = cx - s * 0.22 + k * s * 0.11
            c.rect(x - s * 0.035, cy - s * 0.38 + (k % 2) * s * 0.08, x + s * 0.035, cy + s * 0.05, col)
    elif has_word(name, "egg"):
        c.ellipse(cx, cy, s * 0.42, s * 0.32, WHITE)
        c.circle(cx + s * 0.04, cy - s * 0.02, s * 0.14, rgb("f5b82a"))
    elif has_word(name, "noodle", "ramen", "broth", "soup", "curry", "biriyani", "rice", "beans", "salad"):
        c.ellipse(cx, cy + s * 0.05, s * 0.44, s * 0.34, dark)
        c.ellipse(cx, cy, s * 0.4, s * 0.28, col)
        for dx, dy in ((-0.15, -0.05), (0.12, 0.06), (0.0, -0.12)):
            c.circle(cx + dx * s, cy + dy * s, s * 0.06, shade(col, 1.2))
    elif has_word(name, "candy", "floss"):
        for k, r in enumerate((0.4, 0.3, 0.2, 0.1)):
            c.circle(cx, cy, s * r, col if k % 2 == 0 else shade(col, 1.25))
    elif has_word(name, "steak", "chops", "pork", "beef", "lamb", "chicken", "kebab", "tikka", "tofu", "meat"):
        c.ellipse(cx, cy, s * 0.42, s * 0.28, dark)
        c.ellipse(cx, cy, s * 0.38, s * 0.24, col)
        for k in (-1, 0, 1):
            c.line(cx + k * s * 0.15 - s * 0.06, cy - s * 0.15, cx + k * s * 0.15 + s * 0.06, cy + s * 0.15,
                   s * 0.03, shade(col, 0.6))
    else:  # bread, buns and anything else: a round portion with a highlight
        c.ellipse(cx, cy, s * 0.44, s * 0.34, dark)
        c.ellipse(cx, cy - s * 0.02, s * 0.4, s * 0.3, col)
        c.ellipse(cx - s * 0.12, cy - s * 0.1, s * 0.14, s * 0.08, shade(col, 1.2))
        for dx, dy in ((0.0, 0.0), (0.16, 0.08), (-0.14, 0.1)):  # its grain or crumbs
            c.circle(cx + dx * s, cy + dy * s, s * 0.05, shade(col, 0.6))
    pips(c, level_of(name), WHITE)


def draw_chunks(c, name):
    """The few pieces a tray or bowl shows of its ingredient."""
    w = c.aw
    col = cooked_state(name, food_colour(name))
    r = min(w / 3.4, 0.3)
    for x, y in ((0.25, 0.62), (0.5, 0.4), (0.75, 0.62)):
        c.circle(w * x, y, r, shade(col, 0.7))
        c.circle(w * x, y, r * 0.8, col)


def draw_glass(c, name):
    """A tall glass of a drink (empty: clear), or a cup when the name says so."""
    w = c.aw
    s = min(w / 0.7, 1.0)
    cx = w / 2
    empty = has_word(name, "empty")
    col = food_colour(name)
    top, bottom = 0.1, 0.96
    body = [(cx - 0.3 * s, top), (cx + 0.3 * s, top), (cx + 0.22 * s, bottom), (cx - 0.22 * s, bottom)]
    c.polygon(body, INK)
    inner = [(cx - 0.26 * s, top + 0.03), (cx + 0.26 * s, top + 0.03), (cx + 0.19 * s, bottom - 0.03),
             (cx - 0.19 * s, bottom - 0.03)]
    c.polygon(inner, rgb("e6f2f8"))
    if not empty:
        liquid = [(cx - 0.25 * s, top + 0.18), (cx + 0.25 * s, top + 0.18), (cx + 0.19 * s, bottom - 0.03),
                  (cx - 0.19 * s, bottom - 0.03)]
        c.polygon(liquid, col)
        if has_word(name, "boba", "bubble"):
            for k in range(5):
                c.circle(cx - 0.14 * s + k * 0.07 * s, bottom - 0.1, 0.035 * s, rgb("3a2618"))
        c.line(cx + 0.08 * s, 0.0, cx + 0.14 * s, top + 0.3, 0.05 * s, RED)  # a straw
    c.rect(cx - 0.2 * s, top + 0.08, cx - 0.14 * s, bottom - 0.12, rgb("ffffff", 0.45), 0.02)
    pips(c, level_of(name))


def draw_bottle(c, name):
    w = c.aw
    col = food_colour(name)
    s = min(w / 0.6, 1.0)
    cx = w / 2
    c.rect(cx - 0.1 * s, 0.02, cx + 0.1 * s, 0.14, INK, 0.03)
    c.rect(cx - 0.08 * s, 0.04, cx + 0.08 * s, 0.13, WHITE, 0.02)
    c.rect(cx - 0.12 * s, 0.12, cx + 0.12 * s, 0.3, INK, 0.04)
    c.rect(cx - 0.3 * s, 0.26, cx + 0.3 * s, 0.98, INK, 0.1 * s)
    c.rect(cx - 0.26 * s, 0.3, cx + 0.26 * s, 0.94, col, 0.08 * s)
    c.rect(cx - 0.2 * s, 0.48, cx + 0.2 * s, 0.72, shade(col, 1.3), 0.04)
    pips(c, level_of(name))


def draw_bowl(c, name):
    w = c.aw
    col = cooked_state(name, food_colour(name.replace("Bowl", "")))
    s = min(w, 1.0)
    cx = w / 2
    empty = has_word(name, "empty")
    c.shape(lambda x, y: max(math.hypot((x - cx) / (w * 0.46), (y - 0.42) / 0.52) - 1, 0.42 - y) * min(w, 1),
            INK)
    glaze = rgb("4f86c6")  # a blue glazed bowl, so it stands out from any floor
    c.shape(lambda x, y: max(math.hypot((x - cx) / (w * 0.42), (y - 0.42) / 0.47) - 1, 0.44 - y) * min(w, 1),
            glaze)
    c.ellipse(cx, 0.42, w * 0.46, 0.12, INK)
    c.ellipse(cx, 0.42, w * 0.43, 0.1, shade(glaze, 0.6) if empty else col)
    if not empty:
        c.ellipse(cx - w * 0.12, 0.39, w * 0.1, 0.03, shade(col, 1.25))
    c.rect(cx - w * 0.36, 0.62, cx + w * 0.36, 0.67, WHITE)
    pips(c, level_of(name))


def draw_street_pan(c, name):
    """A pan with what it cooks in it; the cooking state colours the food."""
    draw_pan(c, name.replace("Red", "").replace("White", ""))
    if has_word(name, "empty"):
        return
    w = c.aw
    r = min(w * 0.36, 0.44)
    cx = w * 0.58
    col = cooked_state(name, food_colour(name.replace("Pan", "")))
    c.ellipse(cx, 0.5, r * 0.6, r * 0.45, shade(col, 0.75))
    c.ellipse(cx, 0.48, r * 0.54, r * 0.38, col)
    if has_word(name, "burn"):
        for k in (-1, 1):
            c.line(cx + k * r * 0.3, 0.4, cx + k * r * 0.4, 0.08, r * 0.1, GREY)


def draw_pot(c, name):
    w = c.aw
    s = min(w, 1.0)
    cx = w / 2
    col = cooked_state(name, food_colour(name.replace("Pot", "")))
    c.rect(cx - w * 0.48, 0.38, cx + w * 0.48, 0.46, INK, 0.03)  # handles
    c.rect(cx - w * 0.4, 0.3, cx + w * 0.4, 0.95, INK, 0.08 * s)
    c.rect(cx - w * 0.36, 0.34, cx + w * 0.36, 0.91, STEEL, 0.06 * s)
    c.ellipse(cx, 0.32, w * 0.4, 0.09, INK)
    c.ellipse(cx, 0.32, w * 0.36, 0.07, col)
    if has_word(name, "cooking", "boil", "cooked"):
        for k in (-1, 0, 1):
            c.line(cx + k * w * 0.15, 0.24, cx + k * w * 0.18, 0.04, 0.04, rgb("ffffff", 0.7))
    pips(c, level_of(name))


def draw_fryer(c, name):
    """A deep fryer: a steel basin of oil, a basket handle, bubbles while it fries."""
    w = c.aw
    c.rect(0.03 * w, 0.2, 0.97 * w, 0.98, INK, 0.08)
    c.rect(0.06 * w, 0.24, 0.94 * w, 0.94, STEEL, 0.06)
    c.rect(0.12 * w, 0.3, 0.88 * w, 0.62, rgb("c9962a"), 0.04)  # the oil
    c.line(0.3 * w, 0.34, 0.3 * w, 0.04, 0.05, INK)  # the basket's handle
    c.line(0.3 * w, 0.06, 0.5 * w, 0.06, 0.06, rgb("2b2b2b"))
    if has_word(name, "fry", "cook", "bubbl", "on") and not has_word(name, "idle", "off"):
        for x, y in ((0.3, 0.42), (0.5, 0.5), (0.7, 0.4), (0.6, 0.56)):
            c.ring(x * w, y, 0.045, 0.018, rgb("fff1b0"))
    for x in (0.25, 0.5, 0.75):
        c.circle(x * w, 0.8, 0.045, GOLD)
    pips(c, level_of(name))


def draw_appliance(c, name):
    """A machine (maker, dispenser, fridge, steamer ...): a body in a colour of
    what it makes, a window and a nozzle or tray."""
    w = c.aw
    col = mix(food_colour(name), STEEL, 0.45)
    c.rect(0.03 * w, 0.03, 0.97 * w, 0.98, INK, 0.08)
    c.rect(0.06 * w, 0.06, 0.94 * w, 0.94, col, 0.06)
    c.rect(0.16 * w, 0.14, 0.84 * w, 0.46, rgb("bfe3f5") if not has_word(name, "closed") else shade(col, 0.7),
           0.04)
    c.ellipse(0.5 * w, 0.3, 0.22 * w, 0.09, food_colour(name))
    c.rect(0.42 * w, 0.5, 0.58 * w, 0.62, STEEL_DARK, 0.02)
    c.rect(0.2 * w, 0.82, 0.8 * w, 0.88, STEEL_DARK, 0.02)
    for x, on in ((0.2, GREEN), (0.8, RED)):
        c.circle(x * w, 0.56, 0.04, on)
    pips(c, level_of(name))


def draw_switch(c, name):
    """A machine's switch: a small plate with a lever, up and green when on."""
    w = c.aw
    on = "switchon" in name.lower().replace("_", "")
    c.rect(0.08 * w, 0.2, 0.92 * w, 0.8, INK, 0.1)
    c.rect(0.14 * w, 0.26, 0.86 * w, 0.74, GREY, 0.08)
    c.circle(w / 2, 0.3 if on else 0.7, min(w, 1) * 0.2, INK)
    c.circle(w / 2, 0.3 if on else 0.7, min(w, 1) * 0.14, GREEN if on else RED)


def draw_oven_door(c, name):
    """An oven slot's door on the oven's front: a shut door is a steel panel
    with a dark glass window and a handle; an open one shows the hot inside."""
    w = c.aw
    if has_word(name, "open"):
        c.rect(0.06 * w, 0.08, 0.94 * w, 0.92, INK, 0.06)
        c.rect(0.1 * w, 0.12, 0.9 * w, 0.88, rgb("ff9d3a"), 0.05)
        c.rect(0.1 * w, 0.7, 0.9 * w, 0.88, rgb("ffcf7a"), 0.03)
        return
    c.rect(0.06 * w, 0.08, 0.94 * w, 0.92, INK, 0.06)
    c.rect(0.1 * w, 0.12, 0.9 * w, 0.88, STEEL, 0.05)
    c.rect(0.18 * w, 0.3, 0.82 * w, 0.78, STEEL_DARK, 0.04)
    c.rect(0.24 * w, 0.36, 0.76 * w, 0.54, rgb("ffb04a", 0.45), 0.03)
    c.rect(0.3 * w, 0.16, 0.7 * w, 0.23, GREY, 0.03)


def draw_machine_part(c, name):
    """A part of a machine drawn on its body (a unit, a rack, a roller): a
    recessed steel panel, with no window or lamps of its own."""
    w = c.aw
    c.rect(0.04 * w, 0.04, 0.96 * w, 0.96, STEEL_DARK, 0.06)
    c.rect(0.1 * w, 0.1, 0.9 * w, 0.9, STEEL, 0.05)
    for k in range(3):
        y = 0.3 + 0.2 * k
        c.line(0.2 * w, y, 0.8 * w, y, 0.04, STEEL_DARK)


def draw_lid(c, name):
    w = c.aw
    col = mix(food_colour(name), STEEL, 0.6)
    if has_word(name, "open"):
        c.polygon([(0.05 * w, 0.95), (0.2 * w, 0.05), (0.35 * w, 0.05), (0.2 * w, 0.95)], INK)
        c.polygon([(0.08 * w, 0.9), (0.22 * w, 0.1), (0.31 * w, 0.1), (0.18 * w, 0.9)], col)
        return
    c.ellipse(w / 2, 0.6, w * 0.47, 0.36, INK)
    c.ellipse(w / 2, 0.6, w * 0.43, 0.32, col)
    c.ellipse(w * 0.4, 0.48, w * 0.14, 0.08, shade(col, 1.25))
    c.circle(w / 2, 0.2, min(w, 1) * 0.08, INK)
    pips(c, level_of(name))


def draw_bag(c, name):
    w = c.aw
    col = food_colour(name)
    c.polygon([(0.18 * w, 0.12), (0.82 * w, 0.12), (0.92 * w, 0.98), (0.08 * w, 0.98)], INK)
    c.polygon([(0.22 * w, 0.16), (0.78 * w, 0.16), (0.87 * w, 0.94), (0.13 * w, 0.94)], rgb("d9b98a"))
    c.circle(w / 2, 0.58, min(w, 1) * 0.18, col)
    c.rect(0.18 * w, 0.12, 0.82 * w, 0.2, shade(rgb("d9b98a"), 0.8))
    pips(c, level_of(name))


def draw_street_plate(c, name):
    draw_plate(c, "Plate")
    pips(c, level_of(name))


def draw_stack(c, name):
    """A stack of plates, or of the food the name gives (pizza bases, pancakes)."""
    w = c.aw
    food = any(word in name.lower() for word, _ in FOOD_COLOURS)
    col = food_colour(name) if food else WHITE
    for k in range(4):
        y = 0.85 - k * 0.14
        c.ellipse(w / 2, y, w * 0.46, 0.14, shade(col, 0.6) if food else shade(GREY, 0.7))
        c.ellipse(w / 2, y - 0.02, w * 0.44, 0.11, col)


# The desserts a street's special-item tray holds: its pieces are objects of
# their own lying on it, so the tray is drawn empty.
DESSERT_TRAY = r"brownie|tart|cheesecake|cupcake|churro|cookie|pudding|pie|pastry|cakepop|truffle|mochi|flan|halwa"


def draw_dessert_tray(c, name):
    """A special item's tray, empty: a wooden board with a hollow under each
    of the eight pieces the layouts lay along its middle, 28 apart on a tray
    62 high (0.45 of its height)."""
    w = c.aw
    c.rect(0.02 * w, 0.15, 0.98 * w, 0.95, INK, 0.1)
    c.rect(0.05 * w, 0.2, 0.95 * w, 0.9, WOOD, 0.08)
    step = 28.0 / 62.0
    for k in range(8):
        x = w / 2 + (k - 3.5) * step
        c.rect(max(x - 0.17, 0.07 * w), 0.3, min(x + 0.17, 0.93 * w), 0.8, shade(WOOD, 0.8), 0.03)
    pips(c, level_of(name))


def draw_street_tray(c, name):
    """A tray of an ingredient, its pieces in the ingredient's colour."""
    w = c.aw
    col = cooked_state(name, food_colour(name.replace("Tray", "")))
    c.rect(0.03 * w, 0.2, 0.97 * w, 0.95, INK, 0.1)
    c.rect(0.07 * w, 0.25, 0.93 * w, 0.9, WOOD, 0.08)
    c.rect(0.12 * w, 0.3, 0.88 * w, 0.8, shade(col, 0.55), 0.05)
    n = max(2, min(6, int(w / 0.35)))
    for k in range(n):
        x = w * (0.12 + 0.76 * (k + 0.5) / n)
        c.circle(x, 0.55, min(0.76 * w / n * 0.38, 0.17), col)
    pips(c, level_of(name))


def draw_vapour(c, name):
    """What rises from a ready drink: steam as three wisps, fizz and sparkle as
    bubbles, a cold drink's frost as flakes; light and see-through, no outline."""
    w, low = c.aw, name.lower()
    if low.endswith("steam"):
        for k in (-1, 0, 1):
            x = w / 2 + k * w * 0.25
            c.line(x, 0.9, x + 0.08 * w, 0.5, 0.08, rgb("ffffff", 0.7))
            c.line(x + 0.08 * w, 0.5, x, 0.1, 0.08, rgb("ffffff", 0.7))
    elif low.endswith("cold"):
        for x, y, r in ((0.3, 0.7, 0.14), (0.62, 0.42, 0.18), (0.36, 0.2, 0.1)):
            for a in (0.0, math.pi / 3, 2 * math.pi / 3):
                dx, dy = math.cos(a) * r, math.sin(a) * r
                c.line(w * x - dx, y - dy, w * x + dx, y + dy, 0.035, rgb("dff3ff", 0.85))
    else:
        for x, y, r in ((0.3, 0.78, 0.09), (0.62, 0.62, 0.11), (0.4, 0.4, 0.08), (0.68, 0.22, 0.07),
                        (0.34, 0.12, 0.05)):
            c.ring(w * x, y, r, 0.035, rgb("ffffff", 0.8))


def draw_pour(c, name):
    """A drop of the drink a machine pours, in the drink's colour."""
    w = c.aw
    col = food_colour(name)
    r = min(w, 1) * 0.3
    c.circle(w / 2, 0.62, r * 1.15, INK)
    c.polygon([(w / 2 - r * 1.05, 0.55), (w / 2 + r * 1.05, 0.55), (w / 2, 0.0)], INK)
    c.circle(w / 2, 0.62, r, col)
    c.polygon([(w / 2 - r * 0.9, 0.55), (w / 2 + r * 0.9, 0.55), (w / 2, 0.08)], col)


def draw_machine_body(c, name):
    """A machine's body that its pieces stand on or hang from (the ice-cream
    maker under its nozzles and cone bays, the donut maker under its pans,
    the Brazil juicer's press over its dispensers): the housing
    alone, a band along the top and a drip rail along the bottom, with no
    window, nozzle or lamps of its own (its pieces are those)."""
    w = c.aw
    col = mix(food_colour(name), STEEL, 0.45)
    c.rect(0.01 * w, 0.03, 0.99 * w, 0.98, INK, 0.08)
    c.rect(0.025 * w, 0.06, 0.975 * w, 0.94, col, 0.06)
    c.rect(0.025 * w, 0.06, 0.975 * w, 0.2, shade(col, 0.78), 0.06)
    c.rect(0.04 * w, 0.84, 0.96 * w, 0.9, STEEL_DARK, 0.02)
    pips(c, level_of(name))


def draw_column(c, name):
    """A tall drink machine its dispensers stand in, one over another: the
    housing with a coloured sign along the top and a plinth, no window or
    nozzle of its own (its dispensers are those)."""
    w = c.aw
    col = mix(food_colour(name), STEEL, 0.45)
    c.rect(0.02 * w, 0.005, 0.98 * w, 0.995, INK, 0.04)
    c.rect(0.06 * w, 0.012, 0.94 * w, 0.988, col, 0.03)
    c.rect(0.14 * w, 0.02, 0.86 * w, 0.045, food_colour(name), 0.01)
    c.rect(0.06 * w, 0.955, 0.94 * w, 0.988, STEEL_DARK, 0.01)
    pips(c, level_of(name))


def draw_dispenser_bay(c, name):
    """One dispenser of a drink machine, set into the machine's front: a dark
    recess with the spout at its top and a drip grate at its foot; no housing
    or lamps of its own, so the machine reads as one."""
    w = c.aw
    c.rect(0.08 * w, 0.06, 0.92 * w, 0.96, shade(STEEL_DARK, 0.8), 0.06)
    c.rect(0.12 * w, 0.1, 0.88 * w, 0.92, rgb("4a525b"), 0.05)
    c.rect(0.38 * w, 0.1, 0.62 * w, 0.2, STEEL, 0.02)
    c.polygon([(0.42 * w, 0.2), (0.58 * w, 0.2), (0.53 * w, 0.3), (0.47 * w, 0.3)], GREY)
    c.rect(0.18 * w, 0.84, 0.82 * w, 0.9, GREY_DARK, 0.02)
    for k in range(5):
        x = w * (0.24 + 0.13 * k)
        c.line(x, 0.845, x, 0.895, 0.012, STEEL_DARK)


def draw_dispenser_unit(c, name):
    """A dispenser standing under its machine's press (the Brazil juicer's):
    its own housing round the bay, with no window or lamps (the press above
    carries the lamps)."""
    w = c.aw
    col = mix(food_colour(name), STEEL, 0.45)
    c.rect(0.02 * w, 0.0, 0.98 * w, 0.98, INK, 0.06)
    c.rect(0.05 * w, 0.0, 0.95 * w, 0.95, col, 0.05)
    draw_dispenser_bay(c, name)


def draw_nozzle(c, name):
    """A machine's nozzle: a steel head hung from the machine's top band and
    a spout narrowing down to where it pours."""
    w = c.aw
    c.rect(0.1 * w, 0.04, 0.9 * w, 0.52, INK, 0.1)
    c.rect(0.14 * w, 0.08, 0.86 * w, 0.48, GREY, 0.08)
    c.rect(0.14 * w, 0.08, 0.86 * w, 0.18, rgb("ffffff", 0.35), 0.06)
    c.polygon([(0.3 * w, 0.5), (0.7 * w, 0.5), (0.58 * w, 0.96), (0.42 * w, 0.96)], INK)
    c.polygon([(0.34 * w, 0.5), (0.66 * w, 0.5), (0.555 * w, 0.92), (0.445 * w, 0.92)], STEEL)


def draw_cone_bay(c, name):
    """A bay in a machine's front that holds what it makes (a cone under the
    ice-cream maker's nozzle, a naan in the clay oven): a dark recess with a
    wire ring near its foot."""
    w = c.aw
    c.rect(0.06 * w, 0.04, 0.94 * w, 0.97, shade(STEEL_DARK, 0.8), 0.08)
    c.rect(0.1 * w, 0.08, 0.9 * w, 0.93, rgb("4a525b"), 0.06)
    c.ellipse(0.5 * w, 0.78, 0.3 * w, 0.06, GREY_DARK)
    c.ellipse(0.5 * w, 0.78, 0.24 * w, 0.035, rgb("4a525b"))


def draw_fry_well(c, name):
    """A pan set into a machine's top (the donut maker's): a steel rim round
    a well of hot oil."""
    w = c.aw
    c.rect(0.03 * w, 0.08, 0.97 * w, 0.94, INK, 0.2)
    c.rect(0.07 * w, 0.13, 0.93 * w, 0.89, GREY, 0.17)
    c.rect(0.15 * w, 0.23, 0.85 * w, 0.79, shade(rgb("c9962a"), 0.85), 0.12)
    c.ellipse(0.4 * w, 0.38, 0.16 * w, 0.05, rgb("ffe08a", 0.7))
    pips(c, level_of(name))


def draw_burner(c, name):
    """A stove's burner its pot stands on: dark rings of the gas ring on the
    stove's top."""
    w = c.aw
    r = min(w, 1.0) * 0.46
    c.ellipse(w / 2, 0.5, r * 1.0, 0.44, INK)
    c.ellipse(w / 2, 0.5, r * 0.9, 0.39, STEEL_DARK)
    c.ellipse(w / 2, 0.5, r * 0.6, 0.26, INK)
    c.ellipse(w / 2, 0.5, r * 0.5, 0.21, STEEL)
    c.ellipse(w / 2, 0.5, r * 0.2, 0.09, INK)


# The pictures of a street whose names read as a whole machine but stand on
# a bigger machine of their station, or are that bigger machine: each is
# drawn as its part, so the station reads as one machine. A name ending
# "_" is a stem (any upgrade level after it).
MACHINE_PARTS = {
    9: {"IcecreamMachine_": draw_machine_body, "IceCreamMaker_Nozzle": draw_nozzle,
        "IceCreamMaker_Slot": draw_cone_bay, "SmoothieDispenser_": draw_column,
        "Main Bevrage DispenserMachine": draw_dispenser_bay},
    17: {"MangoLassiMaker_": draw_column, "LassiMachine": draw_dispenser_bay, "ClayOven": draw_machine_body,
         "ClayOvenSlot": draw_cone_bay},
    18: {"LemonadeJuicer_": draw_machine_body, "LemonadeMachine": draw_dispenser_unit,
         "BrazilStove_": draw_machine_body, "BrazilStoveRing": draw_burner},
    20: {"DonutMakerBody": draw_machine_body, "DonutMaker_": draw_fry_well,
         "StrawberrySmoothieDispenser_": draw_column, "SmoothieMachine": draw_dispenser_bay},
}


def machine_part(street, name):
    """The drawing of a street's picture that is a part of a machine, or None."""
    for key, kind in MACHINE_PARTS.get(street, {}).items():
        if name == key or (key.endswith("_") and name.startswith(key)):
            return kind
    return None


# What rises from a ready drink or dish ("CiderFizz", "LemonadeReady", "BakedBeans_Steam"):
# no upgrade level; the ice-cream machine's "IceCream_Ready" is its lamp.
READY_EFFECT = re.compile(r"(steam|fizz|sparkle|cold|ready)$")


def street_kind(name):
    """The drawing of a later street's kitchen picture; None: the shared rules decide."""
    low = name.lower().replace(" ", "")
    if READY_EFFECT.search(low) and not low.startswith("icecream"):
        return draw_vapour
    if low.endswith("drop") and not low.startswith("icecream"):  # a drink machine's pour
        return draw_pour
    if "shadow" in low or "glow" in low or "lock" in low or "callout" in low or "button" in low or low.startswith("customer"):
        return None
    if re.search(r"light(red|green)|_light|light_", low):
        return draw_light
    if "chunk" in low:
        return draw_chunks
    if re.search(r"on_?(plate|plat|tray|bowl)|delivery|picker|served|_done", low):
        # A steak is no tea.
        if has_word(name.lower().replace("steak", ""), "glass", "cup", "shake", "smoothie", "juice", "tea", "fresca", "beer", "cider",
                    "lassi", "soda", "lemonade", "coffee", "milk", "schorle", "cola", "sangria", "drink", "chai"):
            return draw_glass
        if has_word(name, "ketchup", "mustard", "syrup", "sauce") and "ontray" in low:
            return draw_bottle
        return draw_food
    if "lid" in low:
        return draw_lid
    # The pieces drawn on a machine's body are not machines of their own.
    if "door" in low:
        return draw_oven_door
    if "switch" in low:
        return draw_switch
    if re.search(r"(maker|machine|oven|steamer)_(unit|rack|roller)", low):
        return draw_machine_part
    if re.search(r"(maker|machine)_(empty|fill)", low):  # the jug a machine fills
        return draw_glass
    if "fryer" in low:
        return draw_fryer
    if "servingplate" in low:  # the tandoor's serving plate, not its oven
        return draw_street_plate
    if re.search(r"maker|machine|dispenser|steamer|conveyor|fridge|grill|toaster|cooker|tandoor|blender|kettle|"
                 r"oven|stove|station|freezer|roaster|warmer|heater|press|mixer|cart|tap$|tap_", low):
        return None if low.startswith(("foodwarmer", "autocooker", "garlicoven")) else draw_appliance
    if "item_empty" in low:  # a dish's own plate under what it holds ("PizzaItem_Empty")
        return draw_street_plate
    if re.search(r"_empty|_filled", low):
        return draw_glass
    if re.search(r"(?<!ja)pan(?!cake|ini)|skillet|wok", low):
        return draw_street_pan
    if re.search(r"pot(?!ato)", low):
        return draw_pot
    if "bowl" in low:
        return draw_bowl
    if "stack" in low:
        return draw_stack
    if "tray" in low and re.search(DESSERT_TRAY, low):
        return draw_dessert_tray
    if "tray" in low:
        return draw_street_tray
    if "plate" in low or "slab" in low or re.match(r"dish\d", low):
        return draw_street_plate
    if "bottle" in low or "syrup" in low or "jar" in low:
        return draw_bottle
    if "bag" in low or "sack" in low:
        return draw_bag
    if has_word(name, "glass", "cup", "shake", "smoothie", "juice", "fresca", "beer", "cider", "lassi", "soda",
                "lemonade", "schorle", "sangria", "drink", "mug"):
        return draw_glass
    if re.search(r"storage\d|itemplace\d|slot|place\d?$|prepplace", low):
        return draw_slot
    for word, _ in FOOD_COLOURS:
        if word in low:
            return draw_food
    if re.search(r"counter|table|stand|floor|street|background", low) or any(test(name) for test, _ in RULES):
        return None
    return draw_food  # a kitchen's piece of food the words above do not name


# The two pictures a street's stat screen shows ("Ingredient_A<NN>" and
# "Ingredient_B<NN>", NN the street's id + 1), drawn as two of the street's
# own foods or drinks by the words that name them; the pasta street keeps
# its pasta heap and sauce.
STAT_SCREEN_FOODS = {
    2: ("Pizza", "ChickenWings"), 3: ("Burrito", "Nacho"), 4: ("Cake", "HotChocolate_Mug"), 5: ("Toast", "Soup"),
    6: ("Noodle", "Dumpling"), 7: ("PorkChops", "Potato"), 8: ("Egg", "Pancake"), 9: ("Waffle", "Syrup_Bottle"),
    10: ("IceCream", "CandyFloss"), 11: ("BubbleTea_Glass", "Cookie"), 12: ("Cod", "Chips"),
    13: ("Sausage", "Pretzel"), 14: ("Calamari", "Padron"), 15: ("StarSteak", "SpaceCrab"),
    16: ("Ramen_Bowl", "KombuchaTea_Glass"), 17: ("Taco", "Rice"), 18: ("Naan", "Lassi_Glass"),
    19: ("Shrimp", "Lemonade_Glass"), 20: ("Popcorn", "Brownie"), 21: ("Donut", "Smoothie_Glass"),
}


def draw_stat_ingredient(c, name):
    foods = STAT_SCREEN_FOODS.get(int(name[-2:]))
    if foods is None:
        (draw_pasta_heap if name[-3] == "A" else draw_sauce_on_plate)(c, name)
        return
    food = foods[0 if name[-3] == "A" else 1]
    (street_kind(food) or draw_food)(c, food)


# Which kind a name is: the first rule whose test holds --------------------------------------------

BACKDROPS = {"Street_Background": (350, 100), "Kitchen_Counter": (400, 20), "Kitchen_Floor": (412, 100)}

def draw_merge_dish(c, name):
    """A merge event's dish on a round tile whose ring warms with the level, the
    food from the dish's words, and its level as a large badge: equal dishes
    look equal and the next level up reads at a glance."""
    w = c.aw
    level = level_of(name) or 0
    rings = ("9fb7c9", "7cc36b", "f2b134", "e8684a", "b05ed8")
    c.circle(w / 2, 0.5, 0.49, INK)
    c.circle(w / 2, 0.5, 0.46, rgb(rings[min(level, len(rings) - 1)]))
    c.circle(w / 2, 0.5, 0.38, rgb("fbf3e4"))
    draw_food(c, name.replace("MergeDish_", "").rsplit("_", 1)[0])
    r = 0.13
    cx, cy = w - r * 1.3, 1 - r * 1.3
    c.circle(cx, cy, r, INK)
    c.circle(cx, cy, r * 0.82, GOLD)
    c.text(str(level + 1), cx, cy, r * 1.1, INK)


RULES = [
    (lambda n: n in TUTORIAL_FIGURES, lambda c, n: TUTORIAL_FIGURES[n](c, n)),
    (lambda n: n.startswith("MergeDish_"), draw_merge_dish),
    (lambda n: re.fullmatch(r"Store_(Coin|Gem|Booster)Pack_\d", n) is not None, draw_store_pack),
    (lambda n: n in BACKDROPS, draw_backdrop),
    (lambda n: "Lock" in n and ("Plate" in n or "Tray" in n or n.startswith("Lock")) and "Sale" not in n, draw_lock),
    (lambda n: "Glow" in n, draw_glow),
    (lambda n: "Shadow" in n, draw_shadow),
    (lambda n: n.startswith(("PanRed", "PanWhite", "Pan_")) or n == "Pan", draw_pan),
    (lambda n: re.match(r"(Red|White)(Raw|Cooked|Burnt|Cooking)", n) is not None, draw_sauce_in_pan),
    (lambda n: n.startswith("Plate_"), draw_plate),
    (lambda n: "Pasta_OnPlate" in n, draw_pasta_heap),
    (lambda n: "Sauce_OnPlate" in n or n.startswith("Sauce_"), draw_sauce_on_plate),
    (lambda n: n.endswith("_OnPlate") or re.search(r"_OnPlate_\d$", n) is not None, draw_toppings),
    (lambda n: n.startswith("Jar"), draw_jar),
    (lambda n: "Tray" in n and not n.startswith(("CheeseCake", "Bruschetta")), draw_tray),
    (lambda n: n.startswith("Coffee_") or n.startswith("Cup") or "Cola" in n, draw_cup),
    (lambda n: re.match(r"CoffeeMachine\d?$", n) is not None, draw_coffee_machine),
    (lambda n: re.match(r"Pan\d$", n) is not None, draw_pan),
    (lambda n: re.match(r"(Plate|Dish_)\d+$", n) is not None, draw_plate),
    (lambda n: re.match(r"AppetizerPiece\d?$", n) is not None, draw_bread),
    (lambda n: re.match(r"(Storage|ItemPlace)\d?$", n) is not None, draw_slot),
    (lambda n: n in ("CoffeeDrop", "CoffeeSteam"), draw_drop),
    (lambda n: n.startswith("Light_") or "Oven_Light" in n, draw_light),
    (lambda n: n.startswith("GarlicOven_Door"), draw_oven),
    (lambda n: "Garlic" in n, draw_bread),
    (lambda n: n.startswith("CheeseCake"), draw_cake),
    (lambda n: n.startswith("Bruschetta"), draw_bruschetta),
    (lambda n: n.startswith("DustBin"), draw_bin),
    (lambda n: n.startswith("FoodWarmer"), draw_warmer),
    (lambda n: n == "WarmerSlot", draw_slot),
    (lambda n: n == "AutoCooker", draw_autocooker),
    (lambda n: "Coin" in n and "Customer" not in n, draw_coin),
    (lambda n: "Star" in n and "Starter" not in n and "Street" not in n, draw_star),
    (lambda n: n.startswith(("Emo_", "Mood_", "Face_")), draw_face),
    # A puff of smoke (the level map truck's exhaust, the upgrade screens' poof), never the level icon its
    # "LevelMap_" words would give it.
    (lambda n: n.endswith(("_Smoke", "_Poof")), draw_puff),
    (lambda n: "Cloud" in n or n in ("Smoke", "Puff"), draw_cloud),
    (lambda n: n.startswith("StepDot_"), draw_step_dot),
    (lambda n: n.startswith("Check_"), draw_check),
    (lambda n: n.startswith(("Customer", "Cust_", "Character", "Goal_Character", "PizzaGirl")) and "Icon" not in n,
     draw_customer),
    (lambda n: "Callout" in n or "CallOut" in n or "Bubble" in n, draw_bubble),
    (lambda n: n.startswith("Bar") or n.endswith("Bar") or "Progress" in n, draw_bar),
    (lambda n: re.fullmatch(r"(tables|plants|speakers)_\d", n) is not None, draw_decoration),
    (lambda n: "Heart" in n, draw_heart),
    (lambda n: "Notes" in n, draw_notes),
    (lambda n: "Plus" in n, draw_plus),
    (lambda n: "Pause" in n, draw_pause),
    (lambda n: "Clock" in n or "Timer" in n, draw_clock),
    (lambda n: n in ("Icon_Customer", "Icon_Customers"), draw_person_icon),
    (lambda n: re.search(r"Close(_X|Button)", n) is not None, draw_close),
    (lambda n: n == "Logo", draw_logo),
    (lambda n: n == "Street_ComingSoon", draw_street_coming_soon),
    (lambda n: n == "Sign_RoadWorks", draw_road_works_sign),
    (lambda n: n == "Party_Bus", draw_party_bus),
    (lambda n: n.startswith("Street_") and n != "Street_Background", draw_street_tile),
    (lambda n: re.fullmatch(r"Ingredient_[AB]\d\d", n) is not None, draw_stat_ingredient),
    (lambda n: n.startswith("Ingredient_A"), draw_pasta_heap),
    (lambda n: n.startswith("Ingredient_B"), draw_sauce_on_plate),
    (lambda n: n.startswith("Flag_"), draw_flag),
    (lambda n: "Truck" in n, draw_truck),
    (lambda n: "Button" in n, draw_button),
    (lambda n: n.startswith(("Canvas_", "UnlockScreen")) or n in ("AgreementScene", "Splash", "MainMenu"),
     draw_screen_picture),
    (lambda n: (n.startswith("Icon_") or pictogram_for(n) is not None) and not n.startswith(("Banner", "Name")),
     draw_icon),
]


def draw(name, w, h, dw, dh, street=None):
    """A picture's PNG; `street`: the later street whose kitchen art it is."""
    c = Canvas(w, h, dw, dh)
    kind = (machine_part(street, name) or street_kind(name)) if street is not None else None
    if kind:
        kind(c, name)
        return c.png()
    for test, fn in RULES:
        if test(name):
            fn(c, name)
            break
    else:
        draw_generic(c, name)
    return c.png()


# Screen pictures no street draws (so no collected size) at the proportions
# their layout gives them: the venue's info popup shows the party bus
# 120 x 90 (drawn twice over, for a sharp picture), a coming-soon street's
# card is 200 x 236 with the road-works sign 96 x 96 on it.
SCREEN_PICTURE_SIZES = {"Party_Bus": (240, 180), "Street_ComingSoon": (200, 236), "Sign_RoadWorks": (96, 96)}
# The store's pack pictures show 110 x 100 on a desktop's store panel.
SCREEN_PICTURE_SIZES.update({"Store_%sPack_%d" % (kind, n): (220, 200) for kind in ("Coin", "Gem", "Booster")
                             for n in range(1, 6)})


def size_for(name, table):
    """(file w, file h, drawn w, drawn h)"""
    if re.fullmatch(r"(tables|plants|speakers)_\d", name):  # drawn at 150 x 150 on the decor cards
        return 150, 150, 150, 150
    if name in STREET_SIZES and name not in table:
        w, h = STREET_SIZES[name]
        return w, h, w, h
    if name in table:
        w, h, dw, dh, ui = table[name]
        if ui:  # a screen picture: any file size; the size it is drawn at, kept small
            k = min(1.0, 160.0 / max(dw, dh, 1))
            return max(8, round(dw * k)), max(8, round(dh * k)), dw, dh
        return max(1, w), max(1, h), dw or w, dh or h
    # Not drawn by the street: the placeholder's 100 x 100 keeps any world size unchanged.
    wide = any(k in name for k in ("Button", "Banner", "Header", "Bar", "Name_", "Progress", "Road"))
    if name in BACKDROPS:  # stretched over the station's size: any file size
        w, h = BACKDROPS[name]
        return w, h, w, h
    if "Flag_" in name:
        return 96, 64, 96, 64
    if name == "Logo":  # the start-up screens show it 480 x 180
        return 480, 180, 480, 180
    if name in SCREEN_PICTURE_SIZES:  # drawn at the proportions its screen gives it
        w, h = SCREEN_PICTURE_SIZES[name]
        return w, h, w, h
    if "Truck" in name:
        return 100, 100, 140, 100
    return (160, 64, 160, 64) if wide else (100, 100, 100, 100)


# Pictures the upgrade screens name from data rather than code: the decorations
# by upgrade level ("<record name>_<level>") and the pasta street's drinks that
# its kitchen art leaves out (resources/UpgradeScreens/KitchenItemPictures.tsv).
# The store's and the offers' pictures, whose folders hold many object names
# the scan would take for sprites.
STORE_SCREEN_ART = {"Icon_NoAds", "Icon_Tick", "OfferIcon", "Icon_LimitedTimeDeal", "Icon_FreeFacebookLogin",
                    "Icon_FreeInvite", "Icon_FreeRefresh", "Icon_FreeFacebookLike", "Icon_FreeTwitterFollow",
                    "Icon_FreeGameServices"} | {
    "Store_%sPack_%d" % (kind, n) for kind in ("Coin", "Gem", "Booster") for n in range(1, 6)}

UPGRADE_SCREEN_ART = {"%s_%d" % (k, n) for k in ("tables", "plants", "speakers") for n in range(4)} | {
    "Cup_LemonTea", "Cup_Soda"}


def all_names(table):
    return sorted(set(scan_sources()) | kitchen_art_names() | merge_dish_names() | set(table) | set(BACKDROPS) | UPGRADE_SCREEN_ART | STORE_SCREEN_ART)


def street_sprites(street, table):
    """A street's names and the table of their sizes: its list (art table and
    list file) and every picture its scene and kitchen bind that the shared
    art (assets/sprites, drawn for the pasta street) does not already hold."""
    own = read_table(street_table_path(street))
    shared = set(all_names(table))
    names = street_names(street) | {n for n in own if n not in shared}
    if STREET_BUNDLES[street] is None:  # drawn into the shared folder: never over a shared picture
        names -= shared - kitchen_art_names(street)
    else:  # a shared picture the street draws at another size: its own copy in its bundle
        names |= {n for n, row in own.items() if n in shared and not row[4] and shared_size(n) != row[:2]}
    merged = dict(table)
    merged.update(own)
    return sorted(names), merged


def shared_size(name):
    """The pixel size of the shared picture of that name (assets/sprites), or None."""
    path = os.path.join(OUT, name + ".png")
    if not os.path.exists(path):
        return None
    with open(path, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])


def draw_all(names, table, out, only=None, list_only=False, street=None):
    if only:
        names = [n for n in names if re.search(only, n)]
    if list_only:
        for n in names:
            print(n, *size_for(n, table))
        return
    os.makedirs(out, exist_ok=True)
    total = 0
    for n in names:
        w, h, dw, dh = size_for(n, table)
        data = draw(n, w, h, dw, dh, street)
        with open(os.path.join(out, n + ".png"), "wb") as f:
            f.write(data)
        total += len(data)
    print("wrote %d sprites (%d KiB) to %s" % (len(names), total // 1024, os.path.relpath(out, ROOT)))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--collect", metavar="BUILD_DIR", help="re-list every street's sprites first")
    ap.add_argument("--list", action="store_true", help="print the names and sizes only")
    ap.add_argument("--only", help="draw only names matching this regular expression")
    ap.add_argument("--street", type=int, choices=sorted(STREET_BUNDLES),
                    help="draw the kitchen art of this street instead (into its bundle's sources when it has one)")
    ap.add_argument("--all-streets", action="store_true",
                    help="draw the shared art, then every later street's art where it belongs")
    ap.add_argument("--out", help="the folder to draw into (default: where the art belongs)")
    args = ap.parse_args()
    if args.collect:
        collect(args.collect, set(scan_sources()) | kitchen_art_names())
    table = read_table()
    if args.street is not None:
        names, merged = street_sprites(args.street, table)
        draw_all(names, merged, args.out or street_out(args.street), args.only, args.list, args.street)
        return
    draw_all(all_names(table), table, args.out or OUT, args.only, args.list)
    if args.all_streets:
        for street in sorted(STREET_BUNDLES):
            names, merged = street_sprites(street, table)
            draw_all(names, merged, street_out(street), args.only, args.list, street)


if __name__ == "__main__":
    main()
