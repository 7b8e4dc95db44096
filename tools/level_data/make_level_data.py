#!/usr/bin/env python3
"""Writes the levels of one street into the city level data file.

The city level data ("LevelData/CityLevelData") holds every street's levels in
one flat JSON object: "Level" + n, with n = level within the street (from 1) +
street * levels per street, each an array whose element 0 is the level object.
The pasta street also holds the first-run demo level, "Level0".

What an item pays and from which level it can be ordered come from the game
data the running game reads ("ProductData/ServerData", the upgrade
catalogue), never from numbers of our own, so the levels and the kitchen
cannot disagree:
  - an item is made of parts: the product and ingredient rows whose prices
    the kitchen adds up when it is served (a pasta dish earns the price of
    each ingredient on the plate, a coffee or a garlic bread its product's
    price), and the appliances it is made on (plates, pans, machines, oven);
  - an item can be ordered from the first level at which every one of its
    parts is unlocked and each station it needs has at least one usable slot;
  - prices are read at upgrade level 0, the least a served item ever earns;
  - an item whose station the street's kitchen does not build is never ordered.

Levels are made from a few rules rather than typed by hand:
  - customers, item count per order and waiting time rise with the level;
  - an order draws only items the street has unlocked by that level, and the
    first customers of an unlock level order the new items (those a lesson of
    the level waits for first, in its order); an item made on
    fewer slots (one white-sauce pan against two red ones) is drawn less often;
  - customers come one after another with a gap that shrinks with the level;
    the level lasts until the last one has had time to be served;
  - every star target is reachable: the three-star target the game derives
    from TARGET (TARGET * 100 / 65, on the pasta street rounded down to 10)
    never exceeds what the level pays when every customer is served and tips.

The festival truck (street 24) writes its fifteen levels into a file of its
own ("RVFCityLevelData", keys "Level1" to "Level15", the same levels in every
phase) from its own catalogue ("RVFServerData"). It sells no upgrades: a
station's slots and the roaster's and fryer's times are read at the level
number's appliance level, and every price list must hold an entry for each
phase. Its levels are won on hearts, which a customer earns by the patience it
has left when served: every heart target must be within the hearts a player
earns who serves the customers in turn, each item a few seconds of taps once
its station is free and has cooked it (`sure_hearts`), and no order holds more
than three items, the most the patience a partial serve gives back knows.

Draws are seeded by street and level, so the output only changes when the
rules or the game data do. Other streets' keys in the file are kept as they
are.

  make_level_data.py --street 0            rewrite the street's levels in place
  make_level_data.py --street 0 --check    fail when the file orders an item before it can
                                           be made, asks for more coins than a level pays,
                                           or is not what the rules give
"""

import argparse
import json
import math
import os
import random
import re
import sys

TIP_PER_CUSTOMER = 4          # CustomerHandler::kTipCoins, paid once an order is complete
MAX_ITEMS_PER_ORDER = 3       # an order callout has three slots
LEVELS_PER_STREET = 40        # Global.totalLevelsPerCity: a street's key slots
SPACE_STREET_LEVELS = 30      # the space street plays 30 of its 40 slots

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.join(HERE, "..", "..", "assets", "resources")
DEFAULT_FILE = os.path.join(RESOURCES, "LevelData", "CityLevelData.txt")
DEFAULT_GAME_DATA = os.path.join(RESOURCES, "ProductData", "ServerData.txt")


class ContentError(Exception):
    pass


# --- The game data -------------------------------------------------------------------------------

class Row:
    """One product, ingredient or appliance row of a street's game data."""

    def __init__(self, kind, index, name, unlock_level, prices, capacities, times=None):
        self.kind = kind
        self.index = index
        self.name = name
        self.unlock_level = unlock_level
        self.prices = prices            # by upgrade level; empty for an appliance
        self.capacities = capacities    # by upgrade level; empty for a product or an ingredient
        self.times = times or []        # preparation times by upgrade level; empty but for an appliance


KINDS = {
    # kind: (list name, member prefix)
    "product": ("Product_ID", "product_"),
    "ingredient": ("Ingredient_ID", "ingredient_"),
    "appliance": ("Appliance_ID", "appliance_"),
}


def int_list(value):
    """A game-data list: "4,5,6,7" (or a bare number), read as the catalogue reads it."""
    text = json.dumps(value).replace('"', " ").strip()
    return [int(piece) for piece in text.split(",")]


def read_game_data(path, prefix):
    """The street's rows by kind, each list in the street's item order (an item's
    place in its list is the index the kitchen asks the catalogue for)."""
    try:
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
    except (OSError, json.JSONDecodeError) as e:
        raise ContentError("cannot read the game data %s (%s)" % (path, e))
    rows = {}
    for kind, (word, member) in KINDS.items():
        entries = data.get(prefix + word) or []
        try:
            rows[kind] = [
                Row(kind, i, str(e[member + "name"]), int_list(e[member + "unlocklevel"])[0],
                    int_list(e[member + "price"]) if kind != "appliance" else [],
                    int_list(e["capacity"]) if kind == "appliance" else [],
                    int_list(e.get("preparation_time", 0)) if kind == "appliance" else [])
                for i, e in enumerate(entries)
            ]
        except (KeyError, ValueError, TypeError) as e:
            raise ContentError("%s: a row of %s%s is malformed (%s)" % (path, prefix, word, e))
    return rows


# --- What an item needs --------------------------------------------------------------------------

class Part:
    """A row an item needs. `name` is the row's name in the game data, checked so
    a reordered catalogue is caught instead of priced wrong. A station's usable
    slots are its capacity at upgrade level 0 less `first_slot`, where the
    kitchen starts its line."""

    def __init__(self, kind, index, name, first_slot=0, base_price=False, timed=None, gate=False):
        self.kind = kind
        self.index = index
        self.name = name
        self.first_slot = first_slot
        self.base_price = base_price    # an appliance whose capacity is the price a new plate starts at
        # A station the item waits on for its preparation time: read at upgrade
        # level 0 ("base") or at the level's appliance level ("appliance").
        self.timed = timed
        self.gate = gate                # only its unlock level counts: no price, no slots


def ingredient(index, name):
    return Part("ingredient", index, name)


def product(index, name):
    return Part("product", index, name)


def station(index, name, first_slot=0):
    return Part("appliance", index, name, first_slot)


def base_price(index, name):
    """The plate row whose capacity is what every dish laid out on it starts
    from (the tex-mex plate), not a count of slots."""
    return Part("appliance", index, name, base_price=True)


def base_price_time(index, name):
    """The plate row whose preparation time is what a dish laid out on it
    starts from (the barbecue plates and side trays)."""
    return Part("appliance", index, name, base_price="time")


def timed_station(index, name, read_at):
    """A station whose preparation time the item waits for (the truck's pans,
    juicer taps, roaster and fryer)."""
    return Part("appliance", index, name, timed=read_at)


def unlocked_with(part):
    """A row whose unlock the item waits for without being made from it (the
    truck's bowls open with the mannish water)."""
    return Part(part.kind, part.index, part.name, gate=True)


class Coins:
    """A fixed sum every dish of the kind starts from, whatever the game data
    says (the oriental plate's seven coins)."""

    kind = "coins"

    def __init__(self, amount):
        self.amount = amount


class Supply:
    """A stock the kitchen always lays out, with no appliance row to count its
    slots (the barbecue street's merchandise): drawn as often as one slot."""

    kind = "supply"


NO_STATION = None  # the street's kitchen builds no station for the item


class Item:
    def __init__(self, product_id, name, parts, drink=False):
        self.product_id = product_id    # the order's item id (the kitchen's product id)
        self.name = name
        self.parts = parts
        self.drink = drink
        # Filled from the game data by resolve().
        self.price = 0
        self.unlock_level = None        # None: never orderable on this street
        self.slots = 0                  # usable slots of its scarcest station at upgrade level 0
        # On a street whose appliances play at a level set by the level number
        # (the festival truck), by level number: the scarcest station's slots
        # and the seconds the item waits on its stations.
        self.slots_at = {}
        self.seconds_at = {}


class Street:
    def __init__(self, index, prefix, items, demo=None, round_three_star_to_ten=False, lesson_orders=None,
                 levels=LEVELS_PER_STREET, tip=None, price=None, unshown_stations=None, appliance_level=None,
                 hearts=False, own_file=None):
        self.index = index
        self.levels = levels            # levels played, from the first of the street's key slots
        self.prefix = prefix            # the street's key prefix in the game data
        self.items = items
        self.demo = demo                # rows of the demo level, or None
        self.round_three_star_to_ten = round_three_star_to_ten
        # By level: the items its first customers must order, one each, for
        # the lessons the level brings (the lesson waits for those orders).
        self.lesson_orders = lesson_orders or {}
        # The tip a served customer leaves, by the items ordered (the least
        # the kitchen pays when the order is served in time).
        self.tip = tip or (lambda items: TIP_PER_CUSTOMER)
        # What the kitchen pays for an item when it does not pay the sum of
        # its parts: price(item, rows) after the parts are resolved.
        self.price = price
        # By station name: the first level whose orders may need it. A new
        # player learns the street's first levels from its lessons, or where
        # none teaches a dish, from what the order and the kitchen show (a
        # box showing the order's food, the pasta street's serving drag); a
        # station neither shows what it is for (a grill that looks like no
        # grill, an oven that shows no potato) makes no order before then.
        self.unshown_stations = unshown_stations or {}
        # The appliance level the kitchen plays a level number at, when the
        # street sells no upgrades (the festival truck); None: upgrade level 0.
        self.appliance_level = appliance_level
        # The level is won on hearts, which a customer earns by how soon it is
        # served, not on coins.
        self.hearts = hearts
        # (level file, game data) of a street with files of its own, keyed
        # "Level" + its level number; None: the city level data file.
        self.own_file = own_file
        self.station_slots = {}         # (appliance, appliance level) -> usable slots, filled by resolve


def resolve(street, rows):
    """Prices and unlock levels of the street's items from the game data rows."""
    for item in street.items:
        price, unlock, slots = 0, 1, None
        for part in item.parts:
            if part is NO_STATION:
                unlock = None
                break
            if isinstance(part, Coins):
                price += part.amount
                continue
            if isinstance(part, Supply):
                slots = 1 if slots is None else slots
                continue
            table = rows[part.kind]
            if part.index >= len(table):
                raise ContentError("%s needs %s %d (%s), which the game data does not have"
                                   % (item.name, part.kind, part.index, part.name))
            row = table[part.index]
            if row.name != part.name:
                raise ContentError("%s needs %s %d to be %r, the game data has %r"
                                   % (item.name, part.kind, part.index, part.name, row.name))
            unlock = max(unlock, row.unlock_level)
            if part.gate:
                continue
            if part.base_price == "time":
                price += row.times[0]
            elif part.base_price:
                price += row.capacities[0]
            elif part.kind == "appliance":
                usable = row.capacities[0] - part.first_slot
                if usable < 1 and street.appliance_level is None:
                    unlock = None
                    break
                slots = usable if slots is None else min(slots, usable)
            else:
                price += row.prices[0]
        item.price = price
        item.unlock_level = unlock
        item.slots = slots or 0
        if street.price is not None and unlock is not None:
            item.price = street.price(item, rows)
        if street.appliance_level is not None:
            resolve_by_level(street, item, rows)


PHASES = 4  # the festival's phases, each reading prices at its own entry


def resolve_by_level(street, item, rows):
    """For a street whose appliances play at the level number's appliance
    level: each level's slots and waiting seconds, and the first level at
    which every part is unlocked and each station has a slot."""
    item.slots_at, item.seconds_at = {}, {}
    if item.unlock_level is None:
        return
    first = None
    for n in range(1, street.levels + 1):
        level = street.appliance_level(n)
        slots, seconds = None, 0
        for part in item.parts:
            if isinstance(part, Supply):
                slots = 1 if slots is None else slots
                continue
            if not isinstance(part, Part) or part.gate:
                continue
            row = rows[part.kind][part.index]
            if part.kind != "appliance":
                # Every phase prices the item at its own entry.
                if len(row.prices) < PHASES:
                    raise ContentError("%s needs %d prices of %s %d (%s), one a phase; the game data has %d"
                                       % (item.name, PHASES, part.kind, part.index, part.name, len(row.prices)))
                continue
            if part.base_price:
                continue
            if level >= len(row.capacities) or (part.timed == "appliance" and level >= len(row.times)):
                raise ContentError("%s needs appliance %d (%s) at appliance level %d, which the game data does "
                                   "not list" % (item.name, part.index, part.name, level))
            usable = row.capacities[level] - part.first_slot
            street.station_slots[(part.index, level)] = usable
            slots = usable if slots is None else min(slots, usable)
            if part.timed:
                seconds = max(seconds, row.times[level if part.timed == "appliance" else 0])
        if slots is None or slots < 1:
            continue
        item.slots_at[n], item.seconds_at[n] = slots, seconds
        if first is None and n >= item.unlock_level:
            first = n
    item.unlock_level = first


# The pasta street's orderable items and what the kitchen makes them from:
# the red and white lines' plates and pans, the coffee machine and the
# garlic-bread oven are appliances 0 to 5 (the white-pasta plates start at
# plate 3 and the white-sauce pans at pan 4, after the red ones). A plate is
# paid the price of every ingredient on it, a coffee or a garlic bread its
# product's price. The desserts are asked for by the customer table at run time, not by
# the rows. The kitchen has no iced-tea dispenser and its serve knows no iced
# tea, so the two teas are not ordered until it does.
RED_LINE = [station(0, "Pasta Plates"), station(1, "Red Sauce Pans"),
            ingredient(0, "Pasta"), ingredient(1, "Tomato Sauce")]
WHITE_LINE = [station(4, "White Pasta Plates", first_slot=3), station(5, "White Sauce Pans", first_slot=4),
              ingredient(4, "White Pasta"), ingredient(5, "White Sauce")]
CHEESE = ingredient(2, "Cheese")
OLIVES = ingredient(3, "Olives")
BASIL = ingredient(6, "Basil")

PASTA = Street(
    0, "",
    [
        Item(0, "pasta_redsauce", RED_LINE),
        Item(4, "expesso_coffee", [station(2, "Coffee Machine"), product(0, "Coffee")], drink=True),
        Item(1, "pasta_redsauce_cheese", RED_LINE + [CHEESE]),
        Item(7, "garlic_bread", [station(3, "Garlic Bread Oven"), product(1, "Garlic Bread")]),
        Item(2, "pasta_redsauce_olive", RED_LINE + [OLIVES]),
        Item(3, "pasta_redsauce_olive_cheese", RED_LINE + [CHEESE, OLIVES]),
        Item(5, "pasta_whitesauce", WHITE_LINE),
        Item(6, "pasta_whitesauce_basil", WHITE_LINE + [BASIL]),
        Item(8, "lemon_iced_tea", [NO_STATION], drink=True),
        Item(9, "peach_iced_tea", [NO_STATION], drink=True),
    ],
    # The first-run demo: generous patience, three customers (the demo draws
    # its characters among the first three). The first orders the red pasta
    # its lesson teaches; the second, who comes once that lesson is done,
    # leads with the coffee the lesson goes on to teach, so a new player has
    # made a coffee before any later order asks for one. Its targets are
    # fixed by the game (28 for two stars, 52 -> 50 for three), so the rows
    # must pay at least 50 with every customer served and tipping.
    demo={"target": 20, "time": 90,
          "rows": [(1, 60, 0, [0]), (3, 60, 10, [4, 0, 0]), (3, 60, 20, [0, 0, 0])]},
    round_three_star_to_ten=True,
)


def every_subset(toppings):
    """Every choice of the toppings, the empty one first, in the toppings' order."""
    subsets = [[]]
    for t in toppings:
        subsets += [s + [t] for s in subsets]
    return subsets


def dishes(ids, bases, toppings, common, spell):
    """The street's composite dishes: every base with every choice of the
    toppings, each made of `common` parts besides its own. `ids` gives the
    product id of each composition by its name (spelt by `spell`)."""
    items = []
    for base_code, base_parts in bases:
        for chosen in every_subset(toppings):
            name = spell(base_code, [code for code, _ in chosen])
            items.append(Item(ids[name], name, base_parts + common + [part for _, part in chosen]))
    return sorted(items, key=lambda i: i.product_id)


# The pizza street: a pizza is laid out on a plate from a base, always has
# cheese, takes any of the three toppings and is baked in an oven (the plates
# and ovens are appliances 0 and 3); it pays the price of every ingredient on
# it. The iced tea comes from the dispensers (appliance 2), the chicken wings
# from their plates (appliance 1), each its product's price. The truffle is
# asked for by the customer table at run time. Level 1's lesson teaches the
# round pizza with cheese to its first customer and bakes one in advance for
# the second, who must want it too; the wings it starts meanwhile go to the
# third.
PIZZA_IDS = dict(zip(
    ["RC", "RCO", "RCP", "RCJa", "RCOJa", "SC", "SCP", "TC", "TCO", "TCP", "TCJa"], range(12, 23)))
PIZZA_IDS.update(zip(["RCPJa", "RCOP", "RCOPJa", "SCO", "SCJa", "SCOJa", "SCPJa", "SCOP", "SCOPJa",
                      "TCOJa", "TCPJa", "TCOP", "TCOPJa"], range(26, 39)))


def pizza_name(base, toppings):
    order = ["O", "P", "Ja"]
    return base + "C" + "".join(sorted(toppings, key=order.index))


PIZZA = Street(
    1, "Pizza_",
    dishes(PIZZA_IDS,
           [("R", [ingredient(0, "Round Base")]), ("S", [ingredient(1, "Square Base")]),
            ("T", [ingredient(2, "Triangle Base")])],
           [("O", ingredient(4, "Olive")), ("P", ingredient(5, "Pepperoni")), ("Ja", ingredient(6, "Jalapeno"))],
           [station(0, "Pizza Plates"), station(3, "Pizza Ovens"), ingredient(3, "Cheese")],
           pizza_name)
    + [Item(23, "peach_iced_tea", [station(2, "Iced Tea Dispensers"), product(0, "Peach Iced Tea")], drink=True),
       Item(24, "chicken_wings", [station(1, "Chicken Wings Plates"), product(1, "Chicken Wings")])],
    lesson_orders={1: [12, 12, 24]},
)


# The tex-mex street: one main item cooked on its own pans (quesadilla pans 0
# to 3, chicken-steak pans 4 to 7, chimichanga pans 8 to 11, each group's
# capacity counted from the first pan), laid on a plate with any of sour
# cream, salad and rice. A dish pays the plate's starting price (the capacity
# of the serving-plate row) and its ingredients. The smoothie and the corn are
# their products' prices; the churros are asked for at run time.
TEXMEX_IDS = {}
for first, main in ((39, "Q"), (47, "Cs"), (55, "Cc")):
    for k, chosen in enumerate([[], ["Sc"], ["S"], ["R"], ["Sc", "S"], ["Sc", "R"], ["S", "R"], ["Sc", "S", "R"]]):
        TEXMEX_IDS[main + "".join(chosen)] = first + k

TEXMEX = Street(
    2, "Mexican_",
    dishes(TEXMEX_IDS,
           [("Q", [ingredient(0, "Quesadilla"), station(1, "Quesadilla Pans")]),
            ("Cs", [ingredient(1, "Chicken Steak"), station(5, "Chicken Steak Pans", first_slot=4)]),
            ("Cc", [ingredient(2, "Chimichanga"), station(6, "Chimichanga Pans", first_slot=8)])],
           [("Sc", ingredient(3, "Sour Cream")), ("S", ingredient(4, "Salad")), ("R", ingredient(5, "Rice"))],
           [station(0, "Plates"), base_price(3, "Serving Plate")],
           lambda main, chosen: main + "".join(chosen))
    + [Item(63, "strawberry_smoothie", [station(2, "Smoothie Dispensers"), product(0, "Strawberry Smoothie")],
            drink=True),
       Item(64, "corn", [station(7, "Corn Plates"), product(1, "Corn")])],
)


# The bakery street: a square cake on worktops 0 to 2, a round one on
# worktops 3 upwards (the round row's capacity counts from the first
# worktop), always with butter cream, any of the five dressings, baked in an
# oven; it pays every ingredient on it. The ids enumerate the dressing sets in
# the kitchen's order, square cakes from 66 and round ones from 98. Hot
# chocolate and waffles are their products' prices; the donuts are asked for
# at run time. Level 1's lesson bakes a square cake with butter cream for its
# first customer and ends at the waffle maker, whose waffle goes to the
# second; level 3's teaches the glazed cake to its first customer.
BAKERY_SETS = ["", "G", "St", "P", "Ch", "K", "GSt", "GK", "GP", "GCh", "StK", "StP", "StCh", "PK", "ChK", "PCh",
               "GStK", "GStP", "GStCh", "GPK", "GChK", "GPCh", "StPK", "StChK", "StPCh", "PChK", "GStChK",
               "GStPK", "GStPCh", "GPChK", "StPChK", "GStPChK"]
BAKERY_CODES = ["G", "St", "P", "Ch", "K"]
BAKERY_IDS = {}
for first, base in ((66, "S"), (98, "R")):
    for k, chosen in enumerate(BAKERY_SETS):
        # Spelt with the dressings in the kitchen's order, whatever the set's.
        codes = re.findall(r"St|Ch|G|P|K", chosen)
        BAKERY_IDS[base + "Bc" + "".join(sorted(codes, key=BAKERY_CODES.index))] = first + k

BAKERY = Street(
    3, "Bakery_",
    dishes(BAKERY_IDS,
           [("S", [ingredient(0, "Square Cake Base"), station(0, "Square Cake Worktops")]),
            ("R", [ingredient(1, "Round Cake Base"), station(1, "Round Cake Worktops", first_slot=3)])],
           [("G", ingredient(3, "Glaze")), ("St", ingredient(4, "Raspberry")), ("P", ingredient(5, "Orange")),
            ("Ch", ingredient(6, "Cherry")), ("K", ingredient(7, "Gems"))],
           [station(2, "Bakery Ovens"), ingredient(2, "Butter Cream")],
           lambda base, chosen: base + "Bc" + "".join(chosen))
    + [Item(130, "hot_chocolate", [station(4, "Hot Chocolate Dispensers"), product(0, "Hot Chocolate")],
            drink=True),
       Item(131, "waffle", [station(3, "Waffle Plates"), product(1, "Waffle")])],
    lesson_orders={1: [66, 131], 3: [67]},
)

STREETS = {0: PASTA, 1: PIZZA, 2: TEXMEX, 3: BAKERY}

DEMO_TWO_STAR, DEMO_THREE_STAR = 28, 52
DEMO_ITEMS = {0, 4}  # the demo teaches the red pasta and the coffee
DEMO_COFFEE_CUSTOMER = 1  # the customer its coffee lesson comes with (from 0), who leads with the coffee


def named_dishes(names, first_id, letters, common, ids=None):
    """Dishes listed by the catalogue's names in id order from `first_id` (or
    with the catalogue's `ids`, where other items lie between them), each
    made of `common` parts and the part of every letter code of its name
    (`letters`: code -> a part or a list of parts, longest codes tried first)."""
    codes = sorted(letters, key=len, reverse=True)
    pattern = re.compile("|".join(re.escape(c) for c in codes))
    if ids is not None and len(ids) != len(names):
        raise ContentError("%d dish names for %d ids" % (len(names), len(ids)))
    items = []
    for k, name in enumerate(names):
        found = pattern.findall(name)
        if "".join(found) != name:
            raise ContentError("the dish name %r is not spelt from %s" % (name, sorted(letters)))
        parts = list(common)
        for c in found:
            parts += letters[c] if isinstance(letters[c], list) else [letters[c]]
        items.append(Item(ids[k] if ids is not None else first_id + k, name, parts))
    return items


# The sandwich street: a sandwich is stacked on a plate from the bread up,
# with one to five of the six fillings the catalogue names (no plain bread),
# and grilled on the sandwich grill (the plates and the grill are appliances 2
# and 1); it pays the price of every ingredient on it, the bread too. The cola
# comes from the dispensers (appliance 0), the soup from the soup pot
# (appliance 3), each its product's price; the cookies are asked for at run
# time. The kitchen lays the avocado out from the first level whatever its
# row says, so the row unlocks it at level 1 as well.
SANDWICH_NAMES = [
    "BC", "BT", "BH", "BCO", "BCT", "BCH", "BCL", "BCA", "BHO", "BHT", "BHA", "BHL", "BTO", "BTA", "BTL", "BCHT",
    "BCHA", "BCHO", "BCHL", "BCAO", "BCAL", "BCOL", "BCTA", "BCTO", "BCTL", "BTAO", "BTAL", "BTOL", "BHTA", "BHTO",
    "BHTL", "BHAO", "BHAL", "BHOL", "BCAOL", "BTAOL", "BHAOL", "BCHTA", "BCHTO", "BCHTL", "BCTAO", "BCTAL", "BCTOL",
    "BCHAO", "BCHAL", "BCHOL", "BCTAOL", "BCHTAO", "BCHTAL", "BCHTOL", "BHTAOL", "BCHAOL", "BCHTAOL"]

SANDWICH = Street(
    4, "Sandwich_",
    named_dishes(SANDWICH_NAMES, 133,
                 {"B": ingredient(0, "Bread"), "C": ingredient(1, "Cheese"), "A": ingredient(2, "Avocado"),
                  "T": ingredient(3, "Tomato"), "L": ingredient(4, "Lettuce"), "H": ingredient(5, "Ham"),
                  "O": ingredient(6, "Onion")},
                 [station(2, "Plates"), station(1, "Sandwich Grill")])
    + [Item(186, "Cola", [station(0, "Cola Dispensers"), product(0, "Cola")], drink=True),
       Item(187, "Soup", [station(3, "Soup Pot"), product(1, "Soup")])],
    # No lesson shows the grill, and nothing on it says a sandwich is grilled
    # there: the first three levels order what a player serves from the
    # dispensers.
    unshown_stations={"Sandwich Grill": 4},
)


# The oriental street: one protein fried in its own pans (tofu pans 0 to 3,
# fish pans 4 to 7, steak pans 8 to 11, each group's capacity counted on its
# own), laid on a plate place (appliance 1) with any of bok choy, soy gravy
# and noodles. Every plate starts from seven coins and adds the price of each
# ingredient on it. Green tea and dumplings are their products' prices (the
# dispensers are appliance 0, the stew pot appliance 5); the pudding is asked
# for at run time.
ORIENTAL_NAMES = ["T", "F", "S", "TN", "TB", "TSg", "FN", "FB", "FSg", "SN", "SB", "SSg", "TSgN", "TBN", "TBSg",
                  "FSgN", "FBN", "FBSg", "SSgN", "SBN", "SBSg", "TBSgN", "FBSgN", "SBSgN"]
ORIENTAL_PLATE = Coins(7)

ORIENTAL = Street(
    5, "AsianCafe_",
    named_dishes(ORIENTAL_NAMES, 189,
                 {"T": [ingredient(0, "Tofu"), station(3, "Tofu Pans")],
                  "F": [ingredient(1, "Fish"), station(4, "Fish Pans")],
                  "S": [ingredient(2, "Steak"), station(6, "Steak Pans")],
                  "B": ingredient(3, "Bok Choy"), "Sg": ingredient(4, "Soy Gravy"), "N": ingredient(5, "Noodles")},
                 [station(1, "Plate Places"), ORIENTAL_PLATE])
    + [Item(213, "GreanTea", [station(0, "Green Tea Dispensers"), product(0, "Green Tea")], drink=True),
       Item(214, "Dumpling", [station(5, "Stew Pot"), product(1, "Dumplings")])],
)


# The barbecue street. A pork chop grilled on a grill (appliance 0) is laid
# on a plate slot (appliance 1) with grilled corn or grilled zucchini and
# bread; the sides (mashed potato, hush puppies, bread, baked beans) go on a
# side tray (appliance 3). A plate starts from the plates' preparation time
# (appliance 2), a tray from the trays' (appliance 3), and each adds the
# price of every food on it. Mac and cheese comes from its oven (appliance 5)
# and may take a root beer, a corn dog from its fryer (appliance 6) and may
# take grilled zucchini: they pay their foods only. The root beer from its
# dispensers (appliance 4) is priced as its ingredient row; the merchandise
# lies on the counter from its stocks and is its products' prices; the key
# lime pie is asked for at run time. Level 1's lesson serves mashed potato to
# its first customer and a pork chop to the second; the mac-and-cheese and
# corn-dog lessons wait for a mac and cheese with root beer and a corn dog
# with zucchini.
BBQ_PORK_CHOP = [ingredient(0, "Pork Chops"), station(0, "Grills"), station(1, "Plate Slots"),
                 base_price_time(2, "Plates")]
BBQ_TRAY = [station(3, "Side Trays"), base_price_time(3, "Side Trays")]
BBQ_ROOT_BEER = [ingredient(4, "Root Beer"), station(4, "Root Beer Dispensers")]
BBQ_MAC = [ingredient(6, "Mac and Cheese"), station(5, "Mac and Cheese Oven")]
BBQ_CORN_DOG = [ingredient(9, "Corn Dog"), station(6, "Corn Dog Fryer")]
BBQ_CORN, BBQ_ZUCCHINI = ingredient(3, "Grilled Corn"), ingredient(5, "Grilled Zucchini")
BBQ_BREAD = ingredient(7, "Artisan Bread")
BBQ_MASH, BBQ_PUPPIES, BBQ_BEANS = ingredient(1, "Mashed Potato"), ingredient(2, "Hush Puppies"), ingredient(8, "Baked Beans")

BBQ = Street(
    6, "BBQ_",
    [Item(216, "Pc", BBQ_PORK_CHOP),
     Item(217, "Mp", BBQ_TRAY + [BBQ_MASH]),
     Item(218, "Hp", BBQ_TRAY + [BBQ_PUPPIES]),
     Item(219, "Cd", BBQ_CORN_DOG),
     Item(220, "Rb", BBQ_ROOT_BEER, drink=True),
     Item(221, "Mc", BBQ_MAC),
     Item(222, "PcGc", BBQ_PORK_CHOP + [BBQ_CORN]),
     Item(223, "PcGz", BBQ_PORK_CHOP + [BBQ_ZUCCHINI]),
     Item(224, "PcB", BBQ_PORK_CHOP + [BBQ_BREAD]),
     Item(225, "MpHp", BBQ_TRAY + [BBQ_MASH, BBQ_PUPPIES]),
     Item(226, "MpBb", BBQ_TRAY + [BBQ_MASH, BBQ_BEANS]),
     Item(227, "MpB", BBQ_TRAY + [BBQ_MASH, BBQ_BREAD]),
     Item(228, "HpBb", BBQ_TRAY + [BBQ_PUPPIES, BBQ_BEANS]),
     Item(229, "HpB", BBQ_TRAY + [BBQ_PUPPIES, BBQ_BREAD]),
     Item(230, "BBb", BBQ_TRAY + [BBQ_BREAD, BBQ_BEANS]),
     Item(231, "CdGz", BBQ_CORN_DOG + [BBQ_ZUCCHINI]),
     Item(232, "RbMc", BBQ_MAC + BBQ_ROOT_BEER),
     Item(233, "PcGzB", BBQ_PORK_CHOP + [BBQ_ZUCCHINI, BBQ_BREAD]),
     Item(234, "PcGcB", BBQ_PORK_CHOP + [BBQ_CORN, BBQ_BREAD]),
     Item(235, "MpHpBb", BBQ_TRAY + [BBQ_MASH, BBQ_PUPPIES, BBQ_BEANS]),
     Item(236, "MpHpB", BBQ_TRAY + [BBQ_MASH, BBQ_PUPPIES, BBQ_BREAD]),
     Item(237, "MpBbB", BBQ_TRAY + [BBQ_MASH, BBQ_BEANS, BBQ_BREAD]),
     Item(238, "HpBbB", BBQ_TRAY + [BBQ_PUPPIES, BBQ_BEANS, BBQ_BREAD]),
     Item(239, "MpHpBbB", BBQ_TRAY + [BBQ_MASH, BBQ_PUPPIES, BBQ_BEANS, BBQ_BREAD]),
     Item(241, "Lollipop", [Supply(), product(1, "Lollipop")]),
     Item(242, "Mugs", [Supply(), product(2, "Mugs")]),
     Item(243, "CottonCandy", [Supply(), product(3, "Cotton Candy")]),
     Item(244, "Caps", [Supply(), product(4, "Caps")])],
    lesson_orders={1: [217, 216], 9: [232], 17: [231]},
)

STREETS.update({4: SANDWICH, 5: ORIENTAL, 6: BBQ})


# The breakfast street: an egg, bacon or a sausage fried in its own pans
# (egg pans appliance 1, bacon pans 5, sausage pans 7) is laid on a plate set
# out on a slab (appliance 2) with any of fried tomatoes, toast and baked
# beans. A plate starts from the plate's capacity (appliance 3, the price a
# plate set out is given) and adds the price of every food on it. The orange
# juice comes from its dispensers (appliance 0) and is priced as product 2,
# the pancake from the pancake station (appliance 6) as product 1; the danish
# pastry is asked for at run time. The catalogue spells the last sausage
# plate's tomatoes "ft".
BREAKFAST_NAMES = ["E", "B", "Ss", "EFt", "ETt", "EBn", "EFtTt", "EFtBn", "EBnTt", "EFtTtBn", "BFt", "BTt", "BBn",
                   "BFtTt", "BFtBn", "BBnTt", "BFtTtBn", "SsFt", "SsTt", "SsBn", "SsFtTt", "SsFtBn", "SsBnTt",
                   "SsftTtBn"]
BREAKFAST_TOMATOES = ingredient(1, "Fried Tomatoes")

BREAKFAST = Street(
    7, "Breakfast_",
    named_dishes(BREAKFAST_NAMES, None,
                 {"E": [ingredient(0, "Egg"), station(1, "Egg Pans")],
                  "B": [ingredient(3, "Bacon"), station(5, "Bacon Pans")],
                  "Ss": [ingredient(4, "Sausage"), station(7, "Sausage Pans")],
                  "Ft": BREAKFAST_TOMATOES, "ft": BREAKFAST_TOMATOES, "Tt": ingredient(2, "Toast"),
                  "Bn": ingredient(5, "Baked Beans")},
                 [station(2, "Plates"), base_price(3, "Plate")],
                 ids=[245, 246, 247] + list(range(250, 271)))
    + [Item(248, "Orangejuice", [station(0, "Orange Juice Dispensers"), product(2, "Orange Juice")], drink=True),
       Item(249, "PanCake", [station(6, "Pancake Station"), product(1, "Pancake")])],
)


# The waffle street: a waffle from the waffle maker (appliance 1), an ice
# cream, or both, dressed with one syrup on the waffle slab and moved to a
# plate on a plate place (appliance 3), where any of banana, strawberries
# and blackberries go on top. A plate starts from the plates' capacity
# (appliance 2, the plate price) and adds the price of every food on it. The
# red-velvet hot chocolate comes from its dispensers (appliance 0) as
# product 0; the two milkshakes stand ready on the counter and are their
# products' prices; the cupcake is asked for at run time. Level 1's lesson
# serves a waffle with chocolate syrup, level 15's a waffle with ice cream and
# strawberry syrup, level 25's (the dome plates) an ice cream with blueberry
# syrup.
WAFFLE_NAMES = [base + syrup + fruit for base in ("W", "I", "WI") for syrup in ("Chs", "Bs", "Ms", "Ss")
                for fruit in ("", "B", "Str", "Bb", "BStr", "BBb", "StrBb", "BStrBb")]

WAFFLE = Street(
    8, "Waffle_",
    named_dishes(WAFFLE_NAMES, 272,
                 {"W": [ingredient(0, "Waffle"), station(1, "Waffle Maker")], "I": ingredient(7, "Ice Cream"),
                  "Chs": ingredient(1, "Chocolate Syrup"), "Ss": ingredient(5, "Strawberry Syrup"),
                  "Ms": ingredient(6, "Maple Syrup"), "Bs": ingredient(8, "Blueberry Syrup"),
                  "B": ingredient(2, "Banana"), "Str": ingredient(3, "Strawberry"), "Bb": ingredient(4, "Blackberry")},
                 [base_price(2, "Plates"), station(3, "Plate Places")])
    + [Item(368, "RedVelvetHotChocolate", [station(0, "Red Velvet Dispensers"), product(0, "Red Velvet Hot Chocolate")],
            drink=True),
       Item(369, "Vanila_MilkShake", [Supply(), product(1, "Vanilla Milkshake")]),
       Item(370, "Chocolate_MilkShake", [Supply(), product(2, "Chocolate Milkshake")])],
    lesson_orders={1: [272], 15: [360], 25: [312]},
)


# The ice-cream street: a candy-floss cone from the candy-floss maker
# (appliance 1) is filled with one flavour at the ice-cream maker (appliance
# 0; lavender, raspberry, caramel and matcha) and takes toppings (sour patch,
# toffee popcorn, wafer cigar, crystallized flower, chocolate candy); it pays
# the price of the cone and of every piece in it. The street's ingredient
# rows are not in id order. The three smoothies come from the smoothie
# dispensers (appliance 3), each its product's price; the cake pop is asked
# for at run time. Level 1's lesson serves a lavender ice cream with sour
# patch.
ICECREAM_NAMES = [
    "LSp", "L", "R", "RSp", "LTp", "RSpTp", "RTp", "LSpTp", "CWc", "LTpWc", "CSp", "RWc", "C", "RTpWc", "RSpTpWc",
    "LSpWc", "CSpTpWc", "CTp", "LWc", "RSpWc", "CSpWc", "CTpWc", "LSpTpWc", "M", "MWc", "MSpTp", "MCc", "RTpCc",
    "LWcCc", "RWcCc", "MSpCc", "RCc", "MWcCc", "LSpWcCc", "LSpCc", "MSp", "RWcCf", "MTpCc", "RCf", "RTpCf", "RSpCf",
    "MCf", "LTpCf", "MWcCcCf", "RCcCf", "LTpWcCc", "LSpCf", "CWcCf", "RSpCc", "CCf", "MSpCf", "RSpWcCf", "CSpCf",
    "CSpWcCf", "LSpWcCf", "MCfCc", "RTpCfCc", "LWcCf", "LCf", "CSpTp", "LCfCc", "MWcCf", "CTpCf", "MTpCf", "MSpWc",
    "LCc", "LTpCc", "LSpCfCc", "LSpTpCc", "LSpTpCf", "LCfTpCc", "LCfWcCc", "CCc", "CSpCc", "CCfCc", "CTpCc", "CWcCc",
    "CSpCfCc", "CSpTpCf", "CSpTpCc", "CSpWcCc", "CCfCcTp", "CWcCfCc", "CTpWcCc", "RSpCfCc", "RSpTpCf", "RSpTpCc",
    "RSpWcCc", "RWcCfCc", "RTpWcCc", "MTp", "MTpWc", "MSpCfCc", "MSpTpCf", "MSpWcCf", "MSpTpCc", "MSpWcCc", "MSpTpWc",
    "MTpCfCc", "MTpWcCc"]
ICECREAM_SMOOTHIES = {376: (0, "Spearmint Smoothie", "SpearmintSmoothie"), 396: (1, "Rose Smoothie", "RoseSmoothie"),
                      419: (2, "Forest Berry Smoothie", "ForestBerrySmoothie")}

ICECREAM = Street(
    9, "Icecream_",
    named_dishes(ICECREAM_NAMES, None,
                 {"L": ingredient(1, "Lavender"), "R": ingredient(3, "Raspberry"), "C": ingredient(5, "Caramel"),
                  "M": ingredient(7, "Matcha"), "Sp": ingredient(2, "Sour Patch"),
                  "Tp": ingredient(4, "Toffee Popcorn"), "Wc": ingredient(6, "Wafer Cigar"),
                  "Cf": ingredient(9, "Crystallized Flower"), "Cc": ingredient(8, "Chocolate Candy")},
                 [ingredient(0, "Candy Floss Cone"), station(0, "Ice Cream Maker"), station(1, "Candy Floss Maker")],
                 ids=[p for p in range(372, 475) if p not in ICECREAM_SMOOTHIES])
    + [Item(p, catalogue_name, [station(3, "Smoothie Dispensers"), product(entry, row_name)], drink=True)
       for p, (entry, row_name, catalogue_name) in sorted(ICECREAM_SMOOTHIES.items())],
    lesson_orders={1: [372]},
)

STREETS.update({7: BREAKFAST, 8: WAFFLE, 9: ICECREAM})


# The bubble-tea street: a glass set out on the counter (appliance 2) is
# filled with one of six juices, each from its own juice maker (appliance 0),
# and takes any of boba from the boba steamer (appliance 3), whipped cream
# and fruit garnish. A drink starts from the glasses' capacity (appliance 1,
# the glass price) and adds the price of every juice and topping in it; the
# boba earns nothing of its own. The merchandise (balloon, cups, lollipop,
# popcorn) lies on the counter from its stocks and the pretzel comes from
# the pretzel oven (appliance 4), each its product's price; the fortune
# cookies are asked for at run time. Level 1's lesson serves a lime-matcha tea
# with boba and whipped cream.
BUBBLETEA_NAMES = [
    "Lmch", "LmchWcr", "LmchBoba", "LmchFGs", "LmchBobaWcr", "LmchWcrFGs", "LmchBobaFGs", "LmchBobaWcrFGs"] + [
    flavour + extra for flavour in ("Tlv", "Cvl", "Mpf", "Bbr", "Strrs")
    for extra in ("", "Boba", "Wcr", "FGs", "BobaWcr", "WcrFGs", "BobaFGs",
                  "BobaWcrFG" if flavour in ("Bbr", "Strrs") else "BobaWcrFGs")]
BUBBLETEA_JUICES = station(0, "Juice Makers")
BUBBLETEA_MERCHANDISE = {524: (0, "Balloon", "Baloon"), 525: (1, "Cups", "Cups"),
                         526: (2, "Lollipop", "BubbleteaLolipop"), 527: (4, "Popcorn", "Popcorn")}

BUBBLETEA = Street(
    10, "BubbleTea_",
    named_dishes(BUBBLETEA_NAMES, 476,
                 {"Lmch": [ingredient(1, "Lime and Matcha"), BUBBLETEA_JUICES],
                  "Tlv": [ingredient(2, "Taro and Lavender"), BUBBLETEA_JUICES],
                  "Cvl": [ingredient(3, "Coconut and Vanilla"), BUBBLETEA_JUICES],
                  "Mpf": [ingredient(4, "Mango and Passion Fruit"), BUBBLETEA_JUICES],
                  "Bbr": [ingredient(6, "Blackberry and Blueberry"), BUBBLETEA_JUICES],
                  "Strrs": [ingredient(7, "Strawberry and Raspberry"), BUBBLETEA_JUICES],
                  "Boba": station(3, "Boba Steamer"), "Wcr": ingredient(0, "Whipped Cream"),
                  "FGs": ingredient(5, "Fruit Garnish"), "FG": ingredient(5, "Fruit Garnish")},
                 [base_price(1, "Glasses"), station(2, "Counter")])
    + [Item(p, catalogue_name, [Supply(), product(entry, row_name)])
       for p, (entry, row_name, catalogue_name) in sorted(BUBBLETEA_MERCHANDISE.items())]
    + [Item(528, "Pretzel", [station(4, "Pretzel Oven"), product(3, "Pretzel")])],
    lesson_orders={1: [480]},
)


# The fish-and-chips street: a cod dipped in a beer-batter bowl (appliance
# 4) is fried in a cod fryer (appliance 3) and laid on a plate set out on a
# plate place (appliance 2) with any of ketchup, hand-cut chips from the
# chips fryer (appliance 5), mustard and mushy beans. A plate starts from the
# plates' capacity (appliance 1, the plate price) and adds the price of every
# food on it. The cider comes from its dispensers (appliance 0) as product 0,
# the crumpet from the crumpet pan (appliance 7) as product 1; the cherry
# tart is asked for at run time. Level 1's lesson serves a cod alone.
FISHANDCHIPS_NAMES = ["Cod", "CodKp", "CodHcp", "CodMd", "CodMbns", "CodKpHcp", "CodKpMd", "CodKpMbns", "CodHcpMd",
                      "CodHcpMbns", "CodMdMbns", "CodKpHcpMd", "CodKpHcpMbns", "CodKpMdMbns", "CodHcpMdMbns",
                      "CodKpHcpMdMbns"]

FISHANDCHIPS = Street(
    11, "FishAndChips_",
    named_dishes(FISHANDCHIPS_NAMES, 531,
                 {"Cod": [ingredient(1, "Cod"), station(3, "Cod Fryers"), station(4, "Beer Batter Bowls")],
                  "Kp": ingredient(0, "Ketchup"), "Hcp": [ingredient(2, "Hand-Cut Chips"), station(5, "Chips Fryer")],
                  "Md": ingredient(3, "Mustard"), "Mbns": ingredient(4, "Mushy Beans")},
                 [base_price(1, "Plates"), station(2, "Plate Places")])
    + [Item(547, "Crumpet", [station(7, "Crumpet Pan"), product(1, "Crumpet")]),
       Item(548, "Cider", [station(0, "Cider Dispensers"), product(0, "Cider")], drink=True)],
    lesson_orders={1: [531]},
)


# The alpine street: a dish is laid on a plate set out on a counter place
# (appliance 2): a sausage from the sausage maker (appliance 1) grilled in a
# sausage pan (appliance 0) in a pretzel bun, or a rosti fried in a rosti pan
# (appliance 5), with any of ketchup, mustard sauce, sauerkraut and curry
# sauce; the potato skins come from the potato oven (appliance 4) on their
# own plates and take any of ketchup, mustard sauce and curry sauce. Every
# plate starts from the plates' capacity (appliance 3, the plate price) and
# adds the price of every food on it; the cheese melted on a rosti is not
# part of the dish. The Schorle and the chocolate fondue stand ready on their
# stations and are their products' prices; the black-forest cake is asked
# for at run time. Level 1's lesson serves a sausage in a pretzel bun with
# ketchup, level 12's (the rosti) a rosti.
ALPINE_NAMES = (
    ["Ros" + s for s in ("", "Ket", "Mus", "Sau", "CurS", "KetMus", "KetSau", "KetCurS", "MusSau", "MusCurS",
                         "SauCurS", "KetMusSau", "KetMusCurS", "KetSauCurS", "MusSauCurS", "KetMusSauCurS")]
    + ["Pre" + s for s in ("", "Ket", "Mus", "Sau", "CurS", "KetMus", "KetSau", "KetCurS", "MusSau", "MusCurS",
                           "SauCurS", "KetMusSau", "KetMusCurS", "KetSauCurS", "MusSauCurS", "KetMusSauCurS")])
ALPINE_POTATO_NAMES = ["PotS", "PotSKet", "PotSMus", "PotSCurS", "PotSKetMus", "PotSMusCurS", "PotSKetCurS",
                       "PotSKetMusCurS"]
ALPINE_PLATE = base_price(3, "Plates")
ALPINE_SAUCES = {"Ket": ingredient(3, "Ketchup"), "Mus": ingredient(4, "Mustard Sauce"),
                 "CurS": ingredient(8, "Curry Sauce")}

ALPINE = Street(
    12, "AlpineStreet_",
    named_dishes(ALPINE_NAMES, 550,
                 dict(ALPINE_SAUCES,
                      Ros=[ingredient(6, "Rosti"), station(5, "Rosti Pans")],
                      Pre=[ingredient(0, "Sausage"), ingredient(1, "Pretzel Bun"), station(0, "Sausage Pans"),
                           station(1, "Sausage Maker")],
                      Sau=ingredient(5, "Sauerkraut")),
                 [ALPINE_PLATE, station(2, "Counter Places")])
    + named_dishes(ALPINE_POTATO_NAMES, 582,
                   dict(ALPINE_SAUCES, PotS=[ingredient(2, "Potato Skins"), station(4, "Potato Oven")]),
                   [ALPINE_PLATE])
    + [Item(590, "Fon", [Supply(), product(1, "Chocolate Fondue")]),
       Item(591, "Sho", [Supply(), product(0, "Schorle")], drink=True)],
    lesson_orders={1: [567], 12: [550]},
    # No lesson shows the potato oven, a grey box that shows no potato until
    # it is switched on: the first three levels order the taught bratwurst.
    unshown_stations={"Potato Oven": 4},
)

STREETS.update({10: BUBBLETEA, 11: FISHANDCHIPS, 12: ALPINE})


# The tapas street: calamari fried in a calamari pan (appliance 0) or chorizo
# in a chorizo pan (appliance 7) is laid on a plate set out on a serving slab
# (appliance 4) with any of marinated olives, lemon slices and chilli aioli
# and one of patatas bravas (from their pans, appliance 1) and padron peppers
# (from theirs, appliance 10). The croquettes come from the croquette fryer
# (appliance 11) on plates of their own and take bechamel sauce. Every plate
# starts from the plates' capacity (appliance 3, the plate price) and adds the
# price of every food on it. The four Frescas come from their dispensers
# (appliances 2, 5, 8, 9) as products 0 to 3; the tres leches cake is asked
# for at run time. No lesson of this street waits for an order.
TAPAS_PLATE = base_price(3, "Plates")
TAPAS_SIDES = {"Mo": ingredient(2, "Marinated Olives"), "Ls": ingredient(3, "Lemon Slice"),
               "Ca": ingredient(6, "Chilli Aioli"),
               "Pb": [ingredient(1, "Patatas Bravas"), station(1, "Patatas Bravas Pans")],
               "Pp": [ingredient(5, "Padron Peppers"), station(10, "Padron Pepper Pans")]}
TAPAS_SIDE_NAMES = ["", "Mo", "Pb", "Pp", "Ca", "Ls", "MoLs", "MoCa", "MoPb", "MoPp", "CaLs", "CaPb", "CaPp", "PbLs",
                    "PpLs", "MoPbLs", "MoPpLs", "CaPbLs", "CaPpLs", "MoCaPb", "MoCaLs", "MoCaPp", "MoCaPbLs",
                    "MoCaPpLs"]
TAPAS_FRESCAS = [(643, "CucumberFresca", 0, "Cucumber Fresca", 2, "Cucumber Fresca Dispenser"),
                 (644, "PineapleFresca", 1, "Pineapple Fresca", 5, "Pineapple Fresca Dispenser"),
                 (645, "TamarindFresca", 2, "Tamarind Fresca", 8, "Tamarind Fresca Dispenser"),
                 (646, "WatermelonFresca", 3, "Watermelon Fresca", 9, "Watermelon Fresca Dispenser")]

TAPAS = Street(
    13, "TapasStreet_",
    named_dishes(["C" + s for s in TAPAS_SIDE_NAMES] + ["Ch" + s for s in TAPAS_SIDE_NAMES], 593,
                 dict(TAPAS_SIDES, C=[ingredient(0, "Calamari"), station(0, "Calamari Pans")],
                      Ch=[ingredient(4, "Chorizo"), station(7, "Chorizo Pans")]),
                 [TAPAS_PLATE, station(4, "Table Top")])
    + named_dishes(["Cr", "CrBs"], 641,
                   {"Cr": [ingredient(8, "Croquette"), station(11, "Croquette Fryer")],
                    "Bs": ingredient(7, "Bechamel Sauce")},
                   [TAPAS_PLATE])
    + [Item(p, catalogue_name, [station(a, dispenser), product(k, row_name)], drink=True)
       for p, catalogue_name, k, row_name, a, dispenser in TAPAS_FRESCAS],
)


# The space street, thirty levels: a star steak grilled on the star-steak
# grill (appliance 1), a grilled space crab on the crab pans (appliance 5,
# pans 4 on) or an astro burrito on the burrito pans (appliance 6, pans 8 on)
# is laid on a plate set out on a plate slot (appliance 0) with any of rance
# sauce, space salad and white rice with chopsticks. A plate starts from the
# space plates' capacity (appliance 3, the plate price) and adds the price of
# every food on it. The space kabab comes from the stew pot (appliance 7) as
# product 1, the neutron zing from its dispensers (appliance 2) as product 0;
# the tessaract churros are asked for at run time. Level 1's lesson serves a
# star steak alone.
SPACE_NAMES = [main + s for main in ("Ss", "Gsc", "Ab")
               for s in ("", "Rs", "Sal", "Wr", "RsSal", "RsWr", "WrSal" if main != "Ss" else "SalWr", "RsSalWr")]

SPACE = Street(
    14, "SpaceStreet_",
    [Item(648, "spaceKabab", [station(7, "Space Kabab Stew Pot"), product(1, "Space Kabab")]),
     Item(649, "neutronZing", [station(2, "Neutron Zing Dispensers"), product(0, "Neutron Zing")], drink=True)]
    + named_dishes(SPACE_NAMES, 650,
                   {"Ss": [ingredient(0, "Star Steak"), station(1, "Star Steak Grill")],
                    "Gsc": [ingredient(1, "Grilled Space Crab"), station(5, "Grilled Space Crab Grill", first_slot=4)],
                    "Ab": [ingredient(2, "Astro Burrito"), station(6, "Astro Burrito Grill", first_slot=8)],
                    "Rs": ingredient(3, "Rance Sauce"), "Sal": ingredient(4, "Space Salad"),
                    "Wr": ingredient(5, "White Rice with Chopsticks")},
                   [base_price(3, "Space Plates"), station(0, "Plate Slots")]),
    lesson_orders={1: [650]},
    levels=SPACE_STREET_LEVELS,
)


# The ramen street: noodles boiled in a noodle pan (appliance 0) go into a
# ramen bowl (appliance 1) the broth pot has filled, with boiled eggs or nori
# and katsu; a bowl starts from the broth pot's preparation time (appliance
# 2). A tray (appliance 3) takes any of onigiri, egg rolls, katsu and soy
# sauce and starts from the trays' preparation time. Gyoza come from the
# gyoza oven (appliance 5) on their own plates and take a kombucha tea from
# its dispensers (appliance 4); takoyaki from the takoyaki fryer (appliance 6)
# take nori; those plates start from nothing. Every dish adds the price of
# every food on it. A kombucha tea alone is its ingredient's price, the
# merchandise (chocolate sticks, kitsune mask, kawaii plushies, japanese fan)
# lies on the counter from its stocks at its product's price; the mochi is
# asked for at run time. Level 1's lesson serves an onigiri to the first
# customer and a bowl of noodles to the second; the gyoza lesson a gyoza with
# kombucha tea, the takoyaki lesson a takoyaki with nori, each on the level
# its dish unlocks.
RAMEN_KATSU = ingredient(7, "Katsu")
RAMEN_BOWL = [station(1, "Ramen Bowls"), base_price_time(2, "Broth Pot")]
RAMEN_TRAY = [station(3, "Trays"), base_price_time(3, "Trays")]
RAMEN_GYOZA = [ingredient(6, "Gyoza"), station(5, "Gyoza Oven")]
RAMEN_TAKOYAKI = [ingredient(9, "Takoyaki"), station(6, "Takoyaki Fryer")]
RAMEN_TEA = [ingredient(4, "Kombucha Tea"), station(4, "Kombucha Tea Dispensers")]
RAMEN_MERCHANDISE = [(700, "ChocolateSticks", 1, "Chocolate Sticks"), (701, "KitusneMask", 2, "Kitsune Mask"),
                     (702, "KawaiiPlushies", 3, "Kawaii Plushies"), (703, "JapaneseFan", 4, "Japanese Fan")]

RAMEN = Street(
    15, "RamenStreet_",
    named_dishes(["No", "NoBe", "NoNr", "NoKat", "NoNrKat", "NoBeKat"], None,
                 {"No": [ingredient(0, "Noodles"), station(0, "Noodle Pans")], "Be": ingredient(3, "Boiled Egg"),
                  "Nr": ingredient(5, "Nori"), "Kat": RAMEN_KATSU},
                 RAMEN_BOWL, ids=[675, 681, 682, 683, 692, 693])
    + named_dishes(["Og", "Er", "OgEr", "OgSs", "OgKat", "ErSs", "ErKat", "KatSs", "OgErSs", "OgErKat", "OgSsKat",
                    "ErSsKat", "OgErSsKat"], None,
                   {"Og": ingredient(1, "Onigiri"), "Er": ingredient(2, "Egg Rolls"), "Ss": ingredient(8, "Soy Sauce"),
                    "Kat": RAMEN_KATSU},
                   RAMEN_TRAY, ids=[676, 677, 684, 685, 686, 687, 688, 689, 694, 695, 696, 697, 698])
    + [Item(678, "Ty", RAMEN_TAKOYAKI), Item(690, "TyNr", RAMEN_TAKOYAKI + [ingredient(5, "Nori")]),
       Item(680, "Gy", RAMEN_GYOZA), Item(691, "KtGy", RAMEN_GYOZA + RAMEN_TEA),
       Item(679, "Kt", RAMEN_TEA, drink=True)]
    + [Item(p, catalogue_name, [Supply(), product(k, row_name)])
       for p, catalogue_name, k, row_name in RAMEN_MERCHANDISE],
    lesson_orders={1: [676, 675], 14: [691], 26: [690]},
)

STREETS.update({13: TAPAS, 14: SPACE, 15: RAMEN})


# The taco street: a hard-shell taco from the hard-shell makers (appliance 0)
# or a bowl taco from the bowl makers (appliance 5), both priced as the plain
# tortilla, is laid on a plate set out on the table top (appliance 3) and
# takes one of guacamole, salsa and refried beans, or cheese, and Mexican
# rice from the rice maker (appliance 6). A taco plate starts from the plates'
# capacity (appliance 4) and the table top's preparation time. Chips from the
# chips maker (appliance 1) start from its capacity, earn nothing themselves
# and take one of guacamole, salsa and refried beans. The empanada from its
# oven (appliance 7) is the empanada's price; the flan is asked for at run
# time. An order an empanada completes tips 2, not 4. Level 1's lessons serve
# a hard-shell taco with guacamole to the first customer and chips with
# guacamole to the second; the bowl-taco, rice and empanada lessons a bowl
# taco, a hard-shell taco with rice and an empanada on the levels they unlock.
TACO_SHELL = ingredient(0, "Plain Tortilla")
TACO_TOPPINGS = {"G": ingredient(1, "Guacamole"), "C": ingredient(2, "Cheese"), "S": ingredient(3, "Salsa"),
                 "Mr": [ingredient(4, "Mexican Rice"), station(6, "Mexican Rice Maker")],
                 "Rb": ingredient(6, "Refried Beans")}
TACO_NAMES = ["", "G", "C", "S", "Mr", "Rb", "GMr", "CMr", "SMr", "MrRb"]
TACO_EMPANADA = 727
EMPANADA_TIP = 2

TACO = Street(
    16, "TacoStreet_",
    named_dishes(["Hst" + n for n in TACO_NAMES] + ["Bwlt" + n for n in TACO_NAMES], 704,
                 dict(TACO_TOPPINGS, Hst=[TACO_SHELL, station(0, "Hard Shell Taco Maker")],
                      Bwlt=[TACO_SHELL, station(5, "Bowl Taco Maker")]),
                 [base_price(4, "Plates"), base_price_time(3, "Table Top"), station(3, "Table Top")])
    + named_dishes(["ChpG", "ChpS", "ChpRb"], 724, dict(TACO_TOPPINGS, Chp=[]),
                   [base_price(1, "Tortilla Chips Maker"), station(1, "Tortilla Chips Maker")])
    + [Item(TACO_EMPANADA, "Empanada", [ingredient(5, "Empanada"), station(7, "Empanada Oven")])],
    lesson_orders={1: [705, 724], 7: [714], 14: [708], 18: [TACO_EMPANADA]},
    tip=lambda items: EMPANADA_TIP if TACO_EMPANADA in items else TIP_PER_CUSTOMER,
)


# The tandoor street: naan baked in the clay oven (appliance 0) and cut in a
# naan slicer (appliance 1), or a tandoori chicken baked in the clay oven, is
# laid on a serving plate on the tabletop (appliance 3) with any of butter
# chicken, raita and biriyani; a plate earns the price of every food on it.
# The mango lassi comes from its maker (appliance 2) as product 1; the carrot
# halwa is asked for at run time. Level 1's lesson serves a plain naan, the
# tandoori-chicken lesson a plain tandoori chicken on the level it unlocks.
TANDOOR_NAMES = ["N", "NBc", "NRa", "NBi", "NBiRa", "NBcRa", "NBiBc", "NBiRaBc",
                 "Tc", "TcBc", "TcRa", "TcBi", "TcBiBc", "TcBcRa", "TcBiRa", "TcBcBiRa"]

TANDOOR = Street(
    17, "TandoorStreet_",
    named_dishes(TANDOOR_NAMES, 729,
                 {"N": [ingredient(0, "Naan"), station(0, "Clay Oven"), station(1, "Naan Slicer")],
                  "Tc": [ingredient(1, "Tandoori Chicken"), station(0, "Clay Oven")],
                  "Bc": ingredient(2, "Butter Chicken"), "Ra": ingredient(3, "Raita"), "Bi": ingredient(4, "Biriyani")},
                 [station(3, "Tabletop"), station(4, "Serving Plates")])
    + [Item(745, "Ml", [station(2, "Mango Lassi Maker"), product(1, "Mango Lassi")], drink=True)],
    lesson_orders={1: [729], 9: [737]},
)


# The Brazil street: broth, pork and beans are mixed in a prep pan (the prep
# table, appliance 4) and cooked on the stove (appliance 3) into a feijoada,
# which earns the three's prices; it is laid on a plate on the tabletop
# (appliance 2) with any of orange slices, acaraje with vatapa from the
# acaraje fryer (appliance 5, priced as the vatapa), salsa and chard. A plate
# starts from the plates' capacity (appliance 1). The one-pot shrimp comes
# from the induction cooker (appliance 7) as product 1, the lemonade from its
# dispensers (appliance 0) as product 0; the papaya cream is asked for at run
# time. The lessons serve a feijoada with orange slices (level 1), one with
# acaraje (level 3) and a one-pot shrimp (level 13).
BRAZIL_SIDES = ["", "Os", "Vt", "Sl", "Ch", "OsVt", "OsSl", "OsCh", "VtSl", "VtCh", "SlCh", "OsVtSl", "OsVtCh",
                "OsSlCh", "VtSlCh", "OsVtSlCh"]
BRAZIL_FEIJOADA = [ingredient(1, "Broth"), ingredient(2, "Pork"), ingredient(3, "Beans"), station(3, "Stove"),
                   station(4, "Prep Table")]

BRAZIL = Street(
    18, "BrazilStreet_",
    # The catalogue spells the feijoada with acaraje and salsa "PBVtSl".
    named_dishes(["PBVtSl" if s == "VtSl" else "Pb" + s for s in BRAZIL_SIDES], 751,
                 {"Pb": BRAZIL_FEIJOADA, "PB": BRAZIL_FEIJOADA, "Os": ingredient(0, "Orange slices"),
                  "Vt": [ingredient(5, "Vatapa"), station(5, "Acaraje Fryer")], "Sl": ingredient(6, "Salsa"),
                  "Ch": ingredient(7, "Chard")},
                 [base_price(1, "Plates"), station(2, "Tabletop")])
    + [Item(767, "Ps", [station(7, "Induction Cooker"), product(1, "One Pot Shrimp")]),
       Item(768, "Le", [station(0, "Lemonade Dispenser"), product(0, "Lemonade")], drink=True)],
    lesson_orders={1: [752], 3: [753], 13: [767]},
)

STREETS.update({16: TACO, 17: TANDOOR, 18: BRAZIL})


# The popcorn street: popcorn from the popcorn maker (appliance 1) is mixed in
# the mixing bowl with one of the lime, strawberry, pineapple and blueberry
# syrups and the chocolate ganache, poured into a paper bag on a bag place
# (the counter, appliance 3) and topped with any of pretzel, Oreo and
# umbrella. A bag earns the paper bags' (appliance 2) preparation time and,
# as the kitchen adds it up, the mixing bowl's price when the bag gets no
# topping after the popcorn went in (the bowl prices its syrups by its own
# entries: blueberry as the pretzel's row, pineapple as the Oreo's, the
# ganache as the umbrella's) or the rows of everything in the bag when one
# goes on after it; a level counts the lesser. A bag without popcorn cannot be
# mixed, so it is never ordered. The cola comes from its machine (appliance 0)
# as product 0, the menthe and cassis ice creams from their stands as products
# 1 and 2; the caramel popcorn brownie is asked for at run time. The lessons
# serve lime popcorn with pretzels (level 1), strawberry popcorn with the
# ganache (level 15) and a menthe ice cream (level 18).
POPCORN_LETTERS = {"R": ingredient(0, "Popcorn"), "A": ingredient(1, "Lime Sugar"), "S": ingredient(2, "Pretzel"),
                   "W": ingredient(3, "Oreo"), "U": ingredient(4, "Strawberry Sugar"), "G": ingredient(5, "Umbrella"),
                   "M": ingredient(6, "Pineapple Sugar"), "E": ingredient(7, "Chocolate Ganache"),
                   "C": ingredient(8, "Blueberry Sugar")}
# The mixing bowl's price entries by ingredient position.
POPCORN_BOWL_ENTRY = {0: 0, 1: 1, 8: 2, 6: 3, 4: 4, 7: 5}
POPCORN_BAGS = 2


def popcorn_price(item, rows):
    bags = rows["appliance"][POPCORN_BAGS].times[0]
    prices = rows["ingredient"]
    inside = [p.index for p in item.parts if p and p.kind == "ingredient"]
    mixed = [i for i in inside if i in POPCORN_BOWL_ENTRY]
    bowl = sum(prices[POPCORN_BOWL_ENTRY[i]].prices[0] for i in mixed)
    if len(mixed) == len(inside):
        return bags + bowl
    return bags + min(bowl, sum(prices[i].prices[0] for i in inside))


POPCORN_TOPPED = ["", "S", "W", "G", "SW", "SG", "WG", "SWG"]


def popcorn_dish_names():
    """The bags in id order: popcorn with each syrup, the ganache with the
    blueberry syrup alone, then popcorn with each syrup and the ganache; each
    with every choice of toppings."""
    names = []
    for y in ["A", "C", "M", "U"]:
        names += ["R" + y + t for t in POPCORN_TOPPED]
    names += ["EC" + t for t in POPCORN_TOPPED]
    for y in ["A", "C", "M", "U"]:
        names += ["R" + y + "E" + t for t in POPCORN_TOPPED]
    return names


def popcorn_spelling(name):
    """The catalogue's name of a mix with the ganache: "RAE", "RECS", "RMEW" ...
    (blueberry after the ganache), the mixes with every topping spelt with the
    ganache second ("REASWG")."""
    if "E" not in name or name.startswith("EC"):
        return name
    syrup, toppings = name[1], name[3:]
    if toppings == "SWG":
        return "RE" + syrup + "SWG"
    return ("REC" if syrup == "C" else "R" + syrup + "E") + toppings


POPCORN_BAG = [station(1, "Popcorn Machine"), station(3, "Counter"), base_price_time(POPCORN_BAGS, "Paper Bags")]
POPCORN = Street(
    19, "PopcornStreet_",
    [Item(it.product_id, it.name, ([NO_STATION] if it.name.startswith("EC") else []) + it.parts)
     for it in named_dishes([popcorn_spelling(n) for n in popcorn_dish_names()], 770, POPCORN_LETTERS, POPCORN_BAG)]
    + [Item(842, "T", [station(0, "Cola Machine"), product(0, "Cola")], drink=True),
       Item(843, "O", [product(1, "Menthe Ice Cream"), Supply()]),
       Item(844, "K", [product(2, "Cassis Ice Cream"), Supply()])],
    lesson_orders={1: [771], 15: [834], 18: [843]},
    price=lambda item, rows: popcorn_price(item, rows) if item.product_id < 842 else item.price,
)


# The donut street: donut batter is cut in a donut cutter (appliance 4) and
# fried in the donut maker (appliance 3), then laid on a plate on the tabletop
# (appliance 2) with any of sprinkles, a mug of hot chocolate from its
# dispenser (appliance 5), marshmallow and macaron; a plate starts from the
# plates' capacity (appliance 1) and earns the price of everything on it, the
# batter too. The donut holes come from their fryer (appliance 7) as product
# 1, the strawberry smoothie from its dispensers (appliance 0) as product 0;
# the cheesecake bars are asked for at run time. The lessons serve a donut
# with sprinkles (level 1), one with sprinkles and hot chocolate (level 3) and
# the donut holes (level 13).
DONUT_TOPPINGS = ["", "S", "Hc", "M", "Mn", "SHc", "SM", "SMn", "HcM", "HcMn", "MMn", "SHcM", "SHcMn", "SMMn",
                  "HcMMn", "SHcMMn"]

DONUT = Street(
    20, "DonutStreet_",
    # The catalogue spells the donut with hot chocolate and macaron "DbHcMm".
    named_dishes(["DbHcMm" if t == "HcMn" else "Db" + t for t in DONUT_TOPPINGS], 973,
                 {"Db": ingredient(1, "Donut Batter"), "S": ingredient(0, "Sprinkles"),
                  "Hc": [ingredient(2, "Hot Chocolate"), station(5, "Hot Chocolate Dispenser")],
                  "M": ingredient(3, "Marshmallow"), "Mn": ingredient(4, "Macaron"), "Mm": ingredient(4, "Macaron")},
                 [base_price(1, "Plates"), station(2, "Tabletop"), station(3, "Donut Maker"),
                  station(4, "Donut Cutter")])
    + [Item(989, "DonutHoles", [station(7, "Donut Hole Fryer"), product(1, "Donut Holes")]),
       Item(990, "StrawberrySmoothie", [station(0, "Smoothie Dispenser"), product(0, "Strawberry Smoothie")],
            drink=True)],
    lesson_orders={1: [974], 3: [978], 13: [989]},
)

STREETS.update({19: POPCORN, 20: DONUT})


# The festival truck (street 24): fifteen levels of its own file, the same in
# every phase, won on hearts. It sells no upgrades: its appliances play at the
# level number's appliance level (0 for levels 1 to 4, 2 for 5 to 10, 3 from
# 11), which sets how many pans, plates, bowls, taps and roaster or fryer
# plates stand ready and how long the roaster and the fryer take; the pans
# cook and the taps fill at their level-0 times. Oxtail is cooked in a pan and
# laid on a main-dish plate with butter beans, jerk sauce or rice; the bowls
# take mannish water, callaloo, fish tea and rice, and open with the mannish
# water; the roaster's jerk fish may take a sorrel, the fryer's barbie fry a
# jerk sauce; the sorrel comes from the juicer taps; the sweets are handed
# over from their trays. The gizzada is not built by the kitchen. Lessons
# start with a customer leading with the oxtail, the oxtail with rice, the
# jerk fish with sorrel, the barbie fry with jerk sauce and the mannish water.
def festival_appliance_level(n):
    return 3 if n >= 11 else 2 if n >= 5 else 0


FESTIVAL_PLATE = [timed_station(0, "Frying Pans", "base"), station(1, "Main Dish Plates"),
                  base_price(2, "Plate Base Price"), ingredient(0, "Oxtail")]
FESTIVAL_BOWL = [station(3, "Bowls"), unlocked_with(ingredient(1, "Mannish Water"))]
FESTIVAL_SORREL = [timed_station(4, "Sorrel Juicer Taps", "base"), product(0, "Sorrel")]
FESTIVAL_JERK_FISH = [timed_station(5, "Jerk Fish Roaster", "appliance"), product(1, "Jerk Fish Roast")]
FESTIVAL_BARBIE_FRY = [timed_station(6, "Barbie Fryer", "appliance"), product(2, "Barbie Fry")]
FESTIVAL_SWEETS = [(6, "GF", 3, "Gummy Fish"), (7, "CS", 5, "Candy Sticks"), (8, "AK", 4, "Ackee"),
                   (9, "CM", 6, "Cherimoya")]

FESTIVAL = Street(
    24, "RVFCaribbean_",
    named_dishes(["OX", "OXBB", "OXJS", "OXR", "OXJSR", "OXBBR"], None,
                 {"OX": [], "BB": ingredient(3, "Butter Beans"), "JS": ingredient(4, "Jerk Sauce"),
                  "R": ingredient(5, "Rice")},
                 FESTIVAL_PLATE, ids=[0, 10, 11, 12, 21, 22])
    + named_dishes(["MW", "C", "MWC", "MWFT", "MWR", "CFT", "CR", "RFT", "MWCFT", "MWCR", "MWFTR", "CFTR", "MWCFTR"],
                   None,
                   {"MW": ingredient(1, "Mannish Water"), "C": ingredient(2, "Callaloo"),
                    "FT": ingredient(6, "Fish Tea"), "R": ingredient(5, "Rice")},
                   FESTIVAL_BOWL, ids=[1, 2, 13, 14, 15, 16, 17, 18, 23, 24, 25, 26, 27])
    + [Item(3, "BF", FESTIVAL_BARBIE_FRY), Item(19, "BFJS", FESTIVAL_BARBIE_FRY + [ingredient(4, "Jerk Sauce")]),
       Item(5, "JFR", FESTIVAL_JERK_FISH), Item(20, "SJFR", FESTIVAL_JERK_FISH + FESTIVAL_SORREL),
       Item(4, "S", FESTIVAL_SORREL, drink=True),
       Item(28, "GZ", [NO_STATION])]
    + [Item(p, code, [Supply(), product(k, row_name)]) for p, code, k, row_name in FESTIVAL_SWEETS],
    levels=15,
    lesson_orders={1: [0, 12], 4: [20], 6: [19], 7: [1]},
    appliance_level=festival_appliance_level,
    hearts=True,
    own_file=("RVFCityLevelData.txt", "RVFServerData.txt"),
)

STREETS.update({24: FESTIVAL})


def three_star_target(street, target):
    t = target * 100 // 65
    return t // 10 * 10 if street.round_three_star_to_ten else t


def item_of(street, product_id):
    return next((i for i in street.items if i.product_id == product_id), None)


def most_coins(street, rows):
    return sum(sum(item_of(street, p).price for p in items) + street.tip(items) for (_, _, _, items) in rows)


# A leaving customer's hearts by the height of its waiting bar (the share of
# its patience left): below 0.202 none, then one more every 0.202, 4 at most.
HEART_STEPS = (0.202, 0.404, 0.606, 0.808, 1.01)
WALK_IN_SECONDS = 2     # from a customer's spawn to its order showing
HANDLING_SECONDS = 3    # the player's taps and drags for one item


def hearts_for_bar(bar):
    for hearts, step in enumerate(HEART_STEPS):
        if bar < step:
            return hearts
    return 0


def sure_hearts(street, n, rows):
    """The hearts a player earns who serves the customers in the order they
    come, one item at a time, each HANDLING_SECONDS of taps once its stations
    have a free slot and its preparation time has run, cooking nothing ahead.
    Patience a partial serve gives back is not counted, so a player who does
    better earns more."""
    level = street.appliance_level(n)
    free = {}   # appliance index -> the second each of its slots is free again
    hand = 0.0
    total = 0
    for count, wait, spawn, items in sorted(rows, key=lambda r: r[2]):
        arrival = spawn + WALK_IN_SECONDS
        for p in items:
            item = item_of(street, p)
            stations = [part for part in item.parts
                        if isinstance(part, Part) and part.kind == "appliance" and not part.base_price
                        and not part.gate]
            for part in stations:
                free.setdefault(part.index, [0.0] * street.station_slots[(part.index, level)])
            start = max([arrival] + [min(free[part.index]) for part in stations])
            ready = start + item.seconds_at[n]
            hand = max(hand, ready) + HANDLING_SECONDS
            for part in stations:
                slots = free[part.index]
                slots[slots.index(min(slots))] = hand
        total += hearts_for_bar(1.0 - (hand - arrival) / wait)
    return total


def most_score(street, n, rows):
    """What the level's star targets are measured against: coins when every
    customer is served and tips, or on a hearts street the sure hearts."""
    return sure_hearts(street, n, rows) if street.hearts else most_coins(street, rows)


def row_text(index, count, wait, spawn, items):
    return "%d,%d,%d,%d,%s" % (index, count, wait, spawn, "|".join(str(p) for p in items))


def level_object(reference_level, target, time, rows):
    record = {"ReferenceLevel": reference_level, "SIZE": len(rows), "TARGET": target, "TIME": time}
    for i, (count, wait, spawn, items) in enumerate(rows):
        record["C%d" % (i + 1)] = row_text(i, count, wait, spawn, items)
    return record


def shown_by(street, item, n):
    """Whether a new player can tell at level n how the item is made: no
    station of it waits in street.unshown_stations for a later level."""
    return all(not (part.kind == "appliance" and street.unshown_stations.get(part.name, 0) > n) for part in item.parts
               if isinstance(part, Part))


def usable_at(street, item, n):
    """Whether each station of the item has a slot at level n's appliance level."""
    return street.appliance_level is None or n in item.slots_at


def slots_of(street, item, n):
    return item.slots_at[n] if street.appliance_level is not None else item.slots


def orderable(street, n):
    return [i for i in street.items if i.unlock_level is not None and i.unlock_level <= n and shown_by(street, i, n)
            and usable_at(street, i, n)]


def draw_order(rng, unlocked, count, must_have=None, must_lead=False, slots=lambda i: i.slots):
    """An order of `count` items drawn from `unlocked`, with `must_have` among
    them (first with `must_lead`: a customer's first item is the one a lesson
    is started by). `slots` gives an item's slots at the level."""
    order = [must_have] if must_have is not None else []
    while len(order) < count:
        has_drink = any(i.drink for i in order)
        choices = [i for i in unlocked if not (i.drink and has_drink)]
        if not choices:
            break  # only drinks to draw, and one drink an order: a smaller order
        # An item made on fewer slots is asked for less often, so one pan or
        # one machine is not flooded with orders the others could share.
        order.append(rng.choices(choices, weights=[slots(i) for i in choices])[0])
    rng.shuffle(order)
    if must_lead:
        order.remove(must_have)
        order.insert(0, must_have)
    return [i.product_id for i in order]


def make_level(street, n, seed="tarvello-level"):
    """Level n (from 1) of the street: (target, time, rows). Another seed
    draws other orders under the same rules."""
    rng = random.Random("%s-%d-%d" % (seed, street.index, n))
    unlocked = orderable(street, n)
    new_items = [i for i in unlocked if i.unlock_level == n]
    lesson = [item_of(street, p) for p in street.lesson_orders.get(n, [])]
    # The lesson's customers come first; the new items it does not teach after them.
    new_items = lesson + [i for i in new_items if i not in lesson]

    customers = 4 + round(n * 0.4)                        # 4 .. 20
    max_items = 1 if n <= 2 else 2 if n <= 9 else MAX_ITEMS_PER_ORDER
    gap = max(5, 10 - n // 6)                             # seconds between arrivals
    rows, spawn = [], 0
    for c in range(customers):
        # Bigger orders grow more likely with the level.
        weights = [max(1, 10 - n // 4), 3 + n // 5, n // 6][:max_items]
        count = rng.choices(range(1, max_items + 1), weights=weights)[0]
        must = new_items[c] if c < len(new_items) else None
        items = draw_order(rng, unlocked, count, must, must_lead=c < len(lesson),
                           slots=lambda i: slots_of(street, i, n))
        count = len(items)
        wait = 28 + 7 * count + n // 5
        rows.append((count, wait, spawn, items))
        spawn += gap + (rng.choice((-1, 0, 1)) if c > 0 else 0)
    last_spawn = rows[-1][2]
    time = int(math.ceil((last_spawn + 45) / 5.0) * 5)

    # Share of the most coins the three-star target asks for: 72 % on the
    # first level, 90 % on the last.
    share = 0.72 + 0.18 * (n - 1) / (street.levels - 1)
    most = most_score(street, n, rows)
    target = int(share * most * 65 / 100)
    # Rounding the three-star target down to ten can take it below the
    # two-star target; then the nearest TARGET above (else below) whose
    # targets stay in order and payable.
    for candidate in sorted(range(1, most + 1), key=lambda t: (abs(t - target), t < target)):
        if targets_in_order(star_targets(street, candidate, False), most):
            return candidate, time, rows
    return target, time, rows


# --- Checks --------------------------------------------------------------------------------------

def star_targets(street, target, demo):
    """The one-, two- and three-star targets the game derives from TARGET."""
    if demo:
        third = DEMO_THREE_STAR // 10 * 10 if street.round_three_star_to_ten else DEMO_THREE_STAR
        return (target, DEMO_TWO_STAR, third)
    return (target, (target * 100 // 65) * 80 // 100, three_star_target(street, target))


def targets_in_order(targets, most):
    return 0 < targets[0] <= targets[1] <= targets[2] <= most


def level_faults(street, key, level_number, target, rows, demo=False):
    """What is wrong with one level: items that cannot be made at its level
    number, malformed orders, star targets it cannot pay."""
    faults = []
    for c, (count, _, _, items) in enumerate(rows):
        where = "%s C%d" % (key, c + 1)
        if street.hearts and count > MAX_ITEMS_PER_ORDER:
            # A partial serve gives patience back by the items still open,
            # from a table of three.
            faults.append("%s: an order of %d items; the patience given back knows orders of up to %d"
                          % (where, count, MAX_ITEMS_PER_ORDER))
            continue
        if count != len(items) or not 1 <= count <= MAX_ITEMS_PER_ORDER:
            faults.append("%s: an order of %d items lists %s" % (where, count, items))
        for p in items:
            item = item_of(street, p)
            if item is None:
                faults.append("%s: item %d is not an item of street %d" % (where, p, street.index))
            elif demo and p not in DEMO_ITEMS:
                faults.append("%s: the demo orders %s (%d); it teaches the red pasta and the coffee only"
                              % (where, item.name, p))
            elif item.unlock_level is None:
                faults.append("%s: %s (%d) cannot be made in the street's kitchen" % (where, item.name, p))
            elif item.unlock_level > level_number or not usable_at(street, item, level_number):
                faults.append("%s: %s (%d) is ordered at level %d but unlocks at level %d"
                              % (where, item.name, p, level_number, item.unlock_level))
            elif not demo and not shown_by(street, item, level_number):
                faults.append("%s: %s (%d) is ordered at level %d, before a new player can tell how it is made"
                              % (where, item.name, p, level_number))
    if demo:
        # The coffee lesson starts with the order of the customer who comes
        # after the pasta lesson, when that order leads with the coffee.
        for c, (_, _, _, items) in enumerate(rows):
            coffee_first = bool(items) and items[0] == 4
            if (4 in items) != (c == DEMO_COFFEE_CUSTOMER) or (c == DEMO_COFFEE_CUSTOMER and not coffee_first):
                faults.append("%s C%d: the demo's coffee is the first item of its customer C%d, and only there"
                              % (key, c + 1, DEMO_COFFEE_CUSTOMER + 1))
    if faults:
        return faults
    most = most_score(street, level_number, rows)
    targets = star_targets(street, target, demo)
    if not targets_in_order(targets, most):
        faults.append("%s: star targets %s are not reachable with at most %d %s"
                      % (key, targets, most, "hearts" if street.hearts else "coins"))
    return faults


def parse_row(text):
    """A customer row "id,count,wait,spawn,item|item"."""
    cells = text.split(",")
    if len(cells) != 5:
        raise ContentError("customer row %r does not have 5 cells" % text)
    items = [int(p) for p in cells[4].split("|")]
    return (int(cells[1]), int(cells[2]), int(cells[3]), items)


def recorded_level_faults(street, key, entry, level_number=None):
    """The faults of one level as a file holds it: `entry` is the array under
    its key. The level is checked at `level_number`, or where None at the
    level its record names as its "ReferenceLevel" (the chef challenges')."""
    if not isinstance(entry, list) or not entry or not isinstance(entry[0], dict):
        return ["%s: missing" % key]
    record = entry[0]
    try:
        n = int(record["ReferenceLevel"]) if level_number is None else level_number
        rows = [parse_row(record["C%d" % (c + 1)]) for c in range(int(record["SIZE"]))]
        target = int(record["TARGET"])
    except (KeyError, ValueError, ContentError) as e:
        return ["%s: unreadable (%s)" % (key, e)]
    return level_faults(street, key, n, target, rows)


def read_text(path):
    """A file's text; None when there is no file."""
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        return f.read()


# Every packaged data file names its version; a packaged copy and a served copy say where they come from.
DATA_VERSION = "V_1.0"


def stamped(record, source):
    """A data file's text: its version and source, then the record."""
    out = {"dataVersion": DATA_VERSION, "source": source}
    out.update(record)
    return json.dumps(out, indent=2) + "\n"


def stale_files(wanted, script):
    """The faults of the files (path -> the text the rules give) that are not what the rules give."""
    return ["%s differs from the rules; run %s" % (path, script) for path, text in wanted.items()
            if read_text(path) != text]


def write_texts(wanted):
    """Writes each file (path -> text), making its folder."""
    for path, text in wanted.items():
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


def write_or_fail(wanted, faults, what, check):
    """Fails with the faults found ("<what> are not what they should be"),
    else writes the wanted files; only checking, writes nothing."""
    if faults:
        raise ContentError("\n  ".join(["%s are not what they should be:" % what] + faults))
    if not check:
        write_texts(wanted)


def generator_main(doc, run, argv=None, add_arguments=None):
    """The command line of a script that writes level files from the street
    rules: --game-data, the script's own arguments, --check; a content fault
    ends it with its message."""
    parser = argparse.ArgumentParser(description=doc, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game-data", default=DEFAULT_GAME_DATA,
                        help="the game data the upgrade catalogue reads (ProductData/ServerData)")
    if add_arguments:
        add_arguments(parser)
    parser.add_argument("--check", action="store_true", help="only check the files against the rules")
    args = parser.parse_args(argv)
    try:
        run(args)
    except ContentError as e:
        sys.exit(str(e))


def file_faults(existing, street):
    """The faults of the street's levels as the file holds them."""
    faults = []
    for key, level_number, demo in owned_levels(street):
        entry = existing.get(key)
        if not isinstance(entry, list) or not entry or not isinstance(entry[0], dict):
            faults.append("%s: missing" % key)
            continue
        record = entry[0]
        try:
            rows = [parse_row(record["C%d" % (c + 1)]) for c in range(int(record["SIZE"]))]
            target = int(record["TARGET"])
        except (KeyError, ValueError, ContentError) as e:
            faults.append("%s: unreadable (%s)" % (key, e))
            continue
        faults.extend(level_faults(street, key, level_number, target, rows, demo))
    return faults


# --- The file ------------------------------------------------------------------------------------

def owned_levels(street):
    """(key, level number the game plays it at, is the demo) of every level the street writes."""
    levels = []
    if street.demo:
        levels.append(("Level0", 1, True))   # the demo is opened as the street's level 1
    for n in range(1, street.levels + 1):
        key = n if street.own_file else n + street.index * LEVELS_PER_STREET
        levels.append(("Level%d" % key, n, False))
    return levels


def street_levels(street):
    levels = {}
    for key, n, demo in owned_levels(street):
        if demo:
            target, time, rows = street.demo["target"], street.demo["time"], street.demo["rows"]
            reference = 0
        else:
            target, time, rows = make_level(street, n)
            reference = n
        faults = level_faults(street, key, n, target, rows, demo)
        if faults:
            raise ContentError("the rules make a faulty level:\n  " + "\n  ".join(faults))
        levels[key] = [level_object(reference, target, time, rows)]
    return levels


def level_sort_key(key):
    digits = key[len("Level"):]
    return (0, int(digits)) if key.startswith("Level") and digits.isdigit() else (1, key)


def render(existing, street):
    owned = {key for key, _, _ in owned_levels(street)}
    merged = {k: v for k, v in existing.items() if k not in owned}
    merged.update(street_levels(street))
    ordered = {k: merged[k] for k in sorted(merged, key=level_sort_key)}
    return json.dumps(ordered, indent=2) + "\n"


def read_level_file(path):
    if not os.path.exists(path):
        return {}
    with open(path, encoding="utf-8") as f:
        text = f.read()
    try:
        existing = json.loads(text) if text.strip() else {}
    except json.JSONDecodeError as e:
        raise ContentError("%s is not plain JSON (%s); refusing to overwrite it" % (path, e))
    if not isinstance(existing, dict):
        raise ContentError("%s does not hold a JSON object" % path)
    return existing


def run(args):
    street = STREETS.get(args.street)
    if street is None:
        raise ContentError("no level rules for street %d yet (known: %s)" % (args.street, sorted(STREETS)))
    if street.own_file:
        args.file = args.file or os.path.join(RESOURCES, street.own_file[0])
        args.game_data = args.game_data or os.path.join(RESOURCES, street.own_file[1])
    args.file = args.file or DEFAULT_FILE
    args.game_data = args.game_data or DEFAULT_GAME_DATA
    resolve(street, read_game_data(args.game_data, street.prefix))
    existing = read_level_file(args.file)

    if args.check:
        faults = file_faults(existing, street)
        if faults:
            raise ContentError("%s disagrees with the game data %s:\n  %s"
                               % (args.file, args.game_data, "\n  ".join(faults)))
        with open(args.file, encoding="utf-8") as f:
            if f.read() != render(existing, street):
                raise ContentError("%s differs from the rules for street %d; run make_level_data.py --street %d"
                                   % (args.file, args.street, args.street))
        return
    text = render(existing, street)
    with open(args.file, "w", encoding="utf-8") as f:
        f.write(text)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--street", type=int, required=True, help="street index (Global.cityID)")
    parser.add_argument("--file", help="the level data file (the city level data, or the street's own)")
    parser.add_argument("--game-data",
                        help="the game data its catalogue reads (ProductData/ServerData, or the street's own)")
    parser.add_argument("--check", action="store_true",
                        help="only check the file against the game data and the rules")
    args = parser.parse_args(argv)
    try:
        run(args)
    except ContentError as e:
        sys.exit(str(e))


if __name__ == "__main__":
    main()
