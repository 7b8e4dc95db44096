// The debug panel's delivery event page over the event's serving object: its
// tab shows it alone; it shows the event's state, the day's and the order
// step's clocks; "Next order now" ends only the wait for the next order; the
// chosen screen is asked of the event without a close action; the reset
// saves an empty day and quits, and the remote record goes to the clipboard.
// Its buttons stay inside the page.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/system/Application.h"
#include "events/vored/VoredKeys.h"
#include "events/vored/VoredProgress.h"
#include "events/vored/VoredService.h"
#include "events/vored/devtools/VoredDebug.h"
#include "scenes/devtools/DebugPageChecks.h"
#include "scenes/devtools/DebugPanelView.h"
#include "support/TempFolder.h"
#include "support/ViewTestSupport.h"

namespace {

using events::vored::VoredGamePlayState;
using events::vored::VoredProgress::Progress;

constexpr int64_t kMonday10 = 1'704'103'200;  // 2024-01-01 10:00 UTC, a Monday

struct QuietVoredCloud : contracts::CloudSave {
  void SaveAllDataToCloud() override {}
};

// Every reward id names a reward, so the event may run.
struct AnyReward : contracts::Rewards {
  std::vector<contracts::RewardsData> GetRewardData(const std::string& id) override {
    contracts::RewardsData r;
    r.rewardType = contracts::RewardDataType::Coins;
    r.rewardValue = 10;
    r.rewardID = id;
    return {r};
  }
};

// The event's screens as the page asks for them.
struct ScreensAsked : events::vored::VoredService {
  using VoredService::VoredService;
  std::vector<contracts::VoredEventPopup> shown;
  int callbacks = 0;
  void ShowPopup(contracts::VoredEventPopup popup, std::function<void()> onDone) override {
    shown.push_back(popup);
    if (onDone) ++callbacks;
  }
};

class VoredDebugPageTest : public viewtest::ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    engine::Paths::set_persistentDataPath(temp_.path());
    engine().SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
    engine().SetService<contracts::CloudSave>(std::make_shared<QuietVoredCloud>());
    engine().SetService<contracts::Rewards>(std::make_shared<AnyReward>());
    engine::GUIUtility::SetClipboardProvider(clipboard_);
    events::vored::VoredWorld world;
    world.now = [this] { return now_; };
    world.online = [] { return true; };
    world.playerLevel = [] { return 9; };
    world.config = [] {
      events::vored::VoredEventFirebaseData config;
      config.enableFeature = true;
      events::vored::VoredEventData monday;
      monday.eventActiveDay = 1;
      monday.voredEventMilestoneData = {{5, "ms_a"}};
      config.voredEventData = {monday};
      return config;
    };
    world.random = [](int lo, int) { return lo; };
    world.enableAnnouncement = [] {};
    vored_ = std::make_shared<ScreensAsked>(std::move(world));
    engine().SetService<contracts::VoredEvent>(vored_);
    v_ = devtoolsscene::BuildDebugPanelView();
    v_.tool->OpenDebug();
  }
  void TearDown() override {
    vored_.reset();
    engine::GUIUtility::SetClipboardProvider(nullptr);
    engine::PlayerPrefs::ResetForTests();
    ViewTest::TearDown();
    engine::Paths::ResetForTests();
  }
  void Tap(const char* button) { v_.buttons.at(button)->onClick.Invoke(); }
  events::vored::VoredManager& M() { return vored_->manager(); }
  // Away to another page and back: the page reads everything again on opening.
  void Reopen() {
    Tap("ActionsTab");
    Tap("VoredTab");
  }

  testing_support::TempFolder temp_{"vored-debug-page"};
  std::shared_ptr<engine::MemoryClipboard> clipboard_ = std::make_shared<engine::MemoryClipboard>();
  std::shared_ptr<ScreensAsked> vored_;
  devtoolsscene::DebugPanelView v_;
  int64_t now_ = kMonday10;
};

TEST_F(VoredDebugPageTest, ThePageShowsTheDayAndItsStepAndNextOrderNowEndsOnlyTheWait) {
  Tap("VoredTab");
  for (engine::GameObject* page : {v_.actionsPage, v_.resetsPage, v_.infoPage, v_.streakPage, v_.racePage})
    EXPECT_FALSE(page->activeSelf());
  ASSERT_TRUE(v_.voredPage->activeSelf());
  Step();
  EXPECT_EQ(v_.vored->eventState->text(), "not evaluated");

  vored_->StartProcess();
  ASSERT_EQ(Progress().currentState, VoredGamePlayState::OrderReceivedState);
  Reopen();
  EXPECT_EQ(v_.vored->eventState->text(), "EventRunningState");
  EXPECT_EQ(v_.vored->orderStep->text(), "OrderReceivedState");
  EXPECT_FALSE(v_.vored->eventTimer->text().empty()) << "the day's time left";
  EXPECT_TRUE(v_.vored->stateTimer->text().empty()) << "an order waiting to be accepted has no clock";
  EXPECT_FALSE(v_.vored->eventStartTime->text().empty());

  Tap("VoredNextOrder");
  EXPECT_EQ(Progress().currentState, VoredGamePlayState::OrderReceivedState) << "only the wait is skipped";
  EXPECT_EQ(Progress().orderId, 1);

  // The day's first order, delivered: the wait for the next one begins.
  M().CheckAndMoveToNextGameplayState(VoredGamePlayState::OrderReceivedState);
  now_ += 10 * 60 + 1;
  M().StartProcess();
  M().CheckAndMoveToNextGameplayState(VoredGamePlayState::OrderReadyState);
  M().CheckAndMoveToNextGameplayState(VoredGamePlayState::DeliverySuccessState);
  ASSERT_EQ(Progress().currentState, VoredGamePlayState::AwaitNextOrderState);
  Reopen();
  EXPECT_EQ(v_.vored->orderStep->text(), "AwaitNextOrderState");
  EXPECT_FALSE(v_.vored->stateTimer->text().empty()) << "the wait's time left";
  Tap("VoredNextOrder");
  EXPECT_EQ(Progress().currentState, VoredGamePlayState::OrderReceivedState);
  EXPECT_EQ(Progress().orderId, 2);
  EXPECT_EQ(v_.vored->orderStep->text(), "OrderReceivedState") << "the page shows the change at once";
}

TEST_F(VoredDebugPageTest, TheChosenScreenIsAskedOfTheEventWithoutACloseAction) {
  Tap("VoredTab");
  v_.vored->voredEventPopup->set_value(2);
  Tap("VoredShowPopup");
  v_.vored->voredEventPopup->set_value(0);
  Tap("VoredShowPopup");
  EXPECT_EQ(vored_->shown, (std::vector<contracts::VoredEventPopup>{contracts::VoredEventPopup::announcementScreen,
                                                                    contracts::VoredEventPopup::mainScreen}));
  EXPECT_EQ(vored_->callbacks, 0);
}

TEST_F(VoredDebugPageTest, TheResetSavesAnEmptyDayAndQuitsAndTheRecordGoesToTheClipboard) {
  vored_->StartProcess();
  ASSERT_NE(Progress().currentActiveDay, 0);
  Tap("VoredTab");
  Tap("VoredCopyRecord");
  EXPECT_NE(clipboard_->text.find("\"enableFeature\":true"), std::string::npos) << clipboard_->text;
  EXPECT_FALSE(engine().quitRequested());

  Tap("VoredResetData");
  EXPECT_TRUE(events::vored::kProgressKey.Has()) << "an empty record is saved, not the key dropped";
  EXPECT_EQ(Progress().currentActiveDay, 0);
  EXPECT_EQ(Progress().orderId, 0);
  EXPECT_TRUE(engine().quitRequested());
}

TEST_F(VoredDebugPageTest, EveryButtonOfTheVoredPageAndEveryTabStaysInsideItsArea) {
  Tap("VoredTab");
  Step();
  EXPECT_EQ(devtoolstest::ExpectButtonsInside(v_, v_.voredPage, true), 5);

  // A shot of the page for a person to look at ($TARVELLO_SCREENSHOT_DIR keeps it).
  const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
  const std::string path = std::string(keep && *keep ? keep : temp_.path()) + "/debug_panel_vored.png";
  EXPECT_TRUE(engine::Screenshot::Capture(path)) << path;
}

}  // namespace
