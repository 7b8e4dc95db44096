// The festival's lives on screen: the two-part time texts, the counter and
// the out-of-energy popup reading the saved life record (full or
// recharging), the gem refill refused short of the price and bought at it,
// and the ad button live only online with an ad ready.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/localisation/Localization.h"
#include "contracts/Ads.h"
#include "contracts/Session.h"
#include "core/net/LLServerDateTime.h"
#include "core/registry/VessikDependencyResolver.h"
#include "engine/core/GameObject.h"
#include "engine/system/Application.h"
#include "engine/system/SystemServices.h"
#include "engine/text/DateTime.h"
#include "events/festival/FestivalProgress.h"
#include "events/festival/ui/LivesViews.h"
#include "events/festival/ui/RvfUiManager.h"
#include "scenes/festivalviews/FestivalViewTemplates.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/EngineTest.h"

namespace {

namespace fui = Corvane::Tarvello::RuvaneFestival::Ui;
using events::festival::FestivalProgress;
using events::festival::LifeEnergyData;

TEST(FestivalTimeText, ReadsInTwoPartsByTheSpansSize) {
  struct Case {
    engine::TimeSpan span;
    const char* text;
  };
  // The two largest useful units are shown: minutes and seconds below an hour, hours and minutes
  // below a day, days and hours from there on. So 80 minutes are 1 h and 20 m, and 51 hours are 2
  // days and 3 hours, with the days not padded. A negative span, a time already passed, reads as
  // zero.
  const Case cases[] = {
      {engine::TimeSpan::FromSeconds(7 * 60 + 5), "07m:05s"},
      {engine::TimeSpan::FromSeconds(59 * 60 + 59), "59m:59s"},
      {engine::TimeSpan::FromMinutes(80), "01h:20m"},
      {engine::TimeSpan::FromHours(23.5), "23h:30m"},
      {engine::TimeSpan::FromHours(51), "2d:03h"},
      {engine::TimeSpan::FromSeconds(-5), "00m:00s"},
  };
  for (const Case& c : cases) EXPECT_EQ(fui::TwoPartTime(c.span), c.text) << c.span.TotalSeconds();
}

struct TimeFetched : contracts::Session {
  bool isServerTimeFetched() override { return true; }
};
// Offers an ad for the energy placement alone, so a popup asking with another placement would find
// its button dead.
struct ReadyAd : contracts::Ads {
  bool ready = true;
  bool IsRewardedAdAvailable(contracts::AdPlacement placement) override {
    return ready && placement == contracts::AdPlacement::Rvf_Energy_Regain;
  }
};

// Replaces the purchase, the ad and the life timer with hooks, and feeds the views through the
// saved life record.
class LivesViewsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::InstallSystemServices(engine());
    Vessik::Core::Dependency::DependencyResolver::ResetForTests();
    Global::ResetForTests();
    FestivalProgress::DeleteAll();
    engine().SetService<contracts::Session>(std::make_shared<TimeFetched>());
    engine().SetService<contracts::Ads>(ad);
    // Reachability is global and one test goes offline, so every test sets it to online at its
    // start.
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    LLUtilities::ServerDateTime::ResetForTests();
    // The clock gets a fixed time before any record is written, because Lives stamps a recharge
    // with the server's time.
    LLUtilities::ServerDateTime::SetServerTime(engine::DateTime(2024, 3, 1));
    festivalviews::RegisterFestivalViewTemplates();
    // Notes the price and reports success. It leaves the wallet alone, so these tests check the
    // price asked and not the gems taken.
    fui::LifeHooks().buyAllLives = [this](int price) {
      prices.push_back(price);
      return true;
    };
    // The ad is granted inside the call itself, so its effect on the popup can be checked right
    // after the tap.
    fui::LifeHooks().watchAdForLife = [](std::function<void(bool)> done) { done(true); };
    // Reads the member at each call, so a later Lives reaches views that are already open.
    fui::LifeHooks().nextLife = [this] { return nextLife; };
  }
  void TearDown() override {
    // Two of the hooks point at this fixture, so all are dropped before it goes.
    fui::LifeHooks() = {};
    LLUtilities::ServerDateTime::ResetForTests();
    Global::ResetForTests();
    Vessik::Core::Dependency::DependencyResolver::ResetForTests();
    EngineTest::TearDown();
  }
  fui::OutOfEnergy* Popup() {
    fui::RvfDependencies::RvfUiManager().OpenOutOfEnergyScreen();
    return fui::RvfDependencies::RvfUiManager().ViewAs<fui::OutOfEnergy>(fui::FestivalViewSlot::outOfEnergy);
  }
  // The saved record of `lives`, a life recharging when msToNext is above 0,
  // and the lives' time to it.
  void Lives(int lives, int64_t msToNext) {
    // Sets the saved record and the hook's time together, since a view reads both. For example,
    // Lives(0, 425000) saves no lives, the Recharging phase and the current time as its start, and
    // the next life is then 425 seconds away; Lives(5, 0) saves the Max phase with a start of 0.
    LifeEnergyData data;
    data.lifeEnergy = lives;
    data.currentPhase =
        msToNext > 0 ? LifeEnergyData::LifeEnergyPhase::Recharging : LifeEnergyData::LifeEnergyPhase::Max;
    data.startTime = msToNext > 0 ? LLUtilities::ServerDateTime::GetUnixStyleTime() : 0;
    FestivalProgress::SetLifeEnergy(data);
    nextLife = engine::TimeSpan::FromMilliseconds(static_cast<double>(msToNext));
  }

  std::shared_ptr<ReadyAd> ad = std::make_shared<ReadyAd>();
  std::vector<int> prices;
  engine::TimeSpan nextLife{};
};

TEST_F(LivesViewsTest, FullLivesShowTheFullLabelAndARechargeShowsItsTime) {
  Lives(5, 0);
  fui::OutOfEnergy* popup = Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->txtTimer->text(), "MAX");
  EXPECT_EQ(popup->txtEnergyCount->text(), "5");
  EXPECT_EQ(popup->txtGems->text(), "50");
  EXPECT_EQ(popup->txtWatchAd->text(), "WATCH 1 AD");
  // Closed and opened again below, so that the popup draws itself from the new record.
  popup->OnCloseButtonTap();

  // 7 minutes and 5 seconds are 425 seconds, or 425000 milliseconds, and come out as "07m:05s".
  Lives(0, (7 * 60 + 5) * 1000);
  popup = Popup();
  EXPECT_EQ(popup->txtTimer->text(), "07m:05s");
  EXPECT_EQ(popup->txtEnergyCount->text(), "0");

  // The objective popup's counter reads the same record.
  fui::RvfDependencies::RvfUiManager().OpenLevelObjectivePopup();
  // The counter is part of the objective popup and is looked up by its type, so that popup has to
  // be opened first.
  auto* counter = engine::FindObjectOfType<fui::LifeEnergy>();
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->txtTimer->text(), "07m:05s");
  Lives(5, 0);
  // No frames run in the test, so the counter's refresh after the changed record is called by
  // hand.
  counter->Update();
  EXPECT_EQ(counter->energyTxt->text(), "5");
  EXPECT_EQ(counter->txtTimer->text(), Localization::Get("Energypopup"));
}

TEST_F(LivesViewsTest, TheGemRefillIsBoughtAtThePriceAndRefusedBelowIt) {
  Lives(0, 60'000);
  // One gem short of the price of 50, the nearest amount that must be refused.
  GameManagerWallet::set_TG(49);
  fui::OutOfEnergy* popup = Popup();
  popup->OnRestoreButtonTap();
  EXPECT_TRUE(prices.empty()) << "short of gems nothing is bought";
  EXPECT_EQ(GameManagerWallet::TG(), 49);

  GameManagerWallet::set_TG(50);
  popup = Popup();
  popup->OnRestoreButtonTap();
  // The whole list is compared: one purchase at 50, with nothing left over from the refused tap.
  EXPECT_EQ(prices, std::vector<int>{50});
  EXPECT_FALSE(popup->IsOpen());
}

TEST_F(LivesViewsTest, TheAdButtonIsLiveOnlyOnlineWithAnAdReadyAndAGrantedAdClosesThePopup) {
  Lives(0, 60'000);
  fui::OutOfEnergy* popup = Popup();
  EXPECT_TRUE(popup->adBtn->interactable());
  // The two conditions are switched off one at a time, with the other one met, so each is shown to
  // matter by itself. SetAdButton has to be called after every change to make the button look
  // again.
  ad->ready = false;
  popup->SetAdButton();
  EXPECT_FALSE(popup->adBtn->interactable());
  ad->ready = true;
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  popup->SetAdButton();
  EXPECT_FALSE(popup->adBtn->interactable());
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  popup->SetAdButton();
  // The hook grants the ad at once, so the popup has closed by the time the tap returns.
  popup->OnWatchAdButtonTap();
  EXPECT_FALSE(popup->IsOpen()) << "the granted ad's life closes the popup";
}

}  // namespace
