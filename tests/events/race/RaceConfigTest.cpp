// The race's records and data: the remote record's defaults and its weekday
// lookup, the racers' names and trucks drawn distinct, the authored bot
// file, names and trucks, and the checks that keep the race off on data it
// cannot run on.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "engine/system/Random.h"
#include "events/race/RaceConfig.h"

namespace events::race {
namespace {

// Reads the whole file into memory. A file that can't be opened raises no error here and comes
// back as an empty text, so the calling test has to notice it through its own checks.
std::string Authored(const std::string& name) {
  std::ifstream in(std::filesystem::path(TARVELLO_ASSETS_DIR) / "resources/RaceEvent/ConfigData" / name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(RaceConfigTest, ARecordThatSetsOnlyTheSwitchKeepsEveryOtherDefault) {
  const auto record = engine::FromJson<RaceEventFirebaseData>(R"({"enableFeature":true})");
  ASSERT_TRUE(record);
  EXPECT_TRUE(record->enableFeature);
  EXPECT_EQ(record->unlockAtXp, 6);
  EXPECT_EQ(record->bundleVersion, "V_1.0");
  EXPECT_EQ(record->botLogicVersion, "V_1.0");
  EXPECT_EQ(record->botScoreUpdateIntervalInMins, 5);
  EXPECT_EQ(record->botIntervalZeroWaitTime, 2);
  EXPECT_TRUE(record->raceEventData.empty());
  EXPECT_EQ(record->eventEarlyUnlocked.eventActiveDay, 2);
  // The duration counts in minutes, so the default early race lasts one hour and twelve minutes.
  EXPECT_EQ(record->eventEarlyUnlocked.eventDuration, 72);
  EXPECT_TRUE(record->eventEarlyUnlocked.raceEventRounds.empty());
}

TEST(RaceConfigTest, TheEarlyRaceServesEveryWeekdayUntilItHasPassed) {
  RaceEventFirebaseData config;
  // The durations here serve as labels: 11 marks the early race, 21 and 22 the two Tuesday entries
  // and 51 the Friday one, so the duration that comes back tells which entry the lookup chose.
  config.eventEarlyUnlocked.eventDuration = 11;
  RaceEventData tuesday, tuesdayAgain, friday;
  tuesday.eventActiveDay = 2;
  tuesday.eventDuration = 21;
  tuesdayAgain.eventActiveDay = 2;
  tuesdayAgain.eventDuration = 22;
  friday.eventActiveDay = 5;
  friday.eventDuration = 51;
  config.raceEventData = {tuesday, tuesdayAgain, friday};
  for (int day = 0; day < 7; ++day) {
    SCOPED_TRACE(day);
    ASSERT_NE(config.GetEventData(day, false), nullptr);
    EXPECT_EQ(config.GetEventData(day, false)->eventDuration, 11);
    const RaceEventData* later = config.GetEventData(day, true);
    // Of two entries for one weekday the first in the list wins, hence 21 and not 22. The 0 stands
    // for a null result, which is what a weekday without an entry gives once the early race has
    // passed.
    const int expected = day == 2 ? 21 : day == 5 ? 51 : 0;
    EXPECT_EQ(later ? later->eventDuration : 0, expected);
  }
}

TEST(RaceConfigTest, TheWeekdayAndMidnightOfAnInstantAreUtcs) {
  constexpr int64_t kTuesday10 = 1'704'189'600;  // 2024-01-02 10:00 UTC
  EXPECT_EQ(WeekdayOf(kTuesday10), 2);
  // Weekdays count from Sunday as 0, and the epoch, 1 January 1970, was a Thursday, so instant 0
  // gives 4.
  EXPECT_EQ(WeekdayOf(0), 4);
  EXPECT_EQ(MidnightOf(kTuesday10), kTuesday10 - 10 * 3600);
  // One second before Tuesday's midnight is still Monday, which pins the day's boundary to the
  // exact second.
  EXPECT_EQ(WeekdayOf(MidnightOf(kTuesday10) - 1), 1);
}

TEST(RaceConfigTest, TheNameListKeepsItsEmptyLinesAndTheDrawGivesDistinctNamesAfterThePlayers) {
  EXPECT_EQ(SplitNames("Ana\nBen\n"), (std::vector<std::string>{"Ana", "Ben", ""}));
  EXPECT_EQ(SplitNames(""), std::vector<std::string>{""});

  engine::Random::ResetForTests();
  const std::vector<std::string> five{"Ana", "Ben", "Cy", "Dee", "Eli"};
  // The draw is random, so one good result would prove little; twenty draws give a repeated name
  // the chance to show up.
  for (int draw = 0; draw < 20; ++draw) {
    const auto names = GetRandomUniquenames(five, 5, "You");
    ASSERT_TRUE(names);
    ASSERT_EQ(names->size(), 5u);
    EXPECT_EQ((*names)[0], "You");
    const std::set<std::string> distinct(names->begin(), names->end());
    EXPECT_EQ(distinct.size(), 5u);
  }
  // A list that cannot supply four other names gives none, and ends.
  EXPECT_EQ(GetRandomUniquenames({"Ana", "Ben", "Ana", "You"}, 5, "You"), std::nullopt);

  // Six trucks for five racers, with truck 4 belonging to the player, who comes first here as in
  // the names. Four trucks can't give five racers one each, so the last call yields nothing.
  const auto trucks = GetRandomUniqueTruckIds(6, 5, 4);
  ASSERT_TRUE(trucks);
  EXPECT_EQ((*trucks)[0], 4);
  EXPECT_EQ(std::set<int>(trucks->begin(), trucks->end()).size(), 5u);
  EXPECT_EQ(GetRandomUniqueTruckIds(4, 5, 0), std::nullopt);
}

TEST(RaceConfigTest, TheAuthoredBotFileNamesAndTrucksCanRunARace) {
  const std::optional<RaceEventBotScoreData> bots = RaceData::ReadBotScoreData(Authored("BotScoreData.txt"));
  ASSERT_TRUE(bots);
  for (const RaceEventBotScoreRoundData& round : bots->eventBotScores) {
    // Four bots and the player make the five racers of a round.
    ASSERT_GE(round.participantData.size(), 4u);
    for (const RaceEventBotScoreParticipantData& bot : round.participantData) {
      EXPECT_LT(bot.minActiveScoreVal, bot.maxActiveScoreVal);
      EXPECT_LT(bot.minPassiveScoreVal, bot.maxPassiveScoreVal);
      // Both ends are compared as minutes of the day, so a window can't run over midnight: 23:00
      // to 01:00 would compare 1380 with 60 and fail.
      for (const RaceEventBotScoreInterval& window : bot.raceEventBotScoreIntervals)
        EXPECT_LT(window.startTime.hour * 60 + window.startTime.mins, window.endTime.hour * 60 + window.endTime.mins);
    }
  }
  const std::vector<std::string> names = SplitNames(Authored("RaceEventBotNames.txt"));
  const auto trucks = engine::FromJson<RaceEventTruckIconData>(Authored("RaceEventTruckIconSO.json"));
  ASSERT_TRUE(trucks);
  EXPECT_GE(trucks->truckIcons.size(), 5u);

  RaceEventFirebaseData config;
  config.enableFeature = true;
  // The record has no weekday entries and no early rounds, and the checks still accept it with the
  // last argument false.
  EXPECT_EQ(RaceDataProblem(config, bots, names, static_cast<int>(trucks->truckIcons.size()), false), std::nullopt);
}

}  // namespace
}  // namespace events::race
