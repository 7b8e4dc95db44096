#!/usr/bin/env python3
"""scripts/check-prefs on small trees: calls through the tables, keyless calls
and calls inside the store's folders pass; a direct keyed call, the store
taken from the engine or an alias of PlayerPrefs elsewhere each fail, naming
file:line; comments and strings that mention a call do not. A write of the
wallet's balances or keys passes inside the wallet's folder only."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-prefs")

CLEAN = {
    "src/engine/storage/PlayerPrefs.cpp": "int PlayerPrefs::GetInt(std::string_view key, int d) { return 0; }\n",
    "src/core/storage/StoreValue.cpp": "void F() { engine::PlayerPrefs::SetString(k, v); }\n",
    "src/core/savedkeys/SavedKeys.cpp": "void G() { PlayerPrefs::DeleteKey(Key()); PlayerPrefs::store().Keys(); }\n",
    "src/progression/quests/Quests.cpp": (
        '#include "engine/storage/PlayerPrefs.h"\n'
        'void Q() {\n'
        '  kQuestKeys["isQuestStarted"].SetFlag(true);\n'
        "  engine::PlayerPrefs::Save();\n"
        "  PlayerPrefs::Commit();\n"
        "  // PlayerPrefs::GetInt(\"old\") was the call before the table.\n"
        "  /* PlayerPrefs::SetInt(a, 1);\n"
        "     PlayerPrefs::HasKey(a); */\n"
        '  Log("PlayerPrefs::DeleteKey(x) is gone");\n'
        "}\n"
    ),
    "tests/progression/QuestsTest.cpp": "void T() { engine::PlayerPrefs::SetInt(\"stray\", 3); }\n",
    "bench/Bench.cpp": "void B() { engine::PlayerPrefs::SetInt(key, 1); }\n",
}


def tree(files):
    root = tempfile.mkdtemp()
    for path, text in files.items():
        os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
        with open(os.path.join(root, path), "w") as f:
            f.write(text)
    return root


def run(root):
    p = subprocess.run([sys.executable, SCRIPT, "--root", root], capture_output=True, text=True)
    return p.returncode, p.stdout + p.stderr


class CheckPrefsTest(unittest.TestCase):
    def test_a_tree_that_calls_through_its_tables_passes(self):
        code, out = run(tree(CLEAN))
        self.assertEqual(code, 0, out)

    def test_a_direct_call_outside_the_store_fails_with_file_and_line(self):
        cases = [
            # (file, its text, what must be named)
            ("src/state/global/Global.cpp", "\nint R() { return PlayerPrefs::GetInt(key, 0); }\n",
             "src/state/global/Global.cpp:2:"),
            ("src/app/devtools/DebugTool.cpp", "void C() {\n  engine::PlayerPrefs::DeleteAll();\n}\n",
             "src/app/devtools/DebugTool.cpp:2:"),
            ("tools/autoplay/Journey.cpp", 'bool J() { return engine::PlayerPrefs :: HasKey ("isClaimed0"); }\n',
             "tools/autoplay/Journey.cpp:1:"),
            ("src/state/global/Null.cpp", "auto N() { return PlayerPrefs::FindString(key); }\n",
             "src/state/global/Null.cpp:1:"),
            ("src/app/wipe/Wipe.cpp", "void W() { for (auto& k : engine::PlayerPrefs::store().Keys()) {} }\n",
             "src/app/wipe/Wipe.cpp:1: the preference store itself"),
            ("src/program/Reach.cpp", "auto* s = engine.FindService<engine::PreferenceStore>();\n",
             "src/program/Reach.cpp:1: the preference store taken from the engine"),
            ("src/ui/Alias.cpp", "using Prefs = engine::PlayerPrefs;\nint A() { return Prefs::GetInt(k); }\n",
             "src/ui/Alias.cpp:1: an alias of PlayerPrefs"),
            # A folder whose name only begins like the store's is not the store.
            ("src/core/storagex/X.cpp", "void X() { PlayerPrefs::SetInt(k, 1); }\n", "src/core/storagex/X.cpp:1:"),
            # After a block comment closes on the line, the code counts.
            ("src/ui/After.cpp", "/* old */ PlayerPrefs::SetFloat(k, 1.0f);\n", "src/ui/After.cpp:1:"),
        ]
        for path, text, named in cases:
            with self.subTest(path=path):
                code, out = run(tree(dict(CLEAN, **{path: text})))
                self.assertEqual(code, 1, out)
                self.assertIn(named, out)
                self.assertIn("FAILED, 1 direct", out)

    def test_every_call_is_named(self):
        files = dict(CLEAN)
        files["src/state/reset/UnloadGlobal.cpp"] = (
            "void D(std::string_view k) { PlayerPrefs::DeleteKey(k); }\n"
            "void E() {\n"
            "  if (PlayerPrefs::HasKey(a)) D(a);\n"
            "}\n"
        )
        code, out = run(tree(files))
        self.assertEqual(code, 1, out)
        self.assertIn("src/state/reset/UnloadGlobal.cpp:1:", out)
        self.assertIn("src/state/reset/UnloadGlobal.cpp:3:", out)
        self.assertIn("FAILED, 2 direct", out)

    def test_a_balance_is_changed_only_inside_the_wallet(self):
        wallet = {
            "src/state/wallet/GameManagerWallet.cpp": (
                "void GameManagerWallet::set_TC(int32_t v) { Global::set_TC(v); }\n"
                "static constexpr std::string_view kCoinsKey = \"TC\";\n"
            ),
            "src/services/store/Grant.cpp": (
                "void G() {\n"
                "  GameManagerWallet::Add(contracts::Currency::Gems, gems, {\"In App Purchase\"});\n"
                "  // GameManagerWallet::set_TG(GameManagerWallet::TG() + gems) wrapped past the bound.\n"
                '  Log("set_TC(0) is gone");\n'
                "  int tc = GameManagerWallet::TC();\n"
                "}\n"
            ),
            "tests/state/WalletTest.cpp": "void T() { GameManagerWallet::set_TB(3); }\n",
        }
        code, out = run(tree(dict(CLEAN, **wallet)))
        self.assertEqual(code, 0, out)
        cases = [
            # (file, its text, what must be named)
            ("src/ui/rewards/RewardCredits.cpp", "void A(int n) { GameManagerWallet::set_TG(GameManagerWallet::TG() + n); }\n",
             "src/ui/rewards/RewardCredits.cpp:1: a write of a wallet balance"),
            ("src/gameplay/level/Boost.cpp", "void B() {\n  GameManager::set_TB (GameManager::TB() - 1);\n}\n",
             "src/gameplay/level/Boost.cpp:2: a write of a wallet balance"),
            ("src/state/global/Restore.cpp", "void R(int c) { Global::set_TC(c); }\n",
             "src/state/global/Restore.cpp:1: a write of a wallet balance"),
            ("tools/autoplay/Journey.cpp", "void J() { GameManagerWallet::set_TC(1000000); }\n",
             "tools/autoplay/Journey.cpp:1: a write of a wallet balance"),
            ("src/app/devtools/Keys.cpp", "auto k = GameManagerWallet::kGemsKey;\n",
             "src/app/devtools/Keys.cpp:1: the wallet's key"),
            ("src/core/savedkeys/Wallet.cpp", 'void K() { table.SetInt("TB", 9); }\n',
             "src/core/savedkeys/Wallet.cpp:1: a keyed write of the wallet's key"),
            # A folder whose name only begins like the wallet's is not the wallet.
            ("src/state/walletx/W.cpp", "void W() { GameManagerWallet::set_TC(0); }\n",
             "src/state/walletx/W.cpp:1: a write of a wallet balance"),
        ]
        for path, text, named in cases:
            with self.subTest(path=path):
                code, out = run(tree(dict(CLEAN, **wallet, **{path: text})))
                self.assertEqual(code, 1, out)
                self.assertIn(named, out)
                self.assertIn("FAILED, 1 direct", out)


if __name__ == "__main__":
    unittest.main()
