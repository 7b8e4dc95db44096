// The streak's serving object re-walks its phases when the screen changes
// and when the server time first arrives, without waiting for the next
// entry of the city map; a map screen forgets the level-start copy of a
// level left unfinished; and the full reset deletes the progress with the
// copy.

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/StateID.h"
#include "contracts/CloudSave.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "events/streak/StreakKeys.h"
#include "events/streak/StreakProgress.h"
#include "events/streak/StreakService.h"
#include "services/session/SessionSignals.h"
#include "state/global/Global.h"
#include "state/reset/UnloadGlobal.h"
#include "support/EngineTest.h"

namespace events::streak {
namespace {

using contracts::StreakEventState;

struct SilentCloud : contracts::CloudSave {
  void SaveAllDataToCloud() override {}
};

class StreakServiceTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine().SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
    engine().SetService<contracts::CloudSave>(std::make_shared<SilentCloud>());
    StreakWorld w;
    w.now = [] { return int64_t{1'704'103'200}; };
    w.online = [] { return true; };
    w.menuReady = [] { return true; };
    w.bundleLoaded = [] { return true; };
    w.playerLevel = [this] { return playerLevel_; };
    w.config = [] {
      StreakEventFirebaseData config;
      config.enableFeature = true;
      config.eventEarlyUnlocked.streakEventMilestone = {{3, "coins"}};
      return config;
    };
    w.level = [] { return std::pair<int, int>(0, 1); };
    w.levelSlot = [] { return 0; };
    w.chefMode = [] { return false; };
    w.setAutoPopup = [](bool) {};
    streak_ = std::make_unique<StreakService>(std::move(w));
  }
  void TearDown() override {
    streak_.reset();
    Global::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    EngineTest::TearDown();
  }
  int playerLevel_ = 4;
  std::unique_ptr<StreakService> streak_;
};

TEST_F(StreakServiceTest, AScreenChangeAndTheFirstServerTimeEachWalkThePhases) {
  streak_->StartProcess();
  ASSERT_EQ(streak_->currentState(), StreakEventState::Locked);
  playerLevel_ = 5;
  MenuSystem::OnStateChanged.Invoke(StateID::UpgradeMenuState);
  EXPECT_EQ(streak_->currentState(), StreakEventState::Running) << "the screen change";
  EXPECT_EQ(StreakProgress::Progress().eventId, 1);

  playerLevel_ = 4;
  SessionSignalHub::Me().Fire(ServerTimeFetchedSignal{});
  EXPECT_EQ(streak_->currentState(), StreakEventState::Locked) << "the server time";
}

TEST_F(StreakServiceTest, AMapScreenForgetsTheCopyOfALevelLeftUnfinished) {
  playerLevel_ = 5;
  streak_->StartProcess();
  StreakEventProgressData won = StreakProgress::Progress();
  won.milestoneNum = 2;
  StreakProgress::SetProgress(won);
  streak_->manager().SetStreakLostOnStart();
  ASSERT_EQ(StreakProgress::Progress().milestoneNum, 0);
  MenuSystem::OnStateChanged.Invoke(StateID::LevelSelectionState);
  // The same level played again with its goal screen offline, won at the end.
  streak_->UpdateStreakData(1);
  EXPECT_EQ(StreakProgress::Progress().milestoneNum, 1) << "the quit level's copy stays unused";
}

TEST_F(StreakServiceTest, TheFullResetDeletesTheProgressAndTheLevelStartCopy) {
  playerLevel_ = 5;
  streak_->StartProcess();
  streak_->manager().SetStreakLostOnStart();
  ASSERT_TRUE(kProgressKey.Has());
  ASSERT_TRUE(kLevelStartCopyKey.Has());
  UnloadGlobal::onResetAllPlayerPrefData.Invoke();
  EXPECT_FALSE(kProgressKey.Has());
  EXPECT_FALSE(kLevelStartCopyKey.Has());
}

}  // namespace
}  // namespace events::streak
