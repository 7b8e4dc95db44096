// Dragging through the router with real ray casts: the held item follows the
// finger, the bin's lid, the plate that would take a held sauce or topping,
// and the customer with the order callouts that match the held item.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "PastaKitchenFixture.h"
#include "engine/input/InputDriver.h"
#include "engine/render/Camera.h"
#include "gameplay/kitchen/kit/CaseTables.h"

namespace pastatest {
namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kPixelsPerUnit = 72.0f;

class DragTest : public PastaKitchenTest {
 protected:
  void SetUp() override {
    PastaKitchenTest::SetUp();
    failOnLoggedException = true;
    BuildKitchen();
    Step();  // the first frame: stations set up, offsetY from the screen
  }

  // Moves the finger so that the held item hangs over `world`.
  void HoverItemOver(Vector3 world) { touch.DragToWorld({world.x, world.y - kitchen->offsetY / kPixelsPerUnit, 0}); }
  void HoverItemOver(const std::string& objectName) {
    HoverItemOver(engine::GameObject::Find(objectName)->transform()->position());
  }

  // A coffee cup on a machine, as the dispenser leaves a full one.
  GameObject* AddCoffeeCup(Vector3 at = {3, -0.2f, 0}) {
    GameObject* machine = scene.Object("CoffeeMachine", at);
    GameObject* cup = scene.Touchable("Main Beverage", at, machine, kitchen, {0.6f, 0.6f, 1.0f});
    cup->AddComponent<ProductDetails>()->ID = 4;
    Drawn(cup, "coffee");
    scene.Children(machine, {"Shadow", "Light", "Steam"});
    return cup;
  }
  // Lifts the coffee with a real touch-down; returns the copy in the hand.
  GameObject* LiftCoffee() {
    AddCoffeeCup();
    touch.Down("Main Beverage");
    return kitchen->selectedObject.get();
  }
  // A cooked red sauce ready in pan 0, lifted with a real touch-down.
  GameObject* LiftCookedRedSauce() {
    PanContent(0)->set_name("Ingredient1_Cooked" + std::to_string(KitchenManager::IngredientLevel(1)));
    touch.Down(PanContent(0)->name());
    return kitchen->selectedObject.get();
  }
  // Puts the selection in the hand directly, as a touch-down that is not
  // under test would, and starts a touch on the counter.
  GameObject* HoldDirectly(const std::string& name) {
    GameObject* held = scene.Object(name, {7, -4.2f, 0});
    Drawn(held, "held");
    kitchen->selectedObject = held;
    touch.Down("Counter");
    kitchen->mousePositionPressed = {touch.driver().position().x, touch.driver().position().y, kitchen->scaleOffset};
    return held;
  }
  void PutOnPlate(int plate, std::initializer_list<int> ids) {
    for (int id : ids) PlateRecord(plate)->SetPlateItems(id);
  }
  static float ScaleX(GameObject* go) { return go->transform()->localScale().x; }
  static float ScaleX(engine::Transform* t) { return t->localScale().x; }
  float PlateScale(int plate) const { return ScaleX(kitchen->slab[static_cast<size_t>(plate)].get()); }
};

// --- Following the finger --------------------------------------------------------------------

TEST_F(DragTest, AStillFingerLeavesTheItemAndOnePixelMakesItJumpAboveTheFinger) {
  GameObject* held = LiftCoffee();
  ASSERT_NE(held, nullptr);
  ASSERT_EQ(held->name(), "Main Beverage");
  const Vector3 liftedAt = held->transform()->position();
  touch.Hold(3);
  EXPECT_FALSE(kitchen->moved);
  EXPECT_EQ(held->transform()->position(), liftedAt);

  const engine::Vector2 finger = touch.driver().position();
  touch.driver().MoveTo({finger.x + 1, finger.y});
  EXPECT_TRUE(kitchen->moved);
  const Vector3 fingerWorld = engine::Camera::main()->ScreenToWorldPoint({finger.x + 1, finger.y, 20});
  const Vector3 now = held->transform()->position();
  EXPECT_NEAR(now.x, fingerWorld.x, 1e-4f);
  EXPECT_NEAR(now.y - fingerWorld.y, kitchen->offsetY / kPixelsPerUnit, 1e-4f);
  EXPECT_EQ(kitchen->mousePositionMoved.y, finger.y + kitchen->offsetY);
}

struct GuardCase {
  const char* name;
  void (*block)(KitchenManager&);
};

class DragGuardTest : public DragTest, public kitchenkit::WithCase<GuardCase> {};

KITCHEN_TEST_P(DragGuardTest, ABlockedDragChangesNothing) {
  GameObject* held = HoldDirectly("Held");
  const Vector3 before = held->transform()->position();
  GetParam().block(*kitchen);
  HoverItemOver("DustBin");
  EXPECT_FALSE(kitchen->moved);
  EXPECT_EQ(held->transform()->position(), before);
  EXPECT_FALSE(DustBinChild("open")->activeSelf());
}

KITCHEN_CASES(Guards, DragGuardTest,
              kitchenkit::Cases(GuardCase{"resultScreenUp",
                                          [](KitchenManager& k) { k.resultScreenObject->SetActive(true); }},
                                GuardCase{"levelNotRunning", [](KitchenManager&) { GameManager::canGoInside = false; }},
                                GuardCase{"inputNone", [](KitchenManager& k) { k.inputType = InputType::None; }},
                                GuardCase{"emptyHand", [](KitchenManager& k) { k.selectedObject = nullptr; }}),
              [](const auto& p) { return std::string(p.param.name); });

// --- The dust bin's lid ----------------------------------------------------------------------------

TEST_F(DragTest, TheLidOpensOverTheBinClosesOverAnythingElseAndKeepsItsStateOverNothing) {
  LiftCoffee();
  HoverItemOver("DustBin");
  EXPECT_TRUE(DustBinChild("open")->activeSelf());
  EXPECT_FALSE(DustBinChild("close")->activeSelf());

  HoverItemOver(Vector3{5, -2.5f, 0});  // empty counter: no collider below
  EXPECT_TRUE(DustBinChild("open")->activeSelf());

  HoverItemOver("Plate0");
  EXPECT_FALSE(DustBinChild("open")->activeSelf());
  EXPECT_TRUE(DustBinChild("close")->activeSelf());
}

// --- Plates under a held sauce or topping --------------------------------------------------------

TEST_F(DragTest, ARedSauceEnlargesARedPlateWithOnlyTheBaseAndNotOneThatHasSauce) {
  PutOnPlate(0, {0});     // key "0,"
  PutOnPlate(1, {0, 1});  // already sauced
  ASSERT_EQ(PlateRecord(0)->spriteName, "0,");
  GameObject* sauce = LiftCookedRedSauce();
  ASSERT_NE(sauce, nullptr);

  HoverItemOver("Plate0");
  EXPECT_FLOAT_EQ(PlateScale(0), 1.375f);
  EXPECT_EQ(kitchen->scaledPlatformPlate.get(), kitchen->slab[0].get());

  // A plate that refuses puts the enlarged one back.
  HoverItemOver("Plate1");
  EXPECT_FLOAT_EQ(PlateScale(0), 1.25f);
  EXPECT_FLOAT_EQ(PlateScale(1), 1.25f);
  EXPECT_FALSE(kitchen->scaledPlatformPlate);
}

TEST_F(DragTest, ARedSauceOverAnEmptyPlateOrAWhitePlateEnlargesNothing) {
  Global::set_WhiteSaucePastaUnlocked(1);
  kitchen->StartGameplay();
  PutOnPlate(3, {4});
  LiftCookedRedSauce();
  HoverItemOver("Plate2");  // empty: no key
  EXPECT_FLOAT_EQ(PlateScale(2), 1.25f);

  kitchen->slab[1]->set_localScale({1.5f, 1.5f, 1});
  HoverItemOver("Plate3");  // a white plate fails the red line: every plate back to normal
  for (int plate = 0; plate < 5; ++plate) EXPECT_FLOAT_EQ(PlateScale(plate), 1.25f) << plate;
}

TEST_F(DragTest, AWhiteToppingOverARedPlatePutsEveryPlateBack) {
  Global::set_isBasilUnlocked(true);
  kitchen->StartGameplay();
  PutOnPlate(0, {0});
  kitchen->slab[4]->set_localScale({1.375f, 1.375f, 1});
  touch.Down("Ingredient6_0");
  ASSERT_TRUE(kitchen->selectedObject);
  ASSERT_EQ(kitchen->selectedObject->name(), "Ingredient6_0(Clone)");
  HoverItemOver("Plate0");
  for (int plate = 0; plate < 5; ++plate) EXPECT_FLOAT_EQ(PlateScale(plate), 1.25f) << plate;
}

TEST_F(DragTest, ARedToppingEnlargesTheRedPlateThatCanTakeIt) {
  Global::set_Ingredient2Unlocked(1);
  kitchen->StartGameplay();
  PutOnPlate(2, {0, 1});
  PutOnPlate(1, {0, 2});  // has cheese already
  touch.Down("Ingredient2_0");
  ASSERT_TRUE(kitchen->selectedObject);
  HoverItemOver("Plate2");
  EXPECT_FLOAT_EQ(PlateScale(2), 1.375f);
  HoverItemOver("Plate1");
  EXPECT_FLOAT_EQ(PlateScale(2), 1.25f);
  EXPECT_FLOAT_EQ(PlateScale(1), 1.25f);
}

// --- Customers and their order callouts ------------------------------------------------------------

TEST_F(DragTest, CoffeeOverACustomerWithTwoCoffeesEnlargesBothAndTheFigure) {
  GameObject* customer = AddCustomer(0, {4, 1, 4});
  GameObject* far = AddCustomer(3, {4});
  LiftCoffee();
  HoverItemOver("Customer1");
  EXPECT_NEAR(ScaleX(Callout(customer, 0)), 0.6f * 1.15f, 1e-5f);
  EXPECT_NEAR(ScaleX(Callout(customer, 2)), 0.6f * 1.15f, 1e-5f);
  EXPECT_FLOAT_EQ(ScaleX(Callout(customer, 1)), 0.5f);
  // The record names the lowest matching callout.
  EXPECT_EQ(kitchen->scaledObj.objTransform.get(), Callout(customer, 0)->transform());
  EXPECT_TRUE(kitchen->scaledObj.isScaleCustomer);
  EXPECT_FLOAT_EQ(kitchen->scaledObj.originalScale, 0.6f);
  EXPECT_NEAR(ScaleX(customer), 1.005f, 1e-6f);
  EXPECT_EQ(kitchen->customerScaledObj.get(), customer->transform());

  // A place further back grows more.
  HoverItemOver("Customer4");
  EXPECT_NEAR(ScaleX(far), 1.015f, 1e-6f);
  EXPECT_FLOAT_EQ(ScaleX(customer), 1.0f);
}

TEST_F(DragTest, AGrowingCalloutStopsAtItsCapAndASpecialItemCalloutLowersTheCap) {
  GameObject* customer = AddCustomer(1, {4});
  GameObject* dessertLover = AddCustomer(2, {4, 11});
  LiftCoffee();
  HoverItemOver("Customer2");
  touch.Hold(20);
  EXPECT_NEAR(ScaleX(Callout(customer, 0)), 0.75f, 1e-5f);

  // Meeting a dessert callout lowers the cap for good, even for the coffee.
  HoverItemOver("Customer3");
  touch.Hold(20);
  EXPECT_FLOAT_EQ(kitchen->maxScaledSizeOfDeliveryItem, 0.1f);
  EXPECT_NEAR(ScaleX(Callout(dessertLover, 0)), 0.7f, 1e-5f);
  EXPECT_FLOAT_EQ(ScaleX(Callout(dessertLover, 1)), 0.3f);  // the coffee does not match the dessert
}

TEST_F(DragTest, LeavingACustomerForAnotherColliderRestoresButEmptySpaceRestoresNothing) {
  GameObject* customer = AddCustomer(0, {4});
  LiftCoffee();
  HoverItemOver("Customer1");
  const float grown = ScaleX(Callout(customer, 0));
  ASSERT_GT(grown, 0.6f);

  HoverItemOver(Vector3{5, -2.5f, 0});  // nothing below
  EXPECT_FLOAT_EQ(ScaleX(Callout(customer, 0)), grown);
  EXPECT_NEAR(ScaleX(customer), 1.005f, 1e-6f);

  HoverItemOver("Plate0");
  EXPECT_FLOAT_EQ(ScaleX(Callout(customer, 0)), 0.6f);
  EXPECT_FLOAT_EQ(ScaleX(customer), 1.0f);
  EXPECT_FALSE(kitchen->customerScaledObj);
  EXPECT_FALSE(kitchen->scaledObj.objTransform);
}

TEST_F(DragTest, ADishFromAPlateEnlargesTheCalloutOfItsProductByAFixedStep) {
  GameObject* customer = AddCustomer(0, {2, 1});
  PutOnPlate(0, {0, 1});
  PlateRecord(0)->productID = 1;
  touch.Down("Plate0");
  ASSERT_TRUE(kitchen->selectedObject);
  ASSERT_NE(kitchen->selectedObject->GetComponent<ProductManager>(), nullptr);
  HoverItemOver("Customer1");
  touch.Hold(5);
  EXPECT_FLOAT_EQ(ScaleX(Callout(customer, 1)), 0.55f);
  EXPECT_FLOAT_EQ(ScaleX(Callout(customer, 0)), 0.5f);
}

// The callout test alone, for every kind of item against one customer who
// ordered one of everything.
struct DeliveryCase {
  const char* name;
  int productId;              // the held item's ProductDetails ID; -1: a plate's dish of product 3; -2: no record
  std::vector<int> enlarged;  // callout ids that grow
  float calloutScale;         // the scale they reach in one call
};

class CheckProductDeliveryTest : public DragTest, public kitchenkit::WithCase<DeliveryCase> {};

KITCHEN_TEST_P(CheckProductDeliveryTest, OnlyMatchingShownCalloutsGrow) {
  const DeliveryCase& c = GetParam();
  const std::vector<int> ordered{0, 3, 4, 7, 8, 9, 10, 11};
  GameObject* customer = AddCustomer(0, ordered);
  GameObject* item = scene.Object("Held");
  if (c.productId == -1) {
    item->AddComponent<ProductManager>()->productID = 3;
  } else if (c.productId >= 0) {
    item->AddComponent<ProductDetails>()->ID = c.productId;
  }

  const ScaledDeliveryItems result = kitchen->CheckProductDelivery(customer, item);
  int lowest = -1;
  for (size_t n = 0; n < ordered.size(); ++n) {
    const int id = ordered[n];
    const float normal = kCalloutScales[static_cast<size_t>(CalloutKind(id))];
    const bool grows = std::find(c.enlarged.begin(), c.enlarged.end(), id) != c.enlarged.end();
    if (grows && lowest < 0) lowest = static_cast<int>(n);
    EXPECT_NEAR(ScaleX(Callout(customer, static_cast<int>(n))), grows ? c.calloutScale : normal, 1e-5f) << "id " << id;
  }
  EXPECT_EQ(result.isScaleCustomer, lowest >= 0);
  if (lowest >= 0) {
    EXPECT_EQ(result.objTransform.get(), Callout(customer, lowest)->transform());
  }
}

KITCHEN_CASES(Items, CheckProductDeliveryTest,
              kitchenkit::Cases(DeliveryCase{"dish", -1, {3}, 0.55f},          // fixed step over the dish scale
                                DeliveryCase{"coffee", 4, {4}, 0.6f * 1.15f},  // growing
                                DeliveryCase{"appetizer", 7, {7}, 0.5f},       // fixed step
                                // The dessert callouts come later in the walk's order (it runs from the
                                // last callout down), so the cap is 0.1 by the time the drink grows.
                                DeliveryCase{"sideDrink", 9, {9}, 0.85f},
                                DeliveryCase{"specialItem2", 11, {11}, 0.3f * 1.15f},
                                DeliveryCase{"noRecord", -2, {}, 0}),
              [](const auto& p) { return std::string(p.param.name); });

TEST_F(DragTest, HiddenCalloutsAndTheFiguresOwnChildrenAreNotOrders) {
  GameObject* customer = AddCustomer(0, {4, 4});
  Callout(customer, 1)->SetActive(false);
  GameObject* own = customer->transform()->GetChild(0)->gameObject();
  own->AddComponent<ProductDetails>()->ID = 4;
  GameObject* item = scene.Object("Held");
  item->AddComponent<ProductDetails>()->ID = 4;
  kitchen->CheckProductDelivery(customer, item);
  EXPECT_NEAR(ScaleX(Callout(customer, 0)), 0.69f, 1e-5f);
  EXPECT_FLOAT_EQ(ScaleX(Callout(customer, 1)), 0.6f);
  EXPECT_FLOAT_EQ(ScaleX(own), 1.0f);
}

// --- The street's own scene ---------------------------------------------------------------------

class SceneDragTest : public PastaKitchenTest {
 protected:
  void SetUp() override {
    PastaKitchenTest::SetUp();
    failOnLoggedException = true;
    Global::levelNumber = 1;
    UseFullScene();
    Step(1, kFrame);
  }
  static constexpr float kFrame = 0.125f;
  void HoverItemOver(GameObject* target) {
    const Vector3 at = target->transform()->position();
    touch.DragToWorld({at.x, at.y - kitchen->offsetY / kPixelsPerUnit, 0});
  }
};

TEST_F(SceneDragTest, ACookedSauceDraggedOverThePlateWithPastaEnlargesItAndOpensTheBinOverTheBin) {
  touch.Tap("Ingredient0_0");  // pasta on plate 0
  ASSERT_EQ(PlateRecord(0)->spriteName, "0,");
  touch.Tap("Ingredient1_Raw0");  // red sauce into pan 0, which cooks it
  const std::string cooked = "Ingredient1_Cooked0";
  ASSERT_TRUE(RunUntil([&] { return PanContent(0)->name() == cooked; }, 2000, kFrame));

  touch.Down(cooked);
  ASSERT_EQ(kitchen->selectedObject.get(), PanContent(0));
  HoverItemOver(PlateObject(0));
  EXPECT_FLOAT_EQ(PlateObject(0)->transform()->localScale().x, kitchen->platesOrignalScale + 0.125f);
  EXPECT_EQ(kitchen->scaledPlatformPlate.get(), PlateObject(0)->transform());

  HoverItemOver(kitchen->dustbin.get());
  EXPECT_TRUE(DustBinChild("open")->activeSelf());
  EXPECT_FALSE(DustBinChild("close")->activeSelf());

  // Back over the plate and let go: the sauce is poured.
  HoverItemOver(PlateObject(0));
  EXPECT_FALSE(DustBinChild("open")->activeSelf());
  touch.Up();
  Step(2, kFrame);
  EXPECT_EQ(PlateRecord(0)->spriteName, "0,1,");
  EXPECT_FALSE(kitchen->selectedObject);
}

}  // namespace
}  // namespace pastatest
