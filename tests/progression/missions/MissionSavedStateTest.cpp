// The saved keys of every mission and the catalogue's restore: no two
// missions of the 21 streets share a key, the game's keys are kept where they
// were never shared, progress round-trips through the store, and an old save
// is read, its shared keys carried over only where they can be told apart.

#include <map>
#include <set>
#include <string>

#include "progression/missions/MissionKeys.h"
#include "progression/missions/MissionTestSupport.h"
#include "state/global/Global.h"

namespace missionstest {
namespace {

using missions::LegacyMissionKey;
using missions::MissionKey;
using missions::MissionValue;

// One map holds the keys of all three values, so a clash between, say, an unlocked and a claimed
// key would be caught too, not just one between streets.
TEST(MissionKeys, NoTwoMissionsOfAnyStreetShareAKey) {
  std::map<std::string, std::string> owner;
  for (MissionValue value : {MissionValue::Unlocked, MissionValue::Claimed, MissionValue::Progress})
    for (int street = 0; street < missions::kMissionStreets; ++street)
      for (int slot = 0; slot < missions::kMissionSlots; ++slot) {
        const std::string key = MissionKey(value, street, slot);
        const std::string who = std::to_string(street) + "/" + std::to_string(slot + 1);
        // emplace keeps the first owner when the key exists, so on a clash the message names both
        // missions, each as street from 0 and mission from 1.
        auto [it, fresh] = owner.emplace(key, who);
        EXPECT_TRUE(fresh) << key << " is both " << it->second << " and " << who;
      }
}

// The manager makes its save keys without asking the catalogue each time: a
// mission key outside the saved state's families would be written but never
// carried by the cloud copy nor deleted by the wipe.
TEST(MissionKeys, EveryMissionsKeysOldAndNewAreKeysOfTheSavedState) {
  for (MissionValue value : {MissionValue::Unlocked, MissionValue::Claimed, MissionValue::Progress})
    for (int street = 0; street < missions::kMissionStreets; ++street)
      for (int slot = 0; slot < missions::kMissionSlots; ++slot)
        for (const std::string& key : {MissionKey(value, street, slot), LegacyMissionKey(value, street, slot)})
          EXPECT_TRUE(Global::IsSavedKey(key)) << key;
}

// A plain key ends in street + 1 followed by the mission number, with nothing between: street 0,
// mission 12 gives 112. Without a separator two pairs can spell the same digits, and those keys
// get an underscore. The rows also pin the forms of streets 10 and 13, which have an underscore of
// their own.
TEST(MissionKeys, TheGamesKeysStandWhereTheyWereNeverSharedAndTheSharedOnesMove) {
  struct Row {
    MissionValue value;
    int street, mission;
    const char* key;
  };
  const Row rows[] = {
      {MissionValue::Unlocked, 0, 1, "MissionIsUnlocked11"},
      {MissionValue::Unlocked, 0, 12, "MissionIsUnlocked112"},
      {MissionValue::Unlocked, 10, 3, "MissionIsUnlocked_113"},
      {MissionValue::Unlocked, 13, 2, "MissionIsUnlocked14_2"},
      {MissionValue::Claimed, 14, 7, "MissionIsClaimed15_7"},
      {MissionValue::Progress, 11, 5, "MissionCurrentProgress125"},
      {MissionValue::Progress, 20, 12, "MissionCurrentProgress2112"},
      // The four shared ranges.
      {MissionValue::Unlocked, 1, 11, "MissionIsUnlocked2_11"},
      {MissionValue::Unlocked, 20, 1, "MissionIsUnlocked21_1"},
      {MissionValue::Claimed, 0, 21, "MissionIsClaimed1_21"},
      {MissionValue::Progress, 11, 4, "MissionCurrentProgress12_4"},
  };
  for (const Row& r : rows) EXPECT_EQ(MissionKey(r.value, r.street, r.mission - 1), r.key);
  // The clash itself: 2 then 11 and 21 then 1 both spell 211. The new keys are 2_11 and 21_1.
  EXPECT_EQ(LegacyMissionKey(MissionValue::Unlocked, 1, 10), "MissionIsUnlocked211");
  EXPECT_EQ(LegacyMissionKey(MissionValue::Unlocked, 20, 0), "MissionIsUnlocked211");
  int moved = 0;
  for (int street = 0; street < missions::kMissionStreets; ++street)
    for (int slot = 0; slot < missions::kMissionSlots; ++slot)
      moved +=
          MissionKey(MissionValue::Unlocked, street, slot) != LegacyMissionKey(MissionValue::Unlocked, street, slot);
  // Missions 11 to 19 of street 1 clash with 1 to 9 of street 20, nine on each side. Missions 21
  // to 24 of street 0 clash with 1 to 4 of street 11, four on each side. That makes 26; a higher
  // count would mean that keys of existing saves moved without need.
  EXPECT_EQ(moved, 2 * 9 + 2 * 4) << "only the shared keys move";
}

// All missions are saved before any is read back, so a shared key would show up as the later
// mission's value in the earlier one.
TEST_F(MissionsTest, EveryMissionsStateRoundTripsThroughTheStore) {
  Start(FullCatalogueText());
  for (int street = 0; street < missions::kMissionStreets; ++street)
    for (int n = 1; n <= 24; ++n) {
      MissionUI& m = Mission(street, n);
      m.isUnlocked = (street + n) % 2 == 0;
      m.isClaimed = (street + n) % 3 == 0;
      // n stays below 100, so each mission gets a progress of its own; street 20, mission 24 holds
      // 2024. That is far above the target of 5 and must come back uncapped.
      m.currentProgress = street * 100 + n;
      missions->SaveMissions(street, n - 1);
    }
  // The new front has nothing but the store to restore from, so values left in memory cannot make
  // the test pass.
  Start(FullCatalogueText());
  for (int street = 0; street < missions::kMissionStreets; ++street)
    for (int n = 1; n <= 24; ++n) {
      const MissionUI& m = Mission(street, n);
      EXPECT_EQ(m.isUnlocked, (street + n) % 2 == 0) << street << "/" << n;
      EXPECT_EQ(m.isClaimed, (street + n) % 3 == 0) << street << "/" << n;
      EXPECT_EQ(m.currentProgress, street * 100 + n) << street << "/" << n;
    }
}

// The fault: street 20's first mission saved over street 1's eleventh.
TEST_F(MissionsTest, SavingTheDonutStreetsFirstMissionLeavesThePizzaStreetsEleventhAlone) {
  Start(FullCatalogueText());
  Mission(1, 11).isUnlocked = true;
  Mission(1, 11).currentProgress = 5;
  missions->SaveMissions(1, 10);
  Mission(20, 1).currentProgress = 0;
  missions->SaveMissions(20, 0);
  Start(FullCatalogueText());
  EXPECT_TRUE(Mission(1, 11).isUnlocked);
  EXPECT_EQ(Mission(1, 11).currentProgress, 5);
  EXPECT_FALSE(Mission(20, 1).isUnlocked);
}

TEST_F(MissionsTest, AnOldSavesKeysAreReadAndItsSharedKeysCarriedOverWhereOnlyOneStreetCouldHaveWrittenThem) {
  using engine::PlayerPrefs;
  // Keys of a player of the game: pasta 1 complete and claimed, tapas 2 at 3,
  // pizza 11 complete (the donut street was never unlocked), pasta 21 at 4
  // while the fish street is unlocked too (ambiguous).
  PlayerPrefs::SetInt("MissionIsUnlocked11", 1);
  // The keys are written before Start, because the restore happens while the front reads the
  // catalogue.
  PlayerPrefs::SetInt("MissionIsClaimed11", 1);
  PlayerPrefs::SetInt("MissionCurrentProgress14_2", 3);
  PlayerPrefs::SetInt("MissionIsUnlocked211", 1);
  PlayerPrefs::SetInt("MissionCurrentProgress211", 5);
  // CUL1 marks street 1 as unlocked. With no such key for street 20, the old 211 entries can only
  // belong to street 1, mission 11.
  PlayerPrefs::SetInt("CUL1", 1);
  PlayerPrefs::SetInt("MissionCurrentProgress121", 4);
  // With street 11 unlocked, 121 may mean street 0, mission 21 or street 11, mission 1. The 4 is
  // given to neither, since a wrong guess would credit progress that was not earned.
  PlayerPrefs::SetInt("CUL11", 1);
  Start(FullCatalogueText());
  EXPECT_TRUE(Mission(0, 1).isUnlocked);
  EXPECT_TRUE(Mission(0, 1).isClaimed);
  EXPECT_EQ(Mission(13, 2).currentProgress, 3);
  EXPECT_TRUE(Mission(1, 11).isUnlocked);
  EXPECT_EQ(Mission(1, 11).currentProgress, 5);
  EXPECT_FALSE(Mission(20, 1).isUnlocked) << "the locked street's mission starts afresh";
  EXPECT_EQ(Mission(20, 1).currentProgress, 0);
  // The default of -1 tells a key that was not written from one written as 0.
  EXPECT_EQ(PlayerPrefs::GetInt("MissionCurrentProgress2_11", -1), 5) << "carried over under the new key";
  EXPECT_EQ(Mission(0, 21).currentProgress, 0) << "pasta 21 and fish 1 both unlocked: not carried";
  EXPECT_EQ(Mission(11, 1).currentProgress, 0);
}

// Three kinds of empty are kept apart: street 0 has an empty list, street 5 has no key in the
// text, and both count 0, while 21 is past the last street and gives no count at all.
TEST_F(MissionsTest, TheCatalogueGivesSlotsInArrayOrderAndEachTheCheatTarget) {
  Start(CatalogueText({0, 3}));
  ASSERT_EQ(missions->missionCount(1), 3);
  EXPECT_EQ(missions->missionCount(0), 0);
  EXPECT_EQ(missions->missionCount(5), 0) << "a key the text lacks: an empty list";
  EXPECT_EQ(missions->missionCount(21), std::nullopt);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(static_cast<int>(Mission(1, n).MissionID), n - 1);
    EXPECT_EQ(Mission(1, n).cheatValue, 2);
  }
  Global::isCheatEnabled = true;
  // The cheat flag takes effect when the street is loaded: the target drops from the catalogue's 5
  // to the cheat value of 2.
  missions->LoadMission(1);
  EXPECT_EQ(Mission(1, 2).targetProgress, 2);
}

// Slots past the 24th have no place in the saved keys. Text that fails to parse must leave the
// missions already read in place, not empty the list.
TEST_F(MissionsTest, MoreThan24MissionsUnderOneKeyKeepTheFirst24AndBadTextKeepsWhatWasRead) {
  Start(CatalogueText({30}));
  EXPECT_EQ(missions->missionCount(0), 24);
  missions->ParseMissionData("{ not json");
  EXPECT_EQ(missions->missionCount(0), 24);
}

TEST_F(MissionsTest, TheCompletedShareIsTheCurrentStreetsAndAnEmptyStreetGivesNoDivisionByZero) {
  Start(CatalogueText({24, 0, 0, 0, 0, 20}));
  Global::cityID = 5;
  for (int n = 1; n <= 10; ++n) Mission(5, n).isUnlocked = true;
  missions->set_NewMissionManagerIsMissionLoaded(true);
  missions->LoadMission(5);
  // Street 5 has 20 missions but one is left out of the share, so 10 complete ones give 10/19.
  EXPECT_FLOAT_EQ(missions->missionCompletedProgress(), 10.0f / 19.0f);
  // Street 3 is empty, so the count of 10 from street 5 must drop to 0 and not linger. Street 1,
  // also empty, is then tried as the current street too.
  missions->LoadMission(3);
  EXPECT_EQ(Global::missionCompletedCount, 0);
  EXPECT_FLOAT_EQ(missions->missionCompletedProgress(), 0.0f);
  Global::cityID = 1;
  missions->LoadMission(1);
  EXPECT_FLOAT_EQ(missions->missionCompletedProgress(), 0.0f);
}

// Every street has 20 missions with the first 10 complete, so the share is 10/20 except on streets
// 5 and 19, where it is 10/19.
TEST_F(MissionsTest, TheOrientalAndPopcornStreetsShareLeavesOutTheirRowlessMission) {
  Start(CatalogueText(std::vector<int>(missions::kMissionStreets, 20)));
  missions->set_NewMissionManagerIsMissionLoaded(true);
  for (int street = 0; street < missions::kMissionStreets; ++street) {
    SCOPED_TRACE("street " + std::to_string(street));
    Global::cityID = street;
    for (int n = 1; n <= 10; ++n) Mission(street, n).isUnlocked = true;
    missions->LoadMission(street);
    const bool rowless = street == 5 || street == 19;
    EXPECT_FLOAT_EQ(missions->missionCompletedProgress(), 10.0f / (rowless ? 19.0f : 20.0f));
  }
}

TEST_F(MissionsTest, ResetsClearEveryStreetOrOnlyTheCurrentOneAndKeepingDeviceDataRereadsOnlyTheFlags) {
  Start(FullCatalogueText());
  Mission(4, 1).isUnlocked = true;
  missions->core().ResetMissionsOfCity(4);  // the current street is 0
  EXPECT_TRUE(Mission(4, 1).isUnlocked);
  // Puts a 1 in the store, so the reset has a saved value to clear as well as the one in memory.
  // The -1 default below shows that the key is rewritten as 0, not removed.
  missions->SaveMissions(4, 0);
  Mission(0, 2).currentProgress = 3;
  missions->ResetMissions();
  EXPECT_FALSE(Mission(4, 1).isUnlocked);
  EXPECT_EQ(Mission(0, 2).currentProgress, 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("MissionIsUnlocked51", -1), 0);

  // Written straight to the store, so the front does not know of it until it rereads the flags.
  // The progress of 4 exists in memory only and must survive that reread.
  engine::PlayerPrefs::SetInt("MissionIsUnlocked12", 1);
  Mission(0, 2).currentProgress = 4;
  missions->SetDataForMissionsOnSelectingDeviceData();
  EXPECT_TRUE(Mission(0, 2).isUnlocked);
  EXPECT_EQ(Mission(0, 2).currentProgress, 4);
}

}  // namespace
}  // namespace missionstest
