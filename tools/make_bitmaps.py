#!/usr/bin/env python3
"""Draws the interface pictures of data/Bitmap/ (or the folder given as the first
argument) as simple flat images with ImageMagick's `convert`: check boxes,
radio buttons, tabs, speaker and star icons, rating strips, badges, the
background faces of the tool windows (a blue title band with a close mark over
a light face) and the phonetic chart. Sizes are the pixel sizes of the controls
that show them at 96 dpi (twips / 15)."""

import math
import os
import subprocess
import sys

LATIN_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
IPA_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
CJK_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"

BLUE = "#2f6db5"
BLUE_DARK = "#1f4f8a"
FACE = "#f3f7fc"
GREY = "#9aa4b0"
GOLD = "#f5b400"
ORANGE = "#f08a24"
GREEN = "#2e9d4a"

OUT = ""


def convert(name, size, background, draws, extra=()):
    """Runs convert for one picture: a canvas of `size` with draw primitives."""
    w, h = size
    cmd = ["convert", "-size", "%dx%d" % (w, h), "xc:" + background]
    for d in draws:
        cmd += list(d)
    cmd += list(extra)
    path = os.path.join(OUT, name)
    if name.endswith(".bmp"):
        path = "BMP3:" + path
    elif name.endswith(".jpg"):
        cmd += ["-quality", "92"]
    subprocess.run(cmd + ["-strip", path], check=True)


def fill(color, stroke="none", width=1):
    return ("-fill", color, "-stroke", stroke, "-strokewidth", str(width))


def draw(primitive):
    return ("-draw", primitive)


def text(font, size, color, x, y, s, gravity="NorthWest"):
    return ("-font", font, "-pointsize", str(size), "-fill", color, "-stroke", "none",
            "-gravity", gravity, "-annotate", "+%d+%d" % (x, y), s, "-gravity", "NorthWest")


def star_points(cx, cy, r_out, r_in):
    pts = []
    for k in range(10):
        r = r_out if k % 2 == 0 else r_in
        a = -math.pi / 2 + k * math.pi / 5
        pts.append("%.1f,%.1f" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return "polygon " + " ".join(pts)


def stars(n_lit, n_total, size, background, lit=GOLD, unlit="#d5dae0"):
    """A strip of stars, the first n_lit lit."""
    step = size
    draws = []
    for k in range(n_total):
        cx = k * step + size / 2
        draws.append(fill(lit if k < n_lit else unlit))
        draws.append(draw(star_points(cx, size / 2, size / 2 - 0.5, size / 5)))
    return draws


def check_box(on, size=16):
    draws = [fill("white", "#5a6b7d", 1), draw("rectangle 1,1 %d,%d" % (size - 2, size - 2))]
    if on:
        draws += [("-fill", "none", "-stroke", GREEN, "-strokewidth", "2"),
                  draw("polyline 4,8 7,11 12,4")]
    return draws


def speaker(color, waves, size=16):
    s = size / 16.0
    body = "polygon %s" % " ".join("%.1f,%.1f" % (x * s, y * s) for x, y in
                                   [(2, 6), (5, 6), (9, 2), (9, 14), (5, 10), (2, 10)])
    draws = [fill(color), draw(body)]
    for k in range(waves):
        r = (3 + 2.5 * k) * s
        draws += [("-fill", "none", "-stroke", color, "-strokewidth", "1.4"),
                  draw("arc %.1f,%.1f %.1f,%.1f -50,50" % (10 * s - r, 8 * s - r, 10 * s + r, 8 * s + r))]
    return draws


def face(name, w, h, band=32):
    """Tool-window background: light face, blue title band, close mark at the right."""
    draws = [fill(BLUE), draw("rectangle 0,0 %d,%d" % (w - 1, band - 1)),
             fill(BLUE_DARK), draw("rectangle 0,%d %d,%d" % (band - 2, w - 1, band - 1)),
             fill("none", "#b8c6d8", 1), draw("rectangle 0,0 %d,%d" % (w - 1, h - 1)),
             ("-fill", "none", "-stroke", "white", "-strokewidth", "2"),
             draw("line %d,8 %d,18" % (w - 27, w - 17)), draw("line %d,18 %d,8" % (w - 27, w - 17)),
             fill("white"), draw("circle 14,%d 14,%d" % (band // 2, band // 2 - 5))]
    convert(name, (w, h), FACE, draws)


# Phonetic chart cells (left, top in twips, as the chart window places them) and
# the symbol drawn in each: 28 consonants in rows 1 to 5, 20 vowels in rows 6 to 8.
CHART = [
    (2835, 1410, "p"), (3435, 1410, "t"), (4020, 1410, "k"), (4620, 1410, "f"),
    (5235, 1410, "θ"), (5835, 1410, "s"), (6435, 1410, "ʃ"), (7065, 1410, "h"),
    (2820, 1965, "tʃ"), (3435, 1965, "ts"), (4005, 1965, "tr"),
    (2835, 2595, "b"), (3420, 2595, "d"), (4020, 2595, "g"), (4620, 2595, "v"),
    (5235, 2595, "ð"), (5835, 2595, "z"), (6435, 2595, "ʒ"), (7065, 2595, "r"),
    (2820, 3180, "dʒ"), (3405, 3165, "dz"), (4005, 3180, "dr"),
    (2820, 3735, "j"), (3405, 3735, "w"), (4005, 3735, "m"), (4620, 3720, "n"),
    (5220, 3735, "ŋ"), (5820, 3735, "l"),
    (2820, 4605, "iː"), (3420, 4575, "ɜː"), (4035, 4575, "ɑː"), (4650, 4575, "ɔː"), (5235, 4590, "uː"),
    (2820, 5250, "ɪ"), (3420, 5250, "e"), (4020, 5250, "æ"), (4635, 5250, "ə"),
    (5235, 5250, "ʌ"), (5835, 5250, "ɒ"), (6435, 5250, "ʊ"),
    (2820, 5865, "eɪ"), (3420, 5865, "aɪ"), (4020, 5865, "ɔɪ"), (4620, 5865, "əʊ"),
    (5235, 5865, "aʊ"), (5835, 5865, "ɪə"), (6435, 5865, "eə"), (7035, 5865, "ʊə"),
]
CHART_ROWS = [(1410, "清辅音"), (1965, ""), (2595, "浊辅音"), (3180, ""), (3735, "其他辅音"),
              (4590, "长元音"), (5250, "短元音"), (5865, "双元音")]


def phonetic_chart():
    w, h = 544, 479
    draws = [fill(BLUE), draw("rectangle 0,0 %d,31" % (w - 1)),
             ("-fill", "none", "-stroke", "white", "-strokewidth", "2"),
             draw("line %d,8 %d,18" % (w - 27, w - 17)), draw("line %d,18 %d,8" % (w - 27, w - 17)),
             fill("white"), draw("circle 14,16 14,11")]
    for top, label in CHART_ROWS:
        if label:
            draws.append(text(CJK_FONT, 13, "#33506e", 40, top // 15 + 9, label))
    draws.append(fill("none", "#c9d4e2", 1))
    draws.append(draw("line 36,%d %d,%d" % (4440 // 15, w - 20, 4440 // 15)))
    for left, top, symbol in CHART:
        x, y = left // 15, top // 15
        cw = 38 if len(symbol) == 1 or "ː" in symbol else 39
        draws += [fill("white", "#b8c6d8", 1), draw("roundrectangle %d,%d %d,%d 5,5" % (x + 2, y + 2, x + cw - 2, y + 33))]
        draws.append(("-font", IPA_FONT, "-pointsize", "17" if len(symbol) == 1 else "15", "-fill", "#1d3552", "-stroke", "none",
                      "-draw", "text %d,%d '%s'" % (x + 4 + (8 if len(symbol) == 1 else 1), y + 7, symbol)))
    convert("yb.jpg", (w, h), FACE, draws)


def main():
    global OUT
    here = os.path.dirname(os.path.abspath(__file__))
    OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data", "Bitmap")
    os.makedirs(OUT, exist_ok=True)

    # Check boxes of the Chinese line and the subtitle switches (box and a letter).
    convert("check_0.jpg", (16, 16), "white", check_box(False))
    convert("check_1.jpg", (16, 16), "white", check_box(True))
    for name, label in (("EnglishCheck", "英"), ("ChineseCheck", "中")):
        for on in (0, 1):
            convert("%s_%d.jpg" % (name, on), (34, 16), "white",
                    check_box(on == 1) + [text(CJK_FONT, 12, "#33506e", 18, 0, label)])

    # Radio buttons of the choice tests.
    convert("option_0.bmp", (16, 16), "white", [fill("white", "#5a6b7d", 1), draw("circle 8,8 8,2")])
    convert("option_1.bmp", (16, 16), "white", [fill("white", "#5a6b7d", 1), draw("circle 8,8 8,2"),
                                                fill(BLUE), draw("circle 8,8 8,5")])

    # Tabs: selected (t) and unselected (o), 960 x 300 twips.
    convert("t.bmp", (64, 20), "white", [fill(BLUE, BLUE_DARK, 1), draw("roundrectangle 0,0 63,25 5,5")])
    convert("o.bmp", (64, 20), "white", [fill("#dde5ef", "#a9b6c6", 1), draw("roundrectangle 0,0 63,25 5,5")])

    # Speaker icons: word speaker at rest and pressed, sentence horn; pointer; add.
    convert("Read_0.gif", (16, 16), "none", speaker("#5b7391", 1))
    convert("Read_1.gif", (16, 16), "none", speaker(ORANGE, 2))
    convert("SenRead.gif", (20, 20), "none", speaker(BLUE, 2, size=20))
    convert("Point.gif", (16, 16), "none", [fill(ORANGE), draw("polygon 4,3 13,8 4,13")])
    convert("WordAdd.gif", (16, 16), "none", [fill(GREEN), draw("circle 8,8 8,1"),
                                              fill("white"), draw("rectangle 4,7 12,9"),
                                              draw("rectangle 7,4 9,12")])
    # Clear button at the right end of the word-browse spelling box: a grey disc with a white cross.
    convert("Clear.gif", (16, 16), "none", [fill(GREY), draw("circle 8,8 8,1"),
                                            fill("none", "white", 2), draw("line 5,5 11,11"),
                                            draw("line 11,5 5,11")])

    # Lit and unlit star of the study overview (300 x 285 twips).
    convert("Star_1.jpg", (20, 19), "white", stars(1, 1, 19, "white"))
    convert("Star_0.jpg", (20, 19), "white", stars(0, 1, 19, "white"))

    # Rating strips l0 to l5: five marks, k of them lit (1020 x 180 twips).
    for k in range(6):
        convert("l%d.jpg" % k, (68, 12), "white", stars(k, 5, 12, "white"))

    # Frequency-star pictures: the word card (bmp), the hint slot (wordcue bmp)
    # and the word lists (gif), each showing n stars.
    for n in range(1, 6):
        convert("word%d.bmp" % n, (12 * n, 12), "white", stars(n, n, 12, "white"))
        convert("wordcue%d.bmp" % n, (11 * n, 11), "white", stars(n, n, 11, "white"))
        convert("word%d.gif" % n, (12 * n, 12), "none", stars(n, n, 12, "none"))

    # Mastered-word badges w0 to w10 (210 x 210 twips): a disc that warms from
    # grey to gold, with a mark in the middle for the higher levels.
    for k in range(11):
        t = k / 10.0
        r = int(0x9a + (0xf5 - 0x9a) * t)
        g = int(0xa4 + (0xb4 - 0xa4) * t)
        b = int(0xb0 + (0x00 - 0xb0) * t)
        draws = [fill("#%02x%02x%02x" % (r, g, b), "#6b5a2a" if k >= 6 else "#7d8792", 1),
                 draw("circle 7,7 7,1")]
        if k >= 1:
            draws += [fill("white"), draw("circle 7,7 7,%d" % (6 - min(3, (k + 2) // 3)))]
        convert("w%d.jpg" % k, (14, 14), "white", draws)

    # Background faces of the tool windows, at their window sizes.
    for name, w, h in (("face01.jpg", 800, 600), ("face02.jpg", 379, 211),
                       ("face03.jpg", 430, 267), ("face04.jpg", 530, 366),
                       ("face05.jpg", 642, 439), ("face06.jpg", 378, 150),
                       ("face07.jpg", 378, 480), ("face08.jpg", 472, 600),
                       ("face10.jpg", 428, 563), ("face11.jpg", 472, 615)):
        face(name, w, h)

    phonetic_chart()
    list_scroller()
    daily_points_icon()
    panel_bar_icons()
    hint_row_pictures()


def list_scroller():
    """The list windows' scroller: arrows (240 x 255 twips), thumb (240 x 555) and the
    track behind them, stretched to the column's height."""
    arrow = [fill("#e8eef5", "#a9b6c6", 1), draw("rectangle 0,0 15,16")]
    convert("ListUp.bmp", (16, 17), "white", arrow + [fill("#5a6b7d"), draw("polygon 4,11 12,11 8,5")])
    convert("ListDown.bmp", (16, 17), "white", arrow + [fill("#5a6b7d"), draw("polygon 4,6 12,6 8,12")])
    convert("ListThumb.bmp", (16, 37), "white", [fill("#c9d5e3", "#8ea0b5", 1),
                                                 draw("roundrectangle 1,0 14,36 4,4")])
    convert("ListTrack.bmp", (18, 64), "#f2f5f9", [fill("none", "#dfe5ec", 1), draw("line 0,0 0,63")])


def daily_points_icon():
    """The icon beside the daily average that opens the daily points (16 x 16): a small
    calendar leaf with a lit star."""
    convert("DayPoints.gif", (16, 16), "none", [fill("white", "#5a6b7d", 1), draw("rectangle 1,2 14,14"),
                                                fill(BLUE), draw("rectangle 1,2 14,5"),
                                                fill(GOLD), draw(star_points(8, 10, 4, 2))])


def gear(cx, cy, r_out, r_in, teeth=8):
    """A gear wheel: `teeth` square teeth between the radii r_in and r_out."""
    pts = []
    for k in range(teeth):
        a = 2 * math.pi * k / teeth
        half = math.pi / teeth
        for r, da in ((r_in, -half * 0.9), (r_out, -half * 0.45), (r_out, half * 0.45), (r_in, half * 0.9)):
            pts.append("%.1f,%.1f" % (cx + r * math.cos(a + da), cy + r * math.sin(a + da)))
    return "polygon " + " ".join(pts)


def panel_bar_icons():
    """The pictures of the study panels: the hint icon at the start of each panel's bottom bar
    (240 x 240 twips), a small lit bulb; and the settings icon at the right end of the panel's
    top row (510 x 240 twips), a gear with "设置", a click on which opens the panel's options.
    Both stand on the white of the panels, which keeps their edges smooth."""
    convert("Tip.gif", (16, 16), "white", [fill("#ffd54a", "#b88a00", 1), draw("circle 8,6 8,1"),
                                          fill("#9aa4b0", "#6b7684", 1), draw("rectangle 6,11 10,14"),
                                          fill("none", "#b88a00", 1), draw("line 7,8 9,8")])
    convert("Set.gif", (34, 16), "white", [fill("#5b7391"), draw(gear(6.5, 8, 6, 4.3)),
                                          fill("white"), draw("circle 6.5,8 6.5,6.2"),
                                          text(CJK_FONT, 10, BLUE_DARK, 13, 2, "设置")])


def hint_row_pictures():
    """The rows of the word-hint panel: the background of a row (1397 x 390 twips, stretched to
    the row's width), white shading to a pale blue at the foot, and the five row icons (240 x 240 twips) on a coloured tile: the meaning "中" (F1), the first letters
    "A" (F2), the reading, a speaker (F3), the phonetic "ə" (F4) and the whole word "W" (F5)."""
    convert("CueRow.jpg", (93, 26), "white", [fill("#f6f9fc"), draw("rectangle 0,13 92,25"),
                                              fill("#eef3f9"), draw("rectangle 0,20 92,25")])
    tile = [fill(BLUE, BLUE_DARK, 1), draw("roundrectangle 0,0 15,15 3,3")]
    convert("Cue1.gif", (16, 16), "none", tile + [text(CJK_FONT, 11, "white", 2, 0, "中")])
    convert("Cue2.gif", (16, 16), "none", tile + [text(LATIN_FONT, 11, "white", 4, 1, "A")])
    convert("Cue3.gif", (16, 16), "none", tile + speaker("white", 1, size=15))
    convert("Cue4.gif", (16, 16), "none", tile + [text(IPA_FONT, 13, "white", 4, -2, "ə")])
    convert("Cue5.gif", (16, 16), "none", tile + [text(LATIN_FONT, 10, "white", 2, 2, "W")])


if __name__ == "__main__":
    main()
