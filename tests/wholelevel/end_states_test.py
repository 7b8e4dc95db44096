#!/usr/bin/env python3
"""scripts/record-end-states' comparison: a record and a run that agree give
no difference; each field that moves, a level gone or new, a changed digest
is named with its old and new value. The pasta street's real run (the
program TARVELLO_PROGRAM names, else the optimised build's) fails the check against its record with one coin more in
level 1, and the records on disk are left alone by a check."""

import copy
import importlib.machinery
import importlib.util
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "record-end-states")
loader = importlib.machinery.SourceFileLoader("record_end_states", SCRIPT)
spec = importlib.util.spec_from_loader("record_end_states", loader)
end_states = importlib.util.module_from_spec(spec)
loader.exec_module(end_states)

RECORD = {
    "street": 0,
    "seed": 20240611,
    "levels": [
        {"level": "1", "won": True, "coins": 30, "stars": 3, "served": 3, "lost": 1, "frames": 2676},
        {"level": "2", "won": True, "coins": 35, "stars": 3, "served": 4, "lost": 1, "frames": 2528},
    ],
    "savedValues": 117,
    "savedValuesLeftOut": 7,
    "savedValuesDigest": "aa",
}


def changed(edit):
    played = copy.deepcopy(RECORD)
    edit(played)
    return played


class Differences(unittest.TestCase):
    def test_each_change_is_named_with_both_values(self):
        cases = [
            ("the same run", lambda r: None, []),
            ("one coin more", lambda r: r["levels"][0].update(coins=31), ["level 1: coins 30 -> 31"]),
            ("a star less", lambda r: r["levels"][1].update(stars=2), ["level 2: stars 3 -> 2"]),
            ("a customer lost", lambda r: r["levels"][1].update(served=3, lost=2),
             ["level 2: served 4 -> 3", "level 2: lost 1 -> 2"]),
            ("one frame longer", lambda r: r["levels"][0].update(frames=2677), ["level 1: frames 2676 -> 2677"]),
            ("a level lost", lambda r: r["levels"][0].update(won=False), ["level 1: won True -> False"]),
            ("another saved value", lambda r: r.update(savedValuesDigest="bb"), ["savedValuesDigest aa -> bb"]),
            ("one saved value more", lambda r: r.update(savedValues=118), ["savedValues 117 -> 118"]),
            ("a level no longer played", lambda r: r["levels"].pop(), ["level 2: no longer played"]),
            ("a level more", lambda r: r["levels"].append(dict(r["levels"][1], level="3")),
             ["level 3: not in the record"]),
        ]
        for name, edit, expected in cases:
            with self.subTest(name):
                self.assertEqual(end_states.differences(RECORD, changed(edit)), expected)

    def test_a_street_without_a_record_is_a_difference(self):
        self.assertEqual(end_states.differences(None, RECORD), ["no record yet"])


class RealRun(unittest.TestCase):
    def test_a_record_one_coin_off_fails_the_pasta_streets_check(self):
        program = os.environ.get("TARVELLO_PROGRAM", end_states.PROGRAM)
        with tempfile.TemporaryDirectory() as records:
            path = end_states.record_path(records, 0)
            shutil.copy(end_states.record_path(end_states.RECORDS, 0), path)
            with open(path, encoding="utf-8") as f:
                record = json.load(f)
            coins = record["levels"][0]["coins"]
            record["levels"][0]["coins"] = coins + 1
            with open(path, "w", encoding="utf-8") as f:
                json.dump(record, f)
            with open(path, encoding="utf-8") as f:
                before = f.read()
            run = subprocess.run(
                [sys.executable, SCRIPT, "--check", "--streets", "0", "--program", program, "--records", records],
                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            self.assertEqual(run.returncode, 1, run.stdout)
            self.assertIn("level 1: coins %d -> %d" % (coins + 1, coins), run.stdout)
            with open(path, encoding="utf-8") as f:
                self.assertEqual(f.read(), before, "a check must not re-record")


if __name__ == "__main__":
    unittest.main()
