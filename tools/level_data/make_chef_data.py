#!/usr/bin/env python3
"""Writes the chef challenges' level files: the weekly challenge's
("SuperChef/SuperChefLevelData", streets 8, 11 and 15 in turn) and the bakery
twin's ("PelbinEvent", street 3), and the weekly file where the local content
server serves it.

Each file holds "City" + street, whose first element holds "Level1" to
"Level3", the levels of the 1x, 2x and 3x modes, each an array whose first
element is an ordinary level object. A challenge level is made by the rules of
the street's normal levels (make_level_data.py) at the level number its
"ReferenceLevel" names: the kitchen offers the items a player has unlocked by
that level and plays every station at upgrade level 3, so every order the
rules draw can be built (an item orderable at upgrade level 0 stays orderable
with the stations' extra slots) and every star target is payable (prices only
grow with the upgrade level).

A level pays likes: each served customer gives the event data's
"LikesPerCustomer", times the mode. The weekly event's milestones must be
within a run's reach: the first with the tickets a new run starts with, all
three with those and the largest ticket pack the store sells for the event.

  make_chef_data.py            rewrite the files (and the served copy)
  make_chef_data.py --check    fail when a file is not what the rules give, orders an
                               item the kitchen cannot build, or a milestone is out of reach
"""

import json
import os

import make_level_data as levels

# The modes' levels, 1x to 3x: a harder mode plays a later level of the street.
REFERENCE_LEVELS = {1: 20, 2: 30, 3: 40}
SUPER_CHEF_STREETS = [8, 11, 15]   # events::chef::kSuperChefStreets, the weekly rotation
PELBIN_STREET = 3
# The tickets a run starts with (GlobalCatalogue: SuperChefEventTicketsCollected).
STARTING_TICKETS = 100

SUPER_CHEF_FILE = os.path.join(levels.RESOURCES, "SuperChef", "SuperChefLevelData.txt")
EVENT_DATA_FILE = os.path.join(levels.RESOURCES, "SuperChef", "SuperChefEventData.txt")
PELBIN_FILE = os.path.join(levels.RESOURCES, "PelbinEvent.txt")
SERVED_SUPER_CHEF = os.path.join(levels.HERE, "..", "..", "assets", "content", "Game+Config+Sheets", "SuperChef",
                                 "LevelData", "V_1.0", "SuperChefLevelData.txt")

SEED = "tarvello-superchef"


def street(index):
    found = levels.STREETS.get(index)
    if found is None:
        raise levels.ContentError("the level rules know no street %d for the chef challenges" % index)
    return found


def level_key(mode):
    return "Level%d" % mode


def reference_level(s, mode):
    # The space street plays fewer levels than the key slots it has.
    return min(REFERENCE_LEVELS[mode], s.levels)


def made_levels(s):
    """mode -> (reference level, target, time, rows) of the street's three challenge levels."""
    out = {}
    for mode in REFERENCE_LEVELS:
        n = reference_level(s, mode)
        target, time, rows = levels.make_level(s, n, seed=SEED)
        faults = levels.level_faults(s, "City%d %s" % (s.index, level_key(mode)), n, target, rows)
        if faults:
            raise levels.ContentError("the rules make a faulty chef challenge level:\n  " + "\n  ".join(faults))
        out[mode] = (n, target, time, rows)
    return out


def record_of(streets):
    out = {}
    for s in streets:
        made = made_levels(s)
        out["City%d" % s.index] = [{level_key(m): [levels.level_object(*made[m])] for m in sorted(made)}]
    return out


def read_event_data(path):
    try:
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        whole = lambda key, row=None: int((row or data)[key])
        costs = {m: whole("TicketCost%dx" % m) for m in REFERENCE_LEVELS}
        packs = [whole("TicketIAPTicketPack%d" % k) for k in (1, 2, 3)]
        steps = [whole("LikesRequired", row) for row in data["SuperChef_Varient"]]
        return costs, packs, whole("LikesPerCustomer"), steps
    except (OSError, ValueError, KeyError, TypeError) as e:
        raise levels.ContentError("cannot read the chef challenge's event data %s (%s)" % (path, e))


def best_likes(tickets, customers, costs, likes_per_customer):
    """The most likes `tickets` buy, each level played in one mode with every customer served."""
    best = [0] * (tickets + 1)
    for t in range(1, tickets + 1):
        for mode, cost in costs.items():
            if 0 < cost <= t:
                best[t] = max(best[t], best[t - cost] + customers[mode] * likes_per_customer * mode)
    return best[tickets]


def reach_faults(streets, event_data):
    costs, packs, likes_per_customer, steps = event_data
    thresholds = [sum(steps[:k + 1]) for k in range(len(steps))]
    faults = []
    for s in streets:
        customers = {mode: len(rows) for mode, (_, _, _, rows) in made_levels(s).items()}
        for tickets, milestone in ((STARTING_TICKETS, 1), (STARTING_TICKETS + max(packs), len(thresholds))):
            likes = best_likes(tickets, customers, costs, likes_per_customer)
            if likes < thresholds[milestone - 1]:
                faults.append("street %d: %d tickets buy at most %d likes, milestone %d asks %d"
                              % (s.index, tickets, likes, milestone, thresholds[milestone - 1]))
    return faults


def file_faults(path, streets):
    """The faults of the challenge levels as the file holds them."""
    existing = levels.read_level_file(path)
    faults = []
    for s in streets:
        city = existing.get("City%d" % s.index)
        if not isinstance(city, list) or not city or not isinstance(city[0], dict):
            faults.append("%s: City%d missing" % (path, s.index))
            continue
        for mode in REFERENCE_LEVELS:
            key = "City%d %s" % (s.index, level_key(mode))
            faults.extend(levels.recorded_level_faults(s, key, city[0].get(level_key(mode))))
    return faults


def run(args):
    game_data = args.game_data
    super_chef = [street(i) for i in SUPER_CHEF_STREETS]
    pelbin = [street(PELBIN_STREET)]
    for s in super_chef + pelbin:
        levels.resolve(s, levels.read_game_data(game_data, s.prefix))
    weekly, twin = record_of(super_chef), record_of(pelbin)
    wanted = {SUPER_CHEF_FILE: levels.stamped(weekly, "packaged"), SERVED_SUPER_CHEF: levels.stamped(weekly, "server"),
              PELBIN_FILE: levels.stamped(twin, "packaged")}
    faults = reach_faults(super_chef, read_event_data(args.event_data))
    if args.check:
        faults += file_faults(SUPER_CHEF_FILE, super_chef) + file_faults(SERVED_SUPER_CHEF, super_chef)
        faults += file_faults(PELBIN_FILE, pelbin)
        faults += levels.stale_files(wanted, "make_chef_data.py")
    levels.write_or_fail(wanted, faults, "the chef challenges' levels", args.check)


def main(argv=None):
    def arguments(parser):
        parser.add_argument("--event-data", default=EVENT_DATA_FILE,
                            help="the weekly challenge's event data (ticket prices, packs, likes, milestones)")

    levels.generator_main(__doc__, run, argv, arguments)


if __name__ == "__main__":
    main()
