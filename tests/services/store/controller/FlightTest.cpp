// The reward flight of a purchase, through the game's own flight and its
// landing (MoveCollectable asks the store's contract object, which asks the
// controller): the pack is paid before anything flies, the landing pays
// nothing more, and a second purchase while the first is in the air is paid
// on its own.

#include <gtest/gtest.h>

#include "services/store/controller/GrantTestSupport.h"

namespace store_test {
namespace {

// Buys packs through the controller's purchase event and compares the balances right after the
// call with those after the flying pieces have landed. The wallet must change at the first point
// and stay put at the second. The flags isInApp, isCoinHUDAnim and isGoldHUDAnim and the field
// packRequested carry the open purchase between the two, and the landing resets them. The last
// test skips the purchase and calls CoinLerpAnim itself to see which packs may fly.
class FlightTest : public StoreControllerTest {
 protected:
  void SetUp() override {
    // The base must run first, since it fetches the controller that the next lines change.
    StoreControllerTest::SetUp();
    controller->purchaseReceivers.clear();
    // Seven slots whose x equals their index, so a piece or lookup using the wrong slot is
    // noticed.
    controller->coinStartPos = {{0, 0, 0}, {1, -2, 0}, {2, -2, 0}, {3, -2, 0}, {4, -2, 0}, {5, -2, 0}, {6, -2, 0}};
  }
  void Buy(const std::string& sku) { controller->purchaseSucceededEvent(sku, "receipt", false); }
};

TEST_F(FlightTest, TheLandingOfAPaidPackPaysNothingMore) {
  Buy("starter_coin_pack1");
  // Taken with no frame stepped since the purchase, so it holds only what the purchase call itself
  // paid.
  const Balances paid = Now();
  EXPECT_EQ(paid.coins, C(7).coins) << "paid before anything lands";
  EXPECT_EQ(paid.gems, C(7).gems);
  // Without a piece in the air, the checks after the landing would prove nothing.
  ASSERT_FALSE(Flyers().empty());
  EXPECT_TRUE(controller->isInApp);
  EXPECT_TRUE(controller->isCoinHUDAnim);
  // The row also pays 8 gems, but a coin pack animates the coin counter alone.
  EXPECT_FALSE(controller->isGoldHUDAnim);

  FlyAll();
  EXPECT_EQ(Now().coins, paid.coins);
  EXPECT_EQ(Now().gems, paid.gems);
  EXPECT_EQ(Now().totalCoins, paid.totalCoins);
  EXPECT_EQ(Now().xp, paid.xp) << "the landing adds no experience either";
  EXPECT_FALSE(controller->isInApp);
  EXPECT_FALSE(controller->isCoinHUDAnim);
  // Default pays nothing when granted again, which is what keeps a later landing from paying the
  // pack twice.
  EXPECT_EQ(controller->packRequested, PackRequested::Default);
  EXPECT_EQ(menu->menuHudTotalCoins->text(), std::to_string(paid.coins));
}

TEST_F(FlightTest, PurchasesBackToBackAreEachPaidOnce) {
  Buy("starter_coin_pack1");
  Step(2, 0.05f);
  ASSERT_FALSE(Flyers().empty()) << "the first flight is still in the air";
  Buy("offer_gem_pack1");
  Buy("combo_pack_easter_offer");
  // 8001 + 10 + 12002 = 20013 coins, and below 8 + 91 + 12 = 111 gems. The gem pack's few coins
  // and the coin pack's few gems are included, so dropping either shows.
  const int coins = C(7).coins + G(8).coins + 2 * C(5).coins;
  const int gems = C(7).gems + G(8).gems + 2 * C(5).gems;
  EXPECT_EQ(Now().coins, coins);
  EXPECT_EQ(Now().gems, gems);
  FlyAll();
  EXPECT_EQ(Now().coins, coins);
  EXPECT_EQ(Now().gems, gems);
  // The lifetime total must match the wallet too, so no landing may add to it a second time.
  EXPECT_EQ(Now().totalCoins, coins);
  EXPECT_FALSE(controller->isInApp);
}

TEST_F(FlightTest, PiecesFlyFromThePacksSlotToTheHudCounters) {
  // Checked before it is dereferenced below.
  ASSERT_TRUE(controller->coinTargetPos());
  EXPECT_EQ(*controller->coinTargetPos(), menu->menuHudTotalCoins->transform()->position());
  EXPECT_EQ(*controller->goldTargetPos(), menu->menuHudTotalGolds->transform()->position());
  // The contract object must give the same target as the controller, because the landing code goes
  // through the contract.
  EXPECT_EQ(*contracts::Get<contracts::Store>().coinTargetPos(), *controller->coinTargetPos());

  struct Case {
    const char* sku;
    // Pieces follow the kind of pack, not the amounts: offer_coin_pack2 also pays 10 gems but
    // sends one coin piece, while the combo sends one of each.
    size_t pieces;
    bool coins, gems;
  } cases[] = {{"offer_coin_pack2", 1, true, false},
               {"gem_pack6_easter_offer", 1, false, true},
               {"combo_pack_easter_offer", 2, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sku);
    Buy(c.sku);
    EXPECT_EQ(Flyers().size(), c.pieces);
    EXPECT_EQ(controller->isCoinHUDAnim, c.coins);
    EXPECT_EQ(controller->isGoldHUDAnim, c.gems);
    // Lands this case's pieces, so the next count starts with none in the air.
    FlyAll();
  }
  EXPECT_EQ(controller->CoinStartPos(4), (engine::Vector3{4, -2, 0}));
  EXPECT_EQ(controller->CoinStartPos(9), (engine::Vector3{})) << "a slot the screen did not give";
}

TEST_F(FlightTest, WithoutTheMenuHudThePackIsPaidAndNothingWaits) {
  // Both counters must be gone before the purchase, which looks for its flight targets during the
  // call.
  menu->menuHudTotalCoins = nullptr;
  menu->menuHudTotalGolds = nullptr;
  Buy("starter_coin_pack");
  EXPECT_EQ(Now().coins, C(1).coins);
  EXPECT_TRUE(Flyers().empty());
  EXPECT_FALSE(controller->isInApp) << "no landing will come to close it";
  EXPECT_EQ(controller->packRequested, PackRequested::Default);
}

TEST_F(FlightTest, DuringTheMonthlyPitchOfferOnTheMenuOnlyItsOwnPacksFly) {
  // The same menu, now in the scene named as the game's menu scene.
  engine::SceneManager::RegisterScene("MainMenu", [] {});
  engine::SceneManager::LoadScene("MainMenu");
  // The scene change is checked only after a step, and the menu and spawner are then built anew
  // for the loaded scene.
  Step();
  ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "MainMenu");
  {
    engine::ConstructionScope scope;
    menu = engine::GameObject::Create("MainMenu")->AddComponent<MainMenuState>();
    menu->menuHudTotalCoins = engine::GameObject::Create("Coins")->AddComponent<engine::ui::Text>();
    menu->menuHudTotalGolds = engine::GameObject::Create("Gems")->AddComponent<engine::ui::Text>();
  }
  spawner = engine::GameObject::Create("GenerateCollectableCoins")->AddComponent<GenerateCollectableCoins>();
  spawner->AssignDefaultTemplates();
  spawner->inMenuHUDCoinAnimator = Counter("MenuCoinCounter");
  spawner->inMenuHUDGoldAnimator = Counter("MenuGemCounter");
  Step();
  pitch->offerAvailable = true;
  // The fake returns this from IsStarterPackTimerEnded, so together with offerAvailable it puts
  // the controller in the monthly offer.
  pitch->monthlyOffer = true;

  struct Case {
    PackRequested pack;
    bool coins, gems;
    size_t pieces;
  } cases[] = {
      {PackRequested::offer_gem_pack2, false, true, 1},
      {PackRequested::offer_coin_pack1, true, false, 1},
      {PackRequested::starter_coin_pack1, true, false, 0},  // not the monthly offer's
      {PackRequested::offer_gem_pack1, true, true, 1},      // its gems only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.pack));
    // CoinLerpAnim decides by packRequested, so it is set by hand here in place of a purchase.
    controller->packRequested = c.pack;
    // Returns whether anything took off. For offer_gem_pack1 both kinds are asked for and one
    // piece flies, yet the coin flag is still set.
    EXPECT_EQ(controller->CoinLerpAnim(1, 1, 0, c.coins, c.gems), c.pieces > 0);
    EXPECT_EQ(Flyers().size(), c.pieces);
    EXPECT_EQ(controller->isCoinHUDAnim, c.coins) << "set whether or not coins fly";
    EXPECT_EQ(controller->isGoldHUDAnim, c.gems);
    // With nothing in the air no landing would clear isInApp, so it must stay false for
    // starter_coin_pack1.
    EXPECT_EQ(controller->isInApp, c.pieces > 0);
    FlyAll();
  }
}

}  // namespace
}  // namespace store_test
