// The streak event in the running program. Registered, it is served by its
// one object and, with the authored record (switched off), every caller that
// branches on it finds it off: not running, nothing lost, no back key taken,
// no trail. Against the local back end, a served record that switches it on
// reaches the streak's handler through the session's registry and the
// dispatcher; entering the city map then creates the player's first event,
// running on the early ladder; the analytics reporter holds its start; the
// tutorial's tap on the icon is saved; the cloud copy carries the progress
// through the streak's slot and a damaged copy is brought into range; the
// HUD icon shows on the map while the streak runs; no member of the streak
// answers from the contract's defaults; the wipe deletes the streak's
// records; the restore's rewarded ad on the placeholder ad screen restores a
// lost streak only when granted; and a retry with a lost streak opens the
// main screen and the lost popup, whose ad brings the streak back, and goes
// on when the main screen closes; the icon's tap opens the main screen, whose
// ladder replays a win to a rewarded step, and its claim pays once. The
// streak's views are shot headless at a
// landscape and a portrait screen, in English and in Arabic (kept in
// $TARVELLO_SCREENSHOT_DIR when set).

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/adsheet/AdSheet.h"
#include "app/localisation/Localization.h"
#include "autoplay/LevelRun.h"
#include "content/paths/AwsConstants.h"
#include "contracts/All.h"
#include "contracts/Contract.h"
#include "contracts/DefaultsLog.h"
#include "contracts/Tutorial.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/json/JsonRecord.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/Paths.h"
#include "engine/system/Application.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiModule.h"
#include "events/streak/StreakConfig.h"
#include "events/streak/StreakKeys.h"
#include "events/streak/StreakProgress.h"
#include "events/streak/StreakService.h"
#include "events/streak/ui/StreakEventLadder.h"
#include "events/streak/ui/StreakEventUiManager.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"
#include "program/EventViewsShot.h"
#include "program/Features.h"
#include "program/ProgramWithBackend.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/tutorial/OnBoarding.h"
#include "scenes/startup/StartupViews.h"
#include "services/ads/manager/AdManager.h"
#include "services/ads/revenue/AdRevenue.h"
#include "services/ads/rewarded/RewardedAds.h"
#include "services/cloudsave/snapshot/GoogleCloudSave.h"
#include "state/reset/UnloadGlobal.h"
#include "state/snapshot/GameData.h"

namespace streakwiring {
namespace {

using contracts::Get;
using contracts::StreakEventState;
using contracts::StreakStatus;
using events::streak::StreakProgress::Progress;

TEST(StreakContractsTest, TheStreakIsServedByItsOneObjectAndTheAuthoredRecordKeepsItOff) {
  engine::Engine engine;
  program::RegisterFeatures(engine);
  contracts::StreakEvent& streak = Get<contracts::StreakEvent>();
  ASSERT_NE(dynamic_cast<events::streak::StreakService*>(&streak), nullptr);
  streak.StartProcess();
  const struct {
    const char* what;
    bool answer;
  } rows[] = {
      {"streak running", streak.currentState() == StreakEventState::Running},
      {"streak lost", streak.streakStatus() == StreakStatus::Lost},
      {"streak takes the back key", streak.OnBack()},
      {"streak trail to show", streak.showTrailOnce()},
      {"streak switched on", streak.IsFeatureEnabled()},
      {"streak bundle loaded", streak.IsBundleLoaded()},
  };
  for (const auto& row : rows) EXPECT_FALSE(row.answer) << row.what;
  EXPECT_EQ(streak.currentState(), StreakEventState::Locked);
  EXPECT_FALSE(events::streak::kProgressKey.Has()) << "a locked streak writes nothing";
}

// The authored "TRV_StreakEvent" with its switch on, as live operations serve it.
std::string AuthoredRecordSwitchedOn() {
  std::ifstream in(engine::Paths::assetsPath() + "/content/" + platform::backend::remoteconfig::kValuesFile);
  std::stringstream text;
  text << in.rdbuf();
  const nlohmann::json values = nlohmann::json::parse(text.str(), nullptr, false);
  nlohmann::json record = nlohmann::json::parse(values.value("TRV_StreakEvent", std::string()), nullptr, false);
  record["experimentData"]["enableFeature"] = true;
  return record.dump();
}

class StreakWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  StreakWiringTest()
      : ProgramWithBackendTest("streak-wiring", "StreakWiringPassword#1",
                               {{"TARVELLO_ADS_SCRIPT", "*:fill=yes,delay=0,revenue=0.01"}}) {}
  // A showing pays once it has run two seconds.
  platform::backend::ModuleSettings BackendModuleSettings() const override {
    platform::backend::ModuleSettings settings;
    settings.ads.adSeconds = kAdSeconds;
    return settings;
  }
  static constexpr int kAdSeconds = 2;
  void BeforeTheProgramStarts() override {
    platform::backend::remoteconfig::SetValue(server_->database(), "TRV_StreakEvent", AuthoredRecordSwitchedOn());
  }
  void SetUp() override {
    ads::manager::ResetForTests();
    ads::revenue::ResetForTests();
    ads::rewarded::ResetForTests();
    ProgramWithBackendTest::SetUp();
    Global::isAdEnabledFromServer = true;
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    programtest::ReturningPastaPlayer(4, 5, 6);
    Global::set_IsDemoLevelCompleted(true);
  }
  void TearDown() override {
    ProgramWithBackendTest::TearDown();
    ads::rewarded::ResetForTests();
    ads::manager::ResetForTests();
    ads::revenue::ResetForTests();
  }
  void RunFor(double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    StepUntil([&] { return std::chrono::steady_clock::now() >= until; }, 100000, 1.0f / 60.0f);
  }
  // The restore's ad on the placeholder ad screen, closed after `seconds`:
  // what the caller heard.
  std::optional<bool> WatchTheRestoreAd(double seconds) {
    std::optional<bool> heard;
    Get<contracts::Ads>().ShowRewardedAd(contracts::AdPlacement::Streak_Event_Restore,
                                         [&heard](bool granted) { heard = granted; });
    if (!StepUntil([] { return adsheet::Shown() != nullptr; }, 2000)) return std::nullopt;
    RunFor(seconds);
    if (!engine::ui::UiDriver::Tap("AdSheetClose")) return std::nullopt;
    StepUntil([&] { return heard.has_value(); }, 3000);
    return heard;
  }
  // A level of the pasta street played by the bot, as the level map opens it.
  // `eachFrame` looks at the screens as the level goes.
  autoplay::LevelOutcome PlayPastaLevel(int level, const std::function<void()>& eachFrame = {}) {
    Global::set_isMissionOnBoardingDone(true);
    Global::set_isAchievementOnBoardingDone(true);
    Global::set_isCollectAllCoinsOnBoardingDone(true);
    autoplay::PlayOptions options;
    options.frameSeconds = programtest::kFrame;
    options.frame = [&](float& stepped) {
      engine_.Step(programtest::kFrame);
      if (eachFrame) eachFrame();
      stepped = programtest::kFrame;
      return true;
    };
    return autoplay::PlayLevel({false, level}, options);
  }
  // The streak's bundle in place at its version, as an earlier download left it.
  bool TheBundleIsOnTheDevice(events::streak::StreakService& streak) {
    const std::filesystem::path file = streak.bundle().LocalBundlePath();
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::copy_file(
        engine::Paths::assetsPath() + "/content/EventAssets/StreakEvent/Android/V_1.0/streakevent", file,
        std::filesystem::copy_options::overwrite_existing);
    streak.bundle().set_LocalBundleVersion(*streak.RemoteBundleVersion());
    streak.LoadBundleFromDisk(file.string());
    return StepUntil([&] { return streak.IsBundleLoaded(); }, 300);
  }
  // The saved streak as the level ends and the ladder leave it.
  static void SaveStreak(int wins, int prev, StreakStatus status) {
    events::streak::StreakEventProgressData progress = Progress();
    progress.milestoneNum = wins;
    progress.prevMilestoneNum = prev;
    progress.streakStatus = status;
    events::streak::StreakProgress::SetProgress(progress);
  }
  // Through the menus' play button onto the city map, with the served record in.
  bool OnTheCityMap() {
    if (!ReachTheMenus()) return false;
    return StepUntil(
        [] {
          if (programtest::Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled)
            return events::streak::StreakEventFirebaseDataHandler::Current().enableFeature;
          if (programtest::Screen() != StateID::CitySelectionState && programtest::Shown("PlayButton") &&
              !MenuSystem::isBackDisabled)
            engine::ui::UiDriver::Tap("PlayButton");
          return false;
        },
        3000);
  }
};

TEST_F(StreakWiringTest, AServedSwitchOpensTheStreakOnTheMapAndTheGamesCallersReachItsOneObject) {
  contracts::ForgetDefaultsAnswered();
  ASSERT_TRUE(OnTheCityMap());
  auto* streak = dynamic_cast<events::streak::StreakService*>(&Get<contracts::StreakEvent>());
  ASSERT_NE(streak, nullptr);
  const auto handler = std::dynamic_pointer_cast<events::streak::StreakEventFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::StreakEventFirebaseDataHandler>());
  ASSERT_NE(handler, nullptr) << "the session's start put the streak's handler in the registry";
  EXPECT_EQ(handler->streakEventFirebaseData().eventData.size(), 7u) << "the served record reached it";

  // The map's entry (or the next screen change) evaluates the phases: the
  // player's first event is created and runs.
  ASSERT_TRUE(StepUntil([&] { return streak->currentState() == StreakEventState::Running; }, 600));
  EXPECT_EQ(Progress().eventId, 1);
  EXPECT_EQ(streak->manager().GetEvent()->TotalMilestone(), 7) << "the early ladder";
  ASSERT_NE(streak->AnalyticsReporter(), nullptr);
  EXPECT_EQ(streak->AnalyticsReporter()->CustomAttrib1, "start");

  // The icon, shown on the map, has the tutorial point at it; its tap ends the lesson.
  EXPECT_TRUE(StepUntil(
      [] { return Get<contracts::Tutorial>().currentBoardingID() == InGameBoardingIDs::streakEventTapOnIcon; }, 600))
      << "no tutorial step at the streak's icon";
  ASSERT_NE(OnBoarding::instance(), nullptr);
  OnBoarding::instance()->TappedOnStreakEventForOnBoarding();
  EXPECT_TRUE(Progress().isTopOnFTUECompleted);

  // The cloud copy's slot carries the progress; a damaged copy is brought into range.
  GoogleCloudSave* cloud = GoogleCloudSave::instance();
  ASSERT_NE(cloud, nullptr);
  cloud->CaptureLiveState();
  PBGameData copy = GameData::instance->pBGameData;
  ASSERT_TRUE(copy.streakEventProgressData.IsObject()) << copy.streakEventProgressData.Dump();
  EXPECT_EQ(copy.streakEventProgressData.Find("eventId")->AsInt(), 1);
  ASSERT_TRUE(engine::JsonNode::TryParse(R"({"eventId":1,"eventStartTime":)" +
                                             std::to_string(Progress().eventStartTime) +
                                             R"(,"milestoneNum":-3,"prevMilestoneNum":2,"streakStatus":2})",
                                         copy.streakEventProgressData));
  copy.featureKeys = engine::JsonNode::Object();
  GameData::instance->pBGameData = copy;
  Get<contracts::CloudSave>().WriteCloudPBGameDataToLocal(copy);
  EXPECT_EQ(Progress().milestoneNum, 0);
  EXPECT_EQ(Progress().prevMilestoneNum, 2);
  EXPECT_EQ(streak->streakStatus(), StreakStatus::Lost);

  // The map's entry refreshed the streak's HUD icon, which shows while the streak runs.
  EXPECT_TRUE(StepUntil([] { return programtest::Shown("StreakEventIcon"); }, 180)) << "no streak icon on the map";
  for (const std::string& entry : contracts::DefaultsAnsweredByFeatures())
    EXPECT_NE(contracts::ContractOf(entry), "StreakEvent") << entry << " answered from its defaults";

  // The wipe deletes the player's streak, its level-start copy with it.
  events::streak::StreakProgress::SetLevelStartCopy(Progress());
  UnloadGlobal::ResetAllPlayerPrefData();
  EXPECT_FALSE(events::streak::kProgressKey.Has());
  EXPECT_FALSE(events::streak::kLevelStartCopyKey.Has());
}

// Levels as the program plays them: with the streak's bundle on the device,
// the goal screen of a level never won takes the level-start copy and the
// result screen's update counts the win as the first step; a level already
// starred counts nothing.
TEST_F(StreakWiringTest, TheGoalScreenAndTheResultScreenCountAFirstTimeWinAndNotARepeat) {
  ASSERT_TRUE(OnTheCityMap());
  ASSERT_TRUE(StepUntil([] { return Get<contracts::StreakEvent>().currentState() == StreakEventState::Running; }, 600));
  auto* streak = dynamic_cast<events::streak::StreakService*>(&Get<contracts::StreakEvent>());
  ASSERT_NE(streak, nullptr);
  ASSERT_TRUE(TheBundleIsOnTheDevice(*streak)) << "the bundle on the device did not open";

  // The goal screen shows the streak's ladder under the goals.
  bool ladderShown = false;
  auto lookForTheLadder = [&ladderShown] {
    const engine::GameObject* under = engine::GameObject::Find("StreakMilestone");
    const auto* goals = under ? under->GetComponent<events::streak::ui::StreakEventMilestoneUIHandler>() : nullptr;
    ladderShown =
        ladderShown || (goals && goals->progressSlider && goals->progressSlider->gameObject()->activeInHierarchy());
  };
  const autoplay::LevelOutcome first = PlayPastaLevel(5, lookForTheLadder);
  ASSERT_TRUE(first.won()) << autoplay::Describe(first);
  EXPECT_TRUE(ladderShown) << "no streak ladder on the goal screen";
  EXPECT_TRUE(events::streak::kLevelStartCopyKey.Has()) << "the goal screen took the copy";
  EXPECT_EQ(Progress().milestoneNum, 1);
  EXPECT_EQ(Progress().streakStatus, StreakStatus::None);
  EXPECT_TRUE(Progress().shouldShowFirstMileStonePopup);
  EXPECT_TRUE(streak->showTrailOnce());

  ladderShown = false;
  const autoplay::LevelOutcome again = PlayPastaLevel(5, lookForTheLadder);
  ASSERT_TRUE(again.ended) << autoplay::Describe(again);
  EXPECT_FALSE(ladderShown) << "a level already starred does not count, so no ladder";
  EXPECT_EQ(Progress().milestoneNum, 1) << "a level already starred neither extends nor breaks the streak";
}

// The lost screen's ad (its screen is not built yet; the test takes its
// place): an ad closed early restores nothing, one watched to its end is
// granted by the back end and the placement's hook brings the lost streak
// back once.
TEST_F(StreakWiringTest, TheRestoreAdBringsTheLostStreakBackOnlyOnceTheBackEndGrantsIt) {
  ASSERT_TRUE(OnTheCityMap());
  ASSERT_TRUE(StepUntil([] { return Get<contracts::StreakEvent>().currentState() == StreakEventState::Running; }, 600));
  // A streak of 4 lost and shown: the lost screen keeps the lost state aside.
  events::streak::StreakEventProgressData lost = Progress();
  lost.prevMilestoneNum = 4;
  lost.streakStatus = StreakStatus::Lost;
  events::streak::StreakProgress::SetLevelStartCopy(lost);
  events::streak::StreakEventProgressData shown = lost;
  shown.prevMilestoneNum = 0;
  shown.streakStatus = StreakStatus::None;
  events::streak::StreakProgress::SetProgress(shown);

  EXPECT_EQ(WatchTheRestoreAd(0.2), std::optional<bool>(false));
  EXPECT_EQ(Progress().milestoneNum, 0) << "an ad closed early restores nothing";
  EXPECT_EQ(Progress().adWatchedCount, 0);

  EXPECT_EQ(WatchTheRestoreAd(kAdSeconds + 1.0), std::optional<bool>(true));
  EXPECT_EQ(Progress().milestoneNum, 4);
  EXPECT_EQ(Progress().streakStatus, StreakStatus::Restore);
  EXPECT_EQ(Progress().adWatchedCount, 1);
}

// A retry with a lost streak, as the result screen asks for it: the main
// screen shows the loss in the lost popup, whose ad on the placeholder ad
// screen, once granted, brings the streak of 4 back and shows the restored
// popup; closing the main screen lets the retry go on.
TEST_F(StreakWiringTest, ARetryWithALostStreakShowsTheLossRestoresItByAdAndGoesOn) {
  ASSERT_TRUE(OnTheCityMap());
  ASSERT_TRUE(StepUntil([] { return Get<contracts::StreakEvent>().currentState() == StreakEventState::Running; }, 600));
  auto* streak = dynamic_cast<events::streak::StreakService*>(&Get<contracts::StreakEvent>());
  ASSERT_NE(streak, nullptr);
  ASSERT_TRUE(TheBundleIsOnTheDevice(*streak));
  // A streak of 4 lost at the goal screen of the level just lost.
  events::streak::StreakEventProgressData lost = Progress();
  lost.milestoneNum = 0;
  lost.prevMilestoneNum = 4;
  lost.streakStatus = StreakStatus::Lost;
  events::streak::StreakProgress::SetProgress(lost);

  int retried = 0;
  streak->ShowPopup(contracts::StreakEventPopup::mainScreen, [&retried] { ++retried; });
  // The ladder empties the lost steps first.
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("StreakWatchAdButton"); }, 600)) << "no lost popup";
  EXPECT_TRUE(programtest::Shown("StreakMainCloseButton"));
  EXPECT_EQ(Progress().streakStatus, StreakStatus::None) << "the loss is shown once";

  ASSERT_TRUE(engine::ui::UiDriver::Tap("StreakWatchAdButton"));
  ASSERT_TRUE(StepUntil([] { return adsheet::Shown() != nullptr; }, 2000)) << "no ad screen";
  RunFor(kAdSeconds + 1.0);
  ASSERT_TRUE(engine::ui::UiDriver::Tap("AdSheetClose"));
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("StreakRestoredPlayButton"); }, 3000)) << "no restored popup";
  EXPECT_FALSE(programtest::Shown("StreakWatchAdButton"));
  EXPECT_EQ(Progress().milestoneNum, 4);
  EXPECT_EQ(Progress().streakStatus, StreakStatus::Restore);
  EXPECT_EQ(Progress().adWatchedCount, 1);

  ASSERT_TRUE(engine::ui::UiDriver::Tap("StreakRestoredPlayButton"));
  EXPECT_EQ(retried, 0) << "the retry waits for the main screen";
  // The ladder refills the restored steps, then the back key closes the
  // main screen, as its button does.
  ASSERT_TRUE(StepUntil([] { return Progress().streakStatus == StreakStatus::None; }, 600));
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  EXPECT_TRUE(Get<contracts::StreakEvent>().OnBack());
  EXPECT_EQ(retried, 1);
  EXPECT_FALSE(Get<contracts::StreakEvent>().OnBack()) << "no streak popup is left open";
}

// The streak a player meets: the streak's bundle on the device, three first-time
// wins saved as the level ends leave them, the HUD icon's tap opens the main
// screen, whose ladder replays the win to the rewarded step 3 and offers the
// milestone; Claim pays rg_1 into the wallet once, the claim effect closes
// the event with the main screen, and the next map entry pays nothing more.
TEST_F(StreakWiringTest, TheIconsMainScreenReplaysTheWinAndTheMilestoneClaimPaysOnce) {
  ASSERT_TRUE(OnTheCityMap());
  ASSERT_TRUE(StepUntil([] { return Get<contracts::StreakEvent>().currentState() == StreakEventState::Running; }, 600));
  auto* streak = dynamic_cast<events::streak::StreakService*>(&Get<contracts::StreakEvent>());
  ASSERT_NE(streak, nullptr);
  ASSERT_TRUE(TheBundleIsOnTheDevice(*streak)) << "the streak's bundle did not open";
  streak->set_isTopOnFTUECompleted(true);
  events::streak::StreakEventProgressData seen = Progress();
  seen.isStreakEventInfoShown = true;
  events::streak::StreakProgress::SetProgress(seen);
  SaveStreak(3, 2, StreakStatus::Won);
  const std::vector<contracts::RewardsData> rg1 = Get<contracts::Rewards>().GetRewardData("rg_1");
  ASSERT_FALSE(rg1.empty()) << "the reward tables name rg_1";
  int64_t coinsDue = 0, gemsDue = 0;
  for (const contracts::RewardsData& r : rg1) {
    if (r.rewardType == contracts::RewardDataType::Coins) coinsDue += r.rewardValue;
    if (r.rewardType == contracts::RewardDataType::Gems) gemsDue += r.rewardValue;
  }
  contracts::Wallet& wallet = Get<contracts::Wallet>();
  const int64_t coins = wallet.Balance(contracts::Currency::Coins);
  const int64_t gems = wallet.Balance(contracts::Currency::Gems);

  ASSERT_TRUE(StepUntil([] { return programtest::Shown("StreakEventIcon"); }, 180));
  ASSERT_TRUE(engine::ui::UiDriver::Tap("StreakEventIcon"));
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("StreakMainCloseButton"); }, 120)) << "no main screen";
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("StreakClaimButton"); }, 600)) << "no milestone popup";
  EXPECT_EQ(Progress().prevMilestoneNum, 3);
  ASSERT_TRUE(engine::ui::UiDriver::Tap("StreakClaimButton"));
  engine::ui::UiDriver::Tap("StreakClaimButton");
  EXPECT_EQ(wallet.Balance(contracts::Currency::Coins), coins + coinsDue);
  EXPECT_EQ(wallet.Balance(contracts::Currency::Gems), gems + gemsDue);
  EXPECT_TRUE(Progress().isEventEndedEarly) << "a claim ends the event";

  ASSERT_TRUE(StepUntil([] { return programtest::Shown("StreakClaimEffectOkButton"); }, 600)) << "no claim effect";
  ASSERT_TRUE(engine::ui::UiDriver::Tap("StreakClaimEffectOkButton"));
  EXPECT_TRUE(StepUntil([] { return !programtest::Shown("StreakMainCloseButton"); }, 60)) << "the main screen stays";
  EXPECT_FALSE(Get<contracts::StreakEvent>().OnBack()) << "no streak popup is left open";
  Get<contracts::StreakEvent>().WaitTillRewardIsDistributed();
  Get<contracts::StreakEvent>().StartProcess();
  EXPECT_EQ(wallet.Balance(contracts::Currency::Coins), coins + coinsDue) << "paid once";
  EXPECT_EQ(wallet.Balance(contracts::Currency::Gems), gems + gemsDue);
}

// Back on the level map after a win to the rewarded step 3, the main screen
// first flies the win trail from the played level to the HUD icon, which
// counts the win when it lands, with the ladder hidden and the back key
// blocked; then the ladder replays the win and offers the milestone.
TEST_F(StreakWiringTest, OnTheLevelMapTheWinTrailFliesToTheIconBeforeTheLadderReplaysTheWin) {
  ASSERT_TRUE(OnTheCityMap());
  ASSERT_TRUE(StepUntil([] { return Get<contracts::StreakEvent>().currentState() == StreakEventState::Running; }, 600));
  auto* streak = dynamic_cast<events::streak::StreakService*>(&Get<contracts::StreakEvent>());
  ASSERT_NE(streak, nullptr);
  ASSERT_TRUE(TheBundleIsOnTheDevice(*streak));
  streak->set_isTopOnFTUECompleted(true);
  events::streak::StreakEventProgressData seen = Progress();
  seen.isStreakEventInfoShown = true;
  events::streak::StreakProgress::SetProgress(seen);
  SaveStreak(3, 2, StreakStatus::Won);
  Global::cityID = 0;
  Global::levelNumber = 5;
  CitySelectionState::isPlayButtonClicked = false;
  Global::loadLevelSelectionScreen = true;
  engine::SceneManager::LoadScene(startup::kMainMenuSceneName);
  ASSERT_TRUE(StepUntil([] { return programtest::Screen() == StateID::LevelSelectionState; }, 1200));
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("StreakEventIcon"); }, 300))
      << "no streak icon on the level map";
  if (!programtest::Shown("StreakMainCloseButton")) streak->ShowPopup(contracts::StreakEventPopup::mainScreen, nullptr);
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("StreakMainCloseButton"); }, 300)) << "no main screen";
  EXPECT_TRUE(streak->manager().waitTillTrailPlayed) << "the trail is on its way";
  EXPECT_FALSE(programtest::Shown("Ladder")) << "the ladder waits for the trail";
  EXPECT_FALSE(Get<contracts::StreakEvent>().OnBack()) << "no back key while the trail flies";
  ASSERT_TRUE(StepUntil([&] { return !streak->manager().waitTillTrailPlayed; }, 300)) << "the trail never landed";
  EXPECT_TRUE(StepUntil([] { return programtest::Shown("Ladder"); }, 180));
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("StreakClaimButton"); }, 600)) << "no milestone popup";
  EXPECT_EQ(Progress().streakStatus, StreakStatus::None);
}

// The streak's bundle not on the device yet, served by the test's back end.
class StreakBundleDownloadTest : public StreakWiringTest {
 protected:
  StreakBundleDownloadTest() {
    std::filesystem::create_directories(data_.path() + "/EventAssets");
    std::filesystem::copy(engine::Paths::assetsPath() + "/content/EventAssets/StreakEvent",
                          data_.path() + "/EventAssets/StreakEvent", std::filesystem::copy_options::recursive);
  }
  void BeforeTheProgramStarts() override {
    StreakWiringTest::BeforeTheProgramStarts();
    ::setenv(Corvane::Tarvello::AWS::AwsConstants::kBaseUrlVariable, server_->baseUrl().c_str(), 1);
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
  }
  void TearDown() override {
    StreakWiringTest::TearDown();
    ::unsetenv(Corvane::Tarvello::AWS::AwsConstants::kBaseUrlVariable);
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
  }
};

// The icon's tap brings the bundle in behind the download popup, which
// shows the download's progress and, once the bundle is in, closes by
// itself and opens the streak's main screen, as the other events' download
// popups do.
TEST_F(StreakBundleDownloadTest, TheDownloadPopupClosesOnceTheBundleIsInAndTheMainScreenOpens) {
  ASSERT_TRUE(OnTheCityMap());
  ASSERT_TRUE(StepUntil([] { return Get<contracts::StreakEvent>().currentState() == StreakEventState::Running; }, 600));
  contracts::StreakEvent& streak = Get<contracts::StreakEvent>();
  ASSERT_FALSE(streak.IsBundleLoaded()) << "the bundle is on the device already";
  streak.set_isTopOnFTUECompleted(true);
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("StreakEventIcon"); }, 180));
  events::streak::ui::StreakEventUiManager& screens = events::streak::ui::StreakEventUiManager::Instance();
  using K = contracts::StreakEventPopup;

  ASSERT_TRUE(engine::ui::UiDriver::Tap("StreakEventIcon"));
  ASSERT_TRUE(screens.IsOpen(K::DownloadPopup)) << "no download popup";
  ASSERT_TRUE(StepUntil([&] { return streak.IsBundleLoaded(); }, 3000, programtest::kFrame, true))
      << "the back end's bundle never came";
  EXPECT_TRUE(StepUntil([&] { return !screens.IsOpen(K::DownloadPopup); }, 60))
      << "the download popup stays up over the bundle that came";
  EXPECT_TRUE(StepUntil([] { return programtest::Shown("StreakMainCloseButton"); }, 120))
      << "the main screen did not open after the download";
  // The info over the first opening, then the main screen.
  while (StepUntil([] { return !MenuSystem::isBackDisabled; }, 120) && Get<contracts::StreakEvent>().OnBack()) {
  }
}

class StreakViewsShot : public programtest::EventViewsShot<StreakWiringTest> {
 protected:
  StreakViewsShot() : EventViewsShot("streak") {}
};

TEST_P(StreakViewsShot, TheIconTheMainScreenItsLadderAndItsPopups) {
  ASSERT_TRUE(OnTheCityMap());
  ASSERT_TRUE(StepUntil([] { return Get<contracts::StreakEvent>().currentState() == StreakEventState::Running; }, 600));
  auto* streak = dynamic_cast<events::streak::StreakService*>(&Get<contracts::StreakEvent>());
  ASSERT_NE(streak, nullptr);
  ASSERT_TRUE(TheBundleIsOnTheDevice(*streak));
  Get<contracts::StreakEvent>().set_isTopOnFTUECompleted(true);
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("StreakEventIcon"); }, 180));
  Shoot("icon");

  // The first tap: the main screen with the info over it.
  ASSERT_TRUE(engine::ui::UiDriver::Tap("StreakEventIcon"));
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("StreakMainCloseButton"); }, 60));
  Shoot("main-info");
  ASSERT_TRUE(Get<contracts::StreakEvent>().OnBack()) << "the info closes";
  ASSERT_TRUE(Get<contracts::StreakEvent>().OnBack()) << "the main screen closes";

  // The ladder of a streak of 4, standing; then a win to the rewarded step 5
  // and its milestone popup.
  SaveStreak(4, 4, StreakStatus::None);
  streak->ShowPopup(contracts::StreakEventPopup::mainScreen, nullptr);
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("StreakMainPlayButton") && !MenuSystem::isBackDisabled; }, 120));
  Shoot("ladder");
  ASSERT_TRUE(Get<contracts::StreakEvent>().OnBack());
  SaveStreak(5, 4, StreakStatus::Won);
  streak->ShowPopup(contracts::StreakEventPopup::mainScreen, nullptr);
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("StreakClaimButton"); }, 600));
  Shoot("milestone");
  ASSERT_TRUE(engine::ui::UiDriver::Tap("StreakContinueButton"));
  ASSERT_TRUE(Get<contracts::StreakEvent>().OnBack()) << "the main screen closes";

  // A streak of 4 lost: the lost popup, its tooltip without a connection,
  // then the restore's ad and the restored popup.
  events::streak::StreakEventProgressData lost = Progress();
  lost.milestoneNum = 0;
  lost.prevMilestoneNum = 4;
  lost.streakStatus = StreakStatus::Lost;
  events::streak::StreakProgress::SetProgress(lost);
  streak->ShowPopup(contracts::StreakEventPopup::mainScreen, nullptr);
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("StreakWatchAdButton"); }, 600));
  Shoot("lost");
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  ASSERT_TRUE(engine::ui::UiDriver::Tap("StreakWatchAdButton"));
  EXPECT_TRUE(programtest::Shown("Tooltip"));
  Shoot("lost-tooltip");
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  ASSERT_TRUE(engine::ui::UiDriver::Tap("StreakWatchAdButton"));
  ASSERT_TRUE(StepUntil([] { return adsheet::Shown() != nullptr; }, 2000));
  RunFor(kAdSeconds + 1.0);
  ASSERT_TRUE(engine::ui::UiDriver::Tap("AdSheetClose"));
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("StreakRestoredPlayButton"); }, 3000));
  Shoot("restored");
  ASSERT_TRUE(engine::ui::UiDriver::Tap("StreakRestoredPlayButton"));
  ASSERT_TRUE(
      StepUntil([] { return Progress().streakStatus == StreakStatus::None && !MenuSystem::isBackDisabled; }, 600));
  ASSERT_TRUE(Get<contracts::StreakEvent>().OnBack()) << "the main screen closes";

  // The ladder's end: the event-complete popup with the final reward.
  SaveStreak(7, 6, StreakStatus::Won);
  streak->ShowPopup(contracts::StreakEventPopup::mainScreen, nullptr);
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("StreakCompleteClaimButton"); }, 600));
  Shoot("complete");
}

// The icon's tap before the bundle is on the device: the download popup,
// and its no-connection panel once the fetch finds no network.
TEST_P(StreakViewsShot, TheBundlesDownloadPopup) {
  ASSERT_TRUE(OnTheCityMap());
  ASSERT_TRUE(StepUntil([] { return Get<contracts::StreakEvent>().currentState() == StreakEventState::Running; }, 600));
  Get<contracts::StreakEvent>().set_isTopOnFTUECompleted(true);
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("StreakEventIcon"); }, 180));
  ASSERT_TRUE(engine::ui::UiDriver::Tap("StreakEventIcon"));
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("StreakDownloadProgress"); }, 60)) << "no download popup";
  Shoot("download");
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("NoInternetPanel"); }, 3000, programtest::kFrame, true))
      << "a fetch with nothing to fetch from kept the progress up";
  Shoot("download-offline");
  ASSERT_TRUE(Get<contracts::StreakEvent>().OnBack()) << "the download popup closes with the back key";
}

INSTANTIATE_TEST_SUITE_P(Screens, StreakViewsShot, programtest::kEventShotSizes, programtest::EventShotName);

}  // namespace
}  // namespace streakwiring
