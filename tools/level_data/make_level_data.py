#!/usr/bin/env python3
"""Writes the levels of one street into the city level data file.

The city level data ("LevelData/CityLevelData") holds every street's levels in
one flat JSON object: "Level" + n, with n = level within the street (from 1) +
street * levels per street, each an array whose element 0 is the level object.
The pasta street also holds the first-run demo level, "Level0".

Levels are made from a few rules rather than typed by hand:
  - customers, item count per order and waiting time rise with the level;
  - an order draws only items the street has unlocked by that level, and the
    first customer of an unlock level orders the new item;
  - customers come one after another with a gap that shrinks with the level;
    the level lasts until the last one has had time to be served;
  - every star target is reachable: the three-star target the game derives
    from TARGET (TARGET * 100 / 65, on the pasta street rounded down to 10)
    never exceeds what the level pays when every customer is served and tips,
    at the items' prices before any upgrade.

Draws are seeded by street and level, so the output only changes when the
rules do. Other streets' keys in the file are kept as they are.

  make_level_data.py --street 0            rewrite the street's levels in place
  make_level_data.py --street 0 --check    fail when the file is not what the rules give
"""

import argparse
import json
import math
import os
import random
import sys

TIP_PER_CUSTOMER = 4          # the tip a served customer pays, coins
MAX_ITEMS_PER_ORDER = 3       # an order callout has three slots
LEVELS_PER_STREET = 40        # Global.totalLevelsPerCity

DEFAULT_FILE = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "resources", "LevelData",
                            "CityLevelData.txt")


class Item:
    def __init__(self, product_id, name, price, unlock_level, drink=False):
        self.product_id = product_id
        self.name = name
        self.price = price              # coins at upgrade level 0
        self.unlock_level = unlock_level
        self.drink = drink


class Street:
    def __init__(self, index, items, demo=None, round_three_star_to_ten=False):
        self.index = index
        self.items = items
        self.demo = demo                # rows of the demo level, or None
        self.round_three_star_to_ten = round_three_star_to_ten


# The pasta street: its orderable products (the desserts are asked for by the
# customer table at run time, not by the rows).
PASTA = Street(
    0,
    [
        Item(0, "pasta_redsauce", 10, 1),
        Item(4, "expesso_coffee", 6, 2, drink=True),
        Item(7, "garlic_bread", 8, 3),
        Item(1, "pasta_redsauce_cheese", 13, 5),
        Item(2, "pasta_redsauce_olive", 13, 8),
        Item(3, "pasta_redsauce_olive_cheese", 16, 11),
        Item(5, "pasta_whitesauce", 12, 14),
        Item(8, "lemon_iced_tea", 7, 17, drink=True),
        Item(6, "pasta_whitesauce_basil", 15, 21),
        Item(9, "peach_iced_tea", 8, 26, drink=True),
    ],
    # The first-run demo: red pasta only, generous patience, three customers
    # (the demo draws its characters among the first three). Its targets are
    # fixed by the game (28 for two stars, 52 -> 50 for three).
    demo={"target": 20, "time": 90,
          "rows": [(1, 60, 0, [0]), (2, 60, 10, [0, 0]), (2, 60, 20, [0, 0])]},
    round_three_star_to_ten=True,
)

STREETS = {0: PASTA}

DEMO_TWO_STAR, DEMO_THREE_STAR = 28, 52


def three_star_target(street, target):
    t = target * 100 // 65
    return t // 10 * 10 if street.round_three_star_to_ten else t


def price_of(street, product_id):
    return next(i.price for i in street.items if i.product_id == product_id)


def most_coins(street, rows):
    return sum(sum(price_of(street, p) for p in items) + TIP_PER_CUSTOMER for (_, _, _, items) in rows)


def row_text(index, count, wait, spawn, items):
    return "%d,%d,%d,%d,%s" % (index, count, wait, spawn, "|".join(str(p) for p in items))


def level_object(reference_level, target, time, rows):
    record = {"ReferenceLevel": reference_level, "SIZE": len(rows), "TARGET": target, "TIME": time}
    for i, (count, wait, spawn, items) in enumerate(rows):
        record["C%d" % (i + 1)] = row_text(i, count, wait, spawn, items)
    return record


def draw_order(rng, unlocked, count, must_have=None):
    order = [must_have] if must_have is not None else []
    while len(order) < count:
        has_drink = any(i.drink for i in order)
        choices = [i for i in unlocked if not (i.drink and has_drink)]
        order.append(rng.choice(choices))
    rng.shuffle(order)
    return [i.product_id for i in order]


def make_level(street, n):
    """Level n (from 1) of the street: (target, time, rows)."""
    rng = random.Random("tarvello-level-%d-%d" % (street.index, n))
    unlocked = [i for i in street.items if i.unlock_level <= n]
    new_items = [i for i in street.items if i.unlock_level == n]

    customers = 4 + round(n * 0.4)                        # 4 .. 20
    max_items = 1 if n <= 2 else 2 if n <= 9 else MAX_ITEMS_PER_ORDER
    gap = max(5, 10 - n // 6)                             # seconds between arrivals
    rows, spawn = [], 0
    for c in range(customers):
        # Bigger orders grow more likely with the level.
        weights = [max(1, 10 - n // 4), 3 + n // 5, n // 6][:max_items]
        count = rng.choices(range(1, max_items + 1), weights=weights)[0]
        must = new_items[0] if c == 0 and new_items else None
        items = draw_order(rng, unlocked, count, must)
        wait = 28 + 7 * count + n // 5
        rows.append((count, wait, spawn, items))
        spawn += gap + (rng.choice((-1, 0, 1)) if c > 0 else 0)
    last_spawn = rows[-1][2]
    time = int(math.ceil((last_spawn + 45) / 5.0) * 5)

    # Share of the most coins the three-star target asks for: 72 % on the
    # first level, 90 % on the last.
    share = 0.72 + 0.18 * (n - 1) / (LEVELS_PER_STREET - 1)
    target = int(share * most_coins(street, rows) * 65 / 100)
    return target, time, rows


def check_reachable(street, key, target, rows, demo=False):
    most = most_coins(street, rows)
    if demo:
        third = DEMO_THREE_STAR // 10 * 10 if street.round_three_star_to_ten else DEMO_THREE_STAR
        targets = (target, DEMO_TWO_STAR, third)
    else:
        third = three_star_target(street, target)
        targets = (target, (target * 100 // 65) * 80 // 100, third)
    if not (0 < targets[0] <= targets[1] <= targets[2] <= most):
        raise SystemExit("%s: targets %s are not reachable with at most %d coins" % (key, targets, most))
    for (count, _, _, items) in rows:
        if count != len(items) or not 1 <= count <= MAX_ITEMS_PER_ORDER:
            raise SystemExit("%s: an order of %d items lists %s" % (key, count, items))


def street_levels(street):
    levels = {}
    if street.demo:
        demo = street.demo
        check_reachable(street, "Level0", demo["target"], demo["rows"], demo=True)
        levels["Level0"] = [level_object(0, demo["target"], demo["time"], demo["rows"])]
    for n in range(1, LEVELS_PER_STREET + 1):
        key = "Level%d" % (n + street.index * LEVELS_PER_STREET)
        target, time, rows = make_level(street, n)
        check_reachable(street, key, target, rows)
        levels[key] = [level_object(n, target, time, rows)]
    return levels


def owned_keys(street):
    keys = {"Level%d" % (n + street.index * LEVELS_PER_STREET) for n in range(1, LEVELS_PER_STREET + 1)}
    if street.demo:
        keys.add("Level0")
    return keys


def level_sort_key(key):
    digits = key[len("Level"):]
    return (0, int(digits)) if key.startswith("Level") and digits.isdigit() else (1, key)


def render(existing, street):
    owned = owned_keys(street)
    merged = {k: v for k, v in existing.items() if k not in owned}
    merged.update(street_levels(street))
    ordered = {k: merged[k] for k in sorted(merged, key=level_sort_key)}
    return json.dumps(ordered, indent=2) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--street", type=int, required=True, help="street index (Global.cityID)")
    parser.add_argument("--file", default=DEFAULT_FILE, help="the city level data file")
    parser.add_argument("--check", action="store_true", help="only compare the file with the rules")
    args = parser.parse_args()

    street = STREETS.get(args.street)
    if street is None:
        sys.exit("no level rules for street %d yet (known: %s)" % (args.street, sorted(STREETS)))

    existing = {}
    if os.path.exists(args.file):
        with open(args.file, encoding="utf-8") as f:
            text = f.read()
        try:
            existing = json.loads(text) if text.strip() else {}
        except json.JSONDecodeError as e:
            sys.exit("%s is not plain JSON (%s); refusing to overwrite it" % (args.file, e))
        if not isinstance(existing, dict):
            sys.exit("%s does not hold a JSON object" % args.file)

    text = render(existing, street)
    if args.check:
        with open(args.file, encoding="utf-8") as f:
            if f.read() != text:
                sys.exit("%s differs from the rules for street %d; run make_level_data.py --street %d"
                         % (args.file, args.street, args.street))
        return
    with open(args.file, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
