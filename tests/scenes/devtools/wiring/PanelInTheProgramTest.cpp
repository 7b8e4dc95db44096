// The debug panel as the program builds it, over the pasta street as the
// program plays it: a win from the panel goes through the level session to
// the real result screen, a grant reaches the saved wallet, the streak page
// edits the streak's saved progress through the program's streak, and the
// race page shows the program's race and resets its progress.

#include <gtest/gtest.h>

#include <memory>

#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "autoplay/LevelRun.h"
#include "contracts/Campaigns.h"
#include "contracts/Contract.h"
#include "contracts/events/RaceEvent.h"
#include "contracts/events/StreakEvent.h"
#include "core/crypto/CipherSettings.h"
#include "core/devtools/DevTools.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "events/race/RaceManager.h"
#include "events/streak/StreakProgress.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "program/Backends.h"
#include "program/Features.h"
#include "program/Scenes.h"
#include "scenes/devtools/DebugPanelView.h"
#include "services/campaigns/CampaignsService.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/TempFolder.h"

namespace {

// Sets up a headless program in the fixture, builds the debug panel over it and invokes the
// panel's buttons directly. The results are then read from the program's own state: the level's
// earnings, the wallet, and the contracts and progress of the events. Nothing advances unless a
// test steps the engine, with a frame of 0.125, which a float holds exactly. The two tests that
// need play first go through StartLevel; the others work with no level loaded. The installed
// services and static settings are shared state, so TearDown must undo what SetUp put in place.
constexpr float kFrame = 0.125f;

class PanelInTheProgramTest : public ::testing::Test {
 protected:
  // The data path and the cipher settings come before the preference store is opened, so the store
  // opens with the test's own folder and keys in place. The back ends are chosen first but
  // installed only after the features and scenes are registered.
  void SetUp() override {
    engine::Paths::set_persistentDataPath(data_.path());
    Corvane::Framework::Cryptography::CipherSettings::SetForTests(
        {"PanelWiringPassword#1", "Salt123456", "IvIvIvIvIvIvIvIv"});
    program::ProgramOptions options;
    options.headless = true;
    backends_ = program::Backends::Choose(options);
    program::Backends::OpenPreferenceStore(engine_);
    program::RegisterFeatures(engine_);
    DevTools::DevTools::Install();
    program::RegisterScenes();
    backends_->Install(engine_);
    engine::AudioService::Install(engine_, std::make_shared<engine::NullAudioBackend>());
    engine::Application::SetPlatformForTests(engine::RuntimePlatform::LinuxEditor);
  }
  // The engine quits first, while the data path still points at the test's folder; the path is
  // reset last.
  void TearDown() override {
    engine_.Quit();
    DevTools::DevTools::Uninstall();
    engine::Application::ResetForTests();
    engine::Paths::ResetForTests();
  }
  // Returns true at the first step where play is open, so a quick start costs few frames. It gives
  // up after 200 steps, 25 units of game time at 0.125 each, and the caller must assert the
  // result.
  bool StartLevel() {
    autoplay::PrepareLevel({false, 1});
    engine::SceneManager::LoadScene("City1");
    for (int i = 0; i < 200; ++i) {
      engine_.Step(kFrame);
      GameManager* session = GameManager::instance();
      // The flag is static and says nothing about whether a session exists, so the instance and
      // its active state are tested before it.
      if (session && session->gameObject()->activeInHierarchy() && GameManager::canGoInside) return true;
    }
    return false;
  }

  // Members are destroyed in reverse order: the engine goes first, then the back ends installed
  // into it, and the folder last.
  testing_support::TempFolder data_{"panel-wiring"};
  std::unique_ptr<program::Backends> backends_;
  engine::Engine engine_;
};

TEST_F(PanelInTheProgramTest, AWinFromThePanelOpensTheStreetsResultWithTheThirdStarsCoins) {
  ASSERT_TRUE(StartLevel()) << "play did not start on City1";
  devtoolsscene::DebugPanelView v = devtoolsscene::BuildDebugPanelView();
  v.tool->OpenDebug();
  ASSERT_TRUE(v.panel->activeInHierarchy());
  // Gives the run's earnings a value of its own before the tap. The check after it wants
  // levelTarget[2], the third target counting from 0.
  LevelEarnings::OfThisRun().SetOutright(3);
  v.buttons.at("OnLevelWinButtonTap")->onClick.Invoke();
  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), LevelData::levelTarget[2]);
  EXPECT_FALSE(GameManager::canGoInside) << "play stops at once";
  // Stops at the result state or after 200 steps; the check after the loop tells the two apart.
  // The canGoInside check stands before any step because play must end inside the tap itself.
  for (int i = 0; i < 200 && MenuSystem::instance()->CurrentStateID() != StateID::LevelResultState; ++i)
    engine_.Step(kFrame);
  EXPECT_EQ(MenuSystem::instance()->CurrentStateID(), StateID::LevelResultState);
}

TEST_F(PanelInTheProgramTest, AGrantFromThePanelIsSavedInTheWallet) {
  ASSERT_TRUE(StartLevel()) << "play did not start on City1";
  devtoolsscene::DebugPanelView v = devtoolsscene::BuildDebugPanelView();
  v.tool->OpenDebug();
  // Read after the level has started, so the check measures only what the grant of 500 adds,
  // whatever the wallet held before.
  const int coins = GameManagerWallet::TC();
  v.tool->_rewardVal->set_text("500");
  v.addRewardsButton->onClick.Invoke();
  engine_.Step(kFrame);
  engine::PlayerPrefs::Commit();
  EXPECT_EQ(GameManagerWallet::TC(), coins + 500);
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("TC"));
}

TEST_F(PanelInTheProgramTest, TheStreakPageShowsAndEditsTheProgramsStreak) {
  devtoolsscene::DebugPanelView v = devtoolsscene::BuildDebugPanelView();
  v.tool->OpenDebug();
  v.buttons.at("StreakTab")->onClick.Invoke();
  engine_.Step(kFrame);
  EXPECT_EQ(v.streak->eventState->text(), "Locked") << "the program's streak, switched off as authored";
  v.streak->milestoneNum->set_text("2");
  // The dropdown takes an index, so its options must stand in the order of the StreakStatus
  // values.
  v.streak->streakStatus->set_value(static_cast<int>(contracts::StreakStatus::Won));
  v.buttons.at("StreakApply")->onClick.Invoke();
  EXPECT_EQ(contracts::Get<contracts::StreakEvent>().milestoneNum(), 2);
  EXPECT_EQ(contracts::Get<contracts::StreakEvent>().streakStatus(), contracts::StreakStatus::Won);
  v.buttons.at("StreakResetData")->onClick.Invoke();
  EXPECT_EQ(events::streak::StreakProgress::Progress(), events::streak::StreakEventProgressData{});
}

TEST_F(PanelInTheProgramTest, TheRacePageShowsTheProgramsRaceAndItsResetEmptiesTheProgress) {
  devtoolsscene::DebugPanelView v = devtoolsscene::BuildDebugPanelView();
  v.tool->OpenDebug();
  v.buttons.at("RaceTab")->onClick.Invoke();
  engine_.Step(kFrame);
  EXPECT_EQ(v.race->eventState->text(), "Locked") << "the program's race, switched off as authored";
  // Raised first so that the reset has something to clear; otherwise the last check could pass on
  // a flag that was never set.
  contracts::Get<contracts::RaceEvent>().set_isTapOnFTUECompleted(true);
  v.buttons.at("RaceResetAll")->onClick.Invoke();
  EXPECT_EQ(events::race::RaceManager::Progress(), events::race::RaceEventProgress{});
  EXPECT_FALSE(contracts::Get<contracts::RaceEvent>().isTapOnFTUECompleted());
}

// The developer's stand-in for a campaign client: the sample reaches the
// program's campaigns and its popup waits for its turn in the queue.
TEST_F(PanelInTheProgramTest, TheSampleCampaignButtonDeliversTheSampleToTheProgramsCampaigns) {
  devtoolsscene::DebugPanelView v = devtoolsscene::BuildDebugPanelView();
  v.tool->OpenDebug();
  // Campaign() is read from the concrete service, not the contract. The pointer form of the cast
  // gives null for any other implementation, which the assertion below catches.
  auto* service = dynamic_cast<campaigns::CampaignsService*>(&contracts::Get<contracts::Campaigns>());
  ASSERT_NE(service, nullptr);
  ASSERT_FALSE(service->Campaign().has_value());
  // Indexing a map with an unknown name adds a null entry, where at() would throw, so the button
  // is checked before it is used.
  ASSERT_NE(v.buttons["DeliverSampleCampaign"], nullptr);
  v.buttons["DeliverSampleCampaign"]->onClick.Invoke();
  ASSERT_TRUE(service->Campaign().has_value());
  EXPECT_EQ(service->Campaign()->uuid, "sample-one-cta");
  EXPECT_TRUE(PopUpManager::IsKinoaOneCtaPopupEnableForUser());

  // The two-offer and milestone samples, each with its own queue entry.
  const struct {
    const char* button;
    const char* uuid;
    bool (*flag)();
  } samples[] = {
      {"DeliverSampleOffers", "sample-store-offer", &PopUpManager::IsKinoaTwoCtaPopupEnableForUser},
      {"DeliverSampleMilestones", "sample-milestones", &PopUpManager::IsKinoaOneProgressionPopupEnableForUser}};
  for (const auto& sample : samples) {
    ASSERT_NE(v.buttons[sample.button], nullptr) << sample.button;
    // Each flag must still be down before its own button is tapped, so delivering the offers may
    // not raise the milestones' flag.
    EXPECT_FALSE(sample.flag()) << sample.button;
    v.buttons[sample.button]->onClick.Invoke();
    // The campaign of the earlier tap is still held, so a value alone proves nothing here; the
    // uuid shows that the new sample took its place.
    ASSERT_TRUE(service->Campaign().has_value());
    EXPECT_EQ(service->Campaign()->uuid, sample.uuid);
    EXPECT_TRUE(sample.flag()) << sample.button;
  }
}

}  // namespace
