#!/usr/bin/env python3
"""Writes the star levels of the streets that have them: one file a street,
"LevelReplayability/StarLevelData/StartLevelDataCity" + street, packaged and
where the local content server serves it ("LevelData/V_1.0").

A file holds "Level1" to "Level10", the street's ten star levels by their star
number, each an array whose first element is an ordinary level object. The
game plays star level k as the street's level (normal levels + k), in the
street's own kitchen, after the player has finished the street: a star level
is made by the rules of the street's normal levels (make_level_data.py) at
the street's last normal level, each from a draw of its own. So it orders only
items the kitchen has by then, every order can be built, and every star
target is payable at upgrade level 0 (prices only grow with upgrades).

The stars a star level asks the street to hold ("LevelReplayability/
LevelRequirements", list "city" + (street + 1), by star number) must be
within reach: the street's normal levels and the star levels before it, three
stars each.

  make_star_level_data.py            rewrite the files (and the served copies)
  make_star_level_data.py --check    fail when a file is not what the rules give, orders an
                                     item the kitchen cannot build, or asks for stars out of reach
"""

import json
import os

import make_level_data as levels

STAR_LEVELS = 10        # a street's star levels
STARS_PER_LEVEL = 3
# The streets that get star levels (events::levelreplay::kStarLevelStreets): 0 to 13 and 15.
STAR_LEVEL_STREETS = list(range(14)) + [15]

FOLDER = os.path.join(levels.RESOURCES, "LevelReplayability", "StarLevelData")
SERVED_FOLDER = os.path.join(levels.HERE, "..", "..", "assets", "content", "Game+Config+Sheets",
                             "LevelReplayability", "LevelData", levels.DATA_VERSION)
REQUIREMENTS_FILE = os.path.join(levels.RESOURCES, "LevelReplayability", "LevelRequirements.txt")
FILE_NAME = "StartLevelDataCity%d.txt"

SEED = "tarvello-starlevel"


def street(index):
    found = levels.STREETS.get(index)
    if found is None:
        raise levels.ContentError("the level rules know no street %d for its star levels" % index)
    return found


def level_key(star):
    return "Level%d" % star


def made_levels(s):
    """star number -> (target, time, rows) of the street's star levels."""
    out = {}
    for star in range(1, STAR_LEVELS + 1):
        target, time, rows = levels.make_level(s, s.levels, seed="%s-%d" % (SEED, star))
        faults = levels.level_faults(s, "City%d %s" % (s.index, level_key(star)), s.levels, target, rows)
        if faults:
            raise levels.ContentError("the rules make a faulty star level:\n  " + "\n  ".join(faults))
        out[star] = (target, time, rows)
    return out


def record_of(s):
    return {level_key(k): [levels.level_object(s.levels, *made)] for k, made in sorted(made_levels(s).items())}


def file_faults(path, s):
    """The faults of the street's star levels as the file holds them, checked
    against the items the kitchen has by the street's last normal level."""
    existing = levels.read_level_file(path)
    faults = []
    for star in range(1, STAR_LEVELS + 1):
        key = "%s City%d %s" % (os.path.basename(path), s.index, level_key(star))
        faults.extend(levels.recorded_level_faults(s, key, existing.get(level_key(star)), s.levels))
    return faults


def read_requirements(path):
    try:
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        return {key: [int(entry["starsRequired"]) for entry in value]
                for key, value in data.items() if key.startswith("city")}
    except (OSError, ValueError, KeyError, TypeError) as e:
        raise levels.ContentError("cannot read the star levels' requirements %s (%s)" % (path, e))


def requirement_faults(streets, requirements):
    """Star levels whose requirement is more than the street can hold when it is played."""
    faults = []
    for s in streets:
        key = "city%d" % (s.index + 1)
        needs = requirements.get(key)
        if needs is None or len(needs) != STAR_LEVELS:
            faults.append("%s: %s lists %s star levels, the street has %d"
                          % (REQUIREMENTS_FILE, key, "no" if needs is None else len(needs), STAR_LEVELS))
            continue
        for star, need in enumerate(needs, start=1):
            most = STARS_PER_LEVEL * (s.levels + star - 1)
            if need > most:
                faults.append("%s: star level %d of street %d asks %d stars; the street holds at most %d by then"
                              % (key, star, s.index, need, most))
    return faults


def wanted_files(streets):
    wanted = {}
    for s in streets:
        record = record_of(s)
        wanted[os.path.join(FOLDER, FILE_NAME % s.index)] = levels.stamped(record, "packaged")
        wanted[os.path.join(SERVED_FOLDER, FILE_NAME % s.index)] = levels.stamped(record, "server")
    return wanted


def run(args):
    streets = [street(i) for i in args.streets]
    for s in streets:
        levels.resolve(s, levels.read_game_data(args.game_data, s.prefix))
    wanted = wanted_files(streets)
    faults = requirement_faults(streets, read_requirements(args.requirements))
    if args.check:
        for s in streets:
            for folder in (FOLDER, SERVED_FOLDER):
                faults += file_faults(os.path.join(folder, FILE_NAME % s.index), s)
        faults += levels.stale_files(wanted, "make_star_level_data.py")
    levels.write_or_fail(wanted, faults, "the star levels", args.check)


def main(argv=None):
    def arguments(parser):
        parser.add_argument("--requirements", default=REQUIREMENTS_FILE,
                            help="the stars each star level asks the street to hold")
        parser.add_argument("--streets", type=int, nargs="+", default=STAR_LEVEL_STREETS,
                            help="the streets whose star levels are written or checked")

    levels.generator_main(__doc__, run, argv, arguments)


if __name__ == "__main__":
    main()
