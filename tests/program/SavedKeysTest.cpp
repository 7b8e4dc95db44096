// Every key the game writes while a new player goes from the first scene to a
// won level 1 and back to the menus, and while the bot plays levels, must
// belong to the saved state (a row of the global catalogue, one of its
// families of indexed keys, the short list of keys the device keeps for
// itself) or to a feature's saved-key table. A key written past all of them
// is progress that the cloud copy, its restore and the wipe would never see.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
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
#include "state/experience/ProgressionFakes.h"
#include "state/global/Global.h"
#include "state/global/GlobalCatalogue.h"
#include "state/reset/UnloadGlobal.h"

namespace {

// Whether some table lists the key: the catalogue, its families, the device
// list, or a feature's table.
bool InATable(std::string_view key) {
  return Global::IsSavedKey(key) || Global::IsDeviceOnlyKey(key) || SavedKeyTables::ScopeOf(key).has_value();
}

// Whether the saved state keeps key as a scrambled integer: its catalogue
// row, or else the family it belongs to, says so.
bool ScrambledKey(std::string_view key) {
  for (const GlobalCatalogueEntry& entry : Global::Catalogue())
    if (entry.key == key) return entry.encoding == GlobalEncoding::ScrambledInt;
  for (const GlobalFamilyEntry& family : Global::Families())
    if (family.Matches(key)) return family.encoding == GlobalEncoding::ScrambledInt;
  return false;
}

// The scrambled keys among the stored values whose value is not the checked
// text of the number it holds (the int form of earlier runs, a text whose
// check fails, anything else), each with what it holds; and how many
// scrambled keys were looked at.
std::vector<std::string> ScrambledKeysNotInTheCheckedForm(engine::PreferenceStore& store, int& looked) {
  std::vector<std::string> bad;
  looked = 0;
  for (const std::string& key : store.Keys()) {
    if (!ScrambledKey(key)) continue;
    ++looked;
    const std::optional<engine::PreferenceValue> value = store.Get(key);
    const std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
    bool checked = false;
    if (text && text->size() == 16 &&
        std::all_of(text->begin(), text->end(), [](unsigned char c) { return std::isxdigit(c) && !std::isupper(c); })) {
      const auto bits = static_cast<int32_t>(std::stoul(text->substr(0, 8), nullptr, 16));
      checked = Global::ScrambledText(Global::Unshuffle(bits)) == *text;
    }
    if (!checked) bad.push_back(key + (text ? " holds \"" + *text + "\"" : " holds no text"));
  }
  return bad;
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

  // And every scrambled number in it was written through the one encoding:
  // the checked text, never the bare int nor a form of a writer's own.
  engine::SqlitePreferenceStore profile((dir_ / "data" / engine::SqlitePreferenceStore::kDefaultFileName).string());
  int scrambled = 0;
  EXPECT_EQ(ScrambledKeysNotInTheCheckedForm(profile, scrambled), std::vector<std::string>{});
  EXPECT_GT(scrambled, 10) << "the wallet, the level's stars and the track are scrambled";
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

// The memory store, noting every key the wipe asks after or deletes.
class ReachedKeysStore final : public engine::PreferenceStore {
 public:
  std::set<std::string> reached;

  std::optional<engine::PreferenceValue> Get(std::string_view key) override { return inner_.Get(key); }
  void Set(std::string_view key, engine::PreferenceValue value) override { inner_.Set(key, std::move(value)); }
  bool Has(std::string_view key) override {
    reached.emplace(key);
    return inner_.Has(key);
  }
  void Delete(std::string_view key) override {
    reached.emplace(key);
    inner_.Delete(key);
  }
  void DeleteAll() override { inner_.DeleteAll(); }
  void Save() override {}
  std::vector<std::string> Keys() override { return inner_.Keys(); }

 private:
  engine::MemoryPreferenceStore inner_;
};

// The wipe reaches the store through the catalogue's keys: each key its
// chain of indexed families deletes or asks after, and each of the features'
// tables, is one the tables list, so what it wipes is what the cloud copy
// carries and restores. Its fixed lists keep the old game's keys exactly as
// written, among them keys of features not built and keys nothing saves any
// more; nothing writes those (the journey's test above fails on a key written
// past the tables), so deleting them changes nothing.
class WipedKeys : public state_test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    SavedKeyTables::ResetForTests();
    SavedKeyTables::Install(program::AllSavedKeyTables());
    store = std::make_shared<ReachedKeysStore>();
    engine().SetService<engine::PreferenceStore>(store);
  }
  void TearDown() override {
    UnloadGlobal::ResetForTests();
    SavedKeyTables::ResetForTests();
    StateTest::TearDown();
  }
  std::shared_ptr<ReachedKeysStore> store;
};

TEST_F(WipedKeys, EveryKeyTheWipeReachesIsInATable) {
  auto catalogue = Install<state_test::FakeUpgradeCatalogue>();
  catalogue->newCityIngredients = 2;
  catalogue->newCityProducts = 2;
  catalogue->newCityAppliances = 2;
  catalogue->street0Ingredients = 2;
  catalogue->street0Products = 2;
  catalogue->street0Appliances = 2;
  catalogue->exterior = {{0, 2}, {3, 2}, {12, 2}};
  Install<state_test::RecordingAchievements>()->count = 3;
  Global::levelAllStars = {{2, {"3", "1"}}};
  Global::levelAttemptCountPerCity = {{2, {4}}};
  // A stored key of a feature's table is wiped through its table.
  engine::PlayerPrefs::SetInt("IscarnivalParticipationPopupSurfaced", 1);

  UnloadGlobal::ResetAllPlayerPrefData();

  for (const char* key : {"TC", "starsAchievedPerLevel0", "NCIUL_120", "interior1", "isClaimed2",
                          "GPAchievementisUnlocked59", "IscarnivalParticipationPopupSurfaced"})
    EXPECT_TRUE(store->reached.contains(key)) << key << " was not reached";
  EXPECT_GT(store->reached.size(), 600u);
  std::set<std::string> fixed(UnloadGlobal::allKeys.begin(), UnloadGlobal::allKeys.end());
  fixed.insert(UnloadGlobal::allKeys1.begin(), UnloadGlobal::allKeys1.end());
  // The bonus levels' counts per street live in memory only; the wipe still
  // deletes the keys the old game once gave them.
  const SavedKeyFamily neverSaved{"bonusLevelIndexPerCity"};
  std::set<std::string> beyond;
  for (const std::string& key : store->reached)
    if (!fixed.contains(key) && !neverSaved.Matches(key)) beyond.insert(key);
  EXPECT_GT(beyond.size(), 300u);
  EXPECT_EQ(KeysInNoTable(beyond), std::vector<std::string>{})
      << "keys the wipe deletes that no table lists (add each to its feature's table)";
}

}  // namespace
