// The pizza street's hands on a small pizza kitchen of our own. What is
// tested is what the hands look like after the steps park them and where the
// garlic-bread hand goes off the pasta street; where the lesson hints point
// in the built street is the lesson walk's (tests/program).

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "contracts/kitchens/PizzaKitchen.h"
#include "engine/core/GameObject.h"
#include "progression/tutorial/HandsFixture.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using ID = InGameBoardingIDs;

// The pizza kitchen as the tutorial's hands see it.
struct PizzaKitchenFixture : contracts::PizzaKitchen {
  GameObject* root = nullptr;
  bool holding = false;
  GameObject* held = nullptr;
  GameObject* heldSource = nullptr;
  std::vector<Transform*> slabs;
  std::vector<Transform*> ovens;
  std::vector<GameObject*> bases;
  std::vector<GameObject*> plates;

  GameObject* kitchenObject() override { return root; }
  bool isItemSelected() override { return holding; }
  GameObject* selectedObject() override { return held; }
  GameObject* itemSelected() override { return heldSource; }
  std::vector<Transform*> slab() override { return slabs; }
  std::vector<Transform*> pizzaOven() override { return ovens; }
  std::vector<GameObject*> roundPizzaBase() override { return bases; }
  std::vector<GameObject*> appetizerPlates() override { return plates; }
};

class PizzaHandsTest : public tutorialhands::HandsTest {
 protected:
  void SetUp() override {
    HandsTest::SetUp();
    Global::cityID = 1;
    kitchen = std::make_shared<PizzaKitchenFixture>();
    kitchen->root = GameObject::Create("PizzaKitchen");
    engine().SetService<contracts::PizzaKitchen>(kitchen);
    tutorial->set_onBoardingPlaying(true);
  }
  void Show(ID step) {
    tutorial->set_currentBoardingID(step);
    tutorial->SetHandTapPosition(step);
  }

  std::shared_ptr<PizzaKitchenFixture> kitchen;
};

// --- Parking ---------------------------------------------------------------------------------------

// The pizza street's hints are aimed from the table of named objects (the
// street's lesson walk checks them in the built street); a step's end parks
// the hands.
TEST_F(PizzaHandsTest, AStepsEndParksTheHandsHidden) {
  hand->transform()->SetParent(kitchen->root->transform());
  hand->SetActive(true);
  hand2->SetActive(true);
  tutorial->ParkCity1HandTapObject();
  EXPECT_FALSE(hand->activeSelf());
  EXPECT_EQ(hand->transform()->parent(), parking->transform());
  EXPECT_FALSE(hand2->activeSelf());
}

TEST_F(PizzaHandsTest, OffThePastaStreetTheGarlicBreadHandGoesOnTheFirstAppetizerPlate) {
  tap->on = true;
  GameObject* plate = GameObject::Create("AppetizerPlate0", kitchen->root->transform());
  kitchen->plates = {plate, GameObject::Create("AppetizerPlate1", kitchen->root->transform())};
  Show(ID::garlicBreadReadyMsg);
  EXPECT_EQ(hand->transform()->parent(), plate->transform());
  EXPECT_EQ(hand->transform()->localPosition(), (Vector3{0, 0.3f, 0}));
  EXPECT_EQ(hand->transform()->localScale(), (Vector3{0.01f, 0.01f, 0.01f}));
  EXPECT_TRUE(Ripple()->activeSelf());
  EXPECT_EQ(LiftOf(hand), kHandLift);
}

}  // namespace
