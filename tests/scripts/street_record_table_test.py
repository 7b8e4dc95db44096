#!/usr/bin/env python3
"""cmake/StreetRecordTable.cmake on small records, run in script mode: each
kind of row is written as the initializer the shared kit's tables take (the
optional fields filled in order, a table with a kitchen's copy typed on the
kitchen), and a record that is no JSON or lacks what a row needs stops the
step naming the file and the row, writing nothing."""

import json
import os
import shutil
import subprocess
import tempfile
import unittest

MODULE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "cmake", "StreetRecordTable.cmake")
CMAKE = os.environ.get("TARVELLO_CMAKE") or shutil.which("cmake") or "cmake"

RECORD = {
    "about": ["The test street's record."],
    "namespace": "teststreet",
    "kitchen": "TestKitchen",
    "includes": ["gameplay/kitchen/test/TestKitchen.h"],
    "constants": [{"name": "kSoupEntry", "value": 4, "note": "product"}],
    "tables": [
        {
            "name": "kUnlocks",
            "kind": "unlocks",
            "note": ["In the order they are told in."],
            "rows": [
                {"table": "Product", "entry": "kSoupEntry", "flag": "SoupUnlocked", "items": 2},
                {"table": "Ingredient", "entry": "K::kHam", "boolFlag": "isHamUnlocked"},
                {"table": "Appliance", "entry": "K::kOven", "flag": "OvenUnlocked", "items": "notCounted",
                 "note": "Counts for nothing."},
            ],
        },
        {
            "name": "kCopies",
            "kind": "unlocks",
            "rows": [
                {"table": "Ingredient", "entry": "K::kHam", "flag": "HamUnlocked", "items": 0, "copy": "hamCopy",
                 "superChef": 0},
                {"table": "Ingredient", "entry": "K::kEgg", "flag": "EggUnlocked", "items": 1, "copy": "eggCopy"},
            ],
        },
        {"name": "kSlicer", "kind": "unlock", "row": {"table": "Appliance", "entry": "K::kSlicer",
                                                       "boolFlag": "isSlicerUnlocked"}},
        {
            "name": "kPlateLayers",
            "kind": "layers",
            "rows": [
                {"id": "K::kEggId", "pictures": "eggSprites", "entry": "K::kEgg"},
                {"id": "K::kBunId", "pictures": "bunSprites", "entry": "K::kBun", "childPictures": "bunTops"},
                {"id": "K::kCodId", "pictures": "codSprites", "entry": "K::kCod", "childPicture": "codShadow"},
                {"id": "K::kBowlId", "pictures": "bowlSprites", "entry": "K::kBowls", "table": "Appliance"},
            ],
        },
        {"name": "kShells", "kind": "layers", "pictureTable": "std::vector<SpriteDetails>",
         "rows": [{"id": "K::kShellId", "pictures": "shellDetails", "entry": "K::kShell"}]},
        {
            "name": "kCounterStock",
            "kind": "stock",
            "chunk": "IngredientChunk1",
            "rows": [
                {"chunks": "eggChunk", "entry": "K::kEgg"},
                {"chunks": "hamChunk", "entry": "K::kHam", "flag": "HamUnlocked"},
                {"chunks": "noriChunk", "entry": "K::kNori", "copy": "noriCopy"},
            ],
        },
    ],
}

EXPECTED_LINES = [
    "#include \"gameplay/kitchen/shared/StreetRecord.h\"",
    "#include \"gameplay/kitchen/test/TestKitchen.h\"",
    "namespace teststreet {",
    "using K = TestKitchen;",
    "inline constexpr int kSoupEntry = 4;  // product",
    "// In the order they are told in.",
    "inline constexpr streetkitchen::UnlockItem<> kUnlocks[] = {",
    "    {UnlockTable::Product, kSoupEntry, &Global::SoupUnlocked, &Global::set_SoupUnlocked, 2},",
    "    {UnlockTable::Ingredient, K::kHam, &streetkitchen::BoolFlag<&Global::isHamUnlocked>, "
    "&streetkitchen::SetBoolFlag<&Global::set_isHamUnlocked>},",
    "    // Counts for nothing.",
    "    {UnlockTable::Appliance, K::kOven, &Global::OvenUnlocked, &Global::set_OvenUnlocked, "
    "streetkitchen::kNotCounted},",
    "inline constexpr streetkitchen::UnlockItem<K> kCopies[] = {",
    "    {UnlockTable::Ingredient, K::kHam, &Global::HamUnlocked, &Global::set_HamUnlocked, 0, &K::hamCopy, 0},",
    "    {UnlockTable::Ingredient, K::kEgg, &Global::EggUnlocked, &Global::set_EggUnlocked, 1, &K::eggCopy},",
    "inline constexpr streetkitchen::UnlockItem<> kSlicer = {UnlockTable::Appliance, K::kSlicer, "
    "&streetkitchen::BoolFlag<&Global::isSlicerUnlocked>, &streetkitchen::SetBoolFlag<&Global::set_isSlicerUnlocked>};",
    "inline constexpr streetkitchen::LayerPictures<K> kPlateLayers[] = {",
    "    {K::kEggId, &K::eggSprites, K::kEgg},",
    "    {K::kBunId, &K::bunSprites, K::kBun, nullptr, &K::bunTops},",
    "    {K::kCodId, &K::codSprites, K::kCod, &K::codShadow},",
    "    {K::kBowlId, &K::bowlSprites, K::kBowls, nullptr, nullptr, UnlockTable::Appliance},",
    "inline constexpr streetkitchen::LayerPictures<K, std::vector<SpriteDetails>> kShells[] = {",
    "inline constexpr streetkitchen::CounterStock<K, IngredientChunk1> kCounterStock[] = {",
    "    {&K::eggChunk, K::kEgg},",
    "    {&K::hamChunk, K::kHam, &Global::HamUnlocked},",
    "    {&K::noriChunk, K::kNori, nullptr, &K::noriCopy},",
    "}  // namespace teststreet",
]


def run(record_text):
    """(exit code, output, header text or None) of writing the record."""
    root = tempfile.mkdtemp(prefix="street-record-")
    try:
        record = os.path.join(root, "TestStreetRecord.json")
        out = os.path.join(root, "out", "TestStreetRecord.h")
        with open(record, "w") as f:
            f.write(record_text)
        driver = os.path.join(root, "driver.cmake")
        with open(driver, "w") as f:
            f.write('include("%s")\n' % MODULE.replace("\\", "/"))
            f.write('tarvello_write_street_record("%s" "gameplay/kitchen/test" "%s")\n' % (record, out))
        done = subprocess.run([CMAKE, "-P", driver], capture_output=True, text=True)
        header = None
        if os.path.exists(out):
            with open(out) as f:
                header = f.read()
        return done.returncode, done.stdout + done.stderr, header
    finally:
        shutil.rmtree(root)


def with_row(table, row, change):
    record = json.loads(json.dumps(RECORD))
    target = record["tables"][table]["rows"][row]
    for key, value in change.items():
        if value is None:
            target.pop(key, None)
        else:
            target[key] = value
    return json.dumps(record)


class StreetRecordTableTest(unittest.TestCase):
    def test_each_kind_of_row_is_written_as_its_tables_initializer(self):
        code, output, header = run(json.dumps(RECORD))
        self.assertEqual(code, 0, output)
        lines = header.split("\n")
        for want in EXPECTED_LINES:
            self.assertIn(want, lines)
        self.assertIn("from gameplay/kitchen/test/TestStreetRecord.json", header)
        self.assertEqual(lines[0], "#pragma once")

    def test_a_record_that_fails_stops_the_step_naming_the_file_and_the_row(self):
        cases = [
            ("no JSON", "{\"namespace\": ", "TestStreetRecord.json"),
            ("no tables", json.dumps({"namespace": "teststreet"}), "no \"tables\""),
            ("an unknown table", with_row(0, 0, {"table": "Drink"}), "kUnlocks row 0: \"table\" is"),
            ("no entry", with_row(0, 1, {"entry": None}), "kUnlocks row 1: no \"entry\""),
            ("no flag", with_row(0, 0, {"flag": None}), "kUnlocks row 0: no \"flag\" or \"boolFlag\""),
            ("a copy without its count", with_row(1, 1, {"items": None}), "kCopies row 1: a row with a \"copy\""),
            ("a layer without pictures", with_row(3, 2, {"pictures": None}), "kPlateLayers row 2: no \"pictures\""),
            ("stock without chunks", with_row(5, 0, {"chunks": None}), "kCounterStock row 0: no \"chunks\""),
        ]
        bad_kind = json.loads(json.dumps(RECORD))
        bad_kind["tables"][4]["kind"] = "pictures"
        cases.append(("an unknown kind", json.dumps(bad_kind), "kShells: \"kind\" is"))
        for name, text, said in cases:
            with self.subTest(name):
                code, output, header = run(text)
                self.assertNotEqual(code, 0)
                self.assertIn(said, " ".join(output.split()))
                self.assertIn("TestStreetRecord.json", output)
                self.assertIsNone(header)


if __name__ == "__main__":
    unittest.main()
