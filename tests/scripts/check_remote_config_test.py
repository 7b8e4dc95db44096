#!/usr/bin/env python3
"""scripts/check-remote-config's reward-id check on small trees: records naming
only ids of the reward tables pass (a reward or a group, at any depth, an empty
id naming none); a record naming an id neither table holds fails, named with
its key and place."""

import json
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-remote-config")

CONSTANTS = """// Feature keys
inline constexpr const char* Tower = "TRV_Tower";
// Named, never read
"""
AB_KEYS = [f"ab_{i}" for i in range(17)]
REWARDS = {"rewardStructure": [{"rewardID": "r_1", "rewardType": "Coins", "rewardQuantity": 5}]}
GROUPS = {"GroupData": [{"rewardGroup": "rg_1", "rewardId": "r_1"}]}


def tree(records):
    root = tempfile.mkdtemp()

    def put(path, text):
        os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
        with open(os.path.join(root, path), "w") as f:
            f.write(text)

    put("src/services/liveops/remoteconfig/RemoteConfigConstants.h", CONSTANTS)
    put("assets/content/RemoteConfig/KeysToFetch.json", json.dumps(AB_KEYS))
    values = {key: "0" for key in AB_KEYS}
    values["TRV_Tower"] = json.dumps({"runningStatus": False, "experimentData": {}})
    values.update({key: json.dumps(record) for key, record in records.items()})
    put("assets/content/RemoteConfig/RemoteConfigValues.json", json.dumps(values))
    put("assets/resources/Rewards/RewardData.txt", json.dumps(REWARDS))
    put("assets/resources/Rewards/RewardGroupData.txt", json.dumps(GROUPS))
    return root


def run(root):
    p = subprocess.run([sys.executable, SCRIPT, "--root", root], capture_output=True, text=True)
    return p.returncode, p.stdout + p.stderr


class RewardIds(unittest.TestCase):
    def test_known_ids_pass(self):
        code, out = run(tree({
            "TRV_Tower": {"experimentData": {"stageRewards": [{"stageRewards": ["rg_1", "r_1"]}],
                                             "finalReward": {"stageRewards": ["rg_1"]}}},
            "TRV_Popup": {"experimentData": {"rewardID": "r_1", "deliveryReward": "rg_1"}},
            "TRV_Points": {"experimentData": {"rewardID": ""}},
            "TRV_Offers": {"experimentData": {"cycleData": [{"offerData": [{"rewardId": "rg_1"}]}]}},
        }))
        self.assertEqual(code, 0, out)

    def test_an_unknown_id_fails_with_its_place(self):
        cases = [
            ({"experimentData": {"deliveryReward": "gp_3"}}, 'TRV_Event.experimentData.deliveryReward names the '
                                                              'reward id "gp_3"'),
            ({"experimentData": {"stageRewards": [{"stageRewards": ["rg_1", "rg_9"]}]}},
             'TRV_Event.experimentData.stageRewards[0].stageRewards[1] names the reward id "rg_9"'),
            ({"experimentData": {"rewardID": "R_1"}}, 'names the reward id "R_1"'),
            ({"experimentData": {"offer": {"rewardId": "r_1 "}}}, 'names the reward id "r_1 "'),
        ]
        for record, fault in cases:
            with self.subTest(fault=fault):
                code, out = run(tree({"TRV_Event": record}))
                self.assertEqual(code, 1, out)
                self.assertIn(fault, out)

    def test_the_authored_tree_passes(self):
        code, out = run(os.path.join(os.path.dirname(SCRIPT), ".."))
        self.assertEqual(code, 0, out)


if __name__ == "__main__":
    unittest.main()
