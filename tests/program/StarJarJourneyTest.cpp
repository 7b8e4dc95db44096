// The star jar played through the running program against the local back
// end: a served "TRV_StarHaul" switched on (every weekday, two days a run)
// reaches the jar's handler through the session; the event windows hand it
// this week's window and the run opens; levels won with new stars put them in
// the jar on the result screen (the jar shown there); the first milestone's
// gems are paid once through the reward model, a repeated claim pays nothing;
// the run's screens are met through the popup queue, taps and the back key;
// and no member of the jar's contract answered from its defaults on the way.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "EventViewsShot.h"
#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/StateID.h"
#include "autoplay/LevelRun.h"
#include "content/paths/AwsConstants.h"
#include "contracts/All.h"
#include "contracts/Contract.h"
#include "contracts/DefaultsLog.h"
#include "core/net/LLServerDateTime.h"
#include "core/registry/DependencyResolver.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Paths.h"
#include "engine/system/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "events/starjar/StarJarConfig.h"
#include "events/starjar/StarJarService.h"
#include "events/starjar/ui/StarJarResultJar.h"
#include "events/starjar/ui/StarJarScreens.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"
#include "program/ProgramWithBackend.h"
#include "progression/citymap/CityMapTables.h"
#include "progression/citymap/CitySelectionState.h"
#include "services/session/SessionHandler.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

using contracts::Get;

std::string RecordSwitchedOn() {
  nlohmann::json days = nlohmann::json::array();
  for (int d = 0; d < 7; ++d)
    days.push_back(
        {{"eventActiveDay", d}, {"startHour", 0}, {"startMins", 0}, {"eventRuntimeInHours", 48}, {"themeId", 1}});
  const nlohmann::json record = {
      {"runningStatus", true},
      {"experimentData", {{"eventDataVersion", "V_1.0"}, {"enableFeature", true}, {"eventData", days}}}};
  return record.dump();
}

class StarJarJourneyTest : public programtest::ProgramWithBackendTest {
 protected:
  StarJarJourneyTest() : ProgramWithBackendTest("starjar-journey", "StarJarJourneyPassword#1") {}
  void BeforeTheProgramStarts() override {
    platform::backend::remoteconfig::SetValue(server_->database(), "TRV_StarHaul", RecordSwitchedOn());
  }
  void SetUp() override {
    ProgramWithBackendTest::SetUp();
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    programtest::ReturningPastaPlayer(2, 6, 6);
    Global::set_IsDemoLevelCompleted(true);
  }
  void TearDown() override {
    SessionHandler::isServerTimeFetched = false;
    LLUtilities::ServerDateTime::ResetForTests();
    ProgramWithBackendTest::TearDown();
  }
  // The back key pressed once, as the player does.
  void Escape() {
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    engine_.Step(1.0f / 60.0f);
    engine::InputFeed::KeyUp(engine::KeyCode::Escape);
    engine_.Step(1.0f / 60.0f);
  }
  bool ShowsWithin(engine::GameObject* (contracts::StarCollectEvent::*screen)(), int frames = 900) {
    contracts::StarCollectEvent& jar = Get<contracts::StarCollectEvent>();
    return StepUntil([&] { return engine::ShownInHierarchy((jar.*screen)()); }, frames);
  }
  bool OnTheCityMapWithTheRecord() {
    if (!ReachTheMenus()) return false;
    return StepUntil(
        [] {
          if (programtest::Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled)
            return events::starjar::StarHaulFirebaseDataHandler::Current().enableFeature;
          if (programtest::Screen() != StateID::CitySelectionState && programtest::Shown("PlayButton") &&
              !MenuSystem::isBackDisabled)
            engine::ui::UiDriver::Tap("PlayButton");
          return false;
        },
        3000);
  }
  // On the city map with the served record and this run's server time in
  // (as the session's reply brings it), the week's window opened: the
  // program's jar, or null with the failure recorded.
  events::starjar::StarJarService* WithTheWeeksRunOpen() {
    if (!OnTheCityMapWithTheRecord()) {
      ADD_FAILURE() << "the served record never reached the jar's handler";
      return nullptr;
    }
    auto* jar = dynamic_cast<events::starjar::StarJarService*>(&Get<contracts::StarCollectEvent>());
    if (jar == nullptr) {
      ADD_FAILURE() << "the program's jar is not the built one";
      return nullptr;
    }
    SessionHandler::isServerTimeFetched = true;
    Get<contracts::EventWindows>().CheckStarHaulAndSuperChefWindows();
    jar->CheckTriggerCondition();
    if (!jar->IsStarCollectEventTimerStarted()) {
      ADD_FAILURE() << "this week's window did not open a run";
      return nullptr;
    }
    return jar;
  }
};

// The theme's art bundle as the content server serves the packaged one (the
// record's weekday entries name theme 1).
class StarJarArtJourneyTest : public StarJarJourneyTest {
 protected:
  static constexpr const char* kBundle = "Game+Config+Sheets/StartCollect/V1/starcollectbundle";
  void BeforeTheProgramStarts() override {
    StarJarJourneyTest::BeforeTheProgramStarts();
    const std::filesystem::path served = std::filesystem::path(data_.path()) / kBundle;
    std::filesystem::create_directories(served.parent_path());
    std::filesystem::copy_file(engine::Paths::assetsPath() + "/content/" + kBundle, served);
  }
  // The content from the test's back end; the time service where it was.
  void SetUp() override {
    StarJarJourneyTest::SetUp();
    using Corvane::Tarvello::AWS::AwsConstants;
    ::setenv(AwsConstants::kTimeServiceUrlVariable, AwsConstants::BaseUrl().c_str(), 1);
    AwsConstants::SetBaseUrlForTests(server_->baseUrl());
  }
  void TearDown() override {
    StarJarJourneyTest::TearDown();
    ::unsetenv(Corvane::Tarvello::AWS::AwsConstants::kTimeServiceUrlVariable);
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
  }
};

TEST_F(StarJarArtJourneyTest, AnOpenRunBringsItsThemesArtOntoTheHudButtonAndTheEventScreen) {
  events::starjar::StarJarService* jar = WithTheWeeksRunOpen();
  ASSERT_NE(jar, nullptr);
  ASSERT_TRUE(StepUntil([jar] { return jar->eventAssetDownloaded(); }, 1200)) << "the run asked for its theme's art";
  const engine::SpritePtr art = jar->eventSpriteDict("Icon_StarJar");
  ASSERT_TRUE(art);
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("btnJar"); }, 600));
  StepUntil([] { return false; }, 5);
  const auto shows = [](engine::GameObject* go) {
    engine::ui::Image* image = go ? go->GetComponent<engine::ui::Image>() : nullptr;
    return image ? image->sprite() : nullptr;
  };
  EXPECT_EQ(shows(engine::GameObject::Find("btnJar")), art) << "the HUD button shows the theme's jar";
  ASSERT_NE(jar->starCollectScreen(), nullptr);
  engine::Transform* screenJar = jar->starCollectScreen()->transform()->Find("Jar");
  ASSERT_NE(screenJar, nullptr);
  EXPECT_EQ(shows(screenJar->gameObject()), art) << "and so does the event screen, though hidden";
}

TEST_F(StarJarJourneyTest, AServedSwitchOpensARunLevelsWonFillTheJarAndAMilestonePaysOnce) {
  contracts::ForgetDefaultsAnswered();
  events::starjar::StarJarService* jar = WithTheWeeksRunOpen();
  ASSERT_NE(jar, nullptr);
  ASSERT_TRUE(jar->milestones()) << "the packaged milestone rows read";

  autoplay::PlayOptions play;
  play.frameSeconds = 0.125f;
  int expected = 0;
  bool checkedAFill = false;
  for (int level : {3, 4, 5}) {
    const int before = Global::starsAchievedPerLevel[static_cast<size_t>(level - 1)];
    const autoplay::LevelOutcome outcome = autoplay::PlayLevel({false, level}, play);
    ASSERT_TRUE(outcome.started) << autoplay::Describe(outcome);
    if (!outcome.won()) continue;
    expected += std::max(0, outcome.stars - before);
    EXPECT_TRUE(engine::ShownInHierarchy(jar->jarObjectLevelResult())) << "the jar shows on the result screen";
    const int counted = std::min(expected, (*jar->milestones())[2].starsRequired);
    EXPECT_EQ(jar->EventStarsCollected(), counted) << "level " << level << ": " << autoplay::Describe(outcome);
    // The won stars fly from the result's stars into the jar, which fills
    // as they land; landing counts nothing again.
    auto* view = jar->jarObjectLevelResult()->parentObject()->GetComponent<events::starjar::ui::StarJarResultJar>();
    ASSERT_NE(view, nullptr) << "the result screen holds its own jar";
    if (outcome.stars > before) {
      EXPECT_EQ(view->StarsInFlight(), outcome.stars - before) << "one star flies per star newly won";
      EXPECT_TRUE(view->jarOpen()) << "the jar opens for the stars";
      StepUntil([] { return false; }, 20);
      EXPECT_GT(view->jarObject->transform()->localScale().x, 1.05f) << "and swells as it opens";
    }
    ASSERT_TRUE(StepUntil([view] { return view->StarsInFlight() == 0; }, 600)) << "the stars land";
    StepUntil([] { return false; }, 90);
    EXPECT_FALSE(view->jarOpen()) << "the last star landed closes the jar";
    EXPECT_NEAR(view->jarObject->transform()->localScale().x, 1.0f, 1e-3f) << "back to its size";
    EXPECT_EQ(jar->EventStarsCollected(), counted) << "the landed stars were counted once";
    const auto stretch = events::starjar::ResultJarStretch(counted, *jar->milestones(), jar->MilestonesPaid());
    // Past an unpaid milestone the jar keeps its last fill until the claim.
    if (stretch) {
      EXPECT_FLOAT_EQ(view->imgJarFillLevelResult->fillAmount(), std::min(stretch->fill, 1.0f))
          << "the jar's fill reaches the run's stars";
      EXPECT_EQ(view->txtJarButtonStarsLevelResult->text(), std::to_string(stretch->to));
    }
    checkedAFill = checkedAFill || stretch.has_value();
    EXPECT_EQ(view->txtJarButtonAnimationText->text(), std::to_string(counted));
  }
  ASSERT_GT(expected, 0) << "the bot won a level with new stars";
  EXPECT_TRUE(checkedAFill) << "a result's jar filled toward the first milestone";

  // Enough stars for the first milestone, then its claim: paid once.
  jar->set_EventStarsCollected((*jar->milestones())[0].starsRequired);
  const int64_t gems = GameManagerWallet::TG();
  ASSERT_EQ(jar->MilestoneToClaim(), 1);
  jar->ClaimMileStoneReward();
  EXPECT_EQ(GameManagerWallet::TG(), gems + static_cast<int>((*jar->milestones())[0].gems));
  jar->ClaimMileStoneReward();
  EXPECT_EQ(GameManagerWallet::TG(), gems + static_cast<int>((*jar->milestones())[0].gems))
      << "a second claim with the next milestone not reached pays nothing";
  EXPECT_TRUE(jar->MilestoneRewardCollected(1));

  for (const std::string& entry : contracts::DefaultsAnsweredByFeatures())
    EXPECT_NE(contracts::ContractOf(entry), "StarCollectEvent") << entry << " answered from its defaults";
}

// The run met through its screens: the popup queue shows the event screen
// when the run opens; the HUD button opens it again, its info button the
// info popup, and the back key leaves both; each milestone reached is
// offered in the reward popup, claimed by its button or the back key and
// paid once; the third claim ends the run, the queue shows the end popup
// with the run's stars and gems, and its close clears the jar for the next.
TEST_F(StarJarJourneyTest, TheMapsHudJarReplaysTheLastResultsStarsOnceThenShowsTheCount) {
  events::starjar::StarJarService* jar = WithTheWeeksRunOpen();
  ASSERT_NE(jar, nullptr);
  const int needed = (*jar->milestones())[0].starsRequired;
  ASSERT_GE(needed, 3) << "the first milestone lies past one level's stars";
  // Two stars newly won on a result, not yet seen on the map.
  jar->InstantiateStarsForAnim(2);
  ASSERT_EQ(jar->HudReplayStars(), 2);
  jar->set_TempTotalStarsCollected(0);
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("btnJar"); }, 300)) << "the jar's HUD button shows";
  auto* hud = engine::GameObject::Find("btnJar")->GetComponent<events::starjar::ui::StarJarHudButton>();
  ASSERT_NE(hud, nullptr);

  // The jar climbs star by star to the count; the replay is seen once.
  std::vector<float> fills;
  ASSERT_TRUE(StepUntil(
      [&] {
        const float fill = hud->imgJarFill->fillAmount();
        if (fills.empty() || fills.back() != fill) fills.push_back(fill);
        return jar->HudReplayStars() == 0;
      },
      600));
  const float count = 2.0f / static_cast<float>(needed);
  EXPECT_FLOAT_EQ(hud->imgJarFill->fillAmount(), count);
  EXPECT_TRUE(std::any_of(fills.begin(), fills.end(), [&](float f) { return f > 0 && f < count; }))
      << "the first star's stop shows on the way";
  EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end())) << "the jar only fills";
  EXPECT_EQ(jar->EventStarsCollected(), 2) << "the replay counts nothing again";
}

TEST_F(StarJarJourneyTest, TheRunsScreensOpenThroughTheQueueAndTapsAndCloseWithTheBackKey) {
  contracts::ForgetDefaultsAnswered();
  events::starjar::StarJarService* jar = WithTheWeeksRunOpen();
  ASSERT_NE(jar, nullptr);
  using Event = contracts::StarCollectEvent;

  ASSERT_TRUE(ShowsWithin(&Event::starCollectScreen)) << "the queue shows the event screen of a new run";
  Escape();
  EXPECT_FALSE(engine::ShownInHierarchy(jar->starCollectScreen())) << "the back key leaves the event screen";

  ASSERT_TRUE(StepUntil([] { return programtest::Shown("btnJar"); }, 300)) << "the jar's HUD button shows";
  ASSERT_TRUE(engine::ui::UiDriver::Tap("btnJar"));
  ASSERT_TRUE(ShowsWithin(&Event::starCollectScreen, 10)) << "the HUD button opens the event screen";
  const std::string timer = engine::GameObject::Find("txtEventTimer")->GetComponent<engine::ui::Text>()->text();
  EXPECT_EQ(timer.find('['), std::string::npos) << "the time left is written out: " << timer;
  ASSERT_TRUE(engine::ui::UiDriver::Tap("btnInfo"));
  ASSERT_TRUE(ShowsWithin(&Event::infoScreen, 10));
  Escape();
  EXPECT_FALSE(engine::ShownInHierarchy(jar->infoScreen()));
  EXPECT_TRUE(engine::ShownInHierarchy(jar->starCollectScreen())) << "the info popup goes back to the event screen";
  Escape();
  EXPECT_FALSE(engine::ShownInHierarchy(jar->starCollectScreen()));

  // Play on the event screen leaves it for a street with stars still to win.
  ASSERT_TRUE(engine::ui::UiDriver::Tap("btnJar"));
  ASSERT_TRUE(ShowsWithin(&Event::starCollectScreen, 10));
  Global::cityID = -1;
  ASSERT_TRUE(engine::ui::UiDriver::Tap("btnPlay_Enabled")) << "the map's event screen offers Play";
  EXPECT_FALSE(engine::ShownInHierarchy(jar->starCollectScreen())) << "Play closes the event's popups";
  CitySelectionState* city = CitySelectionState::instance();
  ASSERT_NE(city, nullptr);
  ASSERT_TRUE(StepUntil([city] { return city->stats.statScreen && city->stats.statScreen->activeInHierarchy(); }, 60))
      << "the street's stat screen opens";
  ASSERT_GE(Global::cityID, 0);
  EXPECT_LT(city->CalculateStarsAchieved(Global::cityID),
            citymap::At(Global::totalLevelsPerCity, Global::cityID).value_or(0) * 3)
      << "the street opened has stars still to win";
  city->OnClickHideStatButton();

  const events::starjar::Milestones rows = *jar->milestones();
  // A reached milestone is offered on the map the player comes back to from
  // a level's result.
  jar->set_EventStarsCollected(rows[0].starsRequired);
  autoplay::PlayOptions play;
  play.frameSeconds = 0.125f;
  const autoplay::LevelOutcome outcome = autoplay::PlayLevel({false, 3}, play);
  ASSERT_TRUE(outcome.started) << autoplay::Describe(outcome);
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("HomeButton"); }, 900)) << "the result screen's way home";
  ASSERT_TRUE(engine::ui::UiDriver::Tap("HomeButton"));
  ASSERT_TRUE(ShowsWithin(&Event::rewardScreen, 1800)) << "the first milestone is offered on the map";
  ASSERT_FALSE(jar->MilestoneRewardCollected(1));
  const int64_t gems = GameManagerWallet::TG();

  // Stars for the other two meanwhile: after the first claim they are
  // offered one after the other, the back key claiming each; the third ends
  // the run and brings the end popup.
  jar->set_EventStarsCollected(rows[2].starsRequired);
  ASSERT_TRUE(engine::ui::UiDriver::Tap("btnClaimMilestone"));
  EXPECT_TRUE(jar->MilestoneRewardCollected(1)) << "its button claims it";
  EXPECT_EQ(GameManagerWallet::TG(), gems + static_cast<int>(rows[0].gems)) << "and pays it";
  ASSERT_TRUE(ShowsWithin(&Event::rewardScreen)) << "the second milestone is offered";
  Escape();
  EXPECT_TRUE(jar->MilestoneRewardCollected(2)) << "the back key claims the offered milestone";
  ASSERT_TRUE(ShowsWithin(&Event::rewardScreen)) << "the third milestone is offered next";
  Escape();
  EXPECT_TRUE(jar->MilestoneRewardCollected(3));
  const int paid = static_cast<int>(rows[0].gems) + static_cast<int>(rows[1].gems) + static_cast<int>(rows[2].gems);
  EXPECT_EQ(GameManagerWallet::TG(), gems + paid) << "each milestone paid once";
  EXPECT_FALSE(jar->IsStarCollectEventTimerStarted()) << "the third milestone ends the run";

  ASSERT_TRUE(ShowsWithin(&Event::eventEndScreen)) << "the queue shows the end popup";
  EXPECT_EQ(engine::GameObject::Find("txtEventEndStarsCollected")->GetComponent<engine::ui::Text>()->text(),
            std::to_string(rows[2].starsRequired));
  ASSERT_TRUE(engine::ui::UiDriver::Tap("btnEventEndClose"));
  EXPECT_FALSE(engine::ShownInHierarchy(jar->eventEndScreen()));
  EXPECT_EQ(jar->EventStarsCollected(), 0) << "the end popup's close empties the jar for the next run";
  EXPECT_EQ(jar->EventGemsCollected(), 0);
  EXPECT_EQ(GameManagerWallet::TG(), gems + paid) << "nothing paid again";

  for (const std::string& entry : contracts::DefaultsAnsweredByFeatures())
    EXPECT_NE(contracts::ContractOf(entry), "StarCollectEvent") << entry << " answered from its defaults";
}

// The run's screens and the HUD button as the player sees them.
class StarJarViewsShot : public programtest::EventViewsShot<StarJarJourneyTest> {
 protected:
  StarJarViewsShot() : EventViewsShot("starjar") {}
};

TEST_P(StarJarViewsShot, TheRunsScreensAndTheHudButton) {
  events::starjar::StarJarService* jar = WithTheWeeksRunOpen();
  ASSERT_NE(jar, nullptr);
  jar->set_EventStarsCollected((*jar->milestones())[0].starsRequired - 1);
  using Event = contracts::StarCollectEvent;
  ASSERT_TRUE(ShowsWithin(&Event::starCollectScreen));
  Shoot("screen");
  ASSERT_TRUE(engine::ui::UiDriver::Tap("btnInfo"));
  Shoot("info");
  Escape();
  Escape();
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("btnJar"); }, 300));
  Shoot("hud");
  // The reward popup as the queue opens it on a map reached from a result.
  jar->set_EventStarsCollected((*jar->milestones())[0].starsRequired);
  engine::SetShown(jar->rewardScreen()->parentObject(), true);
  engine::SetShown(jar->rewardScreen(), true);
  Shoot("reward");
  ASSERT_TRUE(engine::ui::UiDriver::Tap("btnClaimMilestone"));
  jar->OpenEventEndPopup();
  ASSERT_TRUE(ShowsWithin(&Event::eventEndScreen, 10));
  Shoot("end");
}

// The jar on a won level's result: the stars on their way, then landed.
TEST_P(StarJarViewsShot, TheJarOnTheResultScreen) {
  events::starjar::StarJarService* jar = WithTheWeeksRunOpen();
  ASSERT_NE(jar, nullptr);
  autoplay::PlayOptions play;
  play.frameSeconds = 0.125f;
  const autoplay::LevelOutcome outcome = autoplay::PlayLevel({false, 3}, play);
  ASSERT_TRUE(outcome.won()) << autoplay::Describe(outcome);
  auto* view = jar->jarObjectLevelResult()->parentObject()->GetComponent<events::starjar::ui::StarJarResultJar>();
  ASSERT_NE(view, nullptr);
  if (view->StarsInFlight() > 0) {
    StepUntil([] { return false; }, 150);
    Shoot("result-flight");
  }
  ASSERT_TRUE(StepUntil([view] { return view->StarsInFlight() == 0; }, 600));
  StepUntil([] { return false; }, 90);
  Shoot("result");
}

INSTANTIATE_TEST_SUITE_P(Screens, StarJarViewsShot, programtest::kEventShotSizes, programtest::EventShotName);

}  // namespace
