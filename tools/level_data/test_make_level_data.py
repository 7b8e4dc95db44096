#!/usr/bin/env python3
"""The level generator against the game data: its --check refuses a level file
that orders what the kitchen cannot make yet or asks for more coins than a
level pays, a change in the game data reaches the levels, and the recipes it
prices agree with the kitchen's dish templates."""

import copy
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
TOOL = os.path.join(HERE, "make_level_data.py")
LEVELS = os.path.join(ROOT, "assets", "resources", "LevelData", "CityLevelData.txt")
GAME_DATA = os.path.join(ROOT, "assets", "resources", "ProductData", "ServerData.txt")
CATALOGUE = os.path.join(ROOT, "src", "gameplay", "kitchen", "catalogue")

sys.dont_write_bytecode = True  # leave nothing behind in the source tree
sys.path.insert(0, HERE)
import make_level_data as gen  # noqa: E402


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


class ToolCase(unittest.TestCase):
    """Runs the tool on copies of a level file and its game data."""

    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.dir.cleanup()

    def write(self, name, data):
        path = os.path.join(self.dir.name, name)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(data, f, indent=2)
        return path

    def run_tool(self, levels=None, game_data=None, check=True, street=0):
        levels_path = self.write("levels.txt", self.levels if levels is None else levels)
        data_path = self.write("data.txt", self.game_data if game_data is None else game_data)
        args = [sys.executable, TOOL, "--street", str(street), "--file", levels_path, "--game-data", data_path]
        if check:
            args.append("--check")
        done = subprocess.run(args, capture_output=True, text=True)
        return done.returncode, done.stderr, levels_path


class LevelDataCheck(ToolCase):
    def setUp(self):
        super().setUp()
        self.levels = load(LEVELS)
        self.game_data = load(GAME_DATA)

    def test_the_check_names_each_content_fault(self):
        def set_row(key, row, text):
            def change(levels):
                levels[key][0][row] = text
            return change

        def set_target(key, target):
            def change(levels):
                levels[key][0]["TARGET"] = target
            return change

        cases = [
            ("garlic bread before its oven", set_row("Level3", "C1", "0,1,35,0,7"),
             "Level3 C1: garlic_bread (7) is ordered at level 3 but unlocks at level 4"),
            ("olives before their tray", set_row("Level4", "C2", "1,2,42,10,0|2"),
             "Level4 C2: pasta_redsauce_olive (2) is ordered at level 4 but unlocks at level 5"),
            ("white pasta before its line", set_row("Level11", "C1", "0,1,35,0,5"),
             "Level11 C1: pasta_whitesauce (5) is ordered at level 11 but unlocks at level 12"),
            ("an iced tea, which the kitchen cannot make", set_row("Level30", "C1", "0,1,35,0,8"),
             "Level30 C1: lemon_iced_tea (8) cannot be made in the street's kitchen"),
            ("coffee with the demo's first customer", set_row("Level0", "C1", "0,1,60,0,4"),
             "Level0 C1: the demo's coffee is the first item of its customer C2, and only there"),
            ("the demo's coffee customer without the coffee first", set_row("Level0", "C2", "1,3,60,10,0|4|0"),
             "Level0 C2: the demo's coffee is the first item of its customer C2, and only there"),
            ("garlic bread in the demo", set_row("Level0", "C3", "2,3,60,20,0|7|0"),
             "the demo orders garlic_bread (7)"),
            ("a three-star target above what the level pays", set_target("Level2", 500),
             "Level2: star targets"),
            ("more items than the count", set_row("Level6", "C1", "0,1,35,0,0|0"),
             "Level6 C1: an order of 1 items lists [0, 0]"),
        ]
        for name, change, expected in cases:
            with self.subTest(name):
                levels = copy.deepcopy(self.levels)
                change(levels)
                code, err, _ = self.run_tool(levels)
                self.assertNotEqual(code, 0)
                self.assertIn(expected, err)

    def test_the_check_knows_each_streets_kitchen(self):
        # A street's levels are keyed from its id times 40; an item is checked
        # against that street's own rows, and another street's item is refused.
        cases = [
            (1, "Level47", "0,1,35,0,17", "Level47 C1: SC (17) is ordered at level 7 but unlocks at level 8"),
            (1, "Level43", "0,1,35,0,14", "Level43 C1: RCP (14) is ordered at level 3 but unlocks at level 5"),
            (1, "Level42", "0,1,35,0,0", "Level42 C1: item 0 is not an item of street 1"),
            (2, "Level85", "0,1,35,0,47", "Level85 C1: Cs (47) is ordered at level 5 but unlocks at level 6"),
            (2, "Level81", "0,1,35,0,64", "Level81 C1: corn (64) is ordered at level 1 but unlocks at level 7"),
            (3, "Level127", "0,1,35,0,98", "Level127 C1: RBc (98) is ordered at level 7 but unlocks at level 8"),
            (3, "Level122", "0,1,35,0,67", "Level122 C1: SBcG (67) is ordered at level 2 but unlocks at level 3"),
            (3, "Level121", "0,1,35,0,12", "Level121 C1: item 12 is not an item of street 3"),
            (4, "Level162", "0,1,35,0,134", "Level162 C1: BT (134) is ordered at level 2 but unlocks at level 3"),
            (4, "Level161", "0,1,35,0,187", "Level161 C1: Soup (187) is ordered at level 1 but unlocks at level 5"),
            (5, "Level203", "0,1,35,0,190", "Level203 C1: F (190) is ordered at level 3 but unlocks at level 4"),
            (5, "Level201", "0,1,35,0,133", "Level201 C1: item 133 is not an item of street 5"),
            (6, "Level248", "0,1,35,0,221", "Level248 C1: Mc (221) is ordered at level 8 but unlocks at level 9"),
            # The key lime pie is asked for at run time, never by a level's rows.
            (6, "Level241", "0,1,35,0,240", "Level241 C1: item 240 is not an item of street 6"),
            (7, "Level283", "0,1,35,0,246", "Level283 C1: B (246) is ordered at level 3 but unlocks at level 4"),
            (7, "Level285", "0,1,35,0,249", "Level285 C1: PanCake (249) is ordered at level 5 but unlocks at level 6"),
            (7, "Level281", "0,1,35,0,271", "Level281 C1: item 271 is not an item of street 7"),
            (8, "Level322", "0,1,35,0,274", "Level322 C1: WChsStr (274) is ordered at level 2 but unlocks at level 3"),
            (8, "Level334", "0,1,35,0,304", "Level334 C1: IChs (304) is ordered at level 14 but unlocks at level 15"),
            (8, "Level321", "0,1,35,0,371", "Level321 C1: item 371 is not an item of street 8"),
            (9, "Level367", "0,1,35,0,381", "Level367 C1: CWc (381) is ordered at level 7 but unlocks at level 8"),
            (9, "Level364", "0,1,35,0,376", "Level364 C1: SpearmintSmoothie (376) is ordered at level 4 but unlocks at level 5"),
            (9, "Level361", "0,1,35,0,475", "Level361 C1: item 475 is not an item of street 9"),
            (10, "Level403", "0,1,35,0,492", "Level403 C1: Cvl (492) is ordered at level 3 but unlocks at level 4"),
            (10, "Level417", "0,1,35,0,528", "Level417 C1: Pretzel (528) is ordered at level 17 but unlocks at level 18"),
            # The boba is part of a drink, the fortune cookies are asked for at run time.
            (10, "Level401", "0,1,35,0,529", "Level401 C1: item 529 is not an item of street 10"),
            (10, "Level401", "0,1,35,0,530", "Level401 C1: item 530 is not an item of street 10"),
            (11, "Level444", "0,1,35,0,533", "Level444 C1: CodHcp (533) is ordered at level 4 but unlocks at level 5"),
            (11, "Level446", "0,1,35,0,547", "Level446 C1: Crumpet (547) is ordered at level 6 but unlocks at level 7"),
            (11, "Level441", "0,1,35,0,549", "Level441 C1: item 549 is not an item of street 11"),
            (12, "Level491", "0,1,35,0,550", "Level491 C1: Ros (550) is ordered at level 11 but unlocks at level 12"),
            (12, "Level483", "0,1,35,0,584", "Level483 C1: PotSMus (584) is ordered at level 3 but unlocks at level 4"),
            (12, "Level481", "0,1,35,0,592", "Level481 C1: item 592 is not an item of street 12"),
            (13, "Level527", "0,1,35,0,617", "Level527 C1: Ch (617) is ordered at level 7 but unlocks at level 8"),
            (13, "Level535", "0,1,35,0,642", "Level535 C1: CrBs (642) is ordered at level 15 but unlocks at level 16"),
            # The tres leches cake is asked for at run time.
            (13, "Level521", "0,1,35,0,647", "Level521 C1: item 647 is not an item of street 13"),
            (14, "Level565", "0,1,35,0,658", "Level565 C1: Gsc (658) is ordered at level 5 but unlocks at level 6"),
            (14, "Level590", "0,1,35,0,674", "Level590 C1: item 674 is not an item of street 14"),
            (15, "Level613", "0,1,35,0,691", "Level613 C1: KtGy (691) is ordered at level 13 but unlocks at level 14"),
            (15, "Level601", "0,1,35,0,679", "Level601 C1: Kt (679) is ordered at level 1 but unlocks at level 6"),
            (15, "Level601", "0,1,35,0,699", "Level601 C1: item 699 is not an item of street 15"),
            (16, "Level646", "0,1,35,0,714", "Level646 C1: Bwlt (714) is ordered at level 6 but unlocks at level 7"),
            (16, "Level657", "0,1,35,0,727", "Level657 C1: Empanada (727) is ordered at level 17 but unlocks at level 18"),
            # The flan is asked for at run time.
            (16, "Level641", "0,1,35,0,728", "Level641 C1: item 728 is not an item of street 16"),
            (17, "Level688", "0,1,35,0,737", "Level688 C1: Tc (737) is ordered at level 8 but unlocks at level 9"),
            (17, "Level681", "0,1,35,0,746", "Level681 C1: item 746 is not an item of street 17"),
            (18, "Level722", "0,1,35,0,753", "Level722 C1: PbVt (753) is ordered at level 2 but unlocks at level 3"),
            (18, "Level732", "0,1,35,0,767", "Level732 C1: Ps (767) is ordered at level 12 but unlocks at level 13"),
            (18, "Level721", "0,1,35,0,769", "Level721 C1: item 769 is not an item of street 18"),
            (19, "Level762", "0,1,35,0,772", "Level762 C1: RAW (772) is ordered at level 2 but unlocks at level 3"),
            (19, "Level774", "0,1,35,0,843", "Level774 C1: O (843) is ordered at level 14 but unlocks at level 18"),
            # A bag without popcorn cannot be mixed; the brownie is asked for at run time.
            (19, "Level780", "0,1,35,0,805", "Level780 C1: ECG (805) cannot be made in the street's kitchen"),
            (19, "Level761", "0,1,35,0,845", "Level761 C1: item 845 is not an item of street 19"),
            (20, "Level802", "0,1,35,0,978", "Level802 C1: DbSHc (978) is ordered at level 2 but unlocks at level 3"),
            (20, "Level812", "0,1,35,0,989", "Level812 C1: DonutHoles (989) is ordered at level 12 but unlocks at level 13"),
            (20, "Level801", "0,1,35,0,991", "Level801 C1: item 991 is not an item of street 20"),
        ]
        for street, key, row, expected in cases:
            with self.subTest(key):
                levels = copy.deepcopy(self.levels)
                levels[key][0]["C1"] = row
                code, err, _ = self.run_tool(levels, street=street)
                self.assertNotEqual(code, 0)
                self.assertIn(expected, err)

    def test_the_demo_rows_pay_its_fixed_targets(self):
        # Three customers of at most three items, red pasta but for the
        # second's coffee, which leads its order; the game fixes the demo's
        # two- and three-star targets at 28 and 52 -> 50.
        gen.resolve(gen.PASTA, gen.read_game_data(GAME_DATA, ""))
        rows = gen.PASTA.demo["rows"]
        self.assertEqual(len(rows), 3)
        self.assertTrue(all(1 <= count <= 3 and set(items) <= {0, 4} for (count, _, _, items) in rows))
        self.assertEqual([items[0] for (_, _, _, items) in rows], [0, 4, 0])
        self.assertEqual(sum(items.count(4) for (_, _, _, items) in rows), 1)
        self.assertGreaterEqual(gen.most_coins(gen.PASTA, rows), 50)

    def test_the_levels_follow_the_game_data(self):
        # Garlic bread and its oven a level later: the committed level 4,
        # which orders it, no longer agrees.
        later = copy.deepcopy(self.game_data)
        later["Product_ID"][1]["product_unlocklevel"] = 5
        code, err, _ = self.run_tool(game_data=later)
        self.assertNotEqual(code, 0)
        self.assertIn("garlic_bread (7) is ordered at level 4 but unlocks at level 5", err)

        # A pasta that pays more: written anew, the targets follow the price
        # and every level still pays them.
        dearer = copy.deepcopy(self.game_data)
        dearer["Ingredient_ID"][0]["ingredient_price"] = "6,7,8,9"
        code, err, path = self.run_tool(game_data=dearer, check=False)
        self.assertEqual(code, 0, err)
        data_path = os.path.join(self.dir.name, "data.txt")
        done = subprocess.run([sys.executable, TOOL, "--street", "0", "--file", path, "--game-data", data_path,
                               "--check"], capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertGreater(load(path)["Level1"][0]["TARGET"], self.levels["Level1"][0]["TARGET"])

    def test_a_catalogue_row_out_of_place_is_refused(self):
        moved = copy.deepcopy(self.game_data)
        rows = moved["Ingredient_ID"]
        rows[2], rows[3] = rows[3], rows[2]
        code, err, _ = self.run_tool(game_data=moved)
        self.assertNotEqual(code, 0)
        self.assertIn("ingredient 2 to be 'Cheese', the game data has 'Olives'", err)

    def test_writing_keeps_other_streets_keys(self):
        levels = {"Level41": [{"kept": True}], "dataVersion": "V_9", "Level7": [{"stale": True}]}
        code, err, path = self.run_tool(levels, check=False)
        self.assertEqual(code, 0, err)
        written = load(path)
        self.assertEqual(written["Level41"], [{"kept": True}])
        self.assertEqual(written["dataVersion"], "V_9")
        self.assertEqual(written["Level7"], self.levels["Level7"])
        self.assertTrue(all("Level%d" % n in written for n in range(0, 41)))

    def test_the_recipes_are_the_kitchens_dish_templates(self):
        # What the generator prices a dish from is what a plate must hold for
        # the kitchen to make it (DishTemplates.def), under the catalogue's
        # name for the id (ProductCatalogue.def). A street's ingredient ids
        # run from its first one in the order of its ingredient rows, but for
        # the ice-cream street, whose rows name their ids out of order. The
        # bubble tea's boba (84) is in its drinks' keys but has no row: it
        # earns nothing by itself.
        with open(os.path.join(CATALOGUE, "ProductCatalogue.def"), encoding="utf-8") as f:
            catalogue = f.read()
        with open(os.path.join(CATALOGUE, "DishTemplates.def"), encoding="utf-8") as f:
            text = f.read()
        streets = [(gen.PASTA, "// Street 0 (pasta).", "// Street 1", 0),
                   (gen.PIZZA, "// Street 1 (pizza).", "// Street 2", 7),
                   (gen.TEXMEX, "// Street 2 (tex-mex).", "// Street 3", 14),
                   (gen.BAKERY, "// Street 3 (bakery).", "// Street 4", 20),
                   (gen.SANDWICH, "// Street 4 (sandwich).", "// Street 5", 28),
                   (gen.ORIENTAL, "// Street 5 (oriental).", "// Street 6", 35),
                   (gen.BBQ, "// Street 6 (barbecue).", "// Street 7", 41),
                   (gen.BREAKFAST, "// Street 7 (breakfast).", "// Street 8", 51),
                   (gen.WAFFLE, "// Street 8 (waffle).", "// Street 9", 57),
                   (gen.ICECREAM, "// Street 9 (ice cream).", "// Street 10", 66),
                   (gen.BUBBLETEA, "// Street 10 (bubble tea).", "// Street 11", 76),
                   (gen.FISHANDCHIPS, "// Street 11 (fish and chips).", "// Street 12", 85),
                   (gen.ALPINE, "// Street 12 (alpine).", "// Street 13", 90),
                   (gen.TAPAS, "// Street 13 (tapas).", "// Street 14", 99),
                   (gen.SPACE, "// Street 14 (space street).", "// Street 15", 108),
                   (gen.RAMEN, "// Street 15 (ramen).", "// Street 16", 114),
                   (gen.TACO, "// Street 16 (taco).", "// Street 17", 124),
                   (gen.TANDOOR, "// Street 17 (tandoor).", "// Street 18", 134),
                   (gen.BRAZIL, "// Street 18 (Brazil).", "// Street 19", 139),
                   (gen.POPCORN, "// Street 19 (popcorn)", "// Street 20", 151),
                   (gen.DONUT, "// Street 20 (donut).", "#undef DISH", 160)]
        # The taco street's chips earn nothing themselves.
        unpriced = {gen.BUBBLETEA.index: {84}, gen.TACO.index: {131}}
        # Pieces priced by other rows than their own: both taco shells as the
        # plain tortilla, the feijoada as the broth, pork and beans it is
        # cooked from, the acaraje with vatapa as the vatapa.
        priced_as = {gen.TACO.index: {132: [124], 133: [124]}, gen.BRAZIL.index: {147: [140, 141, 142], 148: [144]}}
        icecream_ids = [66, 67, 71, 68, 72, 70, 73, 69, 75, 74]
        for street, start, end, first_ingredient in streets:
            ids = {m.group(1): int(m.group(2))
                   for m in re.finditer(r"PRODUCT\((\w+), (\d+), %d\)" % street.index, catalogue)}
            section = text[text.index(start):text.index(end)]
            stand_ins = priced_as.get(street.index, {})
            templates = {ids[m.group(1)]: sorted(y for x in m.group(2).split(",")
                                                 if int(x) not in unpriced.get(street.index, set())
                                                 for y in stand_ins.get(int(x), [int(x)]))
                         for m in re.finditer(r"DISH\((\w+), ([\d, ]+)\)", section)}
            self.assertTrue(templates)
            # An ingredient row carries the id its pieces carry on the plate
            # (the kitchen files its earned experience under that id).
            rows = self.game_data[street.prefix + "Ingredient_ID"]
            row_ids = [r["ingredient_id"] for r in rows]
            if street is gen.ICECREAM:
                self.assertEqual(row_ids, icecream_ids)
            else:
                self.assertEqual(row_ids, list(range(first_ingredient, first_ingredient + len(rows))))
            priced = {item.product_id: sorted(row_ids[p.index] for p in item.parts
                                              if p and p.kind == "ingredient")
                      for item in street.items}
            for product_id, ingredients in templates.items():
                with self.subTest(street=street.index, product=product_id):
                    self.assertEqual(priced.get(product_id), ingredients)
            if street.index:
                # Past the pasta street the generator spells a dish as the catalogue
                # names it, after the street's own prefix ("Tapas_", "Space_", "Ramen_", ...).
                names = {v: re.sub(r"^(Tapas|Space|Ramen|Taco|Tandoor|Brazil|Popcorn|Donut)_", "", k)
                         for k, v in ids.items()}
                for item in street.items:
                    if item.product_id in templates:
                        with self.subTest(street=street.index, name=item.name):
                            self.assertEqual(names[item.product_id], item.name)

    def test_each_street_unlocks_its_dishes_in_steps(self):
        # Every street offers something at level 1, every dish of its kitchen
        # from some level on, and each later unlock brings new orders at once:
        # its first customers ask for the new items.
        for street in (gen.PIZZA, gen.TEXMEX, gen.BAKERY, gen.SANDWICH, gen.ORIENTAL, gen.BBQ, gen.BREAKFAST,
                       gen.WAFFLE, gen.ICECREAM, gen.BUBBLETEA, gen.FISHANDCHIPS, gen.ALPINE, gen.TAPAS, gen.SPACE,
                       gen.RAMEN, gen.TACO, gen.TANDOOR, gen.BRAZIL, gen.POPCORN, gen.DONUT):
            with self.subTest(street=street.index):
                gen.resolve(street, gen.read_game_data(GAME_DATA, street.prefix))
                self.assertTrue(gen.orderable(street, 1))
                # Of the popcorn street's bags only those without popcorn cannot be mixed.
                never = {i.product_id for i in street.items if i.unlock_level is None}
                self.assertEqual(never, set(range(802, 810)) if street is gen.POPCORN else set())
                for n in sorted({i.unlock_level for i in street.items} - {1, None}):
                    # An item whose station waits for a later level is not new yet.
                    new = {i.product_id for i in street.items if i.unlock_level == n and gen.shown_by(street, i, n)}
                    if not new:
                        continue
                    _, _, rows = gen.make_level(street, n)
                    first = {p for (_, _, _, items) in rows[:len(new)] for p in items}
                    self.assertTrue(new & first, "level %d of street %d" % (n, street.index))

    def test_a_station_nothing_shows_makes_no_order_in_the_first_levels(self):
        # No lesson shows the sandwich grill or the alpine potato oven and
        # neither looks like what it does: their dishes are not ordered before
        # level 4, so a new player serves the first levels from what the
        # screen shows (the cola, the taught bratwurst). They used to be
        # ordered from level 1 on, and a player had to guess the grey box.
        for street, station_index in ((gen.SANDWICH, 1), (gen.ALPINE, 4)):
            with self.subTest(street=street.index):
                gen.resolve(street, gen.read_game_data(GAME_DATA, street.prefix))
                made_there = {i.product_id for i in street.items
                              if any(isinstance(p, gen.Part) and p.kind == "appliance" and p.index == station_index
                                     for p in i.parts)}
                self.assertTrue(made_there)
                for n in (1, 2, 3):
                    _, _, rows = gen.make_level(street, n)
                    ordered = {p for (_, _, _, items) in rows for p in items}
                    self.assertTrue(ordered)
                    self.assertFalse(ordered & made_there, "level %d" % n)
                _, _, rows = gen.make_level(street, 4)
                self.assertTrue({p for (_, _, _, items) in rows for p in items} & made_there)

    def test_the_barbecue_lessons_get_the_orders_they_wait_for(self):
        # The barbecue street's first lesson serves mashed potato, then a pork
        # chop; its mac-and-cheese and corn-dog lessons start on a mac and
        # cheese with root beer and a corn dog with zucchini.
        gen.resolve(gen.BBQ, gen.read_game_data(GAME_DATA, gen.BBQ.prefix))
        for level, first in ((1, [217, 216]), (9, [232]), (17, [231])):
            with self.subTest(level=level):
                _, _, rows = gen.make_level(gen.BBQ, level)
                for (_, _, _, items), wanted in zip(rows, first):
                    self.assertIn(wanted, items)
        _, _, rows = gen.make_level(gen.BBQ, 1)
        self.assertEqual([items for (_, _, _, items) in rows[:2]], [[217], [216]], "level 1 orders one item each")

    def test_the_later_streets_lessons_get_the_orders_they_wait_for(self):
        # The waffle street's lessons serve a waffle with chocolate syrup
        # (level 1), a waffle with ice cream and strawberry syrup (level 15)
        # and an ice cream with blueberry syrup on the dome plates' level 25;
        # the ice-cream street's first lesson a lavender cone with sour patch;
        # the bubble-tea street's a lime-matcha tea with boba and whipped
        # cream, the fish-and-chips street's a cod alone, the alpine street's
        # a sausage in a pretzel bun with ketchup (level 1) and a rosti (level
        # 12); the space street's a star steak alone, the ramen street's an
        # onigiri (level 1), a gyoza with kombucha tea and a takoyaki with
        # nori on the levels their dishes unlock. Each lesson finishes only on
        # that dish, so its first customer must ask for it, and level 1 for it
        # alone.
        cases = [(gen.WAFFLE, 1, 272), (gen.WAFFLE, 15, 360), (gen.WAFFLE, 25, 312), (gen.ICECREAM, 1, 372),
                 (gen.BUBBLETEA, 1, 480), (gen.FISHANDCHIPS, 1, 531), (gen.ALPINE, 1, 567), (gen.ALPINE, 12, 550),
                 (gen.SPACE, 1, 650), (gen.RAMEN, 1, 676), (gen.RAMEN, 14, 691), (gen.RAMEN, 26, 690),
                 (gen.TACO, 1, 705), (gen.TACO, 7, 714), (gen.TACO, 14, 708), (gen.TACO, 18, 727),
                 (gen.TANDOOR, 1, 729), (gen.TANDOOR, 9, 737), (gen.BRAZIL, 1, 752), (gen.BRAZIL, 3, 753),
                 (gen.BRAZIL, 13, 767), (gen.POPCORN, 1, 771), (gen.POPCORN, 15, 834), (gen.POPCORN, 18, 843),
                 (gen.DONUT, 1, 974), (gen.DONUT, 3, 978), (gen.DONUT, 13, 989)]
        for street, level, dish in cases:
            with self.subTest(street=street.index, level=level):
                gen.resolve(street, gen.read_game_data(GAME_DATA, street.prefix))
                self.assertEqual(gen.item_of(street, dish).unlock_level, level)
                _, _, rows = gen.make_level(street, level)
                # A lesson is started by the first item its customer orders.
                self.assertEqual(rows[0][3][0], dish)
                if level == 1:
                    self.assertEqual(rows[0][3], [dish])

    def test_each_kitchen_pays_what_its_plates_start_from(self):
        # An oriental plate starts from seven coins whatever its rows say; a
        # barbecue plate or side tray starts from its row's preparation time,
        # not its capacity; a sandwich pays its bread too. Raising those rows
        # must move exactly those dishes' prices.
        def prices(data, street):
            gen.resolve(street, gen.read_game_data(self.write("data.txt", data), street.prefix))
            return {i.name: i.price for i in street.items}

        def ingredient_price(data, prefix, index):
            return int(data[prefix + "Ingredient_ID"][index]["ingredient_price"].split(",")[0])

        data = self.game_data
        self.assertEqual(prices(data, gen.ORIENTAL)["TB"],
                         7 + ingredient_price(data, "AsianCafe_", 0) + ingredient_price(data, "AsianCafe_", 3))
        self.assertEqual(prices(data, gen.SANDWICH)["BC"],
                         ingredient_price(data, "Sandwich_", 0) + ingredient_price(data, "Sandwich_", 1))

        cases = [
            # (street, row list, row, member, dish, how much dearer)
            (gen.BBQ, "BBQ_Appliance_ID", 2, "preparation_time", "Pc", 10),
            (gen.BBQ, "BBQ_Appliance_ID", 2, "capacity", "Pc", 0),
            (gen.BBQ, "BBQ_Appliance_ID", 3, "preparation_time", "MpHp", 10),
            (gen.BBQ, "BBQ_Appliance_ID", 3, "preparation_time", "Mc", 0),
            (gen.ORIENTAL, "AsianCafe_Appliance_ID", 2, "capacity", "T", 0),
            (gen.SANDWICH, "Sandwich_Ingredient_ID", 0, "ingredient_price", "BCA", 10),
            # A breakfast plate starts from the plate's capacity, not the slabs'.
            (gen.BREAKFAST, "Breakfast_Appliance_ID", 3, "capacity", "EFt", 10),
            (gen.BREAKFAST, "Breakfast_Appliance_ID", 2, "capacity", "EFt", 0),
            (gen.BREAKFAST, "Breakfast_Appliance_ID", 3, "capacity", "PanCake", 0),
            # A waffle plate starts from the plates' capacity, its plate price.
            (gen.WAFFLE, "Waffle_Appliance_ID", 2, "capacity", "IChs", 10),
            (gen.WAFFLE, "Waffle_Appliance_ID", 3, "capacity", "IChs", 0),
            (gen.WAFFLE, "Waffle_Ingredient_ID", 0, "ingredient_price", "WChs", 10),
            (gen.WAFFLE, "Waffle_Ingredient_ID", 0, "ingredient_price", "IChs", 0),
            # An ice cream pays its cone, and its raspberry by the raspberry's row.
            (gen.ICECREAM, "Icecream_Ingredient_ID", 0, "ingredient_price", "L", 10),
            (gen.ICECREAM, "Icecream_Ingredient_ID", 3, "ingredient_price", "RSp", 10),
            (gen.ICECREAM, "Icecream_Ingredient_ID", 3, "ingredient_price", "LSp", 0),
            # A bubble tea starts from the glasses' capacity, not the counter's;
            # the boba adds nothing, the whipped cream its row.
            (gen.BUBBLETEA, "BubbleTea_Appliance_ID", 1, "capacity", "LmchBoba", 10),
            (gen.BUBBLETEA, "BubbleTea_Appliance_ID", 2, "capacity", "LmchBoba", 0),
            (gen.BUBBLETEA, "BubbleTea_Appliance_ID", 3, "capacity", "LmchBoba", 0),
            (gen.BUBBLETEA, "BubbleTea_Ingredient_ID", 0, "ingredient_price", "TlvBobaWcr", 10),
            (gen.BUBBLETEA, "BubbleTea_Appliance_ID", 1, "capacity", "Pretzel", 0),
            # A fish-and-chips plate starts from the plates' capacity, not the plate places'.
            (gen.FISHANDCHIPS, "FishAndChips_Appliance_ID", 1, "capacity", "CodKp", 10),
            (gen.FISHANDCHIPS, "FishAndChips_Appliance_ID", 2, "capacity", "CodKp", 0),
            (gen.FISHANDCHIPS, "FishAndChips_Ingredient_ID", 2, "ingredient_price", "CodHcp", 10),
            (gen.FISHANDCHIPS, "FishAndChips_Appliance_ID", 1, "capacity", "Crumpet", 0),
            # An alpine plate and a potato plate start from the plates' capacity.
            (gen.ALPINE, "AlpineStreet_Appliance_ID", 3, "capacity", "PreKet", 10),
            (gen.ALPINE, "AlpineStreet_Appliance_ID", 3, "capacity", "PotSCurS", 10),
            (gen.ALPINE, "AlpineStreet_Appliance_ID", 2, "capacity", "PreKet", 0),
            (gen.ALPINE, "AlpineStreet_Ingredient_ID", 7, "ingredient_price", "Ros", 0),
            (gen.ALPINE, "AlpineStreet_Ingredient_ID", 6, "ingredient_price", "RosSau", 10),
            # A tapas plate and a croquette plate start from the plates' capacity, not the slabs'.
            (gen.TAPAS, "TapasStreet_Appliance_ID", 3, "capacity", "ChMoPb", 10),
            (gen.TAPAS, "TapasStreet_Appliance_ID", 3, "capacity", "CrBs", 10),
            (gen.TAPAS, "TapasStreet_Appliance_ID", 4, "capacity", "ChMoPb", 0),
            (gen.TAPAS, "TapasStreet_Appliance_ID", 3, "capacity", "TamarindFresca", 0),
            (gen.TAPAS, "TapasStreet_Ingredient_ID", 7, "ingredient_price", "CrBs", 10),
            # A space plate starts from the space plates' capacity, not the plate slots'.
            (gen.SPACE, "SpaceStreet_Appliance_ID", 3, "capacity", "GscRsSalWr", 10),
            (gen.SPACE, "SpaceStreet_Appliance_ID", 0, "capacity", "GscRsSalWr", 0),
            (gen.SPACE, "SpaceStreet_Appliance_ID", 3, "capacity", "spaceKabab", 0),
            # A ramen bowl starts from the broth pot's preparation time, a tray
            # from the trays'; gyoza, takoyaki and the tea alone from nothing.
            (gen.RAMEN, "RamenStreet_Appliance_ID", 2, "preparation_time", "NoBe", 10),
            (gen.RAMEN, "RamenStreet_Appliance_ID", 2, "capacity", "NoBe", 0),
            (gen.RAMEN, "RamenStreet_Appliance_ID", 3, "preparation_time", "OgErSs", 10),
            (gen.RAMEN, "RamenStreet_Appliance_ID", 3, "preparation_time", "KtGy", 0),
            (gen.RAMEN, "RamenStreet_Appliance_ID", 2, "preparation_time", "TyNr", 0),
            (gen.RAMEN, "RamenStreet_Ingredient_ID", 4, "ingredient_price", "Kt", 10),
            (gen.RAMEN, "RamenStreet_Ingredient_ID", 4, "ingredient_price", "KtGy", 10),
            # A taco plate starts from the plates' capacity and the table top's
            # preparation time, a chips plate from the chips maker's capacity;
            # both shells are priced as the plain tortilla.
            (gen.TACO, "TacoStreet_Appliance_ID", 4, "capacity", "HstG", 10),
            (gen.TACO, "TacoStreet_Appliance_ID", 3, "preparation_time", "BwltMr", 10),
            (gen.TACO, "TacoStreet_Appliance_ID", 4, "capacity", "ChpG", 0),
            (gen.TACO, "TacoStreet_Appliance_ID", 1, "capacity", "ChpG", 10),
            (gen.TACO, "TacoStreet_Ingredient_ID", 0, "ingredient_price", "Bwlt", 10),
            (gen.TACO, "TacoStreet_Ingredient_ID", 0, "ingredient_price", "ChpS", 0),
            # A tandoor plate earns the food on it and nothing for the plate.
            (gen.TANDOOR, "TandoorStreet_Appliance_ID", 4, "capacity", "NBc", 0),
            (gen.TANDOOR, "TandoorStreet_Ingredient_ID", 2, "ingredient_price", "TcBc", 10),
            # A Brazil plate starts from the plates' capacity; the feijoada earns
            # its broth, pork and beans, the acaraje with vatapa the vatapa.
            (gen.BRAZIL, "BrazilStreet_Appliance_ID", 1, "capacity", "PbOs", 10),
            (gen.BRAZIL, "BrazilStreet_Ingredient_ID", 2, "ingredient_price", "Pb", 10),
            (gen.BRAZIL, "BrazilStreet_Ingredient_ID", 8, "ingredient_price", "Pb", 0),
            (gen.BRAZIL, "BrazilStreet_Ingredient_ID", 5, "ingredient_price", "PbVt", 10),
            (gen.BRAZIL, "BrazilStreet_Ingredient_ID", 4, "ingredient_price", "PbVt", 0),
            # A popcorn bag starts from the paper bags' preparation time; it
            # earns the lesser of the mixing bowl's price (its own entries:
            # the blueberry syrup as the pretzel's row, the pineapple as the
            # Oreo's, the ganache as the umbrella's) and the rows of all it holds.
            (gen.POPCORN, "PopcornStreet_Appliance_ID", 2, "preparation_time", "RA", 10),
            (gen.POPCORN, "PopcornStreet_Appliance_ID", 2, "capacity", "RA", 0),
            (gen.POPCORN, "PopcornStreet_Ingredient_ID", 0, "ingredient_price", "RUE", 10),
            (gen.POPCORN, "PopcornStreet_Ingredient_ID", 2, "ingredient_price", "RC", 10),
            (gen.POPCORN, "PopcornStreet_Ingredient_ID", 8, "ingredient_price", "RC", 0),
            (gen.POPCORN, "PopcornStreet_Ingredient_ID", 3, "ingredient_price", "RM", 10),
            (gen.POPCORN, "PopcornStreet_Ingredient_ID", 5, "ingredient_price", "RUE", 10),
            (gen.POPCORN, "PopcornStreet_Ingredient_ID", 7, "ingredient_price", "RUE", 0),
            # A dearer topping does not raise a bag the bowl's price already undercuts.
            (gen.POPCORN, "PopcornStreet_Ingredient_ID", 2, "ingredient_price", "RAS", 0),
            # A donut plate starts from the plates' capacity and earns its batter and toppings.
            (gen.DONUT, "DonutStreet_Appliance_ID", 1, "capacity", "Db", 10),
            (gen.DONUT, "DonutStreet_Appliance_ID", 2, "capacity", "Db", 0),
            (gen.DONUT, "DonutStreet_Ingredient_ID", 1, "ingredient_price", "DbSHc", 10),
            (gen.DONUT, "DonutStreet_Ingredient_ID", 2, "ingredient_price", "DbSHc", 10),
            (gen.DONUT, "DonutStreet_Ingredient_ID", 4, "ingredient_price", "DbHcMm", 10),
        ]
        for street, rows, row, member, dish, dearer in cases:
            with self.subTest(rows=rows, row=row, member=member, dish=dish):
                before = prices(data, street)[dish]
                changed = copy.deepcopy(data)
                entry = changed[rows][row]
                first, _, rest = entry[member].partition(",")
                entry[member] = ",".join([str(int(first) + 10)] + ([rest] if rest else []))
                self.assertEqual(prices(changed, street)[dish], before + dearer)

    def test_the_space_street_writes_its_thirty_levels_only(self):
        # Its levels are keyed from its first slot (561) like every street's,
        # but it plays 30: slots 591 to 600 stay free, and its last level asks
        # for the share of coins the last level of a forty-level street asks.
        levels = {"Level591": [{"kept": True}]}
        code, err, path = self.run_tool(levels, check=False, street=14)
        self.assertEqual(code, 0, err)
        written = load(path)
        self.assertEqual(sorted(int(k[5:]) for k in written if k != "Level591"), list(range(561, 591)))
        self.assertEqual(written["Level591"], [{"kept": True}])
        gen.resolve(gen.SPACE, gen.read_game_data(GAME_DATA, gen.SPACE.prefix))
        target, _, rows = gen.make_level(gen.SPACE, 30)
        self.assertGreaterEqual(gen.three_star_target(gen.SPACE, target), int(0.85 * gen.most_coins(gen.SPACE, rows)))

    def test_the_ramen_lesson_serves_two_customers_one_dish_each(self):
        # The first customer takes the onigiri, the second the noodle bowl the
        # lesson goes on to teach; both come before any other order.
        gen.resolve(gen.RAMEN, gen.read_game_data(GAME_DATA, gen.RAMEN.prefix))
        _, _, rows = gen.make_level(gen.RAMEN, 1)
        self.assertEqual([items for (_, _, _, items) in rows[:2]], [[676], [675]])

    def test_the_taco_lesson_serves_a_taco_then_chips(self):
        # The first customer takes the hard-shell taco with guacamole, the
        # second the chips with guacamole the lesson goes on to teach.
        gen.resolve(gen.TACO, gen.read_game_data(GAME_DATA, gen.TACO.prefix))
        _, _, rows = gen.make_level(gen.TACO, 1)
        self.assertEqual([items for (_, _, _, items) in rows[:2]], [[705], [724]])

    def test_an_order_an_empanada_completes_is_counted_with_the_smaller_tip(self):
        # The taco kitchen tips 2 when an empanada completes the order, so a
        # level's most coins must not count 4 for such a customer; other
        # streets tip 4 whatever is ordered.
        gen.resolve(gen.TACO, gen.read_game_data(GAME_DATA, gen.TACO.prefix))
        taco = gen.item_of(gen.TACO, 705).price
        empanada = gen.item_of(gen.TACO, 727).price
        self.assertEqual(gen.most_coins(gen.TACO, [(1, 35, 0, [705])]), taco + 4)
        self.assertEqual(gen.most_coins(gen.TACO, [(2, 35, 0, [705, 727])]), taco + empanada + 2)
        gen.resolve(gen.TANDOOR, gen.read_game_data(GAME_DATA, gen.TANDOOR.prefix))
        self.assertEqual(gen.most_coins(gen.TANDOOR, [(1, 35, 0, [745])]), gen.item_of(gen.TANDOOR, 745).price + 4)

    def test_a_levels_lesson_gets_the_orders_it_waits_for(self):
        # The pizza street's first lesson serves a round pizza to the first
        # customer and one baked in advance to the second, then teaches the
        # wings; with the tea drawn among the new items in between, the
        # lesson waited for a pizza nobody ordered.
        gen.resolve(gen.PIZZA, gen.read_game_data(GAME_DATA, gen.PIZZA.prefix))
        _, _, rows = gen.make_level(gen.PIZZA, 1)
        self.assertEqual([items for (_, _, _, items) in rows[:3]], [[12], [12], [24]])
        self.assertIn([23], [items for (_, _, _, items) in rows[3:]], "the new drink still comes on level 1")

    def test_the_bakerys_lessons_find_their_stations_and_orders(self):
        # The bakery's first lesson bakes a square butter-cream cake (66) and
        # ends with a tap on the waffle maker, whose waffle (131) the second
        # customer takes; the glazed cake's (67) comes with the glaze on level
        # 3. With the waffle unlocked at level 6 the first lesson asked for a
        # waffle maker the level did not have and held level 1 for good.
        gen.resolve(gen.BAKERY, gen.read_game_data(GAME_DATA, gen.BAKERY.prefix))
        for product, level in ((66, 1), (131, 1), (67, 3)):
            with self.subTest(product=product):
                self.assertEqual(gen.item_of(gen.BAKERY, product).unlock_level, level)
        for level, first in ((1, [[66], [131]]), (3, [[67]])):
            with self.subTest(level=level):
                _, _, rows = gen.make_level(gen.BAKERY, level)
                self.assertEqual([items for (_, _, _, items) in rows[:len(first)]], first)


FESTIVAL_LEVELS = os.path.join(ROOT, "assets", "resources", "RVFCityLevelData.txt")
FESTIVAL_DATA = os.path.join(ROOT, "assets", "resources", "RVFServerData.txt")


class FestivalLevelDataCheck(ToolCase):
    """The festival truck's own file against its catalogue: fifteen levels
    keyed by level number, every order buildable at the level's appliance
    level, every heart target within the hearts a steady player earns."""

    def setUp(self):
        super().setUp()
        self.levels = load(FESTIVAL_LEVELS)
        self.game_data = load(FESTIVAL_DATA)

    def run_festival(self, levels=None, game_data=None, check=True):
        return self.run_tool(levels, game_data, check, street=24)

    def test_the_check_names_each_truck_fault(self):
        def set_row(key, row, text):
            def change(levels):
                levels[key][0][row] = text
            return change

        def set_target(key, target):
            def change(levels):
                levels[key][0]["TARGET"] = target
            return change

        cases = [
            ("a callaloo bowl before the bowls open with the mannish water", set_row("Level4", "C1", "0,1,35,0,2"),
             "Level4 C1: C (2) is ordered at level 4 but unlocks at level 7"),
            ("the barbie fry before its fryer", set_row("Level5", "C1", "0,1,35,0,3"),
             "Level5 C1: BF (3) is ordered at level 5 but unlocks at level 6"),
            ("a gizzada, which the truck does not build", set_row("Level12", "C1", "0,1,35,0,28"),
             "Level12 C1: GZ (28) cannot be made in the street's kitchen"),
            ("a street's item", set_row("Level3", "C1", "0,1,35,0,745"),
             "Level3 C1: item 745 is not an item of street 24"),
            ("four items, past the patience given back", set_row("Level14", "C1", "0,4,60,0,0|0|12|12"),
             "Level14 C1: an order of 4 items; the patience given back knows orders of up to 3"),
            ("a heart target above what the customers earn", set_target("Level1", 12),
             "Level1: star targets (12, 14, 18) are not reachable with at most 12 hearts"),
        ]
        for name, change, expected in cases:
            with self.subTest(name):
                levels = copy.deepcopy(self.levels)
                change(levels)
                code, err, _ = self.run_festival(levels)
                self.assertNotEqual(code, 0)
                self.assertIn(expected, err)

    def test_the_levels_follow_the_trucks_catalogue(self):
        def roaster(capacity):
            def change(data):
                data["RVFCaribbean_Appliance_ID"][5]["capacity"] = capacity
            return change

        def pan_seconds(times):
            def change(data):
                data["RVFCaribbean_Appliance_ID"][0]["preparation_time"] = times
            return change

        def short_price(data):
            data["RVFCaribbean_Product_ID"][3]["product_price"] = "3,4,5"

        cases = [
            # No roaster plate at appliance level 0: the jerk fish waits for level 5's appliance level 2.
            ("a roaster that stands ready only from appliance level 2", roaster("0,0,1,2"),
             "SJFR (20) is ordered at level 4 but unlocks at level 5"),
            # Oxtail that takes 30 seconds in the pan leaves the first customers little patience.
            ("slow pans", pan_seconds("30,30,30,30"), "Level1: star targets (5, 5, 7) are not reachable"),
            ("a sweet priced for three phases of four", short_price,
             "GF needs 4 prices of product 3 (Gummy Fish), one a phase; the game data has 3"),
        ]
        for name, change, expected in cases:
            with self.subTest(name):
                data = copy.deepcopy(self.game_data)
                change(data)
                code, err, _ = self.run_festival(game_data=data)
                self.assertNotEqual(code, 0)
                self.assertIn(expected, err)

    def test_the_truck_plays_fifteen_levels_of_its_own_keys(self):
        # Keyed by the festival level number, not by a street slot; the
        # file's version and source stay.
        code, err, path = self.run_festival({"dataVersion": "V_1.0", "source": "packaged"}, check=False)
        self.assertEqual(code, 0, err)
        written = load(path)
        self.assertEqual(sorted(k for k in written if k.startswith("Level")),
                         sorted("Level%d" % n for n in range(1, 16)))
        self.assertEqual((written["dataVersion"], written["source"]), ("V_1.0", "packaged"))
        self.assertEqual(written, self.levels)

    def test_the_appliance_level_sets_the_trucks_stations(self):
        # Levels 1 to 4 play appliance level 0, 5 to 10 level 2, 11 on level 3:
        # the roaster's plates and time follow (capacity 1,1,2,2; 8,8,7,6 s).
        gen.resolve(gen.FESTIVAL, gen.read_game_data(FESTIVAL_DATA, gen.FESTIVAL.prefix))
        jerk_fish = gen.item_of(gen.FESTIVAL, 5)
        self.assertEqual([gen.festival_appliance_level(n) for n in (1, 4, 5, 10, 11, 15)], [0, 0, 2, 2, 3, 3])
        self.assertEqual([(jerk_fish.slots_at[n], jerk_fish.seconds_at[n]) for n in (4, 5, 11)],
                         [(1, 8), (2, 7), (2, 6)])

    def test_a_customer_earns_hearts_by_the_patience_left(self):
        # The bar's steps: 0.202 apart, 4 hearts at most, none at or above 1.01.
        cases = [(0.1, 0), (0.202, 1), (0.5, 2), (0.7, 3), (1.0, 4), (1.01, 0)]
        for bar, hearts in cases:
            with self.subTest(bar=bar):
                self.assertEqual(gen.hearts_for_bar(bar), hearts)
        # One pan-and-plate dish each for two customers arriving together: the
        # second waits for the first's taps and earns less.
        gen.resolve(gen.FESTIVAL, gen.read_game_data(FESTIVAL_DATA, gen.FESTIVAL.prefix))
        alone = gen.sure_hearts(gen.FESTIVAL, 1, [(1, 35, 0, [0])])
        together = gen.sure_hearts(gen.FESTIVAL, 1, [(1, 35, 0, [0]), (1, 35, 0, [0]), (1, 35, 0, [0])])
        self.assertEqual(alone, 3)   # 2 s walk in, 6 s in the pan, 3 s of taps: 9 of 35 s gone
        self.assertLess(together, 3 * alone)


class StarLevelDataCheck(unittest.TestCase):
    """A street's star levels against its kitchen as the street's last normal
    level leaves it, and the stars each one asks the street to hold."""

    def setUp(self):
        import make_star_level_data as star
        self.star = star
        self.street = gen.STREETS[0]
        gen.resolve(self.street, gen.read_game_data(GAME_DATA, self.street.prefix))
        self.dir = tempfile.TemporaryDirectory()
        self.record = star.record_of(self.street)

    def tearDown(self):
        self.dir.cleanup()

    def faults_of(self, record):
        path = os.path.join(self.dir.name, "StartLevelDataCity0.txt")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(record, f)
        return self.star.file_faults(path, self.street)

    def test_the_rules_file_has_no_faults(self):
        self.assertEqual(self.faults_of(self.record), [])

    def test_the_check_names_each_star_level_fault(self):
        def set_row(key, row, text):
            def change(record):
                record[key][0][row] = text
            return change

        def set_target(key, target):
            def change(record):
                record[key][0]["TARGET"] = target
            return change

        def drop(key):
            def change(record):
                del record[key]
            return change

        cases = [
            ("an iced tea, which the pasta kitchen does not build", set_row("Level2", "C1", "0,1,35,0,8"),
             "City0 Level2 C1: lemon_iced_tea (8) cannot be made in the street's kitchen"),
            ("another street's dish", set_row("Level5", "C3", "2,1,35,10,131"),
             "City0 Level5 C3: item 131 is not an item of street 0"),
            ("four items in one callout", set_row("Level7", "C1", "0,4,60,0,0|0|0|0"),
             "City0 Level7 C1: an order of 4 items lists [0, 0, 0, 0]"),
            ("a coin target above what the customers pay", set_target("Level10", 100000),
             "City0 Level10: star targets (100000"),
            ("a star level missing", drop("Level4"), "City0 Level4: missing"),
        ]
        for name, change, expected in cases:
            with self.subTest(name):
                record = copy.deepcopy(self.record)
                change(record)
                faults = self.faults_of(record)
                self.assertTrue(any(expected in f for f in faults), faults)

    def test_a_requirement_out_of_reach_is_refused(self):
        space = gen.STREETS[14]  # 30 normal levels
        reach = [3 * 40 + 3 * k for k in range(10)]
        cases = [
            ("every star level at the most the street holds", {"city1": reach}, self.street, []),
            ("the first star level past the normal levels' stars", {"city1": [121] + reach[1:]}, self.street,
             ["star level 1 of street 0 asks 121 stars; the street holds at most 120"]),
            ("the space street's shorter count", {"city15": [91] + [0] * 9}, space,
             ["star level 1 of street 14 asks 91 stars; the street holds at most 90"]),
            ("nine star levels", {"city1": reach[:9]}, self.street, ["city1 lists 9 star levels, the street has 10"]),
            ("no list for the street", {"city2": reach}, self.street, ["city1 lists no star levels"]),
        ]
        for name, table, street, expected in cases:
            with self.subTest(name):
                faults = self.star.requirement_faults([street], table)
                self.assertEqual(len(faults), len(expected), faults)
                for want, got in zip(expected, faults):
                    self.assertIn(want, got)

    def test_each_star_level_is_its_own_draw(self):
        orders = [json.dumps({k: v for k, v in level[0].items() if k.startswith("C")})
                  for level in self.record.values()]
        self.assertEqual(len(set(orders)), len(orders))


if __name__ == "__main__":
    unittest.main()
