// The HUD's "Best Deal" button (the persistent starter pack) in the running
// program against the local back end and the platform store's stand-in: its
// tap opens the three packs while the sale runs, and once the player has paid
// for another offer (the older starter pack, through the store's sheet) the
// sale is over for them and the button goes, rather than staying as a tap
// that opens nothing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/menusystem/MenuSystem.h"
#include "content/paths/AwsConstants.h"
#include "contracts/Contract.h"
#include "contracts/Session.h"
#include "contracts/Store.h"
#include "engine/core/GameObject.h"
#include "engine/system/Application.h"
#include "engine/ui/UiDriver.h"
#include "platform/store/StoreClient.h"
#include "program/ProgramWithBackend.h"
#include "services/offers/persistentpack/PersistentStarterPackSystem.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/purchasing/Purchaser.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

using offers::persistentpack::PersistentStarterPackSystem;
using programtest::kFrame;
using programtest::Shown;

constexpr const char* kButton = "PersistentPackOfferButton";
constexpr const char* kPopup = "PersistentPackPopup";

class BestDealAfterPurchaseWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  BestDealAfterPurchaseWiringTest()
      : ProgramWithBackendTest("best-deal-after-purchase", "BestDealAfterPurchase#1",
                               {{platform::store::kScriptVariable, "init=ok;buy=sheet"}}) {}
  void SetUp() override {
    platform::store::ResetForTests();
    ServePackagedStore();
    ProgramWithBackendTest::SetUp();
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Level 2 won: the sale's button may show.
    programtest::ReturningPastaPlayer(2, 3, 6);
    Global::set_IsDemoLevelCompleted(true);
  }
  // The session asks the back end's time service: the sale counts on the
  // server's clock only.
  void BeforeTheProgramStarts() override {
    ::setenv(Corvane::Tarvello::AWS::AwsConstants::kTimeServiceUrlVariable, server_->baseUrl().c_str(), 1);
  }
  void TearDown() override {
    ProgramWithBackendTest::TearDown();
    ::unsetenv(Corvane::Tarvello::AWS::AwsConstants::kTimeServiceUrlVariable);
    platform::store::ResetForTests();
  }

  // The menus reached, the store started and the sale's window counting
  // with its button on the HUD, the popup its first showing opens closed.
  void ReachTheRunningSale() {
    ASSERT_TRUE(ReachTheMenus());
    ASSERT_TRUE(StepUntil(
        [] {
          store::Purchaser* p = store::Purchaser::Instance();
          return p && p->GetProductStatusBySkuId("starter_coin_pack1") == store::ProductStatus::Available;
        },
        600, kFrame, true))
        << "the store did not start";
    ASSERT_TRUE(StepUntil([] { return contracts::Get<contracts::Session>().isServerTimeFetched(); }, 600, kFrame, true))
        << "no server time";
    ASSERT_TRUE(StepUntil(
        [] {
          if (programtest::Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled) return true;
          if (Shown("PlayButton") && !MenuSystem::isBackDisabled) engine::ui::UiDriver::Tap("PlayButton");
          return false;
        },
        900, kFrame, true))
        << "the city map was not reached";
    // The map's delayed entry steps; the Zuze introduction a first visit
    // opens is read and closed.
    StepUntil([] { return false; }, 120, kFrame, true);
    if (Shown("ZuzePopup")) {
      engine::ui::UiDriver::Tap("ZuzePopup/Panel/OkButton");
      StepUntil([] { return false; }, 30, kFrame, true);
    }
    PersistentStarterPackSystem* sale = PersistentStarterPackSystem::Instance();
    ASSERT_NE(sale, nullptr);
    // As the level map asks on every entry.
    sale->CheckPersistentOfferTrigger(0);
    ASSERT_TRUE(StepUntil([&] { return sale->isTimerRunning() && Shown(kButton); }, 600, kFrame, true))
        << "the sale's window did not start";
    StepUntil([] { return Shown(kPopup); }, 120, kFrame, true);
    if (Shown(kPopup)) {
      engine::ui::UiDriver::Tap("PersistentPackCloseButton");
      StepUntil([] { return false; }, 15, kFrame, true);
    }
    ASSERT_FALSE(Shown(kPopup));
  }

  // The older starter pack bought through the store's sheet and paid.
  void BuyTheOlderStarterPack() {
    const int32_t coins = GameManagerWallet::TC();
    store::Purchaser::Instance()->BuyConsumable("starter_coin_pack1", "main_store");
    ASSERT_TRUE(StepUntil([] { return platform::store::Waiting().has_value(); }, 300, kFrame, true));
    platform::store::Answer(platform::store::SheetAnswer::Buy);
    ASSERT_TRUE(StepUntil([&] { return GameManagerWallet::TC() != coins; }, 3000, kFrame, true)) << "never paid";
    // The flight lands and the sale's countdown ticks.
    StepUntil([] { return false; }, 120, kFrame, true);
    ASSERT_EQ(store::InAppPurchaseScript::Instance()->typeOfPayer, contracts::TypeOfPayer::Payer);
  }
};

TEST_F(BestDealAfterPurchaseWiringTest, TheButtonOpensThePacksWhileTheSaleRuns) {
  ReachTheRunningSale();
  ASSERT_TRUE(engine::ui::UiDriver::Tap(kButton));
  StepUntil([] { return Shown(kPopup); }, 30, kFrame, true);
  EXPECT_TRUE(Shown(kPopup)) << "a tap on Best Deal opened nothing";
}

// The Best Deal button stayed on the HUD after the starter pack was bought,
// and its tap opened nothing.
TEST_F(BestDealAfterPurchaseWiringTest, AfterAnotherOfferIsBoughtTheButtonGoesAndStaysGone) {
  ReachTheRunningSale();
  BuyTheOlderStarterPack();
  PersistentStarterPackSystem* sale = PersistentStarterPackSystem::Instance();
  EXPECT_TRUE(sale->savedValues().IsPurchasedPersistentStarterPack);
  EXPECT_FALSE(sale->isTimerRunning());
  EXPECT_FALSE(Shown(kButton)) << "Best Deal still offered to a payer";

  // The level map's next entry asks again; nothing comes back.
  sale->CheckPersistentOfferTrigger(0);
  StepUntil([] { return false; }, 90, kFrame, true);
  EXPECT_FALSE(Shown(kButton)) << "Best Deal came back for a payer";
}

}  // namespace
