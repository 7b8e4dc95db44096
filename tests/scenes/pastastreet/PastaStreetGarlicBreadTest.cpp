// The pasta street's garlic bread in a headless run of a level: the scene is
// built, the level starts, the raw garlic bread is tapped through the touch
// router, the oven bakes it at the time of the upgrade catalogue, and a piece
// dragged to the customer who ordered garlic bread is served and billed; the
// emptied tray is baked again by the next tap.

#include <string>
#include <vector>

#include "PastaStreetTestSupport.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Screen.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/customers/handler/CustomerDetail.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "state/global/Global.h"

namespace pastastreettest {
namespace {

class PastaStreetGarlicBreadTest : public PastaStreetTest {
 protected:
  void ResetStatics() override {
    PastaStreetTest::ResetStatics();
    PotatoWedgesManager::ResetForTests();
  }

  int ShownPieces() const {
    int n = 0;
    for (GameObject* piece : street.garlicBreadPieces) n += piece->activeSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(PastaStreetGarlicBreadTest, TheGarlicBreadIsBakedAndServedToTheCustomerWhoOrderedIt) {
  // The catalogue's oven at level 0: two trays, 8 s; a garlic bread earns 6.
  // A second customer, much later, keeps the level going after the first.
  WriteLevel(25, 150, 100, {"0,1,90,0,7", "1,1,90,100,0"});
  engine::LogCapture log;
  Build();
  ASSERT_NE(street.garlicBread, nullptr);
  EXPECT_EQ(street.garlicBread->gameObject(), street.garlicBreadMachine);
  PlayUntilStarted();
  ASSERT_TRUE(WaitForCustomer(0));
  ASSERT_TRUE(Global::isAppetizerUnlocked()) << "level 25 has garlic bread";
  ASSERT_EQ(PotatoWedgesManager::instance(), street.garlicBread);
  GameObject* button = street.kitchen->appetizerRaw[0].get();
  ASSERT_TRUE(button->activeSelf());

  touch.Tap("Appetizer_Raw");
  EXPECT_FALSE(ColliderOn(button)) << "the oven bakes; the button waits";
  EXPECT_TRUE(street.garlicBread->closedDoor->activeSelf());
  EXPECT_TRUE(street.garlicBread->redLight->activeSelf());
  EXPECT_TRUE(street.garlicBread->rawAppetizer[1]->activeSelf());
  const float tapped = engine::Time::time();

  ASSERT_TRUE(PlayUntil([&] { return ShownPieces() > 0; }, 200));
  EXPECT_NEAR(engine::Time::time() - tapped, 8.35f, 0.2f);
  EXPECT_EQ(ShownPieces(), 2);
  EXPECT_TRUE(ColliderOn(button));
  EXPECT_TRUE(street.garlicBread->openedDoor->activeSelf());
  GameObject* piece = street.garlicBreadPieces[0];
  auto* record = piece->GetComponent<ProductDetails>();
  EXPECT_EQ(record->ID, Products::Appetizer);
  EXPECT_EQ(record->price, 6);
  EXPECT_EQ(record->XP, Products::AppetizerXP);

  // Carry the first piece to the customer.
  GameObject* customer = CharacterOf(0);
  ASSERT_NE(customer, nullptr);
  touch.Down("AppetizerPiece0");
  ASSERT_TRUE(street.kitchen->selectedObject) << "the piece is in the hand";
  touch.DragToWorld(FingerFor(customer->transform()->position()));
  touch.Hold(2);
  touch.Up();

  CustomerDetail* bill = street.customerHandler->customerDetails[0].get();
  EXPECT_TRUE(bill->isServed);
  EXPECT_EQ(bill->billAmount, 6);
  EXPECT_EQ(Global::totalNoOfGarlicBreadServed(), 1);
  EXPECT_EQ(Global::noOfGarlicBreadServedInALevel, 1);
  EXPECT_FALSE(piece->activeSelf()) << "the tray is empty again";
  EXPECT_TRUE(street.garlicBreadPieces[1]->activeSelf());
  EXPECT_TRUE(piece->transform()->parent()->GetComponent<engine::SpriteRenderer>()->enabled());

  // The next tap bakes the empty tray; the waiting piece keeps its record.
  ASSERT_TRUE(GameManager::canGoInside) << "the level goes on for its second customer";
  touch.Tap("Appetizer_Raw");
  EXPECT_FALSE(ColliderOn(button));
  ASSERT_TRUE(PlayUntil([&] { return piece->activeSelf(); }, 200));
  EXPECT_EQ(record->ID, Products::Appetizer);
  EXPECT_EQ(street.garlicBreadPieces[1]->GetComponent<ProductDetails>()->ID, Products::Appetizer);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

}  // namespace
}  // namespace pastastreettest
