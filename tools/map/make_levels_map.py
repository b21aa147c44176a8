#!/usr/bin/env python3
"""Writes the levels map config and the game backgrounds of its chunks.

    python3 tools/map/make_levels_map.py

Outputs (under assets/Resources/):
  Configs/LevelsMapConfigs.json          chunk looks, their level slots and the location colours
  Sprites/LevelsMap/Backgrounds/*.png    one sky-to-ground gradient per chunk look

A chunk's slots lie on a winding road that enters at the bottom middle and leaves at the top
middle, so chunks join whatever their order. The chunk art itself is drawn by the game from the
slots and the look's name (Hills, Woods, Lake).
"""

import json
import math
import os
import re
import struct
import zlib

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
RESOURCES = os.path.join(ROOT, 'assets', 'Resources')
CONFIG = os.path.join(RESOURCES, 'Configs', 'LevelsMapConfigs.json')
BACKGROUNDS = 'Sprites/LevelsMap/Backgrounds'

WIDTH = 1080
SLOT_SPACING = 220
AMPLITUDE = 260

# name, slots, half-waves of the road, direction of the first bend, main colour, sky top.
# The road leaves each look heading the way the next one (and the first after the last) sets
# off, so it bends smoothly across chunk borders.
LOOKS = [
    ('Hills', 10, 2, 1, '#F4A261', '#FFE8C2'),
    ('Woods', 12, 3, 1, '#2A9D8F', '#CDEFE6'),
    ('Lake', 12, 3, -1, '#3A86FF', '#CFE6FF'),
]
# One ground for every look, so chunks meet without a seam.
GROUND = '#A3D77F'

LOCATION_COLORS = ['#E76F51', '#F4A261', '#2A9D8F', '#8E6CC9', '#3A86FF',
                   '#E5647E', '#43AA8B', '#E9B52F', '#1FB5C9', '#D64541']


def slots(count, half_waves, direction):
    height = count * SLOT_SPACING
    points = []
    for i in range(count):
        t = (i + 0.5) / count
        x = direction * AMPLITUDE * math.sin(math.pi * half_waves * t)
        y = -height / 2 + SLOT_SPACING / 2 + i * SLOT_SPACING
        points.append([round(x, 1), round(y, 1)])
    return height, points


def rgb(color):
    return tuple(int(color[i:i + 2], 16) for i in (1, 3, 5))


def write_png(path, width, height, pixel):
    rows = b''.join(b'\x00' + b''.join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
    png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0))
    png += chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b'')
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(png)


def background(path, sky, ground):
    top, bottom = rgb(sky), rgb(ground)
    width, height = 90, 160
    def pixel(x, y):
        t = y / (height - 1)
        # Sky down to two thirds, then a soft horizon into the ground.
        k = 0 if t < 0.55 else min(1.0, (t - 0.55) / 0.2)
        return tuple(round(a + (b - a) * k) for a, b in zip(top, bottom))
    write_png(path, width, height, pixel)


def main():
    configs = []
    ground = GROUND
    for name, count, half_waves, direction, main_color, sky in LOOKS:
        height, points = slots(count, half_waves, direction)
        sprite = f'{BACKGROUNDS}/{name}'
        background(os.path.join(RESOURCES, sprite + '.png'), sky, ground)
        configs.append({
            'MapItemPrefabReference': f'LevelsMap/Chunks/{name}',
            'GameBackgroundSpriteReference': sprite,
            'LevelsMapPoints': {'PointItemsPositions': points},
            'ItemSize': [WIDTH, height],
            'MainColor': main_color,
            'GroundColor': ground,
        })
    with open(CONFIG, 'w', encoding='utf-8') as f:
        text = json.dumps({'levelsMapItemConfigs': configs, 'locationColors': LOCATION_COLORS}, indent=1)
        # Pairs of numbers on one line each.
        text = re.sub(r'\[\s+(-?[\d.]+),\s+(-?[\d.]+)\s+\]', r'[\1, \2]', text)
        f.write(text + '\n')


if __name__ == '__main__':
    main()
