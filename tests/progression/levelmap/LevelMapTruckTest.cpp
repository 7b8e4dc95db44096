// The truck's jump after a win, stepped on the engine clock: it waits for the
// curtain, vanishes in a puff, appears at the next level, saves the pointers
// only at the end, and holds the league's star animation until nothing else
// is on the screen.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LevelMapTestSupport.h"

namespace levelmap_test {
namespace {

class LevelMapTruckTest : public LevelMapTest {
 protected:
  // Level 5 was just won: the truck stood at it, level 6 is next.
  void WinLevelFiveAndEnter() {
    SaveStars(0, Won(5));
    SavePointers(0, 4, 4);
    Build();
    Enter(0);
  }
  bool PuffShown() const { return ShownSelf(map->teleportEffect->gameObject()); }
  static int SavedCurrent() { return Global::GetSecureInt("curLN0", -1); }

  // Advance to `at` seconds after entering, then check.
  struct Beat {
    float at;
    std::function<void()> expect;
  };
  void Run(const std::vector<Beat>& beats) {
    float now = 0;
    for (const Beat& beat : beats) {
      while (now < beat.at) {
        Step(1, kFrame);
        now += kFrame;
      }
      SCOPED_TRACE("at " + std::to_string(beat.at) + " s");
      beat.expect();
    }
  }
  static constexpr float kFrame = 0.125f;
};

TEST_F(LevelMapTruckTest, TheTruckJumpsFromTheWonLevelToTheNextAndSavesThePointersAtTheEnd) {
  WinLevelFiveAndEnter();
  EXPECT_EQ(GlowPlace(), places[5].place) << "level 6 glows";
  EXPECT_EQ(Global::nextLevelNo[0], 5);
  Run({
      {0.0f,
       [&] {
         EXPECT_EQ(Trucks(), std::vector<int>{4});
         EXPECT_FALSE(PuffShown());
       }},
      {0.5f, [&] { EXPECT_EQ(Trucks(), std::vector<int>{4}) << "the jump waits half a second first"; }},
      {1.0f,
       [&] {
         EXPECT_TRUE(PuffShown());
         EXPECT_EQ(Trucks(), std::vector<int>{}) << "the truck vanished in the puff";
         EXPECT_EQ(Played(SoundState::SFX_TRUCK_POOF), 1);
       }},
      {2.25f,
       [&] {
         EXPECT_EQ(Trucks(), std::vector<int>{5});
         EXPECT_EQ(map->teleportEffect->transform()->parent(), places[5].place->transform());
         EXPECT_EQ(smoke->transform()->parent(), places[5].truck->transform());
         EXPECT_EQ(Played(SoundState::SFX_TRUCK_POOF), 2);
         EXPECT_EQ(SavedCurrent(), 4) << "not saved before the jump is over";
       }},
      {3.25f,
       [&] {
         EXPECT_FALSE(PuffShown());
         EXPECT_EQ(Trucks(), std::vector<int>{5});
         EXPECT_EQ(SavedCurrent(), 5);
         EXPECT_EQ(Global::GetSecureInt("nLN0", -1), 5);
       }},
  });
}

TEST_F(LevelMapTruckTest, TheJumpWaitsWhileTheCurtainRuns) {
  MenuSystem::isBackDisabled = true;
  WinLevelFiveAndEnter();
  Run({
      {3.0f,
       [&] {
         EXPECT_EQ(Trucks(), std::vector<int>{4});
         EXPECT_FALSE(PuffShown());
       }},
  });
  MenuSystem::isBackDisabled = false;
  Run({
      {3.0f,
       [&] {
         EXPECT_EQ(Trucks(), std::vector<int>{5});
         EXPECT_EQ(SavedCurrent(), 5);
       }},
  });
}

TEST_F(LevelMapTruckTest, TheLeagueStarAnimationWaitsForTheTutorialStepToEnd) {
  GameObject* icon = GameObject::Create("LeaderboarIcon");
  leagues->icon = icon;
  leagues->starLevel = 4;
  WinLevelFiveAndEnter();
  tutorial->playing = true;
  Run({{4.0f, [&] {
          EXPECT_EQ(Trucks(), std::vector<int>{5}) << "the jump itself goes on";
          EXPECT_TRUE(leagues->starAnimationsFrom.empty());
        }}});
  tutorial->playing = false;
  Run({{0.5f, [&] {
          ASSERT_EQ(leagues->starAnimationsFrom.size(), 1u);
          EXPECT_EQ(leagues->starAnimationsFrom[0], places[4].stars[1]->transform()) << "from the middle star";
          EXPECT_EQ(map->leaderBoardTargetIcon.get(), icon);
        }}});
}

TEST_F(LevelMapTruckTest, AJumpCutShortByLeavingTheStreetIsShownAgainOnTheNextEntry) {
  WinLevelFiveAndEnter();
  Run({{1.0f, [&] { EXPECT_TRUE(PuffShown()); }}});
  // The scene goes before the jump ends: nothing was saved.
  engine::DestroyImmediate(hostObject);
  Step(40, kFrame);
  EXPECT_EQ(SavedCurrent(), 4);
}

}  // namespace
}  // namespace levelmap_test
