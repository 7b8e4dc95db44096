#!/usr/bin/env python3
"""Writes the seasonal event's level file, "SeasonalEventData": the 15 levels
of the seasonal track on street 1, keys "SeasonalEventLevel1" to
"SeasonalEventLevel15", each an array whose first element is an ordinary
level object. The game reads only this packaged copy.

A player may buy in only once every product of street 1 is unlocked (past
level 23, the built-in value of Global.Lfirebase_allproductUnlockedIncity),
so seasonal level k is made by the rules of street 1's normal levels at level
23 + k: every order the rules draw can be built in the kitchen the player has
by then, and every star target is payable.

  make_seasonal_data.py            rewrite the file
  make_seasonal_data.py --check    fail when the file is not what the rules give or
                                   orders an item the kitchen cannot build
"""

import os

import make_level_data as levels

SEASONAL_STREET = 1
SEASONAL_LEVELS = 15                 # SeasonalEventManager.totalseasonalEventLevelsPerCity
ALL_PRODUCTS_UNLOCKED_AT = 23        # Global.Lfirebase_allproductUnlockedIncity[1], built in
SEASONAL_FILE = os.path.join(levels.RESOURCES, "SeasonalEventData.txt")
SEED = "tarvello-seasonal"


def seasonal_levels(street):
    """(key, normal level number it plays like) of the seasonal track."""
    last = ALL_PRODUCTS_UNLOCKED_AT + SEASONAL_LEVELS
    if street.levels < last:
        raise levels.ContentError("street %d has %d levels; the seasonal track plays like levels up to %d"
                                  % (street.index, street.levels, last))
    return [("SeasonalEventLevel%d" % k, ALL_PRODUCTS_UNLOCKED_AT + k) for k in range(1, SEASONAL_LEVELS + 1)]


def seasonal_record(street):
    out = {}
    for key, n in seasonal_levels(street):
        target, time, rows = levels.make_level(street, n, seed=SEED)
        faults = levels.level_faults(street, key, n, target, rows)
        if faults:
            raise levels.ContentError("the rules make a faulty seasonal level:\n  " + "\n  ".join(faults))
        out[key] = [levels.level_object(n, target, time, rows)]
    return out


def file_faults(path, street):
    existing = levels.read_level_file(path)
    faults = []
    for key, n in seasonal_levels(street):
        faults.extend(levels.recorded_level_faults(street, key, existing.get(key), n))
    return faults


def run(args):
    street = levels.STREETS.get(SEASONAL_STREET)
    if street is None:
        raise levels.ContentError("the level rules know no street %d for the seasonal event" % SEASONAL_STREET)
    levels.resolve(street, levels.read_game_data(args.game_data, street.prefix))
    wanted = {SEASONAL_FILE: levels.stamped(seasonal_record(street), "packaged")}
    faults = []
    if args.check:
        faults = file_faults(SEASONAL_FILE, street) + levels.stale_files(wanted, "make_seasonal_data.py")
    levels.write_or_fail(wanted, faults, "the seasonal event's levels", args.check)


def main(argv=None):
    levels.generator_main(__doc__, run, argv)


if __name__ == "__main__":
    main()
