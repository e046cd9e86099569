#!/usr/bin/env python3
"""Writes every picture of the program as SVG into resources/art/ and lists
them in resources/art.qrc.

Run from anywhere:  python3 tools/art/make_art.py
The SVG files are kept in the repository; rerun this after changing a
drawing here so the two stay in step.

Everything is drawn on a small set of colours: the program's dark reds,
its light text colour and navy. Icons are drawn on a 24-unit grid with
round-capped light strokes and a dark halo, so they read on the dark-red
buttons and on a grey button face alike.
"""

import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "resources", "art")

D0 = "#400000"  # darkest red: button faces, halos
D1 = "#7A2B2B"  # muted red: shading, secondary fills
D2 = "#800000"  # program red: accents
L = "#F8EBEB"  # light text colour: glyphs and lettering
N = "#000040"  # navy: data, night sky, hair
FONT = "Liberation Sans, Arial, Helvetica, sans-serif"

PICTURES = {}  # name -> (width, height, svg text)


def svg(w, h, body, view=None):
    vb = view or f"0 0 {w} {h}"
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
        f'viewBox="{vb}">\n{body}\n</svg>\n'
    )


def add(name, w, h, body, view=None):
    assert name not in PICTURES, name
    PICTURES[name] = (w, h, svg(w, h, body, view))


# ---------------------------------------------------------------------------
# Glyphs on a 24x24 grid. "S" strokes and "F" fills are substituted: light for
# the glyph itself, dark for its halo pass. "A" is the accent fill inside.


class G:
    """A glyph: SVG markup using {S}, {F}, {A} colour slots."""

    def __init__(self, markup):
        self.markup = markup


def g(markup):
    return G(markup)


PERSON = g(
    '<circle cx="12" cy="7.5" r="4" fill="{F}"/>'
    '<path d="M4 21c0-4.6 3.6-7.6 8-7.6s8 3 8 7.6z" fill="{F}"/>'
)
FAMILY = g(
    '<circle cx="16.5" cy="8.5" r="3" fill="{F}"/>'
    '<path d="M12.5 20c0-4 1.8-6.6 4.5-6.6s5 2.6 5 6.6z" fill="{F}"/>'
    '<circle cx="8.5" cy="7.5" r="3.6" fill="{F}" stroke="{A}" stroke-width="1.2"/>'
    '<path d="M2 21c0-4.4 2.9-7.2 6.5-7.2s6.5 2.8 6.5 7.2z" fill="{F}" stroke="{A}" '
    'stroke-width="1.2"/>'
)
IDCARD = g(
    '<rect x="2.5" y="5" width="19" height="14" rx="2" fill="{A}"/>'
    '<circle cx="8" cy="10.3" r="2.2" fill="{F}"/>'
    '<path d="M4.8 16.5c0-2.2 1.4-3.4 3.2-3.4s3.2 1.2 3.2 3.4z" fill="{F}"/>'
    '<path d="M14 9.5h4.5M14 12.5h4.5M14 15.5h3"/>'
)
CLIPBOARD = g(
    '<rect x="4.5" y="4" width="15" height="17.5" rx="2" fill="{A}"/>'
    '<rect x="9" y="2.5" width="6" height="3.5" rx="1" fill="{F}"/>'
    '<path d="M7 13.5h2.6l1.6-3.6 2.2 6.6 1.6-3h2"/>'
)
PICTURE = g(
    '<rect x="2.5" y="4.5" width="19" height="15" rx="2" fill="{A}"/>'
    '<path d="M5.5 16.5l4.5-5 3 3 2-2 3.5 4z" fill="{F}"/>'
    '<circle cx="16" cy="9" r="1.7" fill="{F}"/>'
)
PORTRAIT = g(
    '<rect x="3.5" y="2.5" width="17" height="19" rx="2" fill="{A}"/>'
    '<circle cx="12" cy="9.5" r="3.2" fill="{F}"/>'
    '<path d="M6.5 19c0-3.4 2.5-5.4 5.5-5.4s5.5 2 5.5 5.4z" fill="{F}"/>'
)
TABLE = g(
    '<rect x="2.5" y="4" width="19" height="16" rx="2" fill="{A}"/>'
    '<path d="M2.5 8.5h19" stroke-width="3.2"/>'
    '<path d="M2.5 14h19M9 8.5V20M15 8.5V20"/>'
)
BILL = g(
    '<rect x="2" y="5.5" width="20" height="13" rx="2" fill="{A}"/>'
    '<path d="M14.4 9.7c-.5-.8-1.3-1.2-2.4-1.2-1.4 0-2.4.7-2.4 1.8 0 2.4 4.9 1.2 4.9 3.7 '
    '0 1.1-1 1.9-2.5 1.9-1.1 0-2-.4-2.5-1.3M12 7.2v9.6"/>'
)
COINS = g(
    '<ellipse cx="12" cy="17" rx="7.5" ry="3" fill="{A}"/>'
    '<path d="M4.5 13v4M19.5 13v4" />'
    '<ellipse cx="12" cy="13" rx="7.5" ry="3" fill="{A}"/>'
    '<path d="M4.5 9v4M19.5 9v4" />'
    '<ellipse cx="12" cy="9" rx="7.5" ry="3" fill="{F}"/>'
)
PLUS = g('<path d="M12 4.5v15M4.5 12h15" stroke-width="3.4"/>')
MINUS = g('<path d="M4.5 12h15" stroke-width="3.4"/>')
CROSS = g('<path d="M6 6l12 12M18 6L6 18" stroke-width="3.2"/>')
TRASH = g(
    '<path d="M6 7l1.1 13.5h9.8L18 7z" fill="{A}"/>'
    '<path d="M3.5 6.5h17M9.5 6.5V4h5v2.5M10 10.5v6.5M14 10.5v6.5"/>'
)
SORT = g('<path d="M8 20V4M4 8l4-4 4 4M16 4v16M12 16l4 4 4-4"/>')
FLOPPY = g(
    '<path d="M3.5 3.5h13.5l3.5 3.5v13.5h-17z" fill="{A}"/>'
    '<rect x="7.5" y="3.5" width="8" height="5" fill="{F}"/>'
    '<rect x="6.5" y="13" width="11" height="7.5" rx=".5"/>'
)
CALENDAR = g(
    '<rect x="3" y="5" width="18" height="16" rx="2" fill="{A}"/>'
    '<path d="M3 10h18" stroke-width="3"/><path d="M8 2.8v4.4M16 2.8v4.4"/>'
    '<g stroke="none" fill="{F}"><rect x="6.5" y="13" width="2.6" height="2.4"/>'
    '<rect x="10.7" y="13" width="2.6" height="2.4"/><rect x="14.9" y="13" width="2.6" '
    'height="2.4"/><rect x="6.5" y="16.8" width="2.6" height="2.4"/>'
    '<rect x="10.7" y="16.8" width="2.6" height="2.4"/></g>'
)
CALCULATOR = g(
    '<rect x="5" y="2.5" width="14" height="19" rx="2" fill="{A}"/>'
    '<rect x="8" y="5.5" width="8" height="3.5" fill="{F}"/>'
    '<g stroke="none" fill="{F}"><circle cx="8.7" cy="13" r="1.2"/><circle cx="12" cy="13" '
    'r="1.2"/><circle cx="15.3" cy="13" r="1.2"/><circle cx="8.7" cy="17.2" r="1.2"/>'
    '<circle cx="12" cy="17.2" r="1.2"/><circle cx="15.3" cy="17.2" r="1.2"/></g>'
)
MAGNIFIER = g(
    '<circle cx="10" cy="10" r="6.2" fill="{A}"/>'
    '<path d="M14.6 14.6l5.6 5.6" stroke-width="3.6"/>'
)
ZOOM = g(
    '<circle cx="10" cy="10" r="6.5" fill="{A}"/>'
    '<path d="M14.8 14.8l5.6 5.6" stroke-width="3.6"/><path d="M10 7v6M7 10h6"/>'
)
QUESTION = g(
    '<circle cx="12" cy="12" r="9.5" fill="{A}"/>'
    '<path d="M9 9.3a3 3 0 1 1 4.3 2.7c-.9.5-1.3 1.1-1.3 2.1v.7"/>'
    '<circle cx="12" cy="17.6" r="1.2" fill="{F}"/>'
)
PENCIL = g(
    '<path d="M4 20l1.2-4.8L15.8 4.6l3.6 3.6L8.8 18.8z" fill="{A}"/>'
    '<path d="M13.8 6.6l3.6 3.6"/>'
)
PRINTER = g(
    '<path d="M7 9V3.5h10V9" fill="{A}"/>'
    '<rect x="2.5" y="9" width="19" height="8.5" rx="2" fill="{A}"/>'
    '<rect x="7" y="14" width="10" height="6.5" fill="{F}"/>'
    '<circle cx="18" cy="12" r=".6" fill="{F}"/>'
)
THERMOMETER = g(
    '<path d="M10 4.5a2 2 0 0 1 4 0v9.8a4.3 4.3 0 1 1-4 0z" fill="{A}"/>'
    '<circle cx="12" cy="17.8" r="2" fill="{F}"/><path d="M12 9v8"/>'
    '<path d="M16.5 6h2M16.5 9h2M16.5 12h2"/>'
)
CAPSULE = g(
    '<g transform="rotate(-45 12 12)"><rect x="3" y="8" width="18" height="8" rx="4" '
    'fill="{A}"/><path d="M12 8H7a4 4 0 0 0 0 8h5z" fill="{F}"/></g>'
)
BOOK = g(
    '<path d="M3.5 5.5C6.3 4 9.2 4 12 5.5 14.8 4 17.7 4 20.5 5.5V19.5c-2.8-1.5-5.7-1.5-8.5 '
    '0-2.8-1.5-5.7-1.5-8.5 0z" fill="{A}"/>'
    '<path d="M12 5.5v14M7.8 8.5v5M5.3 11h5"/>'
)
LOOP = g(
    '<path d="M19 12a7 7 0 1 1-2.3-5.2"/><path d="M17.5 2.8v4.5H13"/>'
    '<path d="M12 9v6M9 12h6"/>'
)
TAG = g(
    '<path d="M3 12.2V4h8.2l9.8 9.8-8.2 8.2z" fill="{A}"/>'
    '<circle cx="7.6" cy="8.6" r="1.6" fill="{F}"/>'
)
BANDAGE = g(
    '<g transform="rotate(-45 12 12)"><rect x="1.5" y="8" width="21" height="8" rx="4" '
    'fill="{A}"/><rect x="8.5" y="8" width="7" height="8" fill="{F}"/></g>'
)
CLOCK = g(
    '<circle cx="12" cy="12" r="9" fill="{A}"/><path d="M12 6.5V12l3.8 2.4"/>'
)
PHONE = g(
    '<path d="M6.6 3l2.9.1 1.4 4.3-2.2 1.7a11.5 11.5 0 0 0 6.2 6.2l1.7-2.2 4.3 1.4v2.9'
    'a2.2 2.2 0 0 1-2.4 2.2C10.9 19.1 4.9 13.1 4.4 5.4A2.2 2.2 0 0 1 6.6 3z" fill="{F}"/>'
)
PAGE = g(
    '<path d="M5.5 2.5h8.5l4.5 4.5v14.5h-13z" fill="{A}"/><path d="M14 2.5V7h4.5"/>'
    '<path d="M8.5 11.5h7M8.5 15h7M8.5 18.3h4.5"/>'
)
BLANK_PAGE = g(
    '<path d="M5.5 2.5h8.5l4.5 4.5v14.5h-13z" fill="{A}"/><path d="M14 2.5V7h4.5"/>'
)
SLIDESHOW = g(
    '<rect x="2.5" y="4" width="19" height="13.5" rx="2" fill="{A}"/>'
    '<path d="M10 7.8v6l5-3z" fill="{F}"/><path d="M12 17.5v3M8 21h8"/>'
)
THUMBS = g(
    '<g fill="{F}"><rect x="3" y="3" width="7.5" height="7.5" rx="1"/>'
    '<rect x="13.5" y="3" width="7.5" height="7.5" rx="1"/><rect x="3" y="13.5" width="7.5" '
    'height="7.5" rx="1"/><rect x="13.5" y="13.5" width="7.5" height="7.5" rx="1"/></g>'
)
FUNNEL = g('<path d="M3.5 4.5h17l-6.5 7.5v7l-4 2v-9z" fill="{F}"/>')
LIST = g(
    '<g fill="{F}"><circle cx="5" cy="6" r="1.4"/><circle cx="5" cy="12" r="1.4"/>'
    '<circle cx="5" cy="18" r="1.4"/></g><path d="M9.5 6h11M9.5 12h11M9.5 18h11"/>'
)
RX = g(
    '<path d="M5.5 2.5h8.5l4.5 4.5v14.5h-13z" fill="{A}"/><path d="M14 2.5V7h4.5"/>'
    '<path d="M8.5 18.5v-9h3a2.3 2.3 0 0 1 0 4.6h-3M11 14l4.5 5.3M15.5 14.5l-3.6 4.5" '
    'stroke-width="1.7"/>'
)
DOCTOR = g(
    '<circle cx="12" cy="7.5" r="4" fill="{F}"/>'
    '<path d="M4 21c0-4.6 3.6-7.6 8-7.6s8 3 8 7.6z" fill="{F}"/>'
    '<path d="M12 15.2v4.6M9.7 17.5h4.6" stroke="{A}" stroke-width="1.8"/>'
)
ARROW_IN = g('<path d="M3.5 12h13M12 7l5 5-5 5"/><path d="M20.5 4v16"/>')
BELL = g(
    '<path d="M5 17.5c1.6-1.6 2-3.3 2-6.5a5 5 0 0 1 10 0c0 3.2.4 4.9 2 6.5z" fill="{A}"/>'
    '<path d="M10 20.2a2.1 2.1 0 0 0 4 0M12 3.5v2"/>'
)
STAR = g(
    '<path d="M12 2.8l2.8 5.9 6.4.8-4.7 4.4 1.2 6.4L12 17.2l-5.7 3.1 1.2-6.4-4.7-4.4 '
    '6.4-.8z" fill="{F}"/>'
)
BULB = g(
    '<path d="M8 15.5c-1.6-1.3-2.6-3.1-2.6-5.3a6.6 6.6 0 0 1 13.2 0c0 2.2-1 4-2.6 5.3v2.5H8z" '
    'fill="{A}"/><path d="M9 21h6M12 9.5v4.5"/><circle cx="12" cy="7.6" r=".9" fill="{F}"/>'
)
CROSS_MED = g(
    '<path d="M9 3h6v6h6v6h-6v6H9v-6H3V9h6z" fill="{F}"/>'
)

# Badges: a light disc in the lower right with a red mark, 11 units across.
BADGE_MARKS = {
    "plus": '<path d="M18 15.2v5.6M15.2 18h5.6"/>',
    "minus": '<path d="M15.2 18h5.6"/>',
    "cross": '<path d="M16 16l4 4M20 16l-4 4"/>',
    "pencil": '<path d="M15.4 20.6l.6-2.2 3.4-3.4 1.6 1.6-3.4 3.4z" fill="' + D2 + '"/>',
    "arrow": '<path d="M14.8 18h5.4M17.9 15.6l2.4 2.4-2.4 2.4"/>',
    "bang": '<path d="M18 14.9v3.6M18 20.6v.2"/>',
    "star": '<path d="M18 14.6l1 2.3 2.4.2-1.8 1.6.5 2.4-2.1-1.3-2.1 1.3.5-2.4-1.8-1.6 2.4-.2z" '
    'fill="' + D2 + '" stroke-width=".8"/>',
    "search": '<circle cx="17.3" cy="17.3" r="2.2"/><path d="M18.9 18.9l1.9 1.9"/>',
}


def badge(kind):
    return (
        f'<circle cx="18" cy="18" r="5.6" fill="{L}" stroke="{D0}" stroke-width="1.3"/>'
        f'<g fill="none" stroke="{D2}" stroke-width="1.8" stroke-linecap="round" '
        f'stroke-linejoin="round">{BADGE_MARKS[kind]}</g>'
    )


def glyph_markup(glyph, sw=2.0, halo=1.8, light=L, accent=D2, dark=D0):
    """The glyph twice: a dark halo first, then the light drawing on top."""
    out = []
    if halo > 0:
        out.append(
            f'<g fill="none" stroke="{dark}" stroke-width="{sw + 2 * halo:.2f}" '
            f'stroke-linecap="round" stroke-linejoin="round" opacity="0.9">'
            + glyph.markup.replace("{S}", dark)
            .replace("{F}", dark)
            .replace("{A}", dark)
            + "</g>"
        )
    out.append(
        f'<g fill="none" stroke="{light}" stroke-width="{sw:.2f}" stroke-linecap="round" '
        f'stroke-linejoin="round">'
        + glyph.markup.replace("{S}", light).replace("{F}", light).replace("{A}", accent)
        + "</g>"
    )
    return "".join(out)


def icon_body(glyph, px, badge_kind=None, halo=True, extra_scale=1.0):
    """A glyph scaled onto a px-square picture, strokes about 1.6 px wide."""
    scale = px / 24.0 * extra_scale
    target_stroke = 1.6 if px >= 18 else 1.5
    sw = max(2.0, target_stroke / scale)
    h = (0.75 / scale) if halo else 0
    off = (px - 24 * scale) / 2
    body = glyph_markup(glyph, sw=sw, halo=h)
    if badge_kind:
        # Shrink the glyph towards the top left so the badge keeps its corner.
        body = f'<g transform="scale(0.84)">{body}</g>' + badge(badge_kind)
    return f'<g transform="translate({off:.2f} {off:.2f}) scale({scale:.4f})">{body}</g>'


def icon(name, glyph, px, badge_kind=None):
    add(name, px, px, icon_body(glyph, px, badge_kind))


def small_plate(name, glyph, px):
    """A light glyph on a dark-red plate: a small picture button that reads as
    enabled on a grey face, with the weight of the toolbar pictures."""
    face = (
        f'<rect x="0.5" y="0.5" width="{px - 1}" height="{px - 1}" rx="2.5" '
        f'fill="{D2}" stroke="{D0}"/>'
    )
    add(name, px, px, face + icon_body(glyph, px, extra_scale=0.85))


# ---------------------------------------------------------------------------
# Plates: the dark-red bevelled face shared by every bitmap button.

_uid = [0]


def uid(prefix):
    _uid[0] += 1
    return f"{prefix}{_uid[0]}"


def plate(w, h, rx=3.5):
    gid = uid("face")
    return (
        f'<defs><linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
        f'<stop offset="0" stop-color="{D1}"/><stop offset="0.45" stop-color="{D2}"/>'
        f'<stop offset="1" stop-color="{D0}"/></linearGradient></defs>'
        f'<rect x="0" y="0" width="{w}" height="{h}" rx="{rx}" fill="{D0}"/>'
        f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="{rx - 1}" fill="url(#{gid})"/>'
        f'<path d="M{rx + 0.5} 1.6H{w - rx - 0.5}" stroke="{L}" stroke-opacity="0.45" '
        f'stroke-width="1" stroke-linecap="round"/>'
        f'<rect x="1.5" y="1.5" width="{w - 3}" height="{h - 3}" rx="{rx - 1.5}" fill="none" '
        f'stroke="{L}" stroke-opacity="0.12"/>'
    )


def plated(name, w, h, glyph, badge_kind=None, gpx=None):
    """A glyph centred on a plate. The glyph stays inside the middle 24 px so
    it still shows on the narrow buttons that crop these bitmaps."""
    gpx = gpx or min(h - 7, 22)
    scale = gpx / 24.0
    sw = max(2.0, 1.7 / scale)
    body = glyph_markup(glyph, sw=sw, halo=0.7 / scale)
    if badge_kind:
        body = f'<g transform="scale(0.88)">{body}</g>' + badge(badge_kind)
    ox = (w - gpx) / 2
    oy = (h - gpx) / 2
    add(
        name,
        w,
        h,
        plate(w, h)
        + f'<g transform="translate({ox:.2f} {oy:.2f}) scale({scale:.4f})">{body}</g>',
    )


def lettered(name, text, glyph=None):
    w, h = 82, 28
    body = plate(w, h, rx=4)
    tx = w / 2
    if glyph is not None:
        body += (
            f'<g transform="translate(10 5) scale(0.75)">'
            f"{glyph_markup(glyph, sw=2.3, halo=1.0)}</g>"
        )
        tx = 49
    body += (
        f'<text x="{tx}" y="19.3" text-anchor="middle" font-family="{FONT}" font-size="13" '
        f'font-weight="bold" fill="{D0}" opacity="0.8">{text}</text>'
        f'<text x="{tx}" y="18.5" text-anchor="middle" font-family="{FONT}" font-size="13" '
        f'font-weight="bold" fill="{L}">{text}</text>'
    )
    add(name, w, h, body)


def window_icon(name, glyph, px=32, glyph_frac=0.66):
    """A rounded red tile with a light glyph: the program's and windows' icons."""
    gid = uid("tile")
    r = px * 0.19
    inset = max(1.0, px / 32)
    gpx = px * glyph_frac
    scale = gpx / 24.0
    sw = max(2.0, (1.7 if px <= 32 else px / 20) / scale)
    off = (px - gpx) / 2
    body = (
        f'<defs><linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
        f'<stop offset="0" stop-color="{D1}"/><stop offset="0.5" stop-color="{D2}"/>'
        f'<stop offset="1" stop-color="{D0}"/></linearGradient></defs>'
        f'<rect width="{px}" height="{px}" rx="{r:.2f}" fill="{D0}"/>'
        f'<rect x="{inset}" y="{inset}" width="{px - 2 * inset}" height="{px - 2 * inset}" '
        f'rx="{r - inset:.2f}" fill="url(#{gid})"/>'
        f'<rect x="{inset * 1.5}" y="{inset * 1.5}" width="{px - 3 * inset}" '
        f'height="{px - 3 * inset}" rx="{r - inset * 1.5:.2f}" fill="none" stroke="{L}" '
        f'stroke-opacity="0.25" stroke-width="{inset}"/>'
        f'<g transform="translate({off:.2f} {off:.2f}) scale({scale:.4f})">'
        f"{glyph_markup(glyph, sw=sw, halo=0.6 / scale)}</g>"
    )
    add(name, px, px, body)


# ---------------------------------------------------------------------------
# The pictures.


def program_icons():
    heart = G(
        CROSS_MED.markup
        + '<path d="M4.5 12.2h4.2l1.6-3.2 2.6 6.4 1.8-3.2h4.8" stroke="{A}" '
        'stroke-width="1.6"/>'
    )
    window_icon("program-icon", heart, 32, 0.72)
    window_icon("program-icon-16", CROSS_MED, 16, 0.78)
    window_icon("program-icon-256", heart, 256, 0.66)
    window_icon("window-appointments", CALENDAR)
    window_icon("window-holidays", BELL)
    window_icon("window-expenses", BILL)
    window_icon("window-find", MAGNIFIER)
    window_icon("window-promotion", STAR)
    window_icon("window-features", PAGE)
    window_icon("window-medications", CAPSULE)
    window_icon("window-illnesses", THERMOMETER)


def frame_buttons():
    left = g('<path d="M16 5L7.5 12 16 19z" fill="{F}"/>')
    right = g('<path d="M8 5l8.5 7L8 19z" fill="{F}"/>')
    plated("nav-first", 54, 29, G('<path d="M5.5 5v14"/>' + left.markup.replace("16 5", "18 5")
                                   .replace("7.5 12", "9.5 12").replace("16 19", "18 19")))
    plated("nav-previous", 54, 29, left)
    plated("nav-next", 54, 29, right)
    plated("nav-last", 54, 29, G('<path d="M18.5 5v14"/>' + right.markup.replace("M8 5", "M6 5")
                                  .replace("8.5 7", "8.5 7").replace("L8 19", "L6 19")))
    plated("section-patient", 54, 29, PERSON)
    plated("section-info", 54, 29, IDCARD)
    plated("section-exams", 54, 29, CLIPBOARD)
    plated("section-pictures", 54, 29, PICTURE)
    plated("section-grid", 54, 29, TABLE)
    plated("section-account", 54, 29, BILL)
    plated("tool-add", 54, 29, PERSON, "plus")
    plated("tool-delete", 54, 29, PERSON, "minus")
    plated("tool-sort", 54, 29, SORT)
    plated("tool-save", 54, 29, FLOPPY)
    plated("tool-calendar", 54, 29, CALENDAR)
    plated("tool-calculator", 54, 29, CALCULATOR)
    plated("tool-find", 54, 29, MAGNIFIER)
    plated("tool-help", 54, 29, QUESTION)
    plated("plate-delete", 54, 29, TRASH)
    plated("plate-save", 54, 29, FLOPPY)
    plated("plate-add", 41, 22, PLUS)
    plated("appointments-add-current", 41, 22, PERSON, "plus")
    plated("appointments-add-new", 41, 22, FAMILY, "plus")
    plated("holidays-add", 41, 22, CALENDAR, "plus")


def section_commands():
    p = 20
    icon("picture-add", PORTRAIT, p, "plus")
    icon("picture-remove", PORTRAIT, p, "cross")
    icon("picture-zoom", ZOOM, p)
    icon("picture-edit", PORTRAIT, p, "pencil")
    icon("address-add", PLUS, 16)
    icon("address-delete", CROSS, 16)
    icon("exam-history", BOOK, p)
    icon("exam-illnesses", THERMOMETER, p)
    icon("exam-medications", CAPSULE, p)
    icon("exam-add", CLIPBOARD, p, "plus")
    icon("exam-follow-up", LOOP, p)
    icon("exam-delete", CLIPBOARD, p, "cross")
    icon("exam-view", CLIPBOARD, p, "pencil")
    icon("exam-rename-picture", TAG, p)
    icon("operation-add", BANDAGE, p, "plus")
    icon("operation-delete", BANDAGE, p, "cross")
    icon("operation-edit", BANDAGE, p, "pencil")
    icon("appt-add", CALENDAR, p, "plus")
    icon("appt-edit", CALENDAR, p, "pencil")
    icon("appt-delete", CALENDAR, p, "cross")
    icon("appt-save", FLOPPY, p)
    icon("appt-log-cancelled", CLOCK, p, "cross")
    icon("appt-log-missed", CLOCK, p, "bang")
    icon("appt-call", PHONE, p)
    icon("family-add-new", FAMILY, p, "plus")
    icon("family-add-existing", FAMILY, p, "arrow")
    icon("family-delete", FAMILY, p, "minus")
    icon("account-new-bill", BILL, p, "plus")
    icon("account-edit-bill", BILL, p, "pencil")
    icon("account-delete", BILL, p, "cross")
    icon("account-print", PRINTER, p)
    icon("account-save", FLOPPY, p)
    icon("account-add", COINS, p, "plus")
    icon("account-remove", COINS, p, "minus")
    icon("account-payment", COINS, p, "arrow")
    icon("xray-add", PICTURE, p, "plus")
    icon("xray-remove", PICTURE, p, "cross")
    icon("xray-rename", TAG, p, "pencil")
    icon("xray-edit", PICTURE, p, "pencil")
    icon("xray-zoom", ZOOM, p)
    icon("xray-slideshow", SLIDESHOW, p)
    icon("xray-thumbnails", THUMBS, p)
    icon("doc-new", BLANK_PAGE, p, "star")
    icon("doc-add", PAGE, p, "plus")
    icon("doc-delete", PAGE, p, "cross")
    icon("doc-edit", PAGE, p, "pencil")


def examination_window():
    # The band's two list buttons stand beside graphical option buttons on
    # dark-red faces: drawn bare, their light glyphs read as disabled.
    small_plate("examwin-illnesses", THERMOMETER, 20)
    small_plate("examwin-medications-list", LIST, 20)
    icon("examwin-find-selection", LIST, 22, "search")
    icon("examwin-find-medications", CAPSULE, 22, "search")
    # The two filter pictures are told apart by their frame: round for the
    # option button, square for the check box.
    for name, shape in (
        ("examwin-option-filter", '<circle cx="12" cy="12" r="10.5" fill="{A}"/>'),
        ("examwin-filter", '<rect x="1.5" y="1.5" width="21" height="21" rx="3" fill="{A}"/>'),
    ):
        inner = G(shape + '<g transform="translate(4.2 4.5) scale(0.65)">' + FUNNEL.markup + "</g>")
        add(name, 14, 14, icon_body(inner, 14))
    medcheck = G(
        '<rect x="1.5" y="1.5" width="21" height="21" rx="3" fill="{A}"/>'
        '<g transform="translate(3 3) scale(0.75)">' + CAPSULE.markup + "</g>"
    )
    add("examwin-medications-check", 14, 14, icon_body(medcheck, 14))
    small_plate("examwin-add", PLUS, 16)
    small_plate("examwin-delete", CROSS, 16)
    icon("examwin-add-illness-to-medication", CAPSULE, 16, "plus")
    icon("examwin-prescription", RX, 16)
    icon("examwin-delete-illness-from-medication", CAPSULE, 16, "minus")
    icon("examwin-doctor-info", DOCTOR, 14)
    icon("examwin-print", PRINTER, 14)
    lettered("button-ok", "OK")
    lettered("button-cancel", "Cancel")
    lettered("button-print", "Print", PRINTER)
    tall_hint("exam-help", QUESTION)
    tall_hint("find-hint", BULB)


def tall_hint(name, glyph):
    w, h = 14, 22
    gid = uid("hint")
    body = (
        f'<defs><linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
        f'<stop offset="0" stop-color="{D1}"/><stop offset="1" stop-color="{D0}"/>'
        f"</linearGradient></defs>"
        f'<rect x=".5" y=".5" width="13" height="21" rx="3" fill="url(#{gid})" stroke="{L}" '
        f'stroke-opacity=".55"/>'
        f'<g transform="translate(1.5 5.5) scale(0.4583)">'
        f"{glyph_markup(glyph, sw=3.3, halo=0)}</g>"
        f'<path d="M4 19h6" stroke="{L}" stroke-opacity=".6" stroke-linecap="round"/>'
    )
    add(name, w, h, body)


def appointments_window():
    dot = '<circle cx="12" cy="12" r="9.5" fill="{A}"/>'
    add("appointments-log-cancelled", 14, 14,
        icon_body(G(dot + '<path d="M8 8l8 8M16 8l-8 8" stroke-width="3"/>'), 14))
    add("appointments-log-missed", 14, 14,
        icon_body(G(dot + '<path d="M12 6.5v6.5M12 17.3v.2" stroke-width="3.4"/>'), 14))
    icon("appointments-call", PHONE, 16)
    calendar_april_2004()


def calendar_april_2004():
    w, h = 196, 212
    cw, top, rows_top, rh = 28, 0, 52, 26.6
    out = [
        f'<rect width="{w}" height="{h}" fill="{L}"/>',
        f'<rect width="{w}" height="32" fill="{D2}"/>',
        f'<path d="M0 31.5H{w}" stroke="{D0}"/>',
        f'<path d="M12 16l6-5v10z" fill="{L}" opacity=".8"/>',
        f'<path d="M184 16l-6-5v10z" fill="{L}" opacity=".8"/>',
        f'<text x="98" y="21.5" text-anchor="middle" font-family="{FONT}" font-size="14" '
        f'font-weight="bold" fill="{L}">April 2004</text>',
        f'<rect y="32" width="{w}" height="18" fill="{D1}"/>',
    ]
    for i, d in enumerate("SMTWTFS"):
        out.append(
            f'<text x="{i * cw + 14}" y="45" text-anchor="middle" font-family="{FONT}" '
            f'font-size="10.5" font-weight="bold" fill="{L}">{d}</text>'
        )
    # 1 April 2004 was a Thursday: the grid starts on Sunday 28 March.
    day_nums = [28, 29, 30, 31] + list(range(1, 31)) + list(range(1, 9))
    for k, n in enumerate(day_nums):
        r, c = divmod(k, 7)
        cx = c * cw + 14
        cy = rows_top + r * rh + rh / 2
        in_month = 4 <= k < 34
        colour = N if in_month else D1
        opacity = "1" if in_month else "0.55"
        if in_month and n == 3:
            out.append(
                f'<rect x="{c * cw + 2}" y="{rows_top + r * rh + 2:.1f}" width="{cw - 4}" '
                f'height="{rh - 4:.1f}" rx="4" fill="{D2}"/>'
                f'<rect x="{c * cw + 3.5}" y="{rows_top + r * rh + 3.5:.1f}" width="{cw - 7}" '
                f'height="{rh - 7:.1f}" rx="3" fill="none" stroke="{L}" stroke-opacity=".5"/>'
            )
            colour = L
        weight = "bold" if in_month else "normal"
        out.append(
            f'<text x="{cx}" y="{cy + 4:.1f}" text-anchor="middle" font-family="{FONT}" '
            f'font-size="11" font-weight="{weight}" fill="{colour}" opacity="{opacity}">{n}</text>'
        )
    for r in range(1, 6):
        y = rows_top + r * rh
        out.append(f'<path d="M4 {y:.1f}H{w - 4}" stroke="{D1}" stroke-opacity=".18"/>')
    out.append(f'<rect x=".5" y=".5" width="{w - 1}" height="{h - 1}" fill="none" stroke="{D0}"/>')
    add("calendar-april-2004", w, h, "".join(out))


def expenses_and_lists():
    book = G(
        '<path d="M5 2.5h13.5a1.5 1.5 0 0 1 1.5 1.5v16a1.5 1.5 0 0 1-1.5 1.5H5z" fill="{A}"/>'
        '<path d="M8 2.5v19" />'
        '<circle cx="14" cy="9.5" r="2.4" fill="{F}"/>'
        '<path d="M10.5 16c0-2.4 1.6-3.6 3.5-3.6s3.5 1.2 3.5 3.6z" fill="{F}"/>'
        '<path d="M3.5 6.5h3M3.5 11.5h3M3.5 16.5h3"/>'
    )
    gpx = 28
    scale = gpx / 24
    body = (
        f'<g transform="translate(5 2) scale({scale:.4f})">'
        f"{glyph_markup(book, sw=1.7 / scale, halo=0.7 / scale)}</g>"
    )
    add("expenses-address-book", 38, 32, body)
    plated("list-add", 41, 22, PLUS)
    plated("list-delete", 54, 29, TRASH)


# --- cursors ----------------------------------------------------------------

HAND_PATH = (
    "M10 19.5V4.5a2 2 0 0 1 4 0V12.4a2 2 0 0 1 4 0V13.4a2 2 0 0 1 4 0V14.6a2 2 0 0 1 4 0"
    "V22c0 4.6-3 8-7.6 8H15.6c-2.8 0-4.6-1.2-6.2-3.4L4.8 20.6a1.9 1.9 0 0 1 3-2.3z"
)


def cursors():
    add(
        "cursor-hand",
        32,
        32,
        f'<path d="{HAND_PATH}" fill="{L}" stroke="{D0}" stroke-width="1.6" '
        f'stroke-linejoin="round"/>'
        f'<path d="M14 12.4V18M18 13.4V18M22 14.6V18" stroke="{D0}" stroke-width="1.2" '
        f'stroke-linecap="round"/>'
        f'<path d="M12 5v1.5" stroke="{D2}" stroke-width="1.2" stroke-linecap="round" '
        f'opacity=".6"/>',
    )
    arrow = "M2.5 1.5V22l5.2-5 3.6 8 3.2-1.5-3.6-7.8h7.3z"
    add(
        "cursor-patient",
        32,
        32,
        f'<path d="{arrow}" fill="{L}" stroke="{D0}" stroke-width="1.5" stroke-linejoin="round"/>'
        f'<rect x="16.5" y="18.5" width="14" height="12" rx="2" fill="{D2}" stroke="{L}" '
        f'stroke-width="1.3"/>'
        f'<circle cx="21.3" cy="23" r="1.9" fill="{L}"/>'
        f'<path d="M18.3 28.5c0-2 1.3-3 3-3s3 1 3 3z" fill="{L}"/>'
        f'<path d="M25.5 22.5h3M25.5 25.5h3" stroke="{L}" stroke-width="1.2" '
        f'stroke-linecap="round"/>',
    )
    add(
        "cursor-tempo",
        32,
        32,
        f'<path d="M1.5 20l6-6v4h17v-4l6 6-6 6v-4h-17v4z" fill="{L}" stroke="{D0}" '
        f'stroke-width="1.5" stroke-linejoin="round"/>'
        f'<ellipse cx="12.5" cy="11" rx="3.2" ry="2.4" transform="rotate(-20 12.5 11)" '
        f'fill="{D2}" stroke="{L}" stroke-width="1.2"/>'
        f'<path d="M15.4 10V1.8c2 .6 4.5 2 4.8 4.6" fill="none" stroke="{D2}" stroke-width="3.6" '
        f'stroke-linecap="round"/>'
        f'<path d="M15.4 10V1.8c2 .6 4.5 2 4.8 4.6" fill="none" stroke="{L}" stroke-width="1.4" '
        f'stroke-linecap="round"/>',
    )


# --- illustrations ------------------------------------------------------------


def patient_photo():
    w, h = 144, 140
    body = f"""
<defs>
 <linearGradient id="bg" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="{D1}"/><stop offset="1" stop-color="{D0}"/></linearGradient>
 <radialGradient id="halo" cx="0.5" cy="0.38" r="0.5">
  <stop offset="0" stop-color="{L}" stop-opacity=".28"/><stop offset="1" stop-color="{L}" stop-opacity="0"/></radialGradient>
 <linearGradient id="blouse" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="{D2}"/><stop offset="1" stop-color="{D0}"/></linearGradient>
 <linearGradient id="hair" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#12124e"/><stop offset="1" stop-color="#00001c"/></linearGradient>
</defs>
<rect width="{w}" height="{h}" fill="url(#bg)"/>
<circle cx="72" cy="56" r="70" fill="url(#halo)"/>
<!-- hair, back -->
<path d="M38 62c-4-30 12-48 34-48s39 16 35 48c-1 14 4 28 10 40-14 8-30 6-45 6s-32 2-44-6c7-12 11-26 10-40z" fill="url(#hair)"/>
<!-- neck and shoulders -->
<path d="M61 82h22l2 22H59z" fill="{L}"/>
<path d="M61 88c6 5 16 5 22 0v6c-7 4-15 4-22 0z" fill="{D1}" opacity=".35"/>
<path d="M14 140c2-22 16-34 36-38l10-4c6 12 18 12 24 0l10 4c20 4 34 16 36 38z" fill="url(#blouse)"/>
<path d="M60 98l12 20 12-20" fill="{L}"/>
<path d="M60 98l-8 6 8 18 12-4zM84 98l8 6-8 18-12-4z" fill="{D1}"/>
<path d="M52 104l8 18M92 104l-8 18" stroke="{L}" stroke-opacity=".5" stroke-width="1.2"/>
<circle cx="72" cy="121" r="2.6" fill="{L}"/>
<!-- face -->
<path d="M48 52c0-18 10-29 24-29s24 11 24 29c0 19-10 35-24 35S48 71 48 52z" fill="{L}"/>
<path d="M49 58c2 16 11 28 23 29-9-3-17-14-19-28z" fill="{D1}" opacity=".16"/>
<ellipse cx="46.5" cy="58" rx="3.5" ry="6" fill="{L}"/>
<ellipse cx="97.5" cy="58" rx="3.5" ry="6" fill="{L}"/>
<circle cx="46.5" cy="66" r="1.8" fill="{D2}"/><circle cx="97.5" cy="66" r="1.8" fill="{D2}"/>
<!-- hair, front: a side parting sweeping over the forehead -->
<path d="M46 54c-2-22 10-35 27-35 15 0 26 11 25 32-6-8-12-15-14-23-9 10-24 16-38 26z" fill="url(#hair)"/>
<path d="M62 26c-6 6-10 12-14 22" stroke="{L}" stroke-opacity=".18" stroke-width="1.5" fill="none"/>
<path d="M80 24c4 6 9 10 14 16" stroke="{L}" stroke-opacity=".15" stroke-width="1.5" fill="none"/>
<!-- brows, eyes -->
<path d="M55 47c3-2.5 7-3 10-1.5M79 45.5c3-1.5 7-1 10 1.5" stroke="{N}" stroke-width="2.2" stroke-linecap="round" fill="none"/>
<path d="M55.5 55c2.5-3 7-3 9.5 0-2.5 2.4-7 2.4-9.5 0z" fill="{N}"/>
<path d="M79 55c2.5-3 7-3 9.5 0-2.5 2.4-7 2.4-9.5 0z" fill="{N}"/>
<circle cx="61.5" cy="54.3" r=".9" fill="{L}"/><circle cx="85" cy="54.3" r=".9" fill="{L}"/>
<path d="M54.5 54.2l-1.6-1.2M89.5 54.2l1.6-1.2" stroke="{N}" stroke-width="1.1" stroke-linecap="round"/>
<!-- nose, cheeks, lips -->
<path d="M72 57c-.6 4-2 7.5-3 9 1.6.8 3.4.8 5 .2" stroke="{D1}" stroke-width="1.4" fill="none" stroke-linecap="round" stroke-linejoin="round"/>
<ellipse cx="57" cy="66" rx="5.5" ry="3.4" fill="{D2}" opacity=".13"/>
<ellipse cx="87" cy="66" rx="5.5" ry="3.4" fill="{D2}" opacity=".13"/>
<path d="M64.5 73.5c2.5-1.6 5-1.4 7.5-.4 2.5-1 5-1.2 7.5.4-2.4 4-5 5.4-7.5 5.4s-5.1-1.4-7.5-5.4z" fill="{D2}"/>
<path d="M64.5 73.5c3 1.4 12 1.4 15 0" stroke="{D0}" stroke-width="1" fill="none"/>
<path d="M69 77c2 .8 4 .8 6 0" stroke="{L}" stroke-opacity=".45" stroke-width="1" fill="none" stroke-linecap="round"/>
<rect x=".5" y=".5" width="{w - 1}" height="{h - 1}" fill="none" stroke="{D0}"/>
"""
    add("patient-photo", w, h, body)


def xray_skeleton():
    w, h = 240, 300
    cx = 120
    bone = L
    ribs = []
    for i in range(10):
        y = 104 + i * 15.5
        spread = 44 + 26 * math.sin(math.pi * (i + 2) / 14)
        drop = 18 + i * 1.6
        sw = 5.2 - i * 0.25
        for s in (-1, 1):
            x0 = cx + s * 7
            d = (
                f"M{x0} {y:.1f}C{cx + s * (spread * 0.55):.1f} {y - 10:.1f} "
                f"{cx + s * (spread + 6):.1f} {y - 2:.1f} {cx + s * spread:.1f} {y + drop * 0.55:.1f}"
                f"S{cx + s * (spread * 0.7):.1f} {y + drop + 6:.1f} {cx + s * (spread * 0.45):.1f} "
                f"{y + drop + 8:.1f}"
            )
            ribs.append(
                f'<path d="{d}" stroke="{bone}" stroke-opacity=".16" stroke-width="{sw + 5:.1f}" '
                f'fill="none" stroke-linecap="round"/>'
                f'<path d="{d}" stroke="{bone}" stroke-opacity=".85" stroke-width="{sw:.1f}" '
                f'fill="none" stroke-linecap="round"/>'
            )
    vert = []
    for i in range(15):
        y = 92 + i * 14.2
        wv = 13 + i * 0.55
        vert.append(
            f'<rect x="{cx - wv / 2:.1f}" y="{y:.1f}" width="{wv:.1f}" height="10.5" rx="3.5" '
            f'fill="{bone}" fill-opacity=".78"/>'
        )
    body = f"""
<defs>
 <radialGradient id="film" cx="0.5" cy="0.45" r="0.7">
  <stop offset="0" stop-color="#14145a"/><stop offset="0.6" stop-color="{N}"/><stop offset="1" stop-color="#000018"/></radialGradient>
 <radialGradient id="lung" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#000018" stop-opacity=".55"/><stop offset="1" stop-color="#000018" stop-opacity="0"/></radialGradient>
</defs>
<rect width="{w}" height="{h}" fill="url(#film)"/>
<ellipse cx="{cx}" cy="170" rx="98" ry="118" fill="{L}" opacity=".06"/>
<ellipse cx="{cx - 38}" cy="165" rx="34" ry="62" fill="url(#lung)"/>
<ellipse cx="{cx + 38}" cy="165" rx="34" ry="62" fill="url(#lung)"/>
<!-- skull and jaw -->
<path d="M{cx} 8c-22 0-33 15-33 33 0 12 5 21 12 26v9c0 5 5 9 12 10h18c7-1 12-5 12-10v-9c7-5 12-14 12-26 0-18-11-33-33-33z" fill="{bone}" fill-opacity=".8"/>
<ellipse cx="{cx - 11}" cy="44" rx="8" ry="7" fill="{N}"/><ellipse cx="{cx + 11}" cy="44" rx="8" ry="7" fill="{N}"/>
<path d="M{cx} 52l-4 9h8z" fill="{N}"/>
<path d="M{cx - 12} 70h24M{cx - 8} 66v8M{cx} 66v8M{cx + 8} 66v8" stroke="{N}" stroke-width="1.5"/>
<!-- shoulders and arms -->
<path d="M{cx - 8} 98C{cx - 30} 90 {cx - 55} 92 {cx - 74} 100M{cx + 8} 98C{cx + 30} 90 {cx + 55} 92 {cx + 74} 100" stroke="{bone}" stroke-opacity=".85" stroke-width="6" fill="none" stroke-linecap="round"/>
<circle cx="{cx - 80}" cy="108" r="11" fill="{bone}" fill-opacity=".75"/>
<circle cx="{cx + 80}" cy="108" r="11" fill="{bone}" fill-opacity=".75"/>
<path d="M{cx - 84} 116C{cx - 88} 170 {cx - 92} 230 {cx - 94} 300M{cx + 84} 116C{cx + 88} 170 {cx + 92} 230 {cx + 94} 300" stroke="{bone}" stroke-opacity=".7" stroke-width="12" fill="none"/>
<path d="M{cx - 70} 104C{cx - 60} 120 {cx - 58} 140 {cx - 62} 150M{cx + 70} 104C{cx + 60} 120 {cx + 58} 140 {cx + 62} 150" stroke="{bone}" stroke-opacity=".35" stroke-width="5" fill="none"/>
{''.join(vert)}
{''.join(ribs)}
<!-- sternum -->
<path d="M{cx - 5} 104h10l2 20-3 56h-8l-3-56z" fill="{bone}" fill-opacity=".7"/>
<!-- pelvis top -->
<path d="M{cx - 22} 300c-4-18-20-24-40-22M{cx + 22} 300c4-18 20-24 40-22" stroke="{bone}" stroke-opacity=".6" stroke-width="7" fill="none" stroke-linecap="round"/>
<text x="12" y="24" font-family="{FONT}" font-size="16" font-weight="bold" fill="{L}" fill-opacity=".75">R</text>
<path d="M196 284h32M196 280v8M212 282v4M228 280v8" stroke="{L}" stroke-opacity=".5"/>
"""
    add("xray-skeleton", w, h, body)


def logo_markup(w, h, angle):
    cx, cy = w / 2, h / 2
    blades = []
    for k in range(4):
        a = angle + 90 * k
        blades.append(
            f'<g transform="rotate({a} {cx} {cy}) translate({cx} {cy})">'
            f'<path d="M0 0C6-9 18-14 34-11C26-4 14 2 0 0z" fill="{L}"/>'
            f'<path d="M0 0C14 2 26-4 34-11C28 2 14 8 0 0z" fill="{L}" opacity=".55"/>'
            f"</g>"
        )
    return f"""
<defs>
 <radialGradient id="disc" cx="0.4" cy="0.35" r="0.7">
  <stop offset="0" stop-color="{D1}"/><stop offset="0.55" stop-color="{D2}"/><stop offset="1" stop-color="{D0}"/></radialGradient>
 <linearGradient id="rim" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="{L}"/><stop offset="1" stop-color="{D1}"/></linearGradient>
</defs>
<rect width="{w}" height="{h}" fill="{D2}"/>
<circle cx="{cx}" cy="{cy + 1.5}" r="47" fill="{D0}" opacity=".7"/>
<circle cx="{cx}" cy="{cy}" r="46" fill="url(#rim)"/>
<circle cx="{cx}" cy="{cy}" r="42.5" fill="url(#disc)"/>
<circle cx="{cx}" cy="{cy}" r="37" fill="none" stroke="{L}" stroke-opacity=".22" stroke-dasharray="2 3.81"/>
{''.join(blades)}
<circle cx="{cx}" cy="{cy}" r="7.5" fill="{D2}" stroke="{L}" stroke-width="2.5"/>
<circle cx="{cx}" cy="{cy}" r="2.2" fill="{L}"/>
<path d="M{cx - 30} {cy - 26}A40 40 0 0 1 {cx + 18} {cy - 38}" stroke="{L}" stroke-opacity=".3" stroke-width="3" fill="none" stroke-linecap="round"/>
"""


def logos():
    add("logo", 103, 104, logo_markup(103, 104, 0))
    for i, a in enumerate((30, 60, 90), start=1):
        add(f"logo-turn{i}", 104, 104, logo_markup(104, 104, a))


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def sparkle(x, y, r, opacity=0.9):
    s = r * 0.28
    return (
        f'<path d="M{x} {y - r}Q{x + s} {y - s} {x + r} {y}Q{x + s} {y + s} {x} {y + r}'
        f'Q{x - s} {y + s} {x - r} {y}Q{x - s} {y - s} {x} {y - r}z" fill="{L}" '
        f'opacity="{opacity}"/>'
    )


def note(x, y, s=1.0, colour=L, beam_to=None):
    """An eighth note (or a beamed pair) with its head at x, y."""
    out = [
        f'<ellipse cx="{x}" cy="{y}" rx="{7 * s:.1f}" ry="{5 * s:.1f}" '
        f'transform="rotate(-22 {x} {y})" fill="{colour}"/>',
        f'<path d="M{x + 6.2 * s:.1f} {y - 1.5 * s:.1f}V{y - 38 * s:.1f}" stroke="{colour}" '
        f'stroke-width="{2.4 * s:.1f}"/>',
    ]
    if beam_to is None:
        out.append(
            f'<path d="M{x + 6.2 * s:.1f} {y - 38 * s:.1f}c2 9 14 10 12 24 '
            f'c4-14-6-16-12-18z" fill="{colour}" transform="translate(0 0)"/>'
        )
    else:
        bx, by = beam_to
        out.append(
            f'<ellipse cx="{bx}" cy="{by}" rx="{7 * s:.1f}" ry="{5 * s:.1f}" '
            f'transform="rotate(-22 {bx} {by})" fill="{colour}"/>'
            f'<path d="M{bx + 6.2 * s:.1f} {by - 1.5 * s:.1f}V{by - 38 * s:.1f}" '
            f'stroke="{colour}" stroke-width="{2.4 * s:.1f}"/>'
            f'<path d="M{x + 5 * s:.1f} {y - 38 * s:.1f}L{bx + 7.4 * s:.1f} {by - 38 * s:.1f}'
            f'v{7 * s:.1f}L{x + 5 * s:.1f} {y - 31 * s:.1f}z" fill="{colour}"/>'
        )
    return "".join(out)


def music_stage():
    w, h = 422, 471
    cx, cy = 211, 236
    pts = star_points(cx, cy, 150, 62)
    facets = []
    for i in range(10):
        a, b = pts[i], pts[(i + 1) % 10]
        shade = (D2, 0.28) if i % 2 else (L, 0.0)
        facets.append(
            f'<path d="M{cx} {cy}L{a[0]:.1f} {a[1]:.1f}L{b[0]:.1f} {b[1]:.1f}z" '
            f'fill="{shade[0]}" fill-opacity="{shade[1]}"/>'
        )
    star_d = "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in pts) + "z"
    inner = star_points(cx, cy, 112, 46)
    inner_d = "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in inner) + "z"
    staff = []
    for i in range(5):
        o = i * 9
        staff.append(
            f'<path d="M-10 {392 + o}C90 {350 + o} 170 {470 + o} 270 {420 + o}S390 {330 + o} '
            f'440 {350 + o}" stroke="{L}" stroke-opacity=".55" stroke-width="1.6" fill="none"/>'
        )
    rays = []
    for i, a in enumerate(range(-70, 80, 20)):
        ra = math.radians(a - 90)
        rb = math.radians(a - 90 + 7)
        rays.append(
            f'<path d="M{cx} {cy}L{cx + 420 * math.cos(ra):.1f} {cy + 420 * math.sin(ra):.1f}'
            f'L{cx + 420 * math.cos(rb):.1f} {cy + 420 * math.sin(rb):.1f}z" fill="{L}" '
            f'opacity=".05"/>'
        )
    body = f"""
<defs>
 <radialGradient id="stage" cx="0.5" cy="0.48" r="0.62">
  <stop offset="0" stop-color="{D1}"/><stop offset="0.55" stop-color="{D0}"/><stop offset="1" stop-color="{N}"/></radialGradient>
 <linearGradient id="starfill" x1="0.2" y1="0" x2="0.8" y2="1">
  <stop offset="0" stop-color="{L}"/><stop offset="0.6" stop-color="{L}"/><stop offset="1" stop-color="{D1}"/></linearGradient>
 <radialGradient id="glow" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="{L}" stop-opacity=".35"/><stop offset="1" stop-color="{L}" stop-opacity="0"/></radialGradient>
</defs>
<rect width="{w}" height="{h}" fill="url(#stage)"/>
{''.join(rays)}
<circle cx="{cx}" cy="{cy}" r="200" fill="url(#glow)"/>
{''.join(staff)}
<path d="{star_d}" fill="{D0}" opacity=".6" transform="translate(5 8)"/>
<path d="{star_d}" fill="url(#starfill)" stroke="{D2}" stroke-width="5" stroke-linejoin="round"/>
{''.join(facets)}
<path d="{inner_d}" fill="none" stroke="{D2}" stroke-opacity=".35" stroke-width="2" stroke-linejoin="round"/>
<circle cx="{cx}" cy="{cy}" r="16" fill="{D2}"/>
<g transform="translate({cx - 8} {cy + 8}) scale(.5)">{note(0, 0, 1.0)}</g>
{note(58, 150, 1.2)}
{note(330, 118, 1.0, beam_to=(370, 104))}
{note(48, 318, 1.0, beam_to=(84, 306))}
{note(362, 300, 1.3)}
{note(150, 432, 0.9)}
{note(236, 442, 0.9, beam_to=(268, 430))}
{note(326, 392, 0.9)}
{note(96, 60, 0.8)}
{sparkle(130, 96, 10)}{sparkle(305, 68, 7)}{sparkle(385, 206, 9)}{sparkle(30, 236, 8)}
{sparkle(276, 352, 6)}{sparkle(170, 350, 5, .7)}{sparkle(398, 440, 7)}{sparkle(22, 440, 6, .7)}
{sparkle(211, 40, 8)}
"""
    add("music-stage", w, h, body)


def butterfly():
    body = f"""
<defs><linearGradient id="wing" x1="0" y1="0" x2="0" y2="1">
 <stop offset="0" stop-color="{D2}"/><stop offset="1" stop-color="{D1}"/></linearGradient></defs>
<g stroke="{L}" stroke-width="1" stroke-linejoin="round">
 <path d="M16 15C13 7 6 2 2.5 4.5S4 14 15 16.5z" fill="url(#wing)"/>
 <path d="M16 15c3-8 10-13 13.5-10.5S28 14 17 16.5z" fill="url(#wing)"/>
 <path d="M15 17c-6 0-11 3-10 7.5s6 3 10-4.5z" fill="{D1}"/>
 <path d="M17 17c6 0 11 3 10 7.5s-6 3-10-4.5z" fill="{D1}"/>
</g>
<circle cx="8" cy="8.5" r="1.8" fill="{L}"/><circle cx="24" cy="8.5" r="1.8" fill="{L}"/>
<circle cx="10.5" cy="12" r="1" fill="{L}" opacity=".7"/><circle cx="21.5" cy="12" r="1" fill="{L}" opacity=".7"/>
<circle cx="9" cy="22.5" r="1.2" fill="{L}" opacity=".8"/><circle cx="23" cy="22.5" r="1.2" fill="{L}" opacity=".8"/>
<ellipse cx="16" cy="17.5" rx="1.6" ry="7.5" fill="{N}" stroke="{L}" stroke-width=".9"/>
<path d="M15.3 10.5C14 7 12 5 10.5 4.2M16.7 10.5C18 7 20 5 21.5 4.2" stroke="{L}" stroke-width="1" fill="none" stroke-linecap="round"/>
<circle cx="10.5" cy="4.2" r=".9" fill="{L}"/><circle cx="21.5" cy="4.2" r=".9" fill="{L}"/>
"""
    add("butterfly", 32, 32, body)


def song_number():
    body = (
        f'<rect x=".5" y=".5" width="15" height="17" rx="3" fill="{D2}" stroke="{L}" '
        f'stroke-opacity=".7"/>'
        f'<ellipse cx="6" cy="13" rx="2.6" ry="2" transform="rotate(-20 6 13)" fill="{L}"/>'
        f'<path d="M8.3 12.5V4c1.6.4 3.6 1.6 3.9 3.6" stroke="{L}" stroke-width="1.6" '
        f'fill="none" stroke-linecap="round"/>'
    )
    add("song-number", 16, 18, body)


def holidays_banner():
    w, h = 594, 159
    out = [
        f"""<defs>
 <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="{N}"/><stop offset="0.75" stop-color="{D0}"/><stop offset="1" stop-color="{D1}"/></linearGradient>
 <linearGradient id="snow" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="{L}"/><stop offset="1" stop-color="{L}" stop-opacity=".75"/></linearGradient>
 <radialGradient id="flame" cx="0.5" cy="0.6" r="0.5">
  <stop offset="0" stop-color="{L}" stop-opacity=".45"/><stop offset="1" stop-color="{L}" stop-opacity="0"/></radialGradient>
</defs>
<rect width="{w}" height="{h}" fill="url(#sky)"/>"""
    ]
    # falling snow, placed by a fixed pattern so the file never changes
    for i in range(70):
        x = (i * 97.3) % w
        y = (i * 53.9) % 120
        r = 0.8 + (i % 3) * 0.5
        out.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}" fill="{L}" opacity=".55"/>')
    out.append(
        f'<path d="M0 138C80 126 150 146 250 134S430 126 594 140V159H0z" fill="url(#snow)"/>'
    )

    # candles in holly
    for x, top, hgt in ((30, 62, 70), (52, 44, 88), (74, 70, 62)):
        out.append(
            f'<circle cx="{x + 7}" cy="{top - 12}" r="16" fill="url(#flame)"/>'
            f'<rect x="{x}" y="{top}" width="14" height="{hgt}" rx="2" fill="{L}"/>'
            f'<rect x="{x + 9}" y="{top}" width="5" height="{hgt}" rx="2" fill="{D1}" opacity=".3"/>'
            f'<path d="M{x + 2} {top + 1}c2 5 2 10 0 14" stroke="{L}" stroke-width="3" '
            f'stroke-linecap="round"/>'
            f'<path d="M{x + 7} {top}v-4" stroke="{N}" stroke-width="1.2"/>'
            f'<path d="M{x + 7} {top - 20}c-4 6-6 9-4 13s6 4 8 0-0-7-4-13z" fill="{L}"/>'
            f'<path d="M{x + 7} {top - 12}c-2 3-2 5-1 6.5s2.5 1.5 3 0-0-3.5-2-6.5z" fill="{D2}"/>'
        )

    def holly_leaf(x, y, angle, s=1.0):
        d = (
            "M0 0C4-3 6-1 9-4C10-1 12 0 15-2C15 1 17 3 20-1C21 2 23 4 27 2"
            "C24 6 22 6 20 10C17 7 15 9 13 12C11 9 8 9 6 11C5 7 2 6 0 0z"
        )
        return (
            f'<g transform="translate({x} {y}) rotate({angle}) scale({s})">'
            f'<path d="{d}" fill="{D1}" stroke="{L}" stroke-opacity=".55" stroke-width=".9"/>'
            f'<path d="M2 2C10 3 18 4 25 3" stroke="{L}" stroke-opacity=".6" stroke-width=".9" '
            f'fill="none"/></g>'
        )

    for x, y, a in ((8, 128, -20), (20, 138, 10), (60, 130, -160), (90, 128, -10),
                    (100, 138, 20), (44, 140, 200)):
        out.append(holly_leaf(x, y, a))
    for bx, by in ((48, 130), (54, 134), (60, 129), (86, 135), (92, 131)):
        out.append(
            f'<circle cx="{bx}" cy="{by}" r="4" fill="{D2}" stroke="{L}" stroke-width=".8"/>'
            f'<circle cx="{bx - 1.3}" cy="{by - 1.3}" r="1.1" fill="{L}"/>'
        )

    # decorated tree
    tx = 175
    out.append(f'<rect x="{tx - 8}" y="128" width="16" height="16" fill="{D0}" stroke="{L}" '
               f'stroke-opacity=".4"/>')
    for base, top, half in ((134, 76, 52), (104, 50, 42), (78, 22, 32)):
        out.append(
            f'<path d="M{tx} {top}L{tx + half} {base}Q{tx} {base + 8} {tx - half} {base}z" '
            f'fill="{D1}" stroke="{L}" stroke-opacity=".5" stroke-width="1.2" '
            f'stroke-linejoin="round"/>'
            f'<path d="M{tx} {top}L{tx - half} {base}Q{tx - half / 2} {base + 5} {tx} {base + 5}z" '
            f'fill="{D0}" opacity=".35"/>'
        )
    for y0, span in ((66, 26), (96, 36), (124, 46)):
        out.append(
            f'<path d="M{tx - span} {y0 - 6}Q{tx} {y0 + 8} {tx + span} {y0 - 10}" stroke="{L}" '
            f'stroke-width="1.6" stroke-dasharray="1 3" stroke-linecap="round" fill="none"/>'
        )
    for ox, oy, c in ((tx - 18, 66, D2), (tx + 14, 58, L), (tx - 30, 100, L), (tx + 24, 94, D2),
                      (tx - 4, 90, D2), (tx - 40, 128, D2), (tx + 8, 122, L), (tx + 38, 124, D2),
                      (tx + 2, 42, D2)):
        out.append(
            f'<circle cx="{ox}" cy="{oy}" r="4.5" fill="{c}" stroke="{L}" stroke-width=".8"/>'
            f'<circle cx="{ox - 1.4}" cy="{oy - 1.4}" r="1.2" fill="{L}" opacity=".8"/>'
        )
    out.append(
        "<path d=\"" + "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in star_points(tx, 16, 10, 4.2))
        + f'z" fill="{L}" stroke="{D2}" stroke-width="1"/>'
    )

    # snowman
    sx = 268
    out.append(
        f'<ellipse cx="{sx}" cy="124" rx="27" ry="22" fill="{L}" stroke="{D1}" stroke-width="1.2"/>'
        f'<ellipse cx="{sx}" cy="86" rx="20" ry="18" fill="{L}" stroke="{D1}" stroke-width="1.2"/>'
        f'<circle cx="{sx}" cy="55" r="15" fill="{L}" stroke="{D1}" stroke-width="1.2"/>'
        f'<path d="M{sx + 14} 62a15 15 0 0 1-22 5" stroke="{D1}" stroke-opacity=".4" '
        f'stroke-width="3" fill="none"/>'
        f'<rect x="{sx - 17}" y="39" width="34" height="4" rx="1" fill="{N}"/>'
        f'<rect x="{sx - 11}" y="18" width="22" height="22" rx="2" fill="{N}"/>'
        f'<rect x="{sx - 11}" y="33" width="22" height="4" fill="{D2}"/>'
        f'<circle cx="{sx - 5}" cy="52" r="2" fill="{N}"/><circle cx="{sx + 5}" cy="52" r="2" '
        f'fill="{N}"/>'
        f'<path d="M{sx} 56l12 3-12 2z" fill="{D2}"/>'
        f'<circle cx="{sx - 5}" cy="62.5" r="1.1" fill="{N}"/><circle cx="{sx - 1.8}" cy="64.3" '
        f'r="1.1" fill="{N}"/><circle cx="{sx + 1.8}" cy="64.3" r="1.1" fill="{N}"/>'
        f'<circle cx="{sx + 5}" cy="62.5" r="1.1" fill="{N}"/>'
        f'<path d="M{sx - 17} 70q17 8 34 0v7q-17 8-34 0z" fill="{D2}"/>'
        f'<path d="M{sx + 8} 74l4 22h7l-3-22z" fill="{D2}"/>'
        f'<path d="M{sx + 10} 92h8" stroke="{L}" stroke-width="1.2"/>'
        f'<circle cx="{sx}" cy="86" r="2" fill="{N}"/><circle cx="{sx}" cy="97" r="2" fill="{N}"/>'
        f'<circle cx="{sx}" cy="116" r="2" fill="{N}"/>'
        f'<path d="M{sx - 19} 82L{sx - 42} 66M{sx - 34} 71l-4-9M{sx + 19} 82L{sx + 42} 70'
        f'M{sx + 34} 74l6-7" stroke="{D1}" stroke-width="2.2" stroke-linecap="round"/>'
    )

    # stockings on a garland
    out.append(
        f'<path d="M318 18Q370 34 422 18" stroke="{L}" stroke-opacity=".7" stroke-width="1.5" '
        f'fill="none"/>'
    )
    for i, (x, y) in enumerate(((330, 22), (362, 28), (394, 24))):
        body = D2 if i != 1 else D1
        out.append(
            f'<g transform="translate({x} {y})">'
            f'<path d="M2 10h18v38c0 6 2 9 10 12 7 3 6 14-3 14-6 0-10-3-16-6-7-4-9-8-9-14z" '
            f'fill="{body}" stroke="{L}" stroke-width="1.2" stroke-linejoin="round"/>'
            f'<path d="M2 26h18M2 38h18" stroke="{L}" stroke-opacity=".55" stroke-width="2.5" '
            f'stroke-dasharray="3 3"/>'
            f'<path d="M19 64c4 0 9 2 10 6-2 3-6 3-10 2z" fill="{L}" opacity=".85"/>'
            f'<rect x="0" y="2" width="22" height="10" rx="3" fill="{L}"/>'
            f'<path d="M11 2v-4" stroke="{L}" stroke-width="1.5"/></g>'
        )

    # balloons
    for bx, by, c, string_to in ((450, 44, D2, (470, 138)), (478, 34, L, (472, 138)),
                                 (500, 52, D1, (474, 138))):
        out.append(
            f'<path d="M{bx} {by + 24}C{bx - 4} {by + 50} {string_to[0] + 6} {by + 70} '
            f'{string_to[0]} {string_to[1]}" stroke="{L}" stroke-opacity=".7" fill="none"/>'
            f'<ellipse cx="{bx}" cy="{by}" rx="17" ry="21" fill="{c}" stroke="{L}" '
            f'stroke-width="1.2"/>'
            f'<path d="M{bx - 3} {by + 21}h6l-3 4z" fill="{c}" stroke="{L}" stroke-width=".8"/>'
            f'<ellipse cx="{bx - 6}" cy="{by - 8}" rx="4" ry="6.5" fill="{L if c != L else D1}" '
            f'opacity=".35" transform="rotate(25 {bx - 6} {by - 8})"/>'
        )

    # gift
    out.append(
        f'<rect x="510" y="104" width="40" height="34" rx="2" fill="{D2}" stroke="{L}" '
        f'stroke-width="1.2"/>'
        f'<rect x="506" y="96" width="48" height="11" rx="2" fill="{D1}" stroke="{L}" '
        f'stroke-width="1.2"/>'
        f'<rect x="526" y="96" width="8" height="42" fill="{L}"/>'
        f'<path d="M530 96c-10-14-22-6-14 0zM530 96c10-14 22-6 14 0z" fill="{L}" '
        f'stroke="{D0}" stroke-width="1"/>'
        f'<circle cx="530" cy="96" r="3" fill="{L}" stroke="{D0}" stroke-width="1"/>'
    )

    # bell with a holly bow
    out.append(
        f'<g transform="translate(574 56)">'
        f'<path d="M-16 24c4-4 5-10 5-20a11 11 0 0 1 22 0c0 10 1 16 5 20z" fill="{L}" '
        f'stroke="{D1}" stroke-width="1.2"/>'
        f'<path d="M4-8c4 4 5 14 5 22" stroke="{D1}" stroke-opacity=".4" stroke-width="3" '
        f'fill="none"/>'
        f'<rect x="-17" y="22" width="34" height="4" rx="2" fill="{L}" stroke="{D1}"/>'
        f'<circle cx="0" cy="29" r="4" fill="{D1}" stroke="{L}"/>'
        f"</g>"
        + holly_leaf(556, 36, -30, 0.8)
        + holly_leaf(592, 38, 210, 0.8)
        + f'<circle cx="572" cy="38" r="3.5" fill="{D2}" stroke="{L}" stroke-width=".8"/>'
        f'<circle cx="578" cy="36" r="3.5" fill="{D2}" stroke="{L}" stroke-width=".8"/>'
        f'<path d="M574 41v6" stroke="{L}" stroke-width="1.5"/>'
    )
    add("holidays-banner", w, h, "".join(out))


# ---------------------------------------------------------------------------


def main():
    program_icons()
    frame_buttons()
    section_commands()
    examination_window()
    appointments_window()
    expenses_and_lists()
    cursors()
    patient_photo()
    xray_skeleton()
    logos()
    music_stage()
    butterfly()
    song_number()
    holidays_banner()

    os.makedirs(OUT, exist_ok=True)
    for old in os.listdir(OUT):
        if old.endswith(".svg") and old[:-4] not in PICTURES:
            os.remove(os.path.join(OUT, old))
    for name, (_, _, text) in sorted(PICTURES.items()):
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(text)
    qrc = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '  <qresource prefix="/art">']
    for name in sorted(PICTURES):
        qrc.append(f'    <file alias="{name}.svg">art/{name}.svg</file>')
    qrc += ["  </qresource>", "</RCC>", ""]
    with open(os.path.join(ROOT, "resources", "art.qrc"), "w", encoding="utf-8") as f:
        f.write("\n".join(qrc))
    # The size table for src/ui/art_catalog.cpp, printed so the two can be compared.
    for name, (w, h, _) in sorted(PICTURES.items()):
        print(f'{{"{name}", {w}, {h}}},')


if __name__ == "__main__":
    main()
