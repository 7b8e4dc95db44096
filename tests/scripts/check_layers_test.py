#!/usr/bin/env python3
"""scripts/check-layers on small trees: a clean tree passes; an upward
include and a cycle between two folders of one row each fail, naming
file:line; no list of exceptions lets one through."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-layers")

TABLE = """# Architecture

## Layers

| layer | folders | links |
| --- | --- | --- |
| top | `src/top/` | everything below |
| middle | `src/left/`, `src/right/` | the layers below |
| low corner | `src/top/deep/` | a sub-folder that sits lower than its folder |
| bottom | `src/bottom/` | nothing |

## Folders
"""


def tree(files, known=None):
    root = tempfile.mkdtemp()
    os.makedirs(os.path.join(root, "docs"))
    with open(os.path.join(root, "docs", "ARCHITECTURE.md"), "w") as f:
        f.write(TABLE)
    for path, includes in files.items():
        os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
        with open(os.path.join(root, path), "w") as f:
            f.write("#pragma once\n" + "".join(f'#include "{i}"\n' for i in includes))
    if known is not None:
        # The list of exceptions an older check read: it must not count.
        os.makedirs(os.path.join(root, "scripts"), exist_ok=True)
        with open(os.path.join(root, "scripts", "layers-known.txt"), "w") as f:
            f.write("# known\n" + "".join(k + "\n" for k in known))
    return root


def run(root):
    p = subprocess.run([sys.executable, SCRIPT, "--root", root], capture_output=True, text=True)
    return p.returncode, p.stdout + p.stderr


CLEAN = {
    "src/top/T.h": ["left/L.h", "bottom/B.h", "<vector>"],
    "src/left/L.h": ["bottom/B.h", "L2.h"],
    "src/left/L2.h": [],
    "src/right/R.h": ["left/L.h"],
    "src/bottom/B.h": [],
    "src/top/deep/D.h": ["bottom/B.h"],
    "tools/tool/Tool.cpp": ["top/T.h"],
}


class CheckLayersTest(unittest.TestCase):
    def test_a_tree_that_follows_the_table_passes(self):
        code, out = run(tree(CLEAN))
        self.assertEqual(code, 0, out)

    def test_upward_includes_fail_with_file_and_line(self):
        cases = [
            # (file, its includes, the line that must be named)
            ("src/bottom/B.h", ["left/L.h"], 'src/bottom/B.h:2: #include "left/L.h"'),
            ("src/left/L2.h", ["engine.h", "top/T.h"], 'src/left/L2.h:3: #include "top/T.h"'),
            # The longest folder decides: src/top/deep/ sits below the middle row.
            ("src/top/deep/D.h", ["right/R.h"], 'src/top/deep/D.h:2: #include "right/R.h"'),
        ]
        for path, includes, named in cases:
            with self.subTest(path=path):
                files = dict(CLEAN, **{path: includes})
                code, out = run(tree(files))
                self.assertEqual(code, 1, out)
                self.assertIn(named, out)

    def test_a_cycle_between_folders_of_one_row_fails(self):
        files = dict(CLEAN, **{"src/left/L2.h": ["right/R.h"]})
        code, out = run(tree(files))
        self.assertEqual(code, 1, out)
        self.assertIn("include cycle between src/left, src/right", out)
        self.assertIn('src/left/L2.h:2: #include "right/R.h"', out)
        self.assertIn('src/right/R.h:2: #include "left/L.h"', out)

    def test_a_listed_violation_still_fails(self):
        upward = dict(CLEAN, **{"src/bottom/B.h": ["left/L.h"]})
        code, out = run(tree(upward, ["src/bottom/B.h:left/L.h"]))
        self.assertEqual(code, 1, out)
        self.assertIn('src/bottom/B.h:2: #include "left/L.h"', out)
        code, out = run(tree(CLEAN, ["src/bottom/B.h:left/L.h"]))
        self.assertEqual(code, 0, out)


if __name__ == "__main__":
    unittest.main()
