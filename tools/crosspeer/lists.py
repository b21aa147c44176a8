"""Word lists for timing crossword layouts: the own words of every packed level laid out as a
crossword, and longer lists of 10 to 32 words made from a level's words followed by its extra
words."""

import glob
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
LOCATIONS = os.path.join(ROOT, "assets", "Resources", "Locations")

CROSSWORD_STYLES = {"CROSS", "SPECIAL_ITEMS", "SPECIAL_FOOD"}
LONG_SIZES = range(10, 33)
LONG_LISTS_PER_SIZE = 30


def packed_levels():
    """(language, words, extra words, seed, crossword) of every packed level, in file order."""
    levels = []
    for path in sorted(glob.glob(os.path.join(LOCATIONS, "*", "*", "*.json"))):
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        language = os.path.relpath(path, LOCATIONS).split(os.sep)[0]
        for level in data.get("levels", []):
            levels.append((language, list(level.get("words") or []), list(level.get("extra_words") or []),
                           level.get("seed"), level.get("table_style") in CROSSWORD_STYLES))
    return levels


def long_lists(levels):
    """{size: [words]} for every size of LONG_SIZES, the two languages taking turns."""
    by_language = {}
    for language, words, extra, _, _ in levels:
        by_language.setdefault(language, []).append(words + [w for w in extra if w not in words])
    lists = {}
    for size in LONG_SIZES:
        pools = [[w[:size] for w in pool if len(w) >= size] for _, pool in sorted(by_language.items())]
        chosen = []
        for k in range(LONG_LISTS_PER_SIZE):
            pool = pools[k % len(pools)]
            if not pool:
                continue
            # Spread the picks over the whole game, not only its last locations.
            chosen.append(pool[(k // len(pools)) * 7919 % len(pool)])
        lists[size] = chosen
    return lists


def all_lists():
    """(kind, seed, words) for every list: kind "level" for a crossword level's own words with the
    level's seed (None without one), "long" for the others (no seed)."""
    levels = packed_levels()
    out = [("level", seed, words) for _, words, _, seed, crossword in levels if words and crossword]
    for size, lists in long_lists(levels).items():
        out.extend(("long", None, words) for words in lists)
    return out


if __name__ == "__main__":
    for kind, seed, words in all_lists():
        print(kind, "-" if seed is None else seed, " ".join(words))
