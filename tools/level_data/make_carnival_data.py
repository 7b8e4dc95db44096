#!/usr/bin/env python3
"""Writes the carnival challenge's content: its configuration
("Carnival/CarnivalConfig") and the challenge levels of every street whose
kitchen the level rules know ("Carnival/ChallengeModeData"), and the same two
files where the local content server serves them.

The configuration holds one row per street, by position (row i is street i):
the buy-in in coins and gems and the reward before the multiplier. The game's
built-in prices are used for every street, so a player who never downloads the
file pays and earns what a player who does.

A street's challenge levels are "ChallengeLevel" + n, n = level within the
challenge (1 to 15) + street * 15. They are made by the rules of the street's
normal levels (make_level_data.py) at the level numbers after the ones the
buy-in asks the player to have cleared, with orders of their own: challenge
level k plays like normal level REQUIRED[street] + k, never orders an item the
player has not unlocked by then, and every star target is payable.

  make_carnival_data.py            rewrite both files (and the served copies)
  make_carnival_data.py --check    fail when a file (packaged or served) is not what
                                   the rules give

Both files name their version ("dataVersion") like every packaged data file;
the served copies hold the same data and say "source": "server".
"""

import os

import make_level_data as levels

CHALLENGE_LEVELS_PER_STREET = 15   # Global.totalChallengeLevelsPerCity
STREETS = 24
# Global.challengeCoinCost, challengeGemCost, challengeCoinRewarded, challengeGemRewarded.
COIN_COST, GEM_COST, COIN_REWARD, GEM_REWARD = 16500, 14, 30000, 30
# Global.Lfirebase_allproductUnlockedIncity: levels cleared before the buy-in opens.
REQUIRED = [18, 23, 23, 29, 21, 26, 27, 26, 25, 29, 29, 13, 25, 31, 33, 29, 25, 33, 33, 33, 33, 33, 33, 33]
# The streets that can host the challenge (CitySelectionState's eligible list).
ELIGIBLE = [0, 1, 6, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 15, 16]

CONFIG_FILE = os.path.join(levels.RESOURCES, "Carnival", "CarnivalConfig.txt")
CHALLENGE_FILE = os.path.join(levels.RESOURCES, "Carnival", "ChallengeModeData.txt")
SERVED = os.path.join(levels.HERE, "..", "..", "assets", "content", "Game+Config+Sheets", "Carnival")
SERVED_CONFIG = os.path.join(SERVED, "ConfigData", "V_1.0", "CarnivalConfig.txt")
SERVED_CHALLENGE = os.path.join(SERVED, "LevelData", "V_1.0", "ChallengeModeData.txt")


def config_record():
    rows = [{"cityId": i, "challengeCoinCost": COIN_COST, "challengeGemCost": GEM_COST,
             "challengeCoinRewarded": COIN_REWARD, "challengeGemRewarded": GEM_REWARD} for i in range(STREETS)]
    return {"configData": rows}


def challenge_streets():
    """Every street whose kitchen the level rules know, the hosting ones among them: a street the
    carnival is given some other way (a downloaded choice, an older save) finds its levels too."""
    missing = [s for s in ELIGIBLE if s not in levels.STREETS]
    if missing:
        raise levels.ContentError("the carnival can pick streets the level rules do not know: %s" % missing)
    # The festival truck plays the festival's levels from a file of its own, never a challenge.
    return [levels.STREETS[s] for s in sorted(levels.STREETS) if not levels.STREETS[s].own_file]


def challenge_levels(street):
    """(key, normal level number it plays like) of the street's challenge levels."""
    return [("ChallengeLevel%d" % (k + street.index * CHALLENGE_LEVELS_PER_STREET), REQUIRED[street.index] + k)
            for k in range(1, CHALLENGE_LEVELS_PER_STREET + 1)]


def challenge_record(streets):
    out = {}
    for street in streets:
        for key, n in challenge_levels(street):
            target, time, rows = levels.make_level(street, n, seed="tarvello-carnival")
            faults = levels.level_faults(street, key, n, target, rows)
            if faults:
                raise levels.ContentError("the rules make a faulty challenge level:\n  " + "\n  ".join(faults))
            out[key] = [levels.level_object(n, target, time, rows)]
    return out


def file_faults(path, streets):
    """The faults of the challenge levels as the file holds them."""
    existing = levels.read_level_file(path)
    faults = []
    for street in streets:
        for key, n in challenge_levels(street):
            faults.extend(levels.recorded_level_faults(street, key, existing.get(key), n))
    return faults


def run(args):
    streets = challenge_streets()
    for street in streets:
        levels.resolve(street, levels.read_game_data(args.game_data, street.prefix))
    config, challenge = config_record(), challenge_record(streets)
    wanted = {CONFIG_FILE: levels.stamped(config, "packaged"), CHALLENGE_FILE: levels.stamped(challenge, "packaged"),
              SERVED_CONFIG: levels.stamped(config, "server"), SERVED_CHALLENGE: levels.stamped(challenge, "server")}
    faults = []
    if args.check:
        faults = file_faults(CHALLENGE_FILE, streets) + file_faults(SERVED_CHALLENGE, streets)
        faults += levels.stale_files(wanted, "make_carnival_data.py")
    levels.write_or_fail(wanted, faults, "the carnival's challenge levels", args.check)


def main(argv=None):
    levels.generator_main(__doc__, run, argv)


if __name__ == "__main__":
    main()
