// The level object turned into LevelData's fields, the records the reader
// refuses (and that a level then does not start from), and the shipped
// pasta street levels.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "LevelDataTestSupport.h"
#include "engine/core/Log.h"
#include "engine/storage/Resources.h"
#include "gameplay/kitchen/catalogue/Products.h"

namespace {

using leveldata_test::FakeFestival;
using leveldata_test::Flat;
using leveldata_test::LevelDataTest;
using leveldata_test::LevelObject;
using leveldata_test::PerStreet;

TEST_F(LevelDataTest, RowsBecomeTextCellsAndOnlyTheFirstTargetIsWritten) {
  LevelData::levelTarget = {95, 147, 184};  // left by the previous level
  ASSERT_TRUE(LevelData::ParseLevelDataLite(
      R"({"ReferenceLevel":12,"SIZE":3,"TARGET":120,"TIME":90,
          "C1":"0,2,40,0,3|7","C2":"1,1,35,6,3","C3":" 2, 1,30,9 "})"));

  EXPECT_EQ(LevelData::maxCustomer, 3);
  EXPECT_EQ(LevelData::maxEntry, 5);
  EXPECT_FLOAT_EQ(LevelData::levelTimer, 90.0f);
  EXPECT_EQ(LevelData::levelTarget, (std::array<int, 3>{120, 147, 184}));
  EXPECT_EQ(Global::referenceLevelForSuperChef, 12) << "copied on a normal street too";
  EXPECT_EQ(Global::referenceLevelForPelbinEvent, 12);

  ASSERT_EQ(LevelData::level.size(), 3u);
  EXPECT_EQ(LevelData::level[0][4], "3|7");
  const LevelData::Row c2 = {"1", "1", "35", "6", "3"};
  EXPECT_EQ(LevelData::level[1], c2);
  // Inner blanks stay; a row of four cells leaves the fifth unset.
  EXPECT_EQ(LevelData::level[2][1], " 1");
  EXPECT_EQ(LevelData::level[2][3], "9");
  EXPECT_FALSE(LevelData::level[2][4].has_value());
  EXPECT_TRUE(LevelData::IsLevelReady());
}

struct BrokenCase {
  const char* name;
  std::string text;    // the file's content; empty: no file at all
  std::string logged;  // a fragment of the error line
};

TEST_F(LevelDataTest, ABrokenFileOrRecordIsReportedAndLeavesNoLevel) {
  const std::string file = "LevelData/CityLevelData";
  const std::vector<BrokenCase> cases = {
      {"missing file", "", "\"LevelData/CityLevelData\" is missing or empty"},
      {"not JSON", "level list", "\"LevelData/CityLevelData\" is not a JSON object"},
      {"level key missing", Flat("Level9", LevelObject(50)),
       "Level key \"Level1\" not found in \"LevelData/CityLevelData\""},
      {"key without a level object", R"({"Level1":[]})", "Level key \"Level1\" not found"},
      {"row missing", Flat("Level1", R"({"SIZE":3,"TARGET":50,"TIME":60,"C1":"0,1,30,0,1","C2":"1,1,30,5,1"})"),
       "\"Level1\" of \"LevelData/CityLevelData\" has no customer row \"C3\""},
      {"row of six cells", Flat("Level1", R"({"SIZE":1,"TARGET":50,"TIME":60,"C1":"0,2,30,0,1|2,9"})"),
       "Customer row \"C1\" of \"Level1\" of \"LevelData/CityLevelData\" has 6 cells, more than 5"},
      {"negative size", Flat("Level1", R"({"SIZE":-2,"TARGET":50,"TIME":60})"), "has SIZE -2 and TIME 60"},
      // Such levels used to start and be lost on their first frame.
      {"no customers", Flat("Level1", R"({"SIZE":0,"TARGET":50,"TIME":60})"), "has SIZE 0 and TIME 60"},
      {"no time", Flat("Level1", LevelObject(50, 2, 0)), "has SIZE 2 and TIME 0"},
      {"negative time", Flat("Level1", LevelObject(50, 2, -5)), "has SIZE 2 and TIME -5"},
      {"no time given", Flat("Level1", R"({"SIZE":1,"TARGET":50,"C1":"0,1,30,0,1"})"), "has SIZE 1 and TIME 0"},
  };
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A good level first: a broken one must not leave its rows behind.
    Packaged(file, Flat("Level1", LevelObject(80, 4)));
    Global::levelNumber = 1;
    ASSERT_TRUE(LevelData::ReadFromFile());
    ASSERT_EQ(LevelData::maxCustomer, 4);

    std::filesystem::remove(std::filesystem::path(assets_.path()) / "resources" / (file + ".txt"));
    if (!c.text.empty()) Packaged(file, c.text);
    engine::LogCapture log;
    EXPECT_FALSE(LevelData::ReadFromFile());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, c.logged));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "the level cannot start"));
    EXPECT_FALSE(LevelData::IsLevelReady());
    EXPECT_EQ(LevelData::maxCustomer, 0);
    EXPECT_TRUE(LevelData::level.empty());
    EXPECT_TRUE(Global::levelGamedata.empty()) << "the next read looks at the file again";
  }
}

TEST_F(LevelDataTest, AHugeCustomerCountIsRefusedAtItsFirstMissingRow) {
  engine::LogCapture log;
  EXPECT_FALSE(LevelData::ParseLevelDataLite(R"({"SIZE":2000000000,"TARGET":50,"TIME":60,"C1":"0,1,30,0,1"})"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "has no customer row \"C2\""));
  EXPECT_FALSE(LevelData::IsLevelReady());
  EXPECT_TRUE(LevelData::level.empty());
}

TEST_F(LevelDataTest, AChefEventFileWithoutTheStreetIsReported) {
  Global::cityID = 4;
  Global::isPelbinEventGameMode = true;
  Global::set_PelbinEventLevelNo(1);
  Packaged("PelbinEvent", PerStreet(3, "Level1", LevelObject(50)));
  engine::LogCapture log;
  EXPECT_FALSE(LevelData::ReadFromFile());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Street key \"City4\" not found in \"PelbinEvent\""));
}

// The chef events read their own text, under the same size cap as the other
// level files: a huge one is refused before it is parsed, a normal one plays.
TEST_F(LevelDataTest, AChefEventFileOverTheSizeCapIsRefused) {
  Global::cityID = 3;
  Global::isPelbinEventGameMode = true;
  Global::set_PelbinEventLevelNo(1);
  const std::string level = PerStreet(3, "Level1", LevelObject(50));
  Packaged("PelbinEvent", level.substr(0, level.size() - 1) + std::string(5 * 1024 * 1024, ' ') + "}");
  {
    engine::LogCapture log;
    EXPECT_FALSE(LevelData::ReadFromFile());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "more than the 4 MB a level data file may hold"));
    EXPECT_TRUE(Global::levelGamedata.empty()) << "the huge text is not kept";
  }
  LevelData::ResetForTests();
  Packaged("PelbinEvent", level);
  EXPECT_TRUE(LevelData::ReadFromFile());
  EXPECT_EQ(LevelData::levelTarget[0], 50);
}

// The committed levels of the pasta street, through the same reader the game
// uses: every level is there and every row is one the customer table can use.
TEST_F(LevelDataTest, ThePastaStreetLevelsAreCompleteAndWellFormed) {
  // The shipped assets (TARVELLO_ASSETS, else the source tree's).
  engine::Paths::ResetForTests();
  engine::Paths::set_persistentDataPath(data_.path());
  ASSERT_FALSE(engine::Resources::LoadText("LevelData/CityLevelData").value_or("").empty());
  for (int n = 0; n <= 40; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    Demo(n == 0);
    Global::levelNumber = n == 0 ? 1 : n;
    ASSERT_TRUE(LevelData::ReadFromFile());
    ASSERT_EQ(LevelData::lastLevelKey(), "Level" + std::to_string(n));
    ASSERT_GE(LevelData::maxCustomer, 3);
    EXPECT_GT(LevelData::levelTarget[0], 0);
    int lastSpawn = 0;
    for (int i = 0; i < LevelData::maxCustomer; ++i) {
      const LevelData::Row& row = LevelData::level[static_cast<size_t>(i)];
      for (const auto& cell : row) ASSERT_TRUE(cell.has_value());
      EXPECT_EQ(std::stoi(*row[0]), i) << "a customer's id is its row";
      const int count = std::stoi(*row[1]);
      EXPECT_GE(count, 1);
      EXPECT_LE(count, 3) << "an order callout has three slots";
      EXPECT_EQ(static_cast<int>(std::count(row[4]->begin(), row[4]->end(), '|')) + 1, count);
      EXPECT_GT(std::stoi(*row[2]), 0);
      const int spawn = std::stoi(*row[3]);
      EXPECT_GE(spawn, lastSpawn);
      lastSpawn = spawn;
    }
    EXPECT_LT(static_cast<float>(lastSpawn), LevelData::levelTimer) << "the last customer comes before the end";
  }
}

// The committed levels of the breakfast, waffle, ice-cream, bubble-tea,
// fish-and-chips, alpine, tapas, space, ramen, taco, tandoor, Brazil,
// popcorn and donut streets, read as the game reads a level of the street
// being played: each street's forty levels (the space street's thirty) are
// under its own keys, and every item a customer orders is one of that
// street's products, so no order shows a callout its kitchen cannot make.
TEST_F(LevelDataTest, TheLaterStreetsLevelsAreCompleteAndOrderTheirOwnProducts) {
  engine::Paths::ResetForTests();
  engine::Paths::set_persistentDataPath(data_.path());
  Demo(false);
  for (const int street : {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}) {
    Global::cityID = street;
    for (int n = 1; n <= (street == 14 ? 30 : 40); ++n) {
      SCOPED_TRACE("street " + std::to_string(street) + " level " + std::to_string(n));
      Global::levelNumber = n;
      ASSERT_TRUE(LevelData::ReadFromFile());
      ASSERT_EQ(LevelData::lastLevelKey(), "Level" + std::to_string(n + street * 40));
      ASSERT_GE(LevelData::maxCustomer, 3);
      EXPECT_GT(LevelData::levelTarget[0], 0);
      for (int i = 0; i < LevelData::maxCustomer; ++i) {
        const LevelData::Row& row = LevelData::level[static_cast<size_t>(i)];
        for (const auto& cell : row) ASSERT_TRUE(cell.has_value());
        const std::string& items = *row[4];
        size_t from = 0;
        while (from <= items.size()) {
          const size_t bar = std::min(items.find('|', from), items.size());
          const int id = std::stoi(items.substr(from, bar - from));
          EXPECT_EQ(Products::StreetOf(id), street) << "customer " << i << " orders " << id;
          from = bar + 1;
        }
      }
    }
  }
}

// The festival truck's committed levels, read as the game reads the level
// the festival has selected: fifteen levels, each with customers coming
// before its end, orders of one to three items (the patience a partial
// serve gives back knows three), every item one the truck's kitchen builds
// (dishes 0 to 27; the gizzada, 28, is not).
TEST_F(LevelDataTest, TheTrucksFifteenLevelsAreCompleteAndOrderWhatItsKitchenBuilds) {
  engine::Paths::ResetForTests();
  engine::Paths::set_persistentDataPath(data_.path());
  Demo(false);
  auto festival = std::make_shared<FakeFestival>();
  engine().SetService<contracts::Festival>(festival);
  Global::cityID = 24;
  for (int n = 1; n <= 15; ++n) {
    SCOPED_TRACE("festival level " + std::to_string(n));
    festival->level = n;
    ASSERT_TRUE(LevelData::ReadFromFile());
    ASSERT_EQ(LevelData::lastFileName(), "RVFCityLevelData");
    ASSERT_EQ(LevelData::lastLevelKey(), "Level" + std::to_string(n));
    ASSERT_GE(LevelData::maxCustomer, 4);
    EXPECT_GT(LevelData::levelTarget[0], 0);
    int lastSpawn = 0;
    for (int i = 0; i < LevelData::maxCustomer; ++i) {
      const LevelData::Row& row = LevelData::level[static_cast<size_t>(i)];
      for (const auto& cell : row) ASSERT_TRUE(cell.has_value());
      const int count = std::stoi(*row[1]);
      EXPECT_GE(count, 1);
      EXPECT_LE(count, 3);
      const std::string& items = *row[4];
      EXPECT_EQ(static_cast<int>(std::count(items.begin(), items.end(), '|')) + 1, count);
      size_t from = 0;
      while (from <= items.size()) {
        const size_t bar = std::min(items.find('|', from), items.size());
        const int id = std::stoi(items.substr(from, bar - from));
        EXPECT_GE(id, 0) << "customer " << i;
        EXPECT_LE(id, 27) << "customer " << i;
        from = bar + 1;
      }
      const int spawn = std::stoi(*row[3]);
      EXPECT_GE(spawn, lastSpawn);
      lastSpawn = spawn;
    }
    EXPECT_LT(static_cast<float>(lastSpawn), LevelData::levelTimer) << "the last customer comes before the end";
  }
}

}  // namespace
