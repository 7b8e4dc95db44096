// The race event in the running program. Registered, it is served by its one
// object and, with the authored record (switched off), every caller that
// branches on it finds it off: no bundle, nothing active, no screen, no
// popups. Against the local back end, a served record that switches it on
// (with rounds) reaches the race's handler through the session's registry
// and the dispatcher; the session's start has read the packaged bot file,
// names and trucks; entering the city map creates the player's first event
// from the early race, running; with the race's bundle on the device an
// announced round takes the fuel of a pasta level the bot wins through the
// result screen; the cloud copy carries the progress through the race's
// slot and a damaged copy is brought into range; no race member answers
// from the contract's defaults; and the wipe deletes the race's progress.
// The race's screens are played through: the icon, the announcement, the
// main screen and its track, a won level's fuel, and the round's reward paid
// once. Over two runs with the back end's clock moved on between them, won
// levels win a round, and the restart keeps the race with the racers caught
// up; no race member answers from the defaults on the whole way. The shots
// include the extra-time offer's warning of the fuel at stake.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/popups/PopUpManager.h"
#include "app/popups/PopupStacking.h"
#include "autoplay/Journey.h"
#include "autoplay/LevelRun.h"
#include "content/paths/AwsConstants.h"
#include "contracts/All.h"
#include "contracts/Contract.h"
#include "contracts/DefaultsLog.h"
#include "contracts/ExtraTimeBooster.h"
#include "contracts/Tutorial.h"
#include "core/net/LLServerDateTime.h"
#include "core/net/ServerTime.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/json/JsonRecord.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Paths.h"
#include "engine/system/Application.h"
#include "engine/system/Random.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiModule.h"
#include "events/race/RaceConfig.h"
#include "events/race/RaceKeys.h"
#include "events/race/RaceManager.h"
#include "events/race/RaceService.h"
#include "events/race/ui/RaceEventLevelIndicators.h"
#include "events/race/ui/RaceEventMainScreen.h"
#include "events/race/ui/RaceEventUIManager.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/level/boosters/ExtraTimeBooster.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/session/GameManager.h"
#include "platform/backend/Backend.h"
#include "platform/backend/modules/Modules.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"
#include "platform/backend/timeservice/TimeServiceModule.h"
#include "program/EventViewsShot.h"
#include "program/Features.h"
#include "program/ProgramOverRestarts.h"
#include "program/ProgramWithBackend.h"
#include "program/ReadableScreens.h"
#include "progression/citymap/CitySelectionState.h"
#include "services/cloudsave/snapshot/GoogleCloudSave.h"
#include "services/offers/starterpack/popups/StarterPackPopupHandler.h"
#include "services/session/SessionHandler.h"
#include "state/reset/UnloadGlobal.h"
#include "state/snapshot/GameData.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/TempFolder.h"

namespace {

using contracts::Get;
using events::race::RaceEventRoundStatus;
using events::race::RaceEventState;
using events::race::RaceManager;

TEST(RaceContractsTest, TheRaceIsServedByItsOneObjectAndTheAuthoredRecordKeepsItOff) {
  engine::Engine engine;
  program::RegisterFeatures(engine);
  contracts::RaceEvent& race = Get<contracts::RaceEvent>();
  auto* service = dynamic_cast<events::race::RaceService*>(&race);
  ASSERT_NE(service, nullptr);
  race.StartProcess();
  const struct {
    const char* what;
    bool answer;
  } rows[] = {
      {"race bundle loaded", race.IsBundleLoaded()},
      {"race active and started", race.IsActiveAndBundleLoadedAndStarted()},
      {"race active with its bundle", race.IsActiveAndBundleLoaded()},
      {"race icon lesson done", race.isTapOnFTUECompleted()},
  };
  for (const auto& row : rows) EXPECT_FALSE(row.answer) << row.what;
  EXPECT_EQ(race.mainScreen(), nullptr);
  EXPECT_TRUE(race.GetPopUpForAutoPopup().empty());
  EXPECT_EQ(service->manager().currentState(), RaceEventState::Locked);
  EXPECT_FALSE(events::race::kProgressKey.Has()) << "a locked race writes nothing";
}

// The authored "TRV_RaceEvent" switched on with a three-round early race, as
// live operations serve it.
std::string RecordSwitchedOn() {
  std::ifstream in(engine::Paths::assetsPath() + "/content/" + platform::backend::remoteconfig::kValuesFile);
  std::stringstream text;
  text << in.rdbuf();
  const nlohmann::json values = nlohmann::json::parse(text.str(), nullptr, false);
  nlohmann::json record = nlohmann::json::parse(values.value("TRV_RaceEvent", std::string()), nullptr, false);
  nlohmann::json& data = record["experimentData"];
  data["enableFeature"] = true;
  data["eventEarlyUnlocked"]["eventDuration"] = 3 * 24 * 60;
  data["eventEarlyUnlocked"]["raceEventRounds"] = nlohmann::json::array({
      {{"roundId", 1}, {"roundNameKey", "raceRound1"}, {"roundReward", {"rg_1", "rg_2", "rg_3"}}, {"requiredFuel", 10}},
      {{"roundId", 2}, {"roundNameKey", "raceRound2"}, {"roundReward", {"rg_1", "rg_2", "rg_3"}}, {"requiredFuel", 15}},
      {{"roundId", 3}, {"roundNameKey", "raceRound3"}, {"roundReward", {"combo_pack_2"}}, {"requiredFuel", 20}},
  });
  data["raceEventData"] = nlohmann::json::array({{{"eventActiveDay", 6},
                                                  {"eventDuration", 1440},
                                                  {"raceEventRounds", data["eventEarlyUnlocked"]["raceEventRounds"]}}});
  return record.dump();
}

class RaceWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  RaceWiringTest() : ProgramWithBackendTest("race-wiring", "RaceWiringPassword#1") {}
  void BeforeTheProgramStarts() override {
    platform::backend::remoteconfig::SetValue(server_->database(), "TRV_RaceEvent", RecordSwitchedOn());
  }
  void SetUp() override {
    ProgramWithBackendTest::SetUp();
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    programtest::ReturningPastaPlayer(4, 5, 6);
    Global::set_IsDemoLevelCompleted(true);
  }
  autoplay::LevelOutcome PlayPastaLevel(int level) {
    Global::set_isMissionOnBoardingDone(true);
    Global::set_isAchievementOnBoardingDone(true);
    Global::set_isCollectAllCoinsOnBoardingDone(true);
    autoplay::PlayOptions options;
    options.frameSeconds = programtest::kFrame;
    options.frame = [&](float& stepped) {
      engine_.Step(programtest::kFrame);
      stepped = programtest::kFrame;
      return true;
    };
    return autoplay::PlayLevel({false, level}, options);
  }
  bool OnTheCityMap() {
    if (!ReachTheMenus()) return false;
    return StepUntil(
        [] {
          if (programtest::Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled)
            return events::race::RaceEventFirebaseDataHandler::Current().enableFeature;
          if (programtest::Screen() != StateID::CitySelectionState && programtest::Shown("PlayButton") &&
              !MenuSystem::isBackDisabled)
            engine::ui::UiDriver::Tap("PlayButton");
          return false;
        },
        3000);
  }
  events::race::RaceService* Race() { return dynamic_cast<events::race::RaceService*>(&Get<contracts::RaceEvent>()); }
  // The race's bundle in place at its version, as an earlier download left it.
  bool BundleOnTheDevice() {
    events::race::RaceService* race = Race();
    const std::filesystem::path file = race->bundle().LocalBundlePath();
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::copy_file(
        engine::Paths::assetsPath() + "/content/EventAssets/RaceEvent/Android/V_1.0/raceeventbundle", file,
        std::filesystem::copy_options::overwrite_existing);
    race->bundle().set_LocalBundleVersion(events::race::RaceEventFirebaseDataHandler::Current().bundleVersion);
    race->bundle().TryLoadBundleFromLocal();

    return StepUntil([race] { return race->IsBundleLoaded(); }, 300);
  }
  // The player's fuel in the current round, as earlier levels left it; the
  // track has shown it.
  static void PlayerFuel(int fuel) {
    auto progress = RaceManager::Progress();
    auto& player = progress.GetCurrentRound()->participantData[0];
    player.score = player.prevScore = fuel;
    RaceManager::SetProgress(progress);
  }
  bool Tap(const char* name) {
    if (!StepUntil([name] { return programtest::Shown(name) && !MenuSystem::isBackDisabled; }, 600)) return false;
    return engine::ui::UiDriver::Tap(name);
  }
  void Back() {
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    engine_.Step(programtest::kFrame);
    engine::InputFeed::KeyUp(engine::KeyCode::Escape);
    engine_.Step(programtest::kFrame);
  }
};

TEST_F(RaceWiringTest, AServedSwitchOpensTheRaceOnTheMapAndTheGamesCallersReachItsOneObject) {
  contracts::ForgetDefaultsAnswered();
  ASSERT_TRUE(OnTheCityMap());
  events::race::RaceService* race = Race();
  ASSERT_NE(race, nullptr);
  const auto handler = std::dynamic_pointer_cast<events::race::RaceEventFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::RaceEventFirebaseDataHandler>());
  ASSERT_NE(handler, nullptr) << "the session's start put the race's handler in the registry";
  EXPECT_EQ(handler->raceEventFirebaseData().eventEarlyUnlocked.raceEventRounds.size(), 3u) << "the served record";
  // The session's start read the packaged data.
  ASSERT_TRUE(race->manager().data().botScoreData);
  EXPECT_GE(race->manager().data().botScoreData->eventBotScores.size(), 1u);
  EXPECT_EQ(race->manager().DataProblem(), std::nullopt);

  ASSERT_TRUE(StepUntil([&] { return race->manager().currentState() == RaceEventState::Running; }, 600));
  EXPECT_EQ(RaceManager::Progress().eventId, 1);
  ASSERT_EQ(RaceManager::Progress().raceEventRoundProgress.size(), 3u);
  EXPECT_NE(race->AnalyticsReporter(), nullptr);

  // The icon on the map has the tutorial point at it once the player has
  // closed what the popup queue showed first.
  EXPECT_TRUE(StepUntil(
      [this] {
        if (PopUpManager* queue = PopUpManager::Instance(); queue && queue->isAnyPopupActive) Back();
        return Get<contracts::Tutorial>().currentBoardingID() == InGameBoardingIDs::raceEventTapOnIcon;
      },
      900))
      << "no tutorial step at the race's icon";

  // The tutorial's tap on the race's icon is saved through the contract.
  race->set_isTapOnFTUECompleted(true);
  EXPECT_TRUE(RaceManager::Progress().isTapOnFTUECompleted);

  // The cloud copy's slot carries the progress; a damaged copy is brought into range.
  GoogleCloudSave* cloud = GoogleCloudSave::instance();
  ASSERT_NE(cloud, nullptr);
  cloud->CaptureLiveState();
  PBGameData copy = GameData::instance->pBGameData;
  ASSERT_TRUE(copy.raceEventProgress.IsObject()) << copy.raceEventProgress.Dump();
  EXPECT_EQ(copy.raceEventProgress.Find("eventId")->AsInt(), 1);
  ASSERT_TRUE(engine::JsonNode::TryParse(R"({"eventId":1,"eventStartTime":)" +
                                             std::to_string(RaceManager::Progress().eventStartTime) +
                                             R"(,"currentRoundIndex":-4,"isTapOnFTUECompleted":true})",
                                         copy.raceEventProgress));
  copy.featureKeys = engine::JsonNode::Object();
  GameData::instance->pBGameData = copy;
  Get<contracts::CloudSave>().WriteCloudPBGameDataToLocal(copy);
  EXPECT_EQ(RaceManager::Progress().currentRoundIndex, 0);
  EXPECT_TRUE(race->isTapOnFTUECompleted());

  // Every member the game asked was answered by the race itself.
  for (const std::string& entry : contracts::DefaultsAnsweredByFeatures())
    EXPECT_NE(contracts::ContractOf(entry), "RaceEvent") << entry;

  UnloadGlobal::ResetAllPlayerPrefData();
  EXPECT_FALSE(events::race::kProgressKey.Has());
}

// A level as the program plays it: with the race's bundle on the device and
// the round announced, the result screen turns a first win's stars into the
// player's fuel, the racers answer in the same run, and a replay of the
// level adds only what it improves on the level's best (1 for a repeated
// three-star win).
TEST_F(RaceWiringTest, TheResultScreenTurnsAWonLevelsNewStarsIntoFuel) {
  ASSERT_TRUE(OnTheCityMap());
  events::race::RaceService* race = Race();
  ASSERT_NE(race, nullptr);
  ASSERT_TRUE(StepUntil([&] { return race->manager().currentState() == RaceEventState::Running; }, 600));
  ASSERT_TRUE(BundleOnTheDevice()) << "the bundle on the device did not open";
  race->manager().StartNextRound();
  ASSERT_TRUE(race->IsActiveAndBundleLoadedAndStarted());

  const autoplay::LevelOutcome won = PlayPastaLevel(5);
  ASSERT_TRUE(won.won()) << autoplay::Describe(won);
  const auto progress = RaceManager::Progress();
  const auto& racers = progress.GetCurrentRound()->participantData;
  EXPECT_EQ(racers[0].score, won.stars) << "a first win's stars are all fuel";
  int answered = 0;
  for (const auto& racer : racers)
    answered += racer.uniqueId != 0 ? racer.raceEventBotScoreProgress.totalScoresDistributed : 0;
  EXPECT_GT(answered, 0) << "the racers answered the player's gain";
  EXPECT_EQ(progress.GetCurrentRound()->roundStatus, RaceEventRoundStatus::Started);

  const autoplay::LevelOutcome again = PlayPastaLevel(5);
  ASSERT_TRUE(again.won()) << autoplay::Describe(again);
  EXPECT_EQ(RaceManager::Progress().GetCurrentRound()->participantData[0].score,
            won.stars + RaceManager::FuelFor(again.stars, won.stars))
      << "a replay adds only what it improves on the level's best";
}

// The round's announcement as a player meets it: with the bundle on the
// device the map raises the announcement and the popup queue opens it by
// itself, which starts the round; the back key closes it to the main screen
// (the info popup over it the first time), and the next presses close the
// info, then the main screen.
TEST_F(RaceWiringTest, TheQueueOpensTheAnnouncementOnTheMapAndTheBackKeyLeadsThroughTheMainScreen) {
  ASSERT_TRUE(OnTheCityMap());
  events::race::RaceService* race = Race();
  ASSERT_NE(race, nullptr);
  ASSERT_TRUE(StepUntil([&] { return race->manager().currentState() == RaceEventState::Running; }, 600));
  race->set_isTapOnFTUECompleted(true);
  ASSERT_TRUE(BundleOnTheDevice());
  // The map's next visit finds the bundle and raises the round's announcement.
  race->manager().OnMapScreen();
  EXPECT_TRUE(PopUpManager::IsRaceEventAnnouncementEnableForUser());
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("RaceContinueButton"); }, 600)) << "no announcement";
  EXPECT_EQ(RaceManager::Progress().GetCurrentRound()->roundStatus, RaceEventRoundStatus::Started);
  EXPECT_FALSE(PopUpManager::IsRaceEventAnnouncementEnableForUser()) << "shown once";
  ASSERT_NE(race->mainScreen(), nullptr) << "made hidden with the automatic popups";
  EXPECT_FALSE(race->mainScreen()->activeSelf()) << "the main screen waits for the announcement to close";

  Back();
  EXPECT_TRUE(StepUntil([] { return !programtest::Shown("RaceContinueButton"); }, 60))
      << "the announcement leaves through its exit";
  ASSERT_NE(race->mainScreen(), nullptr);
  EXPECT_TRUE(race->mainScreen()->activeSelf()) << "a closed announcement leads to the main screen";
  ASSERT_TRUE(programtest::Shown("RaceInfoCloseButton")) << "the first main screen explains the race";
  Back();
  EXPECT_FALSE(programtest::Shown("RaceInfoCloseButton"));
  EXPECT_TRUE(race->mainScreen()->activeSelf()) << "the info over the main screen goes first";
  Back();
  EXPECT_FALSE(race->mainScreen()->activeSelf());
  EXPECT_FALSE(events::race::ui::RaceEventUIManager::Instance().IsAnyPopupActive());
  EXPECT_EQ(programtest::Screen(), StateID::CitySelectionState) << "the map stays";
}

// The race as a player plays it through its screens: the HUD icon opens the
// round's announcement, which leads to the main screen with its track; a won
// level fuels the player's truck past the round's target and the result
// screen shows the fuel cans; back on the map the icon settles the round won,
// the truck drives to the finish and the reward screen opens, whose claim
// pays the first place's reward once; the collect closes it and the main
// screen, and the next round's announcement is due.
TEST_F(RaceWiringTest, TheIconLeadsThroughTheTrackToAWonRoundsRewardPaidOnce) {
  ASSERT_TRUE(OnTheCityMap());
  events::race::RaceService* race = Race();
  ASSERT_NE(race, nullptr);
  ASSERT_TRUE(StepUntil([&] { return race->manager().currentState() == RaceEventState::Running; }, 600));
  ASSERT_TRUE(BundleOnTheDevice());

  ASSERT_TRUE(Tap("RaceEventIcon")) << "the race's icon does not show on the map";
  EXPECT_TRUE(race->isTapOnFTUECompleted()) << "the icon's first tap is its lesson";
  ASSERT_TRUE(Tap("RaceContinueButton")) << "the round's announcement does not open";
  EXPECT_EQ(RaceManager::Progress().GetCurrentRound()->roundStatus, RaceEventRoundStatus::Started);
  ASSERT_TRUE(Tap("RaceInfoCloseButton")) << "the first main screen explains the race";
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("RacePlayButton"); }, 60)) << "no main screen";
  ASSERT_TRUE(programtest::Shown("Lane4")) << "the five lanes";
  const engine::SpritePtr truck = engine::Sprites::Get("RaceTruck_Blue");
  ASSERT_NE(truck, nullptr);
  EXPECT_FALSE(truck->isPlaceholder()) << "the trucks' pictures come with the race's bundle";
  // Play leads to a street where stars are still to be won.
  ASSERT_TRUE(Tap("RacePlayButton"));
  EXPECT_TRUE(CitySelectionState::isPlayButtonClicked);
  EXPECT_FALSE(race->mainScreen()->activeSelf()) << "the main screen makes way for the street's stat screen";

  // One level short of the round's 10 fuel.
  PlayerFuel(9);
  const autoplay::LevelOutcome won = PlayPastaLevel(5);
  ASSERT_TRUE(won.won()) << autoplay::Describe(won);
  auto* cans = engine::FindObjectOfType<events::race::ui::RaceEventFuelCanIcon>();
  ASSERT_NE(cans, nullptr) << "the result screen shows no fuel cans";
  EXPECT_TRUE(cans->gameObject()->activeInHierarchy());
  EXPECT_EQ(cans->fuelCollected->text(), "x" + std::to_string(won.stars));
  EXPECT_EQ(RaceManager::Progress().GetCurrentRound()->participantData[0].score, 10) << "capped at the target";

  ASSERT_TRUE(OnTheCityMap());
  const int coins = GameManagerWallet::TC();
  ASSERT_TRUE(Tap("RaceEventIcon"));
  EXPECT_EQ(RaceManager::Progress().raceEventRoundProgress[0].roundStatus, RaceEventRoundStatus::Completed);
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("RaceRewardClaimButton"); }, 600))
      << "the truck's stop at the finish opens no reward";
  ASSERT_TRUE(Tap("RaceRewardClaimButton"));
  EXPECT_EQ(GameManagerWallet::TC(), coins + 100) << "the first place's 100 coins (\"rg_1\")";
  EXPECT_TRUE(RaceManager::Progress().raceEventRoundProgress[0].isRewardClaimed);
  EXPECT_EQ(RaceManager::Progress().currentRoundIndex, 1);
  ASSERT_TRUE(Tap("RaceRewardClaimButton")) << "collect";
  ASSERT_TRUE(StepUntil([] { return !programtest::Shown("RaceRewardClaimButton"); }, 300));
  EXPECT_FALSE(programtest::Shown("RacePlayButton")) << "the main screen closes with the reward";
  EXPECT_EQ(GameManagerWallet::TC(), coins + 100) << "paid once";

  // The next round's announcement is due in the queue, and the icon opens it.
  EXPECT_TRUE(PopUpManager::IsRaceEventAnnouncementEnableForUser());
  ASSERT_TRUE(Tap("RaceEventIcon"));
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("RaceContinueButton"); }, 60))
      << "the next round's announcement does not open";
  EXPECT_EQ(RaceManager::Progress().GetCurrentRound()->roundId, 2);
}

// The race switched on beside the shipped starter pack, its bundle served by
// the back end, on a back-end clock inside the pack's window.
class RaceBesideTheStarterPackTest : public RaceWiringTest {
 protected:
  RaceBesideTheStarterPackTest() {
    namespace fs = std::filesystem;
    fs::create_directories(data_.path() + "/EventAssets");
    fs::copy(engine::Paths::assetsPath() + "/content/EventAssets/StarterPack",
             data_.path() + "/EventAssets/StarterPack", fs::copy_options::recursive);
    fs::copy(engine::Paths::assetsPath() + "/content/RemoteConfig", data_.path() + "/RemoteConfig",
             fs::copy_options::recursive);
  }
  platform::backend::ModuleSettings BackendModuleSettings() const override {
    return {.nowUnixSeconds = [] { return std::int64_t{1781524800}; }};
  }
  void BeforeTheProgramStarts() override {
    RaceWiringTest::BeforeTheProgramStarts();
    ::setenv(Corvane::Tarvello::AWS::AwsConstants::kBaseUrlVariable, server_->baseUrl().c_str(), 1);
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
    offers::starterpack::StarterPackPopupHandler::ResetForTests();
    // The pack's window is on this back end's clock, not on one an earlier
    // run of the process left.
    LLUtilities::ServerDateTime::ResetForTests();
    Corvane::Engine::Utilities::ServerTime::ResetForTests();
  }
  void TearDown() override {
    RaceWiringTest::TearDown();
    ::unsetenv(Corvane::Tarvello::AWS::AwsConstants::kBaseUrlVariable);
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
    offers::starterpack::StarterPackPopupHandler::ResetForTests();
  }
};

// The starter pack, opened by the popup queue on the map, is still open
// when the race's announcement opens over it: the popup drawn on top takes
// the player's finger and the back key first, and the pack behind is left
// as it was until then.
TEST_F(RaceBesideTheStarterPackTest, APopupOpenedOverTheQueuesStarterPackTakesTheTapAndTheBackKeyFirst) {
  ASSERT_TRUE(OnTheCityMap());
  events::race::RaceService* race = Race();
  ASSERT_NE(race, nullptr);
  ASSERT_TRUE(StepUntil([&] { return race->manager().currentState() == RaceEventState::Running; }, 600));
  ASSERT_TRUE(BundleOnTheDevice());
  race->set_isTapOnFTUECompleted(true);
  const auto frames = [&](int n) {
    for (int k = 0; k < n; ++k) engine_.Step(programtest::kFrame);
  };

  // The queue opens the pack on the run's first visit to the map.
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("StarterPackBG"); }, 3000, 1.0f / 30.0f, true))
      << "the queue opens no starter pack";
  frames(30);
  const auto pointerTap = [&](const char* name) {
    for (const autoplay::Tappable& t : autoplay::VisibleTappables()) {
      if (!t.path.ends_with(name)) continue;
      engine::InputFeed::PointerMove(t.screen.center());
      engine::InputFeed::PointerDown(t.screen.center());
      engine_.Step(programtest::kFrame);
      engine::InputFeed::PointerUp(t.screen.center());
      engine_.Step(programtest::kFrame);
      return true;
    }
    return false;
  };

  const auto firstHitAt = [](const char* name) -> std::string {
    engine::GameObject* go = engine::GameObject::Find(name);
    const std::optional<engine::Rect> box = go ? engine::ui::ScreenRectOf(go) : std::nullopt;
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    if (!box || !events) return "nothing";
    const auto hits = events->RaycastAll(box->center());
    return hits.empty() || !hits.front().gameObject ? "nothing" : readable::PathOf(hits.front().gameObject.get());
  };

  // The finger: the announcement's Continue takes the first tap, and leads
  // on to the race's main screen with its explanation, over the pack still.
  race->ShowPopup(contracts::RaceEventPopup::announcementScreen, nullptr);
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("RaceContinueButton"); }, 120));
  frames(30);
  ASSERT_TRUE(pointerTap("RaceContinueButton"))
      << "Continue does not show uncovered: a tap there reaches " << firstHitAt("RaceContinueButton");
  frames(30);
  EXPECT_FALSE(programtest::Shown("RaceContinueButton")) << "the first tap on Continue did not reach it";
  ASSERT_TRUE(programtest::Shown("StarterPackBG")) << "the tap on Continue reached the pack behind";
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("RaceInfoCloseButton"); }, 120));

  // The back key closes what is drawn on top, one press at a time: the
  // explanation over the pack first; then the pack, drawn over the race's
  // main screen (an event's main screen lies under the offers' popups); then
  // the main screen.
  Back();
  frames(10);
  EXPECT_FALSE(programtest::Shown("RaceInfoCloseButton")) << "the back key left the race's explanation on top open";
  EXPECT_TRUE(programtest::Shown("StarterPackBG")) << "the back key closed the pack behind the race's explanation";
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("RacePlayButton"); }, 60)) << "no main screen";
  EXPECT_TRUE(popups::IsUnderAnotherPopup(engine::GameObject::Find("RacePlayButton")))
      << "the pack is not drawn over the race's main screen: " << firstHitAt("RacePlayButton");
  Back();
  frames(10);
  EXPECT_FALSE(programtest::Shown("StarterPackBG")) << "the back key left the pack on top open";
  EXPECT_TRUE(programtest::Shown("RacePlayButton")) << "the back key closed the main screen behind the pack";
  Back();
  frames(30);
  EXPECT_FALSE(programtest::Shown("RacePlayButton")) << "with nothing over it, the main screen takes the back key";
}

// On the level map, whose back key asks the race before the menus' messages,
// a message opened over the race's main screen is drawn on top: the key
// closes it first, and only the next press the main screen under it.
TEST_F(RaceWiringTest, OnTheLevelMapAMessageOpenedOverTheRacesMainScreenTakesTheBackKeyFirst) {
  ASSERT_TRUE(OnTheCityMap());
  events::race::RaceService* race = Race();
  ASSERT_NE(race, nullptr);
  ASSERT_TRUE(StepUntil([&] { return race->manager().currentState() == RaceEventState::Running; }, 600));
  ASSERT_TRUE(BundleOnTheDevice());
  race->set_isTapOnFTUECompleted(true);
  // What the queue showed on the map is closed first.
  ASSERT_TRUE(StepUntil(
      [this] {
        PopUpManager* queue = PopUpManager::Instance();
        if (queue && queue->isAnyPopupActive) Back();
        return !(queue && queue->isAnyPopupActive) && programtest::Shown("Play_City1");
      },
      900));
  ASSERT_TRUE(Tap("Play_City1"));
  ASSERT_TRUE(Tap("StatPlayButton"));
  ASSERT_TRUE(StepUntil(
      [] { return programtest::Screen() == StateID::LevelSelectionState && !MenuSystem::isBackDisabled; }, 3000));

  race->ShowPopup(contracts::RaceEventPopup::mainScreen, nullptr);
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("RacePlayButton"); }, 120)) << "no main screen";
  // The first opening explains the race over its main screen.
  ASSERT_TRUE(Tap("RaceInfoCloseButton"));
  StepUntil([] { return false; }, 30);
  MainMenuState::instance()->DisplayNotificationPopUp(true, "Title", "A message");
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("NotificationPopUp"); }, 120)) << "no message";
  StepUntil([] { return false; }, 10);
  ASSERT_TRUE(popups::IsUnderAnotherPopup(engine::GameObject::Find("RacePlayButton")))
      << "the message is not drawn over the race's main screen";

  Back();
  StepUntil([] { return false; }, 30);
  EXPECT_FALSE(programtest::Shown("NotificationPopUp")) << "the message on top stays open";
  EXPECT_TRUE(programtest::Shown("RacePlayButton")) << "the main screen under the message took the key";
  Back();
  StepUntil([] { return false; }, 30);
  EXPECT_FALSE(programtest::Shown("RacePlayButton")) << "with nothing over it, the main screen takes the back key";
  EXPECT_EQ(programtest::Screen(), StateID::LevelSelectionState);
}

// The race over two runs of the program on one profile, against the local
// back end whose time service's clock the test moves between the runs.
class RaceJourneyTest : public programtest::ProgramOverRestartsTest {
 protected:
  // The time the game stays closed between the runs: the racers' catch-up
  // covers a day's passing.
  static constexpr std::int64_t kAway = 30 * 60 * 60;

  RaceJourneyTest() : ProgramOverRestartsTest("race-journey", "RaceJourney#1") {}
  void BeforeTheFirstRun(platform::backend::Backend& backend) override {
    platform::backend::remoteconfig::SetValue(backend.database(), "TRV_RaceEvent", RecordSwitchedOn());
  }
  // Through the start-up scenes onto the city map with the race's record read.
  bool OnTheCityMap() {
    return ProgramOverRestartsTest::OnTheCityMap(
        [] { return events::race::RaceEventFirebaseDataHandler::Current().enableFeature; });
  }
  events::race::RaceService* Race() { return dynamic_cast<events::race::RaceService*>(&Get<contracts::RaceEvent>()); }
  bool BundleOnTheDevice() {
    events::race::RaceService* race = Race();
    const std::filesystem::path file = race->bundle().LocalBundlePath();
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::copy_file(
        engine::Paths::assetsPath() + "/content/EventAssets/RaceEvent/Android/V_1.0/raceeventbundle", file,
        std::filesystem::copy_options::overwrite_existing);
    race->bundle().set_LocalBundleVersion(events::race::RaceEventFirebaseDataHandler::Current().bundleVersion);
    race->bundle().TryLoadBundleFromLocal();
    return StepUntil([race] { return race->IsBundleLoaded(); }, 300);
  }
  // A player's finger on the button of that name, where it shows uncovered.
  bool PointerTap(const std::string& name) {
    StepUntil(
        [&name] {
          for (const autoplay::Tappable& t : autoplay::VisibleTappables())
            if (t.path.ends_with(name)) return true;
          return false;
        },
        300);
    for (const autoplay::Tappable& t : autoplay::VisibleTappables()) {
      if (!t.path.ends_with(name)) continue;
      engine::InputFeed::PointerMove(t.screen.center());
      engine::InputFeed::PointerDown(t.screen.center());
      engine_->Step(1.0f / 30.0f);
      engine::InputFeed::PointerUp(t.screen.center());
      engine_->Step(1.0f / 30.0f);
      return true;
    }
    return false;
  }
  autoplay::LevelOutcome PlayPastaLevel(int level) {
    autoplay::PlayOptions options;
    options.frameSeconds = programtest::kFrame;
    options.frame = [&](float& stepped) {
      engine_->Step(programtest::kFrame);
      stepped = programtest::kFrame;
      return true;
    };
    return autoplay::PlayLevel({false, level}, options);
  }
  static int RacersFuel(const events::race::RaceEventRoundProgress& round) {
    int fuel = 0;
    for (const auto& racer : round.participantData) fuel += racer.uniqueId != 0 ? racer.score : 0;
    return fuel;
  }
};

// A player new to the race, at the level that opens it, meets it switched on
// by the served record: the won levels fuel the truck past the round's
// target among the first three, the reward is paid once and the next round
// is announced; a run 30 hours later keeps the race where it was, and the
// racers have driven on for the time the game was closed. No race member
// answers from the contract's defaults on the way.
TEST_F(RaceJourneyTest, WonLevelsWinARoundPaidOnceAndTheRacersCatchUpAfterARestart) {
  contracts::ForgetDefaultsAnswered();
  programtest::ReturningPastaPlayer(4, 5, 6);
  Global::set_IsDemoLevelCompleted(true);
  Global::set_isMissionOnBoardingDone(true);
  Global::set_isAchievementOnBoardingDone(true);
  Global::set_isCollectAllCoinsOnBoardingDone(true);
  ASSERT_TRUE(OnTheCityMap());
  events::race::RaceService* race = Race();
  ASSERT_NE(race, nullptr);
  ASSERT_TRUE(StepUntil([&] { return race->manager().currentState() == RaceEventState::Running; }, 600));
  EXPECT_EQ(RaceManager::Progress().eventId, 1) << "a new player's first race";
  ASSERT_TRUE(BundleOnTheDevice());
  ASSERT_TRUE(Tap("RaceEventIcon"));
  ASSERT_TRUE(Tap("RaceContinueButton")) << "the round's announcement does not open";
  ASSERT_TRUE(Tap("RaceInfoCloseButton"));
  ASSERT_TRUE(Tap("RacePlayButton"));

  // The racers' answers drawn from a seeded source, so the round runs the same each time.
  engine::Random::InitState(5);
  // New levels, one after another, until the round is settled.
  const int target = 10;  // the served first round's
  int level = 5;
  for (; level < 12 && RaceManager::Progress().GetCurrentRound()->participantData[0].score < target; ++level) {
    const autoplay::LevelOutcome won = PlayPastaLevel(level);
    ASSERT_TRUE(won.won()) << "level " << level << ": " << autoplay::Describe(won);
  }
  ASSERT_EQ(RaceManager::Progress().GetCurrentRound()->participantData[0].score, target)
      << "the won levels did not fuel the truck to the round's target";

  // Home from the result screen, to the map.
  ASSERT_TRUE(Tap("HomeButton"));
  ASSERT_TRUE(StepUntil(
      [] { return programtest::Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled; }, 900))
      << "at screen " << static_cast<int>(programtest::Screen());
  race = Race();
  const int coins = GameManagerWallet::TC();
  ASSERT_TRUE(PointerTap("RaceEventIcon"));
  const auto settled = RaceManager::Progress().raceEventRoundProgress[0];
  EXPECT_EQ(settled.roundStatus, RaceEventRoundStatus::Completed);
  const int place = settled.participantData[0].curPosition + 1;
  ASSERT_LE(place, 3) << "the player's truck is not among the first three";
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("RaceRewardClaimButton"); }, 600))
      << "the truck's stop at the finish opens no reward";
  ASSERT_TRUE(Tap("RaceRewardClaimButton"));
  const int paid = GameManagerWallet::TC() - coins;
  EXPECT_GT(paid, 0) << "the place's reward";
  ASSERT_TRUE(Tap("RaceRewardClaimButton")) << "collect";
  ASSERT_TRUE(StepUntil([] { return !programtest::Shown("RaceRewardClaimButton"); }, 300));
  EXPECT_EQ(GameManagerWallet::TC(), coins + paid) << "paid once";
  EXPECT_TRUE(PopUpManager::IsRaceEventAnnouncementEnableForUser());
  ASSERT_TRUE(Tap("RaceEventIcon"));
  ASSERT_TRUE(Tap("RaceContinueButton")) << "the next round's announcement does not open";
  const auto before = RaceManager::Progress();
  ASSERT_EQ(before.currentRoundIndex, 1);
  ASSERT_EQ(before.GetCurrentRound()->roundStatus, RaceEventRoundStatus::Started);
  for (const std::string& entry : contracts::DefaultsAnsweredByFeatures())
    EXPECT_NE(contracts::ContractOf(entry), "RaceEvent") << entry;

  // The game closed; the back end's clock moves on before the next run.
  RestartLater(kAway);
  ASSERT_TRUE(OnTheCityMap());
  race = Race();
  ASSERT_NE(race, nullptr);
  ASSERT_TRUE(StepUntil([&] { return race->manager().currentState() == RaceEventState::Running; }, 600));
  const auto after = RaceManager::Progress();
  EXPECT_EQ(after.eventId, before.eventId) << "the restart started another race";
  EXPECT_EQ(after.currentRoundIndex, 1);
  ASSERT_NE(after.GetCurrentRound(), nullptr);
  EXPECT_TRUE(after.raceEventRoundProgress[0].isRewardClaimed) << "the claim lost by the restart";
  EXPECT_EQ(GameManagerWallet::TC(), coins + paid) << "the reward lost or paid again by the restart";
  EXPECT_GT(RacersFuel(*after.GetCurrentRound()), RacersFuel(*before.GetCurrentRound()))
      << "the racers did not drive on for the time the game was closed";
  for (const std::string& entry : contracts::DefaultsAnsweredByFeatures())
    EXPECT_NE(contracts::ContractOf(entry), "RaceEvent") << entry;
}

class RaceViewsShot : public programtest::EventViewsShot<RaceWiringTest> {
 protected:
  RaceViewsShot() : EventViewsShot("race") {}
};

TEST_P(RaceViewsShot, TheAnnouncementTheLostAndTheEventOverPopups) {
  ASSERT_TRUE(OnTheCityMap());
  events::race::RaceService* race = Race();
  ASSERT_NE(race, nullptr);
  ASSERT_TRUE(StepUntil([&] { return race->manager().currentState() == RaceEventState::Running; }, 600));
  race->set_isTapOnFTUECompleted(true);
  ASSERT_TRUE(BundleOnTheDevice());
  race->ShowPopup(contracts::RaceEventPopup::announcementScreen, nullptr);
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("RaceContinueButton"); }, 60));
  Shoot("announcement");
  // Each popup leaves through its exit before the next screen takes the keys.
  const auto gone = [this] {
    return StepUntil([] { return !programtest::Shown("RaceContinueButton") && !MenuSystem::isBackDisabled; }, 60);
  };
  ASSERT_TRUE(engine::ui::UiDriver::Tap("RaceContinueButton"));
  ASSERT_TRUE(gone());
  ASSERT_TRUE(race->OnBack()) << "the main screen closes";

  race->ShowPopup(contracts::RaceEventPopup::lostScreen, nullptr);
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("RaceContinueButton"); }, 60));
  Shoot("lost");
  ASSERT_TRUE(engine::ui::UiDriver::Tap("RaceContinueButton"));
  ASSERT_TRUE(gone());

  race->ShowPopup(contracts::RaceEventPopup::eventOverScreen, nullptr);
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("RaceContinueButton"); }, 60));
  Shoot("event-over");
  ASSERT_TRUE(engine::ui::UiDriver::Tap("RaceContinueButton"));
  EXPECT_TRUE(gone());
}

TEST_P(RaceViewsShot, TheIconTheMainScreenWithItsTrackAndTheRoundReward) {
  ASSERT_TRUE(OnTheCityMap());
  events::race::RaceService* race = Race();
  ASSERT_NE(race, nullptr);
  ASSERT_TRUE(StepUntil([&] { return race->manager().currentState() == RaceEventState::Running; }, 600));
  ASSERT_TRUE(BundleOnTheDevice());
  race->manager().StartNextRound();
  // Places gained since the track last showed them: the icon's up arrow.
  auto progress = RaceManager::Progress();
  progress.isTapOnFTUECompleted = progress.isInfoShown = true;
  const int fuel[] = {6, 4, 7, 2, 0};
  auto& racers = progress.GetCurrentRound()->participantData;
  for (size_t i = 0; i < racers.size(); ++i) racers[i].score = racers[i].prevScore = fuel[i];
  racers[0].curPosition = 1;
  racers[0].prevPosition = 3;
  RaceManager::SetProgress(progress);
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("PlacesGained"); }, 300)) << "no place arrow";
  Shoot("hud-icon");

  ASSERT_TRUE(engine::ui::UiDriver::Tap("RaceEventIcon"));
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("RacePlayButton"); }, 120));
  Shoot("main-screen");

  // The player's truck at the finish in first place: the round's reward.
  PlayerFuel(10);
  race->manager().SettleCurrentRound();
  race->ShowPopup(contracts::RaceEventPopup::rewardScreen, nullptr);
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("Presentation"); }, 120));
  Shoot("round-reward");
  ASSERT_TRUE(engine::ui::UiDriver::Tap("RaceRewardClaimButton"));
  Shoot("round-reward-claimed");
}

TEST_P(RaceViewsShot, TheResultScreensFuelCans) {
  ASSERT_TRUE(OnTheCityMap());
  events::race::RaceService* race = Race();
  ASSERT_NE(race, nullptr);
  ASSERT_TRUE(StepUntil([&] { return race->manager().currentState() == RaceEventState::Running; }, 600));
  ASSERT_TRUE(BundleOnTheDevice());
  race->manager().StartNextRound();
  const autoplay::LevelOutcome won = PlayPastaLevel(5);
  ASSERT_TRUE(won.won()) << autoplay::Describe(won);
  auto* cans = engine::FindObjectOfType<events::race::ui::RaceEventFuelCanIcon>();
  ASSERT_TRUE(cans && cans->gameObject()->activeInHierarchy()) << "no fuel cans on the result screen";
  // The panel's entry played, its buttons in.
  StepUntil([] { return programtest::Shown("ButtonsParent"); }, 300);
  for (int i = 0; i < 120; ++i) engine_.Step(1.0f / 60.0f);
  Shoot("result-fuel-cans");
}

// A level of a started round whose time runs out: the extra-time offer
// warns that the fuel at stake is lost if the player gives up.
TEST_P(RaceViewsShot, TheExtraTimeOffersFuelAtStake) {
  ASSERT_TRUE(OnTheCityMap());
  events::race::RaceService* race = Race();
  ASSERT_NE(race, nullptr);
  ASSERT_TRUE(StepUntil([&] { return race->manager().currentState() == RaceEventState::Running; }, 600));
  ASSERT_TRUE(BundleOnTheDevice());
  race->manager().StartNextRound();
  PlayerFuel(4);
  // The extra-time offer's record switched on, as the remote configuration stores it.
  Global::CatalogueKey(EtbFirebaseData::kPreferenceKey).SetString(R"({"enableFeature":true})");
  autoplay::PrepareLevel({false, 5});
  engine::SceneManager::LoadScene("City1");
  ASSERT_TRUE(StepUntil(
      [] {
        GameManager* session = GameManager::instance();
        return session && session->gameObject()->activeInHierarchy() && GameManager::canGoInside;
      },
      600))
      << "play did not start on City1";
  for (int i = 0; i < 4; ++i) engine_.Step(programtest::kFrame);
  // The level's time is up on the next frame.
  LevelData::levelTimer = CustomerHandler::instance()->time - 0.5f;
  engine::GameObject* offer = contracts::Get<contracts::ExtraTimeBooster>().boosterMainPopUp();
  ASSERT_TRUE(StepUntil([offer] { return engine::IsAlive(offer) && offer->activeInHierarchy(); }, 60))
      << "a lost level did not offer more time";
  auto* warning = engine::FindObjectOfType<events::race::ui::RaceEventETBQuitHandler>();
  ASSERT_NE(warning, nullptr);
  ASSERT_TRUE(warning->raceEventProgressLostIndicator && warning->raceEventProgressLostIndicator->activeInHierarchy())
      << "the offer does not show the fuel at stake";
  for (int i = 0; i < 60; ++i) engine_.Step(1.0f / 60.0f);
  Shoot("extra-time-fuel-at-stake");
}

INSTANTIATE_TEST_SUITE_P(Screens, RaceViewsShot, programtest::kEventShotSizes, programtest::EventShotName);

}  // namespace
