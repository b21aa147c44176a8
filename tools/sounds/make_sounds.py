#!/usr/bin/env python3
"""Synthesises every sound of the game and writes the sounds config.

    python3 tools/sounds/make_sounds.py            # all clips + config
    python3 tools/sounds/make_sounds.py --only word_success,level_complete

Effects are 44.1 kHz, music 22.05 kHz, both 16-bit mono WAV, written to
assets/Resources/Sounds/. Output is deterministic (fixed seeds).
"""

import argparse
import concurrent.futures
import json
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import synth as s  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
SOUNDS_DIR = os.path.join(ROOT, 'assets', 'Resources', 'Sounds')
CONFIG_PATH = os.path.join(ROOT, 'assets', 'Resources', 'Configs', 'SoundsConfigs.json')

FX_RATE = 44100
MUSIC_RATE = 22050

# Loudness targets: loudest 50 ms RMS, and a peak ceiling well below clipping.
FX_RMS_DB = -18.0
FX_PEAK_DB = -1.0
MUSIC_RMS_DB = -20.0
MUSIC_PEAK_DB = -3.0

PLUCK = ((1, 1.0), (2, 0.35), (3, 0.12))
SOFT = ((1, 1.0), (2, 0.18))
BELL = ((1, 1.0), (2.0, 0.4), (3.01, 0.18), (4.17, 0.1), (5.43, 0.05))
MARIMBA = ((1, 1.0), (3.93, 0.14), (9.8, 0.03))
WOOD = ((1, 1.0), (1.52, 0.5), (2.7, 0.2))

R = FX_RATE


def buf(seconds):
    return s.silence(seconds, R)


def put(out, voice, at, gain=1.0):
    s.mix_into(out, voice, int(at * R), gain)
    return out


def bell(midi, length=0.6, decay=0.25, partials=BELL):
    return s.tone(s.note_hz(midi), length, R, partials, attack=0.002, decay_time=decay)


def arpeggio(notes, step, length, decay, partials=BELL, gains=None, tail=0.6):
    out = buf(step * len(notes) + tail + length)
    for i, n in enumerate(notes):
        g = gains[i] if gains else 1.0
        put(out, bell(n, length, decay, partials), i * step, g)
    return out


def whoosh(seconds, low, high, seed, attack_frac=0.45):
    n = s.noise(seconds, R, seed)
    n = s.band_sweep(n, low[0], low[1], high[0], high[1], R)
    return s.envelope(n, s.shape_env(len(n), R, seconds * attack_frac, 0.02, curve=1.5))


def click(freq, length=0.06, decay=0.014, noise_gain=0.25, seed=1):
    out = s.tone(freq, length, R, ((1, 1.0), (2.7, 0.3)), attack=0.0008, decay_time=decay)
    burst = s.highpass(s.noise(0.008, R, seed), 2500, R)
    burst = s.envelope(burst, s.shape_env(len(burst), R, 0.0005, 0.002, curve=2.0))
    return put(out, burst, 0.0, noise_gain)


def coins(count, span, seed, low=86, high=100, decay=0.18):
    rnd = random.Random(seed)
    pent = [m for m in range(low, high + 1) if m % 12 in (0, 2, 4, 7, 9)]
    out = buf(span + 0.6)
    for i in range(count):
        at = span * (i / max(1, count - 1)) ** 0.8
        put(out, bell(rnd.choice(pent), 0.45, decay), at, rnd.uniform(0.55, 1.0))
    return out


def chest_thump():
    return s.tone(120, 0.3, R, SOFT, attack=0.002, decay_time=0.07, glide_to=70)


# --- effects -----------------------------------------------------------------

def fx_button_click():
    return click(1320)


def fx_check_box_click():
    out = buf(0.12)
    put(out, click(1500, 0.05, 0.011), 0.0)
    return put(out, click(2000, 0.05, 0.011, seed=2), 0.035, 0.8)


def fx_button_close_click():
    return s.tone(900, 0.1, R, SOFT, attack=0.001, decay_time=0.035, glide_to=560)


def fx_button_buy_gold():
    out = buf(0.7)
    put(out, bell(88, 0.5, 0.22), 0.0)
    put(out, bell(93, 0.5, 0.22), 0.07)
    return put(out, bell(100, 0.45, 0.18), 0.14, 0.5)


def fx_button_shuffle_click():
    out = whoosh(0.38, (300, 1400), (1600, 5200), seed=11)
    return put(out, click(1100, 0.05, 0.012), 0.0, 0.6)


def fx_button_use_hint_click():
    return arpeggio([84, 88, 91, 96], 0.05, 0.5, 0.2, gains=[1, 0.9, 0.85, 0.75])


def fx_popup_appear():
    return s.tone(420, 0.16, R, SOFT, attack=0.004, decay_time=0.07, glide_to=760)


def fx_popup_disappear():
    return s.tone(680, 0.16, R, SOFT, attack=0.004, decay_time=0.07, glide_to=360)


def fx_paginator_swipe():
    return whoosh(0.24, (500, 900), (2200, 3800), seed=12)


def fx_game_send_msg():
    out = buf(0.35)
    put(out, s.tone(s.note_hz(79), 0.2, R, PLUCK, decay_time=0.08), 0.0)
    return put(out, s.tone(s.note_hz(84), 0.25, R, PLUCK, decay_time=0.1), 0.07)


def fx_chest_open():
    out = buf(1.2)
    put(out, chest_thump(), 0.0)
    creak = s.band_sweep(s.noise(0.12, R, 13), 300, 500, 900, 1400, R)
    put(out, s.envelope(creak, s.shape_env(len(creak), R, 0.03, 0.01)), 0.02, 0.5)
    return put(out, arpeggio([79, 83, 86, 91], 0.06, 0.55, 0.25), 0.14, 0.9)


def fx_chest_rewards():
    return coins(10, 0.8, seed=21)


def fx_word_repeat():
    out = buf(0.32)
    put(out, s.tone(s.note_hz(72), 0.14, R, MARIMBA, decay_time=0.06), 0.0)
    return put(out, s.tone(s.note_hz(72), 0.14, R, MARIMBA, decay_time=0.06), 0.11, 0.8)


def fx_word_error():
    out = buf(0.45)
    tri = ((1, 1.0), (3, 0.11), (5, 0.04))
    put(out, s.tone(s.note_hz(64), 0.22, R, tri, attack=0.006, decay_time=0.12), 0.0)
    put(out, s.tone(s.note_hz(60), 0.3, R, tri, attack=0.006, decay_time=0.15), 0.12)
    return s.one_pole_lowpass(out, 2400, R)


def fx_word_wrong():
    out = s.tone(300, 0.28, R, ((1, 1.0), (2, 0.3), (3, 0.1)), attack=0.006,
                 decay_time=0.12, glide_to=190, vibrato=0.01, vibrato_hz=9)
    return s.one_pole_lowpass(out, 1800, R)


SUCCESS_ARPS = {
    'word_success': [72, 76, 79],
    'word_success1': [72, 76, 79, 84],
    'word_success2': [74, 79, 83, 86],
    'word_success3': [76, 79, 84, 88],
    'word_success4': [79, 84, 88, 91, 96],
}


def fx_success(name):
    notes = SUCCESS_ARPS[name]
    return arpeggio(notes, 0.06, 0.6, 0.28, PLUCK + ((4, 0.05),), tail=0.3)


def fx_word_extra():
    out = arpeggio([88, 91, 95], 0.04, 0.45, 0.18)
    return put(out, s.tone(s.note_hz(100), 0.4, R, BELL, decay_time=0.2), 0.12, 0.35)


def fx_word_extra_not_full_open():
    return bell(84, 0.6, 0.28)


def fx_word_extra_chest_open():
    out = arpeggio([72, 76, 79, 84], 0.07, 0.5, 0.25, tail=1.2)
    for n in (84, 88, 91):
        put(out, bell(n, 1.1, 0.55), 0.3, 0.55)
    put(out, s.tone(s.note_hz(48), 1.0, R, SOFT, attack=0.01, decay_time=0.4), 0.3, 0.5)
    return s.reverb(out, R, wet=0.2)


def fx_word_extra_letter():
    return s.tone(s.note_hz(91), 0.14, R, MARIMBA, decay_time=0.05)


def fx_game_field_zoomin():
    return whoosh(0.26, (400, 1200), (1500, 4500), seed=31, attack_frac=0.6)


def fx_game_field_zoomout():
    return whoosh(0.26, (1200, 400), (4500, 1500), seed=32, attack_frac=0.3)


def fx_level_complete():
    out = arpeggio([60, 64, 67, 72, 76, 79], 0.075, 0.45, 0.25, PLUCK, tail=1.8)
    for n in (72, 76, 79, 84):
        put(out, bell(n, 1.6, 0.7), 0.48, 0.45)
    put(out, s.tone(s.note_hz(48), 1.6, R, SOFT, attack=0.01, decay_time=0.6), 0.48, 0.6)
    return s.reverb(out, R, wet=0.25)


# C major pentatonic, one step up the scale for every selected letter.
LETTER_STEPS = [72, 74, 76, 79, 81, 84, 86, 88, 91, 93]


def fx_letter(midi):
    return s.tone(s.note_hz(midi), 0.22, R, MARIMBA, attack=0.001, decay_time=0.07)


def fx_letter_appear_fly():
    out = whoosh(0.36, (600, 1500), (2000, 6000), seed=41, attack_frac=0.5)
    return put(out, arpeggio([91, 96], 0.05, 0.35, 0.15), 0.2, 0.5)


def fx_wheel_tick(freq):
    out = s.tone(freq, 0.035, R, WOOD, attack=0.0005, decay_time=0.008)
    burst = s.highpass(s.noise(0.004, R, int(freq)), 3000, R)
    return put(out, burst, 0.0, 0.15)


def fx_wheel_0coin():
    out = buf(0.7)
    put(out, s.tone(s.note_hz(67), 0.3, R, SOFT, attack=0.01, decay_time=0.2,
                    vibrato=0.006, vibrato_hz=6), 0.0)
    put(out, s.tone(s.note_hz(62), 0.45, R, SOFT, attack=0.01, decay_time=0.25,
                    glide_to=s.note_hz(61), vibrato=0.008, vibrato_hz=6), 0.2)
    return out


def fx_wheel_1coin():
    out = buf(0.55)
    put(out, bell(88, 0.4, 0.18), 0.0)
    return put(out, bell(93, 0.45, 0.2), 0.06)


def fx_wheel_manycoins():
    return coins(16, 1.0, seed=51)


def fx_wheel_flask():
    rnd = random.Random(61)
    out = buf(0.55)
    for i in range(5):
        f = rnd.uniform(380, 600)
        put(out, s.tone(f, 0.06, R, SOFT, attack=0.002, decay_time=0.02, glide_to=f * 2.1),
            i * 0.07, rnd.uniform(0.6, 1.0))
    return out


def fx_wheel_respin():
    out = whoosh(0.4, (300, 1500), (1400, 6000), seed=62, attack_frac=0.8)
    return put(out, bell(91, 0.5, 0.2), 0.32, 0.7)


def fx_wheel_open_letter():
    out = buf(0.8)
    put(out, bell(84, 0.6, 0.28), 0.0)
    return put(out, bell(91, 0.6, 0.3), 0.08, 0.8)


def fx_wheel_chest_coins():
    out = buf(1.5)
    put(out, chest_thump(), 0.0)
    return put(out, coins(12, 0.8, seed=71), 0.1)


def effects():
    table = {
        'popup_appear': fx_popup_appear,
        'popup_disappear': fx_popup_disappear,
        'paginator_swipe': fx_paginator_swipe,
        'game_send_msg': fx_game_send_msg,
        'chest_open': fx_chest_open,
        'chest_rewards': fx_chest_rewards,
        'button_click': fx_button_click,
        'check_box_click': fx_check_box_click,
        'button_close_click': fx_button_close_click,
        'button_buy_gold': fx_button_buy_gold,
        'button_shuffle_click': fx_button_shuffle_click,
        'button_use_hint_click': fx_button_use_hint_click,
        'word_repeat': fx_word_repeat,
        'word_error': fx_word_error,
        'word_wrong': fx_word_wrong,
        'word_extra': fx_word_extra,
        'word_extra_not_full_open': fx_word_extra_not_full_open,
        'word_extra_chest_open': fx_word_extra_chest_open,
        'word_extra_letter': fx_word_extra_letter,
        'game_field_zoomin': fx_game_field_zoomin,
        'game_field_zoomout': fx_game_field_zoomout,
        'level_complete': fx_level_complete,
        'letter_select': lambda: fx_letter(96),
        'letter_appear_fly': fx_letter_appear_fly,
        'wheel_0coin': fx_wheel_0coin,
        'wheel_1coin': fx_wheel_1coin,
        'wheel_manycoins': fx_wheel_manycoins,
        'wheel_flask': fx_wheel_flask,
        'wheel_respin': fx_wheel_respin,
        'wheel_open_letter': fx_wheel_open_letter,
        'wheel_chest_coins': fx_wheel_chest_coins,
        'wheel_tick': lambda: fx_wheel_tick(2200),
    }
    for name in SUCCESS_ARPS:
        table[name] = (lambda n=name: fx_success(n))
    for i, midi in enumerate(LETTER_STEPS, start=1):
        table[f'letter_select_{i}'] = (lambda m=midi: fx_letter(m))
    for i in range(1, 6):
        table[f'wheel_tick_{i}'] = (lambda f=2200 + 90 * (i - 3): fx_wheel_tick(f))
    return table


# --- music -------------------------------------------------------------------

CHORDS = {
    # root (MIDI, octave 3) and intervals
    'C': (48, (0, 4, 7, 11)), 'G': (43, (0, 4, 7, 14)), 'Am': (45, (0, 3, 7, 10)),
    'F': (41, (0, 4, 7, 11)), 'Em': (40, (0, 3, 7, 10)), 'Dm': (50, (0, 3, 7, 10)),
    'Bb': (46, (0, 4, 7, 11)), 'D': (50, (0, 4, 7, 14)), 'Bm': (47, (0, 3, 7, 10)),
    'A': (45, (0, 4, 7, 14)), 'Gsus': (43, (0, 5, 7, 14)), 'Fm6': (41, (0, 4, 9, 14)),
}

TRACKS = {
    'menu_music': dict(bpm=72, seed=101, scale=(0, 2, 4, 7, 9), key=60,
                       chords=['C', 'G', 'Am', 'F'] * 2 + ['C', 'Em', 'F', 'Gsus']),
    'menu_music_1': dict(bpm=70, seed=102, scale=(5, 7, 9, 0, 2), key=60,
                         chords=['F', 'Dm', 'Bb', 'C'] * 2 + ['F', 'Am', 'Bb', 'C']),
    'game_music': dict(bpm=84, seed=201, scale=(9, 0, 2, 4, 7), key=57,
                       chords=['Am', 'F', 'C', 'G'] * 3 + ['Am', 'Dm', 'F', 'G']),
    'game_music_1': dict(bpm=80, seed=202, scale=(2, 4, 6, 9, 11), key=62,
                         chords=['D', 'Bm', 'G', 'A'] * 3),
    'game_music_2': dict(bpm=76, seed=203, scale=(7, 9, 11, 2, 4), key=55,
                         chords=['G', 'Em', 'C', 'D'] * 2 + ['G', 'Bm', 'C', 'D']),
}


def pad_voice(freq, seconds, rate, attack, release):
    count = int(seconds * rate)
    a = int(attack * rate)
    r = int(release * rate)
    out = [0.0] * count
    p1 = p2 = p3 = 0.0
    d1 = s.TAU * freq * 1.0015 / rate
    d2 = s.TAU * freq * 0.9985 / rate
    d3 = s.TAU * freq * 2.0 / rate
    for i in range(count):
        if i < a:
            e = (i / a) ** 2
        elif i > count - r:
            e = ((count - i) / r) ** 2
        else:
            e = 1.0
        out[i] = e * (0.5 * s.math.sin(p1) + 0.5 * s.math.sin(p2) + 0.12 * s.math.sin(p3))
        p1 += d1
        p2 += d2
        p3 += d3
    return out


def render_track(name):
    spec = TRACKS[name]
    rate = MUSIC_RATE
    rnd = random.Random(spec['seed'])
    beat = 60.0 / spec['bpm']
    bar = 4 * beat
    total = len(spec['chords']) * bar
    n = int(round(total * rate))
    pads, arps, bass, bells = ([0.0] * n for _ in range(4))

    def at(t):
        return int(round(t * rate)) % n

    patterns = [(0, 1, 2, 3, 2, 1, 2, 3), (0, 2, 1, 3, 2, 3, 1, 2), (0, 1, 2, 1, 3, 2, 1, 2)]
    for b, chord in enumerate(spec['chords']):
        root, ivs = CHORDS[chord]
        start = b * bar
        for iv in ivs[:3]:
            s.mix_into(pads, pad_voice(s.note_hz(root + 12 + iv), bar + 1.4, rate, 0.9, 1.4),
                       at(start - 0.4), 0.16, wrap=True)
        for half in range(2):
            s.mix_into(bass, s.tone(s.note_hz(root), 1.6, rate, SOFT, attack=0.01,
                                    decay_time=0.7), at(start + half * 2 * beat),
                       0.5 if half == 0 else 0.32, wrap=True)
        pattern = patterns[(b // 4) % len(patterns)]
        for k, idx in enumerate(pattern):
            if k > 0 and rnd.random() < 0.18:
                continue
            midi = root + 24 + ivs[idx % len(ivs)]
            vel = (0.7 if k % 2 else 0.95) * rnd.uniform(0.85, 1.0)
            s.mix_into(arps, s.tone(s.note_hz(midi), 1.1, rate, PLUCK, attack=0.004,
                                    decay_time=0.35), at(start + k * beat / 2), vel * 0.28,
                       wrap=True)
        if b % 2 == 1:
            degree = rnd.choice(spec['scale'])
            midi = spec['key'] + 12 + degree
            s.mix_into(bells, s.tone(s.note_hz(midi), 2.2, rate, BELL, attack=0.003,
                                     decay_time=0.9), at(start + rnd.choice((1, 2, 2.5)) * beat),
                       0.2, wrap=True)
    arps = s.feedback_delay(arps, rate, beat * 0.75, 0.35, 0.45, cyclic=True)
    bells = s.feedback_delay(bells, rate, beat * 1.5, 0.4, 0.5, cyclic=True)
    mix = [p + a + bb + be for p, a, bb, be in zip(pads, arps, bass, bells)]
    mix = s.one_pole_lowpass(mix, 6000, rate)
    mix = s.reverb(mix, rate, wet=0.35, room=0.8, cyclic=True)
    return mix


# --- config ------------------------------------------------------------------

MUSIC_GROUP = {'menu_music': 'MUSIC_MENU', 'menu_music_1': 'MUSIC_MENU',
               'game_music': 'MUSIC_GAME', 'game_music_1': 'MUSIC_GAME',
               'game_music_2': 'MUSIC_GAME'}


def group_of(name):
    if name in MUSIC_GROUP:
        return MUSIC_GROUP[name]
    if name.startswith(('popup_', 'paginator_', 'chest_')):
        return 'POPUPS'
    if name == 'game_send_msg':
        return 'MESSAGES'
    if name.startswith('button_') or name == 'check_box_click':
        return 'BUTTONS'
    if name.startswith('word_extra'):
        return 'WORDS_EXTRA'
    if name.startswith('word_') or name == 'level_complete':
        return 'WORDS'
    if name.startswith('game_field_'):
        return 'GAME_FIELD'
    if name.startswith('letter_'):
        return 'LETTERS'
    if name.startswith('wheel_'):
        return 'WHEEL'
    return 'NONE'


# Item volumes below 1 where a sound repeats quickly; 0 defers to the group.
ITEM_VOLUME = {'wheel_tick': 0.6, **{f'wheel_tick_{k}': 0.6 for k in range(1, 6)}}

GROUPS = [
    # group, source limit, volume
    ('NONE', 3, 1.0), ('MUSIC', 1, 0.6), ('MUSIC_MENU', 1, 0.6), ('MUSIC_GAME', 1, 0.6),
    ('POPUPS', 3, 0.9), ('MESSAGES', 2, 0.9), ('BUTTONS', 3, 0.9), ('WORDS', 2, 1.0),
    ('WORDS_EXTRA', 3, 0.9), ('GAME_FIELD', 1, 0.7), ('LETTERS', 3, 0.85), ('WHEEL', 4, 0.9),
]

VARIANTS = {
    'menu_music': ['menu_music', 'menu_music_1'],
    'game_music': ['game_music', 'game_music_1', 'game_music_2'],
    'wheel_tick': ['wheel_tick_1', 'wheel_tick_2', 'wheel_tick_3', 'wheel_tick_4',
                   'wheel_tick_5'],
}

# The two music channels play side by side; the snapshot a track activates
# decides which one is heard.
MIXER_OF_GROUP = {'MUSIC_MENU': ('MusicMenu', 'Menu'), 'MUSIC_GAME': ('MusicGame', 'Game')}
MIXER = {
    'groups': [{'name': 'Sounds', 'volume': 1.0}, {'name': 'MusicMenu', 'volume': 1.0},
               {'name': 'MusicGame', 'volume': 0.0}],
    'snapshots': [{'name': 'Menu', 'volumes': {'MusicMenu': 1.0, 'MusicGame': 0.0}},
                  {'name': 'Game', 'volumes': {'MusicMenu': 0.0, 'MusicGame': 1.0}}],
}


def sound_record(name):
    group = group_of(name)
    mixer_group, snapshot = MIXER_OF_GROUP.get(group, ('Sounds', ''))
    config = {'volume': ITEM_VOLUME.get(name, 0.0), 'mixerGroup': mixer_group}
    if snapshot:
        config['mixerSnapshot'] = snapshot
    return {'audioClip': 'Sounds/' + name, 'soundGroup': group, 'soundConfig': config,
            'delay': 0.0}


def write_config(names):
    config = {
        'limitSources': 3,
        'globalSoundsVolume': 1.0,
        'globalMusicsVolume': 1.0,
        'sounds': {n: sound_record(n) for n in names},
        'variantSounds': {k: {'items': v} for k, v in VARIANTS.items()},
        'soundGroupsConfigs': {g: {'limitSources': lim, 'soundConfig': {'volume': vol}}
                               for g, lim, vol in GROUPS},
        'mixer': MIXER,
    }
    os.makedirs(os.path.dirname(CONFIG_PATH), exist_ok=True)
    with open(CONFIG_PATH, 'w', encoding='utf-8') as f:
        json.dump(config, f, indent=2, ensure_ascii=False)
        f.write('\n')


# --- driver ------------------------------------------------------------------

def build(name):
    if name in TRACKS:
        rate = MUSIC_RATE
        data = render_track(name)
        data = s.normalise(data, rate, MUSIC_RMS_DB, MUSIC_PEAK_DB)
        data = s.fade_edges(data, rate, 0.02, 0.02)
    else:
        rate = FX_RATE
        data = s.trim_tail(effects()[name](), rate)
        data = s.normalise(data, rate, FX_RMS_DB, FX_PEAK_DB)
        data = s.fade_edges(data, rate)
    s.write_wav(os.path.join(SOUNDS_DIR, name + '.wav'), data, rate)
    return name, rate, len(data) / rate, s.db(s.peak(data)), s.db(s.max_short_rms(data, rate))


def all_names():
    return list(TRACKS) + list(effects())


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--only', help='comma-separated sound ids to rebuild')
    ap.add_argument('--jobs', type=int, default=os.cpu_count() or 1)
    args = ap.parse_args()
    names = all_names()
    todo = args.only.split(',') if args.only else names
    unknown = [n for n in todo if n not in names]
    if unknown:
        sys.exit('unknown sound ids: ' + ', '.join(unknown))
    os.makedirs(SOUNDS_DIR, exist_ok=True)
    with concurrent.futures.ProcessPoolExecutor(max_workers=args.jobs) as pool:
        results = sorted(pool.map(build, todo), key=lambda r: names.index(r[0]))
    print(f'{"sound":28} {"rate":>6} {"secs":>6} {"peak dB":>8} {"rms dB":>7}')
    for name, rate, secs, pk, rms in results:
        print(f'{name:28} {rate:6d} {secs:6.2f} {pk:8.2f} {rms:7.2f}')
    write_config(names)


if __name__ == '__main__':
    main()
