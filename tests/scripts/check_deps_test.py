#!/usr/bin/env python3
"""scripts/check-deps on small trees: a tree whose libraries and test programs
include only what they declare passes; an include of an undeclared library,
a test's include of a library it does not link and a cycle between libraries
fail, naming file:line. The tools' libraries are read as the build reads
their lists (globs, variables, foreach), and a list it cannot work out fails."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-deps")

# bottom <- middle (public) <- top; side links middle privately; tool is an
# executable; sub/ has no CMakeLists.txt of its own and is middle's.
CMAKE = {
    "src/bottom": "tarvello_library(lib_bottom)",
    "src/hidden": "tarvello_library(lib_hidden)",
    "src/middle": "# the middle\ntarvello_library(lib_middle FOLDERS . extra\n  DEPS lib_bottom PRIVATE_DEPS lib_hidden)",
    "src/top": "tarvello_library(lib_top DEPS lib_middle)",
    "src/side": "tarvello_library(lib_side PRIVATE_DEPS lib_middle)\n"
    "target_link_libraries(lib_side PRIVATE lib_window)\n"
    "target_compile_definitions(lib_side PRIVATE HAVE_WINDOW=1)",
    "src/window": "tarvello_library(lib_window)",
    "src/headless": "add_library(lib_headless STATIC ../side/Shared.cpp)\ntarget_link_libraries(lib_headless PRIVATE lib_middle)",
    # lib_top's tests link lib_top by their name; the side checks link a
    # helper library that links the window publicly.
    "tests/top": "tarvello_tests(lib_top_tests)",
    "tests/kit": "add_library(kit STATIC Kit.cpp)\ntarget_link_libraries(kit PUBLIC lib_window PRIVATE lib_hidden)",
    "tests/side": "set(_side_deps kit)\ntarvello_tests(side_checks DEPS ${_side_deps} CASES_PER_SHARD 4)",
    # A tool's library, its sources a glob and its links a list built in a loop.
    "tools/bot": 'file(GLOB _bot_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")\n'
    "add_library(bot ${TARVELLO_LIBRARY_KIND} ${_bot_sources})\n"
    "set(_bot_deps)\n"
    "foreach(_part IN ITEMS middle window)\n  list(APPEND _bot_deps lib_${_part})\nendforeach()\n"
    "target_link_libraries(bot PRIVATE ${_bot_deps})",
}

CLEAN = {
    "src/bottom/B.h": [],
    "src/hidden/H.h": [],
    "src/window/W.h": [],
    "src/middle/M.h": ["bottom/B.h", "<vector>"],
    "src/middle/M.cpp": ["middle/M.h", "hidden/H.h"],
    "src/middle/extra/E.cpp": ["middle/M.h"],
    "src/middle/sub/S.h": ["bottom/B.h"],
    "src/top/T.cpp": ["middle/M.h", "middle/sub/S.h", "bottom/B.h"],
    "src/side/Shared.cpp": ["middle/M.h", "#if HAVE_WINDOW", "window/W.h", "#endif"],
    "tests/top/TopTest.cpp": ["top/T.cpp", "middle/M.h", "bottom/B.h", "support/Engine.h"],
    "tests/side/SideTest.cpp": ["window/W.h"],
    # lib_window is the bot's only through the loop.
    "tools/bot/Bot.h": [],
    "tools/bot/Bot.cpp": ["bot/Bot.h", "middle/M.h", "window/W.h"],
    "tools/bot/Moves.cpp": ["bot/Bot.h"],
}


def tree(files, cmake=CMAKE):
    root = tempfile.mkdtemp()
    for folder, text in cmake.items():
        os.makedirs(os.path.join(root, folder), exist_ok=True)
        with open(os.path.join(root, folder, "CMakeLists.txt"), "w") as f:
            f.write(text + "\n")
    for path, lines in files.items():
        os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
        with open(os.path.join(root, path), "w") as f:
            f.write("#pragma once\n" + "".join(l + "\n" if l.startswith("#") else f'#include "{l}"\n' for l in lines))
    return root


def run(root):
    p = subprocess.run([sys.executable, SCRIPT, "--root", root], capture_output=True, text=True)
    return p.returncode, p.stdout + p.stderr


class CheckDepsTest(unittest.TestCase):
    def test_a_tree_that_includes_what_it_declares_passes(self):
        code, out = run(tree(CLEAN))
        self.assertEqual(code, 0, out)

    def test_an_include_of_an_undeclared_library_fails_with_file_and_line(self):
        cases = [
            # (file, its lines, the line that must be named)
            ("src/bottom/B.h", ["middle/M.h"], 'src/bottom/B.h:2: #include "middle/M.h" reaches lib_middle'),
            # A private dependency of a dependency is not the includer's.
            ("src/top/T.cpp", ["middle/M.h", "hidden/H.h"], 'src/top/T.cpp:3: #include "hidden/H.h" reaches lib_hidden'),
            ("src/side/Side.cpp", ["hidden/H.h"], 'src/side/Side.cpp:2: #include "hidden/H.h" reaches lib_hidden'),
            # A folder without a CMakeLists.txt is its parent's library.
            ("src/middle/sub/S.h", ["window/W.h"], 'src/middle/sub/S.h:2: #include "window/W.h" reaches lib_window'),
            # A file two libraries build is held to each one's declarations;
            # lib_headless compiles without the window switch, so that include
            # is lib_side's alone, and an unguarded one is both's.
            ("src/side/Shared.cpp", ["window/W.h"], "which lib_headless does not declare"),
        ]
        for path, lines, named in cases:
            with self.subTest(path=path):
                code, out = run(tree(dict(CLEAN, **{path: lines})))
                self.assertEqual(code, 1, out)
                self.assertIn(named, out)

    def test_a_test_program_that_includes_a_library_it_does_not_link_fails(self):
        cases = [
            # A private dependency of the tested library is not the test's.
            ("tests/top/TopTest.cpp", ["middle/M.h", "hidden/H.h"], "hidden/H.h", "lib_hidden", "lib_top_tests"),
            # Nor one its helper library links privately.
            ("tests/side/SideTest.cpp", ["window/W.h", "hidden/H.h"], "hidden/H.h", "lib_hidden", "side_checks"),
            # Without a library named as the program, only DEPS count.
            ("tests/side/SideTest.cpp", ["window/W.h", "middle/M.h"], "middle/M.h", "lib_middle", "side_checks"),
        ]
        for path, lines, written, library, program in cases:
            with self.subTest(path=path, written=written):
                code, out = run(tree(dict(CLEAN, **{path: lines})))
                self.assertEqual(code, 1, out)
                self.assertIn(f'{path}:3: #include "{written}" reaches {library}, which {program} does not link', out)
        # Named in its DEPS, the same include passes.
        named = dict(CMAKE, **{"tests/top": "tarvello_tests(lib_top_tests DEPS lib_hidden WHOLE_LEVEL)"})
        code, out = run(tree(dict(CLEAN, **{"tests/top/TopTest.cpp": ["middle/M.h", "hidden/H.h"]}), named))
        self.assertEqual(code, 0, out)

    def test_a_cycle_between_libraries_fails(self):
        cases = [
            # Through includes alone: neither declares the other.
            (
                "includes",
                dict(CLEAN, **{"src/window/W.h": ["hidden/H.h"], "src/hidden/H.h": ["window/W.h"]}),
                CMAKE,
                "lib_hidden, lib_window",
            ),
            # One declares the other, which includes back.
            (
                "a link and an include",
                dict(CLEAN, **{"src/bottom/B.h": ["hidden/H.h"]}),
                dict(CMAKE, **{"src/hidden": "tarvello_library(lib_hidden DEPS lib_bottom)"}),
                "lib_bottom, lib_hidden",
            ),
        ]
        for name, files, cmake, group in cases:
            with self.subTest(name):
                code, out = run(tree(files, cmake))
                self.assertEqual(code, 1, out)
                self.assertIn("cycle between libraries " + group + "\n", out)


    def test_the_tools_libraries_are_read_as_the_build_reads_them(self):
        undeclared = 'tools/bot/Moves.cpp:3: #include "hidden/H.h" reaches lib_hidden, which bot does not declare'
        cases = [
            # A source the glob finds is held to what the loop declares.
            ("a tool's undeclared include", {"tools/bot/Moves.cpp": ["bot/Bot.h", "hidden/H.h"]}, CMAKE, undeclared),
            # A tool's header is found below tools/, and is the tool's.
            (
                "a game library's include of a tool",
                {"src/top/T.cpp": ["middle/M.h", "bot/Bot.h"]},
                CMAKE,
                'src/top/T.cpp:3: #include "bot/Bot.h" reaches bot, which lib_top does not declare',
            ),
            # A tool in a cycle with the game library it links.
            (
                "a cycle through a tool",
                {"src/middle/M.cpp": ["middle/M.h", "hidden/H.h", "bot/Bot.h"]},
                CMAKE,
                "cycle between libraries bot, lib_middle\n",
            ),
            # A list the checker cannot work out is not taken as empty.
            (
                "a list that is not set",
                {},
                dict(CMAKE, **{"tools/bot": CMAKE["tools/bot"] + "\ntarget_link_libraries(bot PRIVATE ${_elsewhere})"}),
                "tools/bot/CMakeLists.txt:8: ${_elsewhere}: check-deps cannot tell which library or file this names",
            ),
        ]
        for name, files, cmake, named in cases:
            with self.subTest(name):
                code, out = run(tree(dict(CLEAN, **files), cmake))
                self.assertEqual(code, 1, out)
                self.assertIn(named, out)

if __name__ == "__main__":
    unittest.main()
