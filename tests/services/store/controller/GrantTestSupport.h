#pragma once
// The menu scene of the reward flights with the store's real controller and
// its real contract object in place of the flights' stand-in store, pack
// value tables whose every number tells its row and table apart, and a
// thank-you popup to read.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contracts/Offers.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "services/store/StoreService.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "ui/rewards/RewardsTestSupport.h"

namespace store_test {

using store::InAppPurchaseScript;
using store::PackRequested;
using store::PurchaseValue;

// C[r] = (1000 (r+1) + 1, r+1) and G[r] = (r+2, 10 (r+1) + 1): odd coins so
// a halved popup shows, and a coin row's gems and a gem row's coins non-zero
// so a grant that drops either is seen.
inline PurchaseValue C(int r) { return {1000 * (r + 1) + 1, r + 1}; }
inline PurchaseValue G(int r) { return {r + 2, 10 * (r + 1) + 1}; }

// The pitch offers' switches the purchase reads, and the flags it sets.
struct FakePitch : contracts::Offers {
  bool starterShown = false, offerShown = false, offerAvailable = false, monthlyOffer = false;
  bool purchasedStarter = false, purchasedHigher = false;
  int purchasedId = 0;
  bool thanksgiving = false, thanksgivingAutoShown = false, cyberMonday = false;
  bool IsTriggerConditionReachedForThanksGivingEvent() override { return thanksgiving; }
  bool IsThanksgivingPopUpAutoShownOnce() override { return thanksgivingAutoShown; }
  bool IsTriggerConditionReachedForCyberMondayEvent() override { return cyberMonday; }
  bool IsStarterPackShown() override { return starterShown; }
  bool IsPitchPopupShown() override { return offerShown; }
  bool IsOfferAvailable() override { return offerAvailable; }
  bool IsStarterPackTimerEnded() override { return monthlyOffer; }
  void set_IsPurchasedStarterPack(bool v) override { purchasedStarter = v; }
  void set_IsPurchasedHigherThanStarterPack(bool v) override { purchasedHigher = v; }
  int PurchasedIAP_ID() override { return purchasedId; }
  void set_PurchasedIAP_ID(int v) override { purchasedId = v; }
};

class StoreControllerTest : public rewards_test::RewardsTest {
 protected:
  void SetUp() override {
    RewardsTest::SetUp();
    InAppPurchaseScript::InstallForRun(engine());
    engine().SetService<contracts::Store>(std::make_shared<store::StoreService>());
    pitch = std::make_shared<FakePitch>();
    engine().SetService<contracts::Offers>(pitch);
    controller = InAppPurchaseScript::Instance();
    ASSERT_NE(controller, nullptr);
    Rows(10);
    {
      engine::ConstructionScope scope;
      engine::GameObject* popupParent = engine::GameObject::Create("NotificationParent");
      menu->notificationPopUp = engine::GameObject::Create("NotificationPopUp", popupParent->transform());
      menu->notificationText = engine::GameObject::Create("NotificationText", menu->notificationPopUp->transform())
                                   ->AddComponent<engine::ui::Text>();
      menu->notificationPopUp->SetActive(false);
    }
    GameManagerWallet::set_TC(0);
    GameManagerWallet::set_TG(0);
  }

  // Value tables of n rows each.
  void Rows(int n) {
    controller->purchaseValueForCoinPack.clear();
    controller->purchaseValueForGemPack.clear();
    for (int r = 0; r < n; ++r) {
      controller->purchaseValueForCoinPack.push_back(C(r));
      controller->purchaseValueForGemPack.push_back(G(r));
    }
  }

  struct Balances {
    int coins, gems, totalCoins, totalGems, xp;
  };
  static Balances Now() {
    return {GameManagerWallet::TC(), GameManagerWallet::TG(), Global::totalCoinsEarnedThroughoutTheGame(),
            Global::totalGemsEarnedThroughoutTheGame(), Global::totalXPEarned()};
  }

  // The thank-you popup's text; empty while it is hidden.
  std::string Thanks() const {
    return menu->notificationPopUp->activeSelf() ? menu->notificationText->text() : std::string();
  }

  // How many times each event was sent.
  int Sent(contracts::AnalyticsEventName name) const {
    int n = 0;
    for (const rewards_test::Report& r : analytics->reports) n += r.event == static_cast<int>(name);
    return n;
  }

  InAppPurchaseScript* controller = nullptr;
  std::shared_ptr<FakePitch> pitch;
};

}  // namespace store_test
