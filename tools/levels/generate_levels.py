#!/usr/bin/env python3
"""Generates the level files of every language and balance, and Configs/LocationsConfigs.

    python3 tools/levels/generate_levels.py --check-tool BUILD/tools/crosscheck

Deterministic: the same word lists and the same check tool give the same files.
"""
import argparse
import collections
import itertools
import json
import os
import random
import sys

import wordlists
from crossword import CrosswordChecker
from plan import BALANCES, level_plan
from special_params import special_params

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
RESOURCES = os.path.join(ROOT, "assets", "Resources")
LANGUAGES = ["English", "Russian"]
CROSSWORD_STYLES = {"CROSS", "SPECIAL_ITEMS", "SPECIAL_FOOD"}
DEFINED_LOCATIONS = 3  # the first locations of a language without a dictionary use defined words
RECENT = 40            # a grid word is not shown again within this many levels if avoidable


def grid_order(word):
    """The order the grid shows words in: shortest first, then alphabetical with Ё after Е."""
    return len(word), [ord("Е") * 2 + 1 if c == "Ё" else ord(c) * 2 for c in word]


def signature(word):
    return "".join(sorted(word))


class Lexicon:
    """Words of one language indexed by their letters, to find every word of a wheel."""

    def __init__(self, lists):
        self.valid = lists.valid
        self.rank = lists.common
        self.by_sig = collections.defaultdict(list)
        for w in self.valid:
            self.by_sig[signature(w)].append(w)
        self.common_by_len = collections.defaultdict(list)
        for w, r in sorted(self.rank.items(), key=lambda kv: kv[1]):
            self.common_by_len[len(w)].append(w)

    def formable(self, letters):
        """Every valid word spelt from the letters, each letter used at most as often as given."""
        found = set()
        letters = sorted(letters)
        for size in range(wordlists.MIN_LEN, len(letters) + 1):
            for combo in set(itertools.combinations(letters, size)):
                found.update(self.by_sig.get("".join(combo), ()))
        return found


class LevelBuilder:
    def __init__(self, language, lexicon, checker, seed, defined=None, defined_until=0):
        self.language = language
        self.defined = defined              # words with a written meaning ...
        self.defined_until = defined_until  # ... the only grid words up to this location
        self.lex = lexicon
        self.checker = checker
        self.rng = random.Random(seed)
        self.used_bases = set()
        self.last_seen = {}          # word -> number of the level that last showed it
        self.number = 0

    def _choose_words(self, base, pool, count, max_rank, length=None):
        """The base word, then the freshest and commonest other words of the wheel; with a
        length, only words of that length and the base word only when it has it."""
        others = [w for w in pool if w != base and self.lex.rank.get(w, 1 << 30) < max_rank
                  and length in (None, len(w))]

        def key(w):
            stale = self.number - self.last_seen.get(w, -10 ** 6) < RECENT
            return (stale, self.lex.rank[w])
        others.sort(key=key)
        chosen = [base] if length in (None, len(base)) else []
        lengths = collections.Counter(len(w) for w in chosen)
        for w in others:
            if len(chosen) == count:
                break
            # keep a mix of lengths: no more than half of the grid of one length
            if lengths[len(w)] >= max(2, (count + 1) // 2) and len(others) > count:
                continue
            chosen.append(w)
            lengths[len(w)] += 1
        for w in others:
            if len(chosen) == count:
                break
            if w not in chosen:
                chosen.append(w)
        return sorted(chosen, key=grid_order)

    def _shuffle_letters(self, letters, words):
        letters = list(letters)
        for _ in range(20):
            self.rng.shuffle(letters)
            text = "".join(letters)
            if not any(w in text or w in text[::-1] for w in words):
                break
        return letters

    def build(self, planned):
        """A level for the plan entry: returns (letters, words, extra words, seed)."""
        self.number += 1
        needs_layout = planned.style in CROSSWORD_STYLES
        # a first level of short words may need one more letter where short anagrams are few
        sizes = (planned.letters, planned.letters + 1) if planned.exact_length else (planned.letters,)
        # where the plan asks too much of the words, take rarer words, then fewer of them
        only_defined = [True, False] if planned.location <= self.defined_until else [False]
        relaxations = [(defined, min_words, rank) for defined in only_defined
                       for min_words in range(planned.min_words, 2, -1)
                       for rank in (planned.max_rank, planned.max_rank * 2, planned.max_rank * 4)]
        relaxations.append((False, 3, 1 << 30))
        for size, (defined, min_words, attempt_rank) in itertools.product(sizes, relaxations):
            candidates = [w for w in self.lex.common_by_len[size]
                          if self.lex.rank[w] < attempt_rank and signature(w) not in self.used_bases]
            self.rng.shuffle(candidates)
            scored = []
            for base in candidates[:400]:
                pool = self.lex.formable(base)
                good = [w for w in pool if w in self.lex.rank and (not defined or w in self.defined)]
                if base not in good:
                    continue
                words = self._choose_words(base, good, planned.max_words, attempt_rank, planned.exact_length)
                if len(words) < min_words:
                    continue
                # a word seen lately weighs as much as two words short of the plan
                stale = sum(self.number - self.last_seen.get(w, -10 ** 6) < RECENT for w in words)
                missing = planned.max_words - len(words)
                rank_sum = sum(self.lex.rank[w] for w in words)
                scored.append((2 * stale + missing, missing, rank_sum, base, words, pool))
            scored.sort(key=lambda s: s[:4])
            for _, _, _, base, words, pool in scored[:25]:
                seed = None
                if needs_layout:
                    seed = self.checker.seed_for(words)
                    if seed is None:
                        continue
                self.used_bases.add(signature(base))
                for w in words:
                    self.last_seen[w] = self.number
                letters = self._shuffle_letters(base, words)
                extras = sorted((w for w in pool if w not in words), key=grid_order)
                return letters, words, extras, seed
        raise RuntimeError("no level fits %s level %d: %s" % (self.language, self.number, planned))


def write_json(path, data):
    """One key a line, and each entry of a list of objects ("levels", the config's files) on a
    line of its own: short files whose diffs show the levels that changed."""
    def dump(value):
        return json.dumps(value, ensure_ascii=False)

    def lines(obj, indent):
        pad = " " * indent
        out = []
        for i, (key, value) in enumerate(obj.items()):
            comma = "," if i < len(obj) - 1 else ""
            if isinstance(value, dict):
                out.append("%s%s: {" % (pad, dump(key)))
                out += lines(value, indent + 2)
                out.append("%s}%s" % (pad, comma))
            elif isinstance(value, list) and value and isinstance(value[0], dict):
                out.append("%s%s: [" % (pad, dump(key)))
                out += ["%s  %s%s" % (pad, dump(item), "," if j < len(value) - 1 else "")
                        for j, item in enumerate(value)]
                out.append("%s]%s" % (pad, comma))
            else:
                out.append("%s%s: %s%s" % (pad, dump(key), dump(value), comma))
        return out

    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(["{"] + lines(data, 2) + ["}"]) + "\n")


def defined_words(language):
    """Words whose meaning is written by hand (Russian has no free dictionary of meanings)."""
    if language != "Russian":
        return None
    path = os.path.join(ROOT, "tools", "dictionary", "meanings_ru.txt")
    with open(path, encoding="utf-8") as f:
        return {line.split("—", 1)[0].strip() for line in f if "—" in line and not line.startswith("#")}


def generate(language, balance, lexicon, checker):
    defined = defined_words(language)
    builder = LevelBuilder(language, lexicon, checker, seed=hash_seed(language, balance),
                           defined=defined, defined_until=DEFINED_LOCATIONS if defined else 0)
    locations = []
    for planned in level_plan(language, balance):
        letters, words, extras, seed = builder.build(planned)
        level = collections.OrderedDict([
            ("location_index", planned.location), ("level_uid", planned.uid), ("level_index", planned.index),
            ("gold", planned.gold), ("reward_id", planned.reward_id), ("table_style", planned.style),
            ("letters", letters), ("words", words), ("extra_words", extras), ("seed", seed),
            ("params", special_params(planned, words, builder.rng))])
        if not locations or locations[-1]["location_index"] != planned.location:
            locations.append(collections.OrderedDict([
                ("language", language), ("balance", balance), ("location_index", planned.location),
                ("location_type", "Simple"), ("levels", [])]))
        locations[-1]["levels"].append(level)
    return locations


def hash_seed(*parts):
    # str hashes are salted per run; a fixed sum keeps the runs equal
    return sum((i + 1) * ord(c) for i, c in enumerate("/".join(parts)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check-tool", help="the crossword check tool built from the game")
    parser.add_argument("--no-check", action="store_true",
                        help="skip the crossword check (for trying word choices only)")
    parser.add_argument("--languages", nargs="*", default=LANGUAGES)
    args = parser.parse_args()
    if not args.check_tool and not args.no_check:
        parser.error("--check-tool is required (or --no-check for a trial run)")
    checker = CrosswordChecker(None if args.no_check else args.check_tool)
    entries = []
    for language in LANGUAGES:
        lexicon = Lexicon(wordlists.load(language)) if language in args.languages else None
        for balance in BALANCES:
            folder = os.path.join(RESOURCES, "Locations", language, balance)
            if lexicon:
                locations = generate(language, balance, lexicon, checker)
                for old in os.listdir(folder) if os.path.isdir(folder) else []:
                    os.remove(os.path.join(folder, old))
                for loc in locations:
                    write_json(os.path.join(folder, "%d.json" % loc["location_index"]), loc)
                print("%s %s: %d locations, %d levels" % (
                    language, balance, len(locations), sum(len(l["levels"]) for l in locations)))
            indexes = sorted(int(f[:-5]) for f in os.listdir(folder) if f.endswith(".json"))
            entries += [collections.OrderedDict([
                ("File", "Locations/%s/%s/%d" % (language, balance, i)), ("Balance", balance),
                ("Language", language), ("LocationIndex", i), ("LocationType", "Simple")])
                for i in indexes]
    write_json(os.path.join(RESOURCES, "Configs", "LocationsConfigs.json"), {
        "locationsContainers": {"Simple": {"remoteKey": "locations_balance",
                                           "locationStreamingItems": entries}}})
    return 0


if __name__ == "__main__":
    sys.exit(main())
