// The level map's carnival track: each challenge level's look and the truck
// from the saved challenge stars and positions, the row's scroll positions,
// the reward at its factor, the truck's teleport stepped on the engine
// clock, and the completion on entering with its reward popup and claim.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LevelMapTestSupport.h"
#include "contracts/Contract.h"
#include "contracts/Session.h"
#include "progression/carnival/CarnivalChallenge.h"
#include "progression/levelmap/CarnivalTrack.h"
#include "state/global/GlobalLinks.h"
#include "state/wallet/GameManagerWallet.h"

namespace levelmap_test {
namespace {

using levelmap::ChallengeLook;

// The saved stars use the same number as the stride between streets, so the two must change
// together.
constexpr int kLevels = 15;

// Wins come in order from the first level. The second loop condition keeps a count above fifteen
// inside the vector.
std::vector<int> StarsUpTo(int won) {
  std::vector<int> stars(kLevels, 0);
  for (int i = 0; i < won && i < kLevels; ++i) stars[static_cast<size_t>(i)] = 1;
  return stars;
}

TEST(CarnivalTrackPlan, LooksAndTruckFromTheSavedStarsAndPositions) {
  // Won is a count, while the positions are levels counted from 0. With three won and the truck
  // saved at 0, the plan puts the truck at 2 and sends it to 3, so it makes one hop and not three.
  // A glow of -1 means that no level glows.
  struct Case {
    const char* what;
    int won, current, next;
    bool tutorial;
    int wantCurrent, wantNext, glow, scroll;
    bool teleport, finished, lastWon;
  } cases[] = {
      {"a fresh challenge", 0, 0, 0, false, 0, 0, 0, 0, false, false, false},
      {"a fresh challenge during a lesson: no glow", 0, 0, 0, true, 0, 0, -1, 0, false, false, false},
      {"level 1 won: the truck moves on", 1, 0, 0, false, 0, 1, 1, 1, true, false, false},
      {"three won since: one level at a time", 3, 0, 1, false, 2, 3, 3, 3, true, false, false},
      {"all won, truck on the last", kLevels, 14, 14, false, 14, 14, -1, 14, false, false, true},
      {"all behind the truck", kLevels, kLevels, kLevels, false, kLevels, kLevels, -1, 14, false, true, true},
      {"a tampered save stays on the track", 2, 99, -3, false, 2, 2, 2, 2, false, false, false},
  };
  for (const Case& c : cases) {
    // The sizes are the number of level objects and then the number of buttons; here they are
    // equal, the next test sets them apart.
    const levelmap::ChallengeTrackPlan plan =
        levelmap::PlanChallengeTrack(StarsUpTo(c.won), kLevels, kLevels, c.current, c.next, c.tutorial);
    EXPECT_EQ(plan.current, c.wantCurrent) << c.what;
    EXPECT_EQ(plan.next, c.wantNext) << c.what;
    EXPECT_EQ(plan.glowLevel, c.glow) << c.what;
    EXPECT_EQ(plan.scrollLevel, c.scroll) << c.what;
    EXPECT_EQ(plan.teleport, c.teleport) << c.what;
    EXPECT_EQ(plan.finished, c.finished) << c.what;
    EXPECT_EQ(plan.lastLevelWon, c.lastWon) << c.what;
    ASSERT_EQ(plan.levels.size(), static_cast<size_t>(kLevels)) << c.what;
    for (int i = 0; i < kLevels; ++i) {
      // The level whose index equals the number won is the one to play next. With all fifteen won
      // no index matches, so no level has that look.
      const ChallengeLook want = i < c.won    ? ChallengeLook::Won
                                 : i == c.won ? ChallengeLook::Next
                                              : ChallengeLook::Locked;
      EXPECT_EQ(plan.levels[static_cast<size_t>(i)].look, want) << c.what << ", level " << i;
      EXPECT_EQ(plan.levels[static_cast<size_t>(i)].starShown, i < c.won) << c.what << ", level " << i;
      // Reaches one level further than the star: the open level shows its holder while the star in
      // it is still missing.
      EXPECT_EQ(plan.levels[static_cast<size_t>(i)].holderShown, i <= c.won) << c.what << ", level " << i;
    }
  }
}

TEST(CarnivalTrackPlan, LevelsWithoutButtonsOrObjectsAreSkipped) {
  // Six buttons for a fifteen-level track drawn with ten objects.
  const levelmap::ChallengeTrackPlan plan = levelmap::PlanChallengeTrack(StarsUpTo(7), 10, 6, 6, 6, false);
  // The plan has one entry for each object drawn, not for each saved star.
  ASSERT_EQ(plan.levels.size(), 10u);
  // Six buttons cover the indexes 0 to 5, so this is the last level that can be styled.
  EXPECT_TRUE(plan.levels[5].styled);
  EXPECT_FALSE(plan.levels[7].styled) << "no button: the scene's own look";
  EXPECT_TRUE(plan.levels[7].holderShown);
  EXPECT_EQ(plan.glowLevel, -1) << "the next level has no button";
  EXPECT_EQ(plan.next, 6) << "the saved target stays";
}

TEST(CarnivalTrackPlan, ScrollPositionsAndRewardFactors) {
  // The pairs are the edges of the steps: levels 0 to 2 share entry 0, 3 to 7 entry 1, 8 to 12
  // entry 2, and 13 and 14 entry 3.
  const std::pair<int, int> scroll[] = {{0, 0}, {2, 0}, {3, 1}, {7, 1}, {8, 2}, {12, 2}, {13, 3}, {14, 3}};
  for (auto [level, entry] : scroll) EXPECT_EQ(levelmap::ChallengeScrollEntry(level), entry) << level;

  Global::ResetForTests();
  struct Case {
    // Fractions are dropped, not rounded: 5 gems at 1.5 are 7.5 and pay 7, and 30 gems at 1.25 are
    // 37.5 and pay 37.
    float factor;
    int coins, gems, wantCoins, wantGems;
  } cases[] = {
      {1.5f, 1000, 5, 1500, 7}, {1.25f, 30000, 30, 37500, 37}, {1.0f, 30000, 30, 30000, 30}, {2.0f, 7, 1, 14, 2}};
  for (const Case& c : cases) {
    Global::challengeCoinRewarded[3] = c.coins;
    Global::challengeGemRewarded[3] = c.gems;
    const levelmap::ChallengeReward reward = levelmap::ChallengeRewardFor(3, c.factor);
    EXPECT_EQ(reward.coins, c.wantCoins) << c.factor;
    EXPECT_EQ(reward.gems, c.wantGems) << c.factor;
  }
  EXPECT_EQ(levelmap::ChallengeRewardFor(40, 1.5f).coins, 0) << "no such street";
  // The reward arrays are global, so the values written above must not reach the next test.
  Global::ResetForTests();
}

// The map with its carnival track: fifteen level places with their tagged
// buttons, the event-track screen, the reward popup and the fireworks.
class CarnivalTrackTest : public LevelMapTest {
 protected:
  void SetUp() override {
    LevelMapTest::SetUp();
    // The fixture keeps the object it registers, so tests can read its state directly as well as
    // through the contract.
    carnival = std::make_shared<carnival::CarnivalChallenge>();
    engine().SetService<contracts::Carnival>(carnival);
  }
  void BuildTrack() {
    {
      // The scope ends before the step at the bottom, so the first frame meets a map whose fields
      // are all wired.
      engine::ConstructionScope scope;
      BuildObjects(kPlaces);
      GameObject* parent = Child("LevelSelectChallangeScreenParent", nullptr);
      challengeScreen = Child("LevelSelectChallangeScreen", parent);
      GameObject* row = Child("ChallengeContent", challengeScreen);
      map->levelSelectChallangeScreen = challengeScreen;
      map->challangeScrollGrid = ui::RectTransform::Of(row);
      map->levelSelectChallangerTimer = Child("ChallengeTimer", challengeScreen)->AddComponent<ui::Text>();
      GameObject* countdown = Child("CarnivalCountdown", nullptr);
      carnival->countdownHost = engine::Ref<engine::Behaviour>(countdown->AddComponent<carnival::CountdownHost>());
      for (int k = 0; k < kLevels; ++k) {
        GameObject* place = Child("ChallengeLevel_" + std::to_string(k + 1), row);
        GameObject* button = Child("Button", place);
        button->AddComponent<ui::Image>();
        button->set_tag(LevelSelection::kChallengeLevelButtonTag);
        GameObject* holder = Child("StarHolder", place);
        GameObject* star = Child("Star", holder);
        GameObject* truck = Child("Truck", place);
        truck->AddComponent<ui::Image>();
        // Hidden from the start, so a truck found shown later was shown by the map.
        truck->SetActive(false);
        LevelDetails details;
        details.disabledStars = holder;
        details.truckObj = truck;
        details.starsAchieved = {engine::Ref<GameObject>(star)};
        details.truckImage = {engine::Sprites::Get("CarnivalTruck")};
        map->challengeLevelDetails.push_back(details);
        // Buttons and trucks are filled in the same order as the level details, so one index names
        // the same level in all three.
        buttons.push_back(button);
        trucks.push_back(truck);
      }
      GameObject* popupParent = Child("ChallengeRewardPopupParent", nullptr);
      popupParent->AddComponent<ui::Canvas>();
      popup = Child("challengeRewardPopup", popupParent);
      map->challengeRewardPopup = popup;
      map->challengeRewardCoinText = Child("Coins", popup)->AddComponent<ui::Text>();
      map->challengeRewardGemText = Child("Gems", popup)->AddComponent<ui::Text>();
      GameObject* fireworks = Child("challengeCompletedParticle", Child("FireworksParent", nullptr));
      map->challengeCompletedParticle = fireworks->AddComponent<engine::ParticleSystem>();
      // Both parents start inactive, so a test that finds the screen or the popup shown proves
      // that the map switched on the parent too.
      parent->SetActive(false);
      popupParent->SetActive(false);
    }
    Step();
  }
  void RunChallenge(int street) {
    // A challenge runs on one street at a time through this ID; the two flags are kept for each
    // street.
    Global::set_cityIDForEnableChallenge(street);
    Global::isChallangeUnlocked[static_cast<size_t>(street)] = true;
    Global::isChallengeEnabled[static_cast<size_t>(street)] = true;
  }
  static void SaveChallengeStars(int street, int won) {
    // The stars of all streets lie in one flat array, fifteen to a street: street 2 has the
    // entries 30 to 44. Levels from the won count on are cleared, so stars from an earlier call do
    // not remain.
    for (int i = 0; i < kLevels; ++i)
      Global::starsAchievedPerChallangeLevel[static_cast<size_t>(street * 15 + i)] = i < won;
    Global::SaveChallangeStarsAchievedPerLevel();
  }
  std::string Look(int k) const {
    const engine::SpritePtr& sprite = buttons[static_cast<size_t>(k)]->GetComponent<ui::Image>()->sprite();
    // The buttons are built without a sprite, so "scene" means that the map has not styled this
    // one.
    return sprite ? sprite->name() : std::string("scene");
  }
  std::vector<int> ShownTrucks() const {
    std::vector<int> shown;
    // Returns levels counted from 0. Comparing the whole list also catches a second truck left
    // visible, which looking at one level would miss.
    for (int k = 0; k < kLevels; ++k)
      if (ShownSelf(trucks[static_cast<size_t>(k)])) shown.push_back(k);
    return shown;
  }

  std::shared_ptr<carnival::CarnivalChallenge> carnival;
  GameObject* challengeScreen = nullptr;
  GameObject* popup = nullptr;
  std::vector<GameObject*> buttons, trucks;
};

TEST_F(CarnivalTrackTest, AWonChallengeLevelMovesTheTruckOnAndSavesItsPosition) {
  RunChallenge(2);
  SaveChallengeStars(2, 1);
  // The save still has the truck on the first level although that level is won, which is the state
  // that makes the map teleport it on entering.
  Global::challangeCurrentLevelNo[2] = 0;
  Global::challangeNextLevelNo[2] = 0;
  Global::SaveChallangeCurrentLevelOfCities();
  BuildTrack();

  Enter(2);
  EXPECT_TRUE(Shown(challengeScreen));
  EXPECT_FALSE(Shown(screen)) << "the normal track stays hidden";
  EXPECT_EQ(Look(0), "Won");
  EXPECT_EQ(Look(1), "Open");
  EXPECT_EQ(Look(2), "Locked");
  // The glow hangs on the level's place, the button's parent, and not on the button.
  EXPECT_EQ(GlowPlace(), buttons[1]->transform()->parent()->gameObject());
  EXPECT_EQ(ShownTrucks(), std::vector<int>{0}) << "the truck starts where it stood";
  // The scroll follows level 1, which belongs to the row's first scroll entry.
  EXPECT_EQ(map->challangeScrollGrid->transform()->localPosition().x, 727.0f);

  // 40 steps of 0.125 seconds give five seconds of engine time.
  Step(40, 0.125f);  // the teleport's waits
  EXPECT_EQ(ShownTrucks(), std::vector<int>{1});
  EXPECT_EQ(Global::challangeCurrentLevelNo[2], 1);
  // The value in memory is spoiled first, so the 1 read after the load can only come from the
  // save.
  Global::challangeCurrentLevelNo[2] = 0;
  Global::LoadChallangeCurrentLevelOfCities();
  EXPECT_EQ(Global::challangeCurrentLevelNo[2], 1) << "saved";
  EXPECT_EQ(Global::challangeNextLevelNo[2], 1);
  EXPECT_GE(Played(SoundState::SFX_TRUCK_POOF), 1);
}

// The session's clock at a fixed instant.
class FixedServerClock : public contracts::Session {
 public:
  explicit FixedServerClock(int64_t unix) : unix_(unix) {}
  // Converts on each call, so a test moves the clock by changing the field.
  engine::DateTime CurrentTimeFromServerViaTimestamp() override { return engine::DateTime::FromUnixTimeSeconds(unix_); }
  int64_t unix_;
};

TEST_F(CarnivalTrackTest, TheTrackShowsTheRunsCountdownAtFixedClocks) {
  constexpr int64_t kStart = 1'767'000'000;
  // The run ends 56 hours after the start and the clock stands at 32 hours and one second, which
  // leaves 24 hours less a second: 23h:59m:59s.
  auto clock = std::make_shared<FixedServerClock>(kStart + 32 * 3600 + 1);
  engine().SetService<contracts::Session>(clock);
  // The trigger and end times are 32-bit; the start plus 56 hours is 1,767,201,600, below the
  // limit of 2,147,483,647.
  Global::set_ChallengeTriggerTime(static_cast<int32_t>(kStart));
  Global::set_ChallengeEndTime(static_cast<int32_t>(kStart + 56 * 3600));
  RunChallenge(2);
  Global::challangeTimer[2] = static_cast<int>(kStart);
  BuildTrack();

  Enter(2);
  Step();
  EXPECT_EQ(map->levelSelectChallangerTimer->text(), "23h:59m:59s");
  // Setting the clock back to 8 hours leaves 48, so the text changes to the form with days. It
  // also shows that the countdown is worked out from the session clock and not by taking off the
  // frames' time.
  clock->unix_ = kStart + 8 * 3600;
  Step(40, 0.05f);  // the countdown's next second
  EXPECT_EQ(map->levelSelectChallangerTimer->text(), "02d:00h:00m");
  EXPECT_TRUE(carnival->countdownRunning());
}

TEST_F(CarnivalTrackTest, EnteringWithEveryLevelWonPaysOnceAndTheClaimLeavesForTheCityMap) {
  RunChallenge(2);
  SaveChallengeStars(2, kLevels);
  Global::challengeCoinRewarded[2] = 1000;
  Global::challengeGemRewarded[2] = 5;
  // Turns 1000 coins and 5 gems into 1500 and 7, so the wallet goes from 100 and 1 to 1600 and 8.
  Global::carnivalChallengeRewardMultipierInPercent = 1.5f;
  GameManagerWallet::set_TC(100);
  GameManagerWallet::set_TG(1);
  BuildTrack();

  Enter(2);
  EXPECT_EQ(GameManagerWallet::TC(), 1600);
  EXPECT_EQ(GameManagerWallet::TG(), 8);
  EXPECT_TRUE(Global::isChallangeCompleted[2]);
  // The paid street is no longer the running challenge; -1 stands for none.
  EXPECT_EQ(Global::cityIDForEnableChallenge(), -1);
  ASSERT_TRUE(Shown(popup));
  EXPECT_EQ(map->challengeRewardCoinText->text(), "1500");
  EXPECT_EQ(map->challengeRewardGemText->text(), "7") << "the popup shows the gems the wallet got";
  EXPECT_EQ(popup->GetComponentInParent<ui::Canvas>(true)->sortingOrder(),
            LevelSelection::kChallengeRewardSortingOrder);
  EXPECT_TRUE(contracts::Get<contracts::Carnival>().IsChallengeRewardPopupShown()) << "the result screen asks the map";

  contracts::Get<contracts::Carnival>().ClaimChallangeReward();
  EXPECT_TRUE(Shown(popup)) << "closes half a second later";
  // Six steps of 0.125 seconds make 0.75, just past the half second the popup takes to close.
  Step(6, 0.125f);
  EXPECT_FALSE(Shown(popup));
  EXPECT_TRUE(Global::loadCitySelectionStateFromIngame);

  // Leaves the map and comes back with the fifteen stars still saved, so only the completion
  // record keeps the reward from being paid again.
  host->changeState(StateID::MainMenuState, false);
  Enter(2);
  EXPECT_EQ(GameManagerWallet::TC(), 1600) << "paid once";
}

TEST_F(CarnivalTrackTest, FireworksOfARewardPaidByTheResultScreenPlayOnTheNextMap) {
  // The result screen paid and marked the street while no level map was there.
  Global::isChallangeCompleted[4] = true;
  Global::challengeCoinRewarded[4] = 200;
  Global::challengeGemRewarded[4] = 3;
  // No map exists yet, so the request has to wait in the carnival object until the map below is
  // entered.
  contracts::Get<contracts::Carnival>().CallChallengeParticleCoroutine();
  BuildTrack();

  Enter(4);
  // One second in, the fireworks are running and the popup must still be hidden.
  Step(8, 0.125f);
  EXPECT_TRUE(map->playParticleOnce);
  EXPECT_EQ(Played(SoundState::SFX_FIREWORK), 1);
  EXPECT_FALSE(Shown(popup)) << "after three seconds of fireworks";
  // Another 3.25 seconds, 4.25 in all, which passes the three seconds before the popup.
  Step(26, 0.125f);
  EXPECT_TRUE(Shown(popup));
  EXPECT_EQ(map->challengeRewardCoinText->text(), "200");
}

TEST_F(CarnivalTrackTest, AMapThatHasUnloadedSinceItsVisitLeavesTheFireworksToTheNextMap) {
  // The player visited the track, then went to play: that map unloaded with
  // its scene. The result screen's fireworks used to fall on it and were lost.
  BuildTrack();
  Enter(4);
  // The carnival object has already met this map, so it must notice that the map is gone. The
  // fixture's own pointer is cleared next, as it would dangle.
  engine::DestroyImmediate(map);
  map = nullptr;
  Step();
  Global::isChallangeCompleted[4] = true;
  contracts::Get<contracts::Carnival>().CallChallengeParticleCoroutine();
  EXPECT_TRUE(carnival->completionParticlesPending) << "kept for the next map";
  // With no map alive the answer must be no, reached without touching the destroyed one.
  EXPECT_FALSE(contracts::Get<contracts::Carnival>().IsChallengeRewardPopupShown());
}

}  // namespace
}  // namespace levelmap_test
