// The burn time of the game data.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "state/global/Global.h"
#include "state/global/GlobalTestSupport.h"

namespace {

// Global's fixture: the burn times start at their defaults.
class BurnTimeTest : public global_test::GlobalTest {};

TEST_F(BurnTimeTest, TheGameDataMayWriteTheBurnTimeAsANumberOrAQuotedNumber) {
  const struct {
    const char* json;
    int seconds;
  } rows[] = {
      {R"({"Invite":[{}],"BurnTime":[{"ingredient_burntime":12}]})", 12},
      {R"({"BurnTime":[{"ingredient_burntime":"10"}]})", 10},
      {R"({"BurnTime":[{"ingredient_burntime":" 9 "},{"ingredient_burntime":3}]})", 9},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.json);
    FryingPanDetails::ParseDishBurnTime(row.json);
    EXPECT_EQ(Global::dishBurnTime, row.seconds);
  }
}

// A level entry copies the normal-mode burn time into dishBurnTime; the
// server's burn time used to be thrown away at the first level.
TEST_F(BurnTimeTest, TheParsedBurnTimeIsWhatEveryNormalLevelStartsWith) {
  FryingPanDetails::ParseDishBurnTime(R"({"BurnTime":[{"ingredient_burntime":11}]})");
  EXPECT_EQ(Global::normalModeBurnTime, 11);
  EXPECT_EQ(Global::superChefModeBurnTime, 6) << "the chef modes keep their own times";
  EXPECT_EQ(Global::pelbinEventModeBurnTime, 6);
}

TEST_F(BurnTimeTest, AnUnreadableBurnTimeKeepsTheLastValueAndSaysSo) {
  FryingPanDetails::ParseDishBurnTime(R"({"BurnTime":[{"ingredient_burntime":7}]})");
  const char* broken[] = {
      R"({"Invite":[]})",
      R"({"BurnTime":[]})",
      R"({"BurnTime":[{"other":3}]})",
      R"({"BurnTime":[{"ingredient_burntime":"soon"}]})",
      R"({"BurnTime":[{"ingredient_burntime":2.5}]})",
      "not json",
  };
  for (const char* json : broken) {
    SCOPED_TRACE(json);
    engine::LogCapture log;
    FryingPanDetails::ParseDishBurnTime(json);
    EXPECT_EQ(Global::dishBurnTime, 7);
    EXPECT_EQ(Global::normalModeBurnTime, 7);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "burn time not read"));
  }
}

}  // namespace
