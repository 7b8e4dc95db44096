// The delivery event's rewards on screen, on a day that runs with milestones
// at 10, 25 and 50 smileys: the main screen's bar shows the count the player
// last saw with a gift box per milestone at its share of the bar, fills once
// to the day's count when the delivery screen closes and then opens the
// milestone waiting; the delivery and milestone screens pay every waiting
// entry of their kind once, however often they are claimed; the doubling ad
// pays twice only once the back end granted it; and the download popup
// closes by itself once the bundle is in.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Ads.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "core/timing/Scheduler.h"
#include "core/timing/ServerDateTimeSource.h"
#include "engine/bundle/BundlePacker.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/streak/ui/StreakEventUi.h"
#include "events/vored/VoredProgress.h"
#include "events/vored/VoredService.h"
#include "events/vored/VoredViewsPort.h"
#include "events/vored/ui/VoredEventRewards.h"
#include "events/vored/ui/VoredEventScreens.h"
#include "events/vored/ui/VoredEventUiManager.h"
#include "scenes/voredviews/VoredViewTemplates.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace events::vored::ui::rewards {
namespace {

using K = contracts::VoredEventPopup;
using VoredProgress::Progress;

struct QuietCloud : contracts::CloudSave {
  void SaveAllDataToCloud() override {}
};

struct Paid {
  std::string id;
  int multiplier;
  std::string tag;
};

struct Rewards : contracts::Rewards {
  std::map<std::string, std::vector<contracts::RewardsData>> table;
  std::vector<Paid> paid;
  std::vector<contracts::RewardsData> GetRewardData(const std::string& id) override {
    auto it = table.find(id);
    return it == table.end() ? std::vector<contracts::RewardsData>{} : it->second;
  }
  contracts::RewardAmounts GiveRewards(const std::vector<contracts::RewardsData>& rewards, bool, engine::Vector3, bool,
                                       int multiplier) override {
    for (const contracts::RewardsData& r : rewards) paid.push_back({r.rewardID, multiplier, r.trackingValueAttri2});
    return {};
  }
};

// The ads module as the screens meet it: an ad ready or not, and the shows
// asked for, answered by the test.
// The server clock the event's alarms read: the test's.
struct TestClock : Utilities::IServerDateTime {
  int64_t* now;
  explicit TestClock(int64_t* n) : now(n) {}
  engine::DateTime Now() override { return engine::DateTime::FromUnixTimeSeconds(*now); }
};

struct Ads : contracts::Ads {
  bool ready = true;
  std::vector<std::function<void(bool)>> shows;
  engine::Event<> readyEvent;
  engine::Event<>* RewardedAdReady() override { return &readyEvent; }
  // The loads asked for; a fast network has the ad ready as it is asked.
  std::vector<contracts::AdPlacement> loads;
  bool loadsAtOnce = false;
  void LoadRewardedAd(contracts::AdPlacement placement) override {
    loads.push_back(placement);
    if (!loadsAtOnce) return;
    ready = true;
    readyEvent.Invoke();
  }
  bool IsRewardedAdAvailable(contracts::AdPlacement placement) override {
    return ready && placement == contracts::AdPlacement::Vored;
  }
  void ShowRewardedAd(contracts::AdPlacement placement, std::function<void(bool)> onClosed) override {
    EXPECT_EQ(placement, contracts::AdPlacement::Vored);
    shows.push_back(std::move(onClosed));
  }
};

contracts::RewardsData Reward(const std::string& id, contracts::RewardDataType type, int value) {
  contracts::RewardsData r;
  r.rewardType = type;
  r.rewardValue = value;
  r.rewardID = id;
  return r;
}

engine::AssetBundlePtr SomeBundle(const std::string& folder) {
  std::ofstream(std::filesystem::path(folder) / "note.txt") << "vored";
  engine::BundlePackResult packed = engine::PackFolder(folder);
  EXPECT_TRUE(packed.ok()) << packed.error;
  return engine::AssetBundle::LoadFromMemory(std::move(packed.bytes));
}

// 2024-01-01 10:00 UTC, a Monday.
constexpr int64_t kMorning = 1'704'103'200;

class VoredEventRewardsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine().SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
    engine().SetService<contracts::CloudSave>(std::make_shared<QuietCloud>());
    engine().SetService<contracts::Rewards>(rewards_);
    engine().SetService<contracts::Ads>(ads_);
    Utilities::ServerDateTimeSource::Install(std::make_shared<TestClock>(&now_));
    // The gems listed before the coins, as a table may hold them.
    rewards_->table["gp_3"] = {Reward("gp_3", contracts::RewardDataType::Gems, 5),
                               Reward("gp_3", contracts::RewardDataType::Coins, 100)};
    rewards_->table["ms_a"] = {Reward("ms_a", contracts::RewardDataType::Coins, 200)};
    rewards_->table["ms_b"] = {Reward("ms_b", contracts::RewardDataType::Gems, 10)};
    rewards_->table["ms_c"] = {Reward("ms_c", contracts::RewardDataType::Gems, 30)};
    VoredWorld w;
    w.now = [this] { return now_; };
    w.online = [] { return true; };
    w.playerLevel = [] { return 9; };
    config_.enableFeature = true;
    config_.deliveryReward = "gp_3";
    config_.voredEventSmileyReductionData = {{80, 5}, {50, 4}, {0, 3}};
    for (int day = 0; day < 7; ++day)
      config_.voredEventData.push_back({day, {{10, "ms_a"}, {25, "ms_b"}, {50, "ms_c"}}});
    w.config = [this] { return config_; };
    w.random = [](int lo, int) { return lo; };
    w.enableAnnouncement = [] {};
    service_ = std::make_shared<VoredService>(std::move(w));
    engine().SetService<contracts::VoredEvent>(service_);
    voredviews::RegisterVoredViewTemplates();
    VoredEventUiManager::InstallForRun();
    MenuSystem::isBackDisabled = false;
    service_->bundle().bundleData = SomeBundle(folder_.path());
    service_->StartProcess();
    ASSERT_TRUE(Manager().IsEventActive());
    VoredEventProgressionData p = Progress();
    p.isAnnouncementPopupShown = true;
    p.isInfoPopupShown = true;
    VoredProgress::SetProgress(p);
  }
  void TearDown() override {
    MenuSystem::isBackDisabled = false;
    VoredViewsPort::Install(nullptr);
    service_.reset();
    Utilities::Scheduler::ResetForTests();
    Utilities::ServerDateTimeSource::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    EngineTest::TearDown();
  }

  VoredManager& Manager() { return service_->manager(); }
  static VoredEventUiManager& Ui() { return VoredEventUiManager::Instance(); }
  static bool Open(K kind) { return Ui().IsOpen(kind); }
  // A screen's exit clip played out.
  void Exited() { Step(30); }
  static VoredEventProgressBarView* Bar() {
    VoredEventMainScreenView* main = Ui().GetPopUpAs<VoredEventMainScreenView>(K::mainScreen);
    return main ? main->gameObject()->GetComponentInChildren<VoredEventProgressBarView>(true) : nullptr;
  }
  static void SetCounts(int prev, int current) {
    VoredEventProgressionData p = Progress();
    p.prevMileStoneNum = prev;
    p.currentMileStoneNum = current;
    VoredProgress::SetProgress(p);
  }
  // A delivery of the smileys booked as the order machine books it.
  void Delivered(int smileys, int minutes) { Manager().SetRewardsAndSmiley(smileys, minutes); }
  static std::vector<std::string> Shown(const std::vector<engine::Ref<VoredEventRewardView>>& items) {
    std::vector<std::string> shown;
    for (const auto& item : items) shown.push_back(item.get()->txtReward.get()->text());
    return shown;
  }
  static bool On(const engine::Ref<engine::ui::Button>& b) {
    return b.get() != nullptr && b.get()->gameObject()->activeSelf();
  }
  // Steps until the screen closed by itself, at most five seconds.
  void UntilClosed(K kind) {
    for (int i = 0; i < 300 && Open(kind); ++i) Step();
  }

  int64_t now_ = kMorning;
  VoredEventFirebaseData config_;
  std::shared_ptr<Rewards> rewards_ = std::make_shared<Rewards>();
  std::shared_ptr<Ads> ads_ = std::make_shared<Ads>();
  testing_support::TempFolder folder_{"vored-rewards"};
  std::shared_ptr<VoredService> service_;
};

TEST_F(VoredEventRewardsTest, TheBarShowsTheLastSeenCountWithAGiftBoxPerMilestoneAtItsShareOpenOnceReached) {
  SetCounts(12, 12);
  Ui().ShowPopup(K::mainScreen, nullptr);
  VoredEventProgressBarView* bar = Bar();
  ASSERT_NE(bar, nullptr);
  EXPECT_NEAR(bar->progressSlider.get()->fillAmount(), 0.24f, 0.001f);
  EXPECT_EQ(bar->progressTxt.get()->text(), "12");
  ASSERT_EQ(bar->lstGiftBoxItem.size(), 3u);
  const float w = bar->containerWidth;
  const float shares[] = {0.2f, 0.5f, 1.0f};
  for (size_t i = 0; i < 3; ++i) {
    VoredEventGiftBoxView* box = bar->lstGiftBoxItem[i].get();
    auto* rect = box->gameObject()->GetComponent<engine::ui::RectTransform>();
    ASSERT_NE(rect, nullptr);
    EXPECT_NEAR(rect->anchoredPosition().x, shares[i] * w - w / 2, 0.5f) << i;
    EXPECT_EQ(box->isOpen(), i == 0) << "only the box at 10 is reached: " << i;
    EXPECT_EQ(box->rangeObj.get()->activeSelf(), i < 2) << "no marker at the bar's end: " << i;
    EXPECT_EQ(box->lstReward.size(), 1u) << "the milestone's reward on its box";
  }
  EXPECT_EQ(bar->lstGiftBoxItem[1].get()->milestoneNum.get()->text(), "25");

  // Past the last milestone the count stops at it; reopened, the boxes are
  // the pool's again, not new ones.
  ASSERT_TRUE(service_->OnBack());
  Exited();
  SetCounts(61, 61);
  const size_t pool = bar->lstGiftBoxItemPool.size();
  Ui().ShowPopup(K::mainScreen, nullptr);
  EXPECT_EQ(bar->progressTxt.get()->text(), "50");
  EXPECT_EQ(bar->lstGiftBoxItemPool.size(), pool);
  for (const auto& box : bar->lstGiftBoxItem) EXPECT_TRUE(box.get()->isOpen());

  // A day without milestones: no boxes, an empty bar.
  ASSERT_TRUE(service_->OnBack());
  Exited();
  config_.voredEventData.clear();
  Ui().ShowPopup(K::mainScreen, nullptr);
  EXPECT_TRUE(bar->lstGiftBoxItem.empty());
  EXPECT_EQ(bar->progressTxt.get()->text(), "0");
  EXPECT_EQ(bar->progressSlider.get()->fillAmount(), 0.0f);
}

TEST_F(VoredEventRewardsTest, ClosingTheDeliveryScreenFillsTheBarOnceWithTheBackKeyBlockedThenOpensTheMilestone) {
  SetCounts(12, 12);
  Ui().ShowPopup(K::mainScreen, nullptr);
  VoredEventProgressBarView* bar = Bar();
  ASSERT_NE(bar, nullptr);
  Delivered(18, 2);  // 30: the milestone at 10 waits
  ASSERT_EQ(Progress().prevMileStoneNum, 12);

  VoredRewardSignals::UpdateSmily().Invoke();
  EXPECT_TRUE(MenuSystem::isBackDisabled) << "blocked from the fill's start";
  Step(95);  // the first wait
  EXPECT_EQ(Progress().prevMileStoneNum, 30) << "saved as the fill starts";
  int last = 12;
  for (int i = 0; i < 200 && bar->isFilling(); ++i) {
    Step();
    const int shown = bar->shownCount();
    EXPECT_GE(shown, last) << "the count only climbs";
    last = shown;
    if (bar->isFilling() && shown < 30) {
      EXPECT_TRUE(MenuSystem::isBackDisabled);
    }
  }
  EXPECT_FALSE(bar->isFilling());
  EXPECT_EQ(bar->progressTxt.get()->text(), "30");
  EXPECT_NEAR(bar->progressSlider.get()->fillAmount(), 0.6f, 0.001f);
  EXPECT_TRUE(bar->lstGiftBoxItem[1].get()->isOpen());
  EXPECT_TRUE(Open(K::milestoneRewardScreen)) << "the milestone that waited";
  Step(30);
  EXPECT_FALSE(MenuSystem::isBackDisabled) << "the milestone's rewards in, the key is back";

  // Nothing new to fill: the next signal opens what waits at once.
  Ui().GetPopUp(K::milestoneRewardScreen)->DisablePopup();
  VoredRewardSignals::UpdateSmily().Invoke();
  EXPECT_FALSE(bar->isFilling());
  EXPECT_TRUE(Open(K::milestoneRewardScreen));
}

// The delivery screen over the main screen: its claim plays the claim clip,
// which lights the smiley counter, and the bar's fill after the close starts
// its smiley effect where the counter sat on the screen.
TEST_F(VoredEventRewardsTest, AClaimLightsTheSmileyCounterAndTheBarsSmileyEffectStartsWhereItSat) {
  SetCounts(0, 0);
  Ui().ShowPopup(K::mainScreen, nullptr);
  Delivered(5, 1);
  Ui().ShowPopup(K::rewardScreen, nullptr);
  auto* screen = Ui().GetPopUpAs<VoredEventRewardScreenView>(K::rewardScreen);
  ASSERT_NE(screen, nullptr);
  VoredEventSmilyRewardView* counter = screen->SmilyRewardView.get();
  ASSERT_NE(counter, nullptr);
  EXPECT_FALSE(counter->smilyVfx.get()->activeSelf()) << "dark until the claim";
  const engine::Vector2 counterOnScreen =
      engine::ui::RectTransformUtility::WorldToScreenPoint(nullptr, counter->transform()->position());

  screen->OnPressedClaimBtn();
  Step(3);
  EXPECT_TRUE(screen->rewardAnimator.get()->GetCurrentAnimatorStateInfo(0).IsName("Claim"));
  EXPECT_TRUE(counter->smilyVfx.get()->activeSelf()) << "the claim clip lights the counter";

  UntilClosed(K::rewardScreen);
  ASSERT_FALSE(Open(K::rewardScreen));
  VoredEventProgressBarView* bar = Bar();
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->isFilling()) << "the close fills the bar";
  engine::GameObject* effect = bar->smilySfx.get();
  ASSERT_TRUE(effect->activeSelf());
  const engine::Vector2 effectOnScreen =
      engine::ui::RectTransformUtility::WorldToScreenPoint(nullptr, effect->transform()->position());
  EXPECT_NEAR(effectOnScreen.x, counterOnScreen.x, 1.0f);
  EXPECT_NEAR(effectOnScreen.y, counterOnScreen.y, 1.0f);
}

TEST_F(VoredEventRewardsTest, AFillCutShortByClosingTheMainScreenGivesTheBackKeyBackAndIsNotReplayed) {
  SetCounts(0, 0);
  Ui().ShowPopup(K::mainScreen, nullptr);
  Delivered(5, 1);
  VoredRewardSignals::UpdateSmily().Invoke();
  Step(100);
  ASSERT_TRUE(Bar()->isFilling());
  Ui().GetPopUp(K::mainScreen)->DisablePopup();
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  EXPECT_EQ(Progress().prevMileStoneNum, 5);
  Ui().ShowPopup(K::mainScreen, nullptr);
  EXPECT_EQ(Bar()->progressTxt.get()->text(), "5") << "the saved count, no fill again";
}

TEST_F(VoredEventRewardsTest, TheDeliveryLineFollowsTheSmileysReceived) {
  const struct {
    int smileys, minutes;
    const char* line;
  } rows[] = {
      {3, 7, "Delivered in 7 min. Faster deliveries earn more smileys!"},
      {0, 12, "Delivered in 12 min. Faster deliveries earn more smileys!"},
      {4, 7, "Nice and quick! The customer is happy."},
      {6, 1, "Lightning fast! The customer is delighted."},
  };
  for (const auto& row : rows)
    EXPECT_EQ(VoredEventRewardScreenView::GetRewardInfo(row.smileys, row.minutes), row.line) << row.smileys;
}

TEST_F(VoredEventRewardsTest, TheDeliveryScreenPaysEveryWaitingDeliveryOnceCoinsFirstAndClosesByItself) {
  Delivered(4, 3);
  Delivered(3, 7);  // a second delivery before the claim: both wait
  Ui().ShowPopup(K::rewardScreen, nullptr);
  auto* screen = Ui().GetPopUpAs<VoredEventRewardScreenView>(K::rewardScreen);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->SmilyRewardView.get()->txtReward.get()->text(), "3");
  EXPECT_EQ(screen->deliveryInfo.get()->text(), "Delivered in 7 min. Faster deliveries earn more smileys!");
  EXPECT_EQ(Shown(screen->lstReward), (std::vector<std::string>{"100", "100", "5", "5"})) << "coins before gems";
  EXPECT_TRUE(On(screen->watchAdBtn));
  EXPECT_FALSE(On(screen->tapToClaimBtn));
  EXPECT_FALSE(On(screen->notNowBtn));
  Step(130);
  EXPECT_TRUE(On(screen->notNowBtn)) << "two seconds in";

  int closes = 0;
  struct Counter {
    int* n;
    void Count() { ++*n; }
  } counter{&closes};
  VoredRewardSignals::UpdateSmily().Add(engine::Delegate<>::Bind(&counter, &Counter::Count));
  screen->OnNotNowClicked();
  screen->OnNotNowClicked();
  EXPECT_FALSE(screen->OnBack()) << "claimed: the key waits for the flight";
  ASSERT_EQ(rewards_->paid.size(), 4u) << "both deliveries, once";
  for (const Paid& p : rewards_->paid) EXPECT_EQ(p.multiplier, 1);
  EXPECT_EQ(rewards_->paid[0].tag, "1") << "the order's number";
  EXPECT_TRUE(MenuSystem::isBackDisabled);
  for (const VoredPendingReward& e : Progress().pendingRewards) EXPECT_TRUE(e.isMilestone) << e.rewardId;
  EXPECT_EQ(Progress().smilyReceived, 0);
  EXPECT_TRUE(Progress().deliveryRewardToGive.empty());

  UntilClosed(K::rewardScreen);
  EXPECT_FALSE(Open(K::rewardScreen));
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  EXPECT_EQ(closes, 1) << "its close fills the bar";
  service_->StartProcess();
  EXPECT_EQ(rewards_->paid.size(), 4u) << "the next map entry pays no delivery again";
  VoredRewardSignals::UpdateSmily().Remove(engine::Delegate<>::Bind(&counter, &Counter::Count));

  // Opened with nothing waiting: the first claim closes it, and the bar has
  // nothing to fill.
  closes = 0;
  VoredRewardSignals::UpdateSmily().Add(engine::Delegate<>::Bind(&counter, &Counter::Count));
  Ui().ShowPopup(K::rewardScreen, nullptr);
  EXPECT_FALSE(screen->OnBack());
  EXPECT_FALSE(Open(K::rewardScreen));
  EXPECT_EQ(closes, 0);
  VoredRewardSignals::UpdateSmily().Remove(engine::Delegate<>::Bind(&counter, &Counter::Count));
}

TEST_F(VoredEventRewardsTest, TheDoublingAdPaysTwiceOnlyOnceTheBackEndGrantedItAndLosesNothingThatWaited) {
  SetCounts(0, 17);
  Delivered(3, 7);  // 20: the milestone at 10 waits
  ASSERT_EQ(Progress().currentMileStoneNum, 20);
  Ui().ShowPopup(K::rewardScreen, nullptr);
  auto* screen = Ui().GetPopUpAs<VoredEventRewardScreenView>(K::rewardScreen);
  ASSERT_NE(screen, nullptr);

  // Granted without this screen asking: nothing.
  Manager().adRewardGranted.Invoke();
  EXPECT_TRUE(rewards_->paid.empty());

  // Asked, and the ad ends unpaid: the screen stays as it was.
  screen->OnWatchAdButtonClicked();
  ASSERT_EQ(ads_->shows.size(), 1u);
  ads_->shows[0](false);
  EXPECT_TRUE(rewards_->paid.empty());
  EXPECT_EQ(screen->multiplierValue(), 1);
  EXPECT_TRUE(Open(K::rewardScreen));

  // Asked again and granted by the back end (the placement's hook).
  screen->OnWatchAdButtonClicked();
  ASSERT_EQ(ads_->shows.size(), 2u);
  Manager().adRewardGranted.Invoke();
  ads_->shows[1](true);
  Manager().adRewardGranted.Invoke();  // a second grant event doubles nothing more
  EXPECT_EQ(screen->SmilyRewardView.get()->txtReward.get()->text(), "6");
  EXPECT_EQ(Progress().currentMileStoneNum, 23);
  EXPECT_EQ(Shown(screen->lstReward), (std::vector<std::string>{"200", "10"}));
  ASSERT_EQ(rewards_->paid.size(), 2u) << "the delivery's coins and gems, once";
  for (const Paid& p : rewards_->paid) EXPECT_EQ(p.multiplier, 2);
  std::vector<std::string> waiting;
  for (const VoredPendingReward& e : Progress().pendingRewards) waiting.push_back(e.rewardId);
  EXPECT_EQ(waiting, (std::vector<std::string>{"ms_a"})) << "the milestone that waited, still there";

  // Doubled past the next milestone: it is booked after the one waiting.
  UntilClosed(K::rewardScreen);
  SetCounts(20, 20);
  Delivered(3, 7);  // 23, then 26 with the ad
  Ui().ShowPopup(K::rewardScreen, nullptr);
  screen->OnWatchAdButtonClicked();
  Manager().adRewardGranted.Invoke();
  waiting.clear();
  for (const VoredPendingReward& e : Progress().pendingRewards) waiting.push_back(e.rewardId);
  EXPECT_EQ(waiting, (std::vector<std::string>{"ms_a", "ms_b"}));
  EXPECT_EQ(Progress().milestoneRewardToGive, "ms_b");
}

TEST_F(VoredEventRewardsTest, WithoutAnAdTheButtonIsGreyUntilOneIsReadyAndWithTheOfferOffOnlyTheClaimShows) {
  Delivered(5, 1);
  ads_->ready = false;
  Ui().ShowPopup(K::rewardScreen, nullptr);
  auto* screen = Ui().GetPopUpAs<VoredEventRewardScreenView>(K::rewardScreen);
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->btnGreyImage.get()->activeSelf());
  screen->OnWatchAdButtonClicked();
  EXPECT_TRUE(ads_->shows.empty());
  EXPECT_TRUE(screen->toolTip.get()->gameObject()->activeSelf());
  EXPECT_EQ(screen->toolTip.get()->shownKey(), kVoredNoAdTooltip);
  // An ad that becomes ready while the screen is open lifts the cover at once.
  ads_->ready = true;
  ads_->readyEvent.Invoke();
  EXPECT_FALSE(screen->btnGreyImage.get()->activeSelf()) << "the ready ad left the button grey";
  screen->DisablePopup();
  ads_->ready = false;
  ads_->readyEvent.Invoke();  // a closed screen no longer listens
  EXPECT_FALSE(screen->btnGreyImage.get()->activeSelf());

  // The offer switched off: the template's claim button alone, paying once.
  config_.enableWatchAdFeature = false;
  Ui().ShowPopup(K::rewardScreen, nullptr);
  EXPECT_FALSE(On(screen->watchAdBtn));
  EXPECT_FALSE(On(screen->notNowBtn));
  EXPECT_TRUE(On(screen->tapToClaimBtn));
  Step(130);
  EXPECT_FALSE(On(screen->notNowBtn)) << "no not-now button later either";
  screen->tapToClaimBtn.get()->onClick.Invoke();
  EXPECT_EQ(screen->multiplierValue(), 1);
  EXPECT_EQ(rewards_->paid.size(), 2u);
}

// Each reward screen asks the ads for a doubling ad on the event's placement
// as it opens, every time it opens; an ad that loads at once, before the
// screen has drawn its buttons, still lights the ad button.
TEST_F(VoredEventRewardsTest, EachRewardScreenAsksForTheDoublingAdAsItOpens) {
  Delivered(5, 1);
  Delivered(5, 1);  // 10: the milestone at 10 waits too
  const struct {
    K kind;
    bool loadsAtOnce;
  } cases[] = {{K::rewardScreen, false},
               {K::rewardScreen, true},
               {K::milestoneRewardScreen, false},
               {K::milestoneRewardScreen, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.kind == K::rewardScreen ? "delivery" : "milestone") +
                 (c.loadsAtOnce ? ", loaded at once" : ", loaded later"));
    ads_->ready = false;
    ads_->loadsAtOnce = c.loadsAtOnce;
    ads_->loads.clear();
    Ui().ShowPopup(c.kind, nullptr);
    auto* screen = dynamic_cast<VoredEventRewardScreenBase*>(Ui().GetPopUp(c.kind));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(ads_->loads, std::vector<contracts::AdPlacement>{contracts::AdPlacement::Vored});
    EXPECT_EQ(screen->btnGreyImage.get()->activeSelf(), !c.loadsAtOnce);
    if (!c.loadsAtOnce) {
      ads_->ready = true;
      ads_->readyEvent.Invoke();
      EXPECT_FALSE(screen->btnGreyImage.get()->activeSelf()) << "the ad that loaded left the button grey";
    }
    screen->DisablePopup();
  }
  EXPECT_TRUE(rewards_->paid.empty()) << "opening a screen pays nothing";
}

TEST_F(VoredEventRewardsTest, TheMilestoneScreenWaitsForItsRewardsToComeInThenPaysEachWaitingMilestoneOnce) {
  Delivered(5, 1);
  Delivered(5, 1);  // 10: the milestone at 10
  service_->manager().ClaimPendingRewards(false, 1);
  rewards_->paid.clear();
  Ui().ShowPopup(K::milestoneRewardScreen, nullptr);
  auto* screen = Ui().GetPopUpAs<VoredEventMilestoneRewardScreen>(K::milestoneRewardScreen);
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(MenuSystem::isBackDisabled) << "while its rewards come in";
  screen->OnPressedClaimBtn();
  EXPECT_FALSE(screen->OnBack());
  EXPECT_TRUE(rewards_->paid.empty()) << "no claim before the rewards are in";
  Step(30);
  ASSERT_TRUE(screen->canClaim());
  EXPECT_FALSE(MenuSystem::isBackDisabled);

  EXPECT_FALSE(screen->OnBack()) << "the key claims and counts as not used";
  screen->OnPressedClaimBtn();
  ASSERT_EQ(rewards_->paid.size(), 1u);
  EXPECT_EQ(rewards_->paid[0].id, "ms_a");
  EXPECT_EQ(rewards_->paid[0].tag, "ms_1");
  EXPECT_TRUE(Progress().pendingRewards.empty());
  EXPECT_TRUE(Progress().milestoneRewardToGive.empty());
  UntilClosed(K::milestoneRewardScreen);
  EXPECT_FALSE(Open(K::milestoneRewardScreen));
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  service_->StartProcess();
  EXPECT_EQ(rewards_->paid.size(), 1u) << "the next map entry pays it no more";
}

}  // namespace
}  // namespace events::vored::ui::rewards
