// The extra-time booster: how often it may appear, buying it and closing it.

#include <string>
#include <vector>

#include "BoosterTestSupport.h"
#include "contracts/Contract.h"
#include "contracts/ExtraTimeBooster.h"
#include "gameplay/level/session/LevelEarnings.h"

namespace boosters_test {
namespace {

// Counts how often the popup really shows. The offer can be refused, and then the level goes to
// the result without the popup ever becoming active.
class ExtraTimeOfferTest : public BoosterTest {
 public:
  bool PopupShown() const { return etbUI->boosterMainPopUp->activeSelf(); }
  // Opens the offer; true when it showed (closing it again when it did).
  bool OpenAndClose() {
    // On an ordinary street both outcomes reach the result, a refused opening at once and a shown
    // one on closing, so the list would otherwise grow with each call.
    recorder->results.clear();
    etbUI->OpenExtraTimeBoosterPopUp();
    const bool shown = PopupShown();
    if (shown) etbUI->CloseExtraTimeBoosterPopUp();
    return shown;
  }
  // Openings beyond the limit are refused but still made. With a limit of 2, six openings give two
  // shown and four refused, so the result is 2.
  int ShownOf(int openings) {
    int shown = 0;
    for (int i = 0; i < openings; ++i) shown += OpenAndClose() ? 1 : 0;
    return shown;
  }
};

// Without a saved record the limit is two views. The third opening is refused, yet it still raises
// the seen count to 3 and hands over the 4 customers.
TEST_F(ExtraTimeOfferTest, WithTheDefaultRecordTheThirdOpeningGoesStraightToTheResult) {
  EXPECT_TRUE(OpenAndClose());
  EXPECT_TRUE(OpenAndClose());
  recorder->results.clear();
  etbUI->OpenExtraTimeBoosterPopUp();
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(recorder->results, std::vector<int>{4});
  EXPECT_EQ(etbUI->boosterSeenValue, 3);
}

TEST_F(ExtraTimeOfferTest, TheRemoteRecordSetsTheLimitOnTheStreetsItNames) {
  struct Case {
    const char* record;
    int street;
    int shown;
  };
  // The record's limit holds only if the feature is enabled and the street is named or all streets
  // are included. Otherwise the default of 2 applies: street 3 is not in [0], so it shows 2 and
  // not 1. A disabled record and text that does not parse fall back in the same way.
  const Case cases[] = {
      {R"({"enableFeature":true,"enableForCities":[0],"usePerLevel":1})", 0, 1},
      {R"({"enableFeature":true,"enableForCities":[0],"usePerLevel":1})", 3, 2},
      {R"({"enableFeature":true,"forAllCities":true,"usePerLevel":1})", 3, 1},
      {R"({"enableFeature":true,"forAllCities":true,"usePerLevel":4})", 3, 4},
      {R"({"enableFeature":false,"forAllCities":true,"usePerLevel":4})", 3, 2},
      {"not a record", 3, 2},
  };
  for (const Case& c : cases) {
    SaveEtbRecord(c.record);
    Global::cityID = c.street;
    // Refused openings count too, so without this reset the next case would begin above its limit
    // and show nothing.
    etbUI->boosterSeenValue = 0;
    EXPECT_EQ(ShownOf(6), c.shown) << c.record << " on street " << c.street;
  }
}

TEST_F(ExtraTimeOfferTest, AReopeningThatIsNotAViewIsAlwaysShownAndNotCounted) {
  // Five views are past the default limit of 2, so a counted opening would be refused here. With
  // the flag off, both the limit and the counting are passed over.
  etbUI->boosterSeenValue = 5;
  ExtraTimeBoosterUI::canIncreaseSeenValueETBooster = false;
  etbUI->OpenExtraTimeBoosterPopUp();
  EXPECT_TRUE(PopupShown());
  EXPECT_EQ(etbUI->boosterSeenValue, 5);
}

TEST_F(ExtraTimeOfferTest, TheOpenOfferHoldsTheLevelAndShowsTheRemotePrice) {
  // A record may hold the price alone. The text then shows 60 in place of the default 45 that the
  // purchase tests pay.
  SaveEtbRecord(R"({"gemCost":60})");
  etbUI->OpenExtraTimeBoosterPopUp();
  EXPECT_EQ(etbUI->boosterPopUpGemCostText->text(), "60");
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_FALSE(EffectsOn());
}

TEST_F(ExtraTimeOfferTest, BuyingWithExactlyThePriceAddsThirtySecondsAndThreeCustomersEachTime) {
  // Exactly two purchases at 45 gems each, so the second one empties the wallet. The 300 coins
  // must come out untouched.
  GameManager::set_TG(90);
  GameManager::set_TC(300);
  for (int purchase = 1; purchase <= 2; ++purchase) {
    etbUI->OpenExtraTimeBoosterPopUp();
    etbUI->UseExtraTimeBooster();
    // A second tap on the closed offer buys nothing more.
    etbUI->UseExtraTimeBooster();
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(EffectsOn());
    EXPECT_TRUE(GameManager::canGoInside);
    EXPECT_FLOAT_EQ(LevelData::levelTimer, 90.0f + 30.0f * static_cast<float>(purchase));
    EXPECT_EQ(customers->customerDetails.size(), 2u + 3u * static_cast<size_t>(purchase));
    // Put back to false so that the second round proves its own purchase opened the street again,
    // not the first one.
    GameManager::canGoInside = false;
  }
  EXPECT_EQ(GameManager::TG(), 0);
  EXPECT_EQ(GameManager::TC(), 300);
  EXPECT_TRUE(ExtraTimeBooster::IsExtraTimeBoosterUsed());
  // Two rounds with two taps each leave two events, not four, so the second tap is not reported
  // either.
  EXPECT_EQ(recorder->events, (std::vector<int>{static_cast<int>(LevelAnalyticsEvent::currency_sunk),
                                                static_cast<int>(LevelAnalyticsEvent::currency_sunk)}));
  EXPECT_EQ(recorder->firebaseEvents, (std::vector<int>{static_cast<int>(LevelAnalyticsEvent::n_item_purchase),
                                                        static_cast<int>(LevelAnalyticsEvent::n_item_purchase)}));
  EXPECT_EQ(Global::item_cost_gem, 45);
  EXPECT_EQ(Global::itemPurchaseType, Global::ItemPurchaseType::ETBooster);
  EXPECT_EQ(Global::playing_level_type, "Normal Level");
  EXPECT_TRUE(recorder->results.empty());
}

// The extra time bought after a kitchen upgrade used to be reported under the
// level that upgrade reached, left behind in the shared sink fields.
TEST_F(ExtraTimeOfferTest, AnExtraTimePurchaseReportsItsOwnSinkNotTheLevelAnEarlierUpgradeReached) {
  GameManager::set_TG(45);
  contracts::Get<contracts::Analytics>().SendCurrencySunk({300, 0, "Equipment_Upgrade", "Loc1_Oven_Lev4", 4});
  // Drops the planted upgrade report with its level 4, so the only entry left to check is the one
  // the offer sends.
  recorder->sunk.clear();
  etbUI->OpenExtraTimeBoosterPopUp();
  etbUI->UseExtraTimeBooster();
  ASSERT_EQ(recorder->sunk.size(), 1u);
  const contracts::CurrencySunkReport& sunk = recorder->sunk[0];
  EXPECT_EQ(sunk.type, "Booster Purchase");
  EXPECT_EQ(sunk.name, std::optional<std::string>("Extra_Time_Booster"));
  EXPECT_EQ(sunk.level, 0);
  EXPECT_EQ(sunk.coins, 0);
  EXPECT_EQ(sunk.gems, 45);
}

TEST_F(ExtraTimeOfferTest, OneGemShortChargesNothingAndOpensTheMiniStoreOrTheStore) {
  // One below the price of 45, so amountNeeded must come out as 45 - 44 = 1.
  GameManager::set_TG(44);
  etbUI->OpenExtraTimeBoosterPopUp();
  etbUI->UseExtraTimeBooster();
  EXPECT_EQ(GameManager::TG(), 44);
  EXPECT_EQ(Global::amountNeeded, 1);
  EXPECT_EQ(Global::packType, PackType::GemsPack);
  EXPECT_EQ(recorder->journal, std::vector<std::string>{"mini store"});
  EXPECT_TRUE(PopupShown());
  EXPECT_FLOAT_EQ(LevelData::levelTimer, 90.0f);

  // The offer is still open from the first attempt, so the same tap can be repeated. With the mini
  // store off, the host switches to the full store and again charges nothing.
  recorder->miniStoreEnabled = false;
  etbUI->UseExtraTimeBooster();
  EXPECT_EQ(host->currentStateID, StateID::StoreMenuState);
  EXPECT_EQ(GameManager::TG(), 44);
}

TEST_F(ExtraTimeOfferTest, WithoutABoosterInTheSceneNothingIsBought) {
  GameManager::set_TG(50);
  etbUI->OpenExtraTimeBoosterPopUp();
  // Removes only the booster component. The popup logic on the same object lives on and handles
  // the tap, and the 50 gems would have covered the price.
  engine::DestroyImmediate(etb);
  etbUI->UseExtraTimeBooster();
  EXPECT_EQ(GameManager::TG(), 50);
  EXPECT_FLOAT_EQ(LevelData::levelTimer, 90.0f);
}

TEST_F(ExtraTimeOfferTest, ClosingOnAStreetHandsTheLevelToTheResult) {
  etbUI->OpenExtraTimeBoosterPopUp();
  // The level screen's back key closes it as the close button does.
  contracts::Get<contracts::ExtraTimeBooster>().CloseExtraTimeBoosterPopUp();
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(EffectsOn());
  EXPECT_EQ(recorder->results, std::vector<int>{4});
}

TEST_F(ExtraTimeOfferTest, ClosingOnTheFestivalStreetKeepsTheLevelHeldForTheExitPopup) {
  // On this street, opening also switches on the level map HUD, its parent and its first child,
  // all reached through the LevelMapStatics link. Closing leaves the time scale at 0 and asks for
  // the exit popup in place of the result.
  Global::cityID = 24;
  etbUI->OpenExtraTimeBoosterPopUp();
  EXPECT_TRUE(levelMap->hud->activeSelf());
  EXPECT_TRUE(levelMap->hud->transform()->parent()->gameObject()->activeSelf());
  EXPECT_TRUE(levelMap->hud->transform()->GetChild(0)->gameObject()->activeSelf());
  etbUI->CloseExtraTimeBoosterPopUp();
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_FALSE(levelMap->hud->activeSelf());
  EXPECT_EQ(recorder->journal, std::vector<std::string>{"level exit from the offer"});
  EXPECT_TRUE(recorder->results.empty());
}

TEST_F(ExtraTimeOfferTest, APendingDailyChallengeWithdrawalAsksForConfirmationFirst) {
  // With both switches set, closing hides the offer but stops at the confirmation. The recorder
  // never runs that popup's callback, so no result follows here.
  partner->unlocked = partner->withdrawing = true;
  etbUI->OpenExtraTimeBoosterPopUp();
  etbUI->CloseExtraTimeBoosterPopUp();
  EXPECT_EQ(recorder->journal, std::vector<std::string>{"confirmation"});
  EXPECT_TRUE(recorder->results.empty());
  EXPECT_FALSE(PopupShown());
}

TEST_F(ExtraTimeOfferTest, TheLevelSessionOpensTheOfferWhenTheRecordEnablesIt) {
  ASSERT_TRUE(contracts::Served<contracts::ExtraTimeBooster>());
  contracts::ExtraTimeBooster& booster = contracts::Get<contracts::ExtraTimeBooster>();
  // The switch is off by default, yet the earlier tests open the popup without a record. It guards
  // the session's way in, not OpenExtraTimeBoosterPopUp itself.
  EXPECT_FALSE(booster.enableFeature());
  SaveEtbRecord(R"({"enableFeature":true})");
  EXPECT_TRUE(booster.enableFeature());
  EXPECT_EQ(booster.boosterMainPopUp(), etbUI->boosterMainPopUp.get());

  // Earnings of 40 stay under the first target of 100, and the flag below starts true so that its
  // change at the level end can be seen.
  LevelEarnings::OfThisRun().SetOutright(40);
  GameManager::canGoInside = true;
  manager->EndLevel(4);
  EXPECT_TRUE(PopupShown());
  EXPECT_FALSE(GameManager::canGoInside);
  EXPECT_TRUE(recorder->results.empty());

  // Without the booster in the scene the offer is off, whatever the record
  // says, and the level end goes on to the result.
  engine::DestroyImmediate(etb->gameObject());
  // After the booster is gone, Get still returns an object that can be called, and it answers
  // false. Callers can ask enableFeature without checking Served first.
  EXPECT_FALSE(contracts::Served<contracts::ExtraTimeBooster>());
  EXPECT_FALSE(contracts::Get<contracts::ExtraTimeBooster>().enableFeature());
  manager->EndLevel(4);
  EXPECT_EQ(recorder->results, std::vector<int>{4});
}

}  // namespace
}  // namespace boosters_test
