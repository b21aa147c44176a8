#!/usr/bin/env python3
"""Builds the words dictionary (word meanings) for every word of the level files.

    python3 tools/dictionary/build_dictionary.py

English meanings come from WordNet (Debian's wordnet-base), Russian ones from
meanings_ru.txt next to this file. Writes Configs/WordsDictionaryConfigs.json and one
config per first letter under WordsDictionary/Configs/.
"""
import glob
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
RESOURCES = os.path.join(ROOT, "assets", "Resources")
LETTERS_FOLDER = "WordsDictionary/Configs"
WORDNET_DIR = "/usr/share/wordnet"
POS_FILES = {"noun": "noun", "verb": "verb", "adj": "adjective", "adv": "adverb"}
MAX_SENSES = 3


def level_words(language, grid_only=False):
    words = set()
    for path in glob.glob(os.path.join(RESOURCES, "Locations", language, "*", "*.json")):
        with open(path, encoding="utf-8") as f:
            for level in json.load(f)["levels"]:
                words.update(level["words"])
                if not grid_only:
                    words.update(level["extra_words"])
    return words


class WordNet:
    """Glosses of WordNet lemmas, most used senses first."""

    def __init__(self, folder):
        self.senses = {}      # lemma -> list of (tagged count, order, pos, offset)
        self.folder = folder
        for pos in POS_FILES:
            with open(os.path.join(folder, "index." + pos), encoding="utf-8") as f:
                for line in f:
                    if line.startswith(" "):
                        continue
                    parts = line.split()
                    p_cnt = int(parts[3])
                    sense_cnt = int(parts[2])
                    tagged = int(parts[5 + p_cnt])
                    offsets = parts[6 + p_cnt:6 + p_cnt + sense_cnt]
                    for order, offset in enumerate(offsets):
                        # senses past the tagged ones are rarer than any tagged sense
                        weight = tagged if order < max(tagged, 1) else 0
                        self.senses.setdefault(parts[0], []).append((weight, order, pos, int(offset)))
        self.files = {pos: open(os.path.join(folder, "data." + pos), "rb") for pos in POS_FILES}

    def gloss(self, pos, offset):
        data = self.files[pos]
        data.seek(offset)
        line = data.readline().decode("utf-8")
        text = line.split(" | ", 1)[1].strip()
        # the definition, without its quoted examples
        text = re.split(r';\s*"', text, 1)[0].strip().rstrip(";").strip()
        # WordNet quotes as `this'
        text = re.sub(r"`([^']*)'", r"'\1'", text)
        return PLAINER_GLOSSES.get((pos, offset), text)

    def meaning(self, word):
        senses = self.senses.get(word.lower())
        if not senses:
            return None
        # by part of speech: the most used one first, its senses in WordNet's order
        by_pos = {}
        for weight, order, pos, offset in senses:
            by_pos.setdefault(pos, []).append((order, offset, weight))
        pos_order = sorted(by_pos, key=lambda p: (-sum(w for _, _, w in by_pos[p]),
                                                  list(POS_FILES).index(p)))
        lines = []
        for pos in pos_order:
            for order, offset, weight in sorted(by_pos[pos]):
                if len(lines) == MAX_SENSES:
                    break
                if lines and weight == 0 and order > 0:
                    continue
                gloss = self.gloss(pos, offset)
                if gloss and gloss not in (g for _, g in lines):
                    lines.append((POS_FILES[pos], gloss))
        if not lines:
            return None
        if len(lines) == 1:
            return "(%s) %s" % (lines[0][0], _sentence(lines[0][1]))
        return "\n".join("%d. (%s) %s" % (i + 1, pos, _sentence(g)) for i, (pos, g) in enumerate(lines))


# WordNet glosses reworded where the plain wording reads better to a player, by (part of
# speech file, synset offset).
PLAINER_GLOSSES = {
    ("adj", 2267687): "one or some or every or all, whichever it may be",  # any
}


def _sentence(text):
    text = text[0].upper() + text[1:]
    return text if text.endswith((".", "!", "?")) else text + "."


def russian_meanings():
    meanings = {}
    with open(os.path.join(HERE, "meanings_ru.txt"), encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            word, sep, text = line.partition("—")
            word = word.strip().upper()
            if not sep or not text.strip():
                sys.exit("meanings_ru.txt:%d: expected 'СЛОВО — значение'" % number)
            if word in meanings:
                sys.exit("meanings_ru.txt:%d: %s has a meaning already" % (number, word))
            meanings[word] = _sentence(text.strip())
    return meanings


def write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1, sort_keys=True)
        f.write("\n")


def main():
    wordnet = WordNet(WORDNET_DIR)
    entries = {}
    missing = {"English": 0, "Russian": 0}
    for word in level_words("English"):
        text = wordnet.meaning(word)
        if text:
            entries[word] = text
        else:
            missing["English"] += 1
    ru = russian_meanings()
    for word in level_words("Russian"):
        if word in ru:
            entries[word] = ru[word]
        else:
            missing["Russian"] += 1
    by_letter = {}
    for word, text in entries.items():
        by_letter.setdefault(word[0], {})[word] = text
    folder = os.path.join(RESOURCES, *LETTERS_FOLDER.split("/"))
    for old in glob.glob(os.path.join(folder, "*.json")):
        os.remove(old)
    for letter, words in by_letter.items():
        write_json(os.path.join(folder, letter + ".json"), {"wordsDictionary": words})
    write_json(os.path.join(RESOURCES, "Configs", "WordsDictionaryConfigs.json"), {
        "configsDictionary": {letter: "%s/%s" % (LETTERS_FOLDER, letter) for letter in by_letter}})
    print("meanings: %d words; without a meaning: %s" % (len(entries), missing))
    unexplained = sorted(w for w in level_words("Russian", grid_only=True) if w not in ru)
    if unexplained:
        print("Russian grid words without a meaning (add them to meanings_ru.txt): %d: %s" % (
            len(unexplained), " ".join(unexplained)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
