"""Numbers of the special game modes, chosen so that every special level can be won."""

SCORES = {2: 15, 3: 20, 4: 25, 5: 30, 6: 35, 7: 40, 8: 45}   # points per word length
ANIMALS = ["PANDA", "GIRAFFE", "FISH", "ELEPHANT", "CAT", "MONKEY", "LION"]


def items_params(words):
    """Turns, Items, ItemsLimit. A bee sits inside an unsolved word and a solved word brings
    in its bees; each bee also opens two letters, which uses up places for new bees, so the
    level asks for bees from about half of its words, with two moves to spare."""
    items = max(2, (len(words) + 1) // 2)
    limit = min(3, items)
    return [str(len(words) + 2), str(items), str(limit)]


def food_params(words, animal):
    """Food, NoFood, Animal. Food goes one item a word, bad food only into words without food,
    so the food words alone feed the animal."""
    food = max(2, len(words) // 2)
    no_food = 2 if len(words) - food >= 3 else 1
    return [str(food), str(no_food), animal]


def score_params(words):
    """Turns, Score. The target is met by any order of words that leaves out the best one."""
    points = sorted(SCORES.get(len(w), 0) for w in words)
    target = sum(points[:-1]) // 5 * 5
    return [str(len(words)), str(target)]


def special_params(planned, words, rng):
    if planned.style == "SPECIAL_ITEMS":
        return items_params(words)
    if planned.style == "SPECIAL_FOOD":
        return food_params(words, ANIMALS[rng.randrange(len(ANIMALS))])
    if planned.style == "SPECIAL_SCORE":
        return score_params(words)
    return []
