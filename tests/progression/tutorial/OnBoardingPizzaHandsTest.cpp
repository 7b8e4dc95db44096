// The pizza street's hands on a small pizza kitchen of our own (the street
// is not in the game yet): three slabs with their dish "Item", three oven
// slots with a pizza each, the round pizza base stations by level and the
// deep fryer of the chicken wings. What is tested is where the hand goes,
// how long the retries wait for their target and what the hands look like
// after the steps park them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contracts/kitchens/PizzaKitchen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/ovens/PizzaOven.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "progression/tutorial/HandsFixture.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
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
    for (int i = 0; i < 3; ++i) {
      GameObject* slab = GameObject::Create("Slab" + std::to_string(i), kitchen->root->transform());
      slab->AddComponent<PlateDetails>()->ID = i;
      GameObject* dish = GameObject::Create("Item", slab->transform());
      dish->AddComponent<ProductManager>();
      kitchen->slabs.push_back(slab->transform());

      GameObject* oven = GameObject::Create("Oven" + std::to_string(i), kitchen->root->transform());
      auto* slot = oven->AddComponent<PizzaOven>();
      slot->isUnlocked = true;
      GameObject* pizza = GameObject::Create("Pizza", oven->transform());
      pizza->AddComponent<ProductManager>();
      slot->item = pizza->transform();
      kitchen->ovens.push_back(oven->transform());
    }
    engine().SetService<contracts::PizzaKitchen>(kitchen);
    tutorial->set_onBoardingPlaying(true);
  }

  // Slab i holds a pizza: prepared or not, matched (product id 0 or more) or not.
  ProductManager* PizzaOnSlab(int i, bool prepared = true, int productID = 7) {
    Transform* slab = kitchen->slabs[static_cast<size_t>(i)];
    auto* plate = slab->GetComponent<PlateDetails>();
    plate->isEmpty = false;
    auto* dish = slab->Find("Item")->GetComponent<ProductManager>();
    dish->isItemPrepared = prepared;
    dish->productID = productID;
    return dish;
  }
  GameObject* Dish(int slab) const { return kitchen->slabs[static_cast<size_t>(slab)]->Find("Item")->gameObject(); }
  PizzaOven* Oven(int i) const { return kitchen->ovens[static_cast<size_t>(i)]->GetComponent<PizzaOven>(); }
  // Oven i holds a baked pizza, ready to be served.
  GameObject* BakedIn(int i) {
    PizzaOven* slot = Oven(i);
    slot->isEmpty = false;
    slot->isBaking = false;
    slot->item->GetComponent<ProductManager>()->isItemPrepared = true;
    return slot->item->gameObject();
  }
  void Show(ID step) {
    tutorial->set_currentBoardingID(step);
    tutorial->SetHandTapPosition(step);
  }

  std::shared_ptr<PizzaKitchenFixture> kitchen;
};

// --- Targets ------------------------------------------------------------------------------------

TEST_F(PizzaHandsTest, ThePizzaToServeIsTheHeldOneElseTheLastPreparedSlab) {
  struct Case {
    const char* name;
    std::vector<int> prepared;    // slabs holding a prepared, matched pizza
    int unprepared = -1;          // a slab with a pizza still being made
    int unmatched = -1;           // a prepared dish no order template matched
    int locked = -1;              // a prepared slab at an upgrade level not in use
    bool holdPrepared = false;    // the player holds a prepared pizza
    bool holdUnprepared = false;  // ... one still being made
    int expectedSlab;             // -1: the held pizza; -2: none
  };
  const Case cases[] = {
      {"two prepared slabs: the later one", {0, 2}, -1, -1, -1, false, false, 2},
      {"one prepared slab", {1}, -1, -1, -1, false, false, 1},
      {"an unprepared slab after it is passed over", {0}, 2, -1, -1, false, false, 0},
      {"an unmatched dish is passed over", {0}, -1, 2, -1, false, false, 0},
      {"a locked slab is passed over", {0}, -1, -1, 1, false, false, 0},
      {"the held pizza first", {0, 1}, -1, -1, -1, true, false, -1},
      {"a held pizza still being made sends the hand to the slabs", {1}, -1, -1, -1, false, true, 1},
      {"nothing prepared anywhere", {}, 0, -1, -1, false, false, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i < 3; ++i) {
      auto* plate = kitchen->slabs[static_cast<size_t>(i)]->GetComponent<PlateDetails>();
      plate->isEmpty = true;
      plate->isUnlocked = i != c.locked;
    }
    for (int i : c.prepared) PizzaOnSlab(i);
    if (c.unprepared >= 0) PizzaOnSlab(c.unprepared, false);
    if (c.unmatched >= 0) PizzaOnSlab(c.unmatched, true, -1);
    if (c.locked >= 0) PizzaOnSlab(c.locked);
    GameObject* heldPizza = GameObject::Create("Held Pizza");
    heldPizza->AddComponent<ProductManager>()->isItemPrepared = c.holdPrepared;
    kitchen->holding = c.holdPrepared || c.holdUnprepared;
    kitchen->held = kitchen->holding ? heldPizza : nullptr;

    engine::Transform* target = tutorial->GetCity1PizzaServeHandTarget();
    if (c.expectedSlab == -1) {
      EXPECT_EQ(target, heldPizza->transform());
    } else if (c.expectedSlab == -2) {
      EXPECT_EQ(target, nullptr);
    } else {
      EXPECT_EQ(target, Dish(c.expectedSlab)->transform());
    }
  }
}

TEST_F(PizzaHandsTest, TheHeldCopyIsJudgedByItsSourceWhenItCarriesNoDishRecord) {
  GameObject* copy = GameObject::Create("Pizza(Clone)");
  kitchen->holding = true;
  kitchen->held = copy;
  kitchen->heldSource = Dish(0);
  PizzaOnSlab(0);
  EXPECT_EQ(tutorial->GetCity1PizzaServeHandTarget(), copy->transform());
}

TEST_F(PizzaHandsTest, TheBakedPizzaIsTakenFromTheFirstOvenThatIsDone) {
  GameObject* second = BakedIn(1);
  GameObject* third = BakedIn(2);
  Oven(0)->isEmpty = false;
  Oven(0)->isBaking = true;  // still baking, though its pizza counts as made
  Oven(0)->item->GetComponent<ProductManager>()->isItemPrepared = true;
  EXPECT_EQ(tutorial->GetCity1BakedPizzaOvenTarget(), second->transform());
  Oven(1)->isUnlocked = false;
  EXPECT_EQ(tutorial->GetCity1BakedPizzaOvenTarget(), third->transform());
  Oven(2)->isEmpty = true;
  EXPECT_EQ(tutorial->GetCity1BakedPizzaOvenTarget(), nullptr);
}

TEST_F(PizzaHandsTest, TheHandOnABakedPizzaHangsOnItsAnchor) {
  engine::Transform* pizza = BakedIn(0)->transform();
  EXPECT_EQ(tutorial->ResolveCity1OvenPizzaHandAnchor(pizza), pizza) << "no anchor: the pizza itself";
  GameObject* base = GameObject::Create("Base", pizza);
  base->AddComponent<IngredientDetails>()->ID = Ingredients::Ingredient_PizzaBaseRound;
  EXPECT_EQ(tutorial->ResolveCity1OvenPizzaHandAnchor(pizza), base->transform());
  GameObject* anchor = GameObject::Create("RP", pizza);
  EXPECT_EQ(tutorial->ResolveCity1OvenPizzaHandAnchor(pizza), anchor->transform());
  EXPECT_EQ(tutorial->ResolveCity1OvenPizzaHandAnchor(nullptr), nullptr);
}

TEST_F(PizzaHandsTest, TheRoundBaseOfTheUpgradeLevelIsFoundAndShown) {
  UpgradeManager::ingredientUpgardePerCity.assign(2, {});
  IngredientUpgrade first;
  first.upgradeLevel = 1;
  UpgradeManager::ingredientUpgardePerCity[1].ingredientUpgrade = std::vector<IngredientUpgrade>{first};
  for (int level = 0; level < 4; ++level) {
    GameObject* base =
        GameObject::Create("Ingredient_PizzaBaseRound_" + std::to_string(level), kitchen->root->transform());
    base->SetActive(false);
    kitchen->bases.push_back(base);
  }
  EXPECT_EQ(tutorial->GetCity1RoundPizzaBaseTransform(), kitchen->bases[1]->transform());
  EXPECT_TRUE(kitchen->bases[1]->activeSelf());
  Global::isSuperChefGameMode = true;
  EXPECT_EQ(tutorial->GetCity1RoundPizzaBaseTransform(), kitchen->bases[3]->transform());
  // A list shorter than the level: the station is searched by its name.
  Global::isSuperChefGameMode = false;
  GameObject* byName = kitchen->bases[1];
  kitchen->bases.resize(1);
  EXPECT_EQ(tutorial->GetCity1RoundPizzaBaseTransform(), byName->transform());
  UpgradeManager::ingredientUpgardePerCity.clear();

  engine().RemoveService<contracts::PizzaKitchen>();
  EXPECT_EQ(tutorial->GetCity1RoundPizzaBaseTransform(), nullptr);
}

TEST_F(PizzaHandsTest, TheDoughStepsHideTheKitchenHandsAtTheRoundBase) {
  GameObject* station = GameObject::Create("RoundBaseStation", kitchen->root->transform());
  GameObject* base = GameObject::Create("Ingredient_PizzaBaseRound_0", station->transform());
  GameObject* handAtBase = GameObject::Create("Tapping_Hand", base->transform());
  GameObject* handAtStation = GameObject::Create("Tapping_Hand2", station->transform());
  kitchen->bases = {base};
  GameObject* message = Message(ID::roundPizzatapOnTheBaseMsg);
  Placeholder(message, "Tapping_Hand_Right", {3, 3});
  tutorial->SetOnBoardingGirlAndHandPosition(ID::roundPizzatapOnTheBaseMsg);
  EXPECT_FALSE(handAtBase->activeSelf());
  EXPECT_FALSE(handAtStation->activeSelf());
  EXPECT_EQ(hand->transform()->parent(), message->transform()) << "the dough hand stays on its message";
}

// --- Serving a pizza -----------------------------------------------------------------------------

TEST_F(PizzaHandsTest, TheServeStepPutsTheHandOnThePreparedPizza) {
  tap->on = true;
  GameObject* ovenHand = GameObject::Create("Tapping_Hand", kitchen->ovens[0]);
  GameObject* message = Message(ID::roundPizzaReadyToServeMsg);
  GameObject* template_ = Placeholder(message, "Tapping_Hand_Left", {1, 1});
  PizzaOnSlab(1);
  Show(ID::roundPizzaReadyToServeMsg);
  EXPECT_EQ(hand->transform()->parent(), Dish(1)->transform());
  EXPECT_EQ(hand->transform()->localPosition(), (Vector3{0.75f, -1.01f, 0}));
  EXPECT_EQ(hand->transform()->localScale(), (Vector3{0.01f, 0.01f, 0.01f}));
  EXPECT_EQ(LiftOf(hand), kHandLift);
  EXPECT_TRUE(hand->activeSelf());
  EXPECT_TRUE(Ripple()->activeSelf());
  EXPECT_FALSE(template_->activeSelf());
  EXPECT_FALSE(ovenHand->activeSelf());
  Step();
  EXPECT_EQ(LiftOf(hand), kHandLift) << "the lift survives the old canvas going";
  // Drawn where the pizza stands, not laid over the screen as a canvas of its own.
  EXPECT_EQ(hand->GetComponent<engine::ui::Canvas>()->renderMode(), engine::ui::RenderMode::WorldSpace);
  EXPECT_EQ(hand->transform()->localPosition(), (Vector3{0.75f, -1.01f, 0}));
  EXPECT_EQ(hand->transform()->localScale(), (Vector3{0.01f, 0.01f, 0.01f}));
}

TEST_F(PizzaHandsTest, WithNoPreparedPizzaTheServeHandFallsBackToItsMessageAfterFiveFrames) {
  tap->on = true;
  GameObject* message = Message(ID::pizzaInAdvanceAnotherCustomerMsg);
  hand->SetActive(true);
  Show(ID::pizzaInAdvanceAnotherCustomerMsg);
  EXPECT_FALSE(hand->activeSelf());
  Step(4);
  EXPECT_FALSE(hand->activeSelf());
  EXPECT_NE(hand->transform()->parent(), message->transform());
  Step();
  EXPECT_TRUE(hand->activeSelf());
  EXPECT_EQ(hand->transform()->parent(), message->transform());
  EXPECT_EQ(engine::ui::RectTransform::Of(hand)->anchoredPosition(), (Vector2{39.5f, -140.9f}));
  EXPECT_EQ(hand->transform()->localScale(), (Vector3{0.53066f, 0.53066f, 0.424528f}));
}

TEST_F(PizzaHandsTest, APizzaThatComesDuringTheRetryGetsTheHand) {
  tap->on = true;
  Message(ID::tomatoSaucePizzaServeToTheCustomerMsg);
  Show(ID::tomatoSaucePizzaServeToTheCustomerMsg);
  Step(2);
  PizzaOnSlab(2);
  Step();
  EXPECT_EQ(hand->transform()->parent(), Dish(2)->transform());
  EXPECT_TRUE(hand->activeSelf());
  Step(5);
  EXPECT_EQ(hand->transform()->parent(), Dish(2)->transform()) << "the retry ended when it placed the hand";
}

TEST_F(PizzaHandsTest, ARetryEndsWhenItsStepIsOver) {
  tap->on = true;
  GameObject* message = Message(ID::roundPizzaReadyToServeMsg);
  Show(ID::roundPizzaReadyToServeMsg);
  Step(2);
  tutorial->set_currentBoardingID(ID::roundPizzacollectMoneyMsg);
  PizzaOnSlab(0);
  Step(6);
  EXPECT_FALSE(hand->activeSelf());
  EXPECT_NE(hand->transform()->parent(), Dish(0)->transform());
  EXPECT_NE(hand->transform()->parent(), message->transform());

  // The same when the lesson stops holding the game.
  kitchen->slabs[0]->GetComponent<PlateDetails>()->isEmpty = true;
  Show(ID::roundPizzaReadyToServeMsg);
  tutorial->set_onBoardingPlaying(false);
  Step(6);
  EXPECT_FALSE(hand->activeSelf());
}

// --- The baked pizza in the oven ------------------------------------------------------------------

TEST_F(PizzaHandsTest, TheOvensOwnHandPointsAtTheBakedPizzaAndTheMainHandIsParked) {
  tap->on = true;
  GameObject* pizza = BakedIn(1);
  GameObject* anchor = GameObject::Create("RP", pizza->transform());
  GameObject* sceneHand = MakeHand("Tapping_Hand");
  sceneHand->transform()->SetParent(anchor->transform());
  sceneHand->SetActive(false);
  GameObject* otherOvenHand = GameObject::Create("Tapping_Hand2", kitchen->ovens[2]);
  hand->SetActive(true);

  Show(ID::roundPizzaIsDoneBakingMsg);
  EXPECT_TRUE(sceneHand->activeSelf());
  EXPECT_EQ(tutorial->city1ActiveOvenSceneTapHand.get(), sceneHand->transform());
  EXPECT_EQ(sceneHand->transform()->localPosition(), (Vector3{1.25f, -0.63f, 0}));
  EXPECT_EQ(sceneHand->transform()->localScale(), (Vector3{0.01f, 0.01f, 0.01f}));
  EXPECT_EQ(LiftOf(sceneHand), kHandLift);
  EXPECT_FALSE(otherOvenHand->activeSelf());
  EXPECT_FALSE(hand->activeSelf());
  EXPECT_EQ(hand->transform()->parent(), parking->transform());

  // For a few frames the placement is kept against whatever moves it.
  sceneHand->transform()->set_localPosition({9, 9, 0});
  Step();
  EXPECT_EQ(sceneHand->transform()->localPosition(), (Vector3{1.25f, -0.63f, 0}));
  Step(8);
  sceneHand->transform()->set_localPosition({9, 9, 0});
  Step();
  EXPECT_EQ(sceneHand->transform()->localPosition(), (Vector3{9, 9, 0})) << "the upkeep lasts eight frames";
}

TEST_F(PizzaHandsTest, WithDragServingTheBakedPizzaStepHidesTheHandButNotTheGarlicHands) {
  tap->on = false;
  BakedIn(0);
  hand->SetActive(true);
  Ripple()->SetActive(true);
  Show(ID::tomatoSaucePizzaPizzaReadyMsg);
  EXPECT_FALSE(hand->activeSelf());
  EXPECT_FALSE(Ripple()->activeSelf());
  EXPECT_EQ(tutorial->city1ActiveOvenSceneTapHand.get(), nullptr);
}

TEST_F(PizzaHandsTest, AnOvenWithoutAnyHandToShowGetsNone) {
  tap->on = true;
  BakedIn(0);
  tutorial->handTapObject = nullptr;
  engine::LogCapture log;
  Show(ID::roundPizzaIsDoneBakingMsg);
  Step(10);
  EXPECT_EQ(tutorial->city1ActiveOvenSceneTapHand.get(), nullptr);
  EXPECT_TRUE(log.Contains("roundPizzaIsDoneBakingMsg"));

  // With the scene's template a main hand is made for it.
  GameObject* prefab = MakeHand("City1 Tapping Hand");
  tutorial->city1TappingHandPrefab = prefab;
  Show(ID::roundPizzaIsDoneBakingMsg);
  GameObject* made = tutorial->handTapObject.get();
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made, prefab);
  EXPECT_EQ(made->name(), "Tapping_Hand");
  EXPECT_TRUE(made->activeSelf());
  EXPECT_EQ(made->transform()->parent(), Oven(0)->item.get());
}

TEST_F(PizzaHandsTest, TheBakedPizzaRetryGivesUpWithTheHandHidden) {
  tap->on = true;
  hand->SetActive(true);
  Show(ID::roundPizzaIsDoneBakingMsg);
  Step(5);
  BakedIn(0);
  Step(3);
  EXPECT_FALSE(hand->activeSelf());
  EXPECT_EQ(tutorial->city1ActiveOvenSceneTapHand.get(), nullptr);
}

// --- The deep fryer and parking -------------------------------------------------------------------

class PizzaFryerTest : public PizzaHandsTest {
 protected:
  void SetUp() override {
    PizzaHandsTest::SetUp();
    fryerObject = GameObject::Create("DeepFryer", kitchen->root->transform());
    fryerArt = GameObject::Create("Fryer Art", fryerObject->transform());
    GameObject* stationObject = GameObject::Create("ChickenWings", kitchen->root->transform());
    station = stationObject->AddComponent<PotatoWedgesManager>();
    station->fryer = fryerArt->AddComponent<engine::SpriteRenderer>();
  }
  GameObject* fryerObject = nullptr;
  GameObject* fryerArt = nullptr;
  PotatoWedgesManager* station = nullptr;
};

TEST_F(PizzaFryerTest, TheChickenWingsHandIsTheFryersOwnAndIsKeptInPlace) {
  GameObject* holder = GameObject::Create("Hand Holder", fryerArt->transform());
  GameObject* sceneHand = MakeHand("Tapping_Hand");
  sceneHand->transform()->SetParent(holder->transform());
  sceneHand->SetActive(false);
  EXPECT_EQ(tutorial->GetCity1DeepFryerTransform(), holder->transform());

  Show(ID::chickenWingsCookingMsg);
  EXPECT_TRUE(sceneHand->activeSelf());
  EXPECT_EQ(tutorial->city1ActiveFryerSceneTapHand.get(), sceneHand->transform());
  auto* canvas = sceneHand->GetComponent<engine::ui::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->renderMode(), engine::ui::RenderMode::WorldSpace);
  EXPECT_EQ(LiftOf(sceneHand), kHandLift);
  EXPECT_EQ(sceneHand->transform()->localScale(), (Vector3{0.01f, 0.01f, 0.01f}));
  EXPECT_EQ(engine::ui::RectTransform::Of(sceneHand)->anchoredPosition(), (Vector2{1.14f, -0.46f}));

  sceneHand->transform()->set_localScale({1, 1, 1});
  Step(20);
  EXPECT_EQ(sceneHand->transform()->localScale(), (Vector3{0.01f, 0.01f, 0.01f}));

  tutorial->ParkCity1HandTapObject();
  EXPECT_FALSE(sceneHand->activeSelf());
  EXPECT_EQ(tutorial->city1ActiveFryerSceneTapHand.get(), nullptr);
  EXPECT_FALSE(hand->activeSelf());
  EXPECT_EQ(hand->transform()->parent(), parking->transform());
}

TEST_F(PizzaFryerTest, AFryerWithoutItsOwnHandGetsTheMainHand) {
  EXPECT_EQ(tutorial->GetCity1DeepFryerTransform(), fryerArt->transform());
  Show(ID::chickenWingsCookingMsg);
  EXPECT_TRUE(hand->activeSelf());
  EXPECT_EQ(hand->transform()->parent(), fryerArt->transform());
}

TEST_F(PizzaHandsTest, WithoutAFryerTheChickenWingsStepLeavesTheHandsAsTheyWere) {
  GameObject* message = Message(ID::chickenWingsCookingMsg);
  hand->transform()->SetParent(message->transform());
  hand->SetActive(true);
  Show(ID::chickenWingsCookingMsg);
  Step(6);
  EXPECT_TRUE(hand->activeSelf());
  EXPECT_EQ(hand->transform()->parent(), message->transform());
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
