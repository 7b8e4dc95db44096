// A festival truck level played to its end by the bot in the running program:
// the level's hand-over opens the festival's result popup over the result
// screen, the popup decides win or loss on the level's heart target (the one
// the objective popup shows), and its Next leaves the truck level, so the
// player is never held on the result screen with the back key off; a won
// level gives its life back and is marked completed. The truck's pause
// screen asks its restart and quit through the festival's popups, and the
// out-of-energy popup's refill pays through the festival's lives.

#include <gtest/gtest.h>

#include <string>

#include "app/menusystem/MenuSystem.h"
#include "autoplay/LevelRun.h"
#include "contracts/Contract.h"
#include "contracts/Session.h"
#include "contracts/StreetIds.h"
#include "contracts/events/Festival.h"
#include "core/net/LLServerDateTime.h"
#include "engine/core/Scene.h"
#include "engine/system/Application.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDriver.h"
#include "events/festival/FestivalProgress.h"
#include "events/festival/ui/LevelPopups.h"
#include "events/festival/ui/RvfUiManager.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/data/LevelDataFiles.h"
#include "gameplay/level/session/GameManager.h"
#include "program/ProgramInProcess.h"
#include "services/session/SessionHandler.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

namespace fui = Corvane::Tarvello::RuvaneFestival::Ui;
using S = fui::FestivalViewSlot;
using events::festival::FestivalProgress;
using programtest::Screen;

class FestivalLevelEndJourney : public programtest::ProgramInProcessTest {
 protected:
  FestivalLevelEndJourney() : ProgramInProcessTest("festival-level-end", "FestivalLevelEnd#1") {}
  void SetUp() override {
    ProgramInProcessTest::SetUp();
    programtest::ReturningPastaPlayer(6, 7, 10);
    LevelDataFiles::ResetForTests();
  }
  void TearDown() override {
    SessionHandler::isServerTimeFetched = false;
    LevelDataFiles::ResetForTests();
    ProgramInProcessTest::TearDown();
  }
};

// Won as the bot plays it, and lost with the hearts taken away before the
// result: either way the result shows its outcome and Next leaves it.
TEST_F(FestivalLevelEndJourney, ATruckLevelPlayedToItsEndReachesTheResultAndNextLeavesIt) {
  struct Case {
    const char* what;
    bool won;
  };
  for (const Case c : {Case{"lost", false}, Case{"won", true}}) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(ReachTheMenus());
    const int livesBefore = FestivalProgress::LifeEnergy().lifeEnergy;
    autoplay::PlayOptions options;
    options.street = contracts::kFestivalStreet;
    options.frameSeconds = 1.0f / 30.0f;
    options.afterEndSeconds = 0.0f;
    const autoplay::LevelOutcome outcome = autoplay::PlayLevel({false, 1}, options);
    ASSERT_TRUE(outcome.started && outcome.ended) << autoplay::Describe(outcome);
    contracts::Festival& festival = contracts::Get<contracts::Festival>();
    const int target = fui::HeartTarget(1);
    EXPECT_EQ(target, LevelData::levelTarget[0]) << "the objective's target is not the one the level played to";
    if (c.won) {
      ASSERT_GE(festival.heartsCollected(), target) << "the bot did not win the level: " << autoplay::Describe(outcome);
    } else {
      festival.set_heartsCollected(target - 1);
    }

    fui::RvfUiManager& views = fui::RvfDependencies::RvfUiManager();
    ASSERT_TRUE(StepUntil([&] { return views.IsOpen(S::levelResult); }, 600, 1.0f / 30.0f, false))
        << "the level's end opened no festival result";
    auto* result = views.ViewAs<fui::LevelResult>(S::levelResult);
    ASSERT_NE(result, nullptr) << "the result slot holds another view";
    EXPECT_EQ(Screen(), StateID::LevelResultState);
    EXPECT_EQ(result->isLevelFailed, !c.won);
    const std::string title = result->txtTitle->text();
    EXPECT_EQ(title.find("Completed") != std::string::npos, c.won) << title;
    EXPECT_EQ(title == "Level Failed", !c.won) << title;
    // The attempt is reported with the level, its hearts and its outcome.
    const contracts::EventAnalyticsSlots* report = festival.AnalyticsReporter();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->CustomMetric1, 1);
    EXPECT_EQ(report->CustomMetric2, festival.heartsCollected());
    EXPECT_EQ(report->CustomAttrib1, c.won ? "LevelCleared" : "LevelFailed");
    // The start took a life; a win gives it back and marks the level completed.
    EXPECT_EQ(FestivalProgress::LifeEnergy().lifeEnergy, c.won ? livesBefore : livesBefore - 1);
    const events::festival::RvfGameData game = FestivalProgress::GameData();
    const events::festival::RvfLevelData* level = game.GetLevelData(festival.CurrentSeletedPhase(), 0);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->isLevelCompleted, c.won);
    EXPECT_EQ(result->txtTotalHearts->text(), c.won ? std::to_string(festival.heartsCollected())
                                                    : std::to_string(target - 1) + "/" + std::to_string(target));

    // A tap on Next (through the screen, over whatever lies under the popup)
    // leaves the truck level, with the back key still off from the level's end.
    ASSERT_TRUE(engine::ui::UiDriver::Tap("RVFResultScreen(Clone)/Panel/NextButton"));
    EXPECT_FALSE(views.IsOpen(S::levelResult));
    EXPECT_TRUE(StepUntil(
        [] {
          return Screen() != StateID::LevelResultState && Screen() != StateID::NullStateID &&
                 !MenuSystem::isBackDisabled;
        },
        3000, 1.0f / 30.0f, false))
        << "still on screen " << static_cast<int>(Screen()) << " in scene "
        << engine::SceneManager::GetActiveScene().name();
    EXPECT_NE(engine::SceneManager::GetActiveScene().name(), "RVF1") << "the player is left on the truck";
  }
}

// The truck's pause screen offers the festival's restart and exit in place
// of the street's own: each asks through its festival popup, whose no and
// back key return to the pause screen, and the exit's yes leaves the level.
TEST_F(FestivalLevelEndJourney, TheTrucksPauseScreenAsksThroughTheFestivalsPopups) {
  ASSERT_TRUE(ReachTheMenus());
  autoplay::PrepareLevel({false, 1}, false, contracts::kFestivalStreet);
  engine::SceneManager::LoadScene("RVF1");
  ASSERT_TRUE(
      StepUntil([] { return GameManager::canGoInside && Screen() == StateID::InGameState; }, 900, 1.0f / 30.0f, false));
  ASSERT_TRUE(engine::ui::UiDriver::Click("PauseButton"));
  ASSERT_TRUE(StepUntil([] { return Screen() == StateID::PauseMenuState; }, 60, 1.0f / 30.0f, false));
  for (const char* streetOwn : {"RestartButton", "QuitButton"})
    EXPECT_EQ(engine::ui::UiDriver::Find<engine::ui::Button>(streetOwn), nullptr) << streetOwn << " shows on the truck";

  fui::RvfUiManager& views = fui::RvfDependencies::RvfUiManager();
  ASSERT_TRUE(engine::ui::UiDriver::Click("RVFRestartButton"));
  EXPECT_TRUE(views.IsOpen(S::restartLevel));
  EXPECT_TRUE(contracts::Get<contracts::Festival>().IsPauseMenuRVFPopUpActive());
  MenuSystem::instance()->currentState->OnBack();
  EXPECT_FALSE(views.IsOpen(S::restartLevel)) << "the back key closes the festival's popup first";
  EXPECT_EQ(Screen(), StateID::PauseMenuState);

  ASSERT_TRUE(engine::ui::UiDriver::Click("RVFExitButton"));
  ASSERT_TRUE(views.IsOpen(S::levelExit));
  ASSERT_TRUE(engine::ui::UiDriver::Click("RVF_ExitPopUP(Clone)/Panel/NoButton"));
  EXPECT_FALSE(views.IsOpen(S::levelExit));
  EXPECT_EQ(Screen(), StateID::PauseMenuState);
  ASSERT_TRUE(engine::ui::UiDriver::Click("RVFExitButton"));
  ASSERT_TRUE(engine::ui::UiDriver::Click("RVF_ExitPopUP(Clone)/Panel/YesButton"));
  EXPECT_TRUE(StepUntil(
      [] {
        return Screen() != StateID::PauseMenuState && Screen() != StateID::InGameState &&
               Screen() != StateID::NullStateID && !MenuSystem::isBackDisabled;
      },
      3000, 1.0f / 30.0f, false))
      << "still on screen " << static_cast<int>(Screen());
}

// The out-of-energy popup's refill pays through the festival's own lives and
// the program's wallet: five lives for the remote record's price, the popup
// closed; one gem short, nothing is taken.
TEST_F(FestivalLevelEndJourney, TheOutOfEnergyPopupsRefillPaysThroughTheFestivalsLives) {
  ASSERT_TRUE(ReachTheMenus());
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  // The server's time as the session's reply gives it.
  SessionHandler::isServerTimeFetched = true;
  ASSERT_TRUE(contracts::Get<contracts::Session>().isServerTimeFetched());
  FestivalProgress::SetLifeEnergy(
      events::festival::LifeEnergyData{.startTime = LLUtilities::ServerDateTime::GetUnixStyleTime(),
                                       .lifeEnergy = 0,
                                       .currentPhase = events::festival::LifeEnergyData::LifeEnergyPhase::Recharging});
  GameManagerWallet::Spend(contracts::Currency::Gems, GameManagerWallet::TG(), {"test", "reset"});
  GameManagerWallet::Add(contracts::Currency::Gems, 49, {"test"});

  fui::RvfUiManager& views = fui::RvfDependencies::RvfUiManager();
  views.OpenOutOfEnergyScreen();
  ASSERT_TRUE(views.IsOpen(S::outOfEnergy));
  ASSERT_TRUE(engine::ui::UiDriver::Click("RVF_OutOfEnergyPopUP(Clone)/Panel/RestoreButton"));
  EXPECT_EQ(GameManagerWallet::TG(), 49);
  EXPECT_EQ(FestivalProgress::LifeEnergy().lifeEnergy, 0) << "one gem short";

  GameManagerWallet::Add(contracts::Currency::Gems, 1, {"test"});
  views.OpenOutOfEnergyScreen();
  ASSERT_TRUE(engine::ui::UiDriver::Click("RVF_OutOfEnergyPopUP(Clone)/Panel/RestoreButton"));
  EXPECT_EQ(GameManagerWallet::TG(), 0);
  EXPECT_EQ(FestivalProgress::LifeEnergy().lifeEnergy, 5);
  EXPECT_FALSE(views.IsOpen(S::outOfEnergy));
}

}  // namespace
