// The festival's purchases in the running program against the local back end
// and the platform store's purchase sheet: the pass bought through the
// program's store reaches the festival's one serving object and counts only
// with its validated purchase; a booster pack of the festival's reward table
// and a catalogue pack of festival boosters (paid through the reward model)
// reach the festival's counters once each, which the store sells because the
// festival counts boosters.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "contracts/Store.h"
#include "contracts/events/Festival.h"
#include "core/net/LLServerDateTime.h"
#include "core/registry/DependencyResolver.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/system/Application.h"
#include "engine/text/DateTime.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/UiDriver.h"
#include "events/festival/FestivalConfig.h"
#include "events/festival/FestivalProgress.h"
#include "events/festival/FestivalPurchases.h"
#include "events/festival/FestivalRecords.h"
#include "events/festival/popups/FestivalPopupViews.h"
#include "events/festival/ui/FestivalBoosterTab.h"
#include "events/festival/ui/RvfUiManager.h"
#include "platform/store/StoreClient.h"
#include "program/ProgramWithBackend.h"
#include "program/ReadableScreens.h"
#include "services/store/catalogue/IAPDataServices.h"
#include "services/store/catalogue/IAPDependency.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/purchasing/Purchaser.h"
#include "services/store/purchasing/PurchasingKeys.h"
#include "state/global/Global.h"
#include "support/StreetShots.h"

namespace {

using events::festival::FestivalProgress;
using events::festival::FestivalPurchases;
using programtest::kFrame;
namespace fui = Corvane::Tarvello::RuvaneFestival::Ui;

// Fixture for purchases that pass through the program's store to an answered sheet. Each test
// first waits in ReachTheStore; purchases then go through Purchase or the tab's own Buy button,
// and the results are read from the festival's counters and flags. The store's state and the
// server clock are global, so they are reset around each test.
class FestivalStoreWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  // With this store script a purchase stops at a waiting sheet until a test calls Answer, so one
  // run can cancel, fail and buy in turn.
  FestivalStoreWiringTest()
      : ProgramWithBackendTest("festival-store-wiring", "FestivalStoreWiring#1",
                               {{platform::store::kScriptVariable, "init=ok;buy=sheet"}}) {}
  // The store is reset and its packaged data served before the base set-up; the player's state is
  // written after it.
  void SetUp() override {
    platform::store::ResetForTests();
    ServePackagedStore();
    ProgramWithBackendTest::SetUp();
    programtest::ReturningPastaPlayer(2, 3, 6);
    Global::set_IsDemoLevelCompleted(true);
  }
  // The program is taken down first, then the store and clock it was using are reset. Two tests
  // set the server date, and without the reset it would carry over into the next test.
  void TearDown() override {
    ProgramWithBackendTest::TearDown();
    platform::store::ResetForTests();
    LLUtilities::ServerDateTime::ResetForTests();
  }
  // Returns void because the ASSERT macros can only stand in functions that return nothing.
  void ReachTheStore() {
    ASSERT_TRUE(ReachTheMenus());
    ASSERT_TRUE(StepUntil(
        [] {
          // The purchaser may not exist in the first frames, hence the null check. One product
          // reported as Available serves as the sign that the store has started; no test here buys
          // this product.
          store::Purchaser* p = store::Purchaser::Instance();
          return p && p->GetProductStatusBySkuId("starter_coin_pack1") == store::ProductStatus::Available;
        },
        600, kFrame, true))
        << "the store did not start";
  }
  // One purchase through the program's store, the sheet answered; true when
  // the purchase road recorded it as granted.
  bool Purchase(const std::string& sku, platform::store::SheetAnswer answer) {
    // The record of granted transactions is compared as text before and after: any change counts
    // as a grant. False therefore means either that no sheet came up within 300 steps or that the
    // record stayed the same.
    const std::string before = store::kPurchasingKeys["IAPGrantedTransactions"].GetString();
    store::Purchaser::Instance()->BuyConsumable(sku, "others");
    // The answer must wait for the sheet, since there is nothing to answer before it is up.
    if (!StepUntil([] { return platform::store::Waiting().has_value(); }, 300, kFrame, true)) return false;
    platform::store::Answer(answer);
    // The condition is never true, so all 240 steps run. Cancel and Fail leave no change to wait
    // for, so a fixed stretch is given to every answer alike.
    StepUntil([] { return false; }, 240, kFrame, true);
    return store::kPurchasingKeys["IAPGrantedTransactions"].GetString() != before;
  }
  static contracts::Festival& Festival() { return contracts::Get<contracts::Festival>(); }
  // The key is held for one step and then released, so that a second call counts as a new press;
  // the ten steps after it let the screen react.
  void PressBack() {
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    StepUntil([] { return false; }, 1, kFrame, true);
    engine::InputFeed::KeyUp(engine::KeyCode::Escape);
    StepUntil([] { return false; }, 10, kFrame, true);
  }
};

TEST_F(FestivalStoreWiringTest, ThePassBoughtThroughTheProgramsStoreReachesTheFestival) {
  ReachTheStore();
  ASSERT_NE(FestivalPurchases::Instance(), nullptr) << "the festival did not join the run";
  // The payer is looked up by the product's id, and the name check proves that the festival, not
  // another payer, claims the pass.
  const auto payer = store::InAppPurchaseScript::Instance()->PayerOf("battle_pass_purchase");
  ASSERT_TRUE(payer);
  EXPECT_EQ(store::InAppPurchaseScript::NameOf(*payer), "festival pass");

  // The refused answers come before Buy because the pass is a flag: once it is set, a grant
  // wrongly made by Cancel or Fail could no longer be seen.
  EXPECT_FALSE(Purchase("battle_pass_purchase", platform::store::SheetAnswer::Cancel));
  EXPECT_FALSE(Purchase("battle_pass_purchase", platform::store::SheetAnswer::Fail));
  // Both the contract's answer and the progress data behind the festival are checked, so a grant
  // that reached just one of them would show.
  EXPECT_FALSE(Festival().IsGoldenKeyPurchased());
  EXPECT_FALSE(FestivalProgress::GameData().isGoldenKeyPurchased);

  EXPECT_TRUE(Purchase("battle_pass_purchase", platform::store::SheetAnswer::Buy));
  EXPECT_TRUE(Festival().IsGoldenKeyPurchased());
  EXPECT_TRUE(contracts::Get<contracts::Store>().HasValidatedPurchase("battle_pass_purchase"));
}

TEST_F(FestivalStoreWiringTest, FestivalBoostersBoughtInTheStoreReachTheFestivalsCountersOnce) {
  ReachTheStore();
  ASSERT_TRUE(Festival().BoostersCounted());
  // The reward table's pack, as the festival's downloaded table lists it.
  FestivalPurchases::Instance()->SetRewardTable([] {
    // The two amounts differ on purpose: 4 and 6 would expose boosters credited to the wrong
    // counter, which equal amounts would hide.
    events::festival::RvfPhaseRewardData table;
    events::festival::RvfSkuContent pack;
    pack.skuName = "10_boosters_pack";
    pack.values.resize(2);
    pack.values[0].rewardType = contracts::RewardDataType::NoBurn;
    pack.values[0].value = 4;
    pack.values[1].rewardType = contracts::RewardDataType::JukeBox;
    pack.values[1].value = 6;
    table.skuData.skuContents.push_back(pack);
    return std::optional(table);
  });
  // The checks are on exact differences from these starting counts, so a pack paid twice fails
  // too: it would add 8 and 12 instead of 4 and 6.
  const int noBurn = FestivalProgress::NoBurnRemainingUse();
  const int jukebox = FestivalProgress::JukeBoxRemainingUse();
  EXPECT_TRUE(Purchase("10_boosters_pack", platform::store::SheetAnswer::Buy));
  EXPECT_EQ(FestivalProgress::NoBurnRemainingUse(), noBurn + 4);
  EXPECT_EQ(FestivalProgress::JukeBoxRemainingUse(), jukebox + 6);

  // The catalogue's pack of boosters pays through the reward model, whose
  // booster rewards were logged as not paid while nothing counted them.
  const std::string combo = "com.corvane.tarvello.combo_pack_5";
  const store::catalogue::BundleData* bundle =
      store::catalogue::IAPDependency::IAPDataHandler()->bundleData()->GetBundleData(combo);
  ASSERT_NE(bundle, nullptr);
  // The amounts are summed because a reward list can name the same booster in more than one entry;
  // rewards of other types are left out.
  int listedNoBurn = 0;
  int listedJukebox = 0;
  for (const contracts::RewardsData& r : contracts::Get<contracts::Rewards>().GetRewardData(bundle->rewardId)) {
    if (r.rewardType == contracts::RewardDataType::NoBurn) listedNoBurn += r.rewardValue;
    if (r.rewardType == contracts::RewardDataType::JukeBox) listedJukebox += r.rewardValue;
  }
  // If both sums were 0, the equalities below would hold even with nothing paid.
  ASSERT_GT(listedNoBurn + listedJukebox, 0) << "the catalogue's pack lists no boosters";
  // Read again, since the first pack has already moved the counters by 4 and 6.
  const int noBurnBefore = FestivalProgress::NoBurnRemainingUse();
  const int jukeboxBefore = FestivalProgress::JukeBoxRemainingUse();
  EXPECT_TRUE(Purchase(combo, platform::store::SheetAnswer::Buy));
  EXPECT_EQ(FestivalProgress::NoBurnRemainingUse(), noBurnBefore + listedNoBurn);
  EXPECT_EQ(FestivalProgress::JukeBoxRemainingUse(), jukeboxBefore + listedJukebox);
  EXPECT_FALSE(Festival().IsGoldenKeyPurchased()) << "a pack is not the pass";
}

// The store's festival booster tab as a player meets it while the festival
// runs: the tab button on the store's panel opens the five packs with the
// boosters the festival's table lists and the store's prices; a pack's Buy
// goes through the purchase sheet, where Cancel and Fail pay nothing and
// Buy pays the pack once. The back key closes the tab, then the store.
// The pass popup's Buy button tells the price the store asks for the pass,
// in the store's own words for it.
TEST_F(FestivalStoreWiringTest, ThePassPopupShowsTheStoresPriceOverItsBuyButton) {
  ReachTheStore();
  const auto handler = std::dynamic_pointer_cast<events::festival::RvfFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::RvfFirebaseDataHandler>());
  // The cast gives null when the resolved handler is of another type, so it is checked before use.
  ASSERT_NE(handler, nullptr);
  // The record, the network state and the server date are all in place before onServerTimeFetched
  // is called, and the Running check confirms that together they started the event.
  handler->ReceiveRemoteData(R"({"enableFeature":true,"unlockAtXpLevel":1})");
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  LLUtilities::ServerDateTime::SetServerTime(engine::DateTime(2024, 3, 1));
  Festival().onServerTimeFetched();
  ASSERT_EQ(Festival().eventState(), contracts::FestivalEventState::Running);

  fui::RvfUiManager& views = fui::RvfDependencies::RvfUiManager();
  views.OpenGoldenKeyPurchaseScreenPopup();
  StepUntil([] { return false; }, 3, kFrame, true);
  auto* pass = views.ViewAs<fui::GoldenKeyPurchase>(fui::FestivalViewSlot::goldenKeyPurchase);
  ASSERT_TRUE(pass && pass->IsOpen());
  // The expected text is taken from the store, not written out here, so its currency format always
  // matches. The search for 9.99 makes sure that an empty or placeholder text on both sides cannot
  // pass as equal.
  const std::string asked = store::Purchaser::Instance()->GetLocalizedIapStringValue("battle_pass_purchase");
  ASSERT_NE(asked.find("9.99"), std::string::npos) << "the store prices the pass at " << asked;
  engine::ui::Text* price = pass->priceText.get();
  ASSERT_NE(price, nullptr);
  EXPECT_TRUE(price->gameObject()->activeInHierarchy()) << "the Buy button shows no price";
  EXPECT_EQ(price->text(), asked);
  streetshots::Shots shots("festival-pass-price-shots");
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{600, 800}}) {
    engine::Screen::SetSize(width, height);
    StepUntil([] { return false; }, 3, kFrame, true);
    EXPECT_GT(shots.Shoot("festival_pass_popup-" + std::to_string(width) + "x" + std::to_string(height)).width(), 0);
  }
  // The window size is global, so the usual one is put back.
  engine::Screen::SetSize(1280, 720);
}

TEST_F(FestivalStoreWiringTest, TheStoresFestivalBoosterTabSellsItsPacksThroughThePurchaseSheet) {
  ReachTheStore();
  const auto handler = std::dynamic_pointer_cast<events::festival::RvfFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::RvfFirebaseDataHandler>());
  ASSERT_NE(handler, nullptr);
  // Served to this player of level 6 (the authored record opens at level 10).
  handler->ReceiveRemoteData(R"({"enableFeature":true,"unlockAtXpLevel":1})");
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  LLUtilities::ServerDateTime::SetServerTime(engine::DateTime(2024, 3, 1));
  Festival().onServerTimeFetched();
  ASSERT_EQ(Festival().eventState(), contracts::FestivalEventState::Running);
  // Set before the store menu opens, so the table is in place when the tab shows its amounts.
  FestivalPurchases::Instance()->SetRewardTable([] {
    events::festival::RvfPhaseRewardData table;
    events::festival::RvfSkuContent pack;
    pack.skuName = "10_boosters_pack";
    pack.values.resize(2);
    pack.values[0].rewardType = contracts::RewardDataType::NoBurn;
    pack.values[0].value = 4;
    pack.values[1].rewardType = contracts::RewardDataType::JukeBox;
    pack.values[1].value = 6;
    table.skuData.skuContents.push_back(pack);
    return std::optional(table);
  });

  MenuSystem::instance()->changeState(StateID::StoreMenuState, true);
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("BoosterTabButton"); }, 120, kFrame, true))
      << "the store shows no festival booster tab while the festival runs";
  auto* tab = engine::FindObjectOfType<fui::FestivalBoosterTab>();
  ASSERT_NE(tab, nullptr);
  ASSERT_TRUE(engine::ui::UiDriver::Tap("BoosterTabButton"));
  StepUntil([] { return false; }, 10, kFrame, true);
  ASSERT_TRUE(tab->IsTabOpen());
  // The pack is taken by position, and the product id check below stops the test if the order of
  // packs changes.
  const fui::FestivalBoosterTab::Pack& ten = tab->packs[2];
  ASSERT_EQ(ten.productId, "10_boosters_pack");
  EXPECT_EQ(ten.noBurnBoosterTxt->text(), "x4");
  EXPECT_EQ(ten.jukeBoxTxt->text(), "x6");
  EXPECT_FALSE(ten.priceTxt->text().empty()) << "the pack shows no price";
  streetshots::Shots shots("festival-booster-tab-shots");
  for (const auto& [width, height] :
       {std::pair{1280, 720}, std::pair{600, 800}, std::pair{800, 600}, std::pair{700, 320}}) {
    const std::string shape = std::to_string(width) + "x" + std::to_string(height);
    engine::Screen::SetSize(width, height);
    StepUntil([] { return false; }, 3, kFrame, true);
    EXPECT_GT(shots.Shoot("festival_booster_tab-" + shape).width(), 0);
    // The packs' words and amounts read at 12 pixels or more on each window.
    std::string small;
    // The list covers the whole screen, so each text's parents are walked upwards and just those
    // under the tab are kept.
    for (const readable::ShownText& t : readable::ShownTexts()) {
      bool onTheTab = false;
      for (const engine::GameObject* go = t.text->gameObject(); go && !onTheTab; go = go->parentObject())
        onTheTab = go == tab->gameObject();
      // A quarter pixel of slack absorbs rounding: against a limit of 12, a text at 11.8 passes
      // and one at 11.7 is listed. Texts measured at 0 are skipped.
      if (onTheTab && t.pixels > 0 && t.pixels < readable::kSmallestReadablePixels - 0.25f)
        small += "\n  " + readable::PathOf(t.text->gameObject()) + " at " + std::to_string(t.pixels) + " px: '" +
                 t.text->text() + "'";
    }
    EXPECT_TRUE(small.empty()) << "texts under 12 pixels at " << shape << ":" << small;
    // The tab's title, its row of cards and its close cross stand apart.
    engine::GameObject* menu = tab->boosterMenuObj.get();
    ASSERT_NE(menu, nullptr);
    // Measured inside the loop because the layout follows the window's size.
    const std::pair<const char*, std::optional<engine::Rect>> parts[] = {
        {"title", engine::ui::ScreenRectOf(menu->transform()->Find("Title")->gameObject())},
        {"cards", engine::ui::ScreenRectOf(menu->transform()->Find("CardView")->gameObject())},
        {"cross", engine::ui::ScreenRectOf(menu->transform()->Find("CloseButton")->gameObject())},
    };
    // Starting b after a compares each pair once: title with cards, title with cross, cards with
    // cross.
    for (size_t a = 0; a < std::size(parts); ++a)
      for (size_t b = a + 1; b < std::size(parts); ++b) {
        ASSERT_TRUE(parts[a].second && parts[b].second) << shape;
        EXPECT_FALSE(parts[a].second->Overlaps(*parts[b].second))
            << "the tab's " << parts[a].first << " and " << parts[b].first << " overlap at " << shape;
      }
  }
  engine::Screen::SetSize(1280, 720);
  StepUntil([] { return false; }, 3, kFrame, true);

  // Read once, before all three answers: Buy comes last, so anything paid by Cancel or Fail shows
  // against the same starting counts.
  const int noBurn = FestivalProgress::NoBurnRemainingUse();
  const int jukebox = FestivalProgress::JukeBoxRemainingUse();
  for (const platform::store::SheetAnswer answer :
       {platform::store::SheetAnswer::Cancel, platform::store::SheetAnswer::Fail, platform::store::SheetAnswer::Buy}) {
    SCOPED_TRACE(static_cast<int>(answer));
    // The pack's name in the path tells its Buy button from those of the other packs.
    ASSERT_TRUE(engine::ui::UiDriver::Tap("Pack_10_boosters_pack/BuyButton"));
    ASSERT_TRUE(StepUntil([] { return platform::store::Waiting().has_value(); }, 300, kFrame, true))
        << "Buy asked no purchase sheet";
    platform::store::Answer(answer);
    StepUntil([] { return false; }, 240, kFrame, true);
    const bool paid = answer == platform::store::SheetAnswer::Buy;
    EXPECT_EQ(FestivalProgress::NoBurnRemainingUse(), noBurn + (paid ? 4 : 0));
    EXPECT_EQ(FestivalProgress::JukeBoxRemainingUse(), jukebox + (paid ? 6 : 0));
    // A failed purchase's notice lies over the tab: the back key closes the
    // notice and leaves the tab open.
    MainMenuState* menu = MainMenuState::instance();
    // The notice is dismissed before the next round, so it does not lie over the Buy button tapped
    // there.
    if (menu && engine::ShownInHierarchy(menu->notificationPopUp.get())) {
      PressBack();
      EXPECT_FALSE(engine::ShownInHierarchy(menu->notificationPopUp.get()));
      EXPECT_TRUE(tab->IsTabOpen()) << "the press that closed the notice closed the tab";
    }
  }

  // Each press should close one layer: the first shuts the tab with the store still on screen, the
  // second leaves the store.
  PressBack();
  EXPECT_FALSE(tab->IsTabOpen()) << "the back key left the tab open";
  EXPECT_EQ(programtest::Screen(), StateID::StoreMenuState) << "the press that closed the tab left the store";
  PressBack();
  EXPECT_TRUE(StepUntil([] { return programtest::Screen() != StateID::StoreMenuState; }, 120, kFrame, true))
      << "the back key does not close the store after the tab";
}

}  // namespace
