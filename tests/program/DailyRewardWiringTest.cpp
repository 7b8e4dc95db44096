// The daily login reward in the running program, against the local back end:
// a returning player whose next reward day has come enters the city map, the
// map's check and the popup queue open the popup with its seven days, the
// city map's back key claims the day once, and the doubling button's ad on
// the placeholder ad screen pays the day twice over once the back end grants
// it. The popup is shot on a wide and a tall screen ($TARVELLO_SCREENSHOT_DIR
// keeps the shots).

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "app/adsheet/AdSheet.h"
#include "autoplay/Journey.h"
#include "contracts/Contract.h"
#include "contracts/DailyReward.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "program/PlayerTaps.h"
#include "program/ProgramWithBackend.h"
#include "progression/dailyreward/DailyRewardKeys.h"
#include "progression/dailyreward/DailyRewardService.h"
#include "services/ads/manager/AdManager.h"
#include "services/ads/revenue/AdRevenue.h"
#include "services/ads/rewarded/RewardedAds.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/StreetShots.h"
#include "support/ViewTestSupport.h"

namespace {

using programtest::kFrame;

class DailyRewardWiringTest : public programtest::WithPlayerTaps<programtest::ProgramWithBackendTest> {
 protected:
  DailyRewardWiringTest()
      : WithPlayerTaps("dailyreward-wiring", "DailyRewardWiringPassword#1",
                       {{"TARVELLO_ADS_SCRIPT", "*:fill=yes,delay=0,revenue=0.01"}}) {}
  void SetUp() override {
    ads::manager::ResetForTests();
    ads::revenue::ResetForTests();
    ads::rewarded::ResetForTests();
    ProgramWithBackendTest::SetUp();
    Global::isAdEnabledFromServer = true;
    programtest::ReturningPastaPlayer(2, 3, 4);
    Global::set_IsDemoLevelCompleted(true);
    // Day 1 was counted yesterday (the cycle began the day before) and paid,
    // so today's first entry of the city map counts day 2.
    const engine::DateTime today = engine::DateTime::Now().Date().AddHours(12);
    dailyreward::kDateInitialized.SetString(today.AddDays(-2).ToString());
    dailyreward::kLastTimeUserArrived.SetString(today.AddDays(-1).ToString());
    dailyreward::kUserCurrentDayInGame.SetInt(1);
    dailyreward::kIsRewardClaimed.SetFlag(true);
    dailyreward::kIsGoingOnlineFirstTime.SetInt(0);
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
  // Through the menus' play button onto the city map, whose entry runs the
  // day's check; the popup queue then opens the popup.
  bool PopupOpens() {
    if (!ReachTheMenus()) return false;
    return StepUntil(
        [] {
          if (programtest::Shown("DailyRewardPopup")) return true;
          if (programtest::Screen() != StateID::CitySelectionState && programtest::Shown("PlayButton") &&
              !MenuSystem::isBackDisabled)
            engine::ui::UiDriver::Tap("PlayButton");
          return false;
        },
        3000);
  }
};

TEST_F(DailyRewardWiringTest, TheCityMapOpensTheDaysPopupAndItsBackKeyClaimsTheDayOnce) {
  ASSERT_TRUE(PopupOpens()) << "the city map's entry did not bring the daily reward";
  EXPECT_EQ(contracts::Get<contracts::DailyReward>().userCurrentDayInGame(), 2);
  EXPECT_TRUE(Global::isShowingDailyReward);

  streetshots::Shots shots("dailyreward");
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{600, 800}}) {
    engine::Screen::SetSize(width, height);
    Frames(2);
    for (const char* button : {"DailyRewardClaimButton", "DailyRewardDoubleButton", "DailyRewardCloseButton"})
      EXPECT_TRUE(Find(button)) << button << " is covered or off the screen at " << width << "x" << height;
    for (int d = 1; d <= 7; ++d) {
      engine::GameObject* day = engine::GameObject::Find("DailyRewardDay" + std::to_string(d));
      EXPECT_TRUE(day && day->activeInHierarchy()) << "day " << d;
    }
    shots.Shoot("dailyreward-popup-" + std::to_string(width) + "x" + std::to_string(height));
  }
  engine::Screen::SetSize(1280, 720);
  Frames(2);

  // The popup's words and the tooltip's two lines fit their boxes in every
  // language the settings offer (measured where the machine has the fonts).
  if (engine::Painter::fontRasterizer()) {
    engine::GameObject* popup = engine::GameObject::Find("DailyRewardPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_GE(viewtest::ExpectLocalisedLabelsFitInEveryLanguage(popup), 3 * 13);
    engine::GameObject* tooltip = nullptr;
    for (engine::Transform* t : popup->GetComponentsInChildren<engine::Transform>(true))
      if (t->gameObject()->name() == "DailyRewardTooltip") tooltip = t->gameObject();
    ASSERT_NE(tooltip, nullptr);
    auto* tooltipText = tooltip->GetComponentInChildren<engine::ui::Text>(true);
    ASSERT_NE(tooltipText, nullptr);
    for (const char* key : {"streakTooltip3", "streakTooltip4"})
      viewtest::ExpectTextFitsInEveryLanguage(*tooltipText, key);
    Frames(1);
  }

  const int coins = GameManagerWallet::TC();
  engine::LogCapture log;
  engine::InputFeed::KeyDown(engine::KeyCode::Escape);
  Frames(1);
  engine::InputFeed::KeyUp(engine::KeyCode::Escape);
  Frames(1);
  // The packaged table's second day: 150 coins.
  EXPECT_EQ(GameManagerWallet::TC(), coins + 150);
  EXPECT_TRUE(log.Contains("Daily reward: day 2 paid 150 coins 0 gems"));
  ASSERT_TRUE(StepUntil([] { return !programtest::Shown("DailyRewardPopup"); }, 600)) << "the popup stays open";
  EXPECT_FALSE(Global::isShowingDailyReward);

  // Whatever asks again that date, nothing more is paid.
  contracts::Get<contracts::DailyReward>().ShowDailyRewardPopup();
  contracts::Get<contracts::DailyReward>().ClaimAmount();
  Frames(120);
  EXPECT_EQ(GameManagerWallet::TC(), coins + 150);
}

TEST_F(DailyRewardWiringTest, TheDoublingAdOnTheAdScreenPaysTheDayTwiceOverOnceGranted) {
  ASSERT_TRUE(PopupOpens());
  const int coins = GameManagerWallet::TC();
  engine::LogCapture log;
  Tap("DailyRewardDoubleButton");
  EXPECT_TRUE(programtest::Shown("DailyRewardTooltip"));
  ASSERT_TRUE(StepUntil([] { return adsheet::Shown() != nullptr; }, 2000)) << "no ad on the ad screen";
  // Run to the back end's length, then closed: the grant pays.
  RunFor(6.0);
  ASSERT_TRUE(engine::ui::UiDriver::Tap("AdSheetClose"));
  ASSERT_TRUE(StepUntil([&] { return GameManagerWallet::TC() != coins; }, 3000)) << "the doubling was not paid";
  EXPECT_EQ(GameManagerWallet::TC(), coins + 300);
  // The day's amount counts up from 150 to the doubled 300.
  engine::GameObject* amount = engine::GameObject::Find("DailyRewardDay2");
  ASSERT_TRUE(amount && amount->transform()->Find("Amount"));
  auto* label = amount->transform()->Find("Amount")->gameObject()->GetComponent<engine::ui::Text>();
  ASSERT_TRUE(label);
  std::vector<int> shown;
  for (int i = 0; i < 90; ++i) {
    const int value = std::stoi(label->text());
    if (shown.empty() || shown.back() != value) shown.push_back(value);
    engine_.Step(1.0f / 60.0f);
  }
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), 300);
  EXPECT_GE(shown.size(), 3u) << "the doubled amount is written at once instead of counted up";
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  for (int v : shown) EXPECT_TRUE(v >= 150 && v <= 300) << v;
  EXPECT_TRUE(log.Contains("Daily reward: day 2 paid 300 coins 0 gems (doubled x2)"));
  ASSERT_TRUE(StepUntil([] { return !programtest::Shown("DailyRewardPopup"); }, 600));
  // The claim button after it pays nothing more.
  contracts::Get<contracts::DailyReward>().ClaimAmount();
  Frames(10);
  EXPECT_EQ(GameManagerWallet::TC(), coins + 300);
}

}  // namespace
