// The Brazil street as its kitchen, feijoada pots, acaraje fryer, induction
// cooker and lemonade juicers will find it: every list has the length its
// largest capacity and level 3 need, under the names the kitchen compares;
// the hierarchy the stations and the kitchen walk is there, and a dish
// composed on the scene's own plates comes out whole; the names the touch
// chain sorts by belong to nothing else that takes a touch; every touchable
// station reaches the touch router and a touch on it finds it; the shipped
// layout data is the built-in table and a missing file still builds the
// street; "City19" is registered with its host and screens; the kitchen
// holds the scene's lists; and a headless screenshot.

#include <string>
#include <vector>

#include "BundledStreetChecks.h"
#include "BundledStreetTestSupport.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/makers/StreetMakers.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/brazil/BrazilKitchenManager.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/helpers/KitchenHelpers.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "scenes/brazilstreet/BrazilStreet.h"
#include "support/HudButtons.h"

namespace bundledstreettest {
namespace {

using engine::Transform;

class BrazilSceneTest : public BundledStreetTest {
 protected:
  void BuildBrazil(brazilstreet::Options options = {}) {
    Global::cityID = brazilstreet::kStreet;
    Global::isGamePlayState = true;
    brazil = brazilstreet::BuildBrazilStreet(options);
  }

  void ResetStatics() override {
    BundledStreetTest::ResetStatics();
    BrazilKitchenManager::ResetForTests();
    CrumpetPanmaker::ResetForTests();
    HandCutChipsFryer::ResetForTests();
  }

  brazilstreet::BrazilStreet brazil;
};

TEST_F(BrazilSceneTest, ListsHaveTheirRangesUnderTheNamesTheKitchenCompares) {
  engine::LogCapture log;
  BuildBrazil({.withScreenHost = false});
  const brazilstreet::BrazilStreet& s = brazil;
  CheckRows({
      {"slab", Objects(s.slab), 4, Indexed("Plate_", 1)},
      {"preparationPan", s.preparationPan, 3, Indexed("Cooking_Ingredient_", 1)},
      {"prepPanLock", s.prepPanLock, 3, Indexed("PrepPanLock", 0)},
      {"fryingPan", Objects(s.fryingPan), 3, Indexed("Pan", 0)},
      {"storage", Objects(s.storage), 4, Indexed("Storage", 0)},
      {"cookedAcarajeObject", s.cookedAcarajeObject, 3, Indexed("Acaraje_", 0)},
      {"AcarajePlates", s.AcarajePlates, 3, Indexed("AcarajeTray", 0)},
      {"vatapaChunk", s.vatapaChunk, 4, Levelled("VatapaBowl_")},
      {"shrimpBowls", s.shrimpBowls, 3, Indexed("OPS_", 0)},
      {"juicers", s.juicers, 4, Levelled("Juicer_")},
      {"lemonade glasses", s.lemonadeGlasses, 3, Fixed("Lemonade_Empty_0")},
      {"papayaPieces", s.papayaPieces, 8, Fixed("SpecialItem2")},
      {"customers", s.customers, 9, Indexed("Customer", 1)},
      {"coins", s.coins, 4, Fixed("Coin_Gold")},
      {"places", Objects(s.places), 4, Indexed("C", 1)},
  });
  CheckCounts({{"AcarajePlatesLock", s.AcarajePlatesLock.size(), 3},
               {"slabLock", s.slabLock.size(), 4},
               {"deliveryItemOrignalScale", s.deliveryItemOrignalScale.size(), 4}});
  for (GameObject* go : {s.brothChunk, s.porkChunk, s.beansChunk, s.orangesChunk, s.salsaChunk, s.chardChunk,
                         s.deepFryer, s.onePotShrimpPan, s.refillSpecialItem, s.dustbin, s.kitchenObject})
    ASSERT_NE(go, nullptr);
  EXPECT_EQ(s.brothChunk->name(), "Broth");
  EXPECT_EQ(s.porkChunk->name(), "Pork");
  EXPECT_EQ(s.beansChunk->name(), "Beans");
  EXPECT_EQ(s.deepFryer->name(), "DeepFryer");
  EXPECT_EQ(s.specialItem2->gameObject()->name(), "SpecialItem Parent");
  EXPECT_EQ(s.refillSpecialItem->name(), "CDPRefillButton");
  EXPECT_EQ(s.kitchenObject->name(), "BrazilKitchenManager");
  ASSERT_NE(s.stove, nullptr);
  ASSERT_NE(s.papyaCreamTray, nullptr);
  EXPECT_FALSE(s.papyaCreamTray->enabled()) << "switched on by the kitchen once papaya cream is unlocked and stocked";
  // What the kitchen shows only once unlocked or poured into.
  for (GameObject* go : {s.deepFryer, s.onePotShrimpPan, s.orangesChunk, s.salsaChunk, s.chardChunk})
    EXPECT_FALSE(go->activeSelf()) << go->name();
  for (GameObject* pan : s.preparationPan) EXPECT_FALSE(pan->activeSelf()) << "a prep pan shows once broth goes in";
  ExpectTemplatesOfStreet(s, brazilstreet::kStreet);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// With the street's shipped bundle loaded, every picture of the kitchen's
// tables is the bundle's art, and the level's binding finds every name it
// looks for.
TEST_F(BrazilSceneTest, WithItsBundleLoadedTheStreetDrawsTheBundlesArt) {
  MapShippedArt(brazilstreet::kStreet);
  BuildBrazil({.withScreenHost = false});
  auto* k = brazil.kitchenObject->GetComponent<BrazilKitchenManager>();
  ASSERT_NE(k, nullptr);
  const auto& art = Game::spriteDict[brazilstreet::kStreet];
  const auto fromBundle = [&](const engine::SpritePtr& sprite) {
    if (!sprite) return false;
    const auto it = art.find(sprite->name());
    return it != art.end() && it->second == sprite;
  };
  for (const std::vector<engine::SpritePtr>* table :
       {&k->plateSprites, &k->orangesDeliverySprites, &k->salsaDeliverySprite, &k->chardDeliverySprites,
        &k->AcarajeCooked, &k->lemonadeDeliverySprites, &k->papayaCreamDeliverySprite, &k->brothChunkSprite,
        &k->porkChunkSprite, &k->beansChunkSprite, &k->stoveSprite, &k->storageSprite, &k->prepPanSprites,
        &k->porkDishSprite.broth, &k->porkDishSprite.cookedFejioada, &k->porkDishSprite.burntFejioada,
        &k->porkDishSprite.fejioadaServing})
    for (const engine::SpritePtr& sprite : *table) EXPECT_TRUE(fromBundle(sprite)) << sprite->name();
  for (GameObject* item : brazil.itemTemplates)
    if (auto* r = item->GetComponent<engine::SpriteRenderer>()) {
      EXPECT_TRUE(fromBundle(r->sprite())) << item->name();
    }
  EXPECT_EQ(BindStreetSprites(), std::vector<std::string>{});
}

TEST_F(BrazilSceneTest, TheHierarchyTheStationsAndTheKitchenWalkIsThere) {
  BuildBrazil({.withScreenHost = false});
  const brazilstreet::BrazilStreet& s = brazil;
  // A plate place: its dish "Item" with the feijoada and the four toppings
  // hidden; its lock second.
  for (size_t i = 0; i < s.slab.size(); ++i) {
    GameObject* plate = s.slab[i]->gameObject();
    EXPECT_EQ(plate->GetComponent<PlateDetails>()->ID, static_cast<int>(i));
    GameObject* item = Child(plate, 0);
    EXPECT_EQ(item->name(), "Item");
    ASSERT_NE(item->GetComponent<ProductManager>(), nullptr);
    EXPECT_EQ(ChildNames(item), (std::vector<std::string>{"Feijoada", "Acaraje", "Salsa", "Chard", "Oranges"}));
    for (int c = 0; c < 5; ++c) EXPECT_FALSE(Child(item, c)->activeSelf());
    EXPECT_NE(Child(plate, 1), nullptr) << "the lock";
  }
  // A prep pan's content shows on its first child; an empty pan reads -1.
  for (GameObject* pan : s.preparationPan) {
    EXPECT_EQ(IdOf(pan), -1);
    ASSERT_NE(Child(pan, 0), nullptr);
  }
  EXPECT_EQ(IdOf(s.brothChunk), Ingredients::Ingredient_Brazil_Broth);
  EXPECT_EQ(IdOf(s.porkChunk), Ingredients::Ingredient_Brazil_Pork);
  EXPECT_EQ(IdOf(s.beansChunk), Ingredients::Ingredient_Brazil_Beans);
  // A stove slot: the pan timer, its pot as child 0 with the stew "Fejioada"
  // as the pot's child 3, and a second child the kitchen hides but on the first.
  ASSERT_EQ(s.panDetails.size(), 3u);
  for (size_t i = 0; i < s.fryingPan.size(); ++i) {
    GameObject* slot = s.fryingPan[i]->gameObject();
    EXPECT_EQ(slot->GetComponent<FryingPanDetails>(), s.panDetails[i]);
    GameObject* pot = Child(slot, 0);
    ASSERT_NE(pot, nullptr);
    EXPECT_NE(pot->GetComponent<IngredientDetails>(), nullptr);
    ASSERT_NE(Child(pot, 3), nullptr);
    EXPECT_EQ(Child(pot, 3)->name(), "Fejioada");
    EXPECT_NE(Child(slot, 1), nullptr);
  }
  // A warmer slot keeps its glow as child 1 and the pot it keeps as child 2,
  // whose child 0 is the stew.
  for (Transform* slot : s.storage) {
    EXPECT_NE(slot->gameObject()->GetComponent<StorageDetails>(), nullptr);
    GameObject* kept = Child(slot->gameObject(), 2);
    ASSERT_NE(kept, nullptr);
    EXPECT_NE(kept->GetComponent<IngredientDetails>(), nullptr);
    EXPECT_NE(Child(kept, 0), nullptr);
  }
  // The topping bins hold the portion a press copies.
  const std::pair<GameObject*, int> toppings[] = {{s.orangesChunk, Ingredients::Ingredient_Brazil_OrangeSlice},
                                                  {s.salsaChunk, Ingredients::Ingredient_Brazil_Salsa},
                                                  {s.chardChunk, Ingredients::Ingredient_Brazil_Chard}};
  for (const auto& [bin, id] : toppings) EXPECT_EQ(IdOf(Child(bin, 0)), id) << bin->name();
  // The fryer's and the induction cooker's output slots are the scene's.
  EXPECT_EQ(s.fryer->handCutChips.size(), 3u);
  EXPECT_EQ(s.inductionCooker->crumpet.size(), 3u);
  EXPECT_EQ(s.inductionCooker->crumpetBatterRaw.size(), 4u);
  for (GameObject* bowl : s.shrimpBowls) EXPECT_EQ(bowl->GetComponent<ProductDetails>()->ID, Products::Brazil_Ps);
  // The juicers by level with their lamps.
  EXPECT_EQ(s.beverages->Juicer.size(), 4u);
  EXPECT_EQ(s.beverages->JuicerBeverageRedLight.size(), 4u);
  EXPECT_EQ(s.beverages->JuicerBeverageGreenLight.size(), 4u);
  EXPECT_EQ(s.specialItem2->gameObject()->transform()->childCount(), 8) << "the tray's children are its pieces";
  EXPECT_EQ(ChildNames(s.dustbin), (std::vector<std::string>{"open", "close"}));
}

// The touch-down and the release sort what they hit by name before anything
// else. Each row: the objects that must answer a name test, and the test;
// any other touchable object answering it would be taken for one of them.
TEST_F(BrazilSceneTest, TheNamesTheTouchesSortByBelongToTheirStationsOnly) {
  BuildBrazil({.withScreenHost = false});
  const brazilstreet::BrazilStreet& s = brazil;
  const std::vector<NameRule> rules = {
      {"contains Plate", [](const std::string& n) { return Has(n, "Plate"); }, Objects(s.slab)},
      {"contains OPS_", [](const std::string& n) { return Has(n, "OPS_"); }, s.shrimpBowls},
      {"contains OPSBowl_", [](const std::string& n) { return Has(n, "OPSBowl_"); }, {s.onePotShrimpPan}},
      {"contains Storage", [](const std::string& n) { return Has(n, "Storage"); }, Objects(s.storage)},
      {"is DeepFryer", [](const std::string& n) { return n == "DeepFryer"; }, {s.deepFryer}},
      {"contains VatapaBowl", [](const std::string& n) { return Has(n, "VatapaBowl"); }, s.vatapaChunk},
      {"contains Chard_", [](const std::string& n) { return Has(n, "Chard_"); }, {s.chardChunk}},
      {"contains Oranges_", [](const std::string& n) { return Has(n, "Oranges_"); }, {s.orangesChunk}},
      {"contains Salsa_", [](const std::string& n) { return Has(n, "Salsa_"); }, {s.salsaChunk}},
      {"contains Acaraje_", [](const std::string& n) { return Has(n, "Acaraje_"); }, s.cookedAcarajeObject},
      {"is Pork", [](const std::string& n) { return n == "Pork"; }, {s.porkChunk}},
      {"is Beans", [](const std::string& n) { return n == "Beans"; }, {s.beansChunk}},
      {"is Broth", [](const std::string& n) { return n == "Broth"; }, {s.brothChunk}},
      {"contains Cooking_Ingredient_", [](const std::string& n) { return Has(n, "Cooking_Ingredient_"); },
       s.preparationPan},
      {"is SpecialItem Parent",
       [](const std::string& n) { return n == "SpecialItem Parent"; },
       {s.specialItem2->gameObject()}},
      {"is CDPRefillButton", [](const std::string& n) { return n == "CDPRefillButton"; }, {s.refillSpecialItem}},
      {"contains DustBin", [](const std::string& n) { return Has(n, "DustBin"); }, {s.dustbin}},
      {"contains Customer", [](const std::string& n) { return Has(n, "Customer"); }, s.customers},
  };
  ExpectNameRulesHold(rules);
}

// A dish composed on the scene's own plate: feijoada with orange slices.
TEST_F(BrazilSceneTest, ADishComposedOnTheScenesPlateShowsItsLayers) {
  BuildBrazil({.withScreenHost = false});
  ProductManager& plate = *brazil.plateItems[0];
  plate.gameObject()->SetActive(true);
  plate.canPutIngredients = true;
  for (int id : {Ingredients::Ingredient_Brazil_Fejioda, Ingredients::Ingredient_Brazil_OrangeSlice})
    PlateComposition::SetPlateItemsForBrazilStreet(plate, id);
  EXPECT_EQ(plate.ingredientIDs, (std::vector<int>{139, 147}));
  EXPECT_TRUE(plate.matched);
  for (const char* shown : {"Feijoada", "Oranges"})
    EXPECT_TRUE(plate.transform()->Find(shown)->gameObject()->activeSelf()) << shown;
  EXPECT_FALSE(plate.transform()->Find("Chard")->gameObject()->activeSelf());
}

TEST_F(BrazilSceneTest, ATouchOnEveryStationFindsThatStation) {
  BuildBrazil({.withScreenHost = false});
  const brazilstreet::BrazilStreet& s = brazil;
  std::vector<GameObject*> shown = {s.brothChunk, s.porkChunk,         s.beansChunk,     s.orangesChunk,
                                    s.salsaChunk, s.chardChunk,        s.deepFryer,      s.onePotShrimpPan,
                                    s.dustbin,    s.refillSpecialItem, s.vatapaChunk[0], s.specialItem2->gameObject()};
  for (Transform* plate : s.slab) shown.push_back(plate->gameObject());
  for (GameObject* pan : s.preparationPan) shown.push_back(pan);
  shown.push_back(s.shrimpBowls[0]);
  shown.push_back(s.cookedAcarajeObject[0]);
  shown.push_back(s.storage[0]->gameObject());
  for (GameObject* go : shown) {
    go->SetActive(true);
    if (auto* collider = go->GetComponent<engine::BoxCollider>()) collider->set_enabled(true);
  }
  ExpectTouchesFind(shown);
}

TEST_F(BrazilSceneTest, TheShippedLayoutFileIsTheBuiltInTableAndAMissingOneStillBuilds) {
  ExpectShippedIsBuiltIn<brazilstreet::BrazilStreetLayout>("Brazil");
  engine::LogCapture log;
  BuildBrazil({.layoutResource = "Scenes/NoSuchBrazilLayout", .withScreenHost = false});
  EXPECT_EQ(brazil.layout.refused(), std::vector<std::string>{"*"});
  EXPECT_EQ(brazil.slab.size(), 4u);
  EXPECT_EQ(brazil.fryingPan.size(), 3u);
  EXPECT_EQ(brazil.storage.size(), 4u);
  EXPECT_GE(log.Count(engine::LogType::Warning), 1u);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(BrazilSceneTest, City19IsRegisteredWithItsHostAndScreens) {
  EXPECT_FALSE(engine::SceneManager::HasScene(brazilstreet::kSceneName));
  brazilstreet::RegisterBrazilStreetScene();
  ExpectLoadsWithItsScreens("City19", brazilstreet::kStreet);
  EXPECT_NE(BrazilKitchenManager::instance(), nullptr);
}

TEST_F(BrazilSceneTest, TheBrazilKitchenIsOnItsObjectWithTheScenesLists) {
  engine::LogCapture log;
  BuildBrazil({.withTutorial = false});
  auto* kitchen = brazil.kitchenObject->GetComponent<BrazilKitchenManager>();
  ASSERT_NE(kitchen, nullptr);
  EXPECT_EQ(BrazilKitchenManager::instance(), kitchen);
  // The level screen's refill button is the kitchen's, so a touch on it reaches the kitchen.
  EXPECT_EQ(brazil.inGameState->refillSpecialItem2.get(), brazil.refillSpecialItem);
  EXPECT_EQ(brazil.inGameState->KitchenImage.get(), brazil.kitchenFloor);
  CheckCounts({{"slab", kitchen->slab.size(), 4},
               {"preparationPan", kitchen->preparationPan.size(), 3},
               {"fryingPan", kitchen->fryingPan.size(), 3},
               {"storage", kitchen->storage.size(), 4},
               {"cookedAcarajeObject", kitchen->cookedAcarajeObject.size(), 3},
               {"vatapaChunk", kitchen->vatapaChunk.size(), 4},
               {"prepPanSprites", kitchen->prepPanSprites.size(), 4},
               {"papayaCreamDeliverySprite", kitchen->papayaCreamDeliverySprite.size(), 4},
               {"fejioadaServing", kitchen->porkDishSprite.fejioadaServing.size(), 4},
               {"deliveryItemOrignalScale", kitchen->deliveryItemOrignalScale.size(), 4},
               {"scaleCustomers", kitchen->scaleCustomers.size(), 9}});
  EXPECT_EQ(kitchen->deepFryer.get(), brazil.deepFryer);
  EXPECT_EQ(kitchen->onePotShrimpPan.get(), brazil.onePotShrimpPan);
  EXPECT_EQ(kitchen->papyaCreamTray.get(), brazil.papyaCreamTray);
  EXPECT_EQ(kitchen->refillSpecialItem.get(), brazil.refillSpecialItem);
  EXPECT_EQ(kitchen->dustbin.get(), brazil.dustbin);
  EXPECT_EQ(kitchen->resultScreenObject.get(), brazil.resultScreen);
  Step(2, kFrame);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// The level's HUD buttons take the touches on them before the kitchen does:
// a station under one of them could never be used.
TEST_F(BrazilSceneTest, NoStationOfPlayLiesUnderTheLevelsHudButtons) {
  BuildBrazil();
  Step(2, kFrame);
  EXPECT_EQ(
      hudbuttons::StationsUnderHudButtons(brazil, brazil.layout, brazilstreet::BrazilStreetLayout::PlayStations()),
      std::vector<std::string>{});
}

TEST_F(BrazilSceneTest, AScreenshotOfTheBrazilKitchen) {
  engine::LogCapture log;
  BuildBrazil({.withTutorial = false});
  Step(4, kFrame);
  std::vector<engine::Vector3> at;
  for (int k = 0; k < 2; ++k) at.push_back(brazil.slab[k]->position());
  for (const char* station : {"stove", "dustBin"}) at.push_back(BelowLabel(brazil.layout, station));
  ExpectStationsOnTheShot(Shoot("brazil_street_kitchen"), at);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

}  // namespace
}  // namespace bundledstreettest
