// The coffee on the pasta street's own scene: the dispensers as the scene
// builds them fill, become the touchable "Main Beverage" under the kitchens'
// pointer ray, and refill after a delivery.

#include "gameplay/appliances/beverage/BeverageFixture.h"
#include "scenes/pastastreet/PastaStreet.h"

namespace beveragetest {
namespace {

class PastaStreetCoffeeTest : public BeverageTest {};

TEST_F(PastaStreetCoffeeTest, TheStreetsCoffeeMachinesPourAndRefill) {
  Street(0, 2, 1, 1);  // two machines, 4 s a cup, coffee at level 1
  pastastreet::Options options;
  options.withScreenHost = false;
  pastastreet::PastaStreet street = pastastreet::BuildPastaStreet(options);
  BeverageManager* m = street.beverages;
  ASSERT_TRUE(m);
  ASSERT_EQ(BeverageManager::instance(), m);
  ASSERT_EQ(BeverageManager::DispenserCapacity(), 2);
  for (int i = 0; i < 2; ++i) m->ShowDispenser(i);
  for (int i = 0; i < 2; ++i) m->StartNow(i);

  const engine::Vector3 at = m->colaTransform[0]->transform()->position();
  EXPECT_NE(RayHitAt(at), "Main Beverage");
  ASSERT_TRUE(Run(4.125f));
  EXPECT_TRUE(Ready(m, 0));
  EXPECT_TRUE(Ready(m, 1));
  EXPECT_EQ(RayHitAt(at), "Main Beverage");
  EXPECT_EQ(m->colaTransform[0]->transform()->parent()->parent(), m->transform())
      << "a kitchen finds the manager two levels above the cup";

  m->ResetAfterRightDelivery(0);
  EXPECT_EQ(m->colaTransform[0]->name(), "Coffee_Ready_1");
  EXPECT_EQ(SpriteOf(m, 0), "Coffee_Empty_1");
  EXPECT_NE(RayHitAt(at), "Main Beverage");
  ASSERT_TRUE(Run(4.125f));
  EXPECT_TRUE(Ready(m, 0));
}

}  // namespace
}  // namespace beveragetest
