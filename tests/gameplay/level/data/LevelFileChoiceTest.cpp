// Which file and which level key each mode reads, and where the text comes
// from: the downloaded copy in the persistent folder or the shipped file.

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "LevelDataTestSupport.h"
#include "contracts/Contract.h"
#include "contracts/LevelReplay.h"
#include "contracts/events/Festival.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

using leveldata_test::FakeFestival;
using leveldata_test::FakeReplay;
using leveldata_test::Flat;
using leveldata_test::LevelDataTest;
using leveldata_test::LevelObject;
using leveldata_test::PerStreet;

// `file` and `readAs` differ for super-chef: the text lives in "SuperChef/SuperChefLevelData" but
// is reported as "SuperChef". For both chef modes the key also names the street's block, as in
// "City5/Level6".
struct ModeCase {
  const char* name;
  // The cases are captureless lambdas, so they reach the demo switch and the fakes through this
  // parameter.
  std::function<void(LevelDataTest&)> arrange;
  std::string file;    // where the fixture lives
  std::string text;    // its content, holding the expected key
  std::string readAs;  // LevelData::lastFileName()
  std::string key;     // LevelData::lastLevelKey()
};

class LevelModeTest : public LevelDataTest {
 protected:
  void SetUp() override {
    LevelDataTest::SetUp();
    engine().SetService<contracts::LevelReplay>(replay);
    // Differs from the fake's default of 1, so a key "Level3" can only have come from the
    // festival.
    festival->level = 3;
    engine().SetService<contracts::Festival>(festival);
  }
  std::shared_ptr<FakeReplay> replay = std::make_shared<FakeReplay>();
  std::shared_ptr<FakeFestival> festival = std::make_shared<FakeFestival>();
};

// Puts a street into challenge mode. The two level numbers differ on purpose, so that the key
// shows which was used: on street 3 the challenge gives 2 + 3 x 15 = 47, the normal level 5 + 3 x
// 40 = 125. The street indexes the Global arrays and must lie within them.
void Challenge(int street, bool completed) {
  Global::cityID = street;
  Global::isChallengeEnabled[street] = true;
  Global::isChallangeUnlocked[street] = true;
  // In the cases below this flag changes only the prefix: "ChallengeLevel47" while open, "Level47"
  // once completed, both from the challenge file.
  Global::isChallangeCompleted[street] = completed;
  Global::challangeLevelNumber = 2;
  Global::levelNumber = 5;
}

TEST_F(LevelModeTest, EachModeReadsItsOwnFileAndKey) {
  const std::string city = "LevelData/CityLevelData";
  const std::vector<ModeCase> cases = {
      {"normal street: level + street x 40",
       [](LevelDataTest&) {
         // 5 + 2 x 40 = 85.
         Global::cityID = 2;
         Global::levelNumber = 5;
       },
       city, Flat("Level85", LevelObject(11)), city, "Level85"},
      {"demo level: Level0 whatever the level number",
       [](LevelDataTest& t) {
         Global::levelNumber = 7;
         t.Demo(true);
       },
       city, Flat("Level0", LevelObject(12)), city, "Level0"},
      {"star level of level replay",
       [](LevelDataTest&) {
         // 45 is past the 40 normal levels, so the key becomes Level5 and the file is the one for
         // street 2.
         Global::cityID = 2;
         Global::levelNumber = 45;
       },
       "LevelReplayability/StarLevelData/StartLevelDataCity2", Flat("Level5", LevelObject(13)),
       "LevelReplayability/StarLevelData/StartLevelDataCity2", "Level5"},
      {"festival street: the festival's level", [](LevelDataTest&) { Global::cityID = 24; }, "RVFCityLevelData",
       Flat("Level3", LevelObject(14)), "RVFCityLevelData", "Level3"},
      {"challenge: level + street x challenge levels", [](LevelDataTest&) { Challenge(3, false); },
       "Carnival/ChallengeModeData", Flat("ChallengeLevel47", LevelObject(15)), "Carnival/ChallengeModeData",
       "ChallengeLevel47"},
      {"completed challenge still enabled: challenge file, normal prefix", [](LevelDataTest&) { Challenge(3, true); },
       "Carnival/ChallengeModeData", Flat("Level47", LevelObject(16)), "Carnival/ChallengeModeData", "Level47"},
      {"challenge entered from the play button: the normal levels",
       [](LevelDataTest& t) {
         // The challenge flags stay on; only the play button turns the choice back to the city
         // file, with key 5 + 3 x 40 = 125.
         Challenge(3, false);
         t.cityMap->playButton = true;
       },
       city, Flat("Level125", LevelObject(17)), city, "Level125"},
      {"seasonal event running and clicked",
       [](LevelDataTest& t) {
         t.seasonal->running = true;
         t.seasonal->clicked = 1;
         Global::seasonalEventLevelNo = 4;
       },
       "SeasonalEventData", Flat("SeasonalEventLevel4", LevelObject(18)), "SeasonalEventData", "SeasonalEventLevel4"},
      {"seasonal event running but not clicked: the normal levels",
       [](LevelDataTest& t) {
         // `clicked` keeps the 0 that the loop sets before each case.
         t.seasonal->running = true;
         Global::levelNumber = 2;
       },
       city, Flat("Level2", LevelObject(19)), city, "Level2"},
      {"super-chef: the street's block of the super-chef text",
       [](LevelDataTest&) {
         Global::cityID = 5;
         Global::isSuperChefGameMode = true;
         Global::set_superChefLevelNo(6);
         Challenge(5, false);  // the chef mode wins over everything
       },
       "SuperChef/SuperChefLevelData", PerStreet(5, "Level6", LevelObject(20)), "SuperChef", "City5/Level6"},
      {"Pelbin event: the street's block",
       [](LevelDataTest&) {
         // The key uses the plain event level: the street picks the block City3 and adds no offset
         // to Level2.
         Global::cityID = 3;
         Global::isPelbinEventGameMode = true;
         Global::set_PelbinEventLevelNo(2);
       },
       "PelbinEvent", PerStreet(3, "Level2", LevelObject(21)), "PelbinEvent", "City3/Level2"},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one fixture, so the state must be cleared before `arrange` runs; clearing
    // afterwards would wipe out the mode just chosen. The fakes and the demo switch are put back
    // by hand because they live outside Global and LevelData.
    Global::ResetForTests();
    LevelData::ResetForTests();
    Demo(false);
    seasonal->running = false;
    seasonal->clicked = 0;
    cityMap->playButton = false;
    // Files of earlier cases stay in the folder, so a wrong choice may still find a file; the name
    // and key checks below are there to catch it.
    Packaged(c.file, c.text);
    c.arrange(*this);

    ASSERT_TRUE(LevelData::ReadFromFile());
    EXPECT_EQ(LevelData::lastFileName(), c.readAs);
    EXPECT_EQ(LevelData::lastLevelKey(), c.key);
    // The expected target is taken from the case's own text: TARGET": is 8 characters long, and
    // stoi stops at the comma after the number. Each case has its own target, 11 to 21.
    EXPECT_EQ(LevelData::levelTarget[0], std::stoi(c.text.substr(c.text.find("TARGET\":") + 8)));
  }
}

TEST_F(LevelDataTest, TheDownloadedCopyWinsOverTheShippedFile) {
  Global::levelNumber = 1;
  Packaged("LevelData/CityLevelData", Flat("Level1", LevelObject(100)));
  // Both copies hold the same key, so only the target, 200 against 100, tells which was read.
  Downloaded("LevelData/CityLevelData", Flat("Level1", LevelObject(200)));
  ASSERT_TRUE(LevelData::ReadFromFile());
  EXPECT_EQ(LevelData::levelTarget[0], 200);
}

TEST_F(LevelDataTest, AShippedFileInPlainJsonIsReadAsIs) {
  Global::levelNumber = 1;
  Packaged("LevelData/CityLevelData", Flat("Level1", LevelObject(100)));
  ASSERT_TRUE(LevelData::ReadFromFile());
  EXPECT_EQ(LevelData::levelTarget[0], 100);
  // The level's own text is kept, not the whole file's.
  EXPECT_EQ(Global::levelGamedata, LevelObject(100));
}

TEST_F(LevelDataTest, TheSeasonalEventNeverReadsTheDownloadedCopy) {
  seasonal->running = true;
  seasonal->clicked = 1;
  Global::seasonalEventLevelNo = 1;
  Packaged("SeasonalEventData", Flat("SeasonalEventLevel1", LevelObject(100)));
  // The downloaded copy is well formed and holds the wanted key, so if it were consulted the
  // target would be 200.
  Downloaded("SeasonalEventData", Flat("SeasonalEventLevel1", LevelObject(200)));
  ASSERT_TRUE(LevelData::ReadFromFile());
  EXPECT_EQ(LevelData::levelTarget[0], 100);
}

TEST_F(LevelDataTest, EveryLevelOfTheSeasonalTrackReadsFromTheShippedFileOnStreetOne) {
  std::ifstream shipped(std::string(TARVELLO_ASSETS_DIR) + "/resources/SeasonalEventData.txt");
  ASSERT_TRUE(shipped) << "the game ships no seasonal level file";
  // The shipped text is copied into the private folder because the fixture has pointed the assets
  // path there. The `{}` is the end-of-stream iterator.
  Packaged("SeasonalEventData", std::string(std::istreambuf_iterator<char>(shipped), {}));
  seasonal->running = true;
  seasonal->clicked = 1;
  // A street other than 0 shows that the street plays no part in the key: with the normal streets'
  // offset, level 1 would become 41.
  Global::cityID = 1;
  // Runs one past the end, so that level 16 proves the track stops at 15.
  for (int level = 1; level <= 16; ++level) {
    SCOPED_TRACE("seasonal level " + std::to_string(level));
    Global::seasonalEventLevelNo = level;
    Global::levelGamedata.clear();
    const bool read = LevelData::ReadFromFile();
    // File name and key are checked before the result, since they must be recorded for the refused
    // level 16 as well.
    EXPECT_EQ(LevelData::lastFileName(), "SeasonalEventData");
    EXPECT_EQ(LevelData::lastLevelKey(), "SeasonalEventLevel" + std::to_string(level));
    if (level > 15) {
      EXPECT_FALSE(read) << "the track has 15 levels";
      continue;
    }
    ASSERT_TRUE(read);
    EXPECT_GT(LevelData::levelTarget[0], 0);
    EXPECT_FALSE(LevelData::level.empty()) << "a level without customers";
    EXPECT_GT(LevelData::levelTimer, 0);
  }
}

TEST_F(LevelDataTest, SuperChefPrefersTheDownloadedSuperChefText) {
  Global::isSuperChefGameMode = true;
  Global::set_superChefLevelNo(1);
  // The test sets no street, so the block must be City0, the street that holds after a reset.
  Packaged("SuperChef/SuperChefLevelData", PerStreet(0, "Level1", LevelObject(100)));
  Downloaded("SuperChef/SuperChefLevelData", PerStreet(0, "Level1", LevelObject(200)));
  ASSERT_TRUE(LevelData::ReadFromFile());
  EXPECT_EQ(LevelData::levelTarget[0], 200);
}

TEST_F(LevelDataTest, ASecondReadKeepsTheLevelUntilTheCacheIsCleared) {
  Packaged("LevelData/CityLevelData", Flat("Level1", LevelObject(100)));
  Global::levelNumber = 1;
  ASSERT_TRUE(LevelData::ReadFromFile());

  Packaged("LevelData/CityLevelData", Flat("Level1", LevelObject(300)));
  // ReadGameData works from the level text already kept, so the rewritten file does not show yet.
  EXPECT_TRUE(LevelData::ReadGameData("LevelData/CityLevelData", 1));
  EXPECT_EQ(LevelData::levelTarget[0], 100) << "the text read first is still cached";

  // ReadFromFile goes back to the file, although the test has not cleared the kept text itself.
  EXPECT_TRUE(LevelData::ReadFromFile());
  EXPECT_EQ(LevelData::levelTarget[0], 300);
}

// The city levels, the carnival's challenge levels and the seasonal event's
// levels are read under one set of rules: a record whose names would meet
// when written, or a missing record, costs that level alone (one line naming
// it), the track's other levels read; a file over the size cap is refused.
TEST_F(LevelModeTest, EachTrackRefusesABadOrMissingRecordOnItsOwn) {
  // One kind of level source, described so that the same checks can run over each. Records are
  // named prefix plus number; the tracks that count by street are put on street 0, where the
  // offset is nothing and level n has the key prefix + n.
  struct Track {
    const char* name;
    std::string file;
    std::string prefix;
    std::function<void(LevelDataTest&, int)> choose;  // makes the next read take level n
  };
  const std::vector<Track> tracks = {
      {"city levels", "LevelData/CityLevelData", "Level",
       [](LevelDataTest&, int n) {
         Global::cityID = 0;
         Global::levelNumber = n;
       }},
      {"carnival", "Carnival/ChallengeModeData", "ChallengeLevel",
       [](LevelDataTest&, int n) {
         Challenge(0, false);
         // Must follow Challenge, which sets this number to 2.
         Global::challangeLevelNumber = n;
       }},
      {"seasonal event", "SeasonalEventData", "SeasonalEventLevel",
       [](LevelDataTest& t, int n) {
         t.seasonal->running = true;
         t.seasonal->clicked = 1;
         Global::seasonalEventLevelNo = n;
       }},
      {"festival truck", "RVFCityLevelData", "Level",
       [this](LevelDataTest&, int n) {
         // The festival fake belongs to LevelModeTest, not to the LevelDataTest passed in, hence
         // the capture of `this`.
         Global::cityID = 24;
         festival->level = n;
       }},
  };
  for (const Track& track : tracks) {
    SCOPED_TRACE(track.name);
    Global::ResetForTests();
    LevelData::ResetForTests();
    Demo(false);
    // The seasonal track switches these on; left so, they would carry over into the festival track
    // that follows it.
    seasonal->running = false;
    seasonal->clicked = 0;
    auto read = [&](int n) {
      track.choose(*this, n);
      // Empties the text kept from the last level, so that it cannot answer for level n.
      Global::levelGamedata.clear();
      return LevelData::ReadFromFile();
    };
    // Size, time, target and customer row are all in order, so the two clashing names are the only
    // ground for refusing this record.
    const std::string bad = "\"" + track.prefix +
                            "2\":[{\"SIZE\":1,\"TIME\":90,\"TARGET\":5,\"C1\":\"0,1,30,0,0\",\"b\xBFg\":1,"
                            "\"b\xC2\xBFg\":2}]";
    // Level 1 is good, 2 is bad, 3 is good and 4 is absent; the reads below take them in that
    // order, then return to 1.
    Packaged(track.file, "{\"" + track.prefix + "1\":[" + LevelObject(101) + "]," + bad + ",\"" + track.prefix +
                             "3\":[" + LevelObject(103) + "]}");
    {
      engine::LogCapture log;
      ASSERT_TRUE(read(1));
      EXPECT_EQ(LevelData::levelTarget[0], 101);
      // The error concerns level 2 although level 1 was asked for, because the records are checked
      // when the file is first read.
      EXPECT_EQ(log.Count(engine::LogType::Error), 1u) << "the bad record, named once as the file is read";
      EXPECT_TRUE(log.Contains(engine::LogType::Error, "holds a bad record \"" + track.prefix +
                                                           "2\": two member names would both be written as"));
    }
    {
      engine::LogCapture log;
      EXPECT_FALSE(read(2));
      // Level 1 was ready a moment ago, so the refusal has to withdraw that state and not merely
      // return false.
      EXPECT_FALSE(LevelData::IsLevelReady());
      EXPECT_TRUE(log.Contains(engine::LogType::Error, "Level record \"" + track.prefix + "2\" of \"" + track.file +
                                                           "\" is refused (two member names"));
    }
    ASSERT_TRUE(read(3)) << "the level after the bad one";
    EXPECT_EQ(LevelData::levelTarget[0], 103);
    {
      engine::LogCapture log;
      EXPECT_FALSE(read(4));
      EXPECT_TRUE(log.Contains(engine::LogType::Error, "\"" + track.prefix + "4\" not found"));
    }
    ASSERT_TRUE(read(1)) << "a refused level leaves the track's others";

    // A file many times the largest shipped one is not read at all.
    LevelData::ResetForTests();
    // The blanks sit inside the object, so the text is still valid JSON with a good level 1, and
    // only its size can stop it.
    Packaged(track.file,
             "{\"" + track.prefix + "1\":[" + LevelObject(101) + "]," + std::string(5 * 1024 * 1024, ' ') + "}");
    engine::LogCapture log;
    EXPECT_FALSE(read(1));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "more than the 4 MB a level data file may hold"));
  }
}

// The truck's level starts only from its catalogue and one of its fifteen
// levels; whatever stops it is logged, and the streets' levels read on.
TEST_F(LevelModeTest, TheTrucksLevelStartsOnlyWithItsCatalogueAndOneOfItsLevels) {
  // Holds only the two ends of the track. Level 7 is therefore within 1 to 15 yet absent, and must
  // be reported as a missing key, not as a level out of range.
  const std::string truckFile = "{\"Level1\":[" + LevelObject(31) + "],\"Level15\":[" + LevelObject(45) + "]}";
  struct TruckCase {
    const char* name;
    int level;
    bool catalogueRead;
    std::string file;
    int target;          // the level's TARGET when it starts, else 0
    std::string logged;  // the error that says why it does not
  };
  // In the last case the level object itself is closed, but its array and the outer object are
  // not, so the file as a whole does not parse.
  const std::vector<TruckCase> cases = {
      {"the first level", 1, true, truckFile, 31, ""},
      {"the last level", 15, true, truckFile, 45, ""},
      {"no level selected", 0, true, truckFile, 0, "Festival level 0 is not one of the truck's levels 1 to 15"},
      {"past the last level", 16, true, truckFile, 0, "Festival level 16 is not one of the truck's levels 1 to 15"},
      {"a level the file lacks", 7, true, truckFile, 0, "Level key \"Level7\" not found in \"RVFCityLevelData\""},
      {"the catalogue did not read", 1, false, truckFile, 0,
       "The festival truck's catalogue \"RVFServerData\" is not read"},
      {"a broken level file", 1, true, "{\"Level1\":[" + LevelObject(31), 0,
       "Level data file \"RVFCityLevelData\" is not a JSON object"},
  };
  for (const TruckCase& c : cases) {
    SCOPED_TRACE(c.name);
    Global::ResetForTests();
    LevelData::ResetForTests();
    Demo(false);
    Packaged("RVFCityLevelData", c.file);
    // The streets' own level, present from the start, with a target that no truck case uses.
    Packaged("LevelData/CityLevelData", Flat("Level125", LevelObject(77)));
    festival->level = c.level;
    festival->catalogueRead = c.catalogueRead;
    Global::cityID = 24;
    {
      engine::LogCapture log;
      // A target of 0 doubles as the sign that the level must not start.
      EXPECT_EQ(LevelData::ReadFromFile(), c.target != 0);
      EXPECT_EQ(LevelData::IsLevelReady(), c.target != 0);
      if (c.target != 0) {
        EXPECT_EQ(LevelData::levelTarget[0], c.target);
        EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
      } else {
        EXPECT_EQ(LevelData::maxCustomer, 0) << "no customer of an earlier level is left to come";
        EXPECT_TRUE(log.Contains(engine::LogType::Error, c.logged));
        // Asked of each failing case besides its own reason, so every refusal has to log both
        // texts.
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "the level cannot start"));
      }
    }
    // The streets keep their levels whatever became of the truck's.
    Global::cityID = 3;
    // 5 + 3 x 40 = 125, the one key in the city file. The festival fake keeps its bad level or
    // unread catalogue during this read, which must not matter on a normal street.
    Global::levelNumber = 5;
    ASSERT_TRUE(LevelData::ReadFromFile());
    EXPECT_EQ(LevelData::levelTarget[0], 77);
  }
}

}  // namespace
