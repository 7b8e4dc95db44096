// The mini store over a level in miniature: the packs it picks for each payer
// type from its live-ops record, its kill switch, the level's pause while it
// is open, and every end of a buy tap (paid, refused, failed, timed out,
// closed) giving the level back with no purchase cover left.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/localisation/Localization.h"
#include "contracts/Boosters.h"
#include "contracts/ExtraTimeBooster.h"
#include "contracts/LevelScreen.h"
#include "contracts/Rewards.h"
#include "core/registry/DependencyResolver.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Time.h"
#include "engine/system/Application.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/ministore/MiniStore.h"
#include "services/store/ministore/MiniStoreLiveOps.h"
#include "services/store/ministore/MiniStoreScript.h"
#include "services/store/offers/ServerOffers.h"
#include "services/store/purchasing/BillingSystem.h"
#include "state/global/Global.h"
#include "ui/rewards/RewardsTestSupport.h"

namespace {

using contracts::TypeOfPayer;
using store::InAppPurchaseScript;
using namespace store::ministore;
using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

// Positional initialisation: the sku fills the first three fields, so these cases cannot tell them
// apart. Only the sku and the access text matter to the choice; reward and price are fillers.
MiniStoreConfig Pack(const std::string& sku, const std::string& access, const std::string& reward = "r") {
  return {sku, sku, sku, reward, "$1", access};
}

// Keeps the order of the packs, so comparing the result checks the order of the choice as well as
// its content.
std::vector<std::string> Skus(const std::vector<MiniStoreConfig>& packs) {
  std::vector<std::string> out;
  for (const MiniStoreConfig& p : packs) out.push_back(p.skuId);
  return out;
}

// ------------------------------------------------------------------ the pack choice

TEST(MiniStorePacks, EachPayerTypeSeesItsPacksThenTheSharedOnesUpToTheViews) {
  // The payer's pack stands third, between shared ones, so a choice that merely kept the list
  // order would give b1, b2, p1 and not the expected p1, b1, b2.
  const std::vector<MiniStoreConfig> remote = {Pack("b1", "Both"), Pack("b2", "Both"), Pack("p1", "Payer"),
                                               Pack("b3", "Both"), Pack("b4", "Both")};
  // Held in a local because Case keeps a reference to its list; a temporary passed straight into
  // the table would be gone before the loop reads it.
  const std::vector<MiniStoreConfig> defaults = DefaultMiniStoreConfigs();
  struct Case {
    const char* what;
    const std::vector<MiniStoreConfig>& configs;
    TypeOfPayer payer;
    size_t views;
    std::vector<std::string> shown;
  };
  // The limit is a maximum and not a promise: four views get only three packs from the defaults.
  // An offer-converted payer gets none of them, since no default is shared and none names that
  // type. With three views a payer gets p1 and then the first two shared packs, leaving b3 and b4
  // out.
  const std::vector<Case> cases = {
      {"the defaults to a non-payer, four views",
       defaults,
       TypeOfPayer::NonPayer,
       4,
       {"combo_pack_cms_5", "combo_pack_cms_10", "combo_pack_cms_15"}},
      {"the defaults to a payer",
       defaults,
       TypeOfPayer::Payer,
       3,
       {"combo_pack_cms_10", "combo_pack_cms_15", "combo_pack"}},
      {"the defaults to an offer-converted payer", defaults, TypeOfPayer::OfferConvertedPayer, 3, {}},
      {"the payer's pack first, then the shared ones in order", remote, TypeOfPayer::Payer, 3, {"p1", "b1", "b2"}},
      {"a type no pack names sees the shared packs only", remote, TypeOfPayer::NonPayer, 6, {"b1", "b2", "b3", "b4"}},
      {"no views, no packs", remote, TypeOfPayer::Payer, 0, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Skus(ChoosePacks(c.configs, c.payer, c.views)), c.shown) << c.what;
}

// ------------------------------------------------------------------ the mini store in a level

struct RewardTable : contracts::Rewards {
  std::map<std::string, std::vector<contracts::RewardsData>> table;
  // Every payment is appended here and nothing clears it within a test, so a second payment of the
  // same pack shows up in the sum.
  std::vector<contracts::RewardsData> paid;
  // An unknown id gives an empty list. That is how a pack without rewards is staged: its reward id
  // is simply left out of the table.
  std::vector<contracts::RewardsData> GetRewardData(const std::string& id) override {
    auto it = table.find(id);
    return it == table.end() ? std::vector<contracts::RewardsData>{} : it->second;
  }
  // Only records what was to be paid. No wallet changes and the returned amounts are empty, so
  // tests read the payment from this table.
  contracts::RewardAmounts GiveRewards(const std::vector<contracts::RewardsData>& rewards, bool, engine::Vector3, bool,
                                       int) override {
    paid.insert(paid.end(), rewards.begin(), rewards.end());
    return {};
  }
  // Adds up the gem entries of all payments so far and skips the coins: combo_pack_2 paid once
  // gives 25, and paid twice it would give 50.
  int Gems() const {
    int n = 0;
    for (const auto& r : paid) n += r.rewardType == contracts::RewardDataType::Gems ? r.rewardValue : 0;
    return n;
  }
};

// Stands for the extra-time offer. A null popup means that none is open; a test sets the pointer
// to stage an open one.
struct Booster : contracts::ExtraTimeBooster {
  engine::GameObject* popup = nullptr;
  engine::GameObject* boosterMainPopUp() override { return popup; }
};
struct BoosterPurchase : contracts::Boosters {
  engine::GameObject* popup = nullptr;
  engine::GameObject* BoostPopUp() override { return popup; }
};

// Gives the mini store a refill popup to close; null stands for a street without one.
struct Level : contracts::LevelScreen {
  engine::GameObject* popup = nullptr;
  engine::GameObject* refillPopup() override { return popup; }
};

// The defaulted comparison lets a whole list of purchases be compared at once, which checks the
// number of store calls along with their sku and source.
struct Bought {
  std::string sku, source;
  bool operator==(const Bought&) const = default;
};

class MiniStoreTest : public rewards_test::RewardsTest {
 protected:
  void SetUp() override {
    RewardsTest::SetUp();
    ::DependencyResolver::ResetForTests();
    MiniStoreScript::ResetForTests();
    InAppPurchaseScript::InstallForRun(engine());
    InAppPurchaseScript::InstallEntryForRun(engine());
    controller = InAppPurchaseScript::Instance();
    // A fatal failure here also skips the test body, so no test goes on with a null controller.
    ASSERT_NE(controller, nullptr);
    // The lambda reads the member when it is called, so a test can change the store's readiness
    // between two taps.
    controller->facade.isInitialized = [this] { return ready; };
    controller->facade.initializePurchasing = [this] { ++starts; };
    // Notes the request and returns, which leaves the purchase pending with its cover up until the
    // test ends it.
    controller->facade.buyConsumable = [this](const std::string& sku, const std::string& source) {
      bought.push_back({sku, source});
    };
    rewardTable = Install<contracts::Rewards>(std::make_shared<RewardTable>());
    booster = Install<contracts::ExtraTimeBooster>(std::make_shared<Booster>());
    boosterPurchase = Install<contracts::Boosters>(std::make_shared<BoosterPurchase>());
    using T = contracts::RewardDataType;
    // Rewards are keyed by reward id and not by sku: combo_pack_cms_5 pays combo_pack_2 (2500
    // coins and 25 gems), and combo_pack_cms_10 pays combo_pack_1 (60 gems). combo_pack_3, the
    // reward of combo_pack_cms_15, is absent on purpose.
    rewardTable->table["combo_pack_2"] = {{T::Coins, 2500, "c", "", ""}, {T::Gems, 25, "g", "", ""}};
    rewardTable->table["combo_pack_1"] = {{T::Gems, 60, "g", "", ""}};
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    store::ministore::MiniStoreLiveOpsDataHandler::Register();
    // A running level on a street with the level pause.
    Global::cityID = 2;
    // Together with the street above, this is the state in which closing the mini store sets the
    // speed back to 1; the tests of closing change one of these conditions at a time.
    host->currentStateID = StateID::InGameState;
  }
  void TearDown() override {
    // The mini store and the resolver are static state that outlives the fixture, so they are
    // cleared before the base class takes the rest down.
    MiniStoreScript::ResetForTests();
    ::DependencyResolver::ResetForTests();
    RewardsTest::TearDown();
  }

  // The scene's mini store with `views` pack views of its own, made when it first opens.
  MiniStoreScript* MakeMiniStore(int views = 3) {
    engine::GameObject* go = engine::GameObject::Create("MiniStoreHost");
    auto* script = go->AddComponent<MiniStoreScript>();
    // Runs later, when the mini store first opens, so the count is captured by value; a reference
    // to the parameter would dangle by then.
    script->buildView = [views](MiniStoreScript& s) {
      engine::GameObject* root = engine::GameObject::Create("MiniStore");
      for (int i = 0; i < views; ++i) {
        engine::GameObject* card = engine::GameObject::Create("Pack" + std::to_string(i), root->transform());
        auto* view = card->AddComponent<MiniStorePackUIView>();
        view->buyButton =
            engine::GameObject::Create("MiniStoreBuy", card->transform())->AddComponent<engine::ui::Button>();
        view->buyButtonText = engine::GameObject::Create("Price", card->transform())->AddComponent<engine::ui::Text>();
        view->coinParent = engine::GameObject::Create("Coins", card->transform());
        view->coinValText = view->coinParent->AddComponent<engine::ui::Text>();
        view->gemParent = engine::GameObject::Create("Gems", card->transform());
        view->gemValText = view->gemParent->AddComponent<engine::ui::Text>();
        // The order of creation is the order in which the packs fill the views, so the first
        // chosen pack lands on Pack0.
        s.packsUI.emplace_back(view);
      }
      s.childObjectsToEnable.emplace_back(root);
      // The built tree starts hidden. Opening has to switch it on through childObjectsToEnable,
      // where the root was just entered.
      root->SetActive(false);
    };
    return script;
  }
  // Finds the card that currently offers the sku, or null. Hidden cards are passed over, because a
  // card left unused at this opening may still hold the pack of an earlier one.
  MiniStorePackUIView* ViewOf(MiniStoreScript& m, const std::string& sku) {
    for (const auto& v : m.packsUI)
      if (v && v->gameObject()->activeSelf() && v->configData.skuId == sku) return v.get();
    return nullptr;
  }
  // The controller may have no loading screen yet; that counts as not covered.
  bool Covered() const {
    engine::GameObject* cover = controller->loadingScreen();
    return cover && cover->activeSelf();
  }

 public:
  // Advances in frames of 0.1 s, so 31 s takes 310 steps; adding 0.5 rounds to the nearest step
  // where the float product falls just short. It is public because the table of endings calls it
  // through a MiniStoreTest reference, which a test class derived from the fixture may not do with
  // a protected member.
  void Seconds(float s) { Step(static_cast<int>(s * 10.0f + 0.5f), 0.1f); }

 protected:
  InAppPurchaseScript* controller = nullptr;
  std::shared_ptr<RewardTable> rewardTable;
  std::shared_ptr<Booster> booster;
  std::shared_ptr<BoosterPurchase> boosterPurchase;
  bool ready = true;
  // Counts how often the store was asked to start, which should happen only for a tap made while
  // it was not ready.
  int starts = 0;
  std::vector<Bought> bought;
};

TEST_F(MiniStoreTest, TheRecordInUseIsTheCachedOneReadWhenTheSceneWakesAndItsKillSwitchClosesTheMiniStore) {
  struct Case {
    const char* what;
    const char* cached;  // null: nothing cached
    bool enabled;
    size_t packs;
  };
  // A record may be partial: the one with only a kill switch still has the six built-in packs, so
  // a missing list does not mean an empty one.
  const std::vector<Case> cases = {
      {"nothing cached: the built-in record", nullptr, true, 6},
      {"switched off remotely", R"({"killSwitch":true})", false, 6},
      {"a remote list of one", R"({"killSwitch":false,"configs":[{"skuId":"x","accessibleTo":"Both"}]})", true, 1},
      {"a text that gives no record: the built-in record", "not json", true, 6},
  };
  for (const Case& c : cases) {
    ::DependencyResolver::ResetForTests();
    // Registered anew for each case, since the handler of the turn before has already taken its
    // record. The cached text is written only afterwards, so the case also relies on the record
    // being read later than the registration.
    store::ministore::MiniStoreLiveOpsDataHandler::Register();
    // Each turn writes the key or deletes it, so nothing cached by the turn before, including its
    // late remote value, decides the result.
    if (c.cached)
      kMiniStoreKeyList[0].SetString(c.cached);
    else
      kMiniStoreKeyList[0].Delete();
    MiniStoreScript* m = MakeMiniStore();
    // No frame is stepped in between: the record must be in place as soon as the component has
    // been added.
    EXPECT_EQ(IsMiniStoreEnabled(), c.enabled) << c.what;
    EXPECT_EQ(m->liveOpsData.configs.size(), c.packs) << c.what;
    // A later remote value reaches the mini store of the next scene only.
    store::ministore::MiniStoreLiveOpsDataHandler::Resolve()->ReceiveRemoteData(R"({"killSwitch":true})");
    EXPECT_EQ(IsMiniStoreEnabled(), c.enabled) << c.what << ", after a new remote value";
    // The object and the static pointer to it must both go, or the next turn would meet the mini
    // store of this one.
    engine::DestroyImmediate(m->gameObject());
    MiniStoreScript::ResetForTests();
  }
  EXPECT_FALSE(IsMiniStoreEnabled()) << "a scene without a mini store sends its callers to the store screen";
}

TEST_F(MiniStoreTest, OpeningPausesTheLevelAndShowsThePayersPacksWithTheirAmounts) {
  // One view more than the three packs of a non-payer, to see that the spare card is hidden and
  // not left blank.
  MiniStoreScript* m = MakeMiniStore(4);
  Step();
  EXPECT_FALSE(IsMiniStoreShown());
  DisplayMiniStore();
  EXPECT_TRUE(IsMiniStoreShown());
  // Checked right after the call with no step between, so the pause belongs to opening itself and
  // not to a later frame.
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the level runs under the mini store";
  std::vector<std::string> shown;
  for (const auto& v : m->packsUI)
    if (v->gameObject()->activeSelf()) shown.push_back(v->configData.skuId);
  EXPECT_EQ(shown, (std::vector<std::string>{"combo_pack_cms_5", "combo_pack_cms_10", "combo_pack_cms_15"}));
  EXPECT_FALSE(m->packsUI[3]->gameObject()->activeSelf());
  MiniStorePackUIView* mini = ViewOf(*m, "combo_pack_cms_5");
  ASSERT_TRUE(mini);
  EXPECT_EQ(mini->buyButtonText->text(), "$4.99") << "no store price yet: the record's";
  EXPECT_EQ(mini->coinValText->text(), "2500");
  EXPECT_EQ(mini->gemValText->text(), "25");
  // The button is renamed after its product each time a card is filled; here the sku is appended
  // to the name it was built with.
  EXPECT_EQ(mini->buyButton->gameObject()->name(), "MiniStoreBuy_combo_pack_cms_5");
  MiniStorePackUIView* gemsOnly = ViewOf(*m, "combo_pack_cms_10");
  ASSERT_TRUE(gemsOnly);
  EXPECT_FALSE(gemsOnly->coinParent->activeSelf()) << "a pack of gems only hides its coins";
  EXPECT_TRUE(gemsOnly->gemParent->activeSelf());

  // Reopened as a payer: the payer's packs.
  DisableMiniStore(false);
  // The payer type is read at each opening, so a change made while the mini store is closed shows
  // without rebuilding the scene.
  controller->typeOfPayer = TypeOfPayer::Payer;
  DisplayMiniStore();
  EXPECT_TRUE(ViewOf(*m, "combo_pack"));
  EXPECT_FALSE(ViewOf(*m, "combo_pack_cms_5"));
}

// The mini store opens for a purchase the wallet could not pay, which named
// the pack it lacks: its heading says what is short, where it read "Store"
// and the player who tapped a price was not told why the store came.
TEST_F(MiniStoreTest, TheHeadingSaysWhatThePlayerIsShortOf) {
  MiniStoreScript* m = MakeMiniStore();
  m->title = engine::GameObject::Create("Title")->AddComponent<engine::ui::Text>();
  // The expected texts come from the same localisation the heading uses, so the checks hold in
  // whichever language is loaded.
  const std::string coins = Localization::Get("notEnoughCoins"), gems = Localization::Get("notEnoughGems");
  // Combo means short of both, and its heading is the two texts joined by a space. A type that
  // names neither currency falls back to the plain store heading.
  const std::pair<PackType, std::string> cases[] = {{PackType::CoinsPack, coins},
                                                    {PackType::GemsPack, gems},
                                                    {PackType::Combo, coins + " " + gems},
                                                    {PackType::BoostersPack, Localization::Get("store")}};
  for (const auto& [pack, heading] : cases) {
    SCOPED_TRACE(static_cast<int>(pack));
    // Set before opening, because the heading is chosen when the mini store opens.
    Global::packType = pack;
    DisplayMiniStore();
    EXPECT_EQ(m->title->text(), heading);
    DisableMiniStore(false);
  }
  // Were the two texts equal, the cases above would pass even with a heading that kept reading as
  // the store's.
  EXPECT_NE(coins, Localization::Get("store"));
}

// A player short of gems for a dessert refill gets the mini store in place
// of the refill popup, which stayed open behind it and came back when the
// mini store closed; closing the mini store lets the server offer popup be
// prepared again, where it stayed spent for the rest of the run.
TEST_F(MiniStoreTest, OpeningTakesThePlaceOfTheRefillPopupAndClosingLetsTheOfferPopupComeAgain) {
  std::shared_ptr<Level> level = Install<contracts::LevelScreen>(std::make_shared<Level>());
  level->popup = engine::GameObject::Create("RefillPopup");
  store::offers::InstallForRun(engine());
  store::offers::ServerOffers* offers = store::offers::ServerOffers::Instance();
  ASSERT_NE(offers, nullptr);
  // Set by hand as if the offer popup had been used up, so that both results can be seen: opening
  // must leave the flag true and closing must clear it.
  offers->popups.OfferShownOnce = true;
  MakeMiniStore();
  Step();
  DisplayMiniStore();
  EXPECT_TRUE(IsMiniStoreShown());
  EXPECT_FALSE(level->popup->activeSelf()) << "the refill popup stayed open behind the mini store";
  EXPECT_TRUE(offers->popups.OfferShownOnce) << "opening leaves the offer popup alone";
  DisableMiniStore(false);
  EXPECT_FALSE(level->popup->activeSelf()) << "closing brought the refill popup back";
  EXPECT_FALSE(offers->popups.OfferShownOnce);
  // Opened with no refill popup up (none shown, or a street without one).
  for (engine::GameObject* popup : {level->popup, static_cast<engine::GameObject*>(nullptr)}) {
    // The first turn gives back the popup that is already hidden, the second a null one; neither
    // may stop the mini store from opening or closing.
    level->popup = popup;
    DisplayMiniStore();
    EXPECT_TRUE(IsMiniStoreShown());
    DisableMiniStore(false);
  }
}

TEST_F(MiniStoreTest, ABoughtPackIsPaidByTheTappedViewAndTheLevelGoesOn) {
  MiniStoreScript* m = MakeMiniStore();
  Step();
  DisplayMiniStore();
  MiniStorePackUIView* view = ViewOf(*m, "combo_pack_cms_5");
  ASSERT_TRUE(view);
  // Invoking the click runs the same listener as a player's tap, without any pointer input.
  view->buyButton->onClick.Invoke();
  EXPECT_EQ(bought, (std::vector<Bought>{{"combo_pack_cms_5", "mini_store"}}));
  EXPECT_TRUE(Covered());
  EXPECT_TRUE(PaysFor("combo_pack_cms_5"));

  // Another product's answer is not the mini store's.
  EXPECT_FALSE(TryProcessMiniStorePurchase("combo_pack_cms_15"));
  // A refused answer must leave the tapped purchase pending. If it paid or closed anything here,
  // the right answer below would find nothing to pay.
  EXPECT_TRUE(rewardTable->paid.empty());
  EXPECT_TRUE(IsMiniStoreShown());

  EXPECT_TRUE(TryProcessMiniStorePurchase("combo_pack_cms_5"));
  // The 25 gems of combo_pack_2, the reward behind the tapped sku.
  EXPECT_EQ(rewardTable->Gems(), 25);
  EXPECT_FALSE(Covered());
  EXPECT_FALSE(IsMiniStoreShown());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  // Paying turns the player into a payer, so the next opening would pick the payer's packs.
  EXPECT_EQ(controller->typeOfPayer, TypeOfPayer::Payer);
  // Paid once: the same answer again is no longer the view's.
  EXPECT_FALSE(TryProcessMiniStorePurchase("combo_pack_cms_5"));
  EXPECT_EQ(rewardTable->Gems(), 25);
}

// Whatever ends a buy tap, no cover is left and the level can go on.
TEST_F(MiniStoreTest, EveryEndOfABuyTapRemovesTheCoverAndClosingGivesTheLevelBack) {
  // Each ending gets the fixture as an argument, so the one that waits can drive time. stillOpen
  // tells the endings that let the player try again from the paid one, which closes the mini
  // store.
  struct Case {
    const char* what;
    bool ready;
    std::function<void(MiniStoreTest&)> end;
    bool stillOpen;
  };
  const std::vector<Case> cases = {
      {"the purchase failed", true,
       [](MiniStoreTest&) {
         Hub::Me().Fire(store::IapFailSignal{"combo_pack_cms_5", "UserCancelled"});
       },
       true},
      {"the store did not start", false,
       [](MiniStoreTest&) {
         Hub::Me().Fire(store::IapFailSignal{"combo_pack_cms_5", ""});
       },
       true},
      {"no answer in 30 s", true, [](MiniStoreTest& t) { t.Seconds(31); }, true},
      {"paid", true, [](MiniStoreTest&) { TryProcessMiniStorePurchase("combo_pack_cms_5"); }, false},
  };
  for (const Case& c : cases) {
    MiniStoreScript* m = MakeMiniStore();
    Step();
    // Readiness is set before the tap, as the tap decides whether the store has to be started
    // first.
    ready = c.ready;
    DisplayMiniStore();
    ViewOf(*m, "combo_pack_cms_5")->buyButton->onClick.Invoke();
    EXPECT_TRUE(Covered()) << c.what;
    c.end(*this);
    EXPECT_FALSE(Covered()) << c.what;
    // The timeout clock must stop along with the cover; left running, it could go off during a
    // later purchase.
    EXPECT_FALSE(controller->isOperationTimerStart) << c.what;
    EXPECT_EQ(IsMiniStoreShown(), c.stillOpen) << c.what;
    // After the paid ending the mini store is closed already, so this also shows that a second
    // close does no harm to the speed.
    DisableMiniStore(true);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << c.what;
    engine::DestroyImmediate(m->gameObject());
    MiniStoreScript::ResetForTests();
  }
  // One of the four cases taps while the store is not ready, so a total of 1 also proves that the
  // other three did not start it again.
  EXPECT_EQ(starts, 1) << "the store not started is started for the tap";
}

TEST_F(MiniStoreTest, ClosingRestoresSpeedOnlyInARunningLevelWithoutTheExtraTimeOffer) {
  engine::GameObject* offer = engine::GameObject::Create("ExtraTimePopup");
  struct Case {
    const char* what;
    std::function<void()> set;
    // 1 means restored, 0 means still paused for the other popup, and 0.5 means that closing did
    // not touch the speed.
    float speedAfter;
  };
  const std::vector<Case> cases = {
      {"a running level", [] {}, 1.0f},
      {"the extra-time offer open", [&] { booster->popup = offer; }, 0.0f},
      {"a booster purchase open", [&] { boosterPurchase->popup = offer; }, 0.0f},
      {"the festival truck street", [] { Global::cityID = 24; }, 0.5f},
      {"a challenge game mode", [] { Global::isSuperChefGameMode = true; }, 0.5f},
      {"outside a running level", [&] { host->currentStateID = StateID::LevelSelectionState; }, 0.5f},
  };
  for (const Case& c : cases) {
    MiniStoreScript* m = MakeMiniStore();
    Step();
    DisplayMiniStore();
    // Applied after opening, because the choice is made from the state at closing; the mini store
    // itself opened in an ordinary running level.
    c.set();
    // What the speed is when the mini store closes, unless it changes it.
    if (engine::Time::timeScale() != 0.0f || c.speedAfter == 0.5f) engine::Time::set_timeScale(0.5f);
    DisableMiniStore(false);
    EXPECT_EQ(engine::Time::timeScale(), c.speedAfter) << c.what;
    // Everything a case may have changed is put back below, so that the next one again differs
    // from a running level in one condition only.
    engine::DestroyImmediate(m->gameObject());
    MiniStoreScript::ResetForTests();
    booster->popup = nullptr;
    boosterPurchase->popup = nullptr;
    Global::cityID = 2;
    Global::isSuperChefGameMode = false;
    host->currentStateID = StateID::InGameState;
    engine::Time::set_timeScale(1.0f);
  }
}

TEST_F(MiniStoreTest, OnlyAPackWithRewardsIsSoldAndAPurchaseNoViewTappedIsStillPaid) {
  MiniStoreScript* m = MakeMiniStore();
  Step();
  DisplayMiniStore();
  // "combo_pack_3" resolves to nothing: its tap buys nothing and nothing pays it.
  MiniStorePackUIView* unpaid = ViewOf(*m, "combo_pack_cms_15");
  ASSERT_TRUE(unpaid);
  unpaid->buyButton->onClick.Invoke();
  // The tap is refused before the store is asked, so the player cannot be charged for a pack that
  // would give nothing.
  EXPECT_TRUE(bought.empty());
  EXPECT_FALSE(Covered());
  EXPECT_FALSE(PaysFor("combo_pack_cms_15"));
  EXPECT_FALSE(PaysFor("a_product_of_someone_else"));

  // A purchase the store delivers again after a restart (no tap this run)
  // is paid from the record, for the player's payer type.
  EXPECT_TRUE(PaysFor("combo_pack_cms_10"));
  // No view has a pending tap for this sku, so the tapped path declines and the payment is left to
  // the path that works from the record.
  EXPECT_FALSE(TryProcessMiniStorePurchase("combo_pack_cms_10"));
  EXPECT_TRUE(PayUntappedMiniStorePurchase("combo_pack_cms_10"));
  // Exactly the 60 gems of combo_pack_1: the declined call above paid nothing.
  EXPECT_EQ(rewardTable->Gems(), 60);
  EXPECT_FALSE(PayUntappedMiniStorePurchase("combo_pack_cms_15"));
  // The built-in record has six entries but four products, as two of them are listed for both
  // payer types. Each id comes once, in order of first appearance, including the pack whose reward
  // is missing here.
  EXPECT_EQ(ProductIds(),
            (std::vector<std::string>{"combo_pack_cms_5", "combo_pack_cms_10", "combo_pack_cms_15", "combo_pack"}));
}

}  // namespace
