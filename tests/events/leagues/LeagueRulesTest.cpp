// The league week's rules that need no back end: which status replies are
// taken, the place states of a bucket and the overtaking, the entry quest's
// split of a result's stars, the league level pick, the reward bands and the
// league files, and the league clock's conversions.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/net/LLServerDateTime.h"
#include "events/leagues/LeaguePick.h"
#include "events/leagues/LeagueRecords.h"
#include "events/leagues/LeagueSounds.h"
#include "events/leagues/ui/LeagueBoard.h"

namespace {

using leagues::LeaderboardStatus;
using leagues::LLStatus;
using leagues::PlayerPositionState;
using LLUtilities::DateTimeUtilities;

// One day in milliseconds, 86,400,000, the unit of the start and end times below.
constexpr int64_t kDay = 24LL * 3600 * 1000;
// Wednesday 2027-01-06 12:00 UTC, in the league's milliseconds.
constexpr int64_t kNow = 1'799'236'800'000;

LLStatus Status(int status, int64_t start, int64_t end) {
  LLStatus s;
  s.status = status;
  s.startTime = start;
  s.endTime = end;
  return s;
}

// A running week must contain now and have both its times, an ended week must have its end behind
// now, and a scheduled one may lie wholly ahead. For example, a running week from eight days ago
// to one day ago is refused, while an ended week with the same times is taken.
TEST(LeagueStatusTest, RepliesTakenOrRefusedByTheWeeksWindow) {
  const engine::DateTime now = DateTimeUtilities::GetDateFromUnixStyleValue(kNow);
  struct Case {
    const char* what;
    LLStatus status;
    bool rewardShown;
    bool taken;
  };
  const int running = static_cast<int>(LeaderboardStatus::Running);
  const int ended = static_cast<int>(LeaderboardStatus::Ended);
  const int scheduled = static_cast<int>(LeaderboardStatus::NextLeaderboardScheduled);
  const Case cases[] = {
      {"a running week around now", Status(running, kNow - kDay, kNow + kDay), false, true},
      {"a running week that ended", Status(running, kNow - 8 * kDay, kNow - kDay), false, false},
      {"a running week still to start", Status(running, kNow + kDay, kNow + 8 * kDay), false, false},
      {"a running week with no start", Status(running, 0, kNow + kDay), false, false},
      {"a running week with no end", Status(running, kNow - kDay, 0), false, false},
      {"a week that starts after its end", Status(running, kNow + kDay, kNow - kDay), false, false},
      {"an ended week inside its own window", Status(ended, kNow - kDay, kNow + kDay), false, false},
      {"an ended week after its window", Status(ended, kNow - 8 * kDay, kNow - kDay), false, true},
      {"the next week scheduled ahead", Status(scheduled, kNow + kDay, kNow + 8 * kDay), false, true},
      {"a status past the last", Status(13, kNow - 8 * kDay, kNow - kDay), false, false},
      {"a negative status", Status(-1, kNow - 8 * kDay, kNow - kDay), false, false},
      {"after the reward, the new week runs", Status(running, kNow - kDay, kNow + kDay), true, true},
      {"after the reward, the next week scheduled", Status(scheduled, kNow + kDay, kNow + 8 * kDay), true, true},
  };
  for (const Case& c : cases) {
    // The check takes the status by reference and may rewrite it, so each case works on a copy and
    // the original stays for comparison.
    LLStatus status = c.status;
    EXPECT_EQ(leagues::IsValidLeaderboardStatus(status, now, c.rewardShown), c.taken) << c.what;
    EXPECT_EQ(status.status, c.status.status) << c.what << ": a status is rewritten only after the reward";
  }
}

// With the reward already shown, each status from 2 to 11 is changed in place to the scheduled one
// and its start time is cleared to 0, which reads as no date. The call still returns false, so a
// caller must not take a refusal to mean that its status is unchanged.
TEST(LeagueStatusTest, AfterTheRewardABetweenWeeksStatusBecomesTheNextWeeksAndIsRefused) {
  const engine::DateTime now = DateTimeUtilities::GetDateFromUnixStyleValue(kNow);
  for (int between = 2; between <= 11; ++between) {
    LLStatus status = Status(between, kNow - 8 * kDay, kNow - kDay);
    EXPECT_FALSE(leagues::IsValidLeaderboardStatus(status, now, true)) << between;
    EXPECT_TRUE(status.Is(LeaderboardStatus::NextLeaderboardScheduled)) << between;
    EXPECT_EQ(status.startTime, 0) << between;
  }
}

// Positions count from 0 in the order of the names, and scores keep their default, so the tests
// built on this depend on places alone.
leagues::LLObject Bucket(const std::vector<std::string>& players) {
  leagues::LLObject bucket;
  for (size_t i = 0; i < players.size(); ++i) {
    leagues::LLEntry entry;
    entry.position = static_cast<int>(i);
    entry.playerId = players[i];
    bucket.leaderboard.push_back(entry);
  }
  return bucket;
}

// With 30 places, 5 promoted and 5 demoted, positions 0 to 4 are Up and 25 to 29 are Down, since
// 30 - 5 = 25. The map checks both sides of each edge: 4 against 5 and 24 against 25.
TEST(LeaguePlacesTest, PromotionAndDemotionZonesByTheLeaguesRow) {
  leagues::LeagueRow row;
  row.BucketSize = 30;
  row.TopPromoteCount = 5;
  row.BottomDemoteCount = 5;
  std::vector<std::string> players;
  for (int i = 0; i < 30; ++i) players.push_back("p" + std::to_string(i));
  leagues::LLObject bucket = Bucket(players);
  EXPECT_EQ(leagues::UpdatePlayerPositionStates(bucket, nullptr, row, "p3"), std::nullopt)
      << "the first bucket of a run never counts as overtaking";
  const std::map<int, PlayerPositionState> expected{{0, PlayerPositionState::Up},    {4, PlayerPositionState::Up},
                                                    {5, PlayerPositionState::None},  {24, PlayerPositionState::None},
                                                    {25, PlayerPositionState::Down}, {29, PlayerPositionState::Down}};
  for (const auto& [position, state] : expected)
    EXPECT_EQ(bucket.leaderboard[static_cast<size_t>(position)].playerPositionState, state) << position;

  // League 1 demotes nobody: its last places are not a zone.
  row.BottomDemoteCount = 0;
  // The same bucket is used again, so its last entry still carries Down from the first call; the
  // update has to write None over it rather than only set the zones.
  leagues::UpdatePlayerPositionStates(bucket, nullptr, row, "p3");
  EXPECT_EQ(bucket.leaderboard.back().playerPositionState, PlayerPositionState::None);
}

// The result has three values: true for a move up, false for a move down, and none when there is
// nothing to report. The player is held at position 2, so position 1 now gives true and 3 gives
// false. A swap between the two rivals above leaves position 2 as it was and gives none.
TEST(LeaguePlacesTest, OvertakingIsTheOwnEntrysMoveAgainstTheHeldBucket) {
  leagues::LeagueRow row;
  row.BucketSize = 20;
  const leagues::LLObject held = Bucket({"a", "b", "me", "c"});
  struct Case {
    const char* what;
    std::vector<std::string> now;
    std::optional<bool> movedUp;
  };
  const Case cases[] = {
      {"the player passed a rival", {"a", "me", "b", "c"}, true},
      {"a rival passed the player", {"a", "b", "c", "me"}, false},
      {"others swapped, the player stayed", {"b", "a", "me", "c"}, std::nullopt},
      {"the player is not in the bucket", {"a", "b", "c"}, std::nullopt},
  };
  for (const Case& c : cases) {
    leagues::LLObject bucket = Bucket(c.now);
    EXPECT_EQ(leagues::UpdatePlayerPositionStates(bucket, &held, row, "me"), c.movedUp) << c.what;
  }
}

// Stars go to the entry quest first, and nothing is posted until it is full. With 3 held of 10, a
// result of 8 reaches 11: the quest stops at 10, and all 11 are posted, including the 3 collected
// earlier. Once the quest is full, a result's stars are posted as they are.
TEST(LeagueEntryQuestTest, AResultsStarsFillTheQuestThenCountInTheLeague) {
  struct Case {
    const char* what;
    int stars, questStars, entryQuest;
    int posted, questAfter;
    // True only for the result that fills the quest. A quest that was full before the result, or
    // one that asks for 0 stars, does not report a completion.
    bool completedNow;
  };
  const Case cases[] = {
      {"a first result fills part of the quest", 3, 0, 10, 0, 3, false},
      {"the result that fills it carries the quest's stars", 8, 3, 10, 11, 10, true},
      {"exactly filling it", 7, 3, 10, 10, 10, true},
      {"a quest already done passes the stars on", 3, 10, 10, 3, 10, false},
      {"a quest lowered below what was collected posts the surplus", 3, 10, 5, 5, 5, false},
      {"no stars leave the quest as it was", 0, 4, 10, 0, 4, false},
      {"a quest of nothing is done from the start", 2, 0, 0, 2, 0, false},
  };
  for (const Case& c : cases) {
    const leagues::StarSplit split = leagues::SplitStars(c.stars, c.questStars, c.entryQuest);
    EXPECT_EQ(split.posted, c.posted) << c.what;
    EXPECT_EQ(split.questStars, c.questAfter) << c.what;
    EXPECT_EQ(split.completedNow, c.completedNow) << c.what;
  }
}

// Streets 0 to 20 with their best stars; every level starred 3 unless set.
struct World {
  // A street missing from this map is locked.
  std::map<int, bool> unlocked;
  // Keyed by street and level, both counted from 0. A missing pair means 3 stars, so a test lists
  // only the levels that still need playing.
  std::map<std::pair<int, int>, int> stars;
  // The index the next random draw gives; tests change it between picks to see whether a new draw
  // was made.
  int draw = 0;

  // The callbacks hold a pointer to this World, so it must outlive the result, and later changes
  // to stars or draw show through them. The list of open streets is different: it is filled once,
  // here, and needs another Make after a change.
  leagues::PickWorld Make(bool allUnlocked, int lastLevels = 10) {
    leagues::PickWorld world;
    world.unlocked = [this](int city) { return unlocked.count(city) && unlocked.at(city); };
    world.stars = [this](int city, int level) {
      auto found = stars.find({city, level});
      return found == stars.end() ? 3 : found->second;
    };
    // Walking the opening sequence rather than the map keeps the streets in the order they open,
    // which is not the order of their numbers: street 14 comes fourth.
    for (int city : leagues::CityListAsUnlockingSequence())
      if (unlocked.count(city) && unlocked.at(city)) world.recordCities.push_back(city);
    world.allUnlocked = allUnlocked;
    world.lastLevels = lastLevels;
    // The remainder keeps the draw below count, so a fixed draw is a valid index for a list of
    // whatever length, as long as it is not empty.
    world.random = [this](int count) { return draw % count; };
    return world;
  }
  void OpenAll() {
    for (int city : leagues::CityListAsUnlockingSequence()) unlocked[city] = true;
  }
};

// Needs are tried in order: a level without a star on an open street, then the first level of the
// next locked street, then, with all streets open, the first level below three stars. Within a
// need the street's place in the opening order comes before the level number, so level 39 of
// street 0 is picked ahead of level 2 of street 1.
TEST(LeagueLevelPickTest, TheFirstNeedOfThePlayersStreetsIsPicked) {
  struct Case {
    const char* what;
    std::map<int, bool> unlocked;
    std::map<std::pair<int, int>, int> stars;
    bool allUnlocked;
    int city, level;
  };
  std::map<int, bool> all;
  for (int city : leagues::CityListAsUnlockingSequence()) all[city] = true;
  const Case cases[] = {
      {"a level without a star", {{0, true}, {1, true}}, {{{1, 7}, 0}, {{1, 9}, 0}}, false, 1, 7},
      {"the first street's unplayed level comes first",
       {{0, true}, {1, true}},
       {{{0, 39}, 0}, {{1, 2}, 0}},
       false,
       0,
       39},
      {"a locked street's unplayed levels do not count", {{0, true}}, {{{6, 0}, 0}}, false, 1, 0},
      {"all played: the first street still locked, its first level", {{0, true}, {1, true}}, {}, false, 6, 0},
      {"all open: the first level below three stars", all, {{{14, 29}, 2}, {{2, 0}, 1}}, true, 14, 29},
      {"the space street's levels end at 30", all, {{{14, 30}, 0}, {{3, 5}, 2}}, true, 3, 5},
  };
  for (const Case& c : cases) {
    World world{c.unlocked, c.stars};
    // A walk already under way, so that the check for level -1 below shows it was really ended and
    // not just never begun.
    leagues::RandomWalk walk{5, 30, 2};
    const leagues::Pick pick = leagues::PickLevel(world.Make(c.allUnlocked), walk);
    EXPECT_EQ(pick.city, c.city) << c.what;
    EXPECT_EQ(pick.level, c.level) << c.what;
    EXPECT_FALSE(pick.random) << c.what;
    EXPECT_EQ(walk.level, -1) << c.what << ": a need found ends the random walk";
  }
}

// One walk is passed to three picks, and each pick leaves its state in it for the next. The level
// is the walk's first level plus the number played: street 14 has 30 levels, so the last ten begin
// at 20, and 4 played gives 24.
TEST(LeagueLevelPickTest, WithEverythingStarredARandomStreetsLastLevelsAreWalked) {
  World world;
  world.OpenAll();
  world.draw = 3;  // the fourth street in opening order: the space street
  leagues::RandomWalk walk;
  leagues::Pick pick = leagues::PickLevel(world.Make(true), walk);
  EXPECT_TRUE(pick.random);
  EXPECT_EQ(pick.city, 14);
  EXPECT_EQ(pick.level, 20) << "the space street's last ten of 30";

  // A level played with a star moves the walk on; the draw is not made again.
  world.draw = 0;
  walk.played = 4;
  pick = leagues::PickLevel(world.Make(true), walk);
  EXPECT_EQ(pick.city, 14);
  EXPECT_EQ(pick.level, 24);

  // Through its ten levels, the walk starts on a new street.
  walk.played = 10;
  pick = leagues::PickLevel(world.Make(true), walk);
  EXPECT_EQ(pick.city, 0);
  EXPECT_EQ(pick.level, 30);
  EXPECT_EQ(walk.played, 0);
}

// Saved walks and the configured level count can disagree with the streets. Taken as they stand,
// 45 last levels of a 30-level street would begin at -15, and a walk from 25 with 6 played would
// reach 31. Only the bounds are checked, so how the pick recovers is left open.
TEST(LeagueLevelPickTest, ARandomWalkNeverLeavesItsStreet) {
  struct Case {
    const char* what;
    leagues::RandomWalk walk;
    int lastLevels;
  };
  const Case cases[] = {
      {"a count lowered under the walk's progress", {0, 30, 8}, 5},
      {"a count above the street's levels", {}, 45},
      {"a saved street outside the pick", {22, 30, 0}, 10},
      {"a saved walk past its street's end", {14, 25, 6}, 10},
  };
  for (const Case& c : cases) {
    World world;
    world.OpenAll();
    world.draw = 3;
    leagues::RandomWalk walk = c.walk;
    const leagues::Pick pick = leagues::PickLevel(world.Make(true, c.lastLevels), walk);
    EXPECT_GE(pick.level, 0) << c.what;
    EXPECT_LT(pick.level, leagues::LeagueLevelsOf(pick.city)) << c.what;
  }
}

// Leagues 0 and 7 are answered from League1's bands, while league 2, which the text leaves out,
// has no band at all. Places count from 1 here, unlike the positions in a bucket, and a band from
// 0 to 1 is written as plain "1".
TEST(LeagueRewardsTest, BandsAndTheirPlaces) {
  std::string why;
  const std::optional<leagues::LeagueRewardData> rewards = leagues::LeagueRewardData::Read(
      R"({"League1":[{"MinPos":1,"MaxPos":1,"Gems":20,"Coins":500},{"MinPos":2,"MaxPos":3,"Gems":15,"Coins":300}],
          "League3":[{"MinPos":0,"MaxPos":1,"Gems":40,"Coins":900},{"MinPos":4,"MaxPos":10,"Gems":5,"Coins":150}]})",
      why);
  ASSERT_TRUE(rewards) << why;
  struct Case {
    int league, place;
    int gems;  // -1: no band
    const char* places;
  };
  const Case cases[] = {{1, 1, 20, "1"},   {1, 3, 15, "2-3"}, {1, 4, -1, ""},  {3, 1, 40, "1"},
                        {3, 7, 5, "4-10"}, {7, 2, 15, "2-3"}, {0, 1, 20, "1"}, {2, 1, -1, ""}};
  for (const Case& c : cases) {
    const leagues::RewardBand* band = rewards->BandFor(c.league, c.place);
    if (c.gems < 0) {
      EXPECT_EQ(band, nullptr) << c.league << "/" << c.place;
      // Without a band there is nothing to look into, so the checks below, which follow the
      // pointer, are skipped.
      continue;
    }
    ASSERT_NE(band, nullptr) << c.league << "/" << c.place;
    EXPECT_EQ(band->Gems, c.gems) << c.league << "/" << c.place;
    EXPECT_EQ(band->GetRankingPlaces(), c.places) << c.league << "/" << c.place;
  }
}

// Read gives back no value and puts a reason in why when the text cannot be used. That covers text
// that is not JSON as well as JSON that parses but cannot run a league, such as an empty list or a
// bucket of size 0.
TEST(LeagueFilesTest, FilesThatDoNotServeAreRefusedWithTheirReason) {
  struct Case {
    const char* what;
    const char* text;
    bool reads;
  };
  const Case lists[] = {
      {"the shipped shape",
       R"({"dataVersion":"V_1.0","LeagueData":[{"LeagueNo":1,"LeagueName":"Bronze","EntryQuestAmount":10,)"
       R"("BucketSize":20,"TopPromoteCount":5,"BottomDemoteCount":0}]})",
       true},
      {"an empty text", "", false},
      {"an error page", "<html>502</html>", false},
      {"no leagues", R"({"LeagueData":[]})", false},
      {"a league of no size", R"({"LeagueData":[{"LeagueNo":1,"BucketSize":0}]})", false},
  };
  for (const Case& c : lists) {
    std::string why;
    EXPECT_EQ(leagues::LeaguesData::Read(c.text, why).has_value(), c.reads) << c.what;
    if (!c.reads) {
      EXPECT_FALSE(why.empty()) << c.what;
    }
  }
  std::string why;
  // A band whose first place lies after its last fails the whole read, and the reason must name
  // the league so that the faulty entry can be found.
  EXPECT_FALSE(leagues::LeagueRewardData::Read(R"({"League2":[{"MinPos":5,"MaxPos":2}]})", why));
  EXPECT_NE(why.find("League2"), std::string::npos) << why;
}

TEST(LeagueClockTest, MillisecondsAndDatesConvertBothWays) {
  // The values cover the usual rounding traps: 999 extra milliseconds are lost if a step works in
  // whole seconds, and -86,400,001, one millisecond more than a day before 1970, goes wrong if
  // negative times are rounded towards zero.
  for (int64_t ms : {int64_t{0}, int64_t{1}, kNow, kNow + 999, int64_t{-86'400'001}})
    EXPECT_EQ(DateTimeUtilities::GetUnixStyleTime(DateTimeUtilities::GetDateFromUnixStyleValue(ms)), ms) << ms;
  const engine::DateTime minimum = LLStatus{}.GetStartDate();
  EXPECT_EQ(minimum, engine::DateTime::MinValue) << "a time of 0 is no date";
}

TEST(LeagueClockTest, ADateTextThatDoesNotReadIsAHundredDaysAgo) {
  // The server clock is static state, so it is reset before the test and again at its end; an
  // offset left by another test would otherwise shift Now.
  LLUtilities::ServerDateTime::ResetForTests();
  const engine::DateTime now = LLUtilities::ServerDateTime::Now();
  const engine::DateTime broken = LLUtilities::ServerDateTime::ConvertDateTime("not a date");
  // The fallback is computed from a slightly later reading of the clock than now, so an exact 100
  // cannot be expected. The tolerance of 0.01 day is a little over 14 minutes.
  EXPECT_NEAR((now - broken).TotalDays(), 100.0, 0.01);
  const engine::DateTime date(2027, 1, 6, 12, 30, 0);
  // The two overloads undo each other: the inner call writes the date as text, and the outer one
  // reads it back.
  EXPECT_EQ(LLUtilities::ServerDateTime::ConvertDateTime(LLUtilities::ServerDateTime::ConvertDateTime(date)), date);
  EXPECT_DOUBLE_EQ(LLUtilities::ServerDateTime::ConvertMinutesToTimeSpan(90).TotalHours(), 1.5);
  LLUtilities::ServerDateTime::ResetForTests();
}

}  // namespace

namespace {

// The icon without the back end's word: hidden offline and signed out,
// "coming soon" with one of the two, left as it was with both until a
// status comes; the kill switch and the screens without the icon hide it
// whatever the league says.
TEST(LeagueIconTest, WithoutAStatusTheConnectionDecidesTheLook) {
  using Look = leagues::ui::LeagueIconLook;
  struct Case {
    const char* what;
    bool killSwitch, onMap, internet, signedIn, hasStatus;
    Look look;
  };
  // The kill switch and being off the map win over everything else. After them the connection
  // decides: neither internet nor sign-in hides the icon, and just one of them gives "coming
  // soon". A status still held does not help a player who has signed out.
  const Case cases[] = {
      {"offline and signed out", false, true, false, false, false, Look::Hidden},
      {"online, not signed in", false, true, true, false, false, Look::ComingSoon},
      {"signed in, no status, offline", false, true, false, true, false, Look::ComingSoon},
      {"signed in and online, no status yet", false, true, true, true, false, Look::Unchanged},
      {"signed out with a status held", false, true, true, false, true, Look::ComingSoon},
      {"the kill switch", true, true, true, true, true, Look::Hidden},
      {"in a level", false, false, true, true, true, Look::Hidden},
  };
  for (const Case& c : cases) {
    leagues::ui::LeagueIconFacts facts;
    facts.killSwitch = c.killSwitch;
    facts.onMap = c.onMap;
    facts.internet = c.internet;
    facts.signedIn = c.signedIn;
    facts.hasStatus = c.hasStatus;
    // The league is unlocked and its status is Running in each case, so a hidden or "coming soon"
    // look can come only from the facts the case sets.
    facts.unlocked = true;
    facts.status = static_cast<int>(leagues::LeaderboardStatus::Running);
    EXPECT_EQ(leagues::ui::IconLookFor(facts), c.look) << c.what;
  }
}

// The two largest units are shown and the rest is cut off, not rounded: 2 days, 4 hours and 59
// minutes stay "2d:04h", and 5,999 ms count as 5 seconds. Only the days go without a leading zero,
// unlike in LeagueCountdown, which writes "06d:05h". A time already past shows zeros.
TEST(LeagueIconTest, TheCountdownToAWeeksStartWritesDaysWithOneFigure) {
  constexpr int64_t kMinute = 60'000, kHour = 60 * kMinute, kDay = 24 * kHour;
  const std::pair<int64_t, const char*> cases[] = {
      {2 * kDay + 4 * kHour + 59 * kMinute, "2d:04h"},
      {12 * kDay + 23 * kHour, "12d:23h"},
      {5 * kHour + 3 * kMinute, "05h:03m"},
      {59 * kMinute + 5'999, "59m:05s"},
      {-1, "00m:00s"},
  };
  for (const auto& [left, text] : cases) EXPECT_EQ(leagues::ui::LeagueStartCountdown(left), text) << left;
}

}  // namespace

// Every league sound plays a clip of its own from the game's catalogue, as a
// one-shot on the effects source (muted with the other effects); the bar's
// fill plays nothing.
TEST(LeagueSoundsTest, EachSoundButTheBarsFillHasAClipOfItsOwn) {
  using leagues::LbSoundState;
  // Collects the clip slots seen so far; insert reports false for a slot already present, which is
  // how two sounds sharing a clip are caught.
  std::set<int> slots;
  // The loop relies on the sounds being numbered from 0 without gaps and on TopLeagueStay being
  // the last; a sound added after it would go unchecked until this bound is moved.
  for (int i = 0; i <= static_cast<int>(LbSoundState::TopLeagueStay); ++i) {
    const auto sound = static_cast<LbSoundState>(i);
    const std::optional<SoundState> clip = leagues::CatalogueSoundOf(sound);
    if (sound == LbSoundState::BarFill) {
      EXPECT_FALSE(clip.has_value());
      continue;
    }
    // This has to be a fatal check, because the next line dereferences the optional.
    ASSERT_TRUE(clip.has_value()) << i;
    const SoundStateInfo& info = SoundStateInfoOf(*clip);
    EXPECT_EQ(info.kind, SoundKind::Button) << info.name;
    EXPECT_TRUE(slots.insert(info.slot).second) << info.name << " shares its clip";
    EXPECT_FALSE(SoundClipName(info.slot).empty()) << info.name;
  }
  // Ten sounds less the bar's fill leave nine clips, so adding or removing a sound means changing
  // this number as well.
  EXPECT_EQ(slots.size(), 9u);
}
