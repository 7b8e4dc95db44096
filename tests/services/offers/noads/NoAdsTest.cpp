// The no-ads offer in miniature: a manager over a fake reward catalogue and
// the store controller with its purchase road's last steps (the success
// handling asks the feature receivers), and the offer's screens made by the
// test as the scenes make them.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "contracts/Offers.h"
#include "contracts/Rewards.h"
#include "core/registry/DependencyResolver.h"
#include "core/signals/SignalManager.h"
#include "engine/system/Application.h"
#include "services/offers/OffersService.h"
#include "services/offers/noads/NoAds.h"
#include "services/offers/noads/NoAdsLiveOps.h"
#include "services/offers/noads/NoAdsManager.h"
#include "services/offers/noads/NoAdsScreens.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "state/global/Global.h"
#include "ui/rewards/RewardsTestSupport.h"

namespace {

using namespace offers::noads;
using store::InAppPurchaseScript;
using T = contracts::RewardDataType;

constexpr const char* kPrimary = "no_ads";
constexpr const char* kBonus = "no_ads_bonus";
// A complete record: switched on, with both product ids and a bonus whose reward id "bundle" is in
// the fixture's table. The primary offer has no reward id, because it brings the no-ads flag and
// no goods.
constexpr const char* kRecord =
    R"({"isFeatureEnabled":true,"primaryOfferData":{"skuId":"no_ads","defaultValue":"$2.99"},)"
    R"("bonusOfferData":{"skuId":"no_ads_bonus","defaultValue":"$4.99","rewardId":"bundle"}})";

// Stands in for the reward service on both sides: tests edit table to decide what an id resolves
// to, and read paid to see what was handed out.
struct RewardTable : contracts::Rewards {
  std::map<std::string, std::vector<contracts::RewardsData>> table;
  std::vector<contracts::RewardsData> paid;
  // An unknown id gives an empty list and not an error. Erasing "bundle" from the table is how the
  // tests make a bonus that would bring nothing.
  std::vector<contracts::RewardsData> GetRewardData(const std::string& id) override {
    auto it = table.find(id);
    return it == table.end() ? std::vector<contracts::RewardsData>{} : it->second;
  }
  // Appends and never clears, so a second payment shows as a doubled sum: the bundle's 5000 coins
  // paid twice would read 10000. The multiplier and the display flags are ignored, so Paid adds up
  // the plain reward values.
  contracts::RewardAmounts GiveRewards(const std::vector<contracts::RewardsData>& rewards, bool, engine::Vector3, bool,
                                       int) override {
    paid.insert(paid.end(), rewards.begin(), rewards.end());
    return {};
  }
  int Paid(T type) const {
    int n = 0;
    for (const auto& r : paid) n += r.rewardType == type ? r.rewardValue : 0;
    return n;
  }
};

// A test binding: no store, no network; what the offer asked is recorded.
struct Asked {
  std::vector<std::string> bought;
  std::vector<std::vector<std::string>> fetched;
  int queued = 0;
  int noInternet = 0;
  // The two switches are inputs the tests set; the other fields collect what the offer asked for.
  // The defaults describe a player who is online and gets interstitials, so the offer may show.
  bool online = true;
  bool interstitials = true;
};

// The callbacks hold a reference to asked, so it must outlive every use of the binding. It also
// means that a later change, such as asked.online = false, counts at the next question without
// binding again.
NoAdsBinding TestBinding(Asked& asked) {
  NoAdsBinding b;
  b.canShowInterstitialAds = [&asked] { return asked.interstitials; };
  b.hasInternetConnection = [&asked] { return asked.online; };
  b.showNoInternetPopup = [&asked] { ++asked.noInternet; };
  b.buy = [&asked](const std::string& sku) { asked.bought.push_back(sku); };
  b.localizedPrice = [](const std::string&) { return std::string(); };
  b.fetchProducts = [&asked](const std::vector<std::string>& ids) { asked.fetched.push_back(ids); };
  b.queueAutoPopup = [&asked] { ++asked.queued; };
  return b;
}

class NoAdsTest : public rewards_test::RewardsTest {
 protected:
  void SetUp() override {
    RewardsTest::SetUp();
    ::DependencyResolver::ResetForTests();
    PopUpManager::ResetForTests();
    // The controller and the reward catalogue are in place before the offers are installed and the
    // first record arrives, so whatever the offer looks up while it starts is already there.
    InAppPurchaseScript::InstallForRun(engine());
    rewardTable = Install<contracts::Rewards>(std::make_shared<RewardTable>());
    rewardTable->table["bundle"] = {{T::Coins, 5000, "c", "", ""}, {T::Gems, 50, "g", "", ""}};
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    offers::InstallOffersForRun(engine());
    // The test binding has to replace the installed one before the record is set. The record's
    // arrival triggers the product fetch, and the test of late records expects that first fetch,
    // {no_ads, no_ads_bonus}, in asked.fetched.
    Manager()->binding() = TestBinding(asked);
    NoAdsLiveOpsDataHandler::Resolve()->SetFirebaseData(kRecord);
  }
  void TearDown() override {
    ::DependencyResolver::ResetForTests();
    RewardsTest::TearDown();
  }

  static NoAdsManager* Manager() { return NoAdsManager::Instance(); }
  static InAppPurchaseScript* Controller() { return InAppPurchaseScript::Instance(); }

  // The scene's screens as the no-ads views make them: the registry with the
  // main and the success popup, and the store's slot handler.
  NoAdsUIManager* MakeScreens() {
    engine::GameObject* host = engine::GameObject::Create("NoAdsHost");
    auto* screens = host->AddComponent<NoAdsUIManager>();
    // The manager calls this when it needs a popup it does not have yet. The roots are made
    // inactive, so Shown turns true only once ShowPopup has switched them on.
    screens->buildPopup = [](NoAdsPopup kind) -> NoAdsUIView* {
      if (kind == NoAdsPopup::MainPopup) {
        engine::GameObject* root = engine::GameObject::Create("NoAdsPopup");
        root->SetActive(false);
        auto* view = root->AddComponent<NoAdsMainPopupUIView>();
        // Only the parts of the view that these tests use are made: the bonus buy button and the
        // coin text. The view has to cope with its other parts being unset.
        view->bonusOfferBuyButton =
            engine::GameObject::Create("NoAdsBonusBuyButton", root->transform())->AddComponent<engine::ui::Button>();
        view->coinParentObj = engine::GameObject::Create("Coins", root->transform());
        view->rewardCoinValue = view->coinParentObj->AddComponent<engine::ui::Text>();
        return view;
      }
      if (kind == NoAdsPopup::SuccessfulPopup) {
        engine::GameObject* root = engine::GameObject::Create("NoAdsPurchasedPopup");
        root->SetActive(false);
        return root->AddComponent<NoAdsSuccessfulPopupUIView>();
      }
      // For other kinds there is no view, and the manager gets null.
      return nullptr;
    };
    return screens;
  }
  NoAdsSlotPackHandler* MakeStoreSlots() {
    engine::GameObject* view = engine::GameObject::Create("StoreFullView");
    auto* slots = view->AddComponent<NoAdsSlotPackHandler>();
    slots->iapStoreContainer = engine::GameObject::Create("StoreNoAdsPacks", view->transform());
    // Called per offer, with bonus telling which card is wanted. The card starts inactive, so a
    // visible slot proves that InitPacks showed it.
    slots->buildSlot = [](bool bonus, engine::GameObject* container) {
      engine::GameObject* card = engine::GameObject::Create(bonus ? "Bonus" : "Primary", container->transform());
      card->SetActive(false);
      auto* slot = card->AddComponent<NoAdsSlotUIView>();
      slot->buyButton = engine::GameObject::Create("StoreBuy", card->transform())->AddComponent<engine::ui::Button>();
      return slot;
    };
    return slots;
  }
  // A missing object counts as not shown, so a false result does not tell whether the object was
  // hidden or never made. Because activeInHierarchy is used, an inactive parent hides it too.
  static bool Shown(const char* name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    return go && go->activeInHierarchy();
  }
  // Reads the stored text directly and not through the manager, so a test sees what a restart
  // would find.
  static std::string Saved() { return kNoAdsKeys[kProgressionKey].GetString(); }

  std::shared_ptr<RewardTable> rewardTable;
  Asked asked;
};

// ------------------------------------------------------------------ when the offer shows

TEST_F(NoAdsTest, TheOfferShowsOnlyWhenOnUnboughtToAPlayerWhoGetsInterstitialsWithTheBundleAndBothProducts) {
  struct Case {
    const char* what;
    const char* record;
    bool purchased;
    bool interstitials;
    bool bundle;
    bool shows;
  };
  const char* off = R"({"isFeatureEnabled":false,"primaryOfferData":{"skuId":"no_ads"},)"
                    R"("bonusOfferData":{"skuId":"no_ads_bonus","rewardId":"bundle"}})";
  const char* noBonusId = R"({"isFeatureEnabled":true,"primaryOfferData":{"skuId":"no_ads"},)"
                          R"("bonusOfferData":{"skuId":"","rewardId":"bundle"}})";
  const char* noPrimaryId = R"({"isFeatureEnabled":true,"primaryOfferData":{"skuId":""},)"
                            R"("bonusOfferData":{"skuId":"no_ads_bonus","rewardId":"bundle"}})";
  // The first row has everything in place, and each later row takes away one condition, so a
  // failure names the condition that is no longer checked. The last row passes the text "null",
  // which leaves a record of defaults, with the offer off.
  const std::vector<Case> cases = {
      {"everything in place", kRecord, false, true, true, true},
      {"switched off", off, false, true, true, false},
      {"bought already", kRecord, true, true, true, false},
      {"no interstitials for this player", kRecord, false, false, true, false},
      {"no bundle in the catalogue", kRecord, false, true, false, false},
      {"no bonus product id", noBonusId, false, true, true, false},
      {"no primary product id", noPrimaryId, false, true, true, false},
      {"the record of defaults", "null", false, true, true, false},
  };
  for (const Case& c : cases) {
    NoAdsLiveOpsDataHandler::Resolve()->SetFirebaseData(c.record);
    // The saved text is written first and SetData makes the manager read it again, as at a start.
    // Without that call the purchase state of the previous row would remain.
    kNoAdsKeys[kProgressionKey].SetString(c.purchased ? R"({"isNoAdsPurchased":true})" : "");
    Manager()->SetData();
    asked.interstitials = c.interstitials;
    // Every row sets or erases the bundle itself, so the row without it cannot affect the rows
    // after it.
    if (c.bundle)
      rewardTable->table["bundle"] = {{T::Coins, 5000, "c", "", ""}};
    else
      rewardTable->table.erase("bundle");
    EXPECT_EQ(Manager()->CanShowNoAds(), c.shows) << c.what;
  }
}

TEST(NoAdsInterstitials, ThePlayerGetsInterstitialsFromTheUnlockLevelWhileSpendingIsBelowTheThreshold) {
  struct Case {
    int level, unlockAtXp;
    float spent;
    double threshold;
    bool would;
  };
  // Two conditions are checked at their edges. The level may equal the unlock level: 5 of 5
  // passes, 4 of 5 does not. Spending must be strictly below the threshold: 9.99 of 10 passes, 10
  // of 10 does not. So a threshold of 0 turns interstitials off even for a player who has spent
  // nothing.
  const std::vector<Case> cases = {
      {5, 5, 0, 10, true},   {4, 5, 0, 10, false},     {9, 5, 9.99f, 10, true},
      {9, 5, 10, 10, false}, {9, 5, 25.5f, 10, false}, {1, 1, 0, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(InterstitialsWouldShow(c.level, c.unlockAtXp, c.spent, c.threshold), c.would)
        << "level " << c.level << " of " << c.unlockAtXp << ", spent " << c.spent << " of " << c.threshold;
}

// ------------------------------------------------------------------ the grant

TEST_F(NoAdsTest, ABonusPurchaseWithThePopupAndTheStoreSlotOpenIsGrantedOnceWithTheFlagInTheSameCall) {
  NoAdsUIManager* screens = MakeScreens();
  NoAdsSlotPackHandler* slots = MakeStoreSlots();
  // Both places that sell the bonus are open before the purchase, since the grant has to close the
  // popup and hide the store slot as well as pay.
  screens->ShowPopup(NoAdsPopup::MainPopup, nullptr);
  slots->InitPacks();
  ASSERT_TRUE(Shown("NoAdsPopup"));
  ASSERT_NE(slots->Slot(true), nullptr);
  ASSERT_TRUE(slots->Slot(true)->gameObject()->activeInHierarchy()) << "the bonus slot does not show";
  // The slot adds the product id to the name its button was built with, StoreBuy, so the two
  // slots' buttons can be told apart.
  EXPECT_EQ(slots->Slot(true)->buyButton->gameObject()->name(), "StoreBuy_no_ads_bonus");

  ASSERT_TRUE(Controller()->PaysFor(kBonus)) << "the store would leave a no-ads purchase unpaid";
  // Raises the store's success event directly. All checks up to Step run before a single frame
  // passes, so the payment, the flag and the save must happen inside this call. A grant that
  // waited for an animation would be lost if the app closed in between.
  Controller()->purchaseSucceededEvent(kBonus, "", false);
  // No frame has run: no flight, no screen, has been waited for.
  EXPECT_EQ(rewardTable->Paid(T::Coins), 5000);
  EXPECT_EQ(rewardTable->Paid(T::Gems), 50);
  EXPECT_TRUE(IsNoAdsPurchased());
  EXPECT_EQ(Saved(), R"({"isNoAdsPurchased":true,"isRewardDistributedForBonusOffer":true})");
  EXPECT_FALSE(Shown("NoAdsPopup")) << "the main popup stays over its own purchase";
  EXPECT_TRUE(Shown("NoAdsPurchasedPopup"));
  EXPECT_FALSE(slots->Slot(true)->gameObject()->activeInHierarchy()) << "the store still sells what was bought";
  // Lets 120 frames run so that anything the success screen does later has had its chance. The
  // coins must still be 5000.
  Step(120);
  EXPECT_EQ(rewardTable->Paid(T::Coins), 5000) << "paid again after the screens";

  // The bonus product again: nothing pays it, so the store keeps the money.
  EXPECT_FALSE(Controller()->PaysFor(kBonus));
  // The event is raised although PaysFor has just declined the product: even if the store delivers
  // it again, the recorded bonus grant must prevent a second payment.
  Controller()->purchaseSucceededEvent(kBonus, "", false);
  EXPECT_EQ(rewardTable->Paid(T::Coins), 5000);
}

TEST_F(NoAdsTest, APurchaseDeliveredWithNoScreenOpenSetsTheFlagAndABonusWithoutItsBundleIsNotTaken) {
  // No screens were made in this test, so the grant must work without any view. The primary
  // product sets the flag and pays no goods.
  Controller()->purchaseSucceededEvent(kPrimary, "", false);
  EXPECT_TRUE(IsNoAdsPurchased()) << "a purchase delivered at start-up was not granted";
  EXPECT_TRUE(rewardTable->paid.empty());

  // Clears the saved progression and reads it again, so the second half starts from an unbought
  // offer. Otherwise the purchase above would already explain why the bonus is declined.
  kNoAdsKeys[kProgressionKey].SetString("");
  Manager()->SetData();
  rewardTable->table.erase("bundle");
  EXPECT_FALSE(Controller()->PaysFor(kBonus)) << "a bonus that brings nothing is paid for";
  // The bonus is refused as a whole when its bundle is missing: nothing is paid and the no-ads
  // flag stays unset too, so no half of the purchase is granted.
  EXPECT_FALSE(Manager()->TryProcessIAP(kBonus));
  EXPECT_FALSE(IsNoAdsPurchased());
}

TEST_F(NoAdsTest, EmptyProductIdsSellNothingAndShowNoOffer) {
  // The feature is on, but the record names no products, so both product ids are empty. An empty
  // SKU would then equal an empty id in a plain comparison, and the checks below make sure that
  // this match never counts as a product, whether for paying, buying or building a slot.
  NoAdsLiveOpsDataHandler::Resolve()->SetFirebaseData(R"({"isFeatureEnabled":true})");
  EXPECT_FALSE(Manager()->CanShowNoAds());
  EXPECT_FALSE(Controller()->PaysFor(""));
  EXPECT_FALSE(Manager()->TryProcessIAP(""));
  Manager()->InitiatePurchase("");
  EXPECT_TRUE(asked.bought.empty());
  NoAdsSlotPackHandler* slots = MakeStoreSlots();
  slots->InitPacks();
  EXPECT_EQ(slots->Slot(false), nullptr);
  EXPECT_EQ(slots->Slot(true), nullptr);
}

TEST_F(NoAdsTest, ABuyTapOnlyStartsThePurchaseAndOfflineShowsTheNoInternetPopup) {
  MakeScreens()->ShowPopup(NoAdsPopup::MainPopup, nullptr);
  auto* popup = dynamic_cast<NoAdsMainPopupUIView*>(NoAdsUIManager::Instance()->GetPopUp(NoAdsPopup::MainPopup));
  ASSERT_NE(popup, nullptr);
  asked.online = false;
  // The same button is tapped twice, and only the connection differs. Offline, the popup is asked
  // for and no purchase starts; online, the purchase starts and the popup count is not checked
  // again.
  popup->OnBonusOfferBuyButtonClicked();
  EXPECT_EQ(asked.noInternet, 1);
  EXPECT_TRUE(asked.bought.empty());
  asked.online = true;
  popup->OnBonusOfferBuyButtonClicked();
  EXPECT_EQ(asked.bought, std::vector<std::string>{kBonus});
  // The test binding's buy just records the SKU. Nothing is paid and no flag is set until the
  // store reports success, which this test never does.
  EXPECT_TRUE(rewardTable->paid.empty()) << "a tap granted";
  EXPECT_FALSE(IsNoAdsPurchased());
}

// ------------------------------------------------------------------ the record

TEST_F(NoAdsTest, AManagerMadeBeforeRemoteConfigurationSellsTheProductsOfTheRecordThatArrivesLater) {
  // Puts the manager in the state it has before any record arrives: it exists but sells nothing.
  // The later records must reach this same manager.
  NoAdsLiveOpsDataHandler::Resolve()->SetFirebaseData("null");
  EXPECT_FALSE(Controller()->PaysFor(kPrimary));
  struct Step {
    const char* what;
    const char* text;
    std::string primary;
  };
  // The steps build on one another. Both the empty and the unreadable text must leave no_ads on
  // sale, because a failed fetch should not stop a product from being paid. The last record
  // replaces the product id.
  const std::vector<Step> steps = {
      {"the record arrives", kRecord, kPrimary},
      {"an empty value changes nothing", "", kPrimary},
      {"a text that does not read keeps the record", "{not json", kPrimary},
      {"a new product id is taken", R"({"isFeatureEnabled":true,"primaryOfferData":{"skuId":"no_ads_2"}})", "no_ads_2"},
  };
  for (const Step& s : steps) {
    NoAdsLiveOpsDataHandler::Resolve()->ReceiveRemoteData(s.text);
    EXPECT_EQ(Manager()->liveOpsData().primaryOfferData.skuId, s.primary) << s.what;
    EXPECT_TRUE(Controller()->PaysFor(s.primary)) << s.what;
  }
  // The store hears of each product id once (the first record's when the
  // test's record first arrived).
  const std::vector<std::vector<std::string>> fetched = {{kPrimary, kBonus}, {"no_ads_2"}};
  // Two fetches in all. The first came from SetUp's record, so receiving the same record again in
  // the first step asks for nothing. The last step asks for no_ads_2 alone.
  EXPECT_EQ(asked.fetched, fetched);
}

// ------------------------------------------------------------------ saved progression

// A campaign's no-ads reward: owned as a purchase is, on the disk and in the
// cloud before the grant returns, without the bonus bundle; the offer stops
// selling, and a restart keeps it.
TEST_F(NoAdsTest, ANoAdsRewardOfAnotherFeatureIsOwnedAndSavedLikeAPurchaseWithoutTheBundle) {
  int cloudSaves = 0;
  // Replaces one callback of the binding to count cloud saves; the others stay as TestBinding set
  // them.
  Manager()->binding().saveToCloud = [&cloudSaves] { ++cloudSaves; };
  ASSERT_TRUE(Manager()->CanShowNoAds());
  // Goes through the Offers contract, as another feature would, and not through the manager.
  EXPECT_TRUE(contracts::Get<contracts::Offers>().GrantNoAdsReward("Kinoa"));
  EXPECT_TRUE(IsNoAdsPurchased());
  EXPECT_EQ(Saved(), R"({"isNoAdsPurchased":true,"isRewardDistributedForBonusOffer":false})");
  EXPECT_EQ(cloudSaves, 1);
  EXPECT_TRUE(rewardTable->paid.empty()) << "the bonus bundle came with a reward";
  EXPECT_FALSE(Manager()->CanShowNoAds()) << "the offer still sells what the player owns";

  // A second reward changes nothing; a restart reads the flag.
  EXPECT_TRUE(contracts::Get<contracts::Offers>().GrantNoAdsReward("Kinoa"));
  EXPECT_EQ(cloudSaves, 1);
  Manager()->SetData();
  EXPECT_TRUE(IsNoAdsPurchased());
}

TEST_F(NoAdsTest, ACloudRestoreNeverTakesBackAPurchaseAndAnUnreadableCopyChangesNothing) {
  Manager()->TryProcessIAP(kPrimary);
  struct Case {
    const char* what;
    const char* cloud;
    std::string saved;
  };
  // The rows run on one saved state that starts with the primary product bought. Each flag is kept
  // if either the device or the cloud copy has it. In the last row the copy brings just the bonus
  // flag: the purchase stays true from the device, the bonus turns true from the cloud, and both
  // are saved.
  const std::vector<Case> cases = {
      {"an older copy without the purchase", R"({"isNoAdsPurchased":false})",
       R"({"isNoAdsPurchased":true,"isRewardDistributedForBonusOffer":false})"},
      {"an unreadable copy", "{oops", R"({"isNoAdsPurchased":true,"isRewardDistributedForBonusOffer":false})"},
      {"a copy with the bundle granted elsewhere", R"({"isRewardDistributedForBonusOffer":true})",
       R"({"isNoAdsPurchased":true,"isRewardDistributedForBonusOffer":true})"},
  };
  for (const Case& c : cases) {
    set_NoAdsProgressData(c.cloud);
    EXPECT_EQ(Saved(), c.saved) << c.what;
    EXPECT_EQ(NoAdsProgressData(), c.saved) << c.what;
    EXPECT_TRUE(IsNoAdsPurchased()) << c.what;
  }
  // A restart reads the saved flag.
  Manager()->SetData();
  EXPECT_TRUE(IsNoAdsPurchased());
  // The merged bonus flag was read back from the saved text by SetData, so the bundle stays
  // unpayable after a restart.
  EXPECT_FALSE(Controller()->PaysFor(kBonus)) << "the bundle granted on another device is paid again";
}

// ------------------------------------------------------------------ popups

TEST_F(NoAdsTest, TheAutomaticPopupIsQueuedOncePerRunAndTheBackKeyClosesTheLastPopupShown) {
  // Three calls stand for three interstitials closing in one run.
  for (int i = 0; i < 3; ++i) CheckAndEnableAutoPopup();
  EXPECT_EQ(asked.queued, 1) << "every interstitial's close queued the popup";

  NoAdsUIManager* screens = MakeScreens();
  EXPECT_FALSE(NoAdsOnBack()) << "the back key taken with no popup open";
  int closed = 0;
  screens->ShowPopup(NoAdsPopup::MainPopup, [&closed] { ++closed; });
  // Shows a popup that is already open, with a close action that adds 10. The expected total of 1
  // rules out both a replaced action (10) and two actions run (11).
  screens->ShowPopup(NoAdsPopup::MainPopup, [&closed] { closed += 10; });
  screens->ShowPopup(NoAdsPopup::SuccessfulPopup, nullptr);
  MenuSystem::isBackDisabled = true;
  // A blocked key must leave both popups open; the two checks after the next press depend on it.
  EXPECT_FALSE(NoAdsOnBack()) << "a blocked back key closed a popup";
  MenuSystem::isBackDisabled = false;
  // The success popup was shown last and closes first, leaving the main popup visible. The second
  // press closes that one, and with nothing open the key is declined again, so the rest of the app
  // can use it.
  EXPECT_TRUE(NoAdsOnBack());
  EXPECT_FALSE(Shown("NoAdsPurchasedPopup"));
  EXPECT_TRUE(Shown("NoAdsPopup"));
  EXPECT_TRUE(NoAdsOnBack());
  EXPECT_FALSE(Shown("NoAdsPopup"));
  EXPECT_EQ(closed, 1) << "the first close action runs once, the second show changed nothing";
  EXPECT_FALSE(NoAdsOnBack());
}

TEST_F(NoAdsTest, TheHudIconShowsOnTheAllowedScreensWhileTheOfferMayShowAndLeavesWithThePurchase) {
  engine::GameObject* host = engine::GameObject::Create("NoAdsIconHost");
  auto* icon = host->AddComponent<NoAdsIconHandler>();
  int built = 0;
  // The button is built inactive and counted, so the test can tell whether the handler reuses its
  // icon or makes a new one each time it shows.
  icon->buildIcon = [&built] {
    ++built;
    auto* button = engine::GameObject::Create("NoAdsHudIcon")->AddComponent<engine::ui::Button>();
    button->gameObject()->SetActive(false);
    return button;
  };
  using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;
  struct Event {
    const char* what;
    std::function<void()> happen;
    bool shown;
  };
  // The events build on one another. The icon depends on the current screen and on whether the
  // offer may show, and it is refreshed by a screen change or by the SetHUDIconState signal. For
  // the purchase the test fires no signal, so buying must hide the icon itself. The last screen
  // change checks that it does not come back.
  const std::vector<Event> events = {
      {"the level's result screen", [] { MenuSystem::OnStateChanged.Invoke(StateID::LevelResultState); }, false},
      {"the city map", [] { MenuSystem::OnStateChanged.Invoke(StateID::CitySelectionState); }, true},
      {"the player stops getting interstitials",
       [this] {
         asked.interstitials = false;
         Hub::Me().Fire(contracts::SetHUDIconState{});
       },
       false},
      {"and gets them again",
       [this] {
         asked.interstitials = true;
         Hub::Me().Fire(contracts::SetHUDIconState{});
       },
       true},
      {"the offer is bought", [this] { Manager()->TryProcessIAP(kPrimary); }, false},
      {"the level map", [] { MenuSystem::OnStateChanged.Invoke(StateID::LevelSelectionState); }, false},
  };
  for (const Event& e : events) {
    e.happen();
    EXPECT_EQ(Shown("NoAdsHudIcon"), e.shown) << e.what;
  }
  // The icon appears, hides and appears again during the events, so a count of 1 shows that hiding
  // keeps the built button for the next time.
  EXPECT_EQ(built, 1) << "the icon is made once, when it first shows";
}

}  // namespace
