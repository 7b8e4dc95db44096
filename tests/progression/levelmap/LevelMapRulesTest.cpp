// The level map's rules without a scene: which track a street is shown on,
// how many levels a street has and how many of them the level data holds,
// the space street's row positions and the bounds on saved indices.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "LevelMapTestSupport.h"
#include "engine/core/Log.h"
#include "engine/storage/Paths.h"
#include "progression/levelmap/LevelMapRules.h"
#include "support/TempFolder.h"

namespace levelmap_test {
namespace {

using levelmap::LevelTrack;

class LevelMapRulesTest : public LevelMapTest {};

TEST_F(LevelMapRulesTest, TheSeasonalTrackWinsAndTheCarnivalNeedsAJoinedStreetNotEnteredByItsPlayButton) {
  struct Case {
    const char* name;
    int street;
    bool unlocked, enabled, playButton, seasonalRunning;
    int seasonalClicked;
    LevelTrack expected;
  };
  const Case cases[] = {
      {"nothing", 2, false, false, false, false, 0, LevelTrack::Normal},
      {"carnival street joined", 2, true, true, false, false, 0, LevelTrack::Carnival},
      {"carnival street not joined", 2, true, false, false, false, 0, LevelTrack::Normal},
      {"entered by the play button", 2, true, true, true, false, 0, LevelTrack::Normal},
      {"seasonal running but not chosen", 2, false, false, false, true, 0, LevelTrack::Normal},
      {"seasonal chosen", 2, false, false, false, true, 1, LevelTrack::Seasonal},
      {"both: seasonal wins", 2, true, true, false, true, 1, LevelTrack::Seasonal},
      {"festival street", 24, false, false, false, true, 1, LevelTrack::Normal},
  };
  for (const Case& c : cases) {
    Global::ResetForTests();
    const int flagged = std::min(c.street, 23);
    Global::isChallangeUnlocked[flagged] = c.unlocked;
    Global::isChallengeEnabled[flagged] = c.enabled;
    CitySelectionState::isPlayButtonClicked = c.playButton;
    seasonal->running = c.seasonalRunning;
    seasonal->clicked = c.seasonalClicked;
    EXPECT_EQ(levelmap::ShownTrack(c.street), c.expected) << c.name;
  }
}

TEST_F(LevelMapRulesTest, StreetLevelCountsAndWhatTheLevelDataHolds) {
  EXPECT_EQ(levelmap::StreetLevelCount(0), 40);
  EXPECT_EQ(levelmap::StreetLevelCount(14), 30) << "the space street uses 30 of its 40 slots";
  EXPECT_EQ(levelmap::StreetLevelCount(24), 0) << "the festival has no normal level slots";
  EXPECT_EQ(levelmap::StreetLevelCount(-1), 0);
  // The packaged levels of the pasta street to the donut street cover
  // their whole rows (the space street's 30); streets whose levels are not
  // written yet have none.
  for (int street = 0; street <= 20; ++street)
    EXPECT_EQ(levelmap::LevelsInData(street), street == 14 ? 30 : 40) << street;
  EXPECT_EQ(levelmap::LevelsInData(21), 0);
  EXPECT_EQ(levelmap::LevelsInData(24), 0);
  EXPECT_EQ(levelmap::LevelDataKey(0, 0), "Level1");
  EXPECT_EQ(levelmap::LevelDataKey(3, 11), "Level132");
}

// A downloaded level file that was not JSON, did not decipher or lacked
// "Level1" used to empty the whole map without a word.
TEST_F(LevelMapRulesTest, ABrokenDownloadedLevelFileNeverHidesThePackagedLevels) {
  testing_support::TempFolder data{"levelmap-data"};
  engine::Paths::set_persistentDataPath(data.path());
  const std::filesystem::path copy = std::filesystem::path(data.path()) / "LevelData" / "CityLevelData";
  std::filesystem::create_directories(copy.parent_path());
  for (const char* text : {"<html>502 Bad Gateway</html>", "{\"Level2\":[{\"SIZE\":1}]}", "QUJDREVGR0hJSktMTU5PUA=="}) {
    SCOPED_TRACE(text);
    LevelData::ResetForTests();
    std::ofstream(copy, std::ios::binary | std::ios::trunc) << text;
    engine::LogCapture log;
    EXPECT_EQ(levelmap::LevelsInData(0), 40);
    EXPECT_TRUE(log.Contains("The downloaded level data file \"LevelData/CityLevelData\"")) << "the file is named";
    const size_t said = log.messages().size();
    EXPECT_EQ(levelmap::LevelsInData(0), 40);
    EXPECT_EQ(log.messages().size(), said) << "read and reported once, not at every opening of the map";
  }
  engine::Paths::ResetForTests();
}

// A level the packaged file lacks, or holds as something other than a
// level object, used to end the street there: one missing "Level1" emptied
// the whole map. Now it refuses only itself.
TEST_F(LevelMapRulesTest, AMissingOrBadLevelRefusesOnlyItselfNotTheLevelsAfterIt) {
  struct Case {
    const char* name;
    std::set<int> missing;           // levels (1-based) the file leaves out
    std::map<int, std::string> bad;  // levels whose record is no level object
    int last;                        // the file's last level of the pasta street
    int shown;
  };
  const Case cases[] = {
      {"no Level1", {1}, {}, 40, 40},
      {"gaps in the middle", {7, 20}, {}, 40, 40},
      {"bad records", {}, {{3, "[5]"}, {9, "\"x\""}, {12, "[]"}}, 40, 40},
      {"the street ends early", {}, {}, 12, 12},
      {"a gap before an early end", {2}, {}, 12, 12},
  };
  testing_support::TempFolder assets{"levelmap-assets"};
  engine::Paths::set_assetsPath(assets.path());
  const std::filesystem::path packaged =
      std::filesystem::path(assets.path()) / "resources" / "LevelData" / "CityLevelData.txt";
  std::filesystem::create_directories(packaged.parent_path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = "{";
    for (int level = 1; level <= c.last; ++level) {
      if (c.missing.count(level)) continue;
      if (text.size() > 1) text += ",";
      const auto bad = c.bad.find(level);
      text += "\"Level" + std::to_string(level) + "\":" + (bad != c.bad.end() ? bad->second : "[{\"SIZE\":1}]");
    }
    std::ofstream(packaged, std::ios::trunc) << text << "}";
    LevelData::ResetForTests();
    EXPECT_EQ(levelmap::LevelsInData(0), c.shown);
    for (int level = 1; level <= 40; ++level) {
      const bool held = level <= c.last && !c.missing.count(level) && !c.bad.count(level);
      EXPECT_EQ(levelmap::LevelInData(0, level - 1), held) << "level " << level;
    }
    EXPECT_EQ(levelmap::LevelsInData(1), 0) << "a street the file has no level of shows none";
  }
  EXPECT_FALSE(levelmap::LevelInData(0, -1));
  EXPECT_FALSE(levelmap::LevelInData(0, 40)) << "beyond the street's own levels";
  engine::Paths::ResetForTests();
}

TEST_F(LevelMapRulesTest, TheSpaceStreetRowHasSevenPositionsByLevel) {
  const std::pair<int, int> cases[] = {{1, 0},  {4, 0},  {5, 1},  {10, 1}, {11, 2}, {14, 2}, {15, 3},
                                       {18, 3}, {19, 4}, {24, 4}, {25, 5}, {27, 5}, {28, 6}, {30, 6}};
  for (auto [level, entry] : cases) EXPECT_EQ(levelmap::SpaceStreetScrollEntry(level - 1), entry) << "level " << level;
}

TEST_F(LevelMapRulesTest, WonLevelsCountOnlyTheStreetsOwnSlotsAndOutsideSlotsReadAsNotWon) {
  SaveStars(14, Won(35));
  EXPECT_EQ(levelmap::WonLevels(14), 30) << "slots 31 to 40 of the space street do not count";
  Global::starsAchievedPerLevel[41] = 2;
  EXPECT_EQ(levelmap::WonLevels(1), 1);
  EXPECT_EQ(levelmap::StarsAt(-1), 0);
  EXPECT_EQ(levelmap::StarsAt(960), 0);
  EXPECT_EQ(levelmap::ClampIndex(-7, 40), 0);
  EXPECT_EQ(levelmap::ClampIndex(99, 40), 40);
  EXPECT_EQ(levelmap::ClampIndex(3, -1), 0);
}

}  // namespace
}  // namespace levelmap_test
