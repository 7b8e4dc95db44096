// The Play Points announcement on the offer kit: the message of what was
// received, and Play Points products bought through the store's whole
// purchase chain, from the back end's validated receipt to the grant on the
// announcement screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/popups/PopUpManager.h"
#include "contracts/Rewards.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "services/offers/kit/OfferTestKit.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/playpoints/GooglePlayPoints.h"
#include "services/store/playpoints/PlayPointsKeys.h"
#include "services/store/purchasing/Purchaser.h"

namespace {

using store::playpoints::AnnouncementMessage;
using store::playpoints::GooglePlayPointsFirebaseDataHandler;
using store::playpoints::GooglePlayPointsUiManager;
using store::playpoints::GppData;
using store::playpoints::GppReward;
using store::playpoints::PlayPointsAnnouncementScreen;
using T = contracts::RewardDataType;

GppData Product(const std::string& id, std::vector<GppReward> rewards) { return GppData{id, std::move(rewards)}; }
// The reward's last two fields stay empty here, since the message cases depend on type and amount
// alone.
GppReward R(T type, int value) { return GppReward{type, value, "", ""}; }

// AnnouncementMessage works from the list it is handed, so these cases need no store, engine or
// screen. Amounts are summed per type over all products before they are written, so 100 gems in
// each of two products read "200 Gems".
TEST(PlayPointsMessage, NamesTheSummedCoinsGemsJukeboxAndNoBurnInThatOrder) {
  struct Case {
    const char* name;
    std::vector<GppData> pending;
    std::string middle;
  };
  // The last parts of the table pin the edges: the order is the message's own and not the
  // record's, a coin multiplier has no words of its own, and an amount of 0 is dropped together
  // with its separator.
  const Case cases[] = {
      {"coins and gems", {Product("a", {R(T::Coins, 500), R(T::Gems, 10)})}, "500 Coins & 10 Gems"},
      {"two products of gems", {Product("a", {R(T::Gems, 100)}), Product("b", {R(T::Gems, 100)})}, "200 Gems"},
      {"jukebox before no-burn", {Product("a", {R(T::NoBurn, 3), R(T::JukeBox, 2)})}, "2 JukeBox & 3 NoBurn"},
      {"a coin multiplier only", {Product("a", {R(T::CoinMultiplier, 2)})}, ""},
      {"all four, gems first in the record",
       {Product("a", {R(T::Gems, 5), R(T::NoBurn, 1), R(T::Coins, 7), R(T::JukeBox, 4)})},
       "7 Coins & 5 Gems & 4 JukeBox & 1 NoBurn"},
      {"an amount of 0 is not named", {Product("a", {R(T::Coins, 0), R(T::Gems, 1)})}, "1 Gems"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With an empty middle the two line breaks stand side by side, so the text still has three
    // lines, the second one blank.
    EXPECT_EQ(AnnouncementMessage(c.pending), "You recieved\n" + c.middle + "\nwith Play Points!!!");
  }
}

// The first three ids are written out again inside kRecord, so a rename has to be made in both
// places. The fourth must stay out of the record.
constexpr const char* kCoinsPack = "gpp_coin_pack_test";
constexpr const char* kComboPack = "gpp_combo_pack_test";
constexpr const char* kEmptyPack = "gpp_empty_pack_test";
constexpr const char* kUnlisted = "gpp_unlisted_pack_test";

// The reward types are the numeric values of the enum: the tests below read 0 as Coins, 1 as Gems
// and 5 as CoinMultiplier. The combo pack mixes a reward the text names with one it does not, and
// the last product is listed with an empty reward list.
constexpr const char* kRecord =
    R"({"gppProductIdList":[)"
    R"({"productId":"gpp_coin_pack_test","rewards":[{"rewardType":0,"rewardValue":500},{"rewardType":1,"rewardValue":10}]},)"
    R"({"productId":"gpp_combo_pack_test","rewards":[{"rewardType":1,"rewardValue":100},{"rewardType":5,"rewardValue":2}]},)"
    R"({"productId":"gpp_empty_pack_test","rewards":[]}]})";

class PlayPointsTest : public offer_kit::OfferKitTest {
 protected:
  // The unlisted product is handed to the kit beside the listed ones, so that a refused purchase
  // of it comes down to the record.
  PlayPointsTest()
      : OfferKitTest("play-points", {{kCoinsPack, "PP Coins", 1990000},
                                     {kComboPack, "PP Combo", 4990000},
                                     {kEmptyPack, "PP Empty", 990000},
                                     {kUnlisted, "PP Unlisted", 990000}}) {}

  // The base goes first because Deliver needs the handler to be in the registry already. The store
  // is not started here: each test that buys starts it itself, after any change to the record or
  // the reward service.
  void SetUp() override {
    OfferKitTest::SetUp();
    Deliver(kRecord);
    UseTestScreen();
  }
  // The manager is used through static calls, so its pending rewards and screen would otherwise
  // carry over from one test to the next.
  void ResetStatics() override {
    OfferKitTest::ResetStatics();
    GooglePlayPointsUiManager::ResetForTests();
  }

  static void Deliver(const std::string& json) {
    std::shared_ptr<GooglePlayPointsFirebaseDataHandler> handler = GooglePlayPointsFirebaseDataHandler::Resolve();
    // A fatal assertion only leaves Deliver; the calling test runs on, with the failure recorded.
    ASSERT_NE(handler, nullptr) << "the registry still hands out the stand-in";
    handler->ReceiveRemoteData(json);
  }
  // A bare screen: its root and the information text.
  void UseTestScreen() {
    // The builder holds a pointer to this fixture, so it must not be called once the test object
    // is gone.
    GooglePlayPointsUiManager::SetScreenBuilder([this] {
      ++screensMade;
      engine::GameObject* root = engine::GameObject::Create("PlayPoint_UI");
      auto* screen = root->AddComponent<PlayPointsAnnouncementScreen>();
      screen->screenRoot = engine::Ref<engine::GameObject>(root);
      engine::GameObject* text = engine::GameObject::Create("Info", root->transform());
      screen->informationText = engine::Ref<engine::ui::Text>(text->AddComponent<engine::ui::Text>());
      return screen;
    });
  }
  // A missing screen and a screen without text give different answers: "<no screen>" and "".
  static std::string Shown() {
    PlayPointsAnnouncementScreen* screen = GooglePlayPointsUiManager::GetAnnouncementScreen();
    return screen && screen->informationText.get() ? screen->informationText->text() : "<no screen>";
  }
  static std::string SkuIds() {
    std::string out;
    // Every id is followed by a space, the last one too, so expected strings end in a space and an
    // empty list gives "".
    for (const std::string& id : GooglePlayPointsUiManager::SKUData().skuIds) out += id + " ";
    return out;
  }

  int screensMade = 0;
};

TEST_F(PlayPointsTest, ABoughtProductIsRecordedPendingAndGrantedOnceByTheAnnouncement) {
  ASSERT_TRUE(store.Start());
  const offer_kit::Purchase p = store.Buy(kCoinsPack);
  // Granted here means the purchase chain accepted the product. The coins and gems themselves are
  // still owed, as the zero reward calls below show.
  ASSERT_TRUE(p.granted) << p.failure;
  EXPECT_EQ(SkuIds(), std::string(kCoinsPack) + " ");
  EXPECT_TRUE(PopUpManager::IsGPPAnnouncementEnabledForUser());
  ASSERT_EQ(GooglePlayPointsUiManager::PendingRewards().size(), 1u);
  EXPECT_EQ(rewards->Calls(), 0) << "nothing is granted before the announcement shows";

  GooglePlayPointsUiManager::OpenGooglePlayPointsAnnouncementScreen();
  EXPECT_EQ(Shown(), "You recieved\n500 Coins & 10 Gems\nwith Play Points!!!");
  EXPECT_EQ(rewards->Given(T::Coins), 500);
  EXPECT_EQ(rewards->Given(T::Gems), 10);
  // Both rewards of the product travel in one call. The check is fatal because the next lines
  // index the first call.
  ASSERT_EQ(rewards->Calls(), 1);
  EXPECT_FALSE(rewards->given[0].dontUpdateHud);
  EXPECT_TRUE(rewards->given[0].trackAnalytics);
  EXPECT_EQ(rewards->given[0].multiplier, 1);
  // Opening the screen empties the pending list, which is what keeps the second opening below from
  // paying again.
  EXPECT_TRUE(GooglePlayPointsUiManager::PendingRewards().empty());

  // Shown again after its dismissal: nothing pending, nothing granted, the first text stays.
  GooglePlayPointsUiManager::GetAnnouncementScreen()->OnTapContinueButton();
  EXPECT_FALSE(GooglePlayPointsUiManager::GetAnnouncementScreen()->IsShown());
  GooglePlayPointsUiManager::OpenGooglePlayPointsAnnouncementScreen();
  EXPECT_EQ(rewards->Calls(), 1);
  EXPECT_EQ(Shown(), "You recieved\n500 Coins & 10 Gems\nwith Play Points!!!");
  EXPECT_EQ(screensMade, 1);
}

// The reward model as a wallet near its bound and a festival that does not
// count boosters yet answer it: 40 coins taken of whatever was granted, no
// boosters.
struct NearlyFullWallet : offer_kit::RewardTable {
  using offer_kit::RewardTable::GiveRewards;
  contracts::RewardAmounts GiveRewards(const std::vector<contracts::RewardsData>& rewards, bool dontUpdateHud,
                                       engine::Vector3 from, bool trackAnalytics, int multiplier) override {
    // The base table records the full request first; only the returned amounts are cut. Given
    // therefore still answers 500 while the caller is told 40.
    contracts::RewardAmounts credited =
        offer_kit::RewardTable::GiveRewards(rewards, dontUpdateHud, from, trackAnalytics, multiplier);
    // The limit applies to each call by itself, with no running total: 500 becomes 40, while 30
    // would stay 30.
    credited.coins = std::min<int64_t>(credited.coins, 40);
    // Zero amounts are not named in the message, so the boosters vanish from the text.
    credited.noBurn = credited.jukebox = 0;
    return credited;
  }
};

// The announcement named the product's 500 coins even when the wallet could
// take only 40 of them, and boosters nobody gave: it names what the grant
// credited.
TEST_F(PlayPointsTest, TheAnnouncementNamesWhatTheGrantCreditedNotTheProductsList) {
  // This takes the place of the record from SetUp and adds a NoBurn reward, type 2, to the coin
  // pack.
  Deliver(
      R"({"gppProductIdList":[{"productId":"gpp_coin_pack_test","rewards":[)"
      R"({"rewardType":0,"rewardValue":500},{"rewardType":1,"rewardValue":10},{"rewardType":2,"rewardValue":3}]}]})");
  auto nearlyFull = std::make_shared<NearlyFullWallet>();
  // From here the grants go to this table, so the checks read it and not the fixture's own
  // rewards.
  engine().SetService<contracts::Rewards>(nearlyFull);
  ASSERT_TRUE(store.Start());
  ASSERT_TRUE(store.Buy(kCoinsPack).granted);
  GooglePlayPointsUiManager::OpenGooglePlayPointsAnnouncementScreen();
  EXPECT_EQ(nearlyFull->Given(T::Coins), 500) << "the whole product is granted";
  EXPECT_EQ(nearlyFull->Given(T::NoBurn), 3);
  EXPECT_EQ(Shown(), "You recieved\n40 Coins & 10 Gems\nwith Play Points!!!");
}

TEST_F(PlayPointsTest, PendingProductsSurviveARestartAndAreAnnouncedTogether) {
  ASSERT_TRUE(store.Start());
  ASSERT_TRUE(store.Buy(kComboPack).granted);
  ASSERT_TRUE(store.Buy(kComboPack).granted);
  // Dropping duplicates from this list would lose the second purchase, which is owed its own
  // rewards.
  EXPECT_EQ(SkuIds(), std::string(kComboPack) + " " + kComboPack + " ") << "a product received twice is listed twice";

  // The game quits before the announcement: the run's objects go, the saved keys stay.
  GooglePlayPointsUiManager::ResetForTests();
  ::DependencyResolver::ResetForTests();
  // The reset emptied the registry, so the handler is registered anew. The record is not delivered
  // again: what is announced below has to come from what was saved.
  GooglePlayPointsFirebaseDataHandler::Register();
  UseTestScreen();
  EXPECT_EQ(GooglePlayPointsUiManager::GetAnnouncementScreen(), nullptr);

  // The scene's start makes the screen (hidden) because an announcement waits.
  GooglePlayPointsUiManager::LoadGooglePlayPointsAutoPopPrefabsToScene();
  ASSERT_NE(GooglePlayPointsUiManager::GetAnnouncementScreen(), nullptr);
  EXPECT_FALSE(GooglePlayPointsUiManager::GetAnnouncementScreen()->IsShown());
  EXPECT_TRUE(PopUpManager::IsGPPAnnouncementEnabledForUser());

  GooglePlayPointsUiManager::OpenGooglePlayPointsAnnouncementScreen();
  // One text covers both purchases, 100 + 100 gems, although the grants stay separate calls.
  EXPECT_EQ(Shown(), "You recieved\n200 Gems\nwith Play Points!!!");
  EXPECT_EQ(rewards->Calls(), 2) << "each product is granted";
  EXPECT_EQ(rewards->Given(T::Gems), 200);
  // Two packs with a multiplier reward of 2 each add up to 4.
  EXPECT_EQ(rewards->Given(T::CoinMultiplier), 4) << "rewards the text does not name are granted too";
}

TEST_F(PlayPointsTest, NothingIsTakenWithoutAValidatedReceiptOrAListedProductWithRewards) {
  ASSERT_TRUE(store.Start());
  // The back end refuses a receipt it did not sign: nothing reaches the chain.
  store::Purchaser::Instance()->OnPurchaseSuccess({kCoinsPack, "GooglePlay", "forged-transaction", R"({"forged":1})"});
  // The refusal has to arrive before the checks, or they would pass merely because nothing had
  // happened yet.
  store.Settle();
  EXPECT_TRUE(offer_kit::StoreDriver::GrantedTransactions().empty());
  EXPECT_TRUE(GooglePlayPointsUiManager::PendingRewards().empty());
  EXPECT_FALSE(PopUpManager::IsGPPAnnouncementEnabledForUser());

  // A product the record does not list, or lists with no rewards, is left with the store.
  for (const char* sku : {kUnlisted, kEmptyPack}) {
    SCOPED_TRACE(sku);
    const offer_kit::Purchase p = store.Buy(sku);
    EXPECT_FALSE(p.granted);
    EXPECT_FALSE(p.failure.empty());
  }
  EXPECT_EQ(SkuIds(), "");
  EXPECT_TRUE(GooglePlayPointsUiManager::PendingRewards().empty());
  EXPECT_FALSE(PopUpManager::IsGPPAnnouncementEnabledForUser());

  // An announcement with nothing pending grants nothing and writes no text.
  GooglePlayPointsUiManager::OpenGooglePlayPointsAnnouncementScreen();
  EXPECT_EQ(rewards->Calls(), 0);
  // The empty string, unlike "<no screen>", shows that the screen was made and its text left
  // alone.
  EXPECT_EQ(Shown(), "");
}

TEST_F(PlayPointsTest, AnUnreadableRecordLeavesNoProductsAndTheChainKeepsPlayPointsLast) {
  Deliver("{not json");
  // A record that cannot be parsed clears the list; the products from SetUp do not linger.
  EXPECT_TRUE(GooglePlayPointsFirebaseDataHandler::Resolve()->googlePlayPointsFirebaseData().gppProductIdList.empty());
  EXPECT_FALSE(GooglePlayPointsUiManager::PaysFor(kCoinsPack));
  Deliver(kRecord);
  EXPECT_TRUE(GooglePlayPointsUiManager::PaysFor(kCoinsPack));
  // The ids keep the record's order and include the product without rewards, even though buying it
  // is refused.
  EXPECT_EQ(GooglePlayPointsUiManager::ProductIds(), (std::vector<std::string>{kCoinsPack, kComboPack, kEmptyPack}));
  const auto& receivers = store::InAppPurchaseScript::Instance()->purchaseReceivers;
  // Fatal, because back() on an empty vector is undefined.
  ASSERT_FALSE(receivers.empty());
  EXPECT_EQ(receivers.back().name, "play points");
  // This checks that a claim function is set, without calling it.
  EXPECT_TRUE(receivers.back().claim);
}

}  // namespace
