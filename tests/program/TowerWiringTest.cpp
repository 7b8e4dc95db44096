// The reward tower in the running program. Registered, it is served by its
// one object and, with the authored record (switched off), every caller that
// branches on it finds it off: no tracked attempt, no popup, no notice, the
// back key passed on, nothing saved. Against the local back end, a served
// record that switches it on with today's window reaches the tower's handler
// through the session's registry and the dispatcher; the record reads whole
// against the reward tables the session loaded; the map's screen change
// opens the running phase and raises the entry popup; the free run and a
// first-time win earn the first skillet; the cloud copy carries the records
// through the tower's slots; the notification pass reads its window; and the
// wipe deletes the tower's records. The running tower's journey from the
// popup queue's entry popup up a run to its paid rewards and back through
// the HUD icon. A served record in its announcement phase has the popup
// queue open the announcement on the city map once, and the map's back key
// closes it; the pictures of the tower's popups, run screens and icon.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/StateID.h"
#include "app/popups/PopUp.h"
#include "app/popups/PopUpManager.h"
#include "app/popups/PopupTypes.h"
#include "autoplay/Journey.h"
#include "content/paths/AwsConstants.h"
#include "contracts/All.h"
#include "contracts/Contract.h"
#include "contracts/DefaultsLog.h"
#include "core/net/LLServerDateTime.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/Paths.h"
#include "engine/system/Application.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiModule.h"
#include "events/tower/TowerAnalytics.h"
#include "events/tower/TowerConfig.h"
#include "events/tower/TowerKeys.h"
#include "events/tower/TowerManager.h"
#include "events/tower/TowerService.h"
#include "events/tower/ui/TowerIcon.h"
#include "events/tower/ui/TowerRunViews.h"
#include "events/tower/ui/ZadudUvAruziraUiManager.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"
#include "program/Features.h"
#include "program/ProgramWithBackend.h"
#include "progression/citymap/CitySelectionState.h"
#include "services/cloudsave/snapshot/GoogleCloudSave.h"
#include "state/global/Global.h"
#include "state/reset/UnloadGlobal.h"
#include "state/snapshot/GameData.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

using contracts::Get;
using events::tower::TowerManager;

TEST(TowerContractsTest, TheTowerIsServedByItsOneObjectAndTheAuthoredRecordKeepsItOff) {
  engine::Engine engine;
  program::RegisterFeatures(engine);
  contracts::TowerEvent& tower = Get<contracts::TowerEvent>();
  ASSERT_NE(dynamic_cast<events::tower::TowerService*>(&tower), nullptr);
  tower.UpdateSkilletData(3);
  const struct {
    const char* what;
    bool answer;
  } rows[] = {
      {"tower tracks its attempts", tower.CanTrackTOFAnalytics()},
      {"tower takes the back key", tower.OnBack()},
      {"a tower screen shows", tower.CheckZadudUvAruziraPopup()},
      {"tower notices to schedule", tower.NotificationState().has_value()},
      {"tower game record to copy", tower.ZadudUvAruziraGameData().has_value()},
  };
  for (const auto& row : rows) EXPECT_FALSE(row.answer) << row.what;
  EXPECT_TRUE(tower.GetPopupsForTOF().empty());
  EXPECT_EQ(tower.tofID(), 0);
  EXPECT_FALSE(events::tower::kGameDataKey.Has()) << "a tower switched off writes nothing";
}

// The authored "TRV_ZadudUvAruzira" switched on for everyone, its window
// running from today's midnight (server clock) for two days.
std::string RecordSwitchedOnToday(int announcementHours = 0, int runtimeHours = 48) {
  std::ifstream in(engine::Paths::assetsPath() + "/content/" + platform::backend::remoteconfig::kValuesFile);
  std::stringstream text;
  text << in.rdbuf();
  const nlohmann::json values = nlohmann::json::parse(text.str(), nullptr, false);
  nlohmann::json record = nlohmann::json::parse(values.value("TRV_ZadudUvAruzira", std::string()), nullptr, false);
  const int64_t now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  nlohmann::json& data = record["experimentData"];
  data["enableFeature"] = true;
  data["unlockXP"] = 0;
  data["dayOfWeek"] = events::tower::WeekdayOf(now);
  data["eventStartHour"] = 0;
  data["eventStartMin"] = 0;
  data["announcementCooldown"] = announcementHours;
  data["eventRuntime"] = runtimeHours;
  return record.dump();
}

class TowerWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  TowerWiringTest() : ProgramWithBackendTest("tower-wiring", "TowerWiringPassword#1") {}
  void BeforeTheProgramStarts() override {
    platform::backend::remoteconfig::SetValue(server_->database(), "TRV_ZadudUvAruzira", RecordSwitchedOnToday());
  }
  void SetUp() override {
    ProgramWithBackendTest::SetUp();
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    programtest::ReturningPastaPlayer(4, 5, 6);
    Global::set_IsDemoLevelCompleted(true);
  }
  // The served record with its window moved to the day of the program's
  // server clock (the back end's clock need not be the host's), as a later
  // fetch would serve it, walked by a screen change on the map.
  void WindowOnTheServersDay() {
    ServeTheWindowOnTheServersDay();
    MenuSystem::OnStateChanged(StateID::CitySelectionState);
  }
  static void ServeTheWindowOnTheServersDay() {
    const auto handler = std::dynamic_pointer_cast<events::tower::ZadudUvAruziraFirebaseDataHandler>(
        ::DependencyResolver::Resolve<::ZadudUvAruziraFirebaseDataHandler>());
    ASSERT_NE(handler, nullptr);
    nlohmann::json record = nlohmann::json::parse(handler->FirebaseZadudUvAruziraData());
    record["dayOfWeek"] = events::tower::WeekdayOf(LLUtilities::ServerDateTime::Now().ToUnixTimeSeconds());
    handler->ReceiveRemoteData(record.dump());
  }
  // The tower's shipped bundle as an earlier download left it on the device.
  static void TowerBundleOnTheDevice() {
    auto* tower = dynamic_cast<events::tower::TowerService*>(&Get<contracts::TowerEvent>());
    ASSERT_NE(tower, nullptr);
    const std::filesystem::path file = tower->bundle().LocalBundlePath();
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::copy_file(engine::Paths::assetsPath() + "/content/EventAssets/TOF/Android/V_1.0/tofassetbundle",
                               file, std::filesystem::copy_options::overwrite_existing);
    tower->bundle().set_LocalBundleVersion("V_1.0");
  }
  void Back() {
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    engine_.Step(programtest::kFrame);
    engine::InputFeed::KeyUp(engine::KeyCode::Escape);
    engine_.Step(programtest::kFrame);
  }
  bool OnTheCityMap() {
    if (!ReachTheMenus()) return false;
    return StepUntil(
        [] {
          if (programtest::Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled)
            return events::tower::ZadudUvAruziraFirebaseDataHandler::Current().enableFeature;
          if (programtest::Screen() != StateID::CitySelectionState && programtest::Shown("PlayButton") &&
              !MenuSystem::isBackDisabled)
            engine::ui::UiDriver::Tap("PlayButton");
          return false;
        },
        3000);
  }
};

TEST_F(TowerWiringTest, AServedSwitchOpensTheTowerOnTheMapAndTheGamesCallersReachItsOneObject) {
  contracts::ForgetDefaultsAnswered();
  ASSERT_TRUE(OnTheCityMap());
  auto* tower = dynamic_cast<events::tower::TowerService*>(&Get<contracts::TowerEvent>());
  ASSERT_NE(tower, nullptr);
  const auto handler = std::dynamic_pointer_cast<events::tower::ZadudUvAruziraFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::ZadudUvAruziraFirebaseDataHandler>());
  ASSERT_NE(handler, nullptr) << "the session's start put the tower's handler in the registry";
  EXPECT_EQ(handler->zadudUvAruziraFirebaseData().eventRuntime, 48) << "the served record";
  ASSERT_TRUE(tower->manager().IsEventEnabled()) << "the served record reads whole against the reward tables";

  // The window moved to the day of the program's server clock (the back
  // end's clock need not be the host's), as a later fetch would serve it.
  nlohmann::json record = nlohmann::json::parse(handler->FirebaseZadudUvAruziraData());
  record["dayOfWeek"] = events::tower::WeekdayOf(LLUtilities::ServerDateTime::Now().ToUnixTimeSeconds());
  handler->ReceiveRemoteData(record.dump());
  // A screen change walks the window into its running phase.
  MenuSystem::OnStateChanged(StateID::CitySelectionState);
  EXPECT_EQ(tower->manager().Phase(), events::tower::TowerPhase::Running);
  ASSERT_TRUE(tower->manager().IsEventRunning());
  EXPECT_TRUE(PopUpManager::IsZadudUvAruziraEntryEnabledForUser());
  const std::optional<contracts::TowerNotificationState> notice = tower->NotificationState();
  ASSERT_TRUE(notice.has_value());
  EXPECT_TRUE(notice->isEventRunning);
  EXPECT_EQ(notice->eventRuntimeHours, 48);

  // The free run, then a first-time win through the result screen's caller.
  ASSERT_TRUE(tower->manager().StartRun());
  Global::cityID = 0;
  Global::levelNumber = 30;
  ASSERT_EQ(Global::starsAchievedPerLevel.at(29), 0);
  tower->UpdateSkilletData(2);
  EXPECT_EQ(TowerManager::GameData().skilletCollected, 1);
  EXPECT_EQ(tower->tofID(), 1);
  EXPECT_EQ(tower->GetRequiredSkillet(), 3);
  EXPECT_TRUE(tower->CanTrackTOFAnalytics());

  // The cloud copy's slots carry the records.
  GoogleCloudSave* cloud = GoogleCloudSave::instance();
  ASSERT_NE(cloud, nullptr);
  cloud->CaptureLiveState();
  const PBGameData copy = GameData::instance->pBGameData;
  ASSERT_TRUE(copy.zadudUvAruziraGameData.IsObject()) << copy.zadudUvAruziraGameData.Dump();
  EXPECT_EQ(copy.zadudUvAruziraGameData.Find("skilletCollected")->AsInt(), 1);
  EXPECT_EQ(copy.TOFEventId, 1);

  // The win's level-attempt report, as the analytics routing reads it through the contract.
  const contracts::EventAnalyticsSlots* report = Get<contracts::TowerEvent>().AnalyticsReporter();
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->CustomAttrib1, events::tower::NameOf(contracts::TowerAttemptResult::LevelCleared));
  EXPECT_EQ(report->CustomAttrib4, "1") << "the stage the win counts for";

  // Nothing of the tower answers from the contract's defaults.
  for (const std::string& entry : contracts::DefaultsAnsweredByFeatures())
    EXPECT_NE(contracts::ContractOf(entry), "TowerEvent") << entry;

  UnloadGlobal::ResetAllPlayerPrefData();
  EXPECT_FALSE(events::tower::kGameDataKey.Has());
  EXPECT_FALSE(events::tower::kTimerDataKey.Has());
  EXPECT_FALSE(events::tower::kTofIdKey.Has());
}

// The running tower's journey on the city map: the popup queue opens the
// entry popup, which shows the rules first; Play starts the free run on the
// run's screen (the bundle's file on the device); a reward climbs a stage;
// leaving pays what was gathered into the wallet once; the back key closes
// each tower screen in turn; and the HUD icon opens the entry popup again.
TEST_F(TowerWiringTest, TheQueueOpensTheEntryPopupWhosePlayClimbsARunThatPaysItsRewardsOnce) {
  using events::tower::ui::TowerScreen;
  auto& ui = events::tower::ui::ZadudUvAruziraUiManager::Instance();
  contracts::ForgetDefaultsAnswered();
  ASSERT_TRUE(OnTheCityMap());
  // Every stage's burnt dish is the fourth cloche lifted, so the first pick is a reward.
  const auto handler = std::dynamic_pointer_cast<events::tower::ZadudUvAruziraFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::ZadudUvAruziraFirebaseDataHandler>());
  ASSERT_NE(handler, nullptr);
  nlohmann::json record = nlohmann::json::parse(handler->FirebaseZadudUvAruziraData());
  for (nlohmann::json& stage : record["stageProbabilities"]) stage["stageProbability"].back() = 0;
  handler->ReceiveRemoteData(record.dump());
  TowerBundleOnTheDevice();
  WindowOnTheServersDay();

  ASSERT_TRUE(StepUntil([&] { return ui.IsOpen(TowerScreen::entry); }, 900)) << "the queue opens the entry popup";
  ASSERT_TRUE(StepUntil([&] { return ui.IsOpen(TowerScreen::info); }, 120)) << "the rules show first";
  Back();
  ASSERT_FALSE(ui.IsOpen(TowerScreen::info));
  ASSERT_TRUE(ui.IsOpen(TowerScreen::entry));
  ui.GetPopUpAs<events::tower::ui::EntryPopupScreen>(TowerScreen::entry)->OnPlayTap();
  ASSERT_TRUE(StepUntil([&] { return ui.IsOpen(TowerScreen::mainGameplay); }, 60))
      << "Play starts the free run on the bundle's screens";
  EXPECT_TRUE(dynamic_cast<events::tower::TowerService*>(&Get<contracts::TowerEvent>())->IsTOFAssetLoaded());
  EXPECT_FALSE(ui.IsOpen(TowerScreen::entry));

  auto* run = ui.GetPopUpAs<events::tower::ui::MainGameplayScreen>(TowerScreen::mainGameplay);
  auto* tower = dynamic_cast<events::tower::TowerService*>(&Get<contracts::TowerEvent>());
  ASSERT_TRUE(run && tower);
  run->clochesObjList[0]->OnClocheTap();
  ASSERT_TRUE(StepUntil([&] { return tower->CurrentStageIndex() == 1 && !run->ignoreTap(); }, 900))
      << "a reward climbs a stage";
  const int coins = tower->manager().totalCoinsCollected;
  const int gems = tower->manager().totalGemsCollected;
  ASSERT_GT(coins + gems, 0);
  const int64_t walletCoins = GameManagerWallet::TC();
  const int64_t walletGems = GameManagerWallet::TG();

  // A run showing is an open popup to the queue, which holds its next one
  // (a first visit's Zuze introduction) back.
  EXPECT_FALSE(programtest::Shown("ZuzePopup")) << "nothing of the queue's over the run";
  Back();
  ASSERT_TRUE(ui.IsOpen(TowerScreen::exit)) << "the back key is the run's close";
  Back();
  EXPECT_FALSE(ui.IsOpen(TowerScreen::exit)) << "and the exit popup's stay";
  EXPECT_TRUE(ui.IsOpen(TowerScreen::mainGameplay));
  run->OnCloseTap();
  ui.GetPopUpAs<events::tower::ui::ExitPopupScreen>(TowerScreen::exit)->OnQuitTap();
  ASSERT_TRUE(ui.IsOpen(TowerScreen::quitReward));
  EXPECT_EQ(GameManagerWallet::TC(), walletCoins + coins) << "paid on opening";
  EXPECT_EQ(GameManagerWallet::TG(), walletGems + gems);
  Back();
  ASSERT_TRUE(StepUntil([&] { return !ui.IsOpen(TowerScreen::mainGameplay); }, 300)) << "the popup leaves with the run";
  EXPECT_FALSE(ui.IsOpen(TowerScreen::quitReward));
  EXPECT_EQ(GameManagerWallet::TC(), walletCoins + coins) << "paid once";
  EXPECT_TRUE(tower->manager().CollectRunRewards().empty());
  EXPECT_FALSE(Get<contracts::TowerEvent>().CheckZadudUvAruziraPopup());

  // The way back in: the icon in the events' column opens the entry popup,
  // and the back key closes it.
  if (StepUntil([] { return programtest::Shown("ZuzePopup"); }, 60)) {
    ASSERT_TRUE(engine::ui::UiDriver::Tap("ZuzePopup/Panel/OkButton"));
  }
  auto* icon = events::tower::ui::ZadudUvAruziraIconHandler::Instance();
  ASSERT_NE(icon, nullptr);
  ASSERT_TRUE(StepUntil([&] { return icon->tofIconObj && icon->tofIconObj->activeInHierarchy(); }, 180));
  icon->tofIconObj->GetComponent<events::tower::ui::ZadudUvAruziraIcon>()->OnIconTap();
  EXPECT_TRUE(ui.IsOpen(TowerScreen::entry));
  Back();
  EXPECT_FALSE(ui.IsOpen(TowerScreen::entry));

  for (const std::string& entry : contracts::DefaultsAnsweredByFeatures())
    EXPECT_NE(contracts::ContractOf(entry), "TowerEvent") << entry;
}

// The bot's journey with the tower served on: the queue's entry popup gets
// its turn on the city map before the bot goes to the street, the bot plays
// its free run's Play, steps out of the run with the back key and closes the
// popup, then wins the street's next open level as it would without the tower.
TEST_F(TowerWiringTest, TheBotsJourneyWaitsForTheEntryPopupAnswersItAndStillPlaysItsLevel) {
  TowerBundleOnTheDevice();
  std::vector<std::string> lines;
  bool entryOpened = false;
  bool runOpened = false;
  PopUp::popupOpened.Add(
      [&](PopupItemList kind) { entryOpened = entryOpened || kind == PopupItemList::ZadudUvAruziraEntry; });
  autoplay::JourneyOptions journey;
  journey.frame = [this, &runOpened](float& stepped) {
    runOpened = runOpened || events::tower::ui::ZadudUvAruziraUiManager::Instance().IsOpen(
                                 events::tower::ui::TowerScreen::mainGameplay);
    return StepFrame(stepped);
  };
  // Once the menus are up, the window served on the server clock's day: the
  // screen change to the city map walks it into its running phase.
  bool served = false;
  journey.print = [&](const std::string& line) {
    lines.push_back(line);
    if (!served && line.rfind("stop main menu", 0) == 0) {
      served = true;
      ServeTheWindowOnTheServersDay();
    }
  };
  const autoplay::JourneyOutcome outcome = autoplay::PlayJourney(journey);
  std::string printed;
  for (const std::string& line : lines) printed += line + "\n";
  ASSERT_TRUE(outcome.won()) << outcome.failure << "\n" << printed;
  EXPECT_TRUE(entryOpened) << "the queue gave the entry popup its turn\n" << printed;
  EXPECT_TRUE(outcome.tower.entryShown) << printed;
  EXPECT_TRUE(outcome.tower.played) << "the free run's Play started the run\n" << printed;
  EXPECT_TRUE(runOpened) << printed;
  EXPECT_TRUE(outcome.tower.runLeft) << printed;
  EXPECT_TRUE(outcome.tower.closed) << printed;
  EXPECT_FALSE(
      events::tower::ui::ZadudUvAruziraUiManager::Instance().IsOpen(events::tower::ui::TowerScreen::mainGameplay));
  ASSERT_FALSE(outcome.levels.empty()) << printed;
  EXPECT_EQ(outcome.levels.back().level.level, 5) << "the street's next open level\n" << printed;
  EXPECT_GE(outcome.levels.back().stars, 1) << printed;
}

// A street's screen brings the tower's bundle in before it opens: the
// bundle comes from the back end behind the tower's download popup. When the
// back end has no bundle, the download popup stays up and the player's back
// key closes it; the street's screen then opens all the same.
class TowerStreetScreenTest : public TowerWiringTest {
 protected:
  void TearDown() override {
    TowerWiringTest::TearDown();
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
  }
  // On the city map with the tower switched on, its bundle not on the
  // device, and the content served by the test's back end.
  void SetUp() override {
    TowerWiringTest::SetUp();
    Corvane::Tarvello::AWS::AwsConstants::SetBaseUrlForTests(server_->baseUrl());
    ASSERT_TRUE(OnTheCityMap());
    PopUpManager::set_IsZadudUvAruziraEntryEnabledForUser(false);
    tower_ = dynamic_cast<events::tower::TowerService*>(&Get<contracts::TowerEvent>());
    ASSERT_NE(tower_, nullptr);
    ASSERT_FALSE(tower_->IsTOFAssetLoaded());
    city_ = CitySelectionState::instance();
    ASSERT_NE(city_, nullptr);
    ASSERT_TRUE(StepUntil([] { return !MenuSystem::isBackDisabled && programtest::Shown("Play_City1"); }, 300));
  }
  bool StreetScreenShown() const { return city_->stats.statScreen && city_->stats.statScreen->activeInHierarchy(); }
  static bool DownloadPopupOpen() {
    return events::tower::ui::ZadudUvAruziraUiManager::Instance().IsOpen(events::tower::ui::TowerScreen::downloadPopup);
  }

  events::tower::TowerService* tower_ = nullptr;
  CitySelectionState* city_ = nullptr;
};

TEST_F(TowerStreetScreenTest, TheStreetsScreenOpensOnceTheTowersBundleCameFromTheBackEnd) {
  const std::string served = data_.path() + "/EventAssets/TOF";
  std::filesystem::create_directories(served);
  std::filesystem::copy(engine::Paths::assetsPath() + "/content/EventAssets/TOF", served,
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  ASSERT_TRUE(engine::ui::UiDriver::Tap("Play_City1"));
  ASSERT_TRUE(StepUntil([&] { return StreetScreenShown(); }, 900)) << "the street's screen after the download";
  EXPECT_TRUE(tower_->IsTOFAssetLoaded()) << "the bundle came before the street's screen";
  EXPECT_FALSE(DownloadPopupOpen());
}

TEST_F(TowerStreetScreenTest, ABundleThatCannotComeKeepsTheStreetsScreenOnlyUntilTheBackKeyClosesTheDownload) {
  ASSERT_TRUE(engine::ui::UiDriver::Tap("Play_City1"));
  ASSERT_TRUE(StepUntil([] { return DownloadPopupOpen(); }, 120)) << "the tower's download popup";
  StepUntil([] { return false; }, 60);
  EXPECT_TRUE(DownloadPopupOpen()) << "a failed download leaves the popup up";
  EXPECT_FALSE(StreetScreenShown()) << "the street's screen waits for the bundle";
  Back();
  EXPECT_FALSE(DownloadPopupOpen()) << "the back key closes the download first";
  ASSERT_TRUE(StepUntil([&] { return StreetScreenShown(); }, 60)) << "the street's screen opens without the bundle";
  EXPECT_FALSE(tower_->IsTOFAssetLoaded());
}

// The tower announced: a served record whose window is in its announcement
// phase (five days of it from today's midnight, then a day's run).
class TowerAnnouncedTest : public TowerWiringTest {
 protected:
  void BeforeTheProgramStarts() override {
    platform::backend::remoteconfig::SetValue(server_->database(), "TRV_ZadudUvAruzira",
                                              RecordSwitchedOnToday(120, 24));
  }
  static events::tower::ui::ZadudUvAruziraUiManager& Ui() {
    return events::tower::ui::ZadudUvAruziraUiManager::Instance();
  }
};

TEST_F(TowerAnnouncedTest, TheQueueOpensTheAnnouncementOnTheCityMapOnceAndTheBackKeyClosesIt) {
  using events::tower::ui::TowerScreen;
  ASSERT_TRUE(OnTheCityMap());
  auto* tower = dynamic_cast<events::tower::TowerService*>(&Get<contracts::TowerEvent>());
  ASSERT_NE(tower, nullptr);
  WindowOnTheServersDay();
  ASSERT_EQ(tower->manager().Phase(), events::tower::TowerPhase::Announcement);
  ASSERT_TRUE(StepUntil([] { return Ui().IsOpen(TowerScreen::announcement); }, 600))
      << "the queue did not open the announcement";
  EXPECT_FALSE(PopUpManager::IsZadudUvAruziraAnnouncementEnabledForUser()) << "shown once";
  EXPECT_TRUE(tower->CheckZadudUvAruziraPopup());
  EXPECT_TRUE(programtest::Shown("Timer")) << "the countdown to the run";

  Back();
  EXPECT_FALSE(Ui().IsOpen(TowerScreen::announcement)) << "the city map's back key reached the tower";
  EXPECT_FALSE(tower->CheckZadudUvAruziraPopup());
  EXPECT_EQ(programtest::Screen(), StateID::CitySelectionState) << "and went no further";
  MenuSystem::OnStateChanged(StateID::CitySelectionState);
  for (int i = 0; i < 120; ++i) engine_.Step(programtest::kFrame);
  EXPECT_FALSE(Ui().IsOpen(TowerScreen::announcement)) << "once per announcement phase";
}

struct TowerShot {
  int width;
  int height;
  const char* size;
  const char* language;
};

std::string TowerShotName(const TowerShot& s) { return std::string(s.size) + "_" + s.language; }

// The pictures of the tower's screens over the program at one size and
// language, on the phase `Base` serves.
template <class Base>
class ShotsOf : public Base, public ::testing::WithParamInterface<TowerShot> {
 protected:
  void SetUp() override {
    Base::SetUp();
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    folder_ = keep && *keep ? keep : this->data_.path() + "/shots";
    std::filesystem::create_directories(folder_);
    Global::set_oldLanguageSelected(GetParam().language);
    Localization::set_language(GetParam().language);
  }
  void TearDown() override {
    Base::TearDown();
    Localization::set_language("English");
  }
  // The picture of the screen as it is, kept as tower-<view>_<size>_<language>.png.
  void Shoot(const std::string& view) {
    for (int i = 0; i < 3; ++i) this->engine_.Step(1.0f / 60.0f);
    engine::ui::UiModule::UpdateLayout();
    const std::string path = folder_ + "/tower-" + view + "_" + TowerShotName(GetParam()) + ".png";
    ASSERT_TRUE(engine::Screenshot::Capture(path)) << path;
    engine::Image shot;
    ASSERT_TRUE(engine::Image::LoadPng(path, shot)) << path;
    EXPECT_EQ(shot.width(), GetParam().width);
    EXPECT_EQ(shot.height(), GetParam().height);
  }
  std::string folder_;
};

class TowerViewsShot : public ShotsOf<TowerAnnouncedTest> {};
class TowerRunShot : public ShotsOf<TowerWiringTest> {};

TEST_P(TowerViewsShot, TheAnnouncementTheLockedPopupAndBothPagesOfTheRules) {
  using events::tower::ui::TowerScreen;
  ASSERT_TRUE(OnTheCityMap());
  WindowOnTheServersDay();
  ASSERT_TRUE(StepUntil([] { return Ui().IsOpen(TowerScreen::announcement); }, 600));
  Shoot("announcement");
  Back();
  ASSERT_FALSE(Ui().IsOpen(TowerScreen::announcement)) << "the back key closes the announcement";
  // The queue's next popup, a first visit's Zuze introduction, closed by the player.
  if (StepUntil([] { return programtest::Shown("ZuzePopup"); }, 60)) {
    ASSERT_TRUE(engine::ui::UiDriver::Tap("ZuzePopup/Panel/OkButton"));
  }
  Ui().OpenEventLockedPopupScreen();
  Shoot("locked");
  Back();
  ASSERT_FALSE(Ui().IsOpen(TowerScreen::locked));
  Ui().OpenInfoPopupScreen(0);
  for (int i = 0; i < 90; ++i) engine_.Step(programtest::kFrame);
  Shoot("rules-1");
  ASSERT_TRUE(engine::ui::UiDriver::Tap("NextPage"));
  Shoot("rules-2");
  Back();
  EXPECT_FALSE(Get<contracts::TowerEvent>().CheckZadudUvAruziraPopup());
}

TEST_P(TowerRunShot, TheIconTheEntryPopupTheRunAndItsBurntExitAndRewardPopups) {
  using events::tower::ui::TowerScreen;
  auto& ui = events::tower::ui::ZadudUvAruziraUiManager::Instance();
  ASSERT_TRUE(OnTheCityMap());
  TowerBundleOnTheDevice();
  WindowOnTheServersDay();
  ASSERT_TRUE(StepUntil([&] { return ui.IsOpen(TowerScreen::entry); }, 900));
  ASSERT_TRUE(StepUntil([&] { return ui.IsOpen(TowerScreen::info); }, 120));
  Back();
  Shoot("entry");
  ui.GetPopUpAs<events::tower::ui::EntryPopupScreen>(TowerScreen::entry)->OnPlayTap();
  ASSERT_TRUE(StepUntil([&] { return ui.IsOpen(TowerScreen::mainGameplay); }, 60));
  Shoot("run");
  auto* run = ui.GetPopUpAs<events::tower::ui::MainGameplayScreen>(TowerScreen::mainGameplay);
  auto* tower = dynamic_cast<events::tower::TowerService*>(&Get<contracts::TowerEvent>());
  ASSERT_TRUE(run && tower);
  // Every cloche lifted: the pick, then what the others hid.
  run->clochesObjList[1]->OnClocheTap();
  for (int i = 0; i < 60 * 5; ++i) engine_.Step(programtest::kFrame);
  if (ui.IsOpen(TowerScreen::burnt)) {
    Shoot("burnt");
    ui.GetPopUpAs<events::tower::ui::BurntPopupScreen>(TowerScreen::burnt)->OnContinueTap();
    run->clochesObjList[2]->OnClocheTap();
    for (int i = 0; i < 60 * 5; ++i) engine_.Step(programtest::kFrame);
  }
  Shoot("run-lifted");
  ASSERT_TRUE(StepUntil([&] { return !run->ignoreTap(); }, 600));
  run->OnCollectTap();
  Shoot("collect");
  Back();
  run->OnCloseTap();
  Shoot("exit");
  ui.GetPopUpAs<events::tower::ui::ExitPopupScreen>(TowerScreen::exit)->OnQuitTap();
  Shoot("quit-reward");
  Back();
  ASSERT_TRUE(StepUntil([&] { return !ui.IsOpen(TowerScreen::mainGameplay); }, 300));
  ui.OpenMainGameplayScreen();
  ui.OpenRewardPopupScreen();
  Shoot("grand-reward");
  Back();
  ASSERT_TRUE(StepUntil([&] { return !ui.IsOpen(TowerScreen::mainGameplay); }, 300));

  // The queue's next popup, a first visit's Zuze introduction, closed by the player.
  if (StepUntil([] { return programtest::Shown("ZuzePopup"); }, 60)) {
    ASSERT_TRUE(engine::ui::UiDriver::Tap("ZuzePopup/Panel/OkButton"));
  }
  // The icon in the events' column of the map's HUD.
  auto* handler = events::tower::ui::ZadudUvAruziraIconHandler::Instance();
  ASSERT_NE(handler, nullptr);
  ASSERT_TRUE(StepUntil([&] { return handler->tofIconObj && handler->tofIconObj->activeInHierarchy(); }, 180))
      << "the icon shows while the tower runs";
  Shoot("icon");
  handler->tofIconObj->GetComponent<events::tower::ui::ZadudUvAruziraIcon>()->OnIconTap();
  EXPECT_TRUE(ui.IsOpen(TowerScreen::entry)) << "the icon's tap opens the entry popup";
  Back();
  EXPECT_FALSE(Get<contracts::TowerEvent>().CheckZadudUvAruziraPopup());
}

INSTANTIATE_TEST_SUITE_P(Screens, TowerViewsShot,
                         ::testing::Values(TowerShot{1280, 720, "1280x720", "English"},
                                           TowerShot{600, 800, "600x800", "English"},
                                           TowerShot{1280, 720, "1280x720", "Arabic"}),
                         [](const ::testing::TestParamInfo<TowerShot>& p) { return TowerShotName(p.param); });
INSTANTIATE_TEST_SUITE_P(Screens, TowerRunShot,
                         ::testing::Values(TowerShot{1280, 720, "1280x720", "English"},
                                           TowerShot{600, 800, "600x800", "English"},
                                           TowerShot{1280, 720, "1280x720", "Arabic"}),
                         [](const ::testing::TestParamInfo<TowerShot>& p) { return TowerShotName(p.param); });

}  // namespace
