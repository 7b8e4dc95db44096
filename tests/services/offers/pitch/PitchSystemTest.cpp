// The pitch offers through the run's Offers object, as the city map and the
// daily reward ask them: the starter pack from level 3 and its 96-hour
// countdown on the device clock, the end kept open while a street challenge
// runs, the monthly offer on the session's server clock, the close button's
// analytics, and the saved history a cloud copy writes back.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contracts/Analytics.h"
#include "contracts/CityMapLive.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "engine/core/GameObject.h"
#include "engine/system/Application.h"
#include "engine/ui/Text.h"
#include "services/offers/OffersService.h"
#include "services/offers/kit/OfferTestKit.h"
#include "services/offers/pitch/PitchKeys.h"
#include "services/offers/pitch/PitchSystem.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/freerewards/FreeRewards.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace {

using engine::DateTime;
using engine::GameObject;
using offers::pitch::kPitchKeys;
using offers::pitch::PitchSystem;

// The city map's screen switch, as the pitch popups ask it.
struct MapScreens : contracts::CityMapLive {
  std::vector<bool> shown;
  void SetCurrentCityMapScreen(bool enableState, bool) override { shown.push_back(enableState); }
};

class PitchOfferTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    PitchSystem::ResetForTests();
    Global::isOfferEnableFromServer = false;
    Global::isStarterPackSwitchOn = false;
    Global::isChallengeEnabled.assign(Global::isChallengeEnabled.size(), false);
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    clocks.Attach(engine(), clock());
    analytics = std::make_shared<offer_kit::AnalyticsRecorder>();
    engine().SetService<contracts::Analytics>(analytics);
    map = std::make_shared<MapScreens>();
    engine().SetService<contracts::CityMapLive>(map);
    store::InAppPurchaseScript::InstallForRun(engine());
    offers::InstallOffersForRun(engine());
    // The popups as the scenes make them: each popup under a canvas of its own.
    PitchSystem::buildView = [](PitchSystem& p) {
      auto popup = [](const char* canvas, const char* name) {
        GameObject* parent = GameObject::Create(canvas);
        GameObject* root = GameObject::Create(name, parent->transform());
        parent->SetActive(false);
        root->SetActive(false);
        return root;
      };
      p.starterPack = popup("PitchStarterCanvas", "PitchStarterPack");
      p.offerPopup = popup("PitchOfferCanvas", "PitchOfferPopup");
      p.starterPackTimerText =
          GameObject::Create("Timer", p.starterPack->transform())->AddComponent<engine::ui::Text>();
      p.pitchPopupTimerText = GameObject::Create("Timer", p.offerPopup->transform())->AddComponent<engine::ui::Text>();
      p.citySelectionOfferButton = GameObject::Create("PitchOfferButton");
      p.citySelectionOfferButton->SetActive(false);
      p.offerButtonNotificationText =
          GameObject::Create("Badge", p.citySelectionOfferButton->transform())->AddComponent<engine::ui::Text>();
    };
  }
  void TearDown() override {
    PitchSystem::buildView = nullptr;
    PitchSystem::ResetForTests();
    EngineTest::TearDown();
  }

  static contracts::Offers& Offers() { return contracts::Get<contracts::Offers>(); }
  static PitchSystem& Pitch() { return PitchSystem::instance(); }
  static bool Shown(const engine::Ref<GameObject>& go) { return go && go->activeInHierarchy(); }
  // Frames over a few seconds of game time: the countdown ticks once a second.
  void Tick() { Step(200, 1.0f / 60.0f); }

  offer_kit::Clocks clocks;
  std::shared_ptr<offer_kit::AnalyticsRecorder> analytics;
  std::shared_ptr<MapScreens> map;
};

TEST_F(PitchOfferTest, StarterPackOpensOnceFromLevelThreeAndEndsAfter96Hours) {
  clocks.SetAll(DateTime(2024, 5, 10, 9, 0, 0));
  Global::isStarterPackSwitchOn = true;
  PlayerExperience::set_PL(2);
  Offers().CheckOfferPackTriggerCondition();
  EXPECT_FALSE(Offers().IsOfferAvailable());
  EXPECT_FALSE(Offers().IsStarterPackShown());

  PlayerExperience::set_PL(3);
  Offers().CheckOfferPackTriggerCondition();
  EXPECT_TRUE(Offers().IsOfferAvailable());
  EXPECT_TRUE(Offers().IsStarterPackShown());
  EXPECT_TRUE(Offers().IsStarterPackTimerStarted());
  EXPECT_FALSE(Global::OfferTriggerTime().empty());
  EXPECT_EQ(kPitchKeys["StarterPackStartTime"].GetString(), Global::OfferTriggerTime());
  EXPECT_TRUE(Shown(Pitch().starterPack));
  EXPECT_TRUE(Offers().IsPitchPopupShown());
  EXPECT_TRUE(Shown(Pitch().citySelectionOfferButton));
  EXPECT_EQ(Pitch().offerButtonNotificationText->text(), "2");
  Tick();
  EXPECT_EQ(Pitch().starterPackTimerText->text(), "3d:23h:59m");

  // Closing reports the cancel and leaves the offer open.
  Pitch().CloseOfferPopup();
  EXPECT_FALSE(Offers().IsPitchPopupShown());
  const auto sends = analytics->Of(contracts::AnalyticsEventName::pitch_action_taken);
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(sends[0].fields.at("pitchID"), "City Select");
  EXPECT_EQ(sends[0].fields.at("pitchResult"), "Cancelled");
  EXPECT_EQ(sends[0].fields.at("offerID"), "double");
  EXPECT_EQ(Global::pitchID, "null");
  EXPECT_TRUE(Offers().IsOfferAvailable());

  // The offer button opens it again; a second trigger does not restart it.
  const std::string start = kPitchKeys["StarterPackStartTime"].GetString();
  Pitch().EnableOfferPopup();
  EXPECT_TRUE(Shown(Pitch().starterPack));
  clocks.Advance(3600);
  Offers().CheckOfferPackTriggerCondition();
  EXPECT_EQ(kPitchKeys["StarterPackStartTime"].GetString(), start);

  // A few seconds short of 96 hours the countdown still runs.
  clocks.Advance(95 * 3600.0 - 10);
  Tick();
  EXPECT_FALSE(Offers().isOfferTimerEnded());
  EXPECT_TRUE(Offers().IsOfferAvailable());
  clocks.Advance(10);
  Tick();
  EXPECT_TRUE(Offers().isOfferTimerEnded());
  EXPECT_FALSE(Offers().IsOfferAvailable());
  EXPECT_TRUE(Offers().IsStarterPackTimerEnded());
  EXPECT_TRUE(Global::OfferTriggerTime().empty());
  EXPECT_FALSE(Offers().IsPitchPopupShown());
  EXPECT_FALSE(Shown(Pitch().citySelectionOfferButton));

  // Ended, it never opens by itself again, and without the offer switch no
  // monthly offer follows.
  Offers().CheckOfferPackTriggerCondition();
  EXPECT_FALSE(Offers().IsOfferAvailable());
}

// The starter popup shows, beside each of its packs' prices, the store's
// price of the regular pack it compares with once the store knows it, and
// the store's offer-ends marks hide with the window's end.
TEST_F(PitchOfferTest, TheStarterPopupShowsTheRegularPacksPricesAndItsEndHidesTheStoresMarks) {
  const auto base = PitchSystem::buildView;
  PitchSystem::buildView = [base](PitchSystem& p) {
    base(p);
    for (int i = 0; i < 6; ++i) {
      p.priceTexts.emplace_back(
          GameObject::Create("Price", p.starterPack->transform())->AddComponent<engine::ui::Text>());
      auto* regular = GameObject::Create("Regular", p.starterPack->transform())->AddComponent<engine::ui::Text>();
      regular->gameObject()->SetActive(false);
      p.regularPriceTexts.emplace_back(regular);
    }
  };
  store::InAppPurchaseScript* store = store::InAppPurchaseScript::Instance();
  ASSERT_NE(store, nullptr);
  std::vector<std::string>& prices = store->localizedPriceValue;
  prices.assign(prices.size(), "null");
  prices[2] = "$4.99";
  prices[11] = "$19.99";
  prices[14] = "$1.99";
  GameObject* marks = GameObject::Create("CoinTabOfferEnds");
  store::freerewards::StarterOfferTabs tabs;
  tabs.coinTabOfferEnds = marks;
  store::freerewards::SetStarterOfferTabs(tabs);

  clocks.SetAll(DateTime(2024, 5, 10, 9, 0, 0));
  Global::isStarterPackSwitchOn = true;
  PlayerExperience::set_PL(3);
  Offers().CheckOfferPackTriggerCondition();
  ASSERT_TRUE(Shown(Pitch().starterPack));
  Step(5, 1.0f / 60.0f);
  ASSERT_EQ(Pitch().regularPriceTexts.size(), 6u);
  EXPECT_EQ(Pitch().priceTexts[0]->text(), "$1.99");
  EXPECT_TRUE(Pitch().regularPriceTexts[0]->gameObject()->activeSelf());
  EXPECT_EQ(Pitch().regularPriceTexts[0]->text(), "$4.99") << "the starter coin pack beside the store's third";
  EXPECT_FALSE(Pitch().regularPriceTexts[1]->gameObject()->activeSelf()) << "a price the store does not know shows";
  for (size_t i = 2; i < 6; ++i) EXPECT_FALSE(Pitch().regularPriceTexts[i]->gameObject()->activeSelf()) << i;

  clocks.Advance(96 * 3600.0);
  Tick();
  EXPECT_FALSE(Offers().IsOfferAvailable());
  EXPECT_FALSE(marks->activeSelf()) << "the store's offer-ends mark outlives the offer";
  store::freerewards::SetStarterOfferTabs({});
}

// The popup hides the map and its close brings the map back; a window that
// ends after the player closed the popup (and went on to another screen)
// does not bring the map back over that screen.
TEST_F(PitchOfferTest, TheMapComesBackOnlyWithThePopupsClose) {
  clocks.SetAll(DateTime(2024, 5, 10, 9, 0, 0));
  Global::isStarterPackSwitchOn = true;
  PlayerExperience::set_PL(4);
  Offers().CheckOfferPackTriggerCondition();
  EXPECT_EQ(map->shown, std::vector<bool>{false});
  Pitch().CloseOfferPopup();
  EXPECT_EQ(map->shown, (std::vector<bool>{false, true}));
  clocks.Advance(96 * 3600.0);
  Tick();
  EXPECT_TRUE(Offers().isOfferTimerEnded());
  EXPECT_EQ(map->shown, (std::vector<bool>{false, true}));
}

TEST_F(PitchOfferTest, AStreetChallengeKeepsTheOfferOpenPastItsEnd) {
  clocks.SetAll(DateTime(2024, 5, 10, 9, 0, 0));
  Global::isStarterPackSwitchOn = true;
  PlayerExperience::set_PL(5);
  Offers().CheckOfferPackTriggerCondition();
  ASSERT_TRUE(Offers().IsOfferAvailable());
  Global::isChallengeEnabled[3] = true;
  clocks.Advance(96 * 3600.0);
  Tick();
  EXPECT_TRUE(Offers().isOfferTimerEnded());
  EXPECT_FALSE(Offers().IsPitchPopupShown());
  EXPECT_TRUE(Offers().IsOfferAvailable());
  EXPECT_FALSE(Offers().IsStarterPackTimerEnded());
}

TEST_F(PitchOfferTest, MonthlyOfferOpensOnTheServerClockWhileOnline) {
  // The device's clock is a month off; the session's server time decides.
  clocks.SetDevice(DateTime(2024, 6, 20, 9, 0, 0));
  clocks.SetSession(DateTime(2024, 5, 3, 15, 0, 0));
  Global::isOfferEnableFromServer = true;
  PlayerExperience::set_PL(8);
  Offers().set_IsStarterPackTimerEnded(true);
  kPitchKeys["StarterPackStartTime"].SetString("03/01/2024 10:00:00");

  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  Offers().CheckOfferPackTriggerCondition();
  EXPECT_FALSE(Offers().IsOfferAvailable());

  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  Offers().CheckOfferPackTriggerCondition();
  EXPECT_TRUE(Offers().IsOfferAvailable());
  EXPECT_EQ(Global::OfferTriggerTime(), "5/2/2024 2:0:0 PM");
  EXPECT_TRUE(Shown(Pitch().offerPopup));
  EXPECT_FALSE(Shown(Pitch().starterPack));
  EXPECT_EQ(Pitch().offerButtonNotificationText->text(), "4");
  Tick();
  // 96 hours from Thursday 2 PM, 25 hours gone.
  EXPECT_EQ(Pitch().pitchPopupTimerText->text(), "2d:22h:59m");
}

TEST_F(PitchOfferTest, MonthlyOfferWaitsForItsRule) {
  clocks.SetAll(DateTime(2024, 5, 3, 15, 0, 0));
  Global::isOfferEnableFromServer = true;
  PlayerExperience::set_PL(8);
  Offers().set_IsStarterPackTimerEnded(true);
  struct Case {
    const char* name;
    DateTime now;
    const char* start;
  } cases[] = {
      {"the starter pack started 20 days ago", DateTime(2024, 5, 3, 15, 0, 0), "04/13/2024 15:00:00"},
      {"the 8th", DateTime(2024, 5, 8, 15, 0, 0), "03/01/2024 10:00:00"},
      {"before Thursday's 2 PM", DateTime(2024, 5, 2, 13, 0, 0), "03/01/2024 10:00:00"},
      {"no start saved", DateTime(2024, 5, 3, 15, 0, 0), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clocks.SetSession(c.now);
    kPitchKeys["StarterPackStartTime"].SetString(c.start);
    Offers().CheckOfferPackTriggerCondition();
    EXPECT_FALSE(Offers().IsOfferAvailable());
    EXPECT_FALSE(Offers().IsPitchPopupShown());
  }
}

TEST_F(PitchOfferTest, SavedHistoryIsWrittenBackThroughTheOffersObject) {
  // A fresh profile's answers.
  EXPECT_EQ(Offers().PurchasedIAP_ID(), -1);
  EXPECT_FALSE(Offers().CityIDStr().has_value());
  EXPECT_FALSE(Offers().IsPurchasedStarterPack());

  // A cloud copy's restore, then the snapshot's reads.
  Offers().set_IsStarterPackShown(true);
  Offers().set_IsPurchasedHigherThanStarterPack(true);
  Offers().set_PurchasedIAP_ID(39);
  Offers().set_IsPurchasedStarterPack(true);
  Offers().set_CityIDStr(std::string("4"));
  Offers().set_IsStarterPackTimerEnded(true);
  Offers().set_IsStarterPackTimerStarted(true);
  Offers().set_LockedCityTappedNotEnoughCurrency(true);
  EXPECT_TRUE(Offers().IsStarterPackShown());
  EXPECT_TRUE(Offers().IsPurchasedHigherThanStarterPack());
  EXPECT_EQ(Offers().PurchasedIAP_ID(), 39);
  EXPECT_TRUE(Offers().IsPurchasedStarterPack());
  EXPECT_EQ(Offers().CityIDStr(), std::optional<std::string>("4"));
  EXPECT_TRUE(Offers().IsStarterPackTimerEnded());
  EXPECT_TRUE(Offers().IsStarterPackTimerStarted());
  EXPECT_TRUE(Offers().LockedCityTappedNotEnoughCurrency());
  // Flags are stored as 1 and 0.
  EXPECT_EQ(kPitchKeys["IsStarterPackShown"].GetInt(), 1);
  Offers().set_IsStarterPackShown(false);
  EXPECT_EQ(kPitchKeys["IsStarterPackShown"].GetInt(), 0);
  Offers().set_CityIDStr(std::nullopt);
  EXPECT_FALSE(Offers().CityIDStr().has_value());

  // The profile reset clears the city map's switches and the starter pack's.
  kPitchKeys["CanShowCityUnlockedPitch"].SetFlag(true);
  Offers().set_IsStarterPackShown(true);
  Offers().ClearPitchSwitches();
  EXPECT_FALSE(Offers().CanShowCityUnlockedPitch());
  EXPECT_FALSE(Offers().IsStarterPackTimerEnded());
  EXPECT_FALSE(Offers().IsStarterPackShown());
  EXPECT_TRUE(Offers().IsPurchasedStarterPack());
}

}  // namespace
