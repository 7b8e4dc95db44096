// The level map's friends grouped by the level they reached, its
// non-repeating random pick, the league marker on the level the league asks
// for, and the festival pass's finished exterior installs.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "LevelMapTestSupport.h"
#include "contracts/Social.h"
#include "contracts/events/Festival.h"
#include "engine/core/Log.h"
#include "progression/career/CareerState.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"

namespace levelmap_test {
namespace {

using contracts::PlayerFbData;

// Answers from a table keyed by street. A street with no entry gets an empty list, so a test fills
// in only the streets it is about.
struct FriendsBySocial : contracts::Social {
  std::map<int, std::vector<PlayerFbData>> friends;
  std::vector<PlayerFbData> CityFriends(int street) override {
    auto it = friends.find(street);
    return it == friends.end() ? std::vector<PlayerFbData>{} : it->second;
  }
};

// Lets a test turn the league off. The league's street, level and end event are set through the
// base fake.
struct RunningLeagues : FakeLeagues {
  bool running = true;
  bool IsRunning() override { return running; }
};

struct FestivalPass : contracts::Festival {
  bool on = true;
  bool IsInstantExteriorUpgradeOn() override { return on; }
};

// The id doubles as the first name, so a test can tell friends apart by one short word.
PlayerFbData Friend(const std::string& id, int level) {
  PlayerFbData f;
  f.id = id;
  f.firstName = id;
  f.levelReached = level;
  return f;
}

// Keeps the list's order, so comparing against the result checks the order of friends as well as
// who is there.
std::vector<std::string> Ids(const std::vector<PlayerFbData>& list) {
  std::vector<std::string> ids;
  for (const PlayerFbData& f : list) ids.push_back(f.id);
  return ids;
}

// Replaces the social, league and festival services before a test builds the map, and records log
// texts so that branches which only log can be checked.
class LevelMapFriendsTest : public LevelMapTest {
 protected:
  void SetUp() override {
    LevelMapTest::SetUp();
    social = std::make_shared<FriendsBySocial>();
    engine().SetService<contracts::Social>(social);
    running = std::make_shared<RunningLeagues>();
    engine().SetService<contracts::Leagues>(running);
    festival = std::make_shared<FestivalPass>();
    engine().SetService<contracts::Festival>(festival);
    // These lists are static and outlive a test, so they are cleared here and again in TearDown.
    // Otherwise friends or installs from one test would show up in the next.
    for (auto& list : CareerState::levelPlayerList) list.clear();
    UpgradeManager::exteriorUpgradePerCity.clear();
    logId = engine::Log::Subscribe([this](const engine::LogMessage& m) { logs.push_back(m.text); });
  }
  void TearDown() override {
    // The subscribed lambda holds this fixture's pointer, so it has to be removed before the
    // fixture is destroyed.
    engine::Log::Unsubscribe(logId);
    for (auto& list : CareerState::levelPlayerList) list.clear();
    UpgradeManager::exteriorUpgradePerCity.clear();
    LevelMapTest::TearDown();
  }
  // Matches a whole log text, colour tags included, not a part of one. The log is not emptied
  // during a test, so a match may come from any earlier step.
  bool Logged(const std::string& text) const { return std::count(logs.begin(), logs.end(), text) > 0; }
  // The marker, parked on the screen as the scene holds it.
  GameObject* BuildWithMarker() {
    Build();
    GameObject* marker = Child("LeaderboardIcon", screen);
    map->leaderboardIcon = marker;
    return marker;
  }

  std::shared_ptr<FriendsBySocial> social;
  std::shared_ptr<RunningLeagues> running;
  std::shared_ptr<FestivalPass> festival;
  std::vector<std::string> logs;
  int logId = 0;
};

TEST_F(LevelMapFriendsTest, TheStreetsFriendsAreGroupedByTheLevelTheyReachedOnceEachInListOrder) {
  // ann and bob share a level, cat has the lowest valid one, and dan (40) and eve (-1) lie just
  // outside 0 to 39.
  const PlayerFbData ann = Friend("ann", 5), bob = Friend("bob", 5), cat = Friend("cat", 0), dan = Friend("dan", 40),
                     eve = Friend("eve", -1);
  social->friends[23] = {ann, cat, bob, ann, dan, eve};
  // Same level as ann and bob but on another street, so mixing up streets would add a third name
  // to list 5.
  social->friends[0] = {Friend("other", 5)};
  CareerState::levelPlayerList[7] = {Friend("stale", 7)};
  Build();
  Global::cityID = 23;
  map->SetFriendUI();
  EXPECT_EQ(Ids(CareerState::levelPlayerList[5]), (std::vector<std::string>{"ann", "bob"}));
  EXPECT_EQ(Ids(CareerState::levelPlayerList[0]), std::vector<std::string>{"cat"});
  EXPECT_TRUE(CareerState::levelPlayerList[7].empty()) << "the grouping starts from scratch";
  // Six entries go in; the second ann, dan and eve drop out, which leaves ann, bob and cat.
  size_t grouped = 0;
  for (const auto& list : CareerState::levelPlayerList) grouped += list.size();
  EXPECT_EQ(grouped, 3u) << "a level outside 0 to 39 is in no list";

  // No street beyond the 24 has friends to group.
  Global::cityID = 24;
  map->SetFriendUI();
  for (const auto& list : CareerState::levelPlayerList) EXPECT_TRUE(list.empty());
}

TEST_F(LevelMapFriendsTest, TheMapGroupsFriendsOnceWhenEnteredOnline) {
  social->friends[0] = {Friend("ann", 2)};
  Build();
  Enter(0);
  EXPECT_EQ(Ids(CareerState::levelPlayerList[2]), std::vector<std::string>{"ann"});
  EXPECT_TRUE(map->isFriendSet);
  social->friends[0] = {Friend("bob", 2)};
  // Leaving for the main menu makes the next Enter a new entry to the same built map, where
  // isFriendSet is still true.
  host->changeState(StateID::MainMenuState, false);
  Enter(0);
  EXPECT_EQ(Ids(CareerState::levelPlayerList[2]), std::vector<std::string>{"ann"})
      << "later friends wait for the next scene";
}

TEST_F(LevelMapFriendsTest, TheRandomPickHandsOutEachNumberOnceThenStartsOverAndAlwaysEnds) {
  Build();
  std::set<int> first;
  // The upper bound is exclusive: three picks from 0 to 3 fill the set {0, 1, 2} only if none
  // repeats.
  for (int i = 0; i < 3; ++i) first.insert(map->GetRandomNo(0, 3));
  EXPECT_EQ(first, (std::set<int>{0, 1, 2}));
  const int again = map->GetRandomNo(0, 3);
  EXPECT_TRUE(again >= 0 && again < 3);
  EXPECT_EQ(map->textID, std::vector<int>{again}) << "the range was used up and started over";

  // Numbers of another range left in textID, and a range that starts above 0,
  // once made the pick go round for ever: the one number left of the range,
  // then new rounds from 0.
  map->textID = {7, 8, 2, 3};
  // Of 2, 3 and 4, the first two are already in textID, so 4 is the only pick left. The 7 and 8
  // lie outside the range and must not count as used.
  EXPECT_EQ(map->GetRandomNo(2, 5), 4);
  for (int i = 0; i < 6; ++i) {
    // With 2 to 4 used up, the new rounds draw from 0 up to the end of the range, so 0 and 1 are
    // accepted here although the range asked for starts at 2.
    const int n = map->GetRandomNo(2, 5);
    EXPECT_TRUE(n >= 0 && n < 5) << n;
  }
  EXPECT_EQ(map->GetRandomNo(4, 4), 4) << "an empty range answers its start";
}

TEST_F(LevelMapFriendsTest, TheLeagueMarkerSitsOnTheLeagueLevelOfThisStreetOnly) {
  GameObject* marker = BuildWithMarker();
  running->leagueStreet = 0;
  running->leagueLevel = 6;
  Enter(0);
  // The league level is used directly as an index into the row: level 6 means places[6].
  GameObject* holder = places[6].frames;
  ASSERT_NE(marker->transform()->parent(), nullptr);
  EXPECT_EQ(marker->transform()->parent()->gameObject(), holder);
  EXPECT_FLOAT_EQ(marker->transform()->localPosition().x, 7);
  EXPECT_FLOAT_EQ(marker->transform()->localPosition().y, 42);
  EXPECT_TRUE(ShownSelf(marker));

  // The league ends: the marker goes.
  running->ended.Invoke();
  // Nothing calls SetLeaderboardIcon here, and the league still reports itself as running on this
  // street, so it is the end event alone that hides the marker.
  EXPECT_FALSE(ShownSelf(marker));

  // Shown again by hand, so that the hidden state checked next can only come from the call.
  marker->SetActive(true);
  running->leagueStreet = 3;
  map->SetLeaderboardIcon();
  EXPECT_FALSE(ShownSelf(marker));
  EXPECT_TRUE(Logged("<color=red>Not in the selected city!</color>"));

  marker->SetActive(true);
  running->running = false;
  map->SetLeaderboardIcon();
  EXPECT_TRUE(ShownSelf(marker)) << "a league that is not running leaves the marker as it is";
  EXPECT_TRUE(Logged("<color=red>Leaderboard is not active!</color>"));
}

TEST_F(LevelMapFriendsTest, ALeagueLevelBeyondTheStreetsButtonsHidesTheMarkerWithoutReadingPastTheRow) {
  GameObject* marker = BuildWithMarker();
  marker->SetActive(true);
  running->leagueStreet = 0;
  for (int level : {40, 99, -1}) {
    running->leagueLevel = level;
    // The street is set to the league's own, so the level alone decides that the marker is hidden.
    Global::cityID = 0;
    map->SetLeaderboardIcon();
    EXPECT_FALSE(ShownSelf(marker)) << level;
  }
  map->leaderboardIcon = nullptr;
  map->SetLeaderboardIcon();
  EXPECT_TRUE(Logged("LB:: leaderboardIcon is missing!"));
}

TEST_F(LevelMapFriendsTest, TheGoldenKeyMovesTheStreetsRunningInstallsFiveDaysBack) {
  Build();
  UpgradeManager::exteriorUpgradePerCity.resize(24);
  std::vector<InteriorUpgrade> items(3);
  const std::string started = UpgradeManager::ExteriorDateText(UpgradeManager::ExteriorClockNow());
  // Items 0 and 2 are installing; item 1 keeps an empty start date, which stands for no running
  // install.
  items[0].startDate = started;
  items[2].startDate = started;
  UpgradeManager::exteriorUpgradePerCity[2].interiorUpgrade = items;
  // Street 3 gets its own copy of the same items, to show that only the current street's dates
  // move.
  UpgradeManager::exteriorUpgradePerCity[3].interiorUpgrade = items;

  festival->on = false;
  Global::cityID = 2;
  map->OnGoldenKeyPurchased();
  EXPECT_EQ((*UpgradeManager::exteriorUpgradePerCity[2].interiorUpgrade)[0].startDate, started)
      << "without the pass nothing changes";

  festival->on = true;
  // The purchase handler is not called again: entering the street with the pass on is enough to
  // move the dates.
  Enter(2);
  const auto& after = *UpgradeManager::exteriorUpgradePerCity[2].interiorUpgrade;
  for (int k : {0, 2}) {
    const std::optional<engine::DateTime> moved = UpgradeManager::ReadExteriorDate(after[k].startDate);
    ASSERT_TRUE(moved.has_value()) << after[k].startDate;
    const double days = (UpgradeManager::ExteriorClockNow() - *moved).TotalDays();
    // The tolerance of 0.01 day is about 14 minutes, which covers the time the test takes and any
    // rounding in the date text. A shift applied twice would give 10 days and fail.
    EXPECT_NEAR(days, 5.0, 0.01) << "item " << k;
  }
  EXPECT_TRUE(after[1].startDate.empty()) << "an item not installing stays so";
  EXPECT_EQ((*UpgradeManager::exteriorUpgradePerCity[3].interiorUpgrade)[0].startDate, started) << "other streets";
}

}  // namespace
}  // namespace levelmap_test
