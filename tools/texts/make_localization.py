#!/usr/bin/env python3
"""Writes the English and Russian text tables from strings.py.

    python3 tools/texts/make_localization.py

Texts of single features may also live in features/<name>.py, each with a
list ENTRIES of (key, English, Russian).

Output: assets/Resources/Localization/English.json and Russian.json, each
{"name": ..., "code": ..., "terms": {full key: text}}. Fails (exit 1) when a
text is empty, a key is repeated, or the two languages disagree on the
placeholders of a text.
"""

import importlib.util
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import strings as t  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
OUT_DIR = os.path.join(ROOT, 'assets', 'Resources', 'Localization')
LANGUAGES = [('English', 'en'), ('Russian', 'ru')]
PLACEHOLDER = re.compile(r'\{[A-Za-z0-9_]+\}')


def entries():
    """Every (key, English, Russian) of the game, families expanded."""
    yield from t.FIXED
    fixed = {k: (en, ru) for k, en, ru in t.FIXED}
    for key in t.NARRATIVE_GROUP:
        yield ('Narrative/' + key, *fixed[key])
    for name, en, ru in t.CHARACTERS:
        yield ('Narrative_Name_' + name, en, ru)
    for name, en, ru in t.ANIMALS:
        yield ('AnimalName_' + name, en, ru)
    for n, en, ru in t.COMBOS:
        yield (f'Game_ComboWord_{n}', en, ru)
    for name, en, ru in t.WHEEL_ITEMS:
        yield ('LuckyWheel_Item_' + name, en, ru)
    for name, en, ru in t.MESSAGES:
        yield ('MessageText' + name, en, ru)
    for name, en, ru in t.TASKS:
        yield ('Tasks/' + name, en, ru)
    for pid, en, ru, price in t.PRODUCTS:
        yield (f'IAP/{pid}_Title', en, ru)
        yield (f'IAP/{pid}_Price', *(price or ('{PRICE}', '{PRICE}')))
    for i, (en, ru) in enumerate(t.LOCATIONS):
        yield (f'NameLocation_{i}', en, ru)
    yield from t.LABELS
    yield from feature_entries()


def feature_entries():
    """The texts of single features, one module each in features/ with a list ENTRIES."""
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'features')
    if not os.path.isdir(folder):
        return
    for name in sorted(os.listdir(folder)):
        if not name.endswith('.py') or name.startswith('_'):
            continue
        spec = importlib.util.spec_from_file_location('features.' + name[:-3], os.path.join(folder, name))
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
        yield from module.ENTRIES


def build():
    tables = {code: {} for _, code in LANGUAGES}
    problems = []
    for key, en, ru in entries():
        if key in tables['en']:
            problems.append(f'{key}: repeated')
        if not en.strip() or not ru.strip():
            problems.append(f'{key}: empty text')
        if sorted(PLACEHOLDER.findall(en)) != sorted(PLACEHOLDER.findall(ru)):
            problems.append(f'{key}: placeholders differ: {en!r} / {ru!r}')
        tables['en'][key] = en
        tables['ru'][key] = ru
    return tables, problems


def main():
    tables, problems = build()
    if problems:
        print('\n'.join(problems), file=sys.stderr)
        sys.exit(1)
    os.makedirs(OUT_DIR, exist_ok=True)
    for name, code in LANGUAGES:
        path = os.path.join(OUT_DIR, name + '.json')
        with open(path, 'w', encoding='utf-8') as f:
            json.dump({'name': name, 'code': code, 'terms': tables[code]}, f,
                      ensure_ascii=False, indent=2)
            f.write('\n')
        print(f'{path}: {len(tables[code])} terms')


if __name__ == '__main__':
    main()
