#!/usr/bin/env python3
"""Writes the images of the "xp" window theme's style sheet into the default skin:
check-xp.svg (the tick of a checked box, 11 x 11), spin-up.svg and spin-down.svg
(the arrows of spin boxes and drop-down buttons, 8 x 5)."""

import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "data", "skins", "default")

TICK_GREEN = "#21a121"
TICK_SHADE = "#0f7a0f"
ARROW = "#4d6185"


def svg(width, height, body):
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
        f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n'
        f"{body}"
        "</svg>\n"
    )


def tick():
    # A bold tick: a darker stroke under a brighter one gives it some depth.
    points = "2.2,5.4 4.4,7.6 8.8,3.2"
    return svg(11, 11,
               f'  <polyline points="{points}" fill="none" stroke="{TICK_SHADE}" '
               'stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round" '
               'transform="translate(0,0.4)"/>\n'
               f'  <polyline points="{points}" fill="none" stroke="{TICK_GREEN}" '
               'stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round"/>\n')


def arrow(up):
    # A small solid triangle with its tip rounded off by a thin stroke of the same colour.
    points = "0.8,4.3 4,1 7.2,4.3" if up else "0.8,0.7 4,4 7.2,0.7"
    return svg(8, 5,
               f'  <polygon points="{points}" fill="{ARROW}" stroke="{ARROW}" '
               'stroke-width="0.6" stroke-linejoin="round"/>\n')


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, text in (("check-xp.svg", tick()),
                       ("spin-up.svg", arrow(True)),
                       ("spin-down.svg", arrow(False))):
        with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
