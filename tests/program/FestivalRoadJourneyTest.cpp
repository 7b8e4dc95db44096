// The festival's road as a returning player past the unlock level meets it in
// the running program, with the festival switched on by a served record and
// its event started on the server's time: the icon on the city map opens the
// main screen, phase 1's play the festival level map, level 1's card its
// objective, whose play starts the truck level and takes a life; the bot wins
// it, the result's Next brings the player back to the level map with the life
// given back, and the level's free reward is claimed once. A restart of the
// program keeps the lives and the claim. The back key on the festival's
// screens closes one thing per press.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUp.h"
#include "app/popups/PopUpManager.h"
#include "app/popups/PopupStacking.h"
#include "autoplay/LevelRun.h"
#include "autoplay/Streets.h"
#include "content/bundles/Game.h"
#include "content/paths/AwsConstants.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/StreetIds.h"
#include "contracts/Tutorial.h"
#include "contracts/events/Festival.h"
#include "core/crypto/CipherSettings.h"
#include "core/net/LLServerDateTime.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "events/festival/FestivalConfig.h"
#include "events/festival/FestivalProgress.h"
#include "events/festival/screens/FestivalScreens.h"
#include "events/festival/ui/LevelPopups.h"
#include "events/festival/ui/RvfUiManager.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "platform/backend/Backend.h"
#include "program/HeadlessProgram.h"
#include "program/ProgramInProcess.h"
#include "program/ReadableScreens.h"
#include "program/Scenes.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "services/analytics/consent/ConsentFormHelper.h"
#include "services/analytics/singular/SingularWrapper.h"
#include "services/session/SessionHandler.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/StreetShots.h"
#include "support/TempFolder.h"

namespace {

namespace fui = Corvane::Tarvello::RuvaneFestival::Ui;
using S = fui::FestivalViewSlot;
using events::festival::FestivalProgress;
using programtest::Screen;

constexpr float kRoadFrame = 1.0f / 30.0f;

// The program in this process on a profile of its own, stopped and started
// again on that profile for the restart (one engine at a time).
class FestivalRoadJourneyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Paths::set_persistentDataPath(data_.path());
    Corvane::Framework::Cryptography::CipherSettings::SetForTests({"FestivalRoad#1", "Salt123456", "IvIvIvIvIvIvIvIv"});
    Start();
    programtest::ReturningPastaPlayer(6, 7, 10);
    // A player who played the festival before: the truck's art is in memory.
    ASSERT_TRUE(autoplay::LoadStreetArt(contracts::kFestivalStreet));
  }
  void TearDown() override {
    Stop();
    SessionHandler::isServerTimeFetched = false;
    LLUtilities::ServerDateTime::ResetForTests();
    Global::ResetForTests();
    Game::ResetForTests();
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
    engine::Paths::ResetForTests();
  }
  // A new run of the program: the process's statics as a new process has them.
  void Start() {
    Global::ResetForTests();
    PopUpManager::ResetForTests();
    PopUp::ResetForTests();
    CitySelectionState::ResetForTests();
    UpgradeManager::ResetForTests();
    ConsentFormHelper::ResetForTests();
    SingularWrapper::ResetForTests();
    LLUtilities::ServerDateTime::ResetForTests();
    SessionHandler::isServerTimeFetched = false;
    engine_.emplace();
    backends_ = programtest::StartHeadlessProgram(*engine_);
  }
  void Stop() {
    if (!engine_) return;
    engine::PlayerPrefs::Commit();
    engine_->Quit();
    backends_.reset();
    engine_.reset();
  }
  bool StepUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      engine_->Step(kRoadFrame);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return done();
  }
  void Frames(int n) {
    StepUntil([] { return false; }, n);
  }
  // Through the start-up scenes to the city map, nothing of the popup queue's arrival left over it.
  bool ReachTheCityMap() {
    engine::SceneManager::LoadScene(program::kFirstScene);
    const bool onTheMap = StepUntil(
        [] {
          for (const char* name : {"ConsentAcceptButton", "AcceptButton", "GuestButton", "PlayButton"})
            if (programtest::Shown(name)) engine::ui::UiDriver::Tap(name);
          return Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled;
        },
        3600);
    if (!onTheMap) return false;
    Frames(120);
    if (programtest::Shown("ZuzePopup")) {
      engine::ui::UiDriver::Tap("ZuzePopup/Panel/OkButton");
      Frames(30);
    }
    return Screen() == StateID::CitySelectionState;
  }
  // The served record switches the festival on; the session has the server's time.
  static void StartTheEvent() {
    const auto handler = std::dynamic_pointer_cast<events::festival::RvfFirebaseDataHandler>(
        ::DependencyResolver::Resolve<::RvfFirebaseDataHandler>());
    ASSERT_NE(handler, nullptr);
    handler->ReceiveRemoteData(R"({"enableFeature":true})");
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    LLUtilities::ServerDateTime::SetServerTime(engine::DateTime(2024, 3, 1));
    SessionHandler::isServerTimeFetched = true;
    contracts::Get<contracts::Festival>().onServerTimeFetched();
    ASSERT_EQ(contracts::Get<contracts::Festival>().eventState(), contracts::FestivalEventState::Running);
  }
  static engine::GameObject* Under(engine::GameObject* root, const std::string& path) {
    if (!root) return nullptr;
    for (engine::Transform* t : root->GetComponentsInChildren<engine::Transform>(true)) {
      std::string full = t->gameObject()->name();
      for (engine::Transform* p = t->parent(); p; p = p->parent()) full = p->gameObject()->name() + "/" + full;
      if (full.ends_with(path)) return t->gameObject();
    }
    return nullptr;
  }
  static bool Press(engine::GameObject* go) { return go && Press(go->GetComponent<engine::ui::Button>()); }
  // A tap at the object's place on the screen, as a player's: what takes
  // touches there gets it (a button on a canvas that takes none never does).
  static bool TapOn(engine::GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    engine::ui::Canvas::ForceUpdateCanvases();
    const std::optional<engine::Rect> at = engine::ui::ScreenRectOf(go);
    return at && engine::ui::UiDriver::TapAt(at->center());
  }
  static bool Press(engine::ui::Button* button) {
    if (!button || !button->gameObject()->activeInHierarchy()) return false;
    button->Press();
    return true;
  }
  static fui::LevelSelectionScreen* ShownLevelMap() {
    for (fui::LevelSelectionScreen* map : engine::FindObjectsOfType<fui::LevelSelectionScreen>(false))
      if (map->gameObject()->activeInHierarchy()) return map;
    return nullptr;
  }
  static bool OnTheLevelMap() {
    return Screen() == StateID::LevelSelectionState && Global::cityID == contracts::kFestivalStreet &&
           !Global::loadLevelSelectionScreen && !MenuSystem::isBackDisabled && ShownLevelMap() != nullptr;
  }
  static fui::RvfUiManager& Views() { return fui::RvfDependencies::RvfUiManager(); }
  // The main screen opened from the festival's icon on the city map, its
  // welcome passed unless the case looks at it.
  void OpenTheMainScreenFromTheIcon(bool passTheWelcome = true) {
    ASSERT_TRUE(StepUntil([] { return programtest::Shown("RvfEventIcon"); }, 90)) << "no festival icon";
    ASSERT_TRUE(engine::ui::UiDriver::Tap("RvfEventIcon"));
    Frames(2);
    ASSERT_TRUE(Views().IsOpen(S::mainScreen)) << "the icon's tap opened no main screen";
    if (passTheWelcome) PassTheWelcome();
  }
  static engine::GameObject* Lesson(InGameBoardingIDs step) {
    contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
    return tutorial.IsStepObjectShown(step) ? tutorial.inGameOnBoardingObj(step) : nullptr;
  }
  // The festival's welcome over the main screen, read and tapped away as a
  // player does when it shows: its first page, then the golden key's; the
  // phase's Play step after them ends on Play's tap.
  void PassTheWelcome() {
    for (InGameBoardingIDs step :
         {InGameBoardingIDs::caribbeanWelcomeRuvane, InGameBoardingIDs::caribbeanGoldenKeyAndUnlockedFridge}) {
      engine::GameObject* page = Lesson(step);
      if (!page) continue;
      Frames(60);                   // the lesson's time to read it before a tap may end it
      if (!Lesson(step)) continue;  // it ended by itself meanwhile
      ASSERT_TRUE(TapOn(Under(page, "Dark Screen"))) << InGameBoarding::ToString(step) << " takes no tap";
      ASSERT_TRUE(StepUntil([step] { return !Lesson(step); }, 30))
          << "the tap did not end " << InGameBoarding::ToString(step);
    }
  }
  void GoToTheLevelMap() {
    PassTheWelcome();
    auto* main = Views().ViewAs<fui::MainScreen>(S::mainScreen);
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(TapOn(Under(main->gameObject(), "PhaseCard_1/CardParent/UnlockedState/PlayButton")))
        << "phase 1 is not open to play";
    ASSERT_TRUE(StepUntil(OnTheLevelMap, 1800)) << "the festival street's level map does not show";
    Frames(60);  // the curtain opens
  }
  void PressBack() {
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    Frames(1);
    engine::InputFeed::KeyUp(engine::KeyCode::Escape);
    Frames(30);
  }
  // The screen in both shapes the game is played in, kept in the test's folder.
  void ShootBothSizes(const std::string& name) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{600, 800}}) {
      engine::Screen::SetSize(width, height);
      Frames(3);
      EXPECT_GT(shots_.Shoot(name + "-" + std::to_string(width) + "x" + std::to_string(height)).width(), 0);
    }
    engine::Screen::SetSize(1280, 720);
    Frames(3);
  }
  static int FreeCoinsOfLevelOne() {
    int coins = 0;
    const auto& table = fui::FestivalScreenHost::RewardTable();
    if (table.phaseRewards.empty() || table.phaseRewards[0].levelRewards.empty()) return 0;
    for (const auto& reward : table.phaseRewards[0].levelRewards[0].blueReward)
      if (reward.rewardType == contracts::RewardDataType::Coins) coins += reward.value;
    return coins;
  }

  testing_support::TempFolder data_{"festival-road"};
  std::optional<engine::Engine> engine_;
  std::unique_ptr<program::Backends> backends_;
  streetshots::Shots shots_{"festival-road-shots"};
};

TEST_F(FestivalRoadJourneyTest, AReturningPlayerWinsLevelOneClaimsItsRewardOnceAndARestartKeepsIt) {
  ASSERT_TRUE(ReachTheCityMap());
  StartTheEvent();
  OpenTheMainScreenFromTheIcon();
  ShootBothSizes("festival_main_screen");
  GoToTheLevelMap();
  ShootBothSizes("festival_level_map");

  // Level 1's card asks its objective: the heart target the level plays to.
  fui::LevelSelectionScreen* map = ShownLevelMap();
  ASSERT_TRUE(TapOn(map->levelCards[0]->levelBtn->gameObject())) << "level 1's card";
  Frames(2);
  auto* objective = Views().ViewAs<fui::LevelObjective>(S::levelObjective);
  ASSERT_TRUE(objective && objective->IsOpen()) << "level 1's card opened no objective";
  EXPECT_EQ(objective->txtObjectiveAmount->text(), std::to_string(fui::HeartTarget(1)));
  ShootBothSizes("festival_level_objective");

  const int lives = FestivalProgress::LifeEnergy().lifeEnergy;
  ASSERT_GT(lives, 0);
  ASSERT_TRUE(TapOn(Under(objective->gameObject(), "PlayButton")));
  ASSERT_TRUE(StepUntil([] { return engine::SceneManager::GetActiveScene().name() == "RVF1"; }, 1800))
      << "the objective's play does not reach the truck";

  autoplay::PlayOptions play;
  play.street = contracts::kFestivalStreet;
  play.frameSeconds = kRoadFrame;
  play.loadScene = false;
  play.prepare = false;
  play.afterEndSeconds = 0.0f;
  std::optional<int> livesInPlay;
  play.onStarted = [&] { livesInPlay = FestivalProgress::LifeEnergy().lifeEnergy; };
  const autoplay::LevelOutcome outcome = autoplay::PlayLevel({false, 1}, play);
  ASSERT_TRUE(outcome.started && outcome.ended) << autoplay::Describe(outcome);
  // The truck's first lessons showed their messages, and the bot did what
  // each asked: the oxtail on a pan, the plate, the oxtail onto it, the serve.
  for (const char* step : {"caribbeanTapOnOxtail", "caribbeanTapOnPlate", "caribbeanDragOxtailOnPlate",
                           "caribbeanServeOxtailToTheCustomer"})
    EXPECT_NE(std::find(outcome.lessons.begin(), outcome.lessons.end(), step), outcome.lessons.end())
        << step << " showed no message";
  ASSERT_TRUE(livesInPlay.has_value());
  EXPECT_EQ(*livesInPlay, lives - 1) << "the start took no life";
  contracts::Festival& festival = contracts::Get<contracts::Festival>();
  ASSERT_GE(festival.heartsCollected(), fui::HeartTarget(1)) << "the bot lost: " << autoplay::Describe(outcome);

  ASSERT_TRUE(StepUntil([] { return Views().IsOpen(S::levelResult); }, 600)) << "no festival result";
  auto* result = Views().ViewAs<fui::LevelResult>(S::levelResult);
  ASSERT_NE(result, nullptr);
  EXPECT_FALSE(result->isLevelFailed);
  ShootBothSizes("festival_level_result");
  const int coins = GameManagerWallet::TC();
  const int reward = FreeCoinsOfLevelOne();
  ASSERT_GT(reward, 0) << "the reward table gives level 1 no coins";
  ASSERT_TRUE(engine::ui::UiDriver::Tap("RVFResultScreen(Clone)/Panel/NextButton"));
  ASSERT_TRUE(StepUntil(OnTheLevelMap, 3000))
      << "not back on the festival's level map: screen " << static_cast<int>(Screen()) << " in scene "
      << engine::SceneManager::GetActiveScene().name();
  EXPECT_EQ(FestivalProgress::LifeEnergy().lifeEnergy, lives) << "the win gave the life back";

  // The won level's free reward is claimed by the map's reward popup, once.
  ASSERT_TRUE(
      StepUntil([] { return Views().IsOpen(S::rvfRewardScreen) || Views().IsOpen(S::rvfUnclaimedRewardScreen); }, 300))
      << "the won level's free reward is not offered";
  Frames(30);
  EXPECT_EQ(GameManagerWallet::TC(), coins + reward);
  // The popup shows what the claim paid under a title of the game's own, and
  // the HUD keeps the old balance until it is collected.
  const S shownSlot = Views().IsOpen(S::rvfRewardScreen) ? S::rvfRewardScreen : S::rvfUnclaimedRewardScreen;
  auto* earned = Views().ViewAs<fui::RvfRewardScreen>(shownSlot);
  ASSERT_NE(earned, nullptr) << "the reward popup is the plain stand-in panel";
  const auto* title = Under(earned->gameObject(), "Panel/Title")->GetComponent<engine::ui::Text>();
  EXPECT_EQ(title->text(), Localization::Get(shownSlot == S::rvfRewardScreen ? "youEarned" : "RVF_MainMenu_FT_Sub_2"));
  EXPECT_EQ(title->text().find("RuvaneFestival"), std::string::npos) << "titled by its template's name";
  std::vector<std::string> cards;
  for (const auto& card : earned->lstRewardCards)
    if (card && card->gameObject()->activeInHierarchy()) cards.push_back(card->txtRewardQuantity->text());
  EXPECT_EQ(cards, std::vector<std::string>{std::to_string(reward)}) << "level 1's free coins, one tile";
  ShootBothSizes("festival_reward_claimed");
  MainMenuState* menu = MainMenuState::instance();
  ASSERT_TRUE(menu && menu->menuHudTotalCoins);
  PressBack();
  ASSERT_TRUE(
      StepUntil([] { return !Views().IsOpen(S::rvfRewardScreen) && !Views().IsOpen(S::rvfUnclaimedRewardScreen); }, 90))
      << "the collected reward popup stays open";
  EXPECT_EQ(menu->menuHudTotalCoins->text(), std::to_string(coins + reward))
      << "the HUD's coins did not follow the claim into the wallet";
  ASSERT_TRUE(OnTheLevelMap()) << "the press that closed the reward left the map";
  ShootBothSizes("festival_level_map_after_the_win");
  map = ShownLevelMap();
  map->ClaimLevel(0);
  Frames(30);
  EXPECT_EQ(GameManagerWallet::TC(), coins + reward) << "the level paid twice";
  const int livesBeforeRestart = FestivalProgress::LifeEnergy().lifeEnergy;

  Stop();
  Start();
  // The new run reads the truck's art again, as the device keeps it.
  ASSERT_TRUE(autoplay::LoadStreetArt(contracts::kFestivalStreet));
  ASSERT_TRUE(ReachTheCityMap());
  StartTheEvent();
  EXPECT_EQ(FestivalProgress::LifeEnergy().lifeEnergy, livesBeforeRestart) << "lives lost by the restart";
  EXPECT_EQ(GameManagerWallet::TC(), coins + reward) << "the claimed coins lost by the restart";
  const events::festival::RvfGameData game = FestivalProgress::GameData();
  const events::festival::RvfLevelData* level = game.GetLevelData(0, 0);
  ASSERT_NE(level, nullptr);
  EXPECT_TRUE(level->isLevelCompleted);
  EXPECT_TRUE(level->isBlueRewardCollected) << "the claim lost by the restart";
  OpenTheMainScreenFromTheIcon();
  GoToTheLevelMap();
  map = ShownLevelMap();
  map->ClaimLevel(0);
  Frames(10);
  EXPECT_EQ(GameManagerWallet::TC(), coins + reward) << "paid again after a restart";
}

// One press of the back key on a festival screen closes one thing: the top
// festival view over the screen, or with none open the screen itself.
// The truck's art comes in its street bundle: not on a new device, it is
// fetched from the content server on the way into the festival's levels, and
// the truck's kitchen then draws no picture without its art.
TEST_F(FestivalRoadJourneyTest, TheTrucksArtIsFetchedBeforeItsLevelsAndItsKitchenDrawsNoLabel) {
  const auto slot = static_cast<size_t>(Game::ArtIndexOfStreet(contracts::kFestivalStreet));
  // A device the truck's art never came to, and the content server that has it.
  Game::ResetForTests();
  testing_support::TempFolder serverData{"festival-road-content"};
  platform::backend::Backend server(platform::backend::BackendSettings{
      .contentRoot = engine::Paths::assetsPath() + "/content", .dataFolder = serverData.path(), .modules = {}});
  ASSERT_GT(server.Start(), 0) << server.lastError();
  ASSERT_TRUE(ReachTheCityMap());
  StartTheEvent();
  Corvane::Tarvello::AWS::AwsConstants::SetBaseUrlForTests(server.baseUrl());
  OpenTheMainScreenFromTheIcon();
  ASSERT_FALSE(Game::isLoaded[slot]) << "the truck's art was in before the festival's levels were asked for";
  GoToTheLevelMap();
  ASSERT_TRUE(Game::isLoaded[slot]) << "the festival's level map opened without the truck's art";
  EXPECT_NE(Game::myBundle[slot], nullptr);
  EXPECT_FALSE(Game::spriteDict[slot].empty());

  fui::LevelSelectionScreen* map = ShownLevelMap();
  ASSERT_TRUE(TapOn(map->levelCards[0]->levelBtn->gameObject())) << "level 1's card";
  Frames(2);
  auto* objective = Views().ViewAs<fui::LevelObjective>(S::levelObjective);
  ASSERT_TRUE(objective && objective->IsOpen());
  ASSERT_TRUE(TapOn(Under(objective->gameObject(), "PlayButton")));
  ASSERT_TRUE(StepUntil([] { return engine::SceneManager::GetActiveScene().name() == "RVF1"; }, 1800));
  Frames(90);

  std::vector<std::string> labelled;
  for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
    for (engine::SpriteRenderer* r : root->GetComponentsInChildren<engine::SpriteRenderer>(true))
      if (const engine::SpritePtr& sprite = r->sprite();
          sprite && sprite->isPlaceholder() &&
          std::find(labelled.begin(), labelled.end(), sprite->name()) == labelled.end())
        labelled.push_back(sprite->name());
  EXPECT_TRUE(labelled.empty()) << "drawn without art: " << testing::PrintToString(labelled);
  // The fryer's and the roaster's frying pictures, which the station shows
  // while it cooks, are the truck's art for every phase: the binder found
  // neither station and they were never bound.
  for (const auto& [station, picture] :
       {std::pair{"Appliance_1", "BarbieFryer_Cooking"}, std::pair{"Appliance_2", "JerkFishRoaster_Cooking"}}) {
    SCOPED_TRACE(station);
    PotatoWedgesManager* cooker = nullptr;
    for (PotatoWedgesManager* c : engine::FindObjectsOfType<PotatoWedgesManager>(true))
      if (c->gameObject()->name() == station) cooker = c;
    ASSERT_NE(cooker, nullptr);
    ASSERT_FALSE(cooker->fryerSprite.empty());
    for (const FryerImages& phase : cooker->fryerSprite) {
      ASSERT_NE(phase.fryerFrying, nullptr) << "a phase's frying picture is not bound";
      EXPECT_EQ(phase.fryerFrying->name(), picture);
      EXPECT_FALSE(phase.fryerFrying->isPlaceholder()) << picture << " is not the truck's art";
    }
  }
  ShootBothSizes("festival_truck_kitchen");
}

TEST_F(FestivalRoadJourneyTest, OnePressOfTheBackKeyClosesOneThingOnTheFestivalsScreens) {
  ASSERT_TRUE(ReachTheCityMap());
  StartTheEvent();
  struct Case {
    const char* what;
    // Opens what the press must close, on the level map when onTheMap.
    std::function<void()> open;
    bool onTheMap;
    // Shown before the press, gone after it.
    S closes;
  };
  const Case cases[] = {
      {"the main screen over the city map", [] { contracts::Get<contracts::Festival>().OpenMainScreen(); }, false,
       S::mainScreen},
      {"the objective popup over the level map", [] { Press(ShownLevelMap()->levelCards[0]->levelBtn.get()); }, true,
       S::levelObjective},
      {"the out-of-energy popup over the level map", [] { Views().OpenOutOfEnergyScreen(); }, true, S::outOfEnergy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.onTheMap && !OnTheLevelMap()) {
      OpenTheMainScreenFromTheIcon();
      GoToTheLevelMap();
    }
    ASSERT_EQ(OnTheLevelMap(), c.onTheMap);
    c.open();
    Frames(2);
    PassTheWelcome();
    ASSERT_TRUE(Views().IsOpen(c.closes)) << "not opened";
    PressBack();
    EXPECT_FALSE(Views().IsOpen(c.closes)) << "the press did not close it";
    if (c.onTheMap) {
      EXPECT_TRUE(OnTheLevelMap()) << "the same press left the level map: screen " << static_cast<int>(Screen());
    } else {
      EXPECT_EQ(Screen(), StateID::CitySelectionState) << "the same press left the city map";
    }
  }
  // With nothing open over it, the press leaves the level map for the city map.
  ASSERT_TRUE(OnTheLevelMap());
  PressBack();
  EXPECT_TRUE(StepUntil([] { return Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled; }, 1800))
      << "the bare level map's back key went nowhere: screen " << static_cast<int>(Screen());
}

// The festival's two lessons over its screens, as a player past the truck's
// first levels meets them: the welcome over the main screen and the No-Burn
// booster over a later level's objective. Each is drawn over the screen it
// explains, holds the back key only while it shows, and its way on (a tap
// on the welcome, a tap on the booster) ends it; the objective closed under
// its lesson takes the lesson and its hold along.
TEST_F(FestivalRoadJourneyTest, TheFestivalsLessonsHoldTheBackKeyOnlyWhileTheyShowAndEndOnTheirWayOn) {
  ASSERT_TRUE(ReachTheCityMap());
  StartTheEvent();
  const auto drawnOver = [](engine::GameObject* lesson, engine::GameObject* screen) {
    return lesson->GetComponent<engine::ui::Canvas>()->effectiveSortingOrder() >
           screen->GetComponent<engine::ui::Canvas>()->effectiveSortingOrder();
  };

  OpenTheMainScreenFromTheIcon(false);
  engine::GameObject* welcome = Lesson(InGameBoardingIDs::caribbeanWelcomeRuvane);
  ASSERT_NE(welcome, nullptr) << "no welcome on the first main screen";
  EXPECT_TRUE(drawnOver(welcome, Views().View(S::mainScreen)->gameObject())) << "the welcome lies under the screen";
  EXPECT_TRUE(MenuSystem::isBackDisabled);
  ShootBothSizes("festival_welcome_lesson");
  // The guide stands clear of the open phase's Play at both shapes: it
  // stood over phase 1's Play.
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{600, 800}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    engine::Screen::SetSize(width, height);
    Frames(3);
    engine::GameObject* girl = Under(welcome, "Girl");
    engine::GameObject* play =
        Under(Views().View(S::mainScreen)->gameObject(), "PhaseCard_1/CardParent/UnlockedState/PlayButton");
    ASSERT_TRUE(girl && girl->activeInHierarchy()) << "no guide by the welcome";
    ASSERT_TRUE(play && play->activeInHierarchy());
    const std::optional<engine::Rect> guideAt = engine::ui::ScreenRectOf(girl);
    const std::optional<engine::Rect> playAt = engine::ui::ScreenRectOf(play);
    ASSERT_TRUE(guideAt && playAt);
    EXPECT_FALSE(guideAt->Overlaps(*playAt)) << "the guide stands over phase 1's Play";
  }
  engine::Screen::SetSize(1280, 720);
  Frames(3);
  PressBack();
  EXPECT_TRUE(Views().IsOpen(S::mainScreen)) << "the back key closed the screen under its welcome";
  PassTheWelcome();
  EXPECT_FALSE(MenuSystem::isBackDisabled) << "the back key stayed off after the welcome";
  // The phase's Play step follows the golden key's page; the welcome is not
  // done before it.
  ASSERT_NE(Lesson(InGameBoardingIDs::caribbeanTapOnPlay), nullptr) << "no Play step after the golden key's page";
  EXPECT_FALSE(Global::CaribbeanWelcomeRuvaneOnboardingDone());
  ShootBothSizes("festival_play_lesson");
  // The step lets the screen have the taps: its box stands clear of the
  // phase's Play it points at, of the screen's other buttons (at 1280x720 it
  // lay over the middle of "Get the Golden Key") and of the festival's
  // "Ends in" line (which it then covered at 1280x720).
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{600, 800}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    engine::Screen::SetSize(width, height);
    Frames(3);
    engine::GameObject* lesson = Lesson(InGameBoardingIDs::caribbeanTapOnPlay);
    ASSERT_NE(lesson, nullptr);
    const std::optional<engine::Rect> boxAt = engine::ui::ScreenRectOf(Under(lesson, "Message Box"));
    ASSERT_TRUE(boxAt);
    engine::GameObject* main = Views().View(S::mainScreen)->gameObject();
    for (const char* button : {"PhaseCard_1/CardParent/UnlockedState/PlayButton", "Panel/GetKeyButton",
                               "Panel/KeyInfoButton", "Panel/FridgeButton", "Panel/Timer"}) {
      engine::GameObject* go = Under(main, button);
      ASSERT_TRUE(go) << button;
      if (!go->activeInHierarchy()) continue;
      const std::optional<engine::Rect> at = engine::ui::ScreenRectOf(go);
      ASSERT_TRUE(at) << button;
      EXPECT_FALSE(boxAt->Overlaps(*at)) << "the Play step's box " << readable::Str(*boxAt) << " covers " << button
                                         << " " << readable::Str(*at);
    }
  }
  engine::Screen::SetSize(1280, 720);
  Frames(3);
  // Closed under it, the lesson goes with its screen and comes again.
  PressBack();
  EXPECT_FALSE(Views().IsOpen(S::mainScreen)) << "the back key does not close the main screen under its Play step";
  EXPECT_EQ(Lesson(InGameBoardingIDs::caribbeanTapOnPlay), nullptr) << "the Play step outlived its screen";
  EXPECT_FALSE(contracts::Get<contracts::Tutorial>().onBoardingPlaying());
  contracts::Get<contracts::Festival>().OpenMainScreen();
  Frames(2);
  ASSERT_NE(Lesson(InGameBoardingIDs::caribbeanWelcomeRuvane), nullptr) << "the unfinished welcome did not come again";
  // Play's tap ends the lesson, seen once.
  GoToTheLevelMap();
  EXPECT_EQ(Lesson(InGameBoardingIDs::caribbeanTapOnPlay), nullptr) << "Play's tap did not end its step";
  EXPECT_TRUE(Global::CaribbeanWelcomeRuvaneOnboardingDone());
  EXPECT_FALSE(contracts::Get<contracts::Tutorial>().onBoardingPlaying());
  // Level 4 is the first whose objective offers No-Burn to a player new to it.
  const auto openLevelFour = [] {
    fui::ServedFestival()->SelectLevel(0, 4);
    Views().OpenLevelObjectivePopup();
  };
  openLevelFour();
  Frames(2);
  auto* objective = Views().ViewAs<fui::LevelObjective>(S::levelObjective);
  ASSERT_TRUE(objective && objective->IsOpen());
  engine::GameObject* lesson = Lesson(InGameBoardingIDs::caribbeanNoBurn);
  ASSERT_NE(lesson, nullptr) << "no No-Burn lesson over level 4's objective";
  EXPECT_TRUE(drawnOver(lesson, objective->gameObject())) << "the lesson lies under its popup";
  EXPECT_EQ(FestivalProgress::NoBurnRemainingUse(), 3) << "the lesson's gift";
  EXPECT_TRUE(MenuSystem::isBackDisabled);
  ShootBothSizes("festival_no_burn_lesson");
  PressBack();
  EXPECT_TRUE(objective->IsOpen()) << "the back key closed the popup under its lesson";
  ASSERT_TRUE(TapOn(objective->noBurnBoosterObj->transform()->Find("BoosterButton")->gameObject()));
  Frames(2);
  EXPECT_EQ(Lesson(InGameBoardingIDs::caribbeanNoBurn), nullptr) << "the booster's tap did not end its lesson";
  EXPECT_TRUE(objective->switchBool) << "the tap through the lesson did not choose No-Burn";
  EXPECT_FALSE(MenuSystem::isBackDisabled) << "the back key stayed off after the lesson";
  EXPECT_TRUE(Global::CaribbeanNoBurnOnboardingDone());
  PressBack();
  EXPECT_FALSE(objective->IsOpen());
  EXPECT_TRUE(OnTheLevelMap());

  // Not finished, the lesson comes again while the player has boosters; the
  // popup closed under it (the event over, the scene left) ends it.
  Global::set_CaribbeanNoBurnOnboardingDone(false);
  openLevelFour();
  Frames(2);
  ASSERT_NE(Lesson(InGameBoardingIDs::caribbeanNoBurn), nullptr) << "the lesson does not come again";
  EXPECT_EQ(FestivalProgress::NoBurnRemainingUse(), 3) << "the gift was given twice";
  objective->Hide();
  Frames(2);
  EXPECT_EQ(Lesson(InGameBoardingIDs::caribbeanNoBurn), nullptr) << "the lesson outlived its popup";
  EXPECT_FALSE(MenuSystem::isBackDisabled) << "the back key stayed off with the popup gone";
  EXPECT_FALSE(contracts::Get<contracts::Tutorial>().onBoardingPlaying());
}

// The welcome's golden key page, as a player reads it: its own text, and a
// button that opens the pass's purchase popup and ends the page; the popup's
// close shows the phase's Play step, the welcome not done before Play.
TEST_F(FestivalRoadJourneyTest, TheWelcomesGoldenKeyPageOpensThePassWhoseCloseShowsThePlayStep) {
  ASSERT_TRUE(ReachTheCityMap());
  StartTheEvent();
  OpenTheMainScreenFromTheIcon(false);
  engine::GameObject* welcome = Lesson(InGameBoardingIDs::caribbeanWelcomeRuvane);
  ASSERT_NE(welcome, nullptr);
  Frames(60);
  ASSERT_TRUE(TapOn(Under(welcome, "Dark Screen")));
  ASSERT_TRUE(StepUntil([] { return Lesson(InGameBoardingIDs::caribbeanGoldenKeyAndUnlockedFridge) != nullptr; }, 30))
      << "no golden key page after the welcome";
  engine::GameObject* page = Lesson(InGameBoardingIDs::caribbeanGoldenKeyAndUnlockedFridge);
  EXPECT_EQ(Under(page, "Text")->GetComponent<engine::ui::Text>()->text(),
            Localization::Get("onboardingCaribbeanGoldenKeyAndUnlockedFridge"));
  ShootBothSizes("festival_golden_key_lesson");
  Frames(10);
  ASSERT_TRUE(TapOn(Under(page, "GoldenKeyButton"))) << "the page's golden key takes no tap";
  Frames(2);
  EXPECT_EQ(Lesson(InGameBoardingIDs::caribbeanGoldenKeyAndUnlockedFridge), nullptr) << "the page outlived its tap";
  EXPECT_TRUE(Views().IsOpen(S::goldenKeyPurchase)) << "the golden key opened no purchase popup";
  EXPECT_EQ(Lesson(InGameBoardingIDs::caribbeanTapOnPlay), nullptr) << "the Play step came over the popup";
  PressBack();
  EXPECT_FALSE(Views().IsOpen(S::goldenKeyPurchase)) << "the back key did not close the purchase popup";
  EXPECT_TRUE(Views().IsOpen(S::mainScreen));
  EXPECT_NE(Lesson(InGameBoardingIDs::caribbeanTapOnPlay), nullptr) << "the popup's close did not show the Play step";
  EXPECT_FALSE(Global::CaribbeanWelcomeRuvaneOnboardingDone());
}

// The lesson's parts (its box, its hand) drawn over `popup`: shown, on a
// canvas that sorts at or over the popup's, where the popup lies.
std::vector<std::string> LessonDrawnOver(engine::GameObject* lesson, engine::GameObject* popup) {
  std::vector<std::string> over;
  engine::ui::Canvas::ForceUpdateCanvases();
  const std::optional<engine::Rect> popupAt = engine::ui::ScreenRectOf(popup);
  if (!popupAt) return {"(no popup rect)"};
  const int popupOrder = popup->GetComponent<engine::ui::Canvas>()->effectiveSortingOrder();
  for (engine::ui::Graphic* g : lesson->GetComponentsInChildren<engine::ui::Graphic>(false)) {
    engine::ui::Canvas* canvas = g->canvas();
    if (!g->gameObject()->activeInHierarchy() || !canvas || g->color().a <= 0.05f) continue;
    if (canvas->effectiveSortingOrder() < popupOrder) continue;
    const std::optional<engine::Rect> r = engine::ui::ScreenRectOf(g->gameObject());
    if (r && r->Overlaps(*popupAt)) over.push_back(g->gameObject()->name());
  }
  return over;
}

// A popup opened from the main screen while the phase's Play step shows (the
// screen's own golden key, the purchase's "Oops!" notice) covers the step's
// box and hand; its close shows them again over the screen.
TEST_F(FestivalRoadJourneyTest, APopupOpenedOverTheMainScreenCoversThePlayStepUntilItCloses) {
  ASSERT_TRUE(ReachTheCityMap());
  StartTheEvent();
  OpenTheMainScreenFromTheIcon();
  engine::GameObject* lesson = Lesson(InGameBoardingIDs::caribbeanTapOnPlay);
  ASSERT_NE(lesson, nullptr) << "no Play step after the welcome";
  Frames(10);
  auto* main = Views().ViewAs<fui::MainScreen>(S::mainScreen);
  ASSERT_TRUE(main && main->getKeyButton);
  ASSERT_FALSE(LessonDrawnOver(lesson, main->gameObject()).empty()) << "the Play step is not drawn over its screen";
  ASSERT_NE(Under(lesson, "Corrected Tapping Palm"), nullptr);
  ASSERT_TRUE(Under(lesson, "Corrected Tapping Palm")->activeInHierarchy()) << "no hand on Play";

  // The step's box lies over the key button's middle: the player taps the
  // part of it left in sight, by its left end.
  engine::ui::Canvas::ForceUpdateCanvases();
  const std::optional<engine::Rect> keyAt = engine::ui::ScreenRectOf(main->getKeyButton->gameObject());
  ASSERT_TRUE(keyAt);
  ASSERT_TRUE(engine::ui::UiDriver::TapAt({keyAt->xMin() + 12, keyAt->center().y}))
      << "the screen's golden key takes no tap under the step";
  Frames(2);
  ASSERT_TRUE(Views().IsOpen(S::goldenKeyPurchase));
  engine::GameObject* purchase = Views().View(S::goldenKeyPurchase)->gameObject();
  EXPECT_EQ(LessonDrawnOver(lesson, purchase), std::vector<std::string>{}) << "the Play step over the purchase popup";
  ShootBothSizes("festival_golden_key_over_the_play_step");

  MainMenuState* menu = MainMenuState::instance();
  ASSERT_TRUE(menu && menu->notificationPopUp);
  menu->DisplayNotificationPopUp(true, Localization::Get("oops"), Localization::Get("checkInternetConnection1"));
  Frames(2);
  engine::GameObject* notice = menu->notificationPopUp->transform()->parent()->gameObject();
  ASSERT_TRUE(notice->activeInHierarchy());
  EXPECT_EQ(LessonDrawnOver(lesson, notice), std::vector<std::string>{}) << "the Play step over the \"Oops!\" notice";
  ShootBothSizes("festival_oops_over_the_play_step");
  menu->DisableNotificationPopUp();
  PressBack();
  ASSERT_FALSE(Views().IsOpen(S::goldenKeyPurchase));
  ASSERT_NE(Lesson(InGameBoardingIDs::caribbeanTapOnPlay), nullptr) << "the Play step went with the popup";
  EXPECT_FALSE(LessonDrawnOver(Lesson(InGameBoardingIDs::caribbeanTapOnPlay), main->gameObject()).empty())
      << "the Play step did not come back over its screen";
}

// The out-of-lives popup's refill, short of gems, leaves for the store: the
// store shows over the popup's place (the popup closed), and back on the
// level map the menu HUD's counters are the only ones at the top right.
TEST_F(FestivalRoadJourneyTest, TheOutOfLivesRefillShortOfGemsShowsTheStoreOnTopAndLeavesOneSetOfCounters) {
  ASSERT_TRUE(ReachTheCityMap());
  StartTheEvent();
  OpenTheMainScreenFromTheIcon();
  GoToTheLevelMap();
  FestivalProgress::SetLifeEnergy(
      events::festival::LifeEnergyData{.startTime = LLUtilities::ServerDateTime::GetUnixStyleTime(),
                                       .lifeEnergy = 0,
                                       .currentPhase = events::festival::LifeEnergyData::LifeEnergyPhase::Recharging});
  GameManagerWallet::Spend(contracts::Currency::Gems, GameManagerWallet::TG(), {"test", "reset"});
  Views().OpenOutOfEnergyScreen();
  Frames(2);
  ASSERT_TRUE(Views().IsOpen(S::outOfEnergy));
  engine::GameObject* lives = Views().View(S::outOfEnergy)->gameObject();
  engine::GameObject* panel = Under(lives, "OutOfEnergyPopUP(Clone)/Panel");
  ASSERT_TRUE(TapOn(Under(lives, "Panel/RestoreButton"))) << "the refill takes no tap";
  ASSERT_TRUE(StepUntil([] { return Screen() == StateID::StoreMenuState; }, 600)) << "the refill opened no store";
  Frames(30);
  EXPECT_FALSE(Views().IsOpen(S::outOfEnergy) && !popups::IsUnderAnotherPopup(panel))
      << "the store opened under the lives popup";
  ShootBothSizes("festival_store_from_the_lives_refill");

  PressBack();
  ASSERT_TRUE(StepUntil(OnTheLevelMap, 1800)) << "the store's back did not come back to the level map";
  Frames(30);
  MainMenuState* menu = MainMenuState::instance();
  ASSERT_TRUE(menu && menu->menuHudTotalCoins && menu->menuHudTotalCoins->gameObject()->activeInHierarchy());
  engine::GameObject* coins = menu->menuHudTotalCoins->gameObject();
  engine::ui::Canvas* hudCanvas = coins->GetComponentInParent<engine::ui::Canvas>()->rootCanvas();
  // What else is drawn where the HUD's coins are, over the level map: none of
  // the menu HUD's own parts, no full-screen layer.
  engine::ui::Canvas::ForceUpdateCanvases();
  const std::optional<engine::Rect> at = engine::ui::ScreenRectOf(coins);
  ASSERT_TRUE(at);
  const int mapOrder = ShownLevelMap()->GetComponent<engine::ui::Canvas>()->effectiveSortingOrder();
  std::vector<std::string> over;
  for (engine::ui::Graphic* g : engine::FindObjectsOfType<engine::ui::Graphic>(false)) {
    engine::ui::Canvas* canvas = g->canvas();
    if (!g->gameObject()->activeInHierarchy() || !canvas || g->color().a <= 0.05f) continue;
    if (canvas->rootCanvas() == hudCanvas || canvas->effectiveSortingOrder() <= mapOrder) continue;
    const std::optional<engine::Rect> r = engine::ui::ScreenRectOf(g->gameObject());
    if (!r || r->width >= engine::Screen::width() * 0.9f) continue;
    if (r->Overlaps(*at)) over.push_back(g->gameObject()->name());
  }
  EXPECT_EQ(over, std::vector<std::string>{}) << "a second counter over the HUD's coins";
  ShootBothSizes("festival_level_map_after_the_store");
}

// On a tall window the menu HUD stacks its counters under the top edge and
// keeps its quests by the bottom: the level map's fridge gauge and Play stay
// clear of every part of it. While a festival popup that spends or pays is
// open over a festival screen, the screen's own balance bar shows the wallet
// over the popup's dimmer, and closing the popup leaves the menu HUD's
// counters where they were.
TEST_F(FestivalRoadJourneyTest, TheFestivalScreensKeepTheirPartsClearOfTheHudAndShowTheBalanceOverTheirPopups) {
  ASSERT_TRUE(ReachTheCityMap());
  StartTheEvent();
  OpenTheMainScreenFromTheIcon();

  struct FestivalScreen {
    const char* what;
    std::function<engine::GameObject*()> root;
  };
  const auto balanceOver = [&](const FestivalScreen& screen) {
    SCOPED_TRACE(screen.what);
    engine::GameObject* bar = Under(screen.root(), "FestivalHUD/HudCanvas/BalanceBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->activeInHierarchy()) << "shown with no popup open";
    Views().OpenBoosterPurchasePopup(contracts::BoosterType::NoBurn);
    Frames(2);
    ASSERT_TRUE(Views().IsOpen(S::boosterPurchase));
    EXPECT_TRUE(bar->activeInHierarchy()) << "the booster popup's gems are not shown over it";
    GameManagerWallet::Add(contracts::Currency::Gems, 7, {"rvf"});
    const auto amount = [&](const char* box) {
      return Under(bar, std::string(box) + "/Amount")->GetComponent<engine::ui::Text>()->text();
    };
    EXPECT_EQ(amount("Gems"), std::to_string(GameManagerWallet::TG())) << "the bar did not follow the wallet";
    EXPECT_EQ(amount("Coins"), std::to_string(GameManagerWallet::TC()));
    auto* barCanvas = bar->transform()->parent()->gameObject()->GetComponent<engine::ui::Canvas>();
    ASSERT_NE(barCanvas, nullptr);
    EXPECT_GT(barCanvas->effectiveSortingOrder(),
              Views().View(S::boosterPurchase)->GetComponent<engine::ui::Canvas>()->effectiveSortingOrder())
        << "the bar sits under the popup's dimmer";
    ShootBothSizes(std::string("festival_balance_over_the_booster_popup_") + screen.what);
    ASSERT_TRUE(Views().OnBack());
    Frames(2);
    EXPECT_FALSE(bar->activeInHierarchy()) << "left shown after the popup closed";
    MainMenuState* menu = MainMenuState::instance();
    ASSERT_TRUE(menu && menu->menuHudTotalCoins);
    EXPECT_TRUE(menu->menuHudTotalCoins->gameObject()->activeInHierarchy()) << "the popup's close hid the HUD's coins";
  };
  balanceOver({"main_screen", [] { return Views().View(S::mainScreen)->gameObject(); }});

  GoToTheLevelMap();
  balanceOver({"level_map", [] { return ShownLevelMap()->gameObject(); }});

  // What of the menu HUD shows over a part of the map: its pictures and
  // texts on canvases drawn over the map's.
  const auto hudOver = [](engine::GameObject* part) {
    std::vector<std::string> over;
    const std::optional<engine::Rect> at = engine::ui::ScreenRectOf(part);
    if (!at) return std::vector<std::string>{"(no rect)"};
    const int mapOrder = ShownLevelMap()->GetComponent<engine::ui::Canvas>()->effectiveSortingOrder();
    for (engine::ui::Graphic* g : engine::FindObjectsOfType<engine::ui::Graphic>(false)) {
      engine::ui::Canvas* canvas = g->canvas();
      if (!g->gameObject()->activeInHierarchy() || !canvas || g->color().a <= 0.05f) continue;
      if (canvas->effectiveSortingOrder() <= mapOrder) continue;
      const std::optional<engine::Rect> r = engine::ui::ScreenRectOf(g->gameObject());
      // The full-screen layers (a dimmer, a tap catcher) are not the HUD's parts.
      if (!r || r->width >= engine::Screen::width() * 0.9f) continue;
      if (r->Overlaps(*at)) over.push_back(g->gameObject()->name());
    }
    return over;
  };
  engine::GameObject* map = ShownLevelMap()->gameObject();
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{600, 800}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    engine::Screen::SetSize(width, height);
    Frames(3);
    engine::ui::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(hudOver(Under(map, "FridgeGauge")), std::vector<std::string>{}) << "the HUD covers the fridge gauge";
    EXPECT_EQ(hudOver(Under(map, "BottomBar/QuickPlayButton")), std::vector<std::string>{}) << "the HUD covers Play";
  }
  ShootBothSizes("festival_level_map_by_window_shape");
}

// The festival's reports as the analytics front is handed them: the popup
// reports by their type (or the product a cancelled purchase names), the
// festival's own by their kind and first number, the currency reports by
// their source, coins and phase.
struct FestivalReportsSeen : contracts::Analytics {
  std::vector<std::string> seen;
  void SendAnalyticsEventForAmazon(contracts::AnalyticsEventName name) override {
    using N = contracts::AnalyticsEventName;
    if (name == N::pop_up) seen.push_back("pop_up " + Global::PopupCustomAttrib1);
    if (name != N::ruvane_festival) return;
    const contracts::EventAnalyticsSlots* slots = contracts::Get<contracts::Festival>().AnalyticsReporter();
    if (slots)
      seen.push_back("ruvane_festival " + std::string(slots->CustomAttrib1) + " " +
                     std::to_string(slots->CustomMetric1) + " " + std::to_string(slots->CustomMetric2));
  }
  void SendCurrencySourced(const contracts::CurrencySourcedReport& report) override {
    seen.push_back("currency_sourced " + report.type + " " + std::to_string(static_cast<int>(report.coins)) +
                   " phase " + std::to_string(static_cast<int>(Global::phaseNum)));
  }
};

// Each report goes out where its event happens in the running program, once:
// the event's start, the popups opened and the pass's purchase given up, a
// reward popup's claim with its currency report, a phase's end and the next
// one's start when the server's clock passes into it, the event's end.
TEST_F(FestivalRoadJourneyTest, TheFestivalsReportsGoOutWhereTheirEventsHappen) {
  ASSERT_TRUE(ReachTheCityMap());
  auto reports = std::make_shared<FestivalReportsSeen>();
  engine_->SetService<contracts::Analytics>(reports);
  const auto only = [&](const std::string& prefix) {
    std::vector<std::string> kept;
    for (const std::string& r : reports->seen)
      if (r.starts_with(prefix)) kept.push_back(r);
    return kept;
  };
  contracts::Festival& festival = contracts::Get<contracts::Festival>();
  const int reward = FreeCoinsOfLevelOne();
  const std::string coins = std::to_string(reward);
  // Level 1 won, its free reward not yet claimed.
  const auto winLevelOne = [] {
    events::festival::RvfGameData game = FestivalProgress::GameData();
    game.GetLevelData(0, 0)->isLevelCompleted = true;
    FestivalProgress::SetGameData(game);
  };
  const auto intoPhaseTwo = [&festival] {
    // Phase 1's 167 hours and its hour of cool-down, and a second, on the
    // server's clock taken afresh.
    LLUtilities::ServerDateTime::ResetForTests();
    LLUtilities::ServerDateTime::SetServerTime(engine::DateTime(2024, 3, 1).AddHours(168).AddSeconds(1));
    festival.CheckEventTimings();
  };
  struct Step {
    const char* what;
    std::function<void()> act;
    const char* kind;  // the reports looked at
    std::vector<std::string> expected;
  };
  const std::vector<Step> steps = {
      {"the event starts", [this] { StartTheEvent(); }, "ruvane_festival", {"ruvane_festival main_event_start 0 0"}},
      {"the main screen opens", [this] { OpenTheMainScreenFromTheIcon(); }, "pop_up", {"pop_up rvf_unlocked"}},
      {"the golden key's popup opens and is closed",
       [this] {
         Views().OpenGoldenKeyPurchaseScreenPopup();
         Frames(2);
         Views().OnBack();
       },
       "pop_up",
       {"pop_up golden_key", "pop_up battle_pass_purchase"}},
      {"the fridge's information opens",
       [this] {
         Views().OpenGoldenFridgeInfoPopup();
         Frames(2);
         Views().OnBack();
       },
       "pop_up",
       {"pop_up golden_fridge"}},
      {"the reward popup claims level 1",
       [&] {
         winLevelOne();
         festival.DisplayRewardScreen();
         Frames(2);
       },
       "",
       {"currency_sourced rvf_milestone_free " + coins + " phase 1", "pop_up claim_free"}},
      {"the clock passes into phase 2",
       intoPhaseTwo,
       "ruvane_festival",
       {"ruvane_festival phase_start 2 0", "ruvane_festival phase_end 1 2"}},
      {"the clock is checked again in phase 2", [&festival] { festival.CheckEventTimings(); }, "ruvane_festival", {}},
      {"the event-ended popup opens",
       [] { Views().OpenEventEndScreenPopup(nullptr); },
       "",
       {"ruvane_festival main_event_end 1 0", "pop_up rvf_completed"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    reports->seen.clear();
    step.act();
    std::vector<std::string> seen = only(step.kind);
    if (std::string(step.kind).empty())
      std::erase_if(seen, [](const std::string& r) {
        return !r.starts_with("pop_up") && !r.starts_with("ruvane_festival") && !r.starts_with("currency_sourced");
      });
    EXPECT_EQ(seen, step.expected);
  }
}

// The main screen open under the event-ended notice shows the progress as it
// is as soon as the notice closes, not a second later at its countdown's tick.
TEST_F(FestivalRoadJourneyTest, TheMainScreenRedrawsItsPhaseCardsWhenTheEventEndedNoticeCloses) {
  ASSERT_TRUE(ReachTheCityMap());
  StartTheEvent();
  OpenTheMainScreenFromTheIcon();
  auto* main = Views().ViewAs<fui::MainScreen>(S::mainScreen);
  ASSERT_NE(main, nullptr);
  engine::GameObject* progress = Under(main->gameObject(), "PhaseCard_1/CardParent/UnlockedState/Progress");
  ASSERT_NE(progress, nullptr);
  const std::string before = progress->GetComponent<engine::ui::Text>()->text();

  events::festival::RvfGameData game = FestivalProgress::GameData();
  ASSERT_NE(game.GetLevelData(0, 0), nullptr);
  game.GetLevelData(0, 0)->isLevelCompleted = true;
  FestivalProgress::SetGameData(game);
  Views().OpenEventEndScreenPopup(nullptr);
  Frames(2);
  ASSERT_TRUE(Views().IsOpen(S::eventEnded));
  // No frame in between: the countdown's redraw does not run.
  ASSERT_TRUE(Views().OnBack());
  EXPECT_FALSE(Views().IsOpen(S::eventEnded));
  EXPECT_TRUE(Views().IsOpen(S::mainScreen)) << "the back key closed the main screen with the notice";
  EXPECT_NE(progress->GetComponent<engine::ui::Text>()->text(), before) << "the cards were not redrawn";
}

}  // namespace
