// Every key the game writes while a new player goes from the first scene to a
// won level 1 and back to the menus, and while the bot plays levels, must
// belong to the saved state (a row of the global catalogue, one of its
// families of indexed keys, the short list of keys the device keeps for
// itself) or to a feature's saved-key table. A key written past all of them
// is progress that the cloud copy, its restore and the wipe would never see.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/savedkeys/SavedKeys.h"
#include "engine/core/Log.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceWrites.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "program/Program.h"
#include "program/SavedKeyTables.h"
#include "program/ThrowawayProfile.h"
#include "state/global/Global.h"

namespace {

// Whether some table lists the key: the catalogue, its families, the device
// list, or a feature's table.
bool InATable(std::string_view key) {
  return Global::IsSavedKey(key) || Global::IsDeviceOnlyKey(key) || SavedKeyTables::ScopeOf(key).has_value();
}

std::vector<std::string> KeysInNoTable(const std::set<std::string>& keys) {
  std::vector<std::string> strays;
  for (const std::string& key : keys)
    if (!InATable(key)) strays.push_back(key);
  return strays;
}

class SavedKeysRun : public programtest::ThrowawayProfileTest {
 protected:
  SavedKeysRun() : ThrowawayProfileTest("savedkeys") {}
  void SetUp() override {
    ThrowawayProfileTest::SetUp();
    SavedKeyTables::Install(program::AllSavedKeyTables());
    // Every key written from here on, kept even when the run deletes it again.
    engine::SetPreferenceWriteObserver([this](std::string_view key) { written_.emplace(key); });
  }
  void TearDown() override {
    engine::SetPreferenceWriteObserver(nullptr);
    ThrowawayProfileTest::TearDown();
  }
  // The keys the run left in the player's preference file.
  std::vector<std::string> StoredKeys() {
    engine::SqlitePreferenceStore store((dir_ / "data" / engine::SqlitePreferenceStore::kDefaultFileName).string());
    return store.Keys();
  }
  // Runs the program with the bot's plan and expects it to end well.
  std::string RunOk(const std::string& plan) {
    int exit = -1;
    const std::string printed = Run(plan, exit);
    EXPECT_EQ(exit, program::kExitOk) << printed;
    return printed;
  }

  std::set<std::string> written_;
};

TEST_F(SavedKeysRun, TheJourneyAndTheBotsLevelsWriteNoKeyOutsideTheTables) {
  const std::string journey = RunOk("journey-achievement");
  ASSERT_NE(journey.find("achievement 1 claimed"), std::string::npos) << journey;
  const std::set<std::string> byTheJourney = written_;
  // The bot's own run: the demo and two levels on a profile of their own.
  RunOk("demo,1-2");

  EXPECT_EQ(KeysInNoTable(written_), std::vector<std::string>{})
      << "keys written outside every table (add each to its feature's table)";
  // The runs did save progress: the won level's stars and the wallet.
  EXPECT_GT(byTheJourney.size(), 50u);
  EXPECT_GT(written_.size(), byTheJourney.size() / 2);
  for (const char* key : {"TC", "starsAchievedPerLevel0"})
    EXPECT_TRUE(written_.contains(key)) << key << " was not written";

  // What the journey left in the profile passes the same check.
  const std::vector<std::string> stored = StoredKeys();
  EXPECT_GT(stored.size(), 20u);
  EXPECT_EQ(KeysInNoTable(std::set<std::string>(stored.begin(), stored.end())), std::vector<std::string>{});
}

// The check itself: a key that a run writes past every table is named, one
// that a feature's table lists is not (the tables are the program's own).
TEST_F(SavedKeysRun, AKeyWrittenOutsideEveryTableIsNamed) {
  engine::PlayerPrefs::SetInt("strayProgressOfAFeature", 3);
  engine::PlayerPrefs::SetInt("IscarnivalParticipationPopupSurfaced", 1);
  engine::PlayerPrefs::SetInt("refilledOnceAsianPudding", 1);
  RunOk("report");
  EXPECT_TRUE(written_.contains("IscarnivalParticipationPopupSurfaced"));
  EXPECT_EQ(KeysInNoTable(written_), std::vector<std::string>{"strayProgressOfAFeature"});
}

// The device keeps its own keys apart from the player's saved state: the
// features' device-only keys are never the catalogue's, and no feature table
// claims a key the catalogue or another table already has.
TEST(SavedKeyTablesOfTheProgram, NoKeyIsClaimedTwice) {
  SavedKeyTables::ResetForTests();
  const auto tables = program::AllSavedKeyTables();
  std::set<std::string_view> seen;
  for (const SavedKeyTable* table : tables) {
    for (const SavedKey& key : table->keys) {
      EXPECT_TRUE(seen.insert(key.name).second) << key.name << " listed twice";
      EXPECT_FALSE(Global::IsSavedKey(key.name) || Global::IsDeviceOnlyKey(key.name))
          << table->feature << ": " << key.name << " is the catalogue's";
      for (const SavedKeyTable* other : tables) {
        if (other == table) continue;
        EXPECT_FALSE(other->ScopeOf(key.name)) << key.name << " is " << other->feature << "'s as well";
      }
    }
    for (const SavedKeyFamily& family : table->families) {
      const SavedKeyName sample = family(3);
      EXPECT_FALSE(Global::IsSavedKey(sample.key()) || Global::IsDeviceOnlyKey(sample.key())) << family.prefix;
    }
  }
}

}  // namespace
