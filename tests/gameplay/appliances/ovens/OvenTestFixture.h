/*
 * Puts an oven into a small engine scene where the kitchens and the tutorial write down what they
 * are asked to do. SetUp clears the static catalogues and registers the recorders as engine
 * services; a test then builds an idle slot, drops an item into it and lets frames pass. Light
 * changes and tutorial steps go into one shared call log, so their order can be checked across
 * services, while pictures and tints are recognised by distinct names and values. TearDown ends
 * the engine before it clears the static state again.
 */
#pragma once
// An oven slot on the harness, with its scene objects, and the street
// kitchens' side of it recorded: the pizza kitchen's pictures and lights, the
// bakery's tints and lights, the tutorial's pizza and cake flags, and the
// street's item templates for the product lookup. The kitchen's drop is
// replayed as the kitchens do it (isEmpty cleared, component enabled,
// product fields copied, then the start call).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Tutorial.h"
#include "contracts/kitchens/BakeryKitchen.h"
#include "contracts/kitchens/PizzaKitchen.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "gameplay/appliances/harness/ApplianceHarness.h"
#include "gameplay/appliances/ovens/OvensLinks.h"
#include "gameplay/appliances/ovens/PizzaOven.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/composition/CompositionLinks.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/sprites/AlpineKitchenManagerSprites.h"
#include "gameplay/level/sprites/BakeryKitchenManagerSprites.h"
#include "gameplay/level/sprites/TandoorKitchenManagerSprites.h"
#include "state/global/Global.h"

namespace oventest {

using appliancekit::CallLog;
using appliancekit::Playing;
using appliancekit::Shown;

// Four named pictures "<prefix>_0" to "<prefix>_3", one per level.
inline std::vector<engine::SpritePtr> Levels(appliancekit::StationBuilder& art, const std::string& prefix,
                                             int count = 4) {
  // The index is part of the name, so the name read off a renderer tells which level was picked:
  // entry 2 of "Pretzel" is "Pretzel_2". A smaller `count` gives a table that ends early.
  std::vector<engine::SpritePtr> table;
  for (int i = 0; i < count; ++i) table.push_back(art.Art(prefix + "_" + std::to_string(i)));
  return table;
}

// An empty sprite gives a readable word instead of a null access, so a failed comparison still
// prints something useful.
inline std::string NameOf(const engine::SpritePtr& sprite) { return sprite ? sprite->name() : "<none>"; }
inline std::string PictureOf(engine::GameObject* go) {
  auto* r = go ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
  return r ? NameOf(r->sprite()) : "<no renderer>";
}

// The street kitchens' sprite holders as the scene carries them.
class TestBakeryKitchen : public BakeryKitchenManagerSprites {
  TRV_COMPONENT(TestBakeryKitchen, "oventest.TestBakeryKitchen")
};
class TestTandoorKitchen : public TandoorKitchenManagerSprites {
  TRV_COMPONENT(TestTandoorKitchen, "oventest.TestTandoorKitchen")
};
// The potato oven's fixture puts this on a scene object and fills in the two picture fields it
// needs.
class TestAlpineKitchen : public AlpineKitchenManagerSprites {
  TRV_COMPONENT(TestAlpineKitchen, "oventest.TestAlpineKitchen")
};

// The pizza kitchen: the plate's raw pictures, the oven's cooked and burnt
// ones ("<shape><Part>_<state>_<level>"), and its lights as "red:<light>",
// "green:<light>".
class RecordingPizzaKitchen : public contracts::PizzaKitchen {
 public:
  // The log is kept by reference and must outlive the kitchen; `art` is used here alone, to make
  // the pictures.
  RecordingPizzaKitchen(CallLog& log, appliancekit::StationBuilder& art) : log_(log) {
    // Three shapes by five parts make 15 tables, for each of the states raw, cooked and burnt.
    // With distinct names, a picture from the wrong shape, part, state or level shows up as a
    // wrong name.
    PizzaPlateSprites& p = plate;
    p.roundPizzaBaseSprites = Levels(art, "RoundBase_Raw");
    p.squarePizzaBaseSprites = Levels(art, "SquareBase_Raw");
    p.trianglePizzaBaseSprites = Levels(art, "TriangleBase_Raw");
    p.roundPizzaCheeseSprites = Levels(art, "RoundCheese_Raw");
    p.squarePizzaCheeseSprites = Levels(art, "SquareCheese_Raw");
    p.trianglePizzaCheeseSprites = Levels(art, "TriangleCheese_Raw");
    p.roundPizzaOliveSprites = Levels(art, "RoundOlive_Raw");
    p.squarePizzaOliveSprites = Levels(art, "SquareOlive_Raw");
    p.trianglePizzaOliveSprites = Levels(art, "TriangleOlive_Raw");
    p.roundPizzaPepperoniSprites = Levels(art, "RoundPepperoni_Raw");
    p.squarePizzaPepperoniSprites = Levels(art, "SquarePepperoni_Raw");
    p.trianglePizzaPepperoniSprites = Levels(art, "TrianglePepperoni_Raw");
    p.roundPizzaJalapenoSprites = Levels(art, "RoundJalapeno_Raw");
    p.squarePizzaJalapenoSprites = Levels(art, "SquareJalapeno_Raw");
    p.trianglePizzaJalapenoSprites = Levels(art, "TriangleJalapeno_Raw");
    PizzaOvenSprites& o = oven;
    o.roundPizzaBaseCookedSprites = Levels(art, "RoundBase_Cooked");
    // The cooked square base and, below, the cooked square cheese are given as left pictures and
    // carry "CookedLeft" in their names; the square toppings use the plain "Cooked".
    o.squarePizzaBaseCookedLeftSprites = Levels(art, "SquareBase_CookedLeft");
    o.trianglePizzaBaseCookedSprites = Levels(art, "TriangleBase_Cooked");
    o.roundPizzaCheeseCookedSprites = Levels(art, "RoundCheese_Cooked");
    o.squarePizzaCheeseCookedLeftSprites = Levels(art, "SquareCheese_CookedLeft");
    o.trianglePizzaCheeseCookedSprites = Levels(art, "TriangleCheese_Cooked");
    o.roundPizzaOliveCookedSprites = Levels(art, "RoundOlive_Cooked");
    o.squarePizzaOliveCookedSprites = Levels(art, "SquareOlive_Cooked");
    o.trianglePizzaOliveCookedSprites = Levels(art, "TriangleOlive_Cooked");
    o.roundPizzaPepperoniCookedSprites = Levels(art, "RoundPepperoni_Cooked");
    o.squarePizzaPepperoniCookedSprites = Levels(art, "SquarePepperoni_Cooked");
    o.trianglePizzaPepperoniCookedSprites = Levels(art, "TrianglePepperoni_Cooked");
    o.roundPizzaJalapenoCookedSprites = Levels(art, "RoundJalapeno_Cooked");
    o.squarePizzaJalapenoCookedSprites = Levels(art, "SquareJalapeno_Cooked");
    o.trianglePizzaJalapenoCookedSprites = Levels(art, "TriangleJalapeno_Cooked");
    // The burnt tables follow the plain name pattern for all three shapes, the square base and
    // cheese included.
    o.roundPizzaBaseBurntSprites = Levels(art, "RoundBase_Burnt");
    o.squarePizzaBaseBurntSprites = Levels(art, "SquareBase_Burnt");
    o.trianglePizzaBaseBurntSprites = Levels(art, "TriangleBase_Burnt");
    o.roundPizzaCheeseBurntSprites = Levels(art, "RoundCheese_Burnt");
    o.squarePizzaCheeseBurntSprites = Levels(art, "SquareCheese_Burnt");
    o.trianglePizzaCheeseBurntSprites = Levels(art, "TriangleCheese_Burnt");
    o.roundPizzaOliveBurntSprites = Levels(art, "RoundOlive_Burnt");
    o.squarePizzaOliveBurntSprites = Levels(art, "SquareOlive_Burnt");
    o.trianglePizzaOliveBurntSprites = Levels(art, "TriangleOlive_Burnt");
    o.roundPizzaPepperoniBurntSprites = Levels(art, "RoundPepperoni_Burnt");
    o.squarePizzaPepperoniBurntSprites = Levels(art, "SquarePepperoni_Burnt");
    o.trianglePizzaPepperoniBurntSprites = Levels(art, "TrianglePepperoni_Burnt");
    o.roundPizzaJalapenoBurntSprites = Levels(art, "RoundJalapeno_Burnt");
    o.squarePizzaJalapenoBurntSprites = Levels(art, "SquareJalapeno_Burnt");
    o.trianglePizzaJalapenoBurntSprites = Levels(art, "TriangleJalapeno_Burnt");
  }
  // Points into this object, so the tables stay valid as long as the kitchen lives, and a test
  // that edits the public fields changes what later lookups find.
  const PizzaOvenSprites* ovenSprites() override { return &oven; }
  const PizzaPlateSprites* plateSprites() override { return &plate; }
  // Writes down the light's name and leaves the light object as it is, so tests must look in the
  // log and not in the scene.
  void SetPizzaOvenOnLight(engine::GameObject* light) override { log_.Add("green:" + Name(light)); }
  void SetPizzaOvenOnOffLight_2(engine::GameObject* light) override { log_.Add("red:" + Name(light)); }

  PizzaOvenSprites oven;
  PizzaPlateSprites plate;

 private:
  static std::string Name(engine::GameObject* go) { return go ? go->name() : "<none>"; }
  CallLog& log_;
};

// The bakery kitchen: its tints, and its lights as "bakeryLights".
class RecordingBakeryKitchen : public contracts::BakeryKitchen {
 public:
  explicit RecordingBakeryKitchen(CallLog& log) : log_(log) {
    // White leaves a picture's own colours unchanged. The burnt tints differ in their red value
    // alone, in steps of 0.1, so a tint read off a renderer names its part: 0.3 can only be the
    // glaze.
    colors.normalColor = {1, 1, 1, 1};
    colors.burntColorBase = {0.1f, 0, 0, 1};
    colors.burntColorButterCream = {0.2f, 0, 0, 1};
    colors.burntColorGlaze = {0.3f, 0, 0, 1};
    colors.burntColorRaspberry = {0.4f, 0, 0, 1};
    colors.burntColorOrange = {0.5f, 0, 0, 1};
    colors.burntColorCherry = {0.6f, 0, 0, 1};
    colors.burntColorGems = {0.7f, 0, 0, 1};
  }
  const BakeryCakeColors* cakeColors() override { return &colors; }
  // Takes no light, so the entry records that the call came and when, not which oven it was for.
  void SetBakeryOvenOnOffLight() override { log_.Add("bakeryLights"); }
  BakeryCakeColors colors;

 private:
  CallLog& log_;
};

// The tutorial's pizza flags, recording the previous step as "previous:<step>".
// The pizza and bakery lessons' flags over the harness's scripted tutorial:
// one object answers the whole tutorial.
class RecordingOvenLessons : public appliancekit::RecordingTutorial {
 public:
  // The base and this class get the same log, so the scripted tutorial's entries and the ones
  // added here stand in one common order.
  explicit RecordingOvenLessons(CallLog& log) : RecordingTutorial(log), log_(log) {}
  // The lesson flags start out false, so no lesson is in progress unless a test sets one; the
  // overrides below simply hand them on.
  bool pizzaOrdered = false;
  bool oliveLesson = false;
  bool squareCake = false;
  bool glazedSquareCake = false;
  bool pizzaOrderedFirstTime() override { return pizzaOrdered; }
  bool pizzaBakeWithOliveTutorial() override { return oliveLesson; }
  // The step is logged and not stored, so setting it changes no later answer of this object.
  void set_previousBoardingID(InGameBoardingIDs id) override { log_.Add("previous:" + InGameBoarding::ToString(id)); }
  bool orderedSquareCake() override { return squareCake; }
  bool orderedGlazedSquareCake() override { return glazedSquareCake; }

 private:
  CallLog& log_;
};

// One slot's scene objects.
struct OvenSlot {
  // Plain pointers into the scene: the engine owns the objects, and the pointers are of no use
  // once the engine has been reset.
  PizzaOven* oven = nullptr;
  engine::GameObject* slot = nullptr;
  engine::GameObject* item = nullptr;
  // Stays null for slots made by MakeSlot alone; PizzaSlot fills it in, and Drop looks at it
  // before writing.
  ProductManager* record = nullptr;
  engine::ParticleSystem* fried = nullptr;
  engine::ParticleSystem* burnt = nullptr;
  engine::ParticleSystem* door = nullptr;
  engine::ParticleSystem* done = nullptr;  // tandoor
  engine::GameObject* closedDoor = nullptr;
  engine::GameObject* openedDoor = nullptr;
  engine::GameObject* glow = nullptr;
  engine::BoxCollider* slotCollider = nullptr;
  engine::BoxCollider* itemCollider = nullptr;
  engine::Animator* lid = nullptr;  // tandoor

  // The item's child with IngredientDetails.ID `id`, and that child's child with `partId`.
  engine::GameObject* Base(int id) const {
    // Goes through the direct children alone, hidden ones included, and takes the first match.
    // Children without IngredientDetails are skipped, and an ID that is not there gives null.
    for (int i = 0; i < item->transform()->childCount(); ++i) {
      engine::GameObject* c = item->transform()->GetChild(i)->gameObject();
      if (auto* d = c->GetComponent<IngredientDetails>(); d && d->ID == id) return c;
    }
    return nullptr;
  }
  engine::GameObject* Part(int baseId, int partId) const {
    // The base must be named because toppings repeat: in a pizza slot part 10 exists under bases
    // 7, 8 and 9. An unknown base ends the loop before its first round and gives null.
    engine::GameObject* base = Base(baseId);
    for (int i = 0; base && i < base->transform()->childCount(); ++i) {
      engine::GameObject* c = base->transform()->GetChild(i)->gameObject();
      if (auto* d = c->GetComponent<IngredientDetails>(); d && d->ID == partId) return c;
    }
    return nullptr;
  }
  engine::SpriteRenderer* ItemRenderer() const { return item->GetComponent<engine::SpriteRenderer>(); }
};

class OvenTest : public appliancekit::ApplianceTest {
 protected:
  // The harness comes first because the call log, the art and the engine used below belong to it.
  // The services are registered before a test makes its slots, so an oven finds them from its
  // first frame on.
  void SetUp() override {
    ApplianceTest::SetUp();
    Ingredients::ResetForTests();
    Products::ResetForTests();
    ProductManager::ResetForTests();
    CustomerHandler::ResetForTests();
    GameManager::canGoInside = true;
    UseScreen();
    UseSound();
    pizzaKitchen = std::make_shared<RecordingPizzaKitchen>(calls, stations);
    bakeryKitchen = std::make_shared<RecordingBakeryKitchen>(calls);
    // One object under three names: the harness's tutorial, the pizza lessons and the cake
    // lessons. A flag set through one pointer is seen through the others and through the engine's
    // service.
    auto lessons = std::make_shared<RecordingOvenLessons>(calls);
    tutorial = lessons;
    pizzaLessons = cakeLessons = lessons;
    engine().SetService<contracts::PizzaKitchen>(pizzaKitchen);
    engine().SetService<contracts::BakeryKitchen>(bakeryKitchen);
    engine().SetService<contracts::Tutorial>(lessons);
  }
  void TearDown() override {
    // The engine is ended while the static catalogues still stand, so components can be destroyed
    // before what they refer to is cleared. The resets then run in the reverse order of SetUp.
    engine_.reset();
    GameManager::canGoInside = true;
    CustomerHandler::ResetForTests();
    ProductManager::ResetForTests();
    Products::ResetForTests();
    Ingredients::ResetForTests();
    ApplianceTest::TearDown();
  }

  // The street's customer handler with its item templates, in template order.
  void UseTemplates(int street) {
    // The templates become children of the handler object and enter its list in the order
    // DishTemplates gives them, so an index in the list matches the street's template order.
    auto* handlerObject = engine::GameObject::Create("CustomerHandler");
    auto* handler = handlerObject->AddComponent<CustomerHandler>();
    for (const DishTemplates::Template& t : DishTemplates::ForStreet(street))
      handler->item.emplace_back(DishTemplates::CreateTemplateObject(t.productId, handlerObject->transform()));
  }

  // An idle slot as the scene holds it, its component disabled; `bases` are
  // the item's children (each with its parts as children, in order).
  OvenSlot MakeSlot(const std::string& itemName, const std::vector<std::pair<int, std::vector<int>>>& bases,
                    int id = 0) {
    // Builds the slot in its idle state: item, pieces, effects and glow hidden, and the door open.
    // Objects a test expects to appear start hidden, so their appearance is the oven's doing.
    OvenSlot s;
    s.slot = engine::GameObject::Create("Oven_" + std::to_string(id));
    s.slotCollider = s.slot->AddComponent<engine::BoxCollider>();
    s.item = engine::GameObject::Create(itemName, s.slot->transform());
    // The item's picture and collider are switched off separately from the item itself, so showing
    // the item does not by itself make it visible or tappable.
    s.item->AddComponent<engine::SpriteRenderer>()->set_enabled(false);
    s.itemCollider = s.item->AddComponent<engine::BoxCollider>();
    s.itemCollider->set_enabled(false);
    // For example {7, {10, 11}} gives a child "Base7" with the children "Part10" and "Part11", in
    // that order and all hidden.
    for (const auto& [baseId, parts] : bases) {
      engine::GameObject* base = Piece("Base" + std::to_string(baseId), baseId, s.item);
      for (int part : parts) Piece("Part" + std::to_string(part), part, base);
    }
    s.item->SetActive(false);
    s.fried = appliancekit::StationBuilder::Effect("FriedParticle", s.slot);
    s.burnt = appliancekit::StationBuilder::Effect("BurntParticle", s.slot);
    s.door = appliancekit::StationBuilder::Effect("DoorOpenParticle", s.slot);
    s.done = appliancekit::StationBuilder::Effect("FryingDoneParticle", s.slot);
    for (auto* e : {s.fried, s.burnt, s.door, s.done}) e->gameObject()->SetActive(false);
    s.closedDoor = engine::GameObject::Create("ClosedDoor", s.slot->transform());
    s.closedDoor->SetActive(false);
    // The opened door is left showing while the closed one is hidden: an idle oven stands open.
    s.openedDoor = engine::GameObject::Create("OpenedDoor", s.slot->transform());
    s.glow = appliancekit::StationBuilder::Sprite("Glow", s.slot);
    s.glow->SetActive(false);
    auto* light = engine::GameObject::Create("OvenLight_" + std::to_string(id), s.slot->transform());

    s.oven = s.slot->AddComponent<PizzaOven>();
    // Disabled in the same step that adds it, before a frame can pass, so the fields below are
    // filled by the time Drop enables it.
    s.oven->set_enabled(false);
    s.oven->ID = id;
    s.oven->isUnlocked = true;
    s.oven->friedParticle = s.fried;
    s.oven->burntParticle = s.burnt;
    s.oven->doorOpenParticle = s.door;
    s.oven->fryingDoneParticleForTandoor = s.done;
    s.oven->slotCollider = s.slotCollider;
    s.oven->item = s.item->transform();
    s.oven->itemRenderer = s.item->GetComponent<engine::SpriteRenderer>();
    s.oven->closedDoor = s.closedDoor;
    s.oven->openedDoor = s.openedDoor;
    s.oven->glowRender = s.glow->GetComponent<engine::SpriteRenderer>();
    s.oven->ovenLight = light;
    // The three places differ in x, so the item's position tells which shape's place the oven
    // chose: 1 for round, 2 for square, 3 for triangle.
    s.oven->rTransform = Place("RoundPlace", {1, 0, 0}, s.slot);
    s.oven->sTransform = Place("SquarePlace", {2, 0, 0}, s.slot);
    s.oven->tTransform = Place("TrianglePlace", {3, 0, 0}, s.slot);
    return s;
  }

  // A pizza slot: round, square and triangle bases, each with its four toppings.
  OvenSlot PizzaSlot(int id = 0) {
    // The three bases get the same four topping IDs, 15 pieces in all, so a test has to name the
    // base to find a topping.
    const std::vector<int> toppings{10, 11, 12, 13};
    OvenSlot s = MakeSlot("Item", {{7, toppings}, {8, toppings}, {9, toppings}}, id);
    s.record = s.item->AddComponent<ProductManager>();
    return s;
  }

  // The pizza kitchen's drop of a raw pizza; the record's product fields as the plate had them.
  void DropPizza(OvenSlot& s, const std::string& key, int productID = -1) {
    // Drop has to come before startNow: it marks the slot as taken, enables the component and
    // fills the record that the oven then works with.
    Drop(s, productID);
    s.oven->startNow(stations.Art("DraggedPlate"), key);
  }

  void Drop(OvenSlot& s, int productID = -1) {
    // Follows the kitchens' order, with the slot marked as taken before the component is enabled.
    s.oven->set_IsEmpty(false);
    s.oven->set_enabled(true);
    // Price 40 and XP 3 are fixed values a test can look for later. A slot without a record skips
    // this and is just occupied and enabled.
    if (s.record) {
      s.record->productID = productID;
      s.record->productPrice = 40;
      s.record->XP = 3;
    }
  }

  // Whole frames of one second until `done`, at most `limit`; the number of
  // frames it took, or -1.
  int SecondsUntil(const std::function<bool()>& done, int limit = 40) {
    // A frame passes before the first check, so the least answer is 1, even if `done` held
    // already. Running out of frames gives -1 and records no failure, so the caller has to compare
    // the result.
    for (int i = 1; i <= limit; ++i) {
      Frame(1.0f);
      if (done()) return i;
    }
    return -1;
  }

  // The fixture shares ownership of the recorders, so tests can edit their tables and flags
  // directly. Both lesson pointers lead to the same object.
  std::shared_ptr<RecordingPizzaKitchen> pizzaKitchen;
  std::shared_ptr<RecordingBakeryKitchen> bakeryKitchen;
  std::shared_ptr<RecordingOvenLessons> pizzaLessons;
  std::shared_ptr<RecordingOvenLessons> cakeLessons;

 private:
  static engine::GameObject* Piece(const std::string& name, int id, engine::GameObject* parent) {
    // Hidden from the start and labelled with its ingredient ID, which is what Base and Part
    // search by.
    engine::GameObject* go = appliancekit::StationBuilder::Sprite(name, parent);
    go->AddComponent<IngredientDetails>()->ID = id;
    go->SetActive(false);
    return go;
  }
  static engine::Transform* Place(const std::string& name, engine::Vector3 at, engine::GameObject* parent) {
    engine::Transform* t = engine::GameObject::Create(name, parent->transform())->transform();
    // Positions are relative to the slot, and the scale of one half differs from the usual 1, so a
    // test can see that the item took over the place's size as well as its position.
    t->set_localPosition(at);
    t->set_localScale({0.5f, 0.5f, 1});
    return t;
  }
};

}  // namespace oventest
