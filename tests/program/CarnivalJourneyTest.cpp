// The weekly carnival as the program plays it, with its remote switch turned
// on as live-ops serves it (contracts::CarnivalSwitch): the program's own
// carnival (registered as Run does) chooses the pasta street for a player
// who has cleared its first 18 levels, the cook-off popup opens from the
// map's call, the buy-in takes its coins and gems, the street's first
// challenge level (from the packaged challenge levels) is played by the bot
// to a win and its star is saved, and with all fifteen starred the next map
// entry pays the reward once. Then the same as a player taps it through the
// program's scenes: the city map's carnival shortcut, the cook-off, the
// buy-in, the stat screen's play, the carnival track's first level, the
// level won by the bot, the kitchen upgrades with the auto-cooker offer the
// result leads to, back on the carnival track with its truck on, and through
// the city map's shortcut once more without a second buy-in.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUp.h"
#include "app/popups/PopUpManager.h"
#include "autoplay/Journey.h"
#include "autoplay/LevelRun.h"
#include "contracts/Contract.h"
#include "contracts/events/Carnival.h"
#include "contracts/events/CarnivalSwitch.h"
#include "core/crypto/CipherSettings.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/storage/Paths.h"
#include "engine/system/Application.h"
#include "engine/ui/UiDriver.h"
#include "gameplay/level/session/GameManager.h"
#include "program/Backends.h"
#include "program/Features.h"
#include "program/HeadlessProgram.h"
#include "program/ProgramInProcess.h"
#include "program/ProgramOptions.h"
#include "program/Scenes.h"
#include "progression/carnival/CarnivalChallenge.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/levelmap/LevelSelection.h"
#include "scenes/pastastreet/PastaStreetLevel.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/TempFolder.h"

namespace {

// The carnival's remote switch as live-ops serves it once its record came.
class LiveOpsSwitch : public contracts::CarnivalSwitch {
 public:
  std::optional<contracts::CarnivalSwitchRecord> carnivalFirebaseData() override {
    return contracts::CarnivalSwitchRecord{true, 5};
  }
};

class CarnivalJourneyTest : public programtest::ProgramInProcessTest {
 protected:
  CarnivalJourneyTest() : ProgramInProcessTest("carnival-journey", "CarnivalJourneyPassword#1") {}
};

TEST_F(CarnivalJourneyTest, ChooseBuyInWinAChallengeLevelAndCollectTheReward) {
  auto* carnival = dynamic_cast<carnival::CarnivalChallenge*>(&contracts::Get<contracts::Carnival>());
  ASSERT_NE(carnival, nullptr) << "the program's carnival is the built one";

  // A returning player: the pasta street's first 18 levels cleared, level 10,
  // enough in the wallet; the carnival switched on and the run window open
  // (what the remote switch and the session's server time give).
  Global::citiesUnlocked[0] = true;
  for (int i = 0; i < 18; ++i) Global::starsAchievedPerLevel[static_cast<size_t>(i)] = 2;
  PlayerExperience::set_PL(10);
  GameManagerWallet::set_TC(20000);
  GameManagerWallet::set_TG(20);
  engine_.SetService<contracts::CarnivalSwitch>(std::make_shared<LiveOpsSwitch>());

  carnival->GetCityIDForEnableChallenge();
  ASSERT_EQ(Global::cityIDForEnableChallenge(), 0) << "the only unlocked street that can host it";
  Global::isChallangeUnlocked[0] = true;

  contracts::Carnival& served = contracts::Get<contracts::Carnival>();
  served.OnClickCookOffButton(0);
  ASSERT_TRUE(carnival->lastCookOff);
  EXPECT_TRUE(carnival->lastCookOff->participateEnabled);
  ASSERT_TRUE(served.OnClickPaticipate());
  EXPECT_EQ(GameManagerWallet::TC(), 3500);
  EXPECT_EQ(GameManagerWallet::TG(), 6);

  // Challenge level 1, opened as the challenge's level map opens it: the
  // challenge numbers are set, the street's level number stays the one the
  // player reached (level 19 is next), so the kitchen has what it unlocked.
  Global::challangeLevelNumber = 1;
  GameManager::challangeLevelNumber = 0;
  autoplay::PlayOptions play;
  play.frameSeconds = 0.125f;
  const autoplay::LevelOutcome outcome = autoplay::PlayLevel({false, 19}, play);
  ASSERT_TRUE(outcome.started) << autoplay::Describe(outcome);
  EXPECT_TRUE(outcome.won()) << autoplay::Describe(outcome);
  EXPECT_EQ(Global::starsAchievedPerChallangeLevel[0], 1) << "the challenge level's star";
  EXPECT_EQ(Global::starsAchievedPerLevel[18], 0) << "the normal level 19 is not played";

  // The other fourteen starred, back on the map: the reward, once.
  for (int i = 1; i < 15; ++i) Global::starsAchievedPerChallangeLevel[static_cast<size_t>(i)] = 1;
  Global::SaveChallangeStarsAchievedPerLevel();
  const int coinsBefore = GameManagerWallet::TC();
  served.CheckChallengeCompleted();
  ASSERT_TRUE(carnival->lastReward);
  EXPECT_EQ(GameManagerWallet::TC(), coinsBefore + 30000);
  EXPECT_EQ(Global::cityIDForEnableChallenge(), -1);
  served.CheckChallengeCompleted();
  EXPECT_FALSE(carnival->lastReward);
  EXPECT_EQ(GameManagerWallet::TC(), coinsBefore + 30000);
}

// --- Through the scenes, as a player taps it ---------------------------------------------------------------

using programtest::Screen;
using programtest::Shown;

class CarnivalThroughTheScenes : public CarnivalJourneyTest {
 protected:
  static std::string Tappables() {
    std::string names;
    for (const autoplay::Tappable& t : autoplay::VisibleTappables()) names += " " + t.path;
    return names;
  }
  // Whether a finger's tap at the named object (a name or a path) reaches
  // it: shown, and not under anything that takes the tap, such as the cloud
  // curtain still drawing back over a screen that has already changed.
  static bool Reachable(const char* name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    if (!go || !go->activeInHierarchy() || MenuSystem::isBackDisabled) return false;
    for (const autoplay::Tappable& t : autoplay::VisibleTappables())
      for (engine::Transform* at = t.object ? t.object->transform() : nullptr; at; at = at->parent())
        if (at->gameObject() == go) return true;
    return false;
  }
  // Frames of 1/30 s until `done` holds, at most `seconds` of game time;
  // the named buttons on the way (the start-up's own) are tapped as they show.
  bool RunUntil(const std::function<bool()>& done, float seconds, std::vector<const char*> onTheWay = {}) {
    for (float t = 0; t < seconds; t += kFrame) {
      if (done()) return true;
      for (const char* name : onTheWay)
        if (Reachable(name)) engine::ui::UiDriver::Tap(name);
      engine_.Step(kFrame);
    }
    return done();
  }
  bool TapWhenShown(const char* name, float seconds = 10) {
    auto shown = [name] { return Reachable(name); };
    if (!RunUntil(shown, seconds)) return false;
    const bool tapped = engine::ui::UiDriver::Tap(name);
    engine_.Step(kFrame);
    return tapped;
  }
  // This week's run of the pasta street open, an hour old, as the session's
  // window check gives it online; false when the week's street is another.
  static bool OpenThisWeeksRun() {
    const int64_t now = carnival::Now().ToUnixTimeSeconds();
    Global::set_ChallengeTriggerTime(static_cast<int32_t>(now - 3600));
    Global::set_ChallengeEndTime(static_cast<int32_t>(now - 3600 + 56 * 3600));
    contracts::Get<contracts::Carnival>().GetCityIDForEnableChallenge();
    if (Global::cityIDForEnableChallenge() != 0) return false;
    Global::isChallangeUnlocked[0] = true;
    Global::challangeTimer[0] = static_cast<int>(now - 3600);
    Global::SaveChallangeTimer();
    Global::SaveChallengeCityDetails();
    return true;
  }
  // A returning player at level 10 with the pasta street's first 18 levels,
  // 20000 coins and `gems` gems, the venue and space-street tours behind
  // them, this week's run of the pasta street open (an hour old) and not
  // entered, on the city map once the start-up is through; null when the map
  // never came.
  CitySelectionState* EnterTheMapWithThisWeeksRunOpen(int gems) {
    engine_.SetService<contracts::CarnivalSwitch>(std::make_shared<LiveOpsSwitch>());
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    programtest::ReturningPastaPlayer(18, 19, 10);
    GameManagerWallet::set_TC(20000);
    GameManagerWallet::set_TG(gems);
    if (!OpenThisWeeksRun()) return nullptr;

    engine::SceneManager::LoadScene(program::kFirstScene);
    auto onCityMap = [] { return Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled; };
    if (!RunUntil(onCityMap, 120, {"ConsentAcceptButton", "AcceptButton", "GuestButton", "PlayButton"})) return nullptr;
    return CitySelectionState::instance();
  }
  // Whether the city map's canvas shows.
  static bool MapShown(CitySelectionState* city) {
    engine::GameObject* canvas = city->CityMapScreenCanvas.empty() ? nullptr : city->CityMapScreenCanvas[0].get();
    return canvas && canvas->activeInHierarchy();
  }
  // A returning player with the pasta street's first 18 levels, level 10 and
  // the buy-in in the wallet; this week's run of the pasta street is open
  // (what the session's window check gives online), an hour old.
  void ReturningPlayerWithThisWeeksRun() {
    engine_.SetService<contracts::CarnivalSwitch>(std::make_shared<LiveOpsSwitch>());
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    programtest::ReturningPastaPlayer(18, 19, 10);
    Global::currentLevelNo[0] = Global::nextLevelNo[0] = 18;
    Global::SaveCurrentLevelOfCities();
    // A challenge level's kitchen opens what the street level last played in
    // this run opened (Global::levelNumber, which the carnival track leaves as
    // it is): the player came from the street's level 18.
    Global::levelNumber = 19;
    Global::set_isUpgradeScreenOnBoardingDone(true);
    pastastreet::MarkLessonsDone();
    GameManagerWallet::set_TC(20000);
    GameManagerWallet::set_TG(20);
    ASSERT_TRUE(OpenThisWeeksRun()) << "this week's run of the pasta street";
  }
  static constexpr float kFrame = 1.0f / 30.0f;
};

TEST_F(CarnivalThroughTheScenes, ShortcutCookOffBuyInAWonChallengeLevelAndBackOnTheTrack) {
  ReturningPlayerWithThisWeeksRun();
  if (HasFatalFailure()) return;

  // From the first scene to the city map.
  engine::SceneManager::LoadScene(program::kFirstScene);
  auto onCityMap = [] { return Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled; };
  ASSERT_TRUE(RunUntil(onCityMap, 120, {"ConsentAcceptButton", "AcceptButton", "GuestButton", "PlayButton"}))
      << "the city map";

  ASSERT_TRUE(TapWhenShown("carnivalChallengeShortcutButton")) << "the carnival's shortcut on the map";
  ASSERT_TRUE(Shown("challangeModepopup")) << "the cook-off";
  EXPECT_TRUE(Shown("challangeModeParticipateButtonEnabled"));
  ASSERT_TRUE(TapWhenShown("challangeModeParticipateButtonEnabled")) << "the buy-in";
  EXPECT_FALSE(Shown("challangeModepopup"));
  EXPECT_TRUE(Global::isChallengeEnabled[0]);
  EXPECT_EQ(GameManagerWallet::TC(), 3500);
  EXPECT_EQ(GameManagerWallet::TG(), 6);

  ASSERT_TRUE(TapWhenShown("StatPlayButton")) << "the stat screen the buy-in opened";
  auto onTrack = [] {
    LevelSelection* map = LevelSelection::instance();
    return Screen() == StateID::LevelSelectionState && !MenuSystem::isBackDisabled && map &&
           map->levelSelectChallangeScreen && map->levelSelectChallangeScreen->activeInHierarchy();
  };
  ASSERT_TRUE(RunUntil(onTrack, 30)) << "the carnival track";
  ASSERT_TRUE(TapWhenShown("ChallengeLevel_1"));
  EXPECT_EQ(Global::challangeLevelNumber, 1);

  autoplay::PlayOptions play;
  play.frameSeconds = 0.125f;
  play.loadScene = false;
  play.prepare = false;
  auto inStreet = [] { return engine::SceneManager::GetActiveScene().name() == "City1"; };
  ASSERT_TRUE(RunUntil(inStreet, 30)) << "the street's scene";
  const autoplay::LevelOutcome outcome = autoplay::PlayLevel({false, 19}, play);
  ASSERT_TRUE(outcome.started) << autoplay::Describe(outcome);
  EXPECT_TRUE(outcome.won()) << autoplay::Describe(outcome);
  EXPECT_EQ(Global::starsAchievedPerChallangeLevel[0], 1) << "the challenge level's ticket";
  EXPECT_EQ(Global::starsAchievedPerLevel[18], 0) << "the street's own level 19 is not played";

  ASSERT_TRUE(TapWhenShown("NextButton", 30)) << "the result's next";
  // The player can pay an upgrade, so the result's next leads to the kitchen
  // upgrades, where the street's auto-cooker offer (its levels are won) opens
  // over them; the offer's close leaves the screen where it is.
  auto onUpgrades = [] { return Screen() == StateID::UpgradeMenuState && !MenuSystem::isBackDisabled; };
  ASSERT_TRUE(RunUntil(onUpgrades, 30, {"PlayButton"})) << "the kitchen upgrades; tappable:" << Tappables();
  ASSERT_TRUE(TapWhenShown("AutoCookerUnlockInfoPopup/Panel/CloseButton")) << "the auto-cooker offer's close";
  EXPECT_FALSE(Shown("AutoCookerUnlockInfoPopup"));
  EXPECT_EQ(Screen(), StateID::UpgradeMenuState);

  // The screen's next goes back to the carnival track, where the truck
  // teleports to the second challenge level.
  ASSERT_TRUE(TapWhenShown("UpgradeScreen/NextButton")) << "the kitchen upgrades' next";
  ASSERT_TRUE(RunUntil(onTrack, 30)) << "back on the carnival track; tappable:" << Tappables();
  LevelSelection* map = LevelSelection::instance();
  ASSERT_NE(map, nullptr);
  auto truckOnLevel2 = [map] {
    return Global::challangeCurrentLevelNo[0] == 1 && map->challengeLevelDetails[1].truckObj->activeSelf();
  };
  EXPECT_TRUE(RunUntil(truckOnLevel2, 10)) << "the truck teleports to the second challenge level";
  EXPECT_EQ(Global::challangeNextLevelNo[0], 1);

  // The back key leaves the track for the city map: the run is entered now,
  // so its shortcut stays and opens the street's stat screen, no second buy-in.
  engine::InputFeed::KeyDown(engine::KeyCode::Escape);
  engine_.Step(kFrame);
  engine::InputFeed::KeyUp(engine::KeyCode::Escape);
  ASSERT_TRUE(RunUntil(onCityMap, 60)) << "back on the city map; tappable:" << Tappables();
  EXPECT_TRUE(Shown("carnivalChallengeShortcutButton")) << "the shortcut stays while the run is entered";
  const int coinsOnTheMap = GameManagerWallet::TC();
  ASSERT_TRUE(TapWhenShown("carnivalChallengeShortcutButton"));
  EXPECT_FALSE(Shown("challangeModepopup")) << "no second buy-in";
  ASSERT_TRUE(TapWhenShown("StatPlayButton")) << "the street's stat screen; tappable:" << Tappables();
  EXPECT_EQ(GameManagerWallet::TC(), coinsOnTheMap);
  ASSERT_TRUE(RunUntil(onTrack, 30)) << "the carnival track again; tappable:" << Tappables();
  EXPECT_EQ(Global::challangeCurrentLevelNo[0], 1) << "still on the second challenge level";
}

// The last challenge level won in the street's scene: the result screen pays
// the reward and holds retry and home while it plays, with no level map in
// that scene to play the fireworks and show the reward popup. The player was
// left on a result screen whose every button was greyed, the back key alone
// leading out, and the fireworks never came. Now the next leads on, and the
// level map the player meets next plays the fireworks and shows the popup,
// whose claim goes to the city map.
TEST_F(CarnivalThroughTheScenes, TheLastChallengeLevelWonLeavesTheResultScreenForTheRewardOnTheLevelMap) {
  ReturningPlayerWithThisWeeksRun();
  if (HasFatalFailure()) return;
  // The first fourteen challenge levels won, the truck at the last.
  for (int i = 0; i < 14; ++i) Global::starsAchievedPerChallangeLevel[static_cast<size_t>(i)] = 1;
  Global::SaveChallangeStarsAchievedPerLevel();
  Global::challangeCurrentLevelNo[0] = Global::challangeNextLevelNo[0] = 14;
  Global::SaveChallangeCurrentLevelOfCities();
  Global::latestChallangeLevelUnlocked[0] = 15;
  Global::SaveChallengeCityDetails();

  engine::SceneManager::LoadScene(program::kFirstScene);
  auto onCityMap = [] { return Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled; };
  ASSERT_TRUE(RunUntil(onCityMap, 120, {"ConsentAcceptButton", "AcceptButton", "GuestButton", "PlayButton"}))
      << "the city map";
  ASSERT_TRUE(TapWhenShown("carnivalChallengeShortcutButton"));
  ASSERT_TRUE(TapWhenShown("challangeModeParticipateButtonEnabled")) << "the buy-in";
  ASSERT_TRUE(TapWhenShown("StatPlayButton"));
  auto onTrack = [] {
    LevelSelection* map = LevelSelection::instance();
    return Screen() == StateID::LevelSelectionState && !MenuSystem::isBackDisabled && map &&
           map->levelSelectChallangeScreen && map->levelSelectChallangeScreen->activeInHierarchy();
  };
  ASSERT_TRUE(RunUntil(onTrack, 30)) << "the carnival track";
  ASSERT_TRUE(TapWhenShown("ChallengeLevel_15")) << "tappable:" << Tappables();
  EXPECT_EQ(Global::challangeLevelNumber, 15);

  autoplay::PlayOptions play;
  play.frameSeconds = 0.125f;
  play.loadScene = false;
  play.prepare = false;
  auto inStreet = [] { return engine::SceneManager::GetActiveScene().name() == "City1"; };
  ASSERT_TRUE(RunUntil(inStreet, 30)) << "the street's scene";
  const int coinsBeforeTheWin = GameManagerWallet::TC();
  const autoplay::LevelOutcome outcome = autoplay::PlayLevel({false, 19}, play);
  ASSERT_TRUE(outcome.started) << autoplay::Describe(outcome);
  ASSERT_TRUE(outcome.won()) << autoplay::Describe(outcome);
  EXPECT_TRUE(Global::isChallangeCompleted[0]);
  EXPECT_TRUE(Global::isChallangeRewardClaimed[0]);
  const int coinsWithTheReward = GameManagerWallet::TC();
  EXPECT_GE(coinsWithTheReward, coinsBeforeTheWin + 30000) << "the reward is paid on the result screen";

  // Some way on from the result screen besides the back key.
  auto anExitTakesTaps = [] { return Reachable("NextButton") || Reachable("HomeButton"); };
  ASSERT_TRUE(RunUntil(anExitTakesTaps, 10)) << "the result screen's exits; tappable:" << Tappables();
  ASSERT_TRUE(TapWhenShown("NextButton")) << "tappable:" << Tappables();

  // Wherever the next leads first, the level map the player comes to plays
  // the fireworks and opens the reward popup.
  LevelSelection* map = nullptr;
  auto rewardPopupShown = [&map] {
    map = LevelSelection::instance();
    return map && map->challengeRewardPopup && map->challengeRewardPopup->activeInHierarchy();
  };
  ASSERT_TRUE(RunUntil(rewardPopupShown, 60,
                       {"AutoCookerUnlockInfoPopup/Panel/CloseButton", "UpgradeScreen/NextButton", "PlayButton"}))
      << "the reward popup on the level map; tappable:" << Tappables();
  EXPECT_EQ(Screen(), StateID::LevelSelectionState);
  EXPECT_TRUE(map->playParticleOnce) << "the fireworks played before it";
  ASSERT_TRUE(TapWhenShown("ChallengeRewardPopupParent/Panel/ClaimButton")) << "tappable:" << Tappables();
  ASSERT_TRUE(RunUntil(onCityMap, 60)) << "the claim leads to the city map; tappable:" << Tappables();
  EXPECT_EQ(GameManagerWallet::TC(), coinsWithTheReward) << "paid once";
}

// The city map behind the carnival's popups in the running program: each
// way the cook-off closes (its close, the back key, a refused buy-in and
// then its close, a buy-in) and the run-over popup's back key leave the map
// shown, or the street's stat screen the buy-in opens over it.
TEST_F(CarnivalThroughTheScenes, NoWayOutOfTheCarnivalsPopupsLeavesTheMapHidden) {
  CitySelectionState* city = EnterTheMapWithThisWeeksRunOpen(10);
  ASSERT_NE(city, nullptr) << "the city map with this week's run open";
  auto mapShown = [city] { return MapShown(city); };
  // The level-up screen the set-up's player level brings would cover the
  // map and take the back key first: the player has seen it.
  auto levelUpSeen = [this] {
    Global::set_isPlayerLevelUp(false);
    if (MainMenuState* menu = MainMenuState::instance()) {
      for (engine::GameObject* screen : {menu->playerLevelUpScreen.get(), menu->newCityUnlockLevelUpScreen.get()})
        if (screen) screen->SetActive(false);
    }
    engine_.Step(kFrame);
  };
  auto back = [this, &levelUpSeen] {
    levelUpSeen();
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    engine_.Step(kFrame);
    engine::InputFeed::KeyUp(engine::KeyCode::Escape);
    engine_.Step(kFrame);
  };
  levelUpSeen();
  ASSERT_TRUE(mapShown());

  // The week's badge on the street's button opens its cook-off over the map.
  ASSERT_TRUE(TapWhenShown("CarnivalChallengeButton")) << "the badge; tappable:" << Tappables();
  ASSERT_TRUE(Shown("challangeModepopup"));
  EXPECT_FALSE(mapShown()) << "the cook-off hides the map";
  ASSERT_TRUE(TapWhenShown("challangeModepopup/Panel/CloseButton"));
  EXPECT_FALSE(Shown("challangeModepopup"));
  EXPECT_TRUE(mapShown()) << "its close";

  ASSERT_TRUE(TapWhenShown("carnivalChallengeShortcutButton"));
  ASSERT_TRUE(Shown("challangeModepopup"));
  EXPECT_FALSE(mapShown());
  back();
  EXPECT_FALSE(Shown("challangeModepopup")) << "the back key closes it";
  EXPECT_TRUE(mapShown()) << "the back key";

  // Four gems short: the popup stays over the map until it is closed.
  ASSERT_TRUE(TapWhenShown("carnivalChallengeShortcutButton"));
  ASSERT_TRUE(TapWhenShown("challangeModeParticipateButtonEnabled"));
  EXPECT_TRUE(Shown("challangeModepopup"));
  EXPECT_EQ(GameManagerWallet::TG(), 10) << "nothing taken";
  ASSERT_TRUE(TapWhenShown("challangeModepopup/Panel/CloseButton"));
  EXPECT_TRUE(mapShown()) << "the refused buy-in's popup closed";

  // Bought in: the popup gives way to the street's stat screen; its close shows the map.
  GameManagerWallet::set_TG(14);
  ASSERT_TRUE(TapWhenShown("carnivalChallengeShortcutButton"));
  ASSERT_TRUE(TapWhenShown("challangeModeParticipateButtonEnabled"));
  EXPECT_FALSE(Shown("challangeModepopup"));
  EXPECT_TRUE(Global::isChallengeEnabled[0]);
  ASSERT_TRUE(city->stats.statScreen && city->stats.statScreen->activeInHierarchy()) << "the stat screen";
  city->OnClickHideStatButton();
  engine_.Step(kFrame);
  EXPECT_TRUE(mapShown()) << "after the buy-in";

  // The run ends; the popup queue's turn shows the run-over popup, parent first.
  contracts::Carnival& served = contracts::Get<contracts::Carnival>();
  engine::GameObject* over = served.ChallangeModeFineshPopup();
  ASSERT_NE(over, nullptr);
  served.ChallengeTimerEnd();
  over->parentObject()->SetActive(true);
  over->SetActive(true);
  engine_.Step(kFrame);
  EXPECT_FALSE(mapShown()) << "the run-over popup hides the map";
  back();
  EXPECT_FALSE(over->activeInHierarchy()) << "the back key closes the run-over popup";
  EXPECT_FALSE(over->parentObject()->activeSelf());
  EXPECT_TRUE(mapShown()) << "and the map shows";
}

// The automatic popup queue in the running program: entering the city map
// with this week's run open and not entered, the queue's turn opens the
// cook-off by itself; closing it leaves the map shown and taking taps. When
// the run's window closes on the map, the queue's next turn opens the
// run-over popup, whose close does the same.
TEST_F(CarnivalThroughTheScenes, ThePopupQueueOpensTheCookOffOnTheMapAndTheRunOverPopupWhenTheRunEnds) {
  CitySelectionState* city = EnterTheMapWithThisWeeksRunOpen(20);
  ASSERT_NE(city, nullptr) << "the city map with this week's run open";
  auto mapShown = [city] { return MapShown(city); };
  // The level-up screen the set-up's player level brings is no entry of the
  // queue; the player has seen it.
  auto levelUpSeen = [] {
    Global::set_isPlayerLevelUp(false);
    if (MainMenuState* menu = MainMenuState::instance())
      for (engine::GameObject* screen : {menu->playerLevelUpScreen.get(), menu->newCityUnlockLevelUpScreen.get()})
        if (screen) screen->SetActive(false);
  };
  auto queueShows = [&levelUpSeen](const char* name) {
    return [&levelUpSeen, name] {
      levelUpSeen();
      return Shown(name);
    };
  };

  struct Case {
    const char* what;
    const char* popup;
    const char* close;
  };
  const Case cases[] = {
      {"the cook-off", "challangeModepopup", "challangeModepopup/Panel/CloseButton"},
      {"the run-over popup", "ChallangeModeFineshPopupParent/Panel", "ChallangeModeFineshPopupParent/Panel/OkButton"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (std::string(c.popup) != "challangeModepopup") {
      // The run's window closes while the player is on the map: its
      // countdown ends the run there.
      Global::set_ChallengeEndTime(static_cast<int32_t>(carnival::Now().ToUnixTimeSeconds() - 3600 + 60));
      Global::SaveChallengeCityDetails();
    }
    ASSERT_TRUE(RunUntil(queueShows(c.popup), 30)) << "the queue's turn; tappable:" << Tappables();
    EXPECT_FALSE(mapShown()) << "the popup hides the map";
    ASSERT_TRUE(TapWhenShown(c.close)) << "its close; tappable:" << Tappables();
    EXPECT_FALSE(Shown(c.popup));
    engine_.Step(kFrame);
    EXPECT_TRUE(mapShown()) << "the map after the close";
    EXPECT_EQ(Screen(), StateID::CitySelectionState);
    ASSERT_TRUE(TapWhenShown("Play_City1")) << "the map takes taps; tappable:" << Tappables();
    ASSERT_TRUE(city->stats.statScreen && city->stats.statScreen->activeInHierarchy()) << "the street's stat screen";
    city->OnClickHideStatButton();
    engine_.Step(kFrame);
    EXPECT_TRUE(mapShown());
  }
}

}  // namespace
