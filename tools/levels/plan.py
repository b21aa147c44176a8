"""The shape of each balance: how many letters and words every level has, its style and rewards."""
import collections

LEVELS_PER_LOCATION = 20
BALANCES = {"DEFAULT": 25, "EASY": 12}          # balance id -> number of locations
SPECIAL_STYLES = ["SPECIAL_ITEMS", "SPECIAL_FOOD", "SPECIAL_SCORE"]

PlannedLevel = collections.namedtuple("PlannedLevel", "uid location index letters min_words max_words max_rank "
                                      "style gold reward_id exact_length")

# (first level number, letters on the wheel by level number modulo 3, min words, max words,
#  rank limit of the grid words). A row holds until the next row's first level.
STEPS = {
    ("English", "DEFAULT"): [
        (1, (3, 3, 3), 3, 3, 60),
        (2, (4, 4, 4), 3, 3, 500),
        (4, (4, 4, 4), 3, 4, 700),
        (9, (5, 4, 4), 4, 4, 800),
        (16, (5, 5, 4), 4, 5, 900),
        (31, (5, 5, 5), 4, 6, 800),
        (61, (6, 5, 5), 5, 6, 1000),
        (101, (6, 6, 5), 5, 7, 1300),
        (161, (6, 6, 6), 6, 7, 1700),
        (221, (7, 6, 6), 6, 8, 2200),
        (301, (7, 7, 6), 6, 9, 3000),
        (401, (7, 7, 7), 6, 9, 4000),
    ],
    ("English", "EASY"): [
        (1, (3, 3, 3), 3, 3, 60),
        (2, (4, 4, 4), 3, 3, 500),
        (6, (4, 4, 4), 3, 4, 700),
        (21, (4, 4, 5), 3, 4, 800),
        (61, (5, 4, 5), 4, 5, 700),
        (121, (5, 5, 5), 4, 6, 1000),
        (181, (6, 5, 5), 4, 6, 1400),
    ],
    # Nouns alone: a Russian wheel needs a letter more than an English one for as many words.
    ("Russian", "DEFAULT"): [
        (1, (4, 4, 4), 3, 3, 150),
        (2, (5, 4, 5), 3, 3, 400),
        (9, (5, 5, 5), 3, 4, 600),
        (21, (6, 5, 5), 4, 5, 900),
        (41, (6, 6, 5), 4, 5, 1200),
        (81, (6, 6, 6), 4, 6, 1500),
        (141, (7, 6, 6), 5, 6, 1800),
        (221, (7, 7, 6), 5, 7, 2100),
        (321, (7, 7, 7), 5, 8, 2300),
    ],
    ("Russian", "EASY"): [
        (1, (4, 4, 4), 3, 3, 150),
        (2, (5, 4, 5), 3, 3, 400),
        (21, (5, 5, 5), 3, 4, 700),
        (81, (6, 5, 5), 4, 5, 1000),
        (161, (6, 6, 5), 4, 5, 1400),
    ],
}

PLAIN_LEVELS = {1, 2, 3, 5, 8}


def _step(language, balance, number):
    row = STEPS[language, balance][0]
    for candidate in STEPS[language, balance]:
        if candidate[0] <= number:
            row = candidate
    return row


def _style(balance, location, index, special_count):
    number = (location - 1) * LEVELS_PER_LOCATION + index
    if number in PLAIN_LEVELS:
        return "PLAIN"
    special_at = {12} if balance == "EASY" or location < 4 else {6, 16}
    if location >= 2 and index in special_at:
        return SPECIAL_STYLES[special_count % len(SPECIAL_STYLES)]
    return "CROSS"


def _reward(index):
    """A level chest every fifth level, the bigger one every tenth (the balance tables hold both)."""
    if index % 10 == 0:
        return "level_chest_2"
    if index % 5 == 0:
        return "level_chest_1"
    return None


def level_plan(language, balance):
    """The plan of every level of the balance, in play order."""
    planned_levels = []
    specials = 0
    for location in range(1, BALANCES[balance] + 1):
        for index in range(1, LEVELS_PER_LOCATION + 1):
            number = (location - 1) * LEVELS_PER_LOCATION + index
            _, letters, min_words, max_words, max_rank = _step(language, balance, number)
            style = _style(balance, location, index, specials)
            if style.startswith("SPECIAL"):
                specials += 1
                min_words = max(min_words, 4)
                max_words = max(max_words, 5)
                letters = max(letters[number % 3], 5 if language == "English" else 6)
            else:
                letters = letters[number % 3]
            gold = 10 + 3 * (location - 1) + (index - 1) // 5
            planned_levels.append(PlannedLevel(number, location, index, letters, min_words, max_words,
                                               max_rank, style, gold, _reward(index),
                                               3 if number == 1 else None))
    return planned_levels
