// The pasta street played headless with the upgrade catalogue in place of the
// kitchen kit's stand-in tables: the garlic bread the player bought up to
// level 2 is baked and billed at the catalogue's level-2 price. Without an
// answer to the upgrade links the kitchen would price it 0.

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/customers/handler/CustomerDetail.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "scenes/pastastreet/PastaStreetTestSupport.h"
#include "state/global/Global.h"

namespace pastastreettest {
namespace {

class PastaStreetUpgradePriceTest : public PastaStreetTest {
 protected:
  void SetUp() override {
    PastaStreetTest::SetUp();
    // Only the catalogue answers from here on.
    engine().RemoveService<contracts::UpgradeCatalogue>();
    upgrades.reset();
  }
  void ResetStatics() override {
    PastaStreetTest::ResetStatics();
    PotatoWedgesManager::ResetForTests();
    UpgradeManager::ResetForTests();
  }
  // The catalogue as the program loads it, with the bought levels saved.
  void InstallCatalogue() {
    ASSERT_TRUE(UpgradeManager::LoadGameData());
    GameObject* holder = GameObject::Create("UpgradeManager");
    engine::DontDestroyOnLoad(holder);
    holder->AddComponent<UpgradeManager>();
  }
};

TEST_F(PastaStreetUpgradePriceTest, AServedGarlicBreadIsPaidItsCataloguePriceAtTheBoughtLevel) {
  // Garlic bread (product 1) bought up to level 2: 8 coins (6 at level 0).
  engine::PlayerPrefs::SetString(UpgradeManager::LevelKey(UpgradeManager::KitchenKind::Product, 0, 1),
                                 Global::ScrambledText(2));
  InstallCatalogue();
  WriteLevel(25, 150, 100, {"0,1,90,0,7", "1,1,90,100,0"});
  engine::LogCapture log;
  Build();
  PlayUntilStarted();
  ASSERT_TRUE(WaitForCustomer(0));
  ASSERT_TRUE(Global::isAppetizerUnlocked()) << "level 25 has garlic bread";

  touch.Tap("Appetizer_Raw");
  ASSERT_TRUE(PlayUntil([&] { return street.garlicBreadPieces[0]->activeSelf(); }, 200)) << "the oven bakes";
  EXPECT_EQ(street.garlicBreadPieces[0]->GetComponent<ProductDetails>()->price, 8);

  GameObject* customer = CharacterOf(0);
  ASSERT_NE(customer, nullptr);
  touch.Down("AppetizerPiece0");
  ASSERT_TRUE(street.kitchen->selectedObject) << "the piece is in the hand";
  touch.DragToWorld(FingerFor(customer->transform()->position()));
  touch.Hold(2);
  touch.Up();

  CustomerDetail* bill = street.customerHandler->customerDetails[0].get();
  EXPECT_TRUE(bill->isServed);
  EXPECT_EQ(bill->billAmount, 8);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

}  // namespace
}  // namespace pastastreettest
