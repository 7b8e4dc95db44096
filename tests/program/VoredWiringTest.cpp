// The delivery event in the running program. Registered, it is served by its
// one object and, with the authored record (switched off), every caller finds
// it locked: no day, no popup, no back key taken, nothing written. Against the
// local back end, a served record that switches it on (milestones naming the
// reward tables' ids) reaches the event's handler through the session's
// registry and the dispatcher; entering the city map opens the player's first
// day with its first order; an order's delivery pays its reward and its
// milestone's through the program's reward model once, on the next map
// entry; the cloud copy carries the day through the event's slot; nothing of
// the event answers from the contract's defaults; the wipe deletes the
// player's day; a player who leaves the game while an order is being
// prepared finds its reminder on the phone, and one shown while the game
// runs is logged with its id; the event's screens wait for
// its bundle, all but the download popup, which the city map's back key
// closes; and the player taps the event's HUD icon, goes through the
// announcement and the info screen to the main screen, where the order is
// prepared and, once the server's clock passes its preparation, delivered,
// with its reward paid on its reward screen, the bar of the day's smileys
// filled and the milestone's paid on its own screen, each once; the
// delivery screen's doubling ad, watched through the placeholder ad screen,
// pays twice only when the back end granted it; and a delivery claimed on
// its screen is paid exactly once whether the game is killed just before the
// claim or just after it; deliveries waiting in a cloud copy come with it to
// another device and are paid there once; and over runs of the program, an
// order accepted before the game is closed is prepared while it is closed,
// delivered on return and paid once.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/adsheet/AdSheet.h"
#include "app/announcement/ZuzePopupManager.h"
#include "app/localisation/Localization.h"
#include "app/popups/PopUp.h"
#include "app/popups/PopUpManager.h"
#include "app/popups/PopupTypes.h"
#include "contracts/All.h"
#include "contracts/Contract.h"
#include "contracts/DefaultsLog.h"
#include "core/crypto/CipherSettings.h"
#include "core/net/LLServerDateTime.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiModule.h"
#include "events/vored/VoredConfig.h"
#include "events/vored/VoredKeys.h"
#include "events/vored/VoredProgress.h"
#include "events/vored/VoredService.h"
#include "events/vored/ui/VoredEventRewards.h"
#include "events/vored/ui/VoredEventScreens.h"
#include "events/vored/ui/VoredEventUiManager.h"
#include "platform/android/AndroidPlatform.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"
#include "program/EventViewsShot.h"
#include "program/Features.h"
#include "program/HeadlessProgram.h"
#include "program/ProfileFolder.h"
#include "program/ProgramOverRestarts.h"
#include "program/ProgramWithBackend.h"
#include "services/ads/manager/AdManager.h"
#include "services/ads/revenue/AdRevenue.h"
#include "services/ads/rewarded/RewardedAds.h"
#include "services/cloudsave/snapshot/GoogleCloudSave.h"
#include "services/session/SessionHandler.h"
#include "state/reset/UnloadGlobal.h"
#include "state/snapshot/GameData.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/TempFolder.h"

namespace voredwiring {
namespace {

using contracts::Get;
using events::vored::VoredEventState;
using events::vored::VoredGamePlayState;
using events::vored::VoredProgress::Progress;

TEST(VoredContractsTest, TheDeliveryEventIsServedByItsOneObjectAndTheAuthoredRecordKeepsItLocked) {
  engine::Engine engine;
  program::RegisterFeatures(engine);
  contracts::VoredEvent& delivery = Get<contracts::VoredEvent>();
  auto* service = dynamic_cast<events::vored::VoredService*>(&delivery);
  ASSERT_NE(service, nullptr);
  delivery.StartProcess();
  delivery.StartDeliveryEvent();
  EXPECT_EQ(service->manager().currentState(), VoredEventState::LockedState);
  EXPECT_FALSE(service->manager().IsEventActive());
  EXPECT_TRUE(delivery.GetPopUpForAutoPopup().empty());
  EXPECT_FALSE(delivery.OnBack());
  EXPECT_FALSE(events::vored::kProgressKey.Has()) << "a locked event writes nothing";
  EXPECT_EQ(delivery.VoredEventProgressionData(), std::nullopt);
}

// The authored "TRV_VoredEvent" switched on, with every weekday's milestones at
// 5 and 10 smileys naming the reward tables' ids, as live operations serve it.
std::string AuthoredRecordSwitchedOn() {
  std::ifstream in(engine::Paths::assetsPath() + "/content/" + platform::backend::remoteconfig::kValuesFile);
  std::stringstream text;
  text << in.rdbuf();
  const nlohmann::json values = nlohmann::json::parse(text.str(), nullptr, false);
  nlohmann::json record = nlohmann::json::parse(values.value("TRV_VoredEvent", std::string()), nullptr, false);
  nlohmann::json& data = record["experimentData"];
  data["enableFeature"] = true;
  data["enableNotification"] = true;
  data["voredEventSmileyReductionData"] = nlohmann::json::parse(
      R"([{"minThreshold":80,"smileyToGive":5},{"minThreshold":50,"smileyToGive":4},{"minThreshold":0,"smileyToGive":3}])");
  data["voredEventData"] = nlohmann::json::array();
  for (int day = 0; day < 7; ++day)
    data["voredEventData"].push_back(
        {{"eventActiveDay", day},
         {"voredEventMilestoneData",
          nlohmann::json::parse(
              R"([{"mileStoneNum":5,"mileStoneReward":"rg_3"},{"mileStoneNum":10,"mileStoneReward":"gp_3"}])")}});
  return record.dump();
}

bool Open(contracts::VoredEventPopup kind) { return events::vored::ui::VoredEventUiManager::Instance().IsOpen(kind); }

// The event's bundle in place at its version, as an earlier download left it.
bool CopyTheBundleToTheDevice(events::vored::VoredService& delivery) {
  const std::filesystem::path file = delivery.bundle().LocalBundlePath();
  std::filesystem::create_directories(file.parent_path());
  std::filesystem::copy_file(
      engine::Paths::assetsPath() + "/content/EventAssets/VoredEvent/Android/V_1.0/ziggyeventbundle", file,
      std::filesystem::copy_options::overwrite_existing);
  delivery.bundle().set_LocalBundleVersion(events::vored::VoredEventFirebaseDataHandler::Current().bundleVersion);
  delivery.bundle().TryLoadBundleFromLocal();
  return delivery.IsBundleLoaded();
}

class VoredWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  explicit VoredWiringTest(std::map<std::string, std::string> env = {})
      : ProgramWithBackendTest("vored-wiring", "VoredWiringPassword#1", std::move(env)) {}
  void BeforeTheProgramStarts() override {
    platform::backend::remoteconfig::SetValue(server_->database(), "TRV_VoredEvent", AuthoredRecordSwitchedOn());
  }
  void SetUp() override {
    ProgramWithBackendTest::SetUp();
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    programtest::ReturningPastaPlayer(4, 5, 6);
    Global::set_IsDemoLevelCompleted(true);
    // A player who has met the Zuze introduction: the map's entry queues
    // none.
    if (auto zuze = Corvane::Tarvello::ZuzePopup::ZuzePopupDependencies::ZuzePopupManager()) zuze->SetZuzePopupShown();
  }
  void TearDown() override {
    SessionHandler::isServerTimeFetched = false;
    // A test that moved the server's clock leaves the next one its own.
    LLUtilities::ServerDateTime::ResetForTests();
    ProgramWithBackendTest::TearDown();
  }
  // The event's bundle in place at its version, as an earlier download left it.
  bool TheBundleIsOnTheDevice(events::vored::VoredService& delivery) {
    CopyTheBundleToTheDevice(delivery);
    return StepUntil([&] { return delivery.IsBundleLoaded(); }, 300);
  }
  // A reward screen's claim without the ad, shown two seconds in.
  bool ClaimWithoutTheAd() { return TapWhenShown("VoredNotNowButton"); }

  bool TapWhenShown(const char* name) {
    return StepUntil([name] { return programtest::Shown(name); }, 240) && engine::ui::UiDriver::Tap(name);
  }
  // Through the menus' play button onto the city map, with the served record in.
  bool OnTheCityMap() {
    if (!ReachTheMenus()) return false;
    return StepUntil(
        [] {
          if (programtest::Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled)
            return events::vored::VoredEventFirebaseDataHandler::Current().enableFeature;
          if (programtest::Screen() != StateID::CitySelectionState && programtest::Shown("PlayButton") &&
              !MenuSystem::isBackDisabled)
            engine::ui::UiDriver::Tap("PlayButton");
          return false;
        },
        3000);
  }
  // Onto the city map with the served record in, until the player's day runs.
  events::vored::VoredService* TheDayRunsOnTheMap() {
    EXPECT_TRUE(OnTheCityMap());
    auto* delivery = dynamic_cast<events::vored::VoredService*>(&Get<contracts::VoredEvent>());
    EXPECT_NE(delivery, nullptr);
    if (!delivery) return nullptr;
    const auto handler = std::dynamic_pointer_cast<events::vored::VoredEventFirebaseDataHandler>(
        ::DependencyResolver::Resolve<::VoredEventFirebaseDataHandler>());
    EXPECT_NE(handler, nullptr) << "the session's start put the event's handler in the registry";
    if (handler) {
      EXPECT_EQ(handler->voredEventFirebaseData().voredEventData.size(), 7u) << "the served record reached it";
    }

    // The event waits for this run's server time; the session's reply is stood
    // in, as the other wiring tests on the map do.
    SessionHandler::isServerTimeFetched = true;
    EXPECT_TRUE(StepUntil(
        [&] {
          if (delivery->manager().IsEventActive()) return true;
          Get<contracts::VoredEvent>().StartProcess();
          return false;
        },
        5000))
        << "the event's state: "
        << static_cast<int>(delivery->manager().currentState().value_or(VoredEventState::LockedState))
        << ", the server's time known: " << Get<contracts::Session>().isServerTimeFetched();
    return delivery;
  }
};

TEST_F(VoredWiringTest, AServedSwitchOpensTheDayOnTheMapAndADeliveryIsPaidOnceThroughTheRewardModel) {
  contracts::ForgetDefaultsAnswered();
  events::vored::VoredService* delivery = nullptr;
  ASSERT_NO_FATAL_FAILURE(delivery = TheDayRunsOnTheMap());
  EXPECT_EQ(Progress().orderId, 1);
  EXPECT_EQ(Progress().currentState, VoredGamePlayState::OrderReceivedState);
  ASSERT_NE(delivery->AnalyticsReporter(), nullptr);
  EXPECT_EQ(delivery->AnalyticsReporter()->CustomAttrib3, "order_received");

  // A delivery of 5 smileys: its reward and the milestone's, paid on the next
  // evaluation through the program's reward model, once.
  const int32_t coins = GameManagerWallet::TC();
  const int32_t gems = GameManagerWallet::TG();
  delivery->manager().SetRewardsAndSmiley(5, 3);
  Get<contracts::VoredEvent>().StartDeliveryEvent();
  EXPECT_EQ(GameManagerWallet::TC(), coins + 100);
  EXPECT_EQ(GameManagerWallet::TG(), gems + 5);
  Get<contracts::VoredEvent>().StartProcess();
  EXPECT_EQ(GameManagerWallet::TC(), coins + 100) << "nothing is paid twice";

  // The cloud copy's slot carries the day.
  GoogleCloudSave* cloud = GoogleCloudSave::instance();
  ASSERT_NE(cloud, nullptr);
  cloud->CaptureLiveState();
  const PBGameData copy = GameData::instance->pBGameData;
  ASSERT_TRUE(copy.voredEventProgressionData.IsObject()) << copy.voredEventProgressionData.Dump();
  EXPECT_EQ(copy.voredEventProgressionData.Find("currentMileStoneNum")->AsInt(), 5);

  // Nothing of the event answers from the contract's defaults any more.
  for (const std::string& entry : contracts::DefaultsAnsweredByFeatures())
    EXPECT_NE(contracts::ContractOf(entry), "VoredEvent") << entry;

  UnloadGlobal::ResetAllPlayerPrefData();
  EXPECT_FALSE(events::vored::kProgressKey.Has()) << "the wipe deletes the player's day";
}

TEST_F(VoredWiringTest, LeavingTheGameDuringAPreparationLeavesTheOrderReadyReminderOnThePhone) {
  events::vored::VoredService* delivery = nullptr;
  ASSERT_NO_FATAL_FAILURE(delivery = TheDayRunsOnTheMap());
  delivery->manager().CheckAndMoveToNextGameplayState(VoredGamePlayState::OrderReceivedState);
  ASSERT_EQ(Progress().currentState, VoredGamePlayState::PreparationState);
  auto* phone = dynamic_cast<platform::DesktopAndroidPlatform*>(engine_.FindService<platform::AndroidPlatform>());
  ASSERT_NE(phone, nullptr) << "the desktop stands in for the phone";

  engine_.SetPaused(true);
  ASSERT_TRUE(phone->scheduled().count(5002)) << "the prepared order's reminder";
  const int64_t inSeconds = (phone->scheduled().at(5002).fireTimeUnixMs - engine_.clock().UtcNowUnixMs()) / 1000;
  EXPECT_NEAR(static_cast<double>(inSeconds), 10 * 60, 5) << "when the preparation ends";
  EXPECT_FALSE(phone->scheduled().count(5001) || phone->scheduled().count(5003)) << "one reminder, the step's";
  engine_.SetPaused(false);
  EXPECT_FALSE(phone->scheduled().count(5002)) << "coming back clears it with the others";
}

// A reminder the phone shows while the game runs is logged with its id.
TEST_F(VoredWiringTest, AReminderShownWhileTheGameRunsIsLoggedWithItsId) {
  ASSERT_NO_FATAL_FAILURE(TheDayRunsOnTheMap());
  auto* phone = dynamic_cast<platform::DesktopAndroidPlatform*>(engine_.FindService<platform::AndroidPlatform>());
  ASSERT_NE(phone, nullptr) << "the desktop stands in for the phone";
  engine::LogCapture log;
  platform::LocalNotification ready;
  ready.id = 5002;
  ready.title = "ready";
  ready.fireTimeUnixMs = engine_.clock().UtcNowUnixMs() + 1000;
  phone->SendNotification(ready);
  EXPECT_TRUE(StepUntil([&] { return phone->delivered().count(5002) > 0; }, 120));
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "Received notification with ID: 5002"));
}

// The day running on the map before the event's bundle is on the device:
// the queue's screens wait for the bundle's hand-over, and the wait is not
// reported as a screen that failed to be made.
TEST_F(VoredWiringTest, BeforeItsBundleComesTheEventsEntryReportsNoScreenAsMissing) {
  engine::LogCapture log;
  events::vored::VoredService* delivery = nullptr;
  ASSERT_NO_FATAL_FAILURE(delivery = TheDayRunsOnTheMap());
  ASSERT_FALSE(delivery->IsBundleLoaded());
  delivery->CheckForEventPopup();
  StepUntil([] { return false; }, 30);
  EXPECT_FALSE(log.Contains(engine::LogType::Error, "popup is not assigned properly"))
      << "the announcement waiting for its bundle was logged as an error";
}

TEST_F(VoredWiringTest, TheEventsScreensWaitForItsBundleAndTheCityMapsBackKeyClosesTheDownloadPopup) {
  ASSERT_TRUE(OnTheCityMap());
  events::vored::ui::VoredEventUiManager& screens = events::vored::ui::VoredEventUiManager::Instance();
  contracts::VoredEvent& delivery = Get<contracts::VoredEvent>();
  delivery.ShowPopup(contracts::VoredEventPopup::mainScreen, nullptr);
  EXPECT_FALSE(screens.IsAnyPopupActive()) << "the main screen comes with the event's bundle";

  delivery.ShowPopup(contracts::VoredEventPopup::downloadPopup, nullptr);
  ASSERT_TRUE(screens.IsAnyPopupActive()) << "the download popup is the app's own";
  engine_.Step(1.0f / 30.0f);
  engine::InputFeed::KeyDown(engine::KeyCode::Escape);
  engine_.Step(1.0f / 30.0f);
  engine::InputFeed::KeyUp(engine::KeyCode::Escape);
  engine_.Step(1.0f / 30.0f);
  EXPECT_FALSE(screens.IsAnyPopupActive()) << "the city map's back key reached the event's screens";
  EXPECT_EQ(programtest::Screen(), StateID::CitySelectionState) << "and went no further";
}

TEST_F(VoredWiringTest, TheHudIconOpensTheMainScreenWhereAnOrderIsPreparedDeliveredAndPaidOnce) {
  events::vored::VoredService* delivery = nullptr;
  ASSERT_NO_FATAL_FAILURE(delivery = TheDayRunsOnTheMap());
  ASSERT_TRUE(TheBundleIsOnTheDevice(*delivery));
  ASSERT_EQ(Progress().currentState, VoredGamePlayState::OrderReceivedState);

  // The icon in the events' column; the first tap goes through the
  // announcement and the info screen to the main screen, which accepts the
  // order.
  ASSERT_TRUE(TapWhenShown("VoredEventIcon")) << "no delivery icon on the city map";
  ASSERT_TRUE(TapWhenShown("VoredGoButton")) << "the announcement";
  ASSERT_TRUE(TapWhenShown("VoredInfoOkButton")) << "the info screen";
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("VoredPreparedState"); }, 120)) << "the main screen";
  EXPECT_EQ(Progress().currentState, VoredGamePlayState::PreparationState);
  EXPECT_TRUE(Progress().isAnnouncementPopupShown && Progress().isInfoPopupShown);

  // The server's clock passes the preparation with the screen open: the
  // ready order is delivered at once and Vored plays it out, the back key
  // blocked until the delivery's reward screen comes up.
  const int32_t coins = GameManagerWallet::TC();
  const int32_t gems = GameManagerWallet::TG();
  LLUtilities::ServerDateTime::SetServerTime(LLUtilities::ServerDateTime::Now().AddMinutes(11));
  ASSERT_TRUE(StepUntil([] { return Progress().currentState == VoredGamePlayState::AwaitNextOrderState; }, 300));
  EXPECT_TRUE(programtest::Shown("VoredAwaitSuccess"));
  EXPECT_TRUE(MenuSystem::isBackDisabled);
  EXPECT_EQ(Progress().currentMileStoneNum, 5) << "delivered early: the top smileys";
  EXPECT_EQ(Progress().pendingRewards.size(), 2u) << "the delivery's reward and the first milestone's";
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("VoredAwaitIdle"); }, 300)) << "Vored's delivery ends";
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  EXPECT_TRUE(Open(contracts::VoredEventPopup::rewardScreen)) << "the delivery's reward screen";
  EXPECT_TRUE(programtest::Shown("VoredSmileysEarned"));

  // The delivery's reward claimed on its screen, which closes by itself;
  // the bar fills to the day's 5 smileys and the milestone's screen comes
  // up, whose claim pays the milestone.
  ASSERT_TRUE(ClaimWithoutTheAd());
  EXPECT_EQ(GameManagerWallet::TC(), coins + 100) << "the delivery's reward, paid on its screen";
  EXPECT_EQ(GameManagerWallet::TG(), gems);
  ASSERT_TRUE(StepUntil([] { return Open(contracts::VoredEventPopup::milestoneRewardScreen); }, 600))
      << "the milestone's screen after the bar's fill";
  EXPECT_EQ(Progress().prevMileStoneNum, 5);
  ASSERT_TRUE(ClaimWithoutTheAd());
  EXPECT_EQ(GameManagerWallet::TG(), gems + 5) << "the milestone's reward, paid on its screen";
  ASSERT_TRUE(StepUntil([] { return !Open(contracts::VoredEventPopup::milestoneRewardScreen); }, 600));
  EXPECT_TRUE(Progress().pendingRewards.empty());

  // The next map entries pay nothing again.
  Get<contracts::VoredEvent>().StartDeliveryEvent();
  Get<contracts::VoredEvent>().StartProcess();
  EXPECT_EQ(GameManagerWallet::TC(), coins + 100) << "nothing is paid twice";
  EXPECT_EQ(GameManagerWallet::TG(), gems + 5);
}

// The delivery event's main screen open on the city map, the queue's turn
// comes for an automatic popup: nothing opens over the screen, whose back key
// stays its own; closed, the popup shows. Zuze's introduction opened over the
// event's screens and took the back key first.
TEST_F(VoredWiringTest, AnAutomaticPopupWaitsWhileTheDeliveryScreenShows) {
  events::vored::VoredService* delivery = nullptr;
  ASSERT_NO_FATAL_FAILURE(delivery = TheDayRunsOnTheMap());
  ASSERT_TRUE(TheBundleIsOnTheDevice(*delivery));
  ASSERT_TRUE(TapWhenShown("VoredEventIcon")) << "no delivery icon on the city map";
  ASSERT_TRUE(TapWhenShown("VoredGoButton")) << "the announcement";
  ASSERT_TRUE(TapWhenShown("VoredInfoOkButton")) << "the info screen";
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("VoredPreparedState") && !MenuSystem::isBackDisabled; }, 300))
      << "the main screen";
  ASSERT_TRUE(Open(contracts::VoredEventPopup::mainScreen));

  // Zuze's introduction raised and the queue asked to gather, as its feature does.
  PopUpManager* queue = PopUpManager::Instance();
  ASSERT_NE(queue, nullptr);
  PopUpManager::set_IsZuzePopupEnableForUser(true);
  queue->ReadDetailsForcefully();
  const auto queued = [queue] {
    for (const engine::Ref<PopUp>& entry : queue->autoPopupList)
      if (entry && entry->popUpName == PopupItemList::ZuzePopupIntro) return true;
    return false;
  };
  ASSERT_TRUE(queued()) << "the introduction did not join the queue";
  EXPECT_FALSE(StepUntil([] { return programtest::Shown("ZuzePopup"); }, 300))
      << "Zuze opened over the delivery screen";
  EXPECT_TRUE(Open(contracts::VoredEventPopup::mainScreen));

  // The back key closes the delivery screen, not a popup over it; then the
  // introduction's turn comes.
  engine::InputFeed::KeyDown(engine::KeyCode::Escape);
  StepUntil([] { return false; }, 1);
  engine::InputFeed::KeyUp(engine::KeyCode::Escape);
  EXPECT_TRUE(StepUntil([] { return !Open(contracts::VoredEventPopup::mainScreen); }, 120))
      << "the back key did not close the delivery screen";
  EXPECT_TRUE(StepUntil([] { return programtest::Shown("ZuzePopup"); }, 600)) << "Zuze's introduction never showed";
}

// The ads module on the local back end with the placeholder ad screen: a
// showing pays once it has run two seconds.
class VoredAdWiringTest : public VoredWiringTest {
 protected:
  VoredAdWiringTest() : VoredWiringTest({{"TARVELLO_ADS_SCRIPT", "*:fill=yes,delay=0,revenue=0.01"}}) {}
  static constexpr int kAdSeconds = 2;
  platform::backend::ModuleSettings BackendModuleSettings() const override {
    platform::backend::ModuleSettings settings;
    settings.ads.adSeconds = kAdSeconds;
    return settings;
  }
  void SetUp() override {
    ads::manager::ResetForTests();
    ads::revenue::ResetForTests();
    ads::rewarded::ResetForTests();
    VoredWiringTest::SetUp();
    Global::isAdEnabledFromServer = true;
  }
  void TearDown() override {
    VoredWiringTest::TearDown();
    ads::rewarded::ResetForTests();
    ads::manager::ResetForTests();
    ads::revenue::ResetForTests();
  }
  void RunFor(double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    StepUntil([&] { return std::chrono::steady_clock::now() >= until; }, 100000, 1.0f / 60.0f);
  }
  // The delivery screen's ad button, the ad screen closed after `seconds`.
  bool WatchTheDoublingAd(double seconds) {
    if (!StepUntil([] { return events::vored::ui::VoredEventRewardScreenBase::CanShowAd(); }, 3000)) {
      ADD_FAILURE() << "no ad ready";
      return false;
    }
    if (!engine::ui::UiDriver::Tap("VoredWatchAdButton")) {
      ADD_FAILURE() << "no ad button to tap";
      return false;
    }
    if (!StepUntil([] { return adsheet::Shown() != nullptr; }, 2000)) {
      ADD_FAILURE() << "no ad screen";
      return false;
    }
    RunFor(seconds);
    if (!engine::ui::UiDriver::Tap("AdSheetClose")) {
      ADD_FAILURE() << "no close on the ad screen";
      return false;
    }
    return StepUntil([] { return adsheet::Shown() == nullptr; }, 600);
  }
};

TEST_F(VoredAdWiringTest, TheDeliveryScreensDoublingAdPaysTwiceOnlyOnceTheBackEndGrantedIt) {
  events::vored::VoredService* delivery = nullptr;
  ASSERT_NO_FATAL_FAILURE(delivery = TheDayRunsOnTheMap());
  ASSERT_TRUE(TheBundleIsOnTheDevice(*delivery));
  // A delivery of 3 smileys: doubled it reaches the milestone at 5.
  delivery->manager().SetRewardsAndSmiley(3, 7);
  const int32_t coins = GameManagerWallet::TC();
  const int32_t gems = GameManagerWallet::TG();
  engine::LogCapture adLog;
  delivery->ShowPopup(contracts::VoredEventPopup::rewardScreen, nullptr);
  EXPECT_TRUE(adLog.Contains("LoadRewardedAd Vored")) << "the opening screen did not ask the network for its ad";
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("VoredWatchAdButton"); }, 120));

  // Closed early: the back end grants nothing and the screen waits as it
  // was, its ad button free again once the back end answered.
  ASSERT_TRUE(WatchTheDoublingAd(0.2));
  auto* screen =
      events::vored::ui::VoredEventUiManager::Instance().GetPopUpAs<events::vored::ui::VoredEventRewardScreenView>(
          contracts::VoredEventPopup::rewardScreen);
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(StepUntil([&] { return !screen->adAsked(); }, 600)) << "the back end's answer";
  EXPECT_TRUE(programtest::Shown("VoredWatchAdButton"));
  EXPECT_EQ(GameManagerWallet::TC(), coins);
  EXPECT_TRUE(Open(contracts::VoredEventPopup::rewardScreen));

  // Watched to its end: twice the delivery's coins, once, and the smileys
  // counted again reach the milestone, booked for its own screen.
  ASSERT_TRUE(WatchTheDoublingAd(kAdSeconds + 1.0));
  ASSERT_TRUE(StepUntil([&] { return GameManagerWallet::TC() != coins; }, 600)) << "the doubled claim";
  EXPECT_EQ(GameManagerWallet::TC(), coins + 200);
  EXPECT_EQ(GameManagerWallet::TG(), gems);
  EXPECT_EQ(Progress().currentMileStoneNum, 6);
  ASSERT_EQ(Progress().pendingRewards.size(), 1u);
  EXPECT_EQ(Progress().pendingRewards[0].rewardId, "rg_3");
  ASSERT_TRUE(StepUntil([] { return !Open(contracts::VoredEventPopup::rewardScreen); }, 900)) << "closed by itself";

  // Opened without the main screen, no bar fills to open the milestone's
  // screen: the next map entry pays it, and nothing twice.
  Get<contracts::VoredEvent>().StartProcess();
  EXPECT_EQ(GameManagerWallet::TG(), gems + 5);
  Get<contracts::VoredEvent>().StartProcess();
  EXPECT_EQ(GameManagerWallet::TC(), coins + 200) << "paid once";
  EXPECT_EQ(GameManagerWallet::TG(), gems + 5);
}

// The delivery event over runs of the program on one profile, against the
// local back end whose time service's clock the test moves while the game
// is closed. The back end's day starts at 10:00 UTC, so the minutes the game
// stays closed never cross the event's midnight.
class VoredJourneyTest : public programtest::ProgramOverRestartsTest {
 protected:
  VoredJourneyTest() : ProgramOverRestartsTest("vored-journey", "VoredJourney#1") {
    constexpr std::int64_t kDay = 24 * 60 * 60;
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    const std::int64_t toTen = ((10 * 60 * 60 - now % kDay) % kDay + kDay) % kDay;
    clock_ = std::make_shared<platform::backend::timeservice::Clock>([toTen] {
      return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                 .count() +
             toTen;
    });
  }
  void BeforeTheFirstRun(platform::backend::Backend& backend) override {
    platform::backend::remoteconfig::SetValue(backend.database(), "TRV_VoredEvent", AuthoredRecordSwitchedOn());
  }
  // Onto the city map with the served record in, until the player's day runs:
  // the map's entry evaluates the event again once the session has the
  // server's time.
  events::vored::VoredService* TheDayRunsOnTheMap() {
    if (!OnTheCityMap([] { return events::vored::VoredEventFirebaseDataHandler::Current().enableFeature; })) {
      ADD_FAILURE() << "no city map with the served record";
      return nullptr;
    }
    auto* delivery = dynamic_cast<events::vored::VoredService*>(&Get<contracts::VoredEvent>());
    if (!delivery) return nullptr;
    if (!StepUntil(
            [&] {
              if (delivery->manager().IsEventActive()) return true;
              Get<contracts::VoredEvent>().StartProcess();
              return false;
            },
            3000)) {
      ADD_FAILURE() << "the day does not run; the server's time known: "
                    << Get<contracts::Session>().isServerTimeFetched();
      return nullptr;
    }
    return delivery;
  }
  bool TapWhenShown(const char* name) {
    return StepUntil([name] { return programtest::Shown(name); }, 240) && engine::ui::UiDriver::Tap(name);
  }
};

// A player accepts an order on the main screen and closes the game while it
// is being prepared; eleven minutes later on the back end's clock the game
// opens again: the order was prepared while it was closed, the main screen
// delivers it, and both its reward and the milestone its smileys fill are
// paid on their screens, once; a later run pays nothing again. No member of
// the event answers from the contract's defaults on the way.
TEST_F(VoredJourneyTest, AnOrderPreparedWhileTheGameIsClosedIsDeliveredOnReturnAndPaidOnce) {
  contracts::ForgetDefaultsAnswered();
  programtest::ReturningPastaPlayer(4, 5, 6);
  Global::set_IsDemoLevelCompleted(true);
  if (auto zuze = Corvane::Tarvello::ZuzePopup::ZuzePopupDependencies::ZuzePopupManager()) zuze->SetZuzePopupShown();
  events::vored::VoredService* delivery = TheDayRunsOnTheMap();
  ASSERT_NE(delivery, nullptr);
  CopyTheBundleToTheDevice(*delivery);
  ASSERT_TRUE(StepUntil([&] { return delivery->IsBundleLoaded(); }, 300));
  ASSERT_EQ(Progress().currentState, VoredGamePlayState::OrderReceivedState);
  ASSERT_TRUE(TapWhenShown("VoredEventIcon")) << "no delivery icon on the city map";
  ASSERT_TRUE(TapWhenShown("VoredGoButton")) << "the announcement";
  ASSERT_TRUE(TapWhenShown("VoredInfoOkButton")) << "the info screen";
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("VoredPreparedState"); }, 120)) << "the main screen";
  ASSERT_EQ(Progress().currentState, VoredGamePlayState::PreparationState);
  const int32_t coins = GameManagerWallet::TC();
  const int32_t gems = GameManagerWallet::TG();

  // Closed during the preparation; opened again once it is over.
  RestartLater(11 * 60);
  delivery = TheDayRunsOnTheMap();
  ASSERT_NE(delivery, nullptr);
  EXPECT_EQ(Progress().orderId, 1) << "the same order, not a new day's";
  EXPECT_EQ(Progress().currentState, VoredGamePlayState::OrderReadyState) << "prepared while the game was closed";
  EXPECT_EQ(GameManagerWallet::TC(), coins);
  EXPECT_EQ(GameManagerWallet::TG(), gems);

  // The icon opens the main screen, which delivers the ready order.
  ASSERT_TRUE(TapWhenShown("VoredEventIcon"));
  ASSERT_TRUE(StepUntil([] { return Progress().currentState == VoredGamePlayState::AwaitNextOrderState; }, 600))
      << "the ready order is not delivered";
  EXPECT_EQ(Progress().currentMileStoneNum, 5) << "delivered in the first minutes: the top smileys";
  EXPECT_EQ(Progress().pendingRewards.size(), 2u) << "the delivery's reward and the first milestone's";
  ASSERT_TRUE(StepUntil([] { return Open(contracts::VoredEventPopup::rewardScreen); }, 600));
  ASSERT_TRUE(TapWhenShown("VoredNotNowButton"));
  EXPECT_EQ(GameManagerWallet::TC(), coins + 100) << "the delivery's reward";
  ASSERT_TRUE(StepUntil([] { return Open(contracts::VoredEventPopup::milestoneRewardScreen); }, 600))
      << "the milestone's screen after the bar's fill";
  ASSERT_TRUE(TapWhenShown("VoredNotNowButton"));
  EXPECT_EQ(GameManagerWallet::TG(), gems + 5) << "the milestone's reward";
  ASSERT_TRUE(StepUntil([] { return !Open(contracts::VoredEventPopup::milestoneRewardScreen); }, 600));
  EXPECT_TRUE(Progress().pendingRewards.empty());
  for (const std::string& entry : contracts::DefaultsAnsweredByFeatures())
    EXPECT_NE(contracts::ContractOf(entry), "VoredEvent") << entry;

  // A later run pays nothing again.
  RestartLater(60);
  ASSERT_NE(TheDayRunsOnTheMap(), nullptr);
  EXPECT_EQ(GameManagerWallet::TC(), coins + 100) << "paid once";
  EXPECT_EQ(GameManagerWallet::TG(), gems + 5);
  EXPECT_TRUE(Progress().pendingRewards.empty());
  EXPECT_EQ(Progress().completedMilestone, std::vector<int32_t>{5});
}

// One run of the program on the profile folder, as Run sets it up, without
// a back end: the event is locked, but what a delivery left waiting is
// still settled at the next map entry.
struct ProgramRun : programtest::HeadlessProgramRun {
  ProgramRun() {
    // The reward tables the game ships, as the session's start reads them.
    contracts::Get<contracts::Rewards>().LoadData();
  }
};

class VoredKillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Paths::set_persistentDataPath(data_.path());
    Corvane::Framework::Cryptography::CipherSettings::SetForTests(
        {"VoredKillPassword#1", "Salt123456", "IvIvIvIvIvIvIvIv"});
  }
  void TearDown() override {
    Global::ResetForTests();
    engine::Paths::ResetForTests();
  }
  // The profile as a kill at this moment leaves it on the disk.
  void KilledInto(const testing_support::TempFolder& folder) {
    engine::PlayerPrefs::Commit();
    std::filesystem::copy(data_.path(), folder.path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  }
  testing_support::TempFolder data_{"vored-kill"};
};

TEST_F(VoredKillTest, ADeliveryClaimedOnItsScreenIsPaidOnceWhetherTheGameIsKilledJustBeforeOrJustAfterTheClaim) {
  testing_support::TempFolder beforeClaim{"vored-kill-before"};
  testing_support::TempFolder afterClaim{"vored-kill-after"};
  int32_t coinsBefore = 0;
  {
    ProgramRun run;
    auto* delivery = dynamic_cast<events::vored::VoredService*>(&Get<contracts::VoredEvent>());
    ASSERT_NE(delivery, nullptr);
    ASSERT_TRUE(CopyTheBundleToTheDevice(*delivery));
    delivery->manager().SetRewardsAndSmiley(4, 3);
    ASSERT_EQ(Progress().pendingRewards.size(), 1u) << "the delivery's reward waits";
    coinsBefore = GameManagerWallet::TC();
    KilledInto(beforeClaim);

    delivery->ShowPopup(contracts::VoredEventPopup::rewardScreen, nullptr);
    ASSERT_TRUE(Open(contracts::VoredEventPopup::rewardScreen));
    EXPECT_FALSE(Get<contracts::VoredEvent>().OnBack()) << "the back key claims";
    EXPECT_EQ(GameManagerWallet::TC(), coinsBefore + 100);
    KilledInto(afterClaim);
  }
  const struct {
    const testing_support::TempFolder* profile;
    const char* when;
    int32_t coinsOnStart;
  } kills[] = {{&beforeClaim, "killed before the claim", coinsBefore},
               {&afterClaim, "killed after the claim", coinsBefore + 100}};
  for (const auto& kill : kills) {
    SCOPED_TRACE(kill.when);
    Global::ResetForTests();
    engine::Paths::set_persistentDataPath(kill.profile->path());
    ProgramRun restarted;
    EXPECT_EQ(GameManagerWallet::TC(), kill.coinsOnStart);
    Get<contracts::VoredEvent>().StartProcess();  // the next map entry settles what waited
    EXPECT_EQ(GameManagerWallet::TC(), coinsBefore + 100);
    EXPECT_TRUE(Progress().pendingRewards.empty());
    Get<contracts::VoredEvent>().StartProcess();
    EXPECT_EQ(GameManagerWallet::TC(), coinsBefore + 100) << "paid once";
  }
}

// Two deliveries wait when the cloud copy takes the features' records; this
// device pays them, then another device restores the copy: the waiting
// deliveries come with it and are paid there once.
TEST_F(VoredKillTest, ACloudCopyTakenBeforeAClaimBringsItsWaitingDeliveriesToAnotherDevicePaidOnceThere) {
  PBGameData copy;
  {
    ProgramRun run;
    auto* delivery = dynamic_cast<events::vored::VoredService*>(&Get<contracts::VoredEvent>());
    ASSERT_NE(delivery, nullptr);
    delivery->manager().SetRewardsAndSmiley(4, 3);
    delivery->manager().SetRewardsAndSmiley(3, 5);
    ASSERT_EQ(Progress().pendingRewards.size(), 2u);
    GoogleCloudSave::CaptureFeatureRecords(copy);
    const int32_t coins = GameManagerWallet::TC();
    Get<contracts::VoredEvent>().StartProcess();
    EXPECT_EQ(GameManagerWallet::TC(), coins + 200) << "paid on this device";
  }
  testing_support::TempFolder otherDevice{"vored-other-device"};
  Global::ResetForTests();
  engine::Paths::set_persistentDataPath(otherDevice.path());
  ProgramRun restored;
  GoogleCloudSave::RestoreFeatureRecords(copy, copy);
  ASSERT_EQ(Progress().pendingRewards.size(), 2u) << "the waiting deliveries came with the copy";
  const int32_t coins = GameManagerWallet::TC();
  Get<contracts::VoredEvent>().StartProcess();
  EXPECT_EQ(GameManagerWallet::TC(), coins + 200);
  EXPECT_TRUE(Progress().pendingRewards.empty());
  Get<contracts::VoredEvent>().StartProcess();
  EXPECT_EQ(GameManagerWallet::TC(), coins + 200) << "paid once";
}

class VoredViewsShot : public programtest::EventViewsShot<VoredWiringTest> {
 protected:
  VoredViewsShot() : EventViewsShot("vored") {}
};

TEST_P(VoredViewsShot, TheIconTheAnnouncementTheInfoTheMainScreenThroughAnOrderAndBothRewardScreens) {
  events::vored::VoredService* delivery = nullptr;
  ASSERT_NO_FATAL_FAILURE(delivery = TheDayRunsOnTheMap());
  ASSERT_TRUE(TheBundleIsOnTheDevice(*delivery));
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("VoredEventIcon"); }, 240));
  Shoot("icon");
  ASSERT_TRUE(engine::ui::UiDriver::Tap("VoredEventIcon"));
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("VoredGoButton"); }, 120));
  Shoot("announcement");
  ASSERT_TRUE(engine::ui::UiDriver::Tap("VoredGoButton"));
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("VoredInfoOkButton"); }, 120));
  Shoot("info");
  ASSERT_TRUE(engine::ui::UiDriver::Tap("VoredInfoOkButton"));
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("VoredPreparedState"); }, 120));
  Shoot("main-preparing");
  LLUtilities::ServerDateTime::SetServerTime(LLUtilities::ServerDateTime::Now().AddMinutes(11));
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("VoredAwaitSuccess"); }, 300));
  engine_.StepSeconds(1.0f, 1.0f / 30.0f);
  Shoot("main-delivering");
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("VoredAwaitIdle"); }, 300));
  engine_.StepSeconds(0.5f, 1.0f / 30.0f);
  Shoot("delivery-reward");
  ASSERT_TRUE(ClaimWithoutTheAd());
  ASSERT_TRUE(StepUntil([] { return !Open(contracts::VoredEventPopup::rewardScreen); }, 600));
  engine_.StepSeconds(2.0f, 1.0f / 30.0f);
  Shoot("main-bar-filling");
  ASSERT_TRUE(StepUntil([] { return Open(contracts::VoredEventPopup::milestoneRewardScreen); }, 600));
  engine_.StepSeconds(1.0f, 1.0f / 30.0f);
  Shoot("milestone-reward");
  ASSERT_TRUE(ClaimWithoutTheAd());
  ASSERT_TRUE(StepUntil([] { return !Open(contracts::VoredEventPopup::milestoneRewardScreen); }, 600));
  engine_.StepSeconds(0.5f, 1.0f / 30.0f);
  Shoot("main-waiting");
}

INSTANTIATE_TEST_SUITE_P(Screens, VoredViewsShot, programtest::kEventShotSizes, programtest::EventShotName);

}  // namespace
}  // namespace voredwiring
