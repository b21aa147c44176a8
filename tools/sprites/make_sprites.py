#!/usr/bin/env python3
"""Draws the game's sprites with ImageMagick and writes the sprite data config.

    python3 tools/sprites/make_sprites.py            # needs ImageMagick (apt-get install imagemagick)

Atlases are folders of PNG files under assets/Resources/Sprites/:
  Letters/        white letters on transparent ground (the UI tints them)
  SweetsLetters/  candy-style letters with outline and shadow
  Narratives/     the Traveler, one picture per narrative type
  SpecialZoo/     animals and their food for the food levels
Letters come from the DejaVu Sans Bold font. Set CONVERT to pick the
ImageMagick binary; by default the first of magick, convert-im6.q16,
convert that works is used.
"""

import concurrent.futures
import json
import os
import shutil
import subprocess
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
SPRITES = os.path.join(ROOT, 'assets', 'Resources', 'Sprites')
CONFIG = os.path.join(ROOT, 'assets', 'Resources', 'Configs', 'SpriteDataConfigs.json')
FONT = '/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf'
LETTER_SIZE = 128

# Sprite name -> character drawn. Cyrillic letters that look like Latin ones
# share the Latin sprite; Ё and Й have their own.
SPECIAL_NAMES = {
    '.': '_DOT', ',': '_COMMA', '-': '_DASH', ':': '_COLON', '?': '_QUESTION',
    '!': '_EXCLAMATION', 'Ñ': 'esp_N~', 'Й': 'rus_И~', 'Ё': 'rus_Е~',
}
LOOKALIKES = set('АВСЕКМНОРТХ')


def letter_sprites():
    chars = [chr(c) for c in range(ord('A'), ord('Z') + 1)]
    chars += [chr(c) for c in range(0x0410, 0x0430) if chr(c) not in LOOKALIKES]
    chars += ['Ё', 'Ñ', '.', ',', '-', ':', '?', '!']
    return {SPECIAL_NAMES.get(c, c): c for c in chars}


NARRATIVE_TYPES = {
    # type -> scarf colour of the Traveler
    'Traveler_Default': '#e0604f', 'Tutorial_Shuffle_First': '#4f9be0',
    'Tutorial_Hint_First': '#f0b429', 'ExtraWords_First': '#62b56b',
    'Info_Game_End': '#9b6bd6', 'Info_Ads_Inter_First': '#e07a4f',
    'Info_Shop_NoAds_Message': '#d6568f',
}

ANIMALS = {
    # animal -> (fur, muzzle/ears, food glyph colour, food shape)
    'PANDA': ('#f4f4f4', '#303030', '#7bbf4e', 'leaf'),
    'GIRAFFE': ('#f2c14e', '#b5762b', '#6fae3f', 'leaf'),
    'FISH': ('#5fa8e8', '#2e6fb0', '#c9a46b', 'dot'),
    'ELEPHANT': ('#a8b1bd', '#7c8590', '#f0d27a', 'nut'),
    'CAT': ('#f0a04b', '#b86a23', '#e8e0d0', 'fish'),
    'MONKEY': ('#a0703f', '#e7c8a0', '#f4d03f', 'banana'),
    'LION': ('#e8b04b', '#b8742a', '#c0504d', 'meat'),
}


def find_convert():
    candidates = [os.environ['CONVERT']] if os.environ.get('CONVERT') else \
        ['magick', 'convert-im6.q16', 'convert']
    for c in candidates:
        path = shutil.which(c)
        if not path:
            continue
        probe = subprocess.run([path, '-size', '1x1', 'xc:none', 'PNG32:-'], capture_output=True)
        if probe.returncode == 0 and probe.stdout.startswith(b'\x89PNG'):
            return path
    sys.exit('ImageMagick not found: apt-get install imagemagick (or set CONVERT)')


CONVERT = None


def run(args, out):
    subprocess.run([CONVERT, *args, 'PNG32:' + out], check=True)


def plain_letter(char, out):
    run(['-size', f'{LETTER_SIZE}x{LETTER_SIZE}', 'xc:none', '-font', FONT, '-pointsize', '96',
         '-gravity', 'center', '-fill', 'white', '-annotate', '+0+0', char], out)


def sweet_letter(char, out):
    text = ['-gravity', 'center', '-font', FONT, '-pointsize', '88']
    run(['-size', f'{LETTER_SIZE}x{LETTER_SIZE}', 'xc:none', *text,
         '-fill', '#8a2f5c', '-stroke', '#8a2f5c', '-strokewidth', '12', '-annotate', '+3+5', char,
         '-fill', 'white', '-stroke', 'white', '-strokewidth', '12', '-annotate', '+0+0', char,
         '-stroke', 'none', '-fill', '#ff5fa2', '-annotate', '+0+0', char,
         '-fill', '#ffb3d4', '-annotate', '-2-3', char,
         '-fill', '#ff5fa2', '-annotate', '+1+1', char], out)


def traveler(scarf, out):
    draw = [
        # backpack, body, scarf, head, hat, eyes, smile
        '-fill', '#8b5a2b', '-draw', 'roundrectangle 60,190 140,330 18,18',
        '-fill', '#3f6fb5', '-draw', 'roundrectangle 80,180 200,370 40,40',
        '-fill', scarf, '-draw', 'roundrectangle 78,170 202,200 14,14',
        '-fill', '#f6d2b0', '-draw', 'circle 140,120 140,62',
        '-fill', '#6b4226', '-draw', 'ellipse 140,72 92,16 0,360',
        '-fill', '#6b4226', '-draw', 'roundrectangle 100,22 180,74 20,20',
        '-fill', scarf, '-draw', 'rectangle 100,56 180,68',
        '-fill', '#2b2b2b', '-draw', 'circle 120,118 120,110', '-draw', 'circle 160,118 160,110',
        '-fill', 'none', '-stroke', '#a0522d', '-strokewidth', '5',
        '-draw', 'arc 118,128 162,158 20,160',
    ]
    run(['-size', '280x384', 'xc:none', *draw], out)


def animal(fur, accent, out):
    draw = [
        '-fill', accent, '-draw', 'circle 70,70 70,30', '-draw', 'circle 186,70 186,30',
        '-fill', fur, '-draw', 'circle 128,140 128,40',
        '-fill', accent, '-draw', 'ellipse 128,175 48,34 0,360',
        '-fill', '#2b2b2b', '-draw', 'circle 98,125 98,113', '-draw', 'circle 158,125 158,113',
        '-draw', 'ellipse 128,162 12,8 0,360',
        '-fill', 'white', '-draw', 'circle 102,121 102,117', '-draw', 'circle 162,121 162,117',
    ]
    run(['-size', '256x256', 'xc:none', *draw], out)


FOOD_SHAPES = {
    'leaf': ['-draw', 'ellipse 64,64 26,46 0,360'],
    'dot': ['-draw', 'circle 48,60 48,48', '-draw', 'circle 80,60 80,48', '-draw', 'circle 64,86 64,74'],
    'nut': ['-draw', 'ellipse 64,68 34,42 0,360'],
    'fish': ['-draw', 'ellipse 58,64 36,20 0,360', '-draw', 'polygon 90,64 116,44 116,84'],
    'banana': ['-draw', 'ellipse 64,64 44,18 0,360'],
    'meat': ['-draw', 'circle 56,60 56,30', '-draw', 'roundrectangle 70,72 112,84 6,6'],
}


def food(colour, shape, spoiled, out):
    fill = '#7d7a4f' if spoiled else colour
    draw = ['-fill', fill, '-stroke', '#3a3a3a', '-strokewidth', '3', *FOOD_SHAPES[shape]]
    if spoiled:
        draw += ['-stroke', '#4d6b2f', '-strokewidth', '4', '-fill', 'none',
                 '-draw', 'line 40,40 88,88', '-draw', 'line 88,40 40,88']
    run(['-size', '128x128', 'xc:none', *draw], out)


def jobs():
    work = []
    for name, char in letter_sprites().items():
        work.append((plain_letter, (char, os.path.join(SPRITES, 'Letters', name + '.png'))))
        work.append((sweet_letter, (char, os.path.join(SPRITES, 'SweetsLetters', name + '.png'))))
    for name, scarf in NARRATIVE_TYPES.items():
        work.append((traveler, (scarf, os.path.join(SPRITES, 'Narratives', name + '.png'))))
    for name, (fur, accent, colour, shape) in ANIMALS.items():
        zoo = os.path.join(SPRITES, 'SpecialZoo')
        work.append((animal, (fur, accent, os.path.join(zoo, f'Animal_{name}.png'))))
        work.append((food, (colour, shape, False, os.path.join(zoo, f'FOOD_{name}.png'))))
        work.append((food, (colour, shape, True, os.path.join(zoo, f'FOOD_BAD_{name}.png'))))
    return work


def call(job):
    fn, args = job
    fn(*args)


def write_config():
    config = {
        'lettersAtlas': {'atlasPath': 'Sprites/Letters'},
        'sweetsLettersAtlas': {'atlasPath': 'Sprites/SweetsLetters'},
        'locationNarrativesAtlas': {'atlasPath': 'Sprites/Narratives'},
        'locationNarrativesAtlases': {},
        'specialZooAtlas': {'atlasPath': 'Sprites/SpecialZoo'},
    }
    with open(CONFIG, 'w', encoding='utf-8') as f:
        json.dump(config, f, ensure_ascii=False, indent=2)
        f.write('\n')


def main():
    global CONVERT
    CONVERT = find_convert()
    for sub in ('Letters', 'SweetsLetters', 'Narratives', 'SpecialZoo'):
        shutil.rmtree(os.path.join(SPRITES, sub), ignore_errors=True)
        os.makedirs(os.path.join(SPRITES, sub))
    work = jobs()
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 1) as pool:
        list(pool.map(call, work))
    write_config()
    print(f'{len(work)} sprites in {SPRITES}')


if __name__ == '__main__':
    main()
