// The starter-pack popups' slots and call-to-action variants, on popups built
// by the slot views: what a buy tap does for each buttonBehavior against the
// gem wallet, the watch-ad slot paid only on the back end's granted ad, the
// grey cover, the variant CTA_count shows, the slot a bought product's trail
// starts from, and the slots' countdown.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Ads.h"
#include "contracts/Rewards.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/system/Application.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "scenes/starterpack/SlotViews.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/offers/starterpack/slots/StarterPackSlots.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/TempFolder.h"
#if defined(TARVELLO_HAVE_SDL_FONTS)
#include "engine/backends/sdl/SdlFontRasterizer.h"
#endif
#include "ui/rewards/RewardsTestSupport.h"

namespace {

using contracts::RewardDataType;
using contracts::RewardsData;
using offers::starterpack::SlotOffer;
using offers::starterpack::StarterPack_CTA_Container;
using offers::starterpack::StarterPack_CTA_Data;
using offers::starterpack::StarterPackComboSlotHandler;
using offers::starterpack::StarterPackCTAVariantLayout;
using offers::starterpack::StarterPackSlotHandler;
using offers::starterpack::StarterPackSlotOffers;
using store::catalogue::ComboBundleData;
using store::catalogue::SpecialBundleData;

// The popup's offer index and the record's offerId must both equal this for a popup to be filled.
// It is unrelated to displayIndex, which is a position in the cycle.
constexpr int kOfferId = 7;
constexpr const char* kCoinSku = "starter_v3_coin_pack3";
constexpr const char* kGemSku = "starter_v3_gem_pack5";
constexpr const char* kComboSku = "starter_v3_combo_pack_20";

// Notes each grant without touching the wallet, so the gem balance in these tests shows spending
// only. Buying the gem pack for 40 with 40 held leaves 0, although its reward is 80 gems.
struct RecordingRewards : contracts::Rewards {
  std::map<std::string, std::vector<RewardsData>> table;
  std::vector<std::vector<RewardsData>> given;
  std::vector<RewardsData> GetRewardData(const std::string& id) override {
    // An unknown id gives an empty list, which is how a test makes a reward that does not resolve.
    auto found = table.find(id);
    return found == table.end() ? std::vector<RewardsData>{} : found->second;
  }
  contracts::RewardAmounts GiveRewards(const std::vector<RewardsData>& rewards, bool, engine::Vector3, bool,
                                       int) override {
    given.push_back(rewards);
    return {};
  }
  // The reward ids of every grant, in order.
  std::vector<std::string> GivenIds() const {
    std::vector<std::string> ids;
    // One id stands for a whole grant. The combo grant holds gems and coins but adds a single
    // starterPackCombo_1; an empty grant adds an empty string, so it still counts.
    for (const auto& list : given) ids.push_back(list.empty() ? "" : list.front().rewardID);
    return ids;
  }
};

// A rewarded ad the test ends: the flow's answer waits until the test gives it.
struct ScriptedAds : contracts::Ads {
  bool manager = true;
  bool ready = true;
  // The stored callbacks let a test decide when an ad ends and whether it was granted. Entries
  // here and in placements are added together, so equal positions belong to the same ad.
  std::vector<std::function<void(bool)>> shows;
  std::vector<contracts::AdPlacement> placements;
  bool HasAdManager() override { return manager; }
  bool IsRewardedAdAvailable(contracts::AdPlacement) override { return ready; }
  void ShowRewardedAd(contracts::AdPlacement placement, std::function<void(bool)> onClosed) override {
    placements.push_back(placement);
    shows.push_back(std::move(onClosed));
  }
};

struct TabStore : rewards_test::FakeStore {
  std::vector<int> tabs;
  void OnClickChooseInApp(int tab) override { tabs.push_back(tab); }
};

// Each event sent with the currency fields it was sent with.
struct Sent {
  contracts::AnalyticsEventName name;
  // Copied from the global fields at the moment of sending, since a later event may overwrite
  // them.
  std::string sinkName, gcSourced, pcSourced;
  // A currency_sourced report's own source and amounts.
  std::optional<contracts::CurrencySourcedReport> report = std::nullopt;
  // A currency_sunk report's own sink, item, level and amounts.
  std::optional<contracts::CurrencySunkReport> sunk = std::nullopt;
};
// The two typed reports first go through SendAnalyticsEvent, so a single entry holds both the
// snapshot of the global fields and the report itself.
struct SinkAnalytics : contracts::Analytics {
  std::vector<Sent> sent;
  void SendAnalyticsEvent(contracts::AnalyticsEventName name) override {
    sent.push_back({name, Global::currencySunkNameForSwrve, Global::gcSourced, Global::pcSourced});
  }
  void SendCurrencySourced(const contracts::CurrencySourcedReport& report) override {
    SendAnalyticsEvent(contracts::AnalyticsEventName::currency_sourced);
    // The entry just added is the last one, so the report is attached to it. This must follow the
    // call above, or it would land on an earlier event.
    sent.back().report = report;
  }
  void SendCurrencySunk(const contracts::CurrencySunkReport& report) override {
    SendAnalyticsEvent(contracts::AnalyticsEventName::currency_sunk);
    sent.back().sunk = report;
  }
  // The pointer leads into the sent list and is valid only until the next event is added or the
  // list is cleared.
  const Sent* Find(contracts::AnalyticsEventName name) const {
    for (const Sent& s : sent)
      if (s.name == name) return &s;
    return nullptr;
  }
  // Searches from the end, for tests where an earlier event of the same name is already in the
  // list.
  const Sent* FindLast(contracts::AnalyticsEventName name) const {
    for (auto it = sent.rbegin(); it != sent.rend(); ++it)
      if (it->name == name) return &*it;
    return nullptr;
  }
};

RewardsData Reward(RewardDataType type, int value, const std::string& id) {
  RewardsData r;
  r.rewardType = type;
  r.rewardValue = value;
  r.rewardID = id;
  return r;
}

// Both product id fields get the same value, so the tests do not depend on which one the platform
// reads.
SpecialBundleData Single(const std::string& packType, const std::string& sku, const std::string& rewardId, int gems) {
  SpecialBundleData b;
  b.packType = packType;
  b.skuId = sku;
  b.iosSkuId = sku;
  b.rewardId = rewardId;
  b.accessibleTo = "Both";
  b.defaultPrice = 4.99f;
  b.gemCost = gems;
  return b;
}

ComboBundleData Combo(const std::string& sku, const std::string& rewardId, int gems) {
  ComboBundleData b;
  // This pack type is the name a gem purchase of the combo later reports as its spend.
  b.packType = "Pack_1";
  b.skuId = sku;
  b.iosSkuId = sku;
  b.rewardId = rewardId;
  b.accessibleTo = "Both";
  b.defaultPrice = 9.99f;
  b.gemCost = gems;
  b.gemsMultiplierValue = 3;
  b.coinsMultiplierValue = 1;
  return b;
}

// Puts recording fakes behind the contracts the slots use and a single offer behind
// StarterPackSlotOffers. A test changes the offer, builds a popup, calls Configure and then
// presses real buttons. The answers to those presses are read from the wallet and from the lists
// the fakes keep.
class StarterPackSlotsTest : public rewards_test::RewardsTest {
 protected:
  void SetUp() override {
    RewardsTest::SetUp();
    ::DependencyResolver::ResetForTests();
    StarterPackSlotOffers::ResetForTests();
    // With no close hook installed a popup hides itself, which is the state the close button test
    // starts from.
    StarterPack_CTA_Container::disablePopup() = nullptr;
    rewardTable = Install<contracts::Rewards>(std::make_shared<RecordingRewards>());
    ads = Install<contracts::Ads>(std::make_shared<ScriptedAds>());
    tabStore = Install<contracts::Store>(std::make_shared<TabStore>());
    sink = Install<contracts::Analytics>(std::make_shared<SinkAnalytics>());
    rewardTable->table["jj_coins"] = {Reward(RewardDataType::Coins, 5000, "jj_coins")};
    rewardTable->table["jj_gems"] = {Reward(RewardDataType::Gems, 80, "jj_gems")};
    rewardTable->table["starterPackCombo_1"] = {Reward(RewardDataType::Gems, 120, "starterPackCombo_1"),
                                                Reward(RewardDataType::Coins, 9000, "starterPackCombo_1")};
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);

    store::InAppPurchaseScript::InstallForRun(engine());
    store::InAppPurchaseScript::InstallEntryForRun(engine());
    store::InAppPurchaseScript* controller = store::InAppPurchaseScript::Instance();
    ASSERT_NE(controller, nullptr);
    {
      engine::ConstructionScope scope;
      engine::GameObject* parent = engine::GameObject::Create("NotificationParent");
      menu->notificationPopUp = engine::GameObject::Create("NotificationPopUp", parent->transform());
      menu->notificationText = engine::GameObject::Create("NotificationText", menu->notificationPopUp->transform())
                                   ->AddComponent<engine::ui::Text>();
      menu->notificationPopUp->SetActive(false);
    }
    // The store reports itself ready, and a purchase only notes its product id. No purchase
    // completes, so a tap at the store's price never leads to a grant in these tests.
    controller->facade.isInitialized = [] { return true; };
    controller->facade.initializePurchasing = [] {};
    controller->facade.buyConsumable = [this](const std::string& sku, const std::string&) { bought.push_back(sku); };

    offer.offerId = kOfferId;
    offer.CTA_count = 1;
    offer.coinBundle = Single("CoinsPack", kCoinSku, "jj_coins", 30);
    offer.gemsBundle = Single("GemsPack", kGemSku, "jj_gems", 40);
    // These are copies. A later change to gemsBundle, such as a new gem cost, does not reach
    // offerData.
    offer.offerData = {*offer.coinBundle, *offer.gemsBundle};
    offer.comboData = {Combo(kComboSku, "starterPackCombo_1", 60)};
    StarterPackSlotOffers& source = StarterPackSlotOffers::Current();
    // The offer is copied out when asked for, so a test's change to it is seen only after the next
    // Configure. Any id other than the offer's own gives no record.
    source.GetCycleData = [this](int id) {
      return id == offer.offerId ? std::optional<SlotOffer>(offer) : std::nullopt;
    };
    source.CurrentDisplayCycleIndex = [this] { return displayIndex; };
    source.GetTimeRemainingForDisplay = [this] { return timeLeft; };
  }
  // The lambdas installed in SetUp point at this fixture, so they are removed before it goes away.
  void TearDown() override {
    StarterPackSlotOffers::ResetForTests();
    StarterPack_CTA_Container::disablePopup() = nullptr;
    ::DependencyResolver::ResetForTests();
    RewardsTest::TearDown();
  }

  // A popup as the popups build it: hidden, its variants laid out, then
  // shown and configured for the offer.
  StarterPack_CTA_Container* Popup(const std::vector<StarterPackCTAVariantLayout>& layouts) {
    engine::GameObject* root = nullptr;
    {
      engine::ConstructionScope scope;
      root = engine::GameObject::Create("StarterPackPopup_1");
      // Inactive while the variants are added, so that the slots become active only after the
      // offer index is set.
      root->SetActive(false);
    }
    StarterPack_CTA_Container* container =
        starterpackscene::BuildCallToActionVariants(root, root->transform(), layouts);
    container->SetOfferIndex(kOfferId);
    root->SetActive(true);
    popups.emplace_back(root);
    // Popups and variant lists are matched by position, so they are added together here and must
    // be cleared together. Nothing is filled yet: the caller changes what it needs and then runs
    // Configure.
    variantLists.push_back(container->GetCTADataList());
    return container;
  }
  // The variants hold three, two and one slots. Only the first has a coin slot, and CTA_count
  // picks among them counting from 1.
  StarterPack_CTA_Container* FullPopup() {
    return Popup({{{"coins", "gems", "combo"}}, {{"gems", "combo"}}, {{"combo"}}});
  }
  void Configure() { offers::starterpack::EnableOfferPacks_ByCTA_Count(kOfferId, popups, variantLists); }

  // Looks at the object's own flag and not at its parents, so a part of a hidden popup can still
  // count as shown. A missing part counts as hidden, so a false result alone does not prove that
  // the part was built.
  static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
  template <class T>
  static bool Shown(const engine::Ref<T>& c) {
    return c && c->gameObject()->activeSelf();
  }

  SlotOffer offer;
  // Position of the displayed offer in the cycle, compared with the number an ended timer reports.
  int displayIndex = 0;
  // In seconds.
  double timeLeft = 0;
  std::vector<std::string> bought;
  std::vector<engine::Ref<engine::GameObject>> popups;
  std::vector<std::vector<StarterPack_CTA_Data>> variantLists;
  std::shared_ptr<RecordingRewards> rewardTable;
  std::shared_ptr<ScriptedAds> ads;
  std::shared_ptr<TabStore> tabStore;
  std::shared_ptr<SinkAnalytics> sink;
};

// --- A buy tap by buttonBehavior against the gem wallet ---

struct BuyCase {
  const char* label;
  bool combo;  // the combo slot, else the gem slot
  int buttonBehavior;
  int gemCost;  // the tapped slot's pack
  int gemsHeld;
  // Equals gemsHeld unless the tap really paid with gems.
  int gemsAfter;
  std::vector<std::string> granted;  // reward ids given, in order
  bool storeOpened;                  // the store's in-app tab, for gems
  std::vector<std::string> askedStore;
  const char* logged;  // a fragment of the log, or empty
};

// The gem limit is inclusive: 40 held against a cost of 40 buys and leaves 0, while 39 buys
// nothing and opens the store. A negative cost is refused outright; subtracting -5 from 100 would
// otherwise give the player 105.
TEST_F(StarterPackSlotsTest, ABuyTapFollowsTheButtonBehaviorAgainstTheGemWallet) {
  const std::vector<BuyCase> cases = {
      {"gems, exactly enough", false, 1, 40, 40, 0, {"jj_gems"}, false, {}, ""},
      {"gems, one short", false, 1, 40, 39, 39, {}, true, {}, "insufficient gems. Required: 40, have: 39"},
      {"gems, a negative cost", false, 1, -5, 100, 100, {}, false, {}, "gemCost must not be less than zero"},
      {"gems, plenty", false, 1, 40, 1000, 960, {"jj_gems"}, false, {}, ""},
      {"combo for gems, exactly enough", true, 1, 60, 60, 0, {"starterPackCombo_1"}, false, {}, ""},
      {"combo for gems, one short", true, 1, 60, 59, 59, {}, true, {}, "StarterPackComboSlotHandler: insufficient"},
      {"combo, a negative cost",
       true,
       1,
       -1,
       10,
       10,
       {},
       false,
       {},
       "StarterPackComboSlotHandler: gemCost must not be less than zero"},
      {"store price asks the store only", false, 0, 40, 40, 40, {}, false, {kGemSku}, ""},
      {"store price, combo", true, 0, 60, 0, 0, {}, false, {kComboSku}, ""},
      {"an unknown behaviour is the store's price", false, 5, 40, 40, 40, {}, false, {kGemSku}, ""},
      {"watch an ad pays nothing before the ad", false, 2, 40, 40, 40, {}, false, {}, ""},
  };
  for (const BuyCase& c : cases) {
    SCOPED_TRACE(c.label);
    popups.clear();
    variantLists.clear();
    rewardTable->given.clear();
    tabStore->tabs.clear();
    bought.clear();
    sink->sent.clear();
    offer.buttonBehavior = c.buttonBehavior;
    offer.CTA_count = 1;
    // Both packs get the case's cost, so the combo flag decides only which button is pressed.
    offer.gemsBundle->gemCost = c.gemCost;
    offer.comboData.front().gemCost = c.gemCost;
    GameManagerWallet::set_TG(c.gemsHeld);
    engine::LogCapture log;

    StarterPack_CTA_Container* popup = FullPopup();
    Configure();
    // CTA_count is 1, so the filled variant is the first in the list.
    const StarterPack_CTA_Data& variant = popup->GetCTADataList()[0];
    engine::ui::Button* buy =
        c.combo ? variant.slotHandler_combo->buyBtn.get() : variant.slotHandler_gems->buyBtn.get();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->gameObject()->name(), "BuyButton") << "the popup's buttons keep their names for the bot";
    buy->Press();
    // Ten steps of 0.1 let one second of game time pass, so that work started by the tap can
    // finish before the results are read.
    Step(10, 0.1f);

    EXPECT_EQ(GameManagerWallet::TG(), c.gemsAfter);
    EXPECT_EQ(rewardTable->GivenIds(), c.granted);
    EXPECT_EQ(!tabStore->tabs.empty(), c.storeOpened);
    if (c.storeOpened) {
      EXPECT_EQ(tabStore->tabs, std::vector<int>{1});
    }
    EXPECT_EQ(bought, c.askedStore);
    // The ad is opened but never answered here, which is why the watch-ad case expects no grant.
    EXPECT_EQ(ads->shows.size(), c.buttonBehavior == 2 ? 1u : 0u);
    if (*c.logged) {
      EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
    }
    // Clearing the list at the next case only drops the reference. Hiding the popup is what stops
    // its slots from listening to the shared offer events.
    popups.front()->SetActive(false);
    ads->shows.clear();
  }
}

TEST_F(StarterPackSlotsTest, AGemBuyShowsItsCostAndReportsTheSpendAndTheGrant) {
  offer.buttonBehavior = 1;
  // The gem slot gets a negative cost and the combo a valid one, so one popup shows both the
  // clamped text and a working purchase.
  offer.gemsBundle->gemCost = -5;
  offer.comboData.front().gemCost = 60;
  GameManagerWallet::set_TG(200);
  StarterPack_CTA_Container* popup = FullPopup();
  Configure();
  const StarterPack_CTA_Data& variant = popup->GetCTADataList()[0];

  // A negative cost shows as 0, the gem icon stands in for the price.
  EXPECT_EQ(variant.slotHandler_gems->gemTextObj->text(), "0");
  EXPECT_TRUE(Shown(variant.slotHandler_gems->gemCost_gemIconObj));
  EXPECT_FALSE(Shown(variant.slotHandler_gems->priceTxt));
  EXPECT_EQ(variant.slotHandler_combo->gemTextObj->text(), "60");
  EXPECT_FALSE(Shown(variant.slotHandler_combo->watchAdTextObj));

  variant.slotHandler_combo->buyBtn->Press();
  Step();
  // 200 held minus the combo's cost of 60.
  EXPECT_EQ(GameManagerWallet::TG(), 140);
  EXPECT_EQ(Global::totalGemsSpent(), 60);
  const Sent* sunk = sink->Find(contracts::AnalyticsEventName::currency_sunk);
  ASSERT_NE(sunk, nullptr);
  ASSERT_TRUE(sunk->sunk);
  EXPECT_EQ(sunk->sunk->type, "Starter Pack");
  EXPECT_EQ(sunk->sunk->gems, 60);
  EXPECT_EQ(sunk->sunk->coins, 0);
  EXPECT_EQ(sunk->sunk->name, std::optional<std::string>("Pack_1"));
  EXPECT_EQ(sunk->sunk->level, 0);
  // The global sink name carries the product id, while the report's own name field carries the
  // pack type.
  EXPECT_EQ(sunk->sinkName, std::string("starter_pack.") + kComboSku);
  const Sent* sourced = sink->Find(contracts::AnalyticsEventName::currency_sourced);
  ASSERT_NE(sourced, nullptr);
  // The combo's reward is 9000 coins and 120 gems, and both amounts appear in the one sourced
  // event.
  EXPECT_EQ(sourced->gcSourced, "9000");
  EXPECT_EQ(sourced->pcSourced, "120");

  // A pack whose reward does not resolve takes no gems.
  offer.comboData.front().rewardId = "no_such_reward";
  // The slot keeps the pack it was filled with, so the changed reward id takes effect only after
  // this call.
  Configure();
  // Started after the first purchase, so only messages of the second tap can satisfy the check.
  engine::LogCapture log;
  variant.slotHandler_combo->buyBtn->Press();
  Step();
  EXPECT_EQ(GameManagerWallet::TG(), 140);
  EXPECT_TRUE(log.Contains("no reward data for rewardId: no_such_reward"));
  // The single grant is that of the first purchase. The reward is looked up before the gems are
  // taken, so the failed tap leaves both the balance and this count alone.
  EXPECT_EQ(rewardTable->given.size(), 1u);
}

// The slot's grant report used to carry the source type and name of
// whatever was reported before it (a daily reward's, the party bus screen's
// name): the buy button marks it as the slot's own, with no name.
TEST_F(StarterPackSlotsTest, AGemBuysGrantReportNamesTheSlotNotTheGrantBeforeIt) {
  offer.buttonBehavior = 1;
  offer.comboData.front().gemCost = 60;
  GameManagerWallet::set_TG(200);
  StarterPack_CTA_Container* popup = FullPopup();
  Configure();
  const StarterPack_CTA_Data& variant = popup->GetCTADataList()[0];
  // Leaves a foreign source type and name behind, as an earlier daily reward would. Without this
  // call the test could pass even if the slot never set its own.
  GameManagerWallet::ReportSourced(500, 3, {"Daily Reward Claim", "D 3"});

  variant.slotHandler_combo->buyBtn->Press();
  Step();
  // The first sourced event in the list is the daily reward's, so the search has to start from the
  // end.
  const Sent* sourced = sink->FindLast(contracts::AnalyticsEventName::currency_sourced);
  ASSERT_NE(sourced, nullptr);
  ASSERT_TRUE(sourced->report);
  EXPECT_EQ(sourced->report->type, "LTD_OTD_New");
  // The name is absent, which is different from an empty string.
  EXPECT_EQ(sourced->report->name, std::nullopt);
  EXPECT_EQ(sourced->report->coins, 9000.0);
  EXPECT_EQ(sourced->report->gems, 120.0);
}

// --- The watch-ad slot ---

TEST_F(StarterPackSlotsTest, AWatchedAdGrantsTheTappedSlotsPacksOnlyOnceTheBackEndGrantedIt) {
  offer.buttonBehavior = 2;
  // The combo shares the gem pack's reward id: both are the tapped slot's.
  offer.comboData.front().rewardId = "jj_gems";
  // 10 gems would not cover the gem pack's cost of 40, so a grant here cannot have been paid from
  // the wallet.
  GameManagerWallet::set_TG(10);
  StarterPack_CTA_Container* popup = FullPopup();
  Configure();
  const StarterPack_CTA_Data& variant = popup->GetCTADataList()[0];
  EXPECT_TRUE(Shown(variant.slotHandler_gems->watchAdTextObj));
  EXPECT_FALSE(Shown(variant.slotHandler_gems->priceTxt));

  // An ad that ends without the back end's grant pays nothing.
  variant.slotHandler_gems->buyBtn->Press();
  ASSERT_EQ(ads->shows.size(), 1u);
  EXPECT_EQ(ads->placements.front(), contracts::AdPlacement::LTD_OTD_Rewards);
  // The ad closes without a grant. The slot must give nothing and must accept another tap.
  ads->shows.front()(false);
  EXPECT_TRUE(rewardTable->given.empty());

  // The slot is used again; this ad is granted.
  variant.slotHandler_gems->buyBtn->Press();
  ASSERT_EQ(ads->shows.size(), 2u);
  EXPECT_TRUE(rewardTable->given.empty()) << "nothing before the ad's reward is granted";
  ads->shows.back()(true);
  // The id appears twice because the gem pack and the combo each carry it, and each pack is
  // granted separately. The coin pack has another reward id and is left out.
  EXPECT_EQ(rewardTable->GivenIds(), (std::vector<std::string>{"jj_gems", "jj_gems"}));
  EXPECT_EQ(GameManagerWallet::TG(), 10) << "a watched ad costs no gems";
  EXPECT_TRUE(bought.empty());

  // Without an ad manager the tap does nothing.
  ads->manager = false;
  variant.slotHandler_coins->buyBtn->Press();
  EXPECT_EQ(ads->shows.size(), 2u);
}

// An empty reward id matches no single slot, so the grant falls back to the whole offer, single
// packs first and combos after them.
TEST_F(StarterPackSlotsTest, AWatchedAdForASlotWithoutARewardIdGrantsEveryPackOfTheOffer) {
  SlotOffer plain = offer;
  // This added pack has no reward id itself. Four packs therefore lead to three grants.
  plain.offerData.push_back(Single("CoinsPack", "extra", "", 0));
  offers::starterpack::GrantWatchedAdPacks(plain, "");
  EXPECT_EQ(rewardTable->GivenIds(), (std::vector<std::string>{"jj_coins", "jj_gems", "starterPackCombo_1"}));
}

struct GreyCase {
  const char* label;
  bool online, manager, ready;
  int buttonBehavior;
  bool grey;
  const char* logged;
};

TEST_F(StarterPackSlotsTest, TheWatchAdCoverShowsWhileNoAdCanBeWatchedAndEveryRefreshFollowsIt) {
  // In the offline row the manager and the ad are both available, so only the connection can be
  // the logged reason. The last row lacks all three yet expects no cover, because the check
  // applies to watch-ad offers only.
  const std::vector<GreyCase> cases = {
      {"offline", false, true, true, 2, true, "GREY ON — reason: NO INTERNET (hasInternet=false)"},
      {"no ad manager", true, false, true, 2, true, "GREY ON — reason: AdManager is null"},
      {"no ad loaded", true, true, false, 2, true,
       "GREY ON — reason: AD NOT LOADED (IsRewardedAdAvailable(LTD_OTD_Rewards)=false)"},
      {"ad ready", true, true, true, 2, false, "GREY OFF — ad is loaded and internet OK"},
      {"not a watch-ad offer", false, false, false, 1, false, ""},
  };
  for (const GreyCase& c : cases) {
    SCOPED_TRACE(c.label);
    popups.clear();
    variantLists.clear();
    engine::Application::set_internetReachability(c.online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                           : engine::NetworkReachability::NotReachable);
    ads->manager = c.manager;
    ads->ready = c.ready;
    offer.buttonBehavior = c.buttonBehavior;
    // Capture starts before the popup is built and configured, since the reason is logged while
    // the slots are being filled.
    engine::LogCapture log;
    StarterPack_CTA_Container* popup = FullPopup();
    Configure();
    const StarterPack_CTA_Data& variant = popup->GetCTADataList()[0];
    EXPECT_EQ(Shown(variant.slotHandler_coins->watchAdGreyObj), c.grey);
    EXPECT_EQ(Shown(variant.slotHandler_combo->watchAdGreyObj), c.grey);
    if (*c.logged) {
      EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
    }
    popups.front()->SetActive(false);
  }

  // Offline, then the connection is back and an ad loads: the refresh of
  // every popup lifts the cover of every variant's slots.
  offer.buttonBehavior = 2;
  popups.clear();
  variantLists.clear();
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  StarterPack_CTA_Container* popup = FullPopup();
  Configure();
  const StarterPack_CTA_Data& first = popup->GetCTADataList()[0];
  ASSERT_TRUE(Shown(first.slotHandler_gems->watchAdGreyObj));
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  // The last case of the loop left both false, so both have to be restored for an ad to count as
  // ready.
  ads->manager = ads->ready = true;
  offers::starterpack::RefreshAllWatchAdSlots(variantLists);
  // The refresh covers hidden variants as well, so that a variant shown later does not carry an
  // old cover. Variants need not have each kind of slot, hence the null checks.
  for (const StarterPack_CTA_Data& variant : popup->GetCTADataList()) {
    if (variant.slotHandler_gems) {
      EXPECT_FALSE(Shown(variant.slotHandler_gems->watchAdGreyObj));
    }
    if (variant.slotHandler_combo) {
      EXPECT_FALSE(Shown(variant.slotHandler_combo->watchAdGreyObj));
    }
  }
  // The cover works in both directions: losing the ad brings it back at the next refresh, without
  // configuring the popup again.
  ads->ready = false;
  offers::starterpack::RefreshAllWatchAdSlots(variantLists);
  EXPECT_TRUE(Shown(first.slotHandler_combo->watchAdGreyObj));
}

// --- The call-to-action variants ---

TEST_F(StarterPackSlotsTest, CTACountShowsOneVariantAndFillsOnlyItsSlots) {
  struct Case {
    int count;
    std::vector<bool> shown;  // the three variants
  };
  // CTA_count counts from 1, so 2 shows the variant at index 1. The values 0, 4 and -1 lie outside
  // the three variants and must show none, not the nearest one.
  const std::vector<Case> cases = {{1, {true, false, false}},  {2, {false, true, false}},  {3, {false, false, true}},
                                   {0, {false, false, false}}, {4, {false, false, false}}, {-1, {false, false, false}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("CTA_count " + std::to_string(c.count));
    popups.clear();
    variantLists.clear();
    offer.CTA_count = c.count;
    StarterPack_CTA_Container* popup = FullPopup();
    Configure();
    const std::vector<StarterPack_CTA_Data>& variants = popup->GetCTADataList();
    ASSERT_EQ(variants.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Shown(variants[i].cta_VariantGameobject), c.shown[i]) << "variant " << i;
    // Hidden so that the slots of this case stop reacting before the next popup is built.
    popups.front()->SetActive(false);
  }

  // The shown variant's slots are filled, with the store's price here.
  popups.clear();
  variantLists.clear();
  offer.CTA_count = 2;
  StarterPack_CTA_Container* popup = FullPopup();
  Configure();
  const StarterPack_CTA_Data& second = popup->GetCTADataList()[1];
  EXPECT_FALSE(second.slotHandler_coins) << "the second variant is laid out as gems and combo";
  ASSERT_TRUE(second.slotHandler_gems->offerData());
  EXPECT_EQ(second.slotHandler_gems->offerData()->GetSkuID(), kGemSku);
  // The text comes from the pack's default price of 4.99, as the tests supply no price from a
  // store.
  EXPECT_EQ(second.slotHandler_gems->priceTxt->text(), "$4.99");
  EXPECT_EQ(second.slotHandler_combo->bundleData()->GetSkuID(), kComboSku);
  EXPECT_FALSE(popup->GetCTADataList()[0].slotHandler_gems->offerData()) << "a hidden variant stays unfilled";
  // Slots are numbered from 1 by their place in the variant and not by their kind. Gems come first
  // here because this variant has no coin slot.
  EXPECT_EQ(second.slotHandler_gems->gameObject()->name(), "StarterPackSlot1");
  EXPECT_EQ(second.slotHandler_combo->gameObject()->name(), "StarterPackSlot2");

  // A popup authored with one variant has nothing to show for CTA_count 2.
  popups.clear();
  variantLists.clear();
  // CTA_count is still 2, one more than the single variant this popup has.
  StarterPack_CTA_Container* single = Popup({{{"coins", "gems", "combo"}}});
  Configure();
  EXPECT_FALSE(Shown(single->GetCTADataList()[0].cta_VariantGameobject));

  // An offer the record does not hold, or no popup of its id: unchanged.
  offer.CTA_count = 1;
  // The record exists but no popup carries its id. The call below covers the opposite: the popup
  // has the right id, but the requested offer is not in the record.
  single->SetOfferIndex(99);
  Configure();
  EXPECT_FALSE(Shown(single->GetCTADataList()[0].cta_VariantGameobject));
  single->SetOfferIndex(kOfferId);
  offers::starterpack::EnableOfferPacks_ByCTA_Count(12345, popups, variantLists);
  EXPECT_FALSE(Shown(single->GetCTADataList()[0].cta_VariantGameobject));
}

// A missing combo pack must not stop the filling of the other slots. The combo slot keeps its
// built state, with the price text visible and no pack behind it.
TEST_F(StarterPackSlotsTest, AnOfferWithoutAComboPackLeavesTheComboSlotAsBuilt) {
  offer.comboData.clear();
  StarterPack_CTA_Container* popup = FullPopup();
  Configure();
  const StarterPack_CTA_Data& variant = popup->GetCTADataList()[0];
  EXPECT_TRUE(variant.slotHandler_coins->offerData());
  EXPECT_FALSE(variant.slotHandler_combo->bundleData());
  EXPECT_TRUE(Shown(variant.slotHandler_combo->priceTxt));
}

// Two slots can sell the same product, so the order of the search matters: single packs are
// checked first and the combo last.
TEST_F(StarterPackSlotsTest, ABoughtProductsTrailStartsFromASinglePackBeforeAComboOfTheSameProduct) {
  // The combo is sold under the gem pack's product id.
  offer.comboData.front().skuId = offer.comboData.front().iosSkuId = kGemSku;
  StarterPack_CTA_Container* popup = FullPopup();
  Configure();
  const StarterPack_CTA_Data& variant = popup->GetCTADataList()[0];
  EXPECT_EQ(offers::starterpack::SlotSellingSku(variant, kGemSku), variant.slotHandler_gems.get());
  EXPECT_EQ(offers::starterpack::SlotSellingSku(variant, kCoinSku), variant.slotHandler_coins.get());
  EXPECT_EQ(offers::starterpack::SlotSellingSku(variant, "unknown"), nullptr);
  // An empty product id must match nothing, or a slot with no product id of its own could be
  // picked.
  EXPECT_EQ(offers::starterpack::SlotSellingSku(variant, ""), nullptr);

  // A product only the combo sells is the combo slot's.
  offer.comboData.front().skuId = offer.comboData.front().iosSkuId = kComboSku;
  // The slots still hold the old product ids until they are filled again.
  Configure();
  EXPECT_EQ(offers::starterpack::SlotSellingSku(variant, kComboSku), variant.slotHandler_combo.get());
}

// --- The variants a popup is built with ---

TEST_F(StarterPackSlotsTest, APopupGetsTheVariantsTheBundleDescribesForItsTemplateOnItsFirstConfiguration) {
  // The wanted template is the second entry, so taking the first one would fail. Its second
  // variant lists four kinds, and the unknown "hat" is dropped, which leaves three slots.
  const std::string bundleText =
      R"({"popups": [{"prefabName": "StarterPackPopup_2", "variants": [{"slots": ["gems"]}]},
                     {"prefabName": "StarterPackPopup_1",
                      "variants": [{"slots": ["combo"]}, {"slots": ["coins", "hat", "gems", "combo"]}]}]})";
  struct Case {
    const char* label;
    std::optional<std::string> text;
    std::vector<size_t> slotsPerVariant;
    const char* logged;
  };
  // Missing text, unreadable text and text about other popups all lead to the same built-in layout
  // of one, two and three slots. The last two also leave a log message that says why.
  const std::vector<Case> cases = {
      {"the popup's own variants", bundleText, {1, 3}, "names the slot kind \"hat\""},
      {"no bundle text", std::nullopt, {1, 2, 3}, ""},
      {"an unreadable text", std::string("{not json"), {1, 2, 3}, "does not read"},
      {"a text naming other popups",
       std::string(R"({"popups": [{"prefabName": "Other", "variants": [{"slots": []}]}]})"),
       {1, 2, 3},
       "describes no call-to-action variants of \"StarterPackPopup_1\""},
  };
  // Index 1 is shown in each case. Both the bundle's layout and the built-in one have a gem slot
  // there, which the refill check below needs.
  offer.CTA_count = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    StarterPackSlotOffers::Current().ctaVariantsText = [&c] { return c.text; };
    engine::LogCapture log;
    // A popup as the popups make it: the root named after its template, its
    // slot row inside the panel.
    engine::GameObject* root = nullptr;
    engine::GameObject* row = nullptr;
    {
      engine::ConstructionScope scope;
      root = engine::GameObject::Create("StarterPackPopup_1");
      engine::GameObject* panel = engine::GameObject::Create("Panel", root->transform());
      row = engine::GameObject::Create("StarterPackSlots", panel->transform());
    }
    // The root has no container yet. This first call adds it, stores the offer id and builds the
    // variants.
    starterpackscene::ConfigureStarterPackPopup(root, kOfferId);
    auto* container = root->GetComponent<StarterPack_CTA_Container>();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->GetOfferIndex(), kOfferId);
    const std::vector<StarterPack_CTA_Data>& variants = container->GetCTADataList();
    ASSERT_EQ(variants.size(), c.slotsPerVariant.size());
    for (size_t i = 0; i < variants.size(); ++i) {
      const engine::GameObject* variant = variants[i].cta_VariantGameobject.get();
      ASSERT_NE(variant, nullptr);
      EXPECT_EQ(variant->transform()->parent(), row->transform()) << "built into the popup's slot row";
      EXPECT_EQ(static_cast<size_t>(variant->transform()->childCount()), c.slotsPerVariant[i]) << "variant " << i;
      EXPECT_EQ(variant->activeSelf(), i == 1) << "CTA_count 2 shows the second variant";
    }
    if (*c.logged) {
      EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
    }

    // Configured again (shown again, the store ready): the same variants, refilled.
    starterpackscene::ConfigureStarterPackPopup(root, kOfferId);
    // The second call must reuse the variants; building them again would double the count.
    EXPECT_EQ(container->GetCTADataList().size(), c.slotsPerVariant.size());
    ASSERT_TRUE(variants[1].slotHandler_gems);
    ASSERT_TRUE(variants[1].slotHandler_gems->offerData());
    EXPECT_EQ(variants[1].slotHandler_gems->offerData()->GetSkuID(), kGemSku);
    // Each case makes a root of the same name, so the old one is removed before the next is
    // created.
    engine::Destroy(root);
    Step();
  }
  // A null root must be accepted quietly; the check is simply that the call returns.
  starterpackscene::ConfigureStarterPackPopup(nullptr, kOfferId);
}

// --- The countdown and the offer's end ---

TEST_F(StarterPackSlotsTest, SlotsShowTheDisplayedOffersTimeLeftAndHideWhenThatOfferEnds) {
  // 11045 seconds, which shows as 03h:04m:05s.
  timeLeft = 3 * 3600 + 4 * 60 + 5;
  StarterPack_CTA_Container* popup = FullPopup();
  Configure();
  const StarterPack_CTA_Data& variant = popup->GetCTADataList()[0];
  EXPECT_EQ(variant.slotHandler_coins->timerTxt->text(), "03h:04m:05s") << "shown at once when enabled";

  // 191160 seconds. With days to show, the text drops the seconds and reads 02d:05h:06m.
  timeLeft = 2 * 86400 + 5 * 3600 + 6 * 60;
  // The new time alone changes nothing on screen; the slots read it again when this event arrives.
  StarterPackSlotOffers::onOfferTimerRefresh().Invoke();
  EXPECT_EQ(variant.slotHandler_coins->timerTxt->text(), "02d:05h:06m");
  EXPECT_EQ(variant.slotHandler_combo->timerTxt->text(), "02d:05h:06m");

  // Another cycle ending leaves the slots; the displayed one hides them.
  displayIndex = 1;
  // Position 0 ends while position 1 is displayed, so the slots must stay.
  StarterPackSlotOffers::offerTimerEnded().Invoke(0);
  EXPECT_TRUE(Shown(variant.slotHandler_coins->SlotObj));
  EXPECT_TRUE(Shown(variant.slotHandler_combo->SlotObj));
  StarterPackSlotOffers::offerTimerEnded().Invoke(1);
  EXPECT_FALSE(Shown(variant.slotHandler_coins->SlotObj));
  EXPECT_FALSE(Shown(variant.slotHandler_gems->SlotObj));
  EXPECT_FALSE(Shown(variant.slotHandler_combo->SlotObj));

  // A hidden popup's slots no longer listen.
  popups.front()->SetActive(false);
  timeLeft = 60;
  // 60 seconds would give a different text, so the old one still standing proves that the event no
  // longer reaches the slot.
  StarterPackSlotOffers::onOfferTimerRefresh().Invoke();
  EXPECT_EQ(variant.slotHandler_coins->timerTxt->text(), "02d:05h:06m");
}

// The close hook is optional. Without one the popup hides its own object; with one that returns
// true, the popup leaves the closing to the hook and stays active.
TEST_F(StarterPackSlotsTest, TheCloseButtonAsksThePopupsAndHidesItsOwnPopupWithoutThem) {
  StarterPack_CTA_Container* popup = FullPopup();
  popup->CloseGO();
  EXPECT_FALSE(popup->gameObject()->activeSelf());

  popup->gameObject()->SetActive(true);
  int closes = 0;
  StarterPack_CTA_Container::disablePopup() = [&closes] {
    ++closes;
    // True tells the popup that the close was taken care of, so it must not hide itself as well.
    return true;
  };
  popup->CloseGO();
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(popup->gameObject()->activeSelf()) << "the popups close it themselves";
}

// --- Headless screenshots ---

struct SlotShot {
  int width;
  int height;
  // Used both in the picture's file name and as the test's name suffix.
  const char* name;
};

// A popup as the starter-pack popups frame it (a 1000 x 620 panel with a
// 920 x 380 slot row laid out left to right), on an overlay canvas, with
// every kind of buy button: the store's price, gems and a greyed watch-ad.
class StarterPackSlotShotTest : public StarterPackSlotsTest, public ::testing::WithParamInterface<SlotShot> {
 protected:
  void SetUp() override {
    StarterPackSlotsTest::SetUp();
    engine::RenderPipeline::ResetForTests();
    // The screen gets its size before the UI module is installed and a canvas is built, so the
    // layout is made for this size from the start.
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    engine::ui::UiModule::Install();
#if defined(TARVELLO_HAVE_SDL_FONTS)
    auto fonts = std::make_shared<engine::SdlFontRasterizer>();
    // The rasterizer is used only if it found at least one font face; otherwise the painter is
    // left as it was.
    if (!fonts->faces().empty()) engine::Painter::SetFontRasterizer(fonts);
#endif
  }
  void TearDown() override {
    // The painter's rasterizer is shared by the whole process, so it is taken away before later
    // tests draw.
    engine::Painter::SetFontRasterizer(nullptr);
    engine::RenderPipeline::ResetForTests();
    StarterPackSlotsTest::TearDown();
  }

  // The names matter. The root is named after its template and holds a StarterPackSlots node,
  // which is where ConfigureStarterPackPopup builds the variants.
  engine::GameObject* FramedPopup() {
    using namespace viewkit;
    engine::ConstructionScope scope;
    engine::ui::Canvas* canvas = RootCanvas("StarterPackCanvas", 110);
    Dimmer("StarterPackBG", T(canvas));
    engine::GameObject* root = Fill("StarterPackPopup_1", T(canvas))->gameObject();
    engine::ui::Image* panel = Panel("Panel", T(root), {1000, 620}, {}, palette::kPanel);
    Label("StarterPackTitle", T(panel), {760, 70}, {0, 262}, Style(44, palette::kText, true), "Starter Pack");
    engine::ui::RectTransform* row = Node("StarterPackSlots", T(panel), {920, 380}, {0, -70});
    auto* layout = row->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout->set_spacing(24);
    layout->set_childAlignment(engine::ui::TextAnchor::MiddleCenter);
    // The layout group places its children but neither resizes nor stretches them. A slot that is
    // too wide therefore shows up as an overflow instead of being squeezed to fit.
    layout->set_childControlWidth(false);
    layout->set_childControlHeight(false);
    layout->set_childForceExpandWidth(false);
    layout->set_childForceExpandHeight(false);
    return root;
  }

  // Allows one pixel on each side for rounding. A part without a screen rectangle ends only this
  // helper, and the calling test goes on with its other checks.
  static void ExpectInside(const engine::GameObject* part, const engine::Rect& box, const std::string& what) {
    const std::optional<engine::Rect> r = engine::ui::ScreenRectOf(part);
    ASSERT_TRUE(r) << what;
    EXPECT_GE(r->xMin(), box.xMin() - 1) << what << " leaves its box";
    EXPECT_LE(r->xMax(), box.xMax() + 1) << what;
    EXPECT_GE(r->yMin(), box.yMin() - 1) << what;
    EXPECT_LE(r->yMax(), box.yMax() + 1) << what;
  }
};

TEST_P(StarterPackSlotShotTest, EverySlotsButtonAndTextLieInsideItsSlotThePanelAndTheScreen) {
  testing_support::TempFolder temp("starterpack-slot-shots");
  const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
  // Pictures are kept when the variable names a folder. If it is unset or empty they go to a
  // temporary one.
  const std::string folder = keep && *keep ? keep : temp.path();
  std::filesystem::create_directories(folder);
  struct Look {
    const char* name;
    int buttonBehavior;
    bool online;
  };
  // The watch-ad look runs offline on purpose, so the grey cover is part of the measured and
  // captured picture.
  for (const Look look : {Look{"price", 0, true}, Look{"gems", 1, true}, Look{"watchad", 2, false}}) {
    SCOPED_TRACE(look.name);
    engine::Application::set_internetReachability(look.online
                                                      ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                      : engine::NetworkReachability::NotReachable);
    offer.buttonBehavior = look.buttonBehavior;
    // No variant text is set, so the built-in layout applies; its third variant is the one with
    // all three slots.
    offer.CTA_count = 3;
    timeLeft = 2 * 86400 + 5 * 3600 + 3 * 60;
    engine::GameObject* root = FramedPopup();
    starterpackscene::ConfigureStarterPackPopup(root, kOfferId);
    Step(2);
    // Positions are read straight afterwards, so the layout is brought up to date explicitly after
    // the popup was filled.
    engine::ui::UiModule::UpdateLayout();

    const engine::Rect screen(0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height));
    // The panel is the first child that FramedPopup puts under the root.
    engine::GameObject* panel = root->transform()->GetChild(0)->gameObject();
    const std::optional<engine::Rect> panelBox = engine::ui::ScreenRectOf(panel);
    ASSERT_TRUE(panelBox);
    ExpectInside(panel, screen, "the panel");
    const StarterPack_CTA_Data& variant = root->GetComponent<StarterPack_CTA_Container>()->GetCTADataList()[2];
    ASSERT_TRUE(Shown(variant.cta_VariantGameobject));
    std::vector<engine::Rect> slots;
    // The coin and gem slots differ in type from the combo slot, so all are cast to a common base
    // to go through the same checks.
    for (engine::Behaviour* slot : {static_cast<engine::Behaviour*>(variant.slotHandler_coins.get()),
                                    static_cast<engine::Behaviour*>(variant.slotHandler_gems.get()),
                                    static_cast<engine::Behaviour*>(variant.slotHandler_combo.get())}) {
      ASSERT_NE(slot, nullptr);
      const std::string name = slot->gameObject()->name();
      const std::optional<engine::Rect> box = engine::ui::ScreenRectOf(slot->gameObject());
      ASSERT_TRUE(box) << name;
      ExpectInside(slot->gameObject(), *panelBox, name);
      // The slots stand in one row, so comparing their horizontal ranges is enough. An overlap of
      // up to one pixel is tolerated: ranges 0 to 100 and 99.5 to 200 still pass.
      for (const engine::Rect& other : slots)
        EXPECT_FALSE(box->xMin() < other.xMax() - 1 && other.xMin() < box->xMax() - 1) << name << " overlaps a slot";
      slots.push_back(*box);
      // The slot's own object is skipped because it was already checked against the panel, and
      // objects without a rectangle have nothing to measure.
      for (engine::Transform* t : slot->GetComponentsInChildren<engine::Transform>(false))
        if (t->gameObject() != slot->gameObject() && t->gameObject()->GetComponent<engine::ui::RectTransform>())
          ExpectInside(t->gameObject(), *box, name + "/" + t->gameObject()->name());
    }
    const std::string path = folder + "/starterpack_slots_" + look.name + "_" + GetParam().name + ".png";
    ASSERT_TRUE(engine::Screenshot::Capture(path)) << path;
    engine::Image picture;
    // Reading the file back proves that a valid picture of the full screen size was written, not
    // merely that the capture reported success.
    ASSERT_TRUE(engine::Image::LoadPng(path, picture));
    EXPECT_EQ(picture.width(), GetParam().width);
    EXPECT_EQ(picture.height(), GetParam().height);
    // The root's parent is the canvas. Destroying it also removes the dimmer, which would
    // otherwise lie behind the next look.
    engine::Destroy(root->transform()->parent()->gameObject());
    Step();
  }
}

// One wide and one tall screen, since a row of three slots is most likely to run out of width on
// the tall one.
INSTANTIATE_TEST_SUITE_P(Screens, StarterPackSlotShotTest,
                         ::testing::Values(SlotShot{1280, 720, "1280x720"}, SlotShot{600, 800, "600x800"}),
                         [](const ::testing::TestParamInfo<SlotShot>& shot) { return std::string(shot.param.name); });

}  // namespace
