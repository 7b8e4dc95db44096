// The normal track as the map draws it on entering: each level's look, stars
// and star frames from the saved stars, the glow on the next playable level,
// where the truck stands and when it jumps, and scrolling the row.

#include <gtest/gtest.h>

#include <vector>

#include "LevelMapTestSupport.h"
#include "support/CaseTables.h"

namespace levelmap_test {
namespace {

// Each test saves stars and truck pointers, builds the map, enters a street and reads back what
// the map drew. The save comes before Enter because the map takes its state from it on entering.
// Scroll calls go through a static handler, which the fixture replaces with a recorder, so a
// missing or extra scroll fails the comparison. Streets, levels, trucks and pointers count from
// zero, so pointer 3 means level 4.
class LevelMapTrackTest : public LevelMapTest {
 protected:
  void SetUp() override {
    LevelMapTest::SetUp();
    LevelMapAutoScrollHandler::OnSetScrollPosition = [this](int level) { scrolls.push_back(level); };
  }
  std::vector<int> scrolls;
};

TEST_F(LevelMapTrackTest, ANewPlayerSeesOnlyTheFirstLevelOpenWithTheTruckAtIt) {
  Build();
  Enter(0);
  EXPECT_EQ(ButtonLook(0), "Open");
  for (int k = 1; k < kPlaces; ++k) {
    EXPECT_EQ(ButtonLook(k), "Locked") << "level " << k + 1;
    EXPECT_FALSE(ShownSelf(places[k].frames)) << "a locked level shows no star frames: level " << k + 1;
  }
  EXPECT_TRUE(ShownSelf(places[0].frames));
  EXPECT_EQ(Global::currentLevelNo[0], 0);
  EXPECT_EQ(Global::nextLevelNo[0], 0);
  EXPECT_EQ(GlowPlace(), places[0].place);
  EXPECT_TRUE(ShownSelf(glow));
  EXPECT_EQ(Trucks(), std::vector<int>{0});
  EXPECT_EQ(scrolls, std::vector<int>{0});
  // No jump follows.
  Step(40, 0.125f);
  // Forty steps of 0.125 s make five seconds, longer than a whole jump takes, so a jump that
  // started would show here.
  EXPECT_EQ(Trucks(), std::vector<int>{0});
  EXPECT_EQ(Played(SoundState::SFX_TRUCK_POOF), 0);
}

TEST_F(LevelMapTrackTest, EachLevelShowsItsOwnStarsAndTheLevelAfterTheLastWonOneGlows) {
  // Three wins make index 3 the next level. The saved pointers already say 3, so the truck is
  // drawn there at once with no jump.
  SaveStars(0, {3, 1, 2});
  SavePointers(0, 3, 3);
  Build();
  Enter(0);
  const char* looks[] = {"Won", "Won", "Won", "Open", "Locked"};
  const int stars[] = {3, 1, 2, 0, 0};
  // The open level shows its frames although it has no stars yet; the locked one hides them.
  const bool frames[] = {true, true, true, true, false};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(ButtonLook(k), looks[k]) << "level " << k + 1;
    EXPECT_EQ(StarsShown(k), stars[k]) << "level " << k + 1;
    EXPECT_EQ(ShownSelf(places[k].frames), frames[k]) << "level " << k + 1;
  }
  EXPECT_EQ(Global::nextLevelNo[0], 3);
  EXPECT_EQ(GlowPlace(), places[3].place);
  EXPECT_EQ(Trucks(), std::vector<int>{3});
  EXPECT_EQ(scrolls, std::vector<int>{3});
}

TEST_F(LevelMapTrackTest, AWonLevelAfterAnUnwonOneStaysLocked) {
  // The first level without stars is the open one, here index 1. Index 2 stays locked despite its
  // two saved stars, because the levels before it are not all won.
  SaveStars(0, {3, 0, 2});
  Build();
  Enter(0);
  EXPECT_EQ(ButtonLook(1), "Open");
  EXPECT_EQ(ButtonLook(2), "Locked");
  EXPECT_FALSE(ShownSelf(places[2].frames));
}

TEST_F(LevelMapTrackTest, AStreetWithEveryLevelWonHasNoTruckNoGlowAndPointersAtTheEnd) {
  SaveStars(0, Won(40));
  SavePointers(0, 39, 39);
  Build();
  Enter(0);
  EXPECT_EQ(Trucks(), std::vector<int>{});
  EXPECT_FALSE(ShownSelf(glow));
  EXPECT_FALSE(ShownSelf(smoke));
  // 40 is one past the last index, 39, and marks a finished street. No truck stands there, while
  // the scroll target is held to 39.
  EXPECT_EQ(Global::currentLevelNo[0], 40);
  EXPECT_EQ(Global::nextLevelNo[0], 40);
  EXPECT_EQ(scrolls, std::vector<int>{39}) << "the row scrolls to the last level";
  EXPECT_EQ(leagues->handedOver, 0);
}

TEST_F(LevelMapTrackTest, TheLastLevelGoesToTheLevelReplayWhenItsStarLevelsAreDue) {
  SaveStars(0, Won(40));
  // With handOver set, the fake takes the finished street over and counts the call in handedOver.
  // The map then makes no scroll of its own.
  leagues->handOver = true;
  Build();
  Enter(0);
  EXPECT_EQ(leagues->handedOver, 1);
  EXPECT_EQ(scrolls, std::vector<int>{});
}

TEST_F(LevelMapTrackTest, HandedOverTheRowScrollsToTheActiveStarLevelAndShowsNoTruckOnTheLastLevel) {
  SaveStars(0, Won(40));
  leagues->handOver = true;
  leagues->starScroll = 42;
  Build();
  Enter(0);
  EXPECT_EQ(leagues->handedOver, 1);
  EXPECT_EQ(scrolls, std::vector<int>{42});
  EXPECT_EQ(Trucks(), std::vector<int>{});
}

TEST_F(LevelMapTrackTest, TheSpaceStreetIsCompleteAtThirtyAndKeepsTheSceneLookBeyondIt) {
  // Thirty wins finish this street, yet the pointers go to 40 and not 30, the same end mark as on
  // a street of forty levels.
  SaveStars(14, Won(30));
  SavePointers(14, 29, 29);
  Build();
  // The space street's levels are not in the level data yet: its row is the scene's.
  map->levelPlaces.clear();
  Enter(14);
  EXPECT_EQ(Global::currentLevelNo[14], 40);
  EXPECT_EQ(Global::nextLevelNo[14], 40);
  EXPECT_EQ(Trucks(), std::vector<int>{});
  EXPECT_EQ(ButtonLook(29), "Won");
  EXPECT_EQ(ButtonLook(31), "scene") << "a locked level beyond the 30th keeps its scene sprite";
}

TEST_F(LevelMapTrackTest, AfterSeveralWinsTheTruckStartsOneLevelBeforeTheNext) {
  SaveStars(0, Won(6));
  // The saved pointers lag behind: six wins make the next level 6, and the current one is pulled
  // up from 2 to 5, so that a single jump closes the gap.
  SavePointers(0, 2, 2);
  Build();
  Enter(0);
  EXPECT_EQ(Global::nextLevelNo[0], 6);
  EXPECT_EQ(Global::currentLevelNo[0], 5) << "the truck jumps one level at most";
  EXPECT_EQ(Trucks(), std::vector<int>{5});
  Step(40, 0.125f);
  EXPECT_EQ(Trucks(), std::vector<int>{6});
}

// One saved state and the trucks expected once any jump is over. An empty trucksAfter means that
// no truck is shown.
struct TamperedCase {
  const char* name;
  int current, next;
  std::vector<int> stars;
  std::vector<int> trucksAfter;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name on a
// failure instead of its raw bytes.
void PrintTo(const TamperedCase& c, std::ostream* os) { *os << c.name; }

class TamperedPointersTest : public LevelMapTrackTest, public kitchenkit::WithCase<TamperedCase> {};

KITCHEN_TEST_P(TamperedPointersTest, PointersOfAnOldOrTamperedSaveAreHeldToTheStreet) {
  const TamperedCase& c = GetParam();
  SaveStars(0, c.stars);
  SavePointers(0, c.current, c.next);
  Build();
  Enter(0);
  Step(40, 0.125f);
  EXPECT_EQ(Trucks(), c.trucksAfter);
  EXPECT_GE(Global::currentLevelNo[0], 0);
  // The upper bound includes 40, since that is the valid mark of a finished street.
  EXPECT_LE(Global::currentLevelNo[0], 40);
}

// With two wins, -5 and 1000 end with the truck at 2. With none, 99 and 99 end at 0. A current
// pointer of 77 leaves no truck even though the next level is 2. The lambda turns each case's name
// into part of the test name, so names must be unique and hold no spaces.
KITCHEN_CASES(Saves, TamperedPointersTest,
              kitchenkit::Cases(TamperedCase{"NegativeAndFarBeyond", -5, 1000, {3, 3}, {2}},
                                TamperedCase{"BothFarBeyondNothingWon", 99, 99, {}, {0}},
                                TamperedCase{"CurrentBeyondTheRowShowsNoTruck", 77, 2, {3, 3}, {}}),
              [](const ::testing::TestParamInfo<TamperedCase>& p) { return std::string(p.param.name); });

class BalloonRiseTest : public LevelMapTrackTest, public kitchenkit::WithCase<int> {};

KITCHEN_TEST_P(BalloonRiseTest, TheTeleportPuffWaitsOverTheTruckHigherOverTheBalloon) {
  const int street = GetParam();
  SaveStars(street, {3, 3});
  // Two wins and pointers at 2 agree, so no jump moves the puff before it is measured.
  SavePointers(street, 2, 2);
  Build();
  map->levelPlaces.clear();
  Enter(street);
  engine::Transform* truck = places[2].truck->transform();
  engine::Transform* puff = map->teleportEffect->transform();
  // Local positions can only be compared under the same parent, so this check comes before the
  // height.
  EXPECT_EQ(puff->parent(), truck->parent());
  EXPECT_FLOAT_EQ(puff->localPosition().y - truck->localPosition().y, street == 9 ? 130.0f : 26.0f);
}

KITCHEN_CASES(Streets, BalloonRiseTest, kitchenkit::Cases(0, 9));

TEST_F(LevelMapTrackTest, WithALeagueOnThisStreetEveryScrollGoesToTheLeagueLevel) {
  leagues->leagueStreet = 0;
  // Three wins would scroll the row to 3; the league's level 17 replaces that target.
  leagues->leagueLevel = 17;
  SaveStars(0, {3, 3, 3});
  Build();
  Enter(0);
  EXPECT_EQ(scrolls, std::vector<int>{17});
}

TEST_F(LevelMapTrackTest, TheLeaguePlayButtonDrawsTheTrackAgainWhileTheMapIsEntered) {
  Build();
  Enter(0);
  EXPECT_EQ(ButtonLook(1), "Locked");
  // The stars are set in memory after the map was drawn, so only a new drawing can open the second
  // level.
  Global::starsAchievedPerLevel[0] = 2;
  leagues->playTapped.Invoke();
  EXPECT_EQ(ButtonLook(1), "Open");
  host->changeState(StateID::MainMenuState, false);
  // This win would open index 2 if the signal still redrew the track.
  Global::starsAchievedPerLevel[1] = 2;
  leagues->playTapped.Invoke();
  EXPECT_EQ(ButtonLook(2), "Locked") << "after leaving, the signal no longer reaches the map";
}

TEST_F(LevelMapTrackTest, OnlyTheLevelsTheLevelDataHoldsAreOnTheRow) {
  Build();
  Enter(0);
  for (int k = 0; k < kPlaces; ++k) EXPECT_TRUE(ShownSelf(places[k].place)) << "pasta street level " << k + 1;
  host->changeState(StateID::MainMenuState, false);
  // Street 21's levels are not written yet.
  Enter(21);
  for (int k = 0; k < kPlaces; ++k) EXPECT_FALSE(ShownSelf(places[k].place)) << "street 22 level " << k + 1;
  EXPECT_TRUE(LevelSelection::levelButtons.empty());
}

}  // namespace
}  // namespace levelmap_test
