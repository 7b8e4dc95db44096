// The features' saved-key tables: which keys a table owns, the reads and
// writes through it, and the walks the cloud snapshot, its restore and the
// wipe make over every registered table.

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/savedkeys/SavedKeys.h"
#include "engine/storage/PlayerPrefs.h"

namespace savedkeys_test {
namespace {

using engine::PlayerPrefs;
using engine::PreferenceValue;

constexpr SavedKey kFixtureKeyList[] = {
    {"fixtureCoinsBonus"},
    {"fixtureCachedConfig", SavedKeyScope::DeviceOnly},
};
constexpr SavedKeyFamily kFixtureFamilies[] = {
    {"fixtureLevelStars"},
    {"fixtureBundle", SavedKeyScope::DeviceOnly},
};
constexpr SavedKeyTable kFixtureKeys{"Fixture", kFixtureKeyList, kFixtureFamilies};

constexpr SavedKey kOtherKeyList[] = {{"otherFeatureFlag"}};
constexpr SavedKeyTable kOtherKeys{"Other", kOtherKeyList};

constexpr SavedKey kLateKeyList[] = {{"lateFeatureCache", SavedKeyScope::DeviceOnly}, {"lateFeatureLevel"}};
constexpr SavedKeyTable kLateKeys{"Late", kLateKeyList};

// A listed key is found at compile time; an unlisted one would not compile.
static_assert(kFixtureKeys["fixtureCoinsBonus"].scope == SavedKeyScope::Progress);
static_assert(kFixtureKeys["fixtureCachedConfig"].scope == SavedKeyScope::DeviceOnly);

class SavedKeyTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::ResetForTests();
    SavedKeyTables::ResetForTests();
    const SavedKeyTable* tables[] = {&kFixtureKeys, &kOtherKeys};
    SavedKeyTables::Install(tables);
  }
  void TearDown() override {
    SavedKeyTables::ResetForTests();
    PlayerPrefs::ResetForTests();
  }
  static std::vector<std::string> Keys() { return PlayerPrefs::store().Keys(); }
};

TEST(SavedKeyFamily, MatchesThePrefixFollowedByAnIndex) {
  const SavedKeyFamily stars{"fixtureLevelStars"};
  struct Case {
    const char* key;
    bool matches;
  };
  for (const Case& c :
       {Case{"fixtureLevelStars0", true}, Case{"fixtureLevelStars123", true}, Case{"fixtureLevelStars12_3", true},
        Case{"fixtureLevelStars", false}, Case{"fixtureLevelStarsX1", false}, Case{"fixtureLevelStars_1", false},
        Case{"fixtureLevelStars1a", false}, Case{"xfixtureLevelStars1", false}}) {
    EXPECT_EQ(stars.Matches(c.key), c.matches) << c.key;
  }
  EXPECT_EQ(stars(7).key(), "fixtureLevelStars7");
}

TEST(SavedKeyTable, OwnsItsKeysAndFamiliesAndRefusesOthers) {
  EXPECT_EQ(kFixtureKeys.ScopeOf("fixtureCoinsBonus"), SavedKeyScope::Progress);
  EXPECT_EQ(kFixtureKeys.ScopeOf("fixtureCachedConfig"), SavedKeyScope::DeviceOnly);
  EXPECT_EQ(kFixtureKeys.ScopeOf("fixtureLevelStars4"), SavedKeyScope::Progress);
  EXPECT_EQ(kFixtureKeys.ScopeOf("fixtureBundle4"), SavedKeyScope::DeviceOnly);
  EXPECT_EQ(kFixtureKeys.ScopeOf("otherFeatureFlag"), std::nullopt);
  EXPECT_EQ(&kFixtureKeys.at("fixtureCoinsBonus"), &kFixtureKeyList[0]);
  EXPECT_THROW(kFixtureKeys.at("fixtureCoinsBonusTypo"), std::out_of_range);
  EXPECT_THROW(kFixtureKeys.family("fixtureNope", 1), std::out_of_range);
  EXPECT_EQ(kFixtureKeys.family("fixtureLevelStars", 3).key(), "fixtureLevelStars3");
}

TEST_F(SavedKeyTablesTest, ReadsAndWritesGoToTheStoreUnderTheListedKey) {
  const SavedKey& bonus = kFixtureKeys["fixtureCoinsBonus"];
  EXPECT_FALSE(bonus.Has());
  EXPECT_EQ(bonus.GetInt(5), 5);
  EXPECT_TRUE(Keys().empty()) << "reading wrote something";
  bonus.SetFlag(true);
  EXPECT_EQ(PlayerPrefs::store().Get("fixtureCoinsBonus"), std::optional<PreferenceValue>(int32_t{1}));
  EXPECT_TRUE(bonus.GetFlag());
  bonus.SetInt(2);
  EXPECT_FALSE(bonus.GetFlag()) << "a flag is set only when it holds 1";
  kFixtureKeys.family("fixtureLevelStars", 2).SetFloat(1.5f);
  EXPECT_EQ(PlayerPrefs::GetFloat("fixtureLevelStars2"), 1.5f);
  kFixtureKeys["fixtureCachedConfig"].SetString("{}");
  EXPECT_EQ(kFixtureKeys["fixtureCachedConfig"].GetString(), "{}");
  bonus.Delete();
  EXPECT_FALSE(PlayerPrefs::HasKey("fixtureCoinsBonus"));
}

// A whole table's save leaves a missing slot missing while it holds what the
// load reads for a missing key, and writes every other value, a slot set back
// to that value included (a progress undone must reach the file).
TEST_F(SavedKeyTablesTest, ATableSaveWritesOnlyWhatALoadWouldNotReadBack) {
  const SavedKeyName slot = kFixtureKeys.family("fixtureLevelStars", 1);
  struct Case {
    const char* what;
    std::optional<int32_t> stored;
    int32_t saved;
    int32_t missingReadsAs;
    std::optional<int32_t> after;
  };
  const Case cases[] = {
      {"missing, at the load's value", std::nullopt, 0, 0, std::nullopt},
      {"missing, at another load's value", std::nullopt, -1, -1, std::nullopt},
      {"missing, begun", std::nullopt, 3, 0, 3},
      {"missing, at the value of another load", std::nullopt, 0, -1, 0},
      {"stored, set back to the load's value", 3, 0, 0, 0},
      {"stored, changed", 3, 4, 0, 4},
  };
  for (const Case& c : cases) {
    slot.Delete();
    if (c.stored) slot.SetInt(*c.stored);
    slot.SaveInt(c.saved, c.missingReadsAs);
    const std::optional<PreferenceValue> after = PlayerPrefs::store().Get(slot.key());
    EXPECT_EQ(after, c.after ? std::optional<PreferenceValue>(*c.after) : std::nullopt) << c.what;
    EXPECT_EQ(slot.GetInt(c.missingReadsAs), c.saved) << c.what << ": the load reads back what was saved";
  }
  const SavedKey& flag = kFixtureKeys["fixtureCoinsBonus"];
  flag.SaveFlag(false);
  EXPECT_FALSE(flag.Has()) << "a flag not set stays missing";
  flag.SaveFlag(true);
  flag.SaveFlag(false);
  EXPECT_EQ(PlayerPrefs::store().Get(flag.key()), std::optional<PreferenceValue>(int32_t{0}));
}

TEST_F(SavedKeyTablesTest, AllTablesAreFoundOnceWhateverTheyAreInstalledAs) {
  const SavedKeyTable* again[] = {&kOtherKeys, &kFixtureKeys, nullptr};
  SavedKeyTables::Install(again);
  ASSERT_EQ(SavedKeyTables::All().size(), 2u);
  EXPECT_EQ(SavedKeyTables::All()[0], &kFixtureKeys);
  EXPECT_EQ(SavedKeyTables::ScopeOf("otherFeatureFlag"), SavedKeyScope::Progress);
  EXPECT_EQ(SavedKeyTables::ScopeOf("fixtureBundle0"), SavedKeyScope::DeviceOnly);
  EXPECT_EQ(SavedKeyTables::ScopeOf("somethingNobodyDeclared"), std::nullopt);
}

// The scopes are remembered between saves: a table installed after a key was
// asked about still claims it, and a key asked about again answers the same.
TEST_F(SavedKeyTablesTest, AKeyAskedAboutBeforeItsTableIsInstalledIsItsTablesOnceItIs) {
  EXPECT_EQ(SavedKeyTables::ScopeOf("lateFeatureCache"), std::nullopt);
  EXPECT_EQ(SavedKeyTables::ScopeOf("fixtureLevelStars7"), SavedKeyScope::Progress);
  const SavedKeyTable* late[] = {&kLateKeys};
  SavedKeyTables::Install(late);
  EXPECT_EQ(SavedKeyTables::ScopeOf("lateFeatureCache"), SavedKeyScope::DeviceOnly);
  EXPECT_EQ(SavedKeyTables::ScopeOf("fixtureLevelStars7"), SavedKeyScope::Progress);
  SavedKeyTables::ResetForTests();
  EXPECT_EQ(SavedKeyTables::ScopeOf("fixtureLevelStars7"), std::nullopt) << "no table is installed any more";
}

// Tables that claim the same names: a later table's key under an earlier
// table's family, a family whose prefix ends in digits and an underscore
// beside a shorter one, a key that is also a family's prefix.
constexpr SavedKey kOverlapKeyList[] = {{"overlapStars"}, {"overlapStars2", SavedKeyScope::DeviceOnly}};
constexpr SavedKeyFamily kOverlapFamilies[] = {{"overlapStars1_", SavedKeyScope::DeviceOnly}, {"overlapStars"}};
constexpr SavedKeyTable kOverlapKeys{"Overlap", kOverlapKeyList, kOverlapFamilies};
constexpr SavedKey kShadowedKeyList[] = {{"fixtureLevelStars5", SavedKeyScope::DeviceOnly}, {"overlapStars1_9"}};
constexpr SavedKeyFamily kShadowedFamilies[] = {{"overlapStars1", SavedKeyScope::DeviceOnly}, {"fixtureBundle"}};
constexpr SavedKeyTable kShadowedKeys{"Shadowed", kShadowedKeyList, kShadowedFamilies};

// Every key gets the scope of the first table, in installation order, that
// lists it or one of whose families it belongs to, and within a table a
// listed key before a family: the answer a walk over each table gives.
TEST_F(SavedKeyTablesTest, AKeysScopeIsTheFirstTableThatClaimsIt) {
  const SavedKeyTable* more[] = {&kOverlapKeys, &kShadowedKeys};
  SavedKeyTables::Install(more);
  const char* keys[] = {"fixtureLevelStars5",
                        "fixtureLevelStars5_1",
                        "fixtureLevelStars",
                        "fixtureLevelStarsX1",
                        "fixtureLevelStars1a",
                        "fixtureBundle2",
                        "fixtureBundle_2",
                        "overlapStars",
                        "overlapStars2",
                        "overlapStars2_0",
                        "overlapStars1_9",
                        "overlapStars1_",
                        "overlapStars17",
                        "overlapStars1_2_3",
                        "otherFeatureFlag",
                        "otherFeatureFlag1",
                        "somethingNobodyDeclared",
                        "fi",
                        "ov1",
                        "o",
                        "",
                        "7",
                        "fixtureCoinsBonus"};
  for (const char* key : keys) {
    std::optional<SavedKeyScope> walked;
    for (const SavedKeyTable* table : SavedKeyTables::All())
      if ((walked = table->ScopeOf(key))) break;
    EXPECT_EQ(SavedKeyTables::ScopeOf(key), walked) << key;
  }
  EXPECT_EQ(SavedKeyTables::ScopeOf("fixtureLevelStars5"), SavedKeyScope::Progress) << "the first table's family";
  EXPECT_EQ(SavedKeyTables::ScopeOf("overlapStars2"), SavedKeyScope::DeviceOnly) << "the listed key before a family";
  EXPECT_EQ(SavedKeyTables::ScopeOf("overlapStars1_9"), SavedKeyScope::DeviceOnly) << "its own table's family";
  EXPECT_EQ(SavedKeyTables::ScopeOf("overlapStars17"), SavedKeyScope::Progress);
  EXPECT_EQ(SavedKeyTables::ScopeOf("fixtureLevelStars"), std::nullopt) << "a prefix alone is no member";
}

// The store as a player's profile holds it: progress of two features, one
// device-only cache, and keys no table lists (Global's, say).
void FillProfile() {
  PlayerPrefs::SetInt("fixtureCoinsBonus", 40);
  PlayerPrefs::SetString("fixtureLevelStars3", "***");
  PlayerPrefs::SetFloat("fixtureLevelStars10_2", 0.25f);
  PlayerPrefs::SetInt("otherFeatureFlag", 1);
  PlayerPrefs::SetString("fixtureCachedConfig", "{\"on\":true}");
  PlayerPrefs::SetInt("fixtureBundle3", 9);
  PlayerPrefs::SetInt("TC", 1234);
}

TEST_F(SavedKeyTablesTest, TheSnapshotCarriesEveryStoredProgressKeyWithItsTypeAndNothingElse) {
  FillProfile();
  const std::vector<std::pair<std::string, PreferenceValue>> expected = {
      {"fixtureCoinsBonus", int32_t{40}},
      {"fixtureLevelStars10_2", 0.25f},
      {"fixtureLevelStars3", std::string("***")},
      {"otherFeatureFlag", int32_t{1}},
  };
  EXPECT_EQ(SavedKeyTables::StoredProgress(), expected);
}

// The snapshot keeps the list of progress keys it found while no key comes
// or goes: a key added, one deleted and a value changed since the last
// snapshot are each in the next one as they are now.
TEST_F(SavedKeyTablesTest, EachSnapshotCarriesTheProgressKeysAsTheStoreHoldsThemNow) {
  FillProfile();
  ASSERT_EQ(SavedKeyTables::StoredProgress().size(), 4u);
  PlayerPrefs::SetInt("fixtureCoinsBonus", 41);
  PlayerPrefs::DeleteKey("otherFeatureFlag");
  PlayerPrefs::SetInt("fixtureLevelStars4", 2);
  PlayerPrefs::SetInt("fixtureBundle4", 1);
  const std::vector<std::pair<std::string, PreferenceValue>> expected = {
      {"fixtureCoinsBonus", int32_t{41}},
      {"fixtureLevelStars10_2", 0.25f},
      {"fixtureLevelStars3", std::string("***")},
      {"fixtureLevelStars4", int32_t{2}},
  };
  EXPECT_EQ(SavedKeyTables::StoredProgress(), expected);
  // A stored key whose table is installed after the last snapshot is in the next.
  PlayerPrefs::SetInt("lateFeatureLevel", 5);
  ASSERT_EQ(SavedKeyTables::StoredProgress(), expected);
  const SavedKeyTable* late[] = {&kLateKeys};
  SavedKeyTables::Install(late);
  ASSERT_EQ(SavedKeyTables::StoredProgress().size(), 5u);
  EXPECT_EQ(SavedKeyTables::StoredProgress().back().first, "lateFeatureLevel");
}

TEST_F(SavedKeyTablesTest, ARestoreMakesTheProgressKeysTheCopysAndLeavesTheRestAlone) {
  FillProfile();
  SavedKeyTables::RestoreProgress({
      {"fixtureCoinsBonus", int32_t{7}},             // changed
      {"fixtureLevelStars5", std::string("*")},      // new
      {"fixtureCachedConfig", std::string("evil")},  // device-only: never from another device
      {"TC", int32_t{1}},                            // no table's: not the restore's to write
      {"keyOfANewerVersion", int32_t{3}},            // unknown here: skipped
  });
  EXPECT_EQ(PlayerPrefs::GetInt("fixtureCoinsBonus"), 7);
  EXPECT_EQ(PlayerPrefs::GetString("fixtureLevelStars5"), "*");
  // Progress the copy does not carry is gone, as on the device that saved it.
  EXPECT_FALSE(PlayerPrefs::HasKey("fixtureLevelStars3"));
  EXPECT_FALSE(PlayerPrefs::HasKey("fixtureLevelStars10_2"));
  EXPECT_FALSE(PlayerPrefs::HasKey("otherFeatureFlag"));
  EXPECT_EQ(PlayerPrefs::GetString("fixtureCachedConfig"), "{\"on\":true}");
  EXPECT_EQ(PlayerPrefs::GetInt("fixtureBundle3"), 9);
  EXPECT_EQ(PlayerPrefs::GetInt("TC"), 1234);
  EXPECT_FALSE(PlayerPrefs::HasKey("keyOfANewerVersion"));
}

TEST_F(SavedKeyTablesTest, ARestoreKeepsTheKeysItIsToldToLeaveAlone) {
  FillProfile();
  const std::string untouched[] = {"otherFeatureFlag"};
  SavedKeyTables::RestoreProgress({}, untouched);
  EXPECT_EQ(PlayerPrefs::GetInt("otherFeatureFlag"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("fixtureCoinsBonus"));
}

TEST_F(SavedKeyTablesTest, TheWipeDeletesEveryProgressKeyAndKeepsTheDevicesOwn) {
  FillProfile();
  SavedKeyTables::DeleteProgress();
  EXPECT_EQ(Keys(), (std::vector<std::string>{"TC", "fixtureBundle3", "fixtureCachedConfig"}));
}

}  // namespace
}  // namespace savedkeys_test
