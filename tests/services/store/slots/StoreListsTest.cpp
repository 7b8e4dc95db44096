// The store panel's pack lists: the special-offer grid's scrolling, the
// first packs a paying player sees by the A/B variant, the tags and struck
// prices the store's remote record switches, the price labels the store
// controller writes, and the store's answers from the panel.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contracts/Offers.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "services/store/StoreService.h"
#include "services/store/catalogue/IAPDataServices.h"
#include "services/store/catalogue/IAPDependency.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/slots/StoreLists.h"
#include "support/EngineTest.h"

namespace {

using contracts::TypeOfPayer;
using store::InAppPurchaseScript;
using store::slots::IAPElement;
using store::slots::IAPMenuUIElements;
using store::slots::IAPType;

// Answers for a running starter phase: an offer is available and its timer has not ended. The
// price test alone installs it, before the panel opens.
struct StarterPhase : contracts::Offers {
  bool IsOfferAvailable() override { return true; }
  bool IsStarterPackTimerEnded() override { return false; }
};

// Builds a store screen by hand, with seven coin packs, seven gem packs and five offer tiles,
// around a real controller. The tests change the controller or the remote record, call one of the
// panel's setters and read the objects back.
class StoreListsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ::DependencyResolver::ResetForTests();
    // Runs after the resolver reset, so each test gets its own record handler and no record
    // carries over from the test before. Record() reaches the handler through this dependency.
    store::catalogue::IAPDependency::Initialize();
    InAppPurchaseScript::InstallForRun(engine());
    controller = InAppPurchaseScript::Instance();
    ASSERT_NE(controller, nullptr);
    controller->PopulateCoinsGemsSKUId();
    engine::ConstructionScope scope;
    panel = engine::GameObject::Create("StoreScreen");
    // Hidden from the start, so that a test can set prices and services before the panel first
    // opens, as the price test does.
    panel->SetActive(false);
    lists = panel->AddComponent<IAPMenuUIElements>();
    // Pass 0 builds the coin packs and pass 1 the gem packs, and both append to the same
    // priceLabel and strikePriceLabel. A label's index is therefore list * 7 + i: the third coin
    // pack has label 2 and the third gem pack label 9. The percent tags are kept in one list per
    // currency, so their indices run from 0 to 6 in each. Swapping the passes would break the
    // label indices the tests use.
    for (int list = 0; list < 2; ++list) {
      for (int i = 0; i < 7; ++i) {
        IAPElement e;
        e.element = engine::GameObject::Create("Pack", panel->transform());
        e.popularLabel = engine::GameObject::Create("Popular", e.element->transform());
        // Starts hidden, so a popular label found showing later was switched on by the code under
        // test.
        e.popularLabel->SetActive(false);
        (list == 0 ? lists->coinElements : lists->gemElements).push_back(e);
        lists->priceLabel.emplace_back(Label("old"));
        lists->strikePriceLabel.emplace_back(Label("old"));
        (list == 0 ? lists->coinPack25PercentTag : lists->gemPack25PercentTag).emplace_back(Label("old"));
      }
    }
    auto* gridObject = engine::GameObject::Create("SpecialOfferGrid", panel->transform());
    // An offset away from the origin, so the scrolling test can tell that SetGrid moved the grid
    // back to (0, 0).
    gridObject->AddComponent<engine::ui::RectTransform>()->set_anchoredPosition({120, 40});
    lists->gridSpecialOfferPack = gridObject->AddComponent<engine::ui::GridLayoutGroup>();
    lists->specialOfferScrollRect =
        engine::GameObject::Create("Scroll", panel->transform())->AddComponent<engine::ui::ScrollRect>();
    // Five tiles, one more than the four at which scrolling starts, so both the limit and a count
    // above it can be tried. They start hidden and each test shows the ones it needs.
    for (int i = 0; i < 5; ++i) {
      tiles.push_back(engine::GameObject::Create("Tile", gridObject->transform()));
      tiles.back()->SetActive(false);
    }
    lists->coinsLayoutGroup =
        engine::GameObject::Create("Coins", panel->transform())->AddComponent<engine::ui::GridLayoutGroup>();
    lists->gemsLayoutGroup =
        engine::GameObject::Create("Gems", panel->transform())->AddComponent<engine::ui::GridLayoutGroup>();
  }
  void TearDown() override {
    ::DependencyResolver::ResetForTests();
    EngineTest::TearDown();
  }
  engine::ui::Text* Label(const std::string& text) {
    auto* t = engine::GameObject::Create("Label", panel->transform())->AddComponent<engine::ui::Text>();
    t->set_text(text);
    return t;
  }
  // Passes the JSON to the handler that takes the remote data. The panel's setters are called
  // after it, so that they work from the new record.
  void Record(const std::string& json) {
    store::catalogue::IAPDependency::IAPFirebaseDataHandler()->ReceiveRemoteData(json);
  }
  // A coin and a gem product of the controller's popular-tag lists, with
  // the list position of their tiles.
  struct PopularTagLookup {
    std::string coin;
    // An index of -1 with an empty product id means that no product was found for that position.
    int coinIndex = -1;
    std::string gem;
    int gemIndex = -1;
  };
  // Walks the parallel id and index lists up to the shorter length, looking for the coin product
  // of pack 3 and the gem product of pack 4. There is no early exit, so the last match wins. The
  // coin loop has to come first: its assignment replaces the whole result and would wipe a gem
  // already found.
  PopularTagLookup Lookup() const {
    const store::PopularTagSKUId& t = controller->popularTagSKUId;
    PopularTagLookup out;
    for (size_t k = 0; k < t.coinsSKUId.size() && k < t.coinsPackIndex.size(); ++k)
      if (t.coinsPackIndex[k] == 3) out = {t.coinsSKUId[k], 3, "", -1};
    for (size_t k = 0; k < t.gemsSKUId.size() && k < t.gemsPackIndex.size(); ++k)
      if (t.gemsPackIndex[k] == 4) out.gem = t.gemsSKUId[k], out.gemIndex = 4;
    return out;
  }
  // Reads the object's own switch and not whether its parents show, so the checks also work while
  // the panel is hidden, as it is in most of these tests.
  static bool Shown(const engine::Ref<engine::GameObject>& go) { return go->activeSelf(); }
  static bool Shown(const engine::Ref<engine::ui::Text>& t) { return t->gameObject()->activeSelf(); }

  InAppPurchaseScript* controller = nullptr;
  engine::GameObject* panel = nullptr;
  IAPMenuUIElements* lists = nullptr;
  std::vector<engine::GameObject*> tiles;
};

TEST_F(StoreListsTest, TheSpecialOfferGridScrollsFromFourShownTilesOnAndOnlyWhileThePanelShows) {
  struct Case {
    int shown;
    bool scrolls;
  };
  panel->SetActive(true);
  // The order matters: 3 and 4 sit on either side of the limit, and the single tile comes after
  // five, so the last case shows that scrolling is switched off again and not merely left off.
  for (const Case& c : {Case{0, false}, Case{3, false}, Case{4, true}, Case{5, true}, Case{1, false}}) {
    SCOPED_TRACE(c.shown);
    for (int i = 0; i < 5; ++i) tiles[i]->SetActive(i < c.shown);
    lists->SetGrid();
    EXPECT_EQ(lists->specialOfferScrollRect->enabled(), c.scrolls);
  }
  auto* grid = lists->gridSpecialOfferPack->GetComponent<engine::ui::RectTransform>();
  // The grid started at (120, 40), so zeros here come from SetGrid.
  EXPECT_EQ(grid->anchoredPosition().x, 0.0f);
  EXPECT_EQ(grid->anchoredPosition().y, 0.0f);

  // A hidden panel is left as it is (the grant asks after every purchase).
  for (auto* tile : tiles) tile->SetActive(true);
  panel->SetActive(false);
  // All five tiles show, which would switch scrolling on, while the one-tile case left it off. It
  // can only stay off if the call passes over the hidden panel.
  store::slots::SetGrid();
  EXPECT_FALSE(lists->specialOfferScrollRect->enabled());
}

TEST_F(StoreListsTest, APayingPlayerSeesTheFirstTwoPacksTheVariantShows) {
  struct Case {
    TypeOfPayer payer;
    int variant;
    bool first, second;
  };
  // Go by the expected columns, not the enum names: for a payer, case_Only_1_D hides the first
  // pack, case_1_3_D hides the first two, and both case_none and the unlisted value 7 hide
  // neither.
  const Case cases[] = {
      {TypeOfPayer::Payer, static_cast<int>(IAPType::case_Only_1_D), false, true},
      {TypeOfPayer::Payer, static_cast<int>(IAPType::case_1_3_D), false, false},
      {TypeOfPayer::Payer, static_cast<int>(IAPType::case_none), true, true},
      {TypeOfPayer::Payer, 7, true, true},
      // The variant changes nothing for a player who is not a payer.
      {TypeOfPayer::NonPayer, static_cast<int>(IAPType::case_1_3_D), true, true},
      {TypeOfPayer::OfferConvertedPayer, static_cast<int>(IAPType::case_1_3_D), true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.payer)) + " variant " + std::to_string(c.variant));
    // Shows all the packs again before each case, since a pack hidden by one variant would
    // otherwise still be hidden in the next.
    for (auto* list : {&lists->coinElements, &lists->gemElements})
      for (IAPElement& e : *list) e.element->SetActive(true);
    controller->typeOfPayer = c.payer;
    store::slots::ReArrangeIAPStack(c.variant);
    // Both currencies must follow the same variant, and the third pack stays visible in all the
    // cases.
    for (auto* list : {&lists->coinElements, &lists->gemElements}) {
      EXPECT_EQ(Shown((*list)[0].element), c.first);
      EXPECT_EQ(Shown((*list)[1].element), c.second);
      EXPECT_TRUE(Shown((*list)[2].element));
    }
  }
}

TEST_F(StoreListsTest, TheRemoteRecordSwitchesTheStruckPricesAndTags) {
  // A tag text of "old" means the setter must leave the text alone. The other texts must be
  // written even when the tag itself ends up hidden.
  struct Case {
    const char* name;
    const char* record;
    bool coinStrike, gemStrike;
    const char *coinTag, *gemTag;
    bool coinTagShown, gemTagShown;
  };
  // The first case turns both strike switches on under a disabled feature, so enableFeature has to
  // win. The other two cover the sign of the percentage: 25 and 40 show their tag, while 0 and -5
  // write the text but keep the tag hidden.
  const Case cases[] = {
      {"everything off", R"({"enableFeature":false,"coinsStrikeOutEnable":true,"gemsStrikeOutEnable":true})", false,
       false, "old", "old", false, false},
      {"coin strikes, gem tags",
       R"({"enableFeature":true,"coinsStrikeOutEnable":true,"gemsStrikeOutEnable":false,
           "coinsExtraPercent":0,"gemsExtraPercent":25})",
       true, false, "0% Extra", "25% Extra", false, true},
      {"gem strikes, coin tags",
       R"({"enableFeature":true,"coinsStrikeOutEnable":false,"gemsStrikeOutEnable":true,
           "coinsExtraPercent":40,"gemsExtraPercent":-5})",
       false, true, "40% Extra", "-5% Extra", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts the marker text back, so that a text written by the case before cannot pass for this
    // one's result.
    for (auto& tag : lists->coinPack25PercentTag) tag->set_text("old");
    for (auto& tag : lists->gemPack25PercentTag) tag->set_text("old");
    Record(c.record);
    lists->setStrikePrice();
    lists->SetPercentOffTag();
    // Labels 0 to 6 are the coin packs', 7 and above the gem packs'.
    EXPECT_EQ(Shown(lists->strikePriceLabel[6]), c.coinStrike);
    // Labels 6 and 7 are neighbours on either side of the split between coins and gems, so an
    // index that is off by one shows up here. Labels 0 and 13 are the two ends.
    EXPECT_EQ(Shown(lists->strikePriceLabel[7]), c.gemStrike);
    EXPECT_EQ(Shown(lists->strikePriceLabel[0]), c.coinStrike);
    EXPECT_EQ(Shown(lists->strikePriceLabel[13]), c.gemStrike);
    EXPECT_EQ(lists->coinPack25PercentTag[3]->text(), c.coinTag);
    EXPECT_EQ(lists->gemPack25PercentTag[3]->text(), c.gemTag);
    // With the feature off only the tag text is checked; the shown columns of that case are not
    // used.
    if (std::string(c.coinTag) != "old") {
      EXPECT_EQ(Shown(lists->coinPack25PercentTag[3]), c.coinTagShown);
      EXPECT_EQ(Shown(lists->gemPack25PercentTag[3]), c.gemTagShown);
    }
  }
}

TEST_F(StoreListsTest, PopularTagsGoOnThePacksTheRecordNamesAndOnlyEverSwitchOn) {
  const PopularTagLookup known = Lookup();
  ASSERT_FALSE(known.coin.empty());
  // The known gem product stands only in the second entry, and the first entry's gem is unknown.
  // If the second entry were read too, the label of gem pack 4 would light up and the loop below
  // would fail.
  Record(R"({"enableFeature":true,"popularTagSKUIdData":[{"gemsSKUId":["unknown.pack"],"coinsSKUId":[")" + known.coin +
         R"("]},{"gemsSKUId":[")" + known.gem + R"("],"coinsSKUId":[]}]})");
  lists->SetPopularTag();
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(Shown(lists->coinElements[i].popularLabel), static_cast<int>(i) == known.coinIndex) << i;
    // Only the first entry is read, and an unknown product changes nothing.
    EXPECT_FALSE(Shown(lists->gemElements[i].popularLabel)) << i;
  }
  // A disabled feature with empty lists still leaves the coin label lit: the setter adds popular
  // labels and does not take them away.
  Record(R"({"enableFeature":false,"popularTagSKUIdData":[{"gemsSKUId":[],"coinsSKUId":[]}]})");
  lists->SetPopularTag();
  EXPECT_TRUE(Shown(lists->coinElements[known.coinIndex].popularLabel));
}

TEST_F(StoreListsTest, ThePanelHandsItsPriceLabelsToTheControllerWhichWritesTheStoresPrices) {
  engine().SetService<contracts::Offers>(std::make_shared<StarterPhase>());
  controller->facade.currencyCode = [](const std::string&) { return std::string("USD"); };
  // The struck price is the real price raised by this percentage: 1.99 * 1.5 = 2.985, which the
  // label shows without rounding to cents.
  Record(R"({"enableFeature":true,"coinsStrikeOutEnable":true,"coinsStrikeOutPercent":50})");
  // The store has priced the starter coin pack before the panel first opens.
  controller->localizedPriceValue[14] = "$1.99";
  // The text goes on the price label as it is, while this number is what the struck price is
  // worked out from, so both are set for one entry. Entry 14 belongs to the third coin pack, label
  // 2.
  controller->localizedPrice[14] = 1.99;
  // Descending order makes both layout groups start from the lower right corner, as checked below.
  lists->isAscendingOrder = false;

  panel->SetActive(true);
  Step();
  EXPECT_EQ(lists->priceLabel[2]->text(), "$1.99");
  EXPECT_EQ(lists->strikePriceLabel[2]->text(), "$2.985");
  EXPECT_EQ(lists->priceLabel[3]->text(), "old") << "an entry still \"null\" leaves its label";
  EXPECT_TRUE(Shown(lists->strikePriceLabel[2]));
  EXPECT_EQ(lists->coinsLayoutGroup->startCorner(), engine::ui::GridLayoutGroup::Corner::LowerRight);
  EXPECT_EQ(lists->gemsLayoutGroup->startCorner(), engine::ui::GridLayoutGroup::Corner::LowerRight);

  // A later localisation writes the same labels.
  controller->localizedPriceValue[15] = "$4.99";
  controller->localizedPrice[15] = 4.99;
  // The panel is not reopened here, so the controller must still hold the labels it was given at
  // opening. Entry 15 is the third gem pack's, label 7 + 2 = 9.
  controller->LocalizePrices();
  EXPECT_EQ(lists->priceLabel[9]->text(), "$4.99");
}

TEST_F(StoreListsTest, TheStoreAnswersFromThePanelWhileItExists) {
  // The service is given no panel, so it has to find the one in the scene by itself.
  store::StoreService service;
  EXPECT_TRUE(service.hasIAPMenuUIElements());
  lists->offerStackList.emplace_back(tiles[0]);
  EXPECT_EQ(service.offerStackList().size(), 1u);
  EXPECT_EQ(service.offerStackList()[0].get(), tiles[0]);

  engine::Destroy(panel);
  // Lets a frame pass after Destroy before asking again. From here on the fixture's panel, lists
  // and tiles pointers must not be used.
  Step();
  EXPECT_FALSE(service.hasIAPMenuUIElements());
  EXPECT_TRUE(service.offerStackList().empty());
  // Neither call has a result to check; the test asks only that they return when there is no
  // panel.
  service.SetGrid();
  service.ReArrangeIAPStack(1);
}

}  // namespace
