// The offers' test kit on a product of its own: a receiver joined to the
// store's purchase chain pays a reward id; the purchase sheet's three answers
// are followed to the grant (or to nothing); the clocks, the popup switches
// and the analytics fields read what the test set.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/popups/PopUpManager.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "services/offers/kit/OfferTestKit.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "state/global/Global.h"

namespace {

using T = contracts::RewardDataType;
constexpr const char* kPack = "kit_pack_1";

class OfferTestKitTest : public offer_kit::OfferKitTest {
 protected:
  OfferTestKitTest() : OfferKitTest("offer-kit", {{kPack, "Kit Pack", 4990000}}) {}

  void SetUp() override {
    OfferKitTest::SetUp();
    rewards->table["kit_reward"] = {{T::Coins, 500, "kit_reward", "", ""}, {T::Gems, 5, "kit_reward", "", ""}};
    // A receiver of the kind every offer joins: it claims its product only
    // when its reward id resolves, and pays it in the same call.
    ::store::InAppPurchaseScript* controller = ::store::InAppPurchaseScript::Instance();
    ASSERT_NE(controller, nullptr);
    controller->purchaseReceivers.insert(
        controller->purchaseReceivers.begin(),
        {"kit offer",
         [this](const std::string& sku) {
           if (sku != kPack) return false;
           auto& r = contracts::Get<contracts::Rewards>();
           const auto list = r.GetRewardData(rewardId);
           if (list.empty()) return false;
           Global::pitchID = "Kit Offer";
           contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::pitch_action_taken);
           r.GiveRewards(list, false, {}, true, 1);
           return true;
         },
         "Kit purchase is completed successfully",
         [this](const std::string& sku) {
           return sku == kPack && !contracts::Get<contracts::Rewards>().GetRewardData(rewardId).empty();
         },
         [] { return std::vector<std::string>{kPack}; }});
  }

  std::string rewardId = "kit_reward";
};

TEST_F(OfferTestKitTest, ABoughtPackIsGrantedOnceThroughTheWholeChainAndCancelOrFailGrantNothing) {
  ASSERT_TRUE(store.Start());

  const offer_kit::Purchase cancelled = store.Cancel(kPack);
  EXPECT_FALSE(cancelled.granted);
  EXPECT_EQ(cancelled.failure, "UserCancelled");
  const offer_kit::Purchase failed = store.Fail(kPack);
  EXPECT_FALSE(failed.granted);
  EXPECT_EQ(failed.failure, "PaymentDeclined");
  EXPECT_EQ(rewards->Calls(), 0) << "a purchase that did not happen paid";

  const offer_kit::Purchase bought = store.Buy(kPack);
  ASSERT_TRUE(bought.granted) << "failure: " << bought.failure;
  EXPECT_TRUE(bought.failure.empty());
  EXPECT_EQ(rewards->Calls(), 1);
  EXPECT_EQ(rewards->Given(T::Coins), 500);
  EXPECT_EQ(rewards->Given(T::Gems), 5);
  EXPECT_EQ(store.GrantedTransactions(), std::vector<std::string>{bought.transactionId});
  EXPECT_EQ(store.granted(), std::vector<std::string>{kPack});

  // The analytics fields as they stood at the receiver's send.
  const auto pitches = analytics->Of(contracts::AnalyticsEventName::pitch_action_taken);
  ASSERT_EQ(pitches.size(), 1u);
  EXPECT_EQ(pitches[0].fields.at("pitchID"), "Kit Offer");
  EXPECT_EQ(pitches[0].fields.at("iap_purchase_source"), "others");
  ASSERT_FALSE(analytics->Named("iap_buy").empty());
  EXPECT_EQ(analytics->Named("iap_buy")[0].data.at("skuId"), kPack);

  // A second purchase is a second transaction, paid once more.
  const offer_kit::Purchase again = store.Buy(kPack);
  ASSERT_TRUE(again.granted);
  EXPECT_NE(again.transactionId, bought.transactionId);
  EXPECT_EQ(rewards->Calls(), 2);
}

TEST_F(OfferTestKitTest, AProductTheStoreDoesNotSellFailsAtOnceAndPaysNothing) {
  ASSERT_TRUE(store.Start());
  const offer_kit::Purchase p = store.Buy("kit_pack_unsold");
  EXPECT_FALSE(p.granted);
  EXPECT_EQ(p.failure, "ProductUnavailable");
  EXPECT_EQ(rewards->Calls(), 0);
}

TEST_F(OfferTestKitTest, TheThreeClocksAreSetApartAndRunOnWithTheFrames) {
  const engine::DateTime device(2027, 3, 4, 10, 0, 0);
  const engine::DateTime server(2027, 3, 5, 11, 0, 0);
  const engine::DateTime session(2027, 3, 6, 12, 0, 0);
  clocks.SetDevice(device, 3600);
  clocks.SetServer(server);
  clocks.SetSession(session);
  EXPECT_EQ(engine::DateTime::UtcNow().ToString("yyyy-MM-dd HH:mm:ss"), "2027-03-04 10:00:00");
  EXPECT_EQ(engine::DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss"), "2027-03-04 11:00:00");
  EXPECT_EQ(offer_kit::Clocks::ServerNow().ToString("yyyy-MM-dd HH:mm:ss"), "2027-03-05 11:00:00");
  EXPECT_EQ(offer_kit::Clocks::SessionNow().ToString("yyyy-MM-dd HH:mm:ss"), "2027-03-06 12:00:00");

  Step(120, 0.5f);  // a minute of frames
  EXPECT_EQ(engine::DateTime::UtcNow().ToString("HH:mm:ss"), "10:01:00");
  EXPECT_EQ(offer_kit::Clocks::ServerNow().ToString("HH:mm:ss"), "11:01:00");
  EXPECT_EQ(offer_kit::Clocks::SessionNow().ToString("HH:mm:ss"), "12:01:00");
  clocks.Advance(3600);
  EXPECT_EQ(offer_kit::Clocks::ServerNow().ToString("HH:mm:ss"), "12:01:00");
  EXPECT_EQ(offer_kit::Clocks::SessionNow().ToString("HH:mm:ss"), "13:01:00");

  // Before a time-service reply the session has no server time.
  clocks.ForgetSession();
  EXPECT_FALSE(contracts::Get<contracts::Session>().isServerTimeFetched());
  EXPECT_EQ(offer_kit::Clocks::SessionNow().ToString("HH:mm"), engine::DateTime::Now().ToString("HH:mm"));
}

TEST_F(OfferTestKitTest, PopupSwitchesAreSeenAsTheyChangeAndPreferencesOutliveARestart) {
  EXPECT_TRUE(switches.Look().empty());
  PopUpManager::set_IsStarterPackEnabledForUser(true);
  PopUpManager::set_IsPiggyBankEnabledForUser(true);
  EXPECT_EQ(switches.Look(), (std::vector<std::string>{"StarterPack on", "PiggyBank on"}));
  PopUpManager::set_IsStarterPackEnabledForUser(false);
  EXPECT_EQ(switches.Look(), std::vector<std::string>{"StarterPack off"});
  EXPECT_TRUE(switches.Look().empty());
  EXPECT_EQ(switches.history().size(), 3u);

  // The same store on the engine again: what was saved reads back.
  engine::PlayerPrefs::SetString("OfferKitSaved", "kept");
  prefs.InstallOn(engine());
  EXPECT_EQ(engine::PlayerPrefs::GetString("OfferKitSaved"), "kept");
  EXPECT_TRUE(offer_kit::PopupSwitches::On(PopupItemList::PiggyBank));
}

}  // namespace
