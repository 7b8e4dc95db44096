// The features' saved keys in the cloud snapshot: the refresh carries each
// table's stored progress keys with their types, and taking the cloud copy
// writes them back; a copy saved before the snapshot carried them changes
// nothing.

#include <gtest/gtest.h>

#include "core/savedkeys/SavedKeys.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/PlayerPrefs.h"
#include "state/experience/ProgressionFakes.h"
#include "state/snapshot/GameData.h"

namespace state_test {
namespace {

using engine::PlayerPrefs;

// Sends the keys of one made-up feature through the snapshot and back. CopyMirroredValues gathers
// the stored progress keys into featureKeys, JSON carries them, and RestoreFeatureKeys writes them
// into the store. A key listed without a scope counts as progress and travels; a DeviceOnly key
// stays on its device in both directions. The installed tables are static, so the fixture puts
// this one in before each test and removes it afterwards.
constexpr SavedKey kStreetFeatureKeyList[] = {
    {"streetFeatureBonus"},
    {"streetFeatureRatio"},
    {"streetFeatureConfig", SavedKeyScope::DeviceOnly},
};
constexpr SavedKeyFamily kStreetFeatureFamilies[] = {{"streetFeatureDishes"}};
constexpr SavedKeyTable kStreetFeatureKeys{"StreetFeature", kStreetFeatureKeyList, kStreetFeatureFamilies};

class SnapshotFeatureKeys : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // Clears earlier tables first, so that the exact text expected from the snapshot holds keys of
    // this feature only.
    SavedKeyTables::ResetForTests();
    const SavedKeyTable* tables[] = {&kStreetFeatureKeys};
    SavedKeyTables::Install(tables);
  }
  void TearDown() override {
    SavedKeyTables::ResetForTests();
    StateTest::TearDown();
  }
};

TEST_F(SnapshotFeatureKeys, TheRefreshCarriesTheProgressKeysWithTheirTypesAndTheDocumentBringsThemBack) {
  PlayerPrefs::SetInt("streetFeatureBonus", 3);
  PlayerPrefs::SetFloat("streetFeatureRatio", 0.5f);
  PlayerPrefs::SetString("streetFeatureDishes12", "1,2,3");
  PlayerPrefs::SetString("streetFeatureConfig", "{}");
  // Stored but in no installed table, so it must not turn up in featureKeys.
  PlayerPrefs::SetString("TC", Global::ScrambledText(100));

  PBGameData data;
  GameData::CopyMirroredValues(data);
  // Each entry wraps its value in a letter for its type: i for int, f for float, s for string. The
  // int 3 becomes {"i":3}, and the ratio 0.5 is exact in a float, so its text is stable.
  EXPECT_EQ(data.featureKeys.Dump(),
            R"({"streetFeatureBonus":{"i":3},"streetFeatureDishes12":{"s":"1,2,3"},"streetFeatureRatio":{"f":0.5}})");

  // Through the cloud document and onto a device that has other progress.
  const std::optional<PBGameData> fromCloud = engine::FromJson<PBGameData>(engine::ToJson(data));
  ASSERT_TRUE(fromCloud);
  PlayerPrefs::store().DeleteAll();
  PlayerPrefs::SetInt("streetFeatureBonus", 9);
  PlayerPrefs::SetString("streetFeatureDishes3", "7");
  PlayerPrefs::SetString("streetFeatureConfig", "{\"mine\":1}");
  GameData::RestoreFeatureKeys(*fromCloud);
  // Reads the store directly, because the typed value also shows that an int came back as an int.
  EXPECT_EQ(PlayerPrefs::store().Get("streetFeatureBonus"), std::optional<engine::PreferenceValue>(int32_t{3}));
  EXPECT_EQ(PlayerPrefs::store().Get("streetFeatureRatio"), std::optional<engine::PreferenceValue>(0.5f));
  EXPECT_EQ(PlayerPrefs::GetString("streetFeatureDishes12"), "1,2,3");
  EXPECT_FALSE(PlayerPrefs::HasKey("streetFeatureDishes3")) << "progress the copy does not have is not kept";
  EXPECT_EQ(PlayerPrefs::GetString("streetFeatureConfig"), "{\"mine\":1}") << "the device's own key stays";
}

TEST_F(SnapshotFeatureKeys, ACopySavedBeforeTheSnapshotCarriedThemChangesNothing) {
  PlayerPrefs::SetInt("streetFeatureBonus", 9);
  const std::optional<PBGameData> old = engine::FromJson<PBGameData>(R"({"coins":10,"playerLevel":2})");
  ASSERT_TRUE(old);
  // A document without the field leaves the node null. The restore must then delete nothing, or
  // the bonus of 9 would be lost.
  EXPECT_TRUE(old->featureKeys.IsNull());
  GameData::RestoreFeatureKeys(*old);
  EXPECT_EQ(PlayerPrefs::GetInt("streetFeatureBonus"), 9);
}

TEST_F(SnapshotFeatureKeys, AnEntryOfNoKnownTypeIsLeftAsTheDeviceHasIt) {
  PlayerPrefs::SetInt("streetFeatureBonus", 9);
  PlayerPrefs::SetInt("streetFeatureRatio", 4);
  // One entry has an unknown type letter, one has text where an int belongs, and one is good. Bad
  // entries are passed over one at a time, so the good one is still written.
  const std::optional<PBGameData> copy =
      engine::FromJson<PBGameData>(R"({"featureKeys":{"streetFeatureBonus":{"b":true},"streetFeatureRatio":{"i":"x"},)"
                                   R"("streetFeatureDishes1":{"s":"5"}}})");
  ASSERT_TRUE(copy);
  GameData::RestoreFeatureKeys(*copy);
  EXPECT_EQ(PlayerPrefs::GetInt("streetFeatureBonus"), 9);
  EXPECT_EQ(PlayerPrefs::GetInt("streetFeatureRatio"), 4);
  EXPECT_EQ(PlayerPrefs::GetString("streetFeatureDishes1"), "5");
}

}  // namespace
}  // namespace state_test
