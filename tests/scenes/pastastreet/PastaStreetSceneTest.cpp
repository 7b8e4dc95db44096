// The pasta street as the kitchen, its appliances, trays and customers find
// it: every list the kitchen indexes has the length its largest capacity and
// level 3 need, under the names the kitchen compares; the hierarchy the
// kitchen walks (a plate's dish, a pan's sauce layer, a cup two levels below
// its manager, a tray's pieces) is there; every touchable item reaches the
// kitchen through its collider; and once a level has started, a touch on each
// shown item finds that item and nothing in front of it.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "PastaStreetTestSupport.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/core/MethodRegistry.h"
#include "engine/physics/Collider.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/level/session/CoinPieces.h"

namespace pastastreettest {
namespace {

using engine::Ref;
using engine::Transform;

// An empty reference stays in the result as a null, so positions and sizes match the list. The
// caller can then report exactly which slot is unset, where dropping it would shift the later
// names by one.
std::vector<GameObject*> Objects(const std::vector<Ref<GameObject>>& list) {
  std::vector<GameObject*> out;
  for (const auto& r : list) out.push_back(r.get());
  return out;
}
// Overload for lists that hold transforms. The reference is tested before its object is asked for,
// so an unset slot becomes a null entry and the null check in the row loop can name it.
std::vector<GameObject*> Objects(const std::vector<Ref<Transform>>& list) {
  std::vector<GameObject*> out;
  for (const auto& r : list) out.push_back(r ? r->gameObject() : nullptr);
  return out;
}
// The same conversion for lists of components: T is deduced from the list, and the result holds
// the object each component sits on, so particle effects can be compared by object name like the
// rest.
template <class T>
std::vector<GameObject*> Owners(const std::vector<Ref<T>>& list) {
  std::vector<GameObject*> out;
  for (const auto& r : list) out.push_back(r ? r->gameObject() : nullptr);
  return out;
}
// Direct children only, in sibling order, whether shown or hidden. The cheesecake tray's eight
// pieces are therefore counted however many of them are active.
std::vector<GameObject*> Children(GameObject* parent) {
  std::vector<GameObject*> out;
  for (int i = 0; i < parent->transform()->childCount(); ++i)
    out.push_back(parent->transform()->GetChild(i)->gameObject());
  return out;
}
// A null parent or an index past the last child gives null, so the caller's assertion fails with a
// message in place of a bad access. A negative index is not caught; callers pass 0, 1 or 2.
GameObject* Child(GameObject* parent, int i) {
  if (!parent || i >= parent->transform()->childCount()) return nullptr;
  return parent->transform()->GetChild(i)->gameObject();
}
// Reads a dish's recipe off its layers: the ingredient ids in sibling order, passing over children
// that carry no IngredientDetails. Since the order is kept, comparing with {4, 5, 6} fails for
// swapped layers as well as for missing ones.
std::vector<int> LayerIds(GameObject* dish) {
  std::vector<int> ids;
  for (GameObject* layer : Children(dish))
    if (auto* d = layer->GetComponent<IngredientDetails>()) ids.push_back(d->ID);
  return ids;
}
// Case-sensitive substring test. A longer name matches too: "Appetizer_Raw" contains "Appetizer",
// which is why the garlic bread check below also rules out "Raw".
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Adds nothing to the shared fixture; the separate type gives these tests a suite name of their
// own.
class PastaStreetSceneTest : public PastaStreetTest {};

// Compares the built scene with a table of expected lengths and names. When a station gains or
// loses an object, its row here has to change together with the scene.
TEST_F(PastaStreetSceneTest, EveryListTheKitchenIndexesHasItsRangeUnderTheKitchensNames) {
  // Opened before Build so that errors logged while the scene is put together are still counted by
  // the last check of this test.
  engine::LogCapture log;
  Build();
  KitchenManager& k = *street.kitchen;
  // Name rule for lists whose objects share one name: the index is ignored.
  auto fixed = [](const char* name) { return [name](int) { return std::string(name); }; };
  // Name rule for numbered objects. The offset covers lists that count from 1: with "Customer" and
  // 1, index 0 expects "Customer1" and index 6 expects "Customer7".
  auto indexed = [](const char* prefix, int from = 0) {
    return [prefix, from](int i) { return std::string(prefix) + std::to_string(i + from); };
  };
  // One list to check: its label for failure messages, its objects, the exact length, and the rule
  // giving the name expected at an index.
  struct Row {
    const char* list;
    std::vector<GameObject*> objects;
    size_t count;
    std::function<std::string(int)> name;
  };
  const std::vector<Row> rows = {
      // Plates 0-2 take the red pasta, 3-4 the white (capacities up to 3 and "one past" 5).
      {"slab", Objects(k.slab), 5, indexed("Plate")},
      {"slabLock", Objects(k.slabLock), 5, fixed("Lock")},
      {"plateParticleObject", Objects(k.plateParticleObject), 5, fixed("ReadyGlow")},
      {"pastaReadyParticleObject", Owners(k.pastaReadyParticleObject), 5, fixed("PourEffect")},
      // Pans 0-3 cook red sauce, 4-5 white (capacities up to 4 and "one past" 6).
      {"fryingPan", Objects(k.fryingPan), 6, indexed("Pan")},
      {"ingredientSauce", Objects(k.ingredientSauce), 2,
       [](int i) { return i == 0 ? "RedSauceTrays" : "WhiteSauceTrays"; }},
      {"storage", Objects(k.storage), 3, indexed("Storage")},
      {"storageParticle", Objects(k.storageParticle), 3, fixed("WarmerGlow")},
      {"appetizerPlates", Objects(k.appetizerPlates), 4, indexed("GarlicBreadTray")},
      {"appetizerRaw", Objects(k.appetizerRaw), 4, fixed("Appetizer_Raw")},
      // One source per upgrade level, named with the level.
      {"ingredients0", Objects(k.ingredients0), 4, indexed("Ingredient0_")},
      {"ingredients1_Raw", Objects(k.ingredients1_Raw), 4, indexed("Ingredient1_Raw")},
      {"ingredients4", Objects(k.ingredients4), 4, indexed("Ingredient4_")},
      {"ingredients5_Raw", Objects(k.ingredients5_Raw), 4, indexed("Ingredient5_Raw")},
      {"sandwichCheese", Objects(k.sandwichCheese), 4, indexed("Ingredient2_")},
      {"sandwichLettuce", Objects(k.sandwichLettuce), 4, indexed("Ingredient3_")},
      {"whitePastaBasil", Objects(k.whitePastaBasil), 4, indexed("Ingredient6_")},
      // The drag enlarges "Customer1" to "Customer7" by name.
      {"CustomerHandler.Customers", Objects(street.customerHandler->Customers), 7, indexed("Customer", 1)},
      {"CustomerSpawnHandler.place", Objects(street.spawnHandler->place), 4, indexed("C", 1)},
      {"CustomerSpawnHandler.coinObj", Objects(street.spawnHandler->coinObj), 4, fixed("Coin_Gold")},
      {"SpecialItem2 pieces", Children(street.specialItem2->gameObject()), 8, fixed("SpecialItem2")},
      {"CustomerHandler.item", Objects(street.customerHandler->item), 12,
       [](int i) { return std::string(Products::NameOf(i)); }},
  };
  // The length is asserted first, so a list of the wrong size ends the test before names are
  // compared. A null entry likewise stops it before name() is called on it.
  for (const Row& row : rows) {
    ASSERT_EQ(row.objects.size(), row.count) << row.list;
    for (size_t i = 0; i < row.objects.size(); ++i) {
      ASSERT_NE(row.objects[i], nullptr) << row.list << "[" << i << "]";
      EXPECT_EQ(row.objects[i]->name(), row.name(static_cast<int>(i))) << row.list << "[" << i << "]";
    }
  }

  // Sprite tables: one sprite per level 0 to 3; the warmer's body per slot count.
  const std::vector<std::pair<const char*, const std::vector<engine::SpritePtr>*>> tables = {
      {"redSauceBoiledPasta", &k.redSauceBoiledPasta},
      {"redSauce", &k.redSauce},
      {"cheese", &k.cheese},
      {"olive", &k.olive},
      {"whiteSauceBoiledPasta", &k.whiteSauceBoiledPasta},
      {"whiteSauce", &k.whiteSauce},
      {"tomato", &k.tomato},
      {"redSaucePan", &k.redSaucePan},
      {"whiteSaucePan", &k.whiteSaucePan},
      {"redSauceRaw", &k.redSauceRaw},
      {"whiteSauceRaw", &k.whiteSauceRaw},
      {"redSauceCooked", &k.redSauceCooked},
      {"whiteSauceCooked", &k.whiteSauceCooked},
      {"redSauceBurnt", &k.redSauceBurnt},
      {"whiteSauceBurnt", &k.whiteSauceBurnt},
      {"coffeeDeliverySprite", &k.coffeeDeliverySprite},
      {"cheeseCakeDeliverySprite", &k.cheeseCakeDeliverySprite}};
  // The exact size of 4 is asserted here because the loops below index these tables with levels 0
  // to 3 without looking at the length again.
  for (const auto& [name, table] : tables) {
    ASSERT_EQ(table->size(), 4u) << name;
    for (const auto& sprite : *table) EXPECT_NE(sprite, nullptr) << name;
  }
  // Each cooking state of a level looks different from the others.
  for (int l = 0; l < 4; ++l) {
    // Sprites are told apart by name, so two states that share a picture under one name are
    // caught. Red and white sauce are compared with each other too, not just the states within one
    // sauce.
    const std::vector<std::string> looks = {k.redSauceRaw[l]->name(),      k.redSauceCooked[l]->name(),
                                            k.redSauceBurnt[l]->name(),    k.whiteSauceRaw[l]->name(),
                                            k.whiteSauceCooked[l]->name(), k.whiteSauceBurnt[l]->name()};
    // Starting b after a compares each pair once and never a look with itself: six looks give 15
    // pairs per level.
    for (size_t a = 0; a < looks.size(); ++a)
      for (size_t b = a + 1; b < looks.size(); ++b) EXPECT_NE(looks[a], looks[b]);
  }
  EXPECT_EQ(k.foodWarmerSprites.size(), 3u);
  // These sizes are asserted, not just expected, since the loop that follows indexes the three
  // chunk lists by level.
  ASSERT_EQ(k.sandwichCheeseChunk.size(), 4u);
  ASSERT_EQ(k.sandwichLettuceChunk.size(), 4u);
  ASSERT_EQ(k.pastaBasilChunk.size(), 4u);
  for (int l = 0; l < 4; ++l) {
    ASSERT_FALSE(k.sandwichCheeseChunk[l].obj.empty());
    // Compares pointers, not names: a chunk's first object has to be the very source object listed
    // for that level, so a copy with the same name would fail.
    EXPECT_EQ(k.sandwichCheeseChunk[l].obj[0].get(), k.sandwichCheese[l].get());
    EXPECT_EQ(k.sandwichLettuceChunk[l].obj[0].get(), k.sandwichLettuce[l].get());
    EXPECT_EQ(k.pastaBasilChunk[l].obj[0].get(), k.whitePastaBasil[l].get());
  }
  ASSERT_EQ(k.scaleCustomers.size(), 7u);
  for (const ScaleCustomers& entry : k.scaleCustomers) {
    ASSERT_TRUE(entry.customerobj);
    // Exact float equality is intended, as the recorded scale should be the customer's own number
    // unchanged. It has to be compared before anything enlarges a customer.
    EXPECT_EQ(entry.originalScaleX, entry.customerobj->localScale().x);
  }
  EXPECT_EQ(k.deliveryItemOrignalScale.size(), 6u);
  EXPECT_TRUE(k.fryingPanParentObj && k.autoCooker && k.dustbin && k.refillSpecialItem2 && k.resultScreenObject &&
              k.targetPosForCollectable && k.scoreDeduction && k.scoreDeductionAnimator && k.foodWarmerSpriteRendrer);
  EXPECT_EQ(k.refillSpecialItem2->name(), "CheeseCakeRefillButton");
  EXPECT_EQ(k.autoCooker->name(), "AutoCooker");
  EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Exception), 0u);
}

// Many of these links are found by child index or by child name, so reordering or renaming
// children in the scene breaks them even when each object still exists.
TEST_F(PastaStreetSceneTest, TheHierarchyTheKitchenWalksIsThere) {
  Build();
  KitchenManager& k = *street.kitchen;

  for (int i = 0; i < 5; ++i) {
    GameObject* plate = k.slab[i]->gameObject();
    ASSERT_NE(plate->GetComponent<PlateDetails>(), nullptr);
    EXPECT_EQ(plate->GetComponent<PlateDetails>()->ID, i);
    GameObject* dish = Child(plate, 0);
    ASSERT_NE(dish, nullptr);
    EXPECT_EQ(dish->name(), "Item");
    auto* record = dish->GetComponent<ProductManager>();
    ASSERT_NE(record, nullptr) << "the plate's first child carries its record";
    // The record points back at the very object that carries it, not at one of its layers or at
    // the plate.
    EXPECT_EQ(record->item.get(), dish);
    EXPECT_NE(dish->GetComponent<engine::SpriteRenderer>()->sprite(), nullptr) << "a dish can be lifted";
    // The split follows the plate number: plate 2 still expects the red layers 0 to 3, plate 3 is
    // the first to expect the white layers 4 to 6.
    EXPECT_EQ(LayerIds(dish), i < 3 ? std::vector<int>({0, 1, 2, 3}) : std::vector<int>({4, 5, 6}));
    for (GameObject* layer : Children(dish)) EXPECT_FALSE(layer->activeSelf()) << "an empty plate shows no layer";
    EXPECT_TRUE(k.slabLock[i]->activeSelf()) << "locked until set up";
  }

  for (int i = 0; i < 6; ++i) {
    GameObject* pan = k.fryingPan[i]->gameObject();
    EXPECT_EQ(pan->transform()->parent(), k.fryingPanParentObj.get());
    auto* details = pan->GetComponent<FryingPanDetails>();
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->ID, i);
    // A newly built pan is empty and already unlocked, unlike the plates above, which start with
    // their lock showing.
    EXPECT_TRUE(details->isEmpty && details->isUnlocked && details->panCollider);
    GameObject* content = Child(pan, 0);
    ASSERT_NE(content, nullptr);
    // Pan 3 is the last with a red layer and pan 4 the first with a white one. The layer hangs
    // under the pan's content, not directly under the pan.
    EXPECT_NE(content->transform()->Find(i < 4 ? "RedSauce" : "WhiteSauce"), nullptr) << pan->name();
    EXPECT_NE(content->GetComponent<IngredientDetails>(), nullptr);
    EXPECT_NE(content->GetComponent<ProductMover>(), nullptr);
  }

  for (const auto& slot : k.storage) {
    EXPECT_TRUE(Contains(slot->gameObject()->name(), "Storage"));
    EXPECT_NE(slot->GetComponent<engine::BoxCollider>(), nullptr);
    // The slot's first child is the parked sauce. The two anchors are looked up by name, so only
    // this child depends on its position.
    GameObject* parked = Child(slot->gameObject(), 0);
    ASSERT_NE(parked, nullptr);
    EXPECT_NE(parked->GetComponent<IngredientDetails>(), nullptr);
    EXPECT_NE(parked->transform()->Find("Sauce"), nullptr);
    for (const char* anchor : {"RedSauce", "WhiteSauce"}) {
      Transform* a = slot->Find(anchor);
      ASSERT_NE(a, nullptr) << anchor;
      EXPECT_GE(a->childCount(), 1) << anchor;
    }
  }

  EXPECT_EQ(k.dustbin->name(), "DustBin");
  ASSERT_NE(k.dustbin->GetComponent<engine::BoxCollider>(), nullptr);
  // After the build the bin is closed: the two looks are separate children, and exactly one of
  // them is active.
  EXPECT_FALSE(k.dustbin->transform()->Find("open")->gameObject()->activeSelf());
  EXPECT_TRUE(k.dustbin->transform()->Find("close")->gameObject()->activeSelf());

  for (const auto& tray : k.appetizerPlates) {
    // Asserted because the finished piece is read from index 1 just below.
    ASSERT_GE(tray->transform()->childCount(), 2);
    GameObject* piece = Child(tray.get(), 1);
    // "AppetizerPiece3" passes; "Appetizer_Raw" fails on its second half, which catches a raw
    // piece standing where the finished one belongs.
    EXPECT_TRUE(Contains(piece->name(), "Appetizer") && !Contains(piece->name(), "Raw")) << piece->name();
    EXPECT_NE(piece->GetComponent<ProductDetails>(), nullptr);
    // The path upwards is piece, tray, machine, so an extra grouping object between tray and
    // machine would break it.
    EXPECT_EQ(tray->transform()->parent()->gameObject(), street.garlicBreadMachine) << "the machine is the grandparent";
    EXPECT_FALSE(Contains(tray->name(), "Plate")) << "a touch on it must not count as a plate";
  }

  BeverageManager& drinks = *street.beverages;
  ASSERT_EQ(drinks.colaDispencer.size(), 3u);
  for (auto* list : {&drinks.colaDrop, &drinks.steamParticle}) EXPECT_EQ(list->size(), 3u);
  EXPECT_EQ(drinks.colaTransform.size(), 3u);
  EXPECT_EQ(drinks.shadow.size(), 3u);
  EXPECT_EQ(drinks.colaSprites.size(), 4u);
  for (int i = 0; i < 3; ++i) {
    // Despite its name, colaTransform holds game objects. The cup found here must be the same
    // object that carries the dispenser of the same index.
    GameObject* cup = drinks.colaTransform[i].get();
    EXPECT_EQ(drinks.colaDispencer[i]->gameObject(), cup);
    EXPECT_EQ(drinks.colaDispencer[i]->ID, i);
    EXPECT_EQ(cup->transform()->parent()->parent()->GetComponent<BeverageManager>(), &drinks) << "two levels up";
    // Child index 2 counts from zero, so putting a new child before the steam effect would make a
    // lifted cup hide the wrong object.
    EXPECT_EQ(Child(cup->transform()->parent()->gameObject(), 2), drinks.steamParticle[i]->gameObject())
        << "the machine's third child is what a lifted cup hides";
    EXPECT_NE(cup->GetComponent<engine::BoxCollider>(), nullptr);
  }

  SpecialItem2& tray = *street.specialItem2;
  EXPECT_EQ(SpecialItem2::instance(), &tray);
  // Shadows and sprite renderers run parallel to the tray's children, so adding a piece means
  // adding one entry to each list.
  EXPECT_EQ(tray.shadowObj.size(), static_cast<size_t>(tray.transform()->childCount()));
  EXPECT_EQ(tray.specialItem2SpriteRenderer.size(), tray.shadowObj.size());
  // Each slice carries product id 11, the last of the twelve callout templates checked at the end
  // of this test.
  for (GameObject* piece : Children(tray.gameObject())) EXPECT_EQ(piece->GetComponent<ProductDetails>()->ID, 11);
  EXPECT_NE(tray.transform()->parent(), nullptr) << "super-chef levels hide the tray's parent";

  AutoCookerManager& cooker = *street.autoCooker;
  // The auto cooker's pans nest like the ordinary ones: the pan directly under its owner, its
  // content as first child, the sauce layer below that under the same name.
  for (auto [pan, layer] : {std::pair{cooker.autoCookerPan.redSaucePan.get(), "RedSauce"},
                            std::pair{cooker.autoCookerPan.whiteSaucePan.get(), "WhiteSauce"}}) {
    ASSERT_NE(pan, nullptr);
    EXPECT_EQ(pan->transform()->parent(), cooker.transform());
    EXPECT_NE(Child(pan, 0)->transform()->Find(layer), nullptr);
  }
  EXPECT_EQ(cooker.autoCookerPan.redSaucePanTarget.size(), 3u);
  EXPECT_EQ(cooker.autoCookerPan.whiteSaucePanTarget.size(), 3u);

  for (int i = 0; i < 4; ++i) {
    GameObject* coins = Child(street.places[i]->gameObject(), 0);
    // Place and coin lists share their index, so reordering just one of them would pair a place
    // with another place's coins.
    EXPECT_EQ(coins, street.spawnHandler->coinObj[i].get()) << "a place's coins are its first child";
    EXPECT_NE(coins->GetComponent<CoinValue>(), nullptr);
  }
  EXPECT_EQ(street.gameManager->coins.size(), 4u);
  EXPECT_EQ(street.gameManager->customersObj.size(), 7u);

  // The callout templates are the plate matcher's: a dish's pieces are its recipe.
  for (int id = 0; id < 12; ++id) {
    GameObject* t = street.customerHandler->item[id].get();
    auto* details = t->GetComponent<ProductDetails>();
    ASSERT_NE(details, nullptr);
    // The product id doubles as the index into the template list, so templates cannot be reordered
    // freely.
    EXPECT_EQ(details->ID, id);
    const auto recipe = DishTemplates::IngredientsOf(id);
    // The recipe is copied into a vector so both sides compare element by element: an extra,
    // missing or reordered piece fails.
    EXPECT_EQ(LayerIds(t), std::vector<int>(recipe.begin(), recipe.end())) << Products::NameOf(id);
  }
}

// Works in two halves: the walk checks the wiring of each mover it finds, and the name list then
// proves that the walk really found the expected items.
TEST_F(PastaStreetSceneTest, EveryTouchableItemReachesTheKitchenThroughItsCollider) {
  Build();
  std::vector<std::string> names;
  for (GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
    for (ProductMover* mover : root->GetComponentsInChildren<ProductMover>(true)) {
      // Compared with this street's kitchen, so a mover left unset or tied to another kitchen
      // fails. A new touchable item needs both this reference and a collider.
      EXPECT_EQ(mover->KitchenManager.get(), street.kitchen) << mover->gameObject()->name();
      EXPECT_NE(mover->GetComponent<engine::Collider>(), nullptr) << mover->gameObject()->name();
      names.push_back(mover->gameObject()->name());
    }
  // Several objects may share a name, such as the raw garlic bread pieces; one match is enough.
  auto has = [&names](const std::string& name) { return std::find(names.begin(), names.end(), name) != names.end(); };
  // Without this sample the loop above would pass on a scene with no movers at all, having nothing
  // to check. One or more names stand for each kind of station.
  for (const char* name : {"Plate0",
                           "Plate4",
                           "PanContent",
                           "Ingredient0_3",
                           "Ingredient1_Raw2",
                           "Ingredient4_1",
                           "Ingredient5_Raw0",
                           "Ingredient2_0",
                           "Ingredient3_3",
                           "Ingredient6_2",
                           "Storage2",
                           "Cooked Ingredients",
                           "Coffee_Empty_0",
                           "Appetizer_Raw",
                           "AppetizerPiece3",
                           "SpecialItem2",
                           "CheeseCakeRefillButton",
                           "DustBin",
                           "Coin_Gold",
                           "AutoCookerRedSauce"})
    EXPECT_TRUE(has(name)) << name;
}

// Overlap check: the centre of each active touch box is probed, and a neighbour's collider lying
// in front returns the neighbour and fails the comparison.
TEST_F(PastaStreetSceneTest, OnceALevelRunsATouchOnEveryShownItemFindsThatItem) {
  // Everything unlocked and bought to the top, so every station is out.
  SetLevels({3, 3, 3, 3, 3, 3, 3}, {2, 3, 3, 3, 2, 3, 3}, {3, 3, 3, 3, 3, 3});
  WriteLevel(25, 120, 100, {"0,1,60,30,0"});
  Build();
  // The probing waits for the started level, because which stations are shown is settled by the
  // kitchen's setup for it.
  PlayUntilStarted();
  int checked = 0;
  for (GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
    for (ProductMover* mover : root->GetComponentsInChildren<ProductMover>(false)) {
      GameObject* item = mover->gameObject();
      auto* box = item->GetComponent<engine::BoxCollider>();
      // Movers without an enabled box on an active object cannot be touched, so they are passed
      // over and not counted as failures.
      if (!box || !box->enabled() || !item->activeInHierarchy()) continue;
      // The box's centre is given in the item's own space. TransformPoint brings in position and
      // scale, so an offset or scaled box is still probed at its middle; only x and y are used.
      const engine::Vector3 at = item->transform()->TransformPoint(box->center());
      EXPECT_EQ(KitchenPointerRay::HitAt({at.x, at.y}), item) << item->name();
      ++checked;
    }
  // Guards the skipping above: if most items were hidden or disabled, the loop would check almost
  // nothing and still pass without this lower bound.
  EXPECT_GE(checked, 20) << "plates, trays, warmer slots, garlic bread, cheesecake and the dust bin are out";
}

// The other tests here call Build; this one goes through the scene registry and LoadScene, so it
// reads the managers from their static instances and not from the street fixture.
TEST_F(PastaStreetSceneTest, City1IsLoadedByTheSceneManagerIntoALevel) {
  // Needs a registry without this scene: a registration left behind by an earlier test in the same
  // process would fail here.
  EXPECT_FALSE(engine::SceneManager::HasScene(pastastreet::kSceneName));
  pastastreet::RegisterPastaStreetScene();
  ASSERT_TRUE(engine::SceneManager::HasScene("City1"));
  // The level file and the gameplay flag are put in place before the load, as the scene sets
  // itself up from them in its first frames.
  WriteLevel(3, 90, 60, {"0,1,60,0,0"});
  Global::isGamePlayState = true;
  engine::LogCapture log;
  engine::SceneManager::LoadScene("City1");
  Step(1, kFrame);
  // Asserted after one frame has run, since the checks below reach through both instances.
  ASSERT_NE(KitchenManager::instance(), nullptr);
  ASSERT_NE(MenuSystem::instance(), nullptr);
  // The method is looked up by its text name, so renaming it in the kitchen means renaming its
  // registration and this string too.
  EXPECT_TRUE(engine::MethodRegistry::Has(KitchenManager::instance(), "ChecknoOfCoffeeServedIn3Seconds"));
  Step(2, kFrame);
  // Read after three frames in all, one following the load and two more, by which time the menu
  // system has moved into the level.
  EXPECT_EQ(MenuSystem::instance()->currentStateID, StateID::InGameState);
  // The kitchen set itself up for the level: plates in use are unlocked.
  EXPECT_FALSE(KitchenManager::instance()->slabLock[0]->activeSelf());
  // The level 0 source of the first ingredient is on show, a second sign that the setup ran.
  EXPECT_TRUE(KitchenManager::instance()->ingredients0[0]->activeSelf());
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

}  // namespace
}  // namespace pastastreettest
