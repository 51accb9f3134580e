#!/usr/bin/env python3
"""Build every picture of モフっぴ from shared layers.

    python3 tools/pictures/make_pictures.py [--only NAME,...] [--out DIR]

Reads tools/pictures/pictures.tsv (name, width, height, frame, layers,
description), draws each picture from its layers and writes
assets/pictures/<name>.svg plus assets/pictures/pictures.tsv. The program
icon goes to assets/icons/ (PNG sizes need rsvg-convert). --out writes
DIR/pictures and DIR/icons instead of the ones under assets/.

Layer calls in the table are separated by ';' and written as
`layer:arg,arg,key=value`. Layers are Python functions registered with
@layer in the modules imported below.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # keep the tree free of __pycache__
sys.path.insert(0, HERE)

from svg import LAYERS, Pic  # noqa: E402
import scene  # noqa: E402,F401
import friends  # noqa: E402,F401
import quest  # noqa: E402,F401
import small  # noqa: E402,F401
import games  # noqa: E402,F401

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "assets", "pictures")
ICONS = os.path.join(ROOT, "assets", "icons")
TABLE = os.path.join(HERE, "pictures.tsv")

# QtSvg 6.4 silently drops or refuses these; a picture using them would be
# drawn wrong or not at all.
FORBIDDEN = re.compile(r"<(filter|mask|clipPath|symbol|foreignObject|image|text|pattern)\b|"
                       r"\b(filter|mask|clip-path)\s*=|vector-effect|<style")


def lint(name, svg, w, h):
    problems = []
    m = FORBIDDEN.search(svg)
    if m:
        problems.append("uses %r" % m.group(0))
    for tag in re.findall(r"<radialGradient\b[^>]*>", svg):
        if not re.search(r"\sr=\"", tag):
            problems.append("radialGradient without r")
    head = re.search(r"<svg\b[^>]*>", svg).group(0)
    want = 'width="%d" height="%d" viewBox="0 0 %d %d"' % (w, h, w, h)
    if want not in head:
        problems.append("size is not %dx%d" % (w, h))
    ids = set(re.findall(r'\bid="([^"]+)"', svg))
    for ref in re.findall(r"url\(#([^)]+)\)", svg):
        if ref not in ids:
            problems.append("undefined reference #" + ref)
    if problems:
        raise SystemExit("%s: %s" % (name, "; ".join(problems)))


def parse_value(v):
    try:
        if re.fullmatch(r"-?\d+", v):
            return int(v)
        if re.fullmatch(r"-?\d*\.\d+", v):
            return float(v)
    except ValueError:
        pass
    return v


def parse_calls(layer_list):
    calls = []
    for part in layer_list.split(";"):
        part = part.strip()
        if not part:
            continue
        name, _, rest = part.partition(":")
        args, kw = [], {}
        for a in rest.split(",") if rest else []:
            a = a.strip()
            if "=" in a:
                k, v = a.split("=", 1)
                kw[k.strip()] = parse_value(v.strip())
            else:
                args.append(parse_value(a))
        if name not in LAYERS:
            raise SystemExit("unknown layer %r" % name)
        calls.append((name, args, kw))
    return calls


def read_table():
    rows = []
    with open(TABLE, encoding="utf-8") as fh:
        for ln, line in enumerate(fh, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            cols = line.split("\t")
            if len(cols) != 6:
                raise SystemExit("pictures.tsv:%d: want 6 tab-separated columns, got %d" % (ln, len(cols)))
            name, w, h, frame, layers, desc = cols
            if name == "name":
                continue
            rows.append(dict(name=name, w=int(w), h=int(h), frame=int(frame or 1),
                             calls=parse_calls(layers), desc=desc))
    names = [r["name"] for r in rows]
    dup = {n for n in names if names.count(n) > 1}
    if dup:
        raise SystemExit("duplicate picture names: " + ", ".join(sorted(dup)))
    return rows


def build(row):
    p = Pic(row["name"], row["w"], row["h"])
    p.frame = row["frame"]
    for name, args, kw in row["calls"]:
        LAYERS[name](p, *args, **kw)
    return p.svg()


def write_icons():
    os.makedirs(ICONS, exist_ok=True)
    p = Pic("mofuppi", 64, 64)
    LAYERS["app_icon"](p)
    svg = p.svg()
    lint("mofuppi", svg, 64, 64)
    path = os.path.join(ICONS, "mofuppi.svg")
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(svg)
    tool = shutil.which("rsvg-convert")
    if not tool:
        print("rsvg-convert not found: icon PNGs not refreshed", file=sys.stderr)
        return
    for size in (16, 32, 48, 64, 128):
        subprocess.run([tool, "-w", str(size), "-h", str(size), "-o",
                        os.path.join(ICONS, "mofuppi-%d.png" % size), path], check=True)


def main(argv):
    global OUT, ICONS
    ap = argparse.ArgumentParser(description="picture table -> SVG files")
    ap.add_argument("--only", help="comma-separated picture names")
    ap.add_argument("--out", help="assets folder to write into")
    args = ap.parse_args(argv[1:])
    only = set(args.only.split(",")) if args.only else None
    if args.out:
        OUT = os.path.join(args.out, "pictures")
        ICONS = os.path.join(args.out, "icons")
    rows = read_table()
    os.makedirs(OUT, exist_ok=True)
    for row in rows:
        if only and row["name"] not in only:
            continue
        svg = build(row)
        lint(row["name"], svg, row["w"], row["h"])
        with open(os.path.join(OUT, row["name"] + ".svg"), "w", encoding="utf-8") as fh:
            fh.write(svg)
    if not only:
        known = {r["name"] + ".svg" for r in rows}
        for fn in os.listdir(OUT):
            if fn.endswith(".svg") and fn not in known:
                os.remove(os.path.join(OUT, fn))
        with open(os.path.join(OUT, "pictures.tsv"), "w", encoding="utf-8") as fh:
            fh.write("name\twidth\theight\tdescription\n")
            for r in rows:
                fh.write("%s\t%d\t%d\t%s\n" % (r["name"], r["w"], r["h"], r["desc"]))
        write_icons()
    print("%d pictures" % (len(rows) if not only else len(only)))


if __name__ == "__main__":
    main(sys.argv)
