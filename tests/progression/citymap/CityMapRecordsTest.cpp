// The city map's entries of the cloud-save document: what is written, what a
// restore puts back, and what a short, long, missing or broken entry does.

#include <gtest/gtest.h>

#include "CityMapTestSupport.h"
#include "engine/json/JsonNode.h"
#include "progression/citymap/CityMapCloudRecords.h"

namespace citymap_test {
namespace {

using Document = std::map<std::string, std::string, std::less<>>;

// Adds two readers to the map's fixture. AsDocument turns the ordered entries into the keyed form
// a restore takes, and SavedRegenFlag looks at the preferences, so a test can tell what was saved
// from what merely sits in Global's array.
class CloudRecordsTest : public CityMapTest {
 protected:
  static Document AsDocument(const std::vector<std::pair<std::string, std::string>>& entries) {
    return Document(entries.begin(), entries.end());
  }
  // The default of 0 makes a street with no saved key read as false, the same as one saved as 0. A
  // test that must tell the two apart asks HasKey instead.
  static bool SavedRegenFlag(int street) {
    return engine::PlayerPrefs::GetInt(Global::IndexedKey("lastLevelPopUpShowedPerCityWithAll3StarComplete", street),
                                       0) == 1;
  }
};

TEST_F(CloudRecordsTest, FreshInstallWritesFalseFlags) {
  // The entries are checked by index, so their order is pinned along with their keys and values.
  const auto entries = CityMapCloudRecords::EntriesForCloud();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].first, "SPACE_STREET_DATA");
  EXPECT_EQ(entries[0].second, R"({"is30GemRewardRecieved":false})");
  EXPECT_EQ(entries[1].first, "REGEN_POPUP_DATA");
  engine::JsonNode regen = engine::JsonNode::Parse(entries[1].second);
  ASSERT_TRUE(regen["isRegenPopUpSeen"].IsArray());
  EXPECT_EQ(regen["isRegenPopUpSeen"].Count(), 24u);
  for (const engine::JsonNode& flag : regen["isRegenPopUpSeen"].items()) EXPECT_FALSE(flag.AsBool());
  EXPECT_EQ(entries[2].first, "EARLY_UNLOCK_DATA");
  EXPECT_EQ(entries[2].second, R"({"earlyUnlockStartTime":""})");
}

TEST_F(CloudRecordsTest, RecordsRoundTripThroughTheDocument) {
  Global::set_IsSpaceStreetAllLevelsCompleted(true);
  Global::lastLevelPopUpShowedPerCityWithAll3StarComplete[3] = true;
  Global::lastLevelPopUpShowedPerCityWithAll3StarComplete[23] = true;
  // The start time is set only on the data object and not through set_EarlyUnlockStartDate, so the
  // written entry has to carry the object's value.
  CitySelectionState::earlyUnlockData.earlyUnlockStartTime = "01/15/2026 10:30:00";
  const Document document = AsDocument(CityMapCloudRecords::EntriesForCloud());

  // Another device: nothing of this player yet.
  engine::PlayerPrefs::DeleteAll();
  // The preferences, Global and the map's statics each hold a copy of this state. All three are
  // cleared after the document is taken, so the checks below can pass only on what the restore
  // puts back.
  Global::ResetForTests();
  CitySelectionState::ResetForTests();
  CityMapCloudRecords::RestoreFromCloud(document);

  EXPECT_TRUE(Global::IsSpaceStreetAllLevelsCompleted());
  EXPECT_TRUE(CitySelectionState::spaceStreetData.is30GemRewardRecieved);
  for (int s = 0; s < 24; ++s) {
    // Street 23 is the last of the 24 and covers the upper end of the list, while the 22 unset
    // streets show that no flag spills onto a neighbour.
    const bool expected = s == 3 || s == 23;
    EXPECT_EQ(Global::lastLevelPopUpShowedPerCityWithAll3StarComplete[static_cast<size_t>(s)], expected) << s;
    EXPECT_EQ(SavedRegenFlag(s), expected) << s;
    EXPECT_EQ(CitySelectionState::regenPopUpData.isRegenPopUpSeen[static_cast<size_t>(s)], expected) << s;
  }
  EXPECT_EQ(CitySelectionState::EarlyUnlockStartDate(), "01/15/2026 10:30:00");
  EXPECT_EQ(CitySelectionState::earlyUnlockData.earlyUnlockStartTime, "01/15/2026 10:30:00");
}

TEST_F(CloudRecordsTest, ShortFlagListRestoresOnlyItsStreetsAndExtraFlagsAreIgnored) {
  Global::lastLevelPopUpShowedPerCityWithAll3StarComplete[5] = true;
  CityMapCloudRecords::RestoreFromCloud({{"REGEN_POPUP_DATA", R"({"isRegenPopUpSeen":[true,false,true]})"}});
  EXPECT_TRUE(Global::lastLevelPopUpShowedPerCityWithAll3StarComplete[0]);
  EXPECT_FALSE(Global::lastLevelPopUpShowedPerCityWithAll3StarComplete[1]);
  EXPECT_TRUE(Global::lastLevelPopUpShowedPerCityWithAll3StarComplete[2]);
  EXPECT_TRUE(Global::lastLevelPopUpShowedPerCityWithAll3StarComplete[5]) << "streets past the list keep theirs";

  std::string many = R"({"isRegenPopUpSeen":[)";
  // Builds 30 flags, six more than there are streets. The comma goes before each flag but the
  // first, which keeps the list valid JSON.
  for (int i = 0; i < 30; ++i) many += (i ? "," : "") + std::string("true");
  many += "]}";
  CityMapCloudRecords::RestoreFromCloud({{"REGEN_POPUP_DATA", many}});
  EXPECT_EQ(Global::lastLevelPopUpShowedPerCityWithAll3StarComplete.size(), 24u);
  EXPECT_TRUE(SavedRegenFlag(23));
  // Index 24 would be the first one past the streets, so a missing key there shows that the extra
  // flags were not saved either.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("lastLevelPopUpShowedPerCityWithAll3StarComplete24"));
}

TEST_F(CloudRecordsTest, MissingOrBrokenEntriesLeaveEverythingAsItWas) {
  Global::set_IsSpaceStreetAllLevelsCompleted(true);
  CitySelectionState::set_EarlyUnlockStartDate("kept");
  // Two ways to be broken: the first text does not parse at all, while the second is valid JSON
  // but a list where an object is expected.
  CityMapCloudRecords::RestoreFromCloud({{"SPACE_STREET_DATA", "{not json"}, {"EARLY_UNLOCK_DATA", "[1,2]"}});
  EXPECT_TRUE(Global::IsSpaceStreetAllLevelsCompleted());
  EXPECT_EQ(CitySelectionState::EarlyUnlockStartDate(), "kept");
  CityMapCloudRecords::RestoreFromCloud({});
  EXPECT_TRUE(Global::IsSpaceStreetAllLevelsCompleted());
  EXPECT_EQ(CitySelectionState::EarlyUnlockStartDate(), "kept");
}

}  // namespace
}  // namespace citymap_test
