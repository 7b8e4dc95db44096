// The ad manager's once-per-run start: the network is set up once, the
// player's consent goes to the front before the network starts, consent is
// given again whenever the consent flow ends, the first rewarded ads load
// once the network has started, and a second manager in a scene removes
// itself.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Analytics.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/ads/livedata/AdLiveData.h"
#include "services/ads/manager/AdManager.h"
#include "services/ads/manager/FakeFront.h"
#include "services/ads/revenue/AdRevenue.h"
#include "services/analytics/consent/ConsentSignals.h"
#include "support/EngineTest.h"

namespace {

using contracts::GoogleConsentStatus;
using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;
namespace manager = ads::manager;

// Answers with whatever status holds at the moment of the call, so a test can change the player's
// consent after the service has been registered.
class ConsentState final : public contracts::Analytics {
 public:
  GoogleConsentStatus status = GoogleConsentStatus::Unknown;
  GoogleConsentStatus LastKnownConsentStatus() override { return status; }
};

class AdManagerStartTest : public testing_support::EngineTest {
 protected:
  // The base comes first because engine() is used below. The manager's and the revenue's static
  // state is cleared before the front is handed over, and the front is in place before any test
  // adds a manager.
  void SetUp() override {
    EngineTest::SetUp();
    manager::ResetForTests();
    ads::revenue::ResetForTests();
    engine().SetService<contracts::Analytics>(consent_);
    // Only the address is handed over; the fixture keeps owning the front, which as a member
    // outlives TearDown.
    manager::UseFrontForTests(&front_);
  }
  void TearDown() override {
    manager::ResetForTests();
    ads::revenue::ResetForTests();
    EngineTest::TearDown();
  }
  // The manager after its first frame; null when it removed itself.
  manager::AdManager* AddManager(const std::string& name) {
    // Held in a Ref across the step because the component may be destroyed during that frame;
    // get() then gives null instead of a dangling pointer.
    engine::Ref<manager::AdManager> m = engine::GameObject::Create(name)->AddComponent<manager::AdManager>();
    Step();
    return m.get();
  }

  adstest::FakeFront front_;
  std::shared_ptr<ConsentState> consent_ = std::make_shared<ConsentState>();
};

TEST_F(AdManagerStartTest, TheFirstManagerStartsTheNetworkWithTheConsentTheFlowGave) {
  struct Case {
    GoogleConsentStatus status;
    const char* consent;
  };
  // Only Received and NotRequired count as consent. The other four, Unknown and Failed among them,
  // are passed on as a refusal and not left unsaid.
  const std::vector<Case> cases = {
      {GoogleConsentStatus::Received, "SetConsent true"},  {GoogleConsentStatus::NotRequired, "SetConsent true"},
      {GoogleConsentStatus::Declined, "SetConsent false"}, {GoogleConsentStatus::Required, "SetConsent false"},
      {GoogleConsentStatus::Failed, "SetConsent false"},   {GoogleConsentStatus::Unknown, "SetConsent false"},
  };
  for (const Case& c : cases) {
    // The start happens once per run, so without this reset the second row would find the network
    // already started and record no calls. The front is handed over again after each reset.
    manager::ResetForTests();
    manager::UseFrontForTests(&front_);
    front_.calls.clear();
    consent_->status = c.status;
    manager::AdManager* m = AddManager("AdManager");
    // The whole list is compared, so it fixes the order as well as the calls: consent has to
    // arrive before Initialize.
    const std::vector<std::string> expected = {"SetupNetwork AppLovin", c.consent, "SetVerboseLogging true",
                                               "Initialize"};
    EXPECT_EQ(front_.calls, expected) << analytics::ConsentStatusName(c.status);
    EXPECT_TRUE(manager::Statics().isInit && manager::Statics().isConsentSet);
    EXPECT_EQ(manager::CurrentNetworkName(), "AppLovin");
    // The manager must be gone before the next row. Otherwise the next one would be a second
    // manager, remove itself, and leave m null for this very line.
    engine::Destroy(m->gameObject());
    Step();
  }
}

TEST_F(AdManagerStartTest, EachEndOfTheConsentFlowGivesTheFrontItsOutcomeAgain) {
  consent_->status = GoogleConsentStatus::Unknown;
  AddManager("AdManager");
  // Drops the four calls of the start, so the list below holds only what the signals caused.
  front_.calls.clear();
  // The service still says Unknown, which would give "SetConsent false". The expected true
  // therefore shows that the outcome is taken from the signal itself.
  Hub::Me().Fire(GoogleConsentCompletedSignal{GoogleConsentStatus::Received});
  Hub::Me().Fire(GoogleConsentCompletedSignal{GoogleConsentStatus::Declined});
  Hub::Me().Fire(GoogleConsentCompletedSignal{GoogleConsentStatus::NotRequired});
  EXPECT_EQ(front_.calls, (std::vector<std::string>{"SetConsent true", "SetConsent false", "SetConsent true"}));
}

TEST_F(AdManagerStartTest, TheNetworksStartLoadsTheFirstRewardedAdsOnce) {
  AddManager("AdManager");
  front_.calls.clear();
  // Raising the event plays the part of the network reporting its start; the loads hang on it and
  // not on the Initialize call.
  front_.InitSuccessEvent.Raise();
  EXPECT_EQ(front_.calls,
            (std::vector<std::string>{"LoadRewardedAd Capped_TV", "LoadRewardedAd Free_Coins",
                                      "LoadRewardedAd Exterior_Upgrade_Speedup", "LoadRewardedAd LTD_OTD_Rewards"}));
  // A later scene's manager does not add a second load of each.
  engine::GameObject* first = manager::AdManager::instance()->gameObject();
  engine::Destroy(first);
  Step();
  AddManager("NextScenesAdManager");
  front_.calls.clear();
  front_.InitSuccessEvent.Raise();
  // Four is one load per placement. Eight would mean that the destroyed manager's subscription had
  // been left in place beside the new one.
  EXPECT_EQ(front_.calls.size(), 4u);
}

TEST_F(AdManagerStartTest, ASecondManagerRemovesItselfAndTheNextScenesManagerGoesOnWithoutAStart) {
  manager::AdManager* first = AddManager("AdManager");
  manager::AdManager* second = AddManager("SecondAdManager");
  EXPECT_EQ(manager::AdManager::instance(), first);
  EXPECT_EQ(second, nullptr) << "the second manager stayed";
  // The four are the first manager's start: set-up, consent, logging and Initialize.
  EXPECT_EQ(front_.calls.size(), 4u) << "the second manager started the network again";

  // Two flags with different lifetimes are set here. The one in Statics() belongs to the run and
  // must survive the scene; the one on the manager must end with it.
  manager::Statics().isAdForFreeCoinClicked = true;
  first->isAdShownOnResultScreen = true;
  engine::Destroy(first->gameObject());
  Step();
  EXPECT_FALSE(manager::HasAdManager());
  EXPECT_FALSE(manager::isAdShownOnResultScreen()) << "the flag outlived its scene's manager";

  manager::AdManager* next = AddManager("NextScenesAdManager");
  EXPECT_EQ(manager::AdManager::instance(), next);
  EXPECT_EQ(front_.calls.size(), 4u) << "the next scene set up or started the network again";
  EXPECT_TRUE(manager::IsAdOrOfferWallInFlight()) << "the run's click guard was lost with the scene";
  EXPECT_FALSE(manager::isAdShownOnResultScreen());
}

TEST_F(AdManagerStartTest, WithoutAFrontNothingStartsAndTheNextManagerStartsOnceOneIsThere) {
  manager::UseFrontForTests(nullptr);
  manager::AdManager* m = AddManager("AdManager");
  // isInit has to stay false when there was no front. If it were set here, the manager added below
  // would take the start as done and the four calls would be missing.
  EXPECT_FALSE(manager::Statics().isInit);
  engine::Destroy(m->gameObject());
  Step();
  manager::UseFrontForTests(&front_);
  AddManager("AdManager");
  EXPECT_EQ(front_.calls.size(), 4u);
}

// The reward amounts come from "AdsData" at each manager's start; without a
// record the free coins pay their authored amount, never nothing.
TEST_F(AdManagerStartTest, EachStartTakesTheRewardAmountsAndFreeCoinsNeverPayNothing) {
  // Zeroed first, so amounts left from the defaults cannot satisfy the checks; the manager's start
  // has to write them.
  manager::Statics().rewardCoinAmountForFreeCoin = 0;
  manager::Statics().rewardPercentForLevelEarningBooster = 0;
  AddManager("AdManager");
  using contracts::AdPlacement;
  const std::optional<double> coins = ads::livedata::RewardAmountFor(AdPlacement::Free_Coins);
  // Holds with or without a record: its amount if there is one, otherwise 20. The cast drops any
  // fraction, so 20.9 would count as 20.
  EXPECT_EQ(manager::Statics().rewardCoinAmountForFreeCoin, coins ? static_cast<int>(*coins) : 20);
  EXPECT_GT(manager::Statics().rewardCoinAmountForFreeCoin, 0);
  const std::optional<double> percent = ads::livedata::RewardAmountFor(AdPlacement::Level_Earning_Booster);
  EXPECT_EQ(manager::Statics().rewardPercentForLevelEarningBooster, percent ? static_cast<int>(*percent) : 50);
}

TEST_F(AdManagerStartTest, TheViewedCountAndTheExteriorItemAreTheRunsAndTheStores) {
  // No manager is added in this test, so these values have to be readable and writable without
  // one.
  EXPECT_EQ(manager::TotalAdsViewedCount(), 0);
  manager::set_TotalAdsViewedCount(7);
  EXPECT_EQ(manager::TotalAdsViewedCount(), 7);
  // Read straight from the store, which shows that the setter writes through and does not only
  // keep the count in memory.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("TotalAdsViewedCount", 0), 7);
  // The item reads -1 until one is set.
  EXPECT_EQ(manager::itemSelectedForExterior(), -1);
  manager::set_itemSelectedForExterior(3);
  EXPECT_EQ(manager::itemSelectedForExterior(), 3);
}

}  // namespace
