// The tandoor street as its kitchen, clay oven, naan slicer and lassi
// dispensers will find it: every list has the length its largest capacity and
// level 3 need, under the names the kitchen compares; the hierarchy the
// stations and the kitchen walk is there, and dishes composed on the scene's
// own plates come out whole; the names the touch chain sorts by belong to
// nothing else that takes a touch; every touchable station reaches the touch
// router and a touch on it finds it; the shipped layout data is the built-in
// table and a missing file still builds the street; "City18" is registered
// with its host and screens; the kitchen holds the scene's lists; and a
// headless screenshot.

#include <string>
#include <vector>

#include "BundledStreetChecks.h"
#include "BundledStreetTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/ovens/PizzaOven.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/tandoor/TandoorKitchenManager.h"
#include "scenes/tandoorstreet/TandoorStreet.h"
#include "support/HudButtons.h"

namespace bundledstreettest {
namespace {

using engine::Transform;

class TandoorSceneTest : public BundledStreetTest {
 protected:
  void BuildTandoor(tandoorstreet::Options options = {}) {
    Global::cityID = tandoorstreet::kStreet;
    Global::isGamePlayState = true;
    tandoor = tandoorstreet::BuildTandoorStreet(options);
  }

  void ResetStatics() override {
    BundledStreetTest::ResetStatics();
    TandoorKitchenManager::ResetForTests();
  }

  tandoorstreet::TandoorStreet tandoor;
};

TEST_F(TandoorSceneTest, ListsHaveTheirRangesUnderTheNamesTheKitchenCompares) {
  engine::LogCapture log;
  BuildTandoor({.withScreenHost = false});
  const tandoorstreet::TandoorStreet& s = tandoor;
  CheckRows({
      {"slab", Objects(s.slab), 4, Indexed("Plate_", 1)},
      {"tandoorPlateChunk", s.tandoorPlateChunk, 4, Levelled("PlateChunk_")},
      {"tandoorOven", Objects(s.tandoorOven), 4, Indexed("OvenSlot", 0)},
      {"tandoorOvenLock", s.tandoorOvenLock, 4, Indexed("OvenSlotLock", 0)},
      {"chickenBase", s.chickenBase, 4, Levelled("RawTandoorSkewer_")},
      {"nanBase", s.nanBase, 4, Levelled("RawNaan_")},
      {"NanSlicerObject", s.NanSlicerObject, 4, Levelled("NaanSlicer_")},
      {"nanSlicerPrepObject", s.nanSlicerPrepObject, 4, Levelled("NaanInSlicer1_")},
      {"nanSlicerPrepObject2", s.nanSlicerPrepObject2, 4, Levelled("NaanInSlicer2_")},
      {"appetizerPlates", s.appetizerPlates, 4, Indexed("CutNaanPlate", 0)},
      {"tandoorButterChickenChunk", s.tandoorButterChickenChunk, 4, Levelled("ButterChickenStation_")},
      {"tandoorRaitaChunk", s.tandoorRaitaChunk, 4, Levelled("RaitaStation_")},
      {"tandoorBiriyaniChunk", s.tandoorBiriyaniChunk, 4, Levelled("BiryaniStation_")},
      {"tandoorButterChicken", s.tandoorButterChicken, 4, Levelled("ButterChickenPicker_")},
      {"tandoorRaita", s.tandoorRaita, 4, Levelled("RaitaPicker_")},
      {"tandoorBiriyani", s.tandoorBiriyani, 4, Levelled("BiryaniPicker_")},
      {"MangoLassiObject", s.MangoLassiObject, 4, Levelled("MangoLassi_")},
      {"lassi cups", s.lassiGlasses, 3, Fixed("Lassi_Empty_0")},
      {"halwaPieces", s.halwaPieces, 8, Fixed("SpecialItem2")},
      {"customers", s.customers, 9, Indexed("Customer", 1)},
      {"coins", s.coins, 4, Fixed("Coin_Gold")},
      {"places", Objects(s.places), 4, Indexed("C", 1)},
  });
  CheckCounts({{"deliveryItemOrignalScale", s.deliveryItemOrignalScale.size(), 6}});
  // What the kitchen shows by level starts hidden: the supplies, the
  // slicers, the naan lying in them, the side dishes and the lassi makers.
  for (const auto* list : {&s.chickenBase, &s.nanBase, &s.NanSlicerObject, &s.nanSlicerPrepObject,
                           &s.nanSlicerPrepObject2, &s.tandoorButterChickenChunk, &s.tandoorRaitaChunk,
                           &s.tandoorBiriyaniChunk, &s.MangoLassiObject, &s.tandoorPlateChunk})
    for (GameObject* go : *list) EXPECT_FALSE(go->activeInHierarchy()) << go->name();
  for (GameObject* go : {s.clayOven, s.refillSpecialItem2, s.dustbin, s.kitchenObject}) ASSERT_NE(go, nullptr);
  ASSERT_NE(s.AppatizerObject, nullptr);
  EXPECT_EQ(s.specialItem2->gameObject()->name(), "Halwa Parent");
  EXPECT_EQ(s.refillSpecialItem2->name(), "HalwaRefillButton");
  EXPECT_EQ(s.kitchenObject->name(), "TandoorKitchenManager");
  ASSERT_NE(s.halwaTray, nullptr);
  EXPECT_FALSE(s.halwaTray->enabled()) << "switched on by the kitchen once halwa is unlocked and stocked";
  ExpectTemplatesOfStreet(s, tandoorstreet::kStreet);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// With the street's shipped bundle loaded, every picture of the kitchen's
// tables is the bundle's art, and the level's binding finds every name it
// looks for.
TEST_F(TandoorSceneTest, WithItsBundleLoadedTheStreetDrawsTheBundlesArt) {
  MapShippedArt(tandoorstreet::kStreet);
  BuildTandoor({.withScreenHost = false});
  auto* k = tandoor.kitchenObject->GetComponent<TandoorKitchenManager>();
  ASSERT_NE(k, nullptr);
  const auto& art = Game::spriteDict[tandoorstreet::kStreet];
  const auto fromBundle = [&](const engine::SpritePtr& sprite) {
    if (!sprite) return false;
    const auto it = art.find(sprite->name());
    return it != art.end() && it->second == sprite;
  };
  for (const std::vector<engine::SpritePtr>* table :
       {&k->lassiDeliverySprite, &k->nanSlicerPrepSprite, &k->singleNanBaseSprite, &k->nanBaseSprite,
        &k->chickenBaseSprite, &k->tandoorPlateSprite, &k->tandoorSlicerCutNaanSprite, &k->tandoorServingPlateSprite,
        &k->chickenCookedSprite, &k->nanCookedSprite, &k->chickenBurntSprite, &k->nanBurntSprite,
        &k->tandoorChickenOnPlateSprite, &k->tandoorNanOnPlateSprite, &k->tandoorChickenPickerSprite,
        &k->tandoorChickenBurntPickerSprite, &k->tandoorRaitaPickerSprite, &k->halwaDeliverySprite})
    for (const engine::SpritePtr& sprite : *table) EXPECT_TRUE(fromBundle(sprite)) << sprite->name();
  for (GameObject* item : tandoor.itemTemplates)
    if (auto* r = item->GetComponent<engine::SpriteRenderer>()) {
      EXPECT_TRUE(fromBundle(r->sprite())) << item->name();
    }
  EXPECT_EQ(BindStreetSprites(), std::vector<std::string>{});
}

TEST_F(TandoorSceneTest, TheHierarchyTheStationsAndTheKitchenWalkIsThere) {
  BuildTandoor({.withScreenHost = false});
  const tandoorstreet::TandoorStreet& s = tandoor;
  // A plate place: its dish "PlateItem" (shown once a plate is laid out)
  // with the plate and the five foods hidden; its lock second.
  for (size_t i = 0; i < s.slab.size(); ++i) {
    GameObject* place = s.slab[i]->gameObject();
    EXPECT_EQ(place->GetComponent<PlateDetails>()->ID, static_cast<int>(i));
    EXPECT_FLOAT_EQ(place->transform()->localScale().x, 1.5f) << "the kitchen's rest scale of a plate place";
    GameObject* item = Child(place, 0);
    EXPECT_EQ(item->name(), "PlateItem");
    ASSERT_NE(item->GetComponent<ProductManager>(), nullptr);
    EXPECT_FALSE(item->activeSelf()) << "no plate laid out yet";
    EXPECT_TRUE(item->GetComponent<engine::SpriteRenderer>()->enabled()) << "shown with its plate when laid out";
    EXPECT_EQ(ChildNames(item),
              (std::vector<std::string>{"Plate", "Naan", "TandoorChicken", "ButterChicken", "Raita", "Biryani"}));
    EXPECT_EQ((IngredientChildren(item)), (std::vector<std::pair<std::string, int>>{{"Plate", -1},
                                                                                    {"Naan", 134},
                                                                                    {"TandoorChicken", 135},
                                                                                    {"ButterChicken", 136},
                                                                                    {"Raita", 137},
                                                                                    {"Biryani", 138}}));
    for (int c = 0; c < 6; ++c) EXPECT_FALSE(Child(item, c)->activeSelf());
    EXPECT_NE(Child(place, 1), nullptr) << "the lock";
  }
  // An oven slot: a PizzaOven with its index, its lid on its own object, its
  // collider closed until the kitchen opens it, and its baked item.
  ASSERT_EQ(s.ovens.size(), 4u);
  for (size_t i = 0; i < s.tandoorOven.size(); ++i) {
    GameObject* slot = s.tandoorOven[i]->gameObject();
    PizzaOven* oven = slot->GetComponent<PizzaOven>();
    ASSERT_EQ(oven, s.ovens[i]);
    EXPECT_EQ(oven->ID, static_cast<int>(i));
    EXPECT_EQ(oven->LidAnimationForTandoor.get(), slot->GetComponent<engine::Animator>());
    EXPECT_EQ(oven->slotCollider.get(), slot->GetComponent<engine::BoxCollider>());
    EXPECT_FALSE(oven->slotCollider->enabled());
    ASSERT_NE(oven->item.get(), nullptr);
    EXPECT_EQ(oven->item->gameObject()->name(), "SlotItem");
    EXPECT_EQ(oven->item->parent(), slot->transform());
    EXPECT_EQ(IdOf(oven->item->gameObject()), -1);
    EXPECT_NE(oven->rTransform.get(), nullptr);
    EXPECT_NE(oven->sTransform.get(), nullptr);
  }
  // A side dish's scoop lies in that level's pot, so only the bought level's
  // takes a touch.
  for (size_t l = 0; l < 4; ++l) {
    EXPECT_EQ(Parent(s.tandoorButterChicken[l]), s.tandoorButterChickenChunk[l]);
    EXPECT_EQ(Parent(s.tandoorRaita[l]), s.tandoorRaitaChunk[l]);
    EXPECT_EQ(Parent(s.tandoorBiriyani[l]), s.tandoorBiriyaniChunk[l]);
    EXPECT_EQ(IdOf(s.tandoorButterChicken[l]), 136);
    EXPECT_EQ(IdOf(s.nanBase[l]), 134);
    EXPECT_EQ(IdOf(s.chickenBase[l]), 135);
  }
  // The cutter: its cut naan are child 1 of their plates (the slicer moves
  // the plates, the kitchen clears child 1), each a naan a plate takes; its
  // paths, plate places, lamps and blades by level.
  PotatoWedgesManager& cutter = *s.AppatizerObject;
  ASSERT_EQ(cutter.potatoWedges.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    GameObject* naan = cutter.potatoWedges[i].get();
    EXPECT_EQ(naan->name(), "Appetizer");
    EXPECT_EQ(Parent(naan), s.appetizerPlates[i]);
    EXPECT_EQ(Child(s.appetizerPlates[i], 1), naan);
    EXPECT_EQ(IdOf(naan), 134);
  }
  for (const size_t n : {cutter.itemPosSlicer.size(), cutter.itemPos2Slicer.size(), cutter.slicedNanPlate1Pos.size(),
                         cutter.slicedNanPlate4Pos.size(), cutter.redlightForTandoorNanSlicer.size(),
                         cutter.greenlightForTandoorNanSlicerRight.size(), cutter.slicerAnimatorLeft.size(),
                         cutter.slicerAnimatorRight.size(), cutter.appetizerUpgrade.size()})
    EXPECT_EQ(n, 4u);
  for (const ItemPosSlicer& path : cutter.itemPosSlicer)
    EXPECT_TRUE(path.initialPos.size() == 1 && path.MidPos.size() == 1 && path.FinalPos.size() == 1);
  EXPECT_EQ(cutter.tandoorNaanAppatizerSpriteName.size(), 4u);
  // Each lassi cup's machine has its "Shadow", its third child what a pick hides.
  ExpectDispensersWalkable(s.lassiGlasses, s.beverages);
  EXPECT_EQ(s.specialItem2->gameObject()->transform()->childCount(), 8) << "the tray's children are its halwa";
  EXPECT_EQ(ChildNames(s.dustbin), (std::vector<std::string>{"open", "close"}));
}

// The touch-down and the release sort what they hit by name before anything
// else. Each row: the objects that must answer a name test, and the test;
// any other touchable object answering it would be taken for one of them.
TEST_F(TandoorSceneTest, TheNamesTheTouchesSortByBelongToTheirStationsOnly) {
  BuildTandoor({.withScreenHost = false});
  const tandoorstreet::TandoorStreet& s = tandoor;
  std::vector<GameObject*> slotItems;
  for (PizzaOven* oven : s.ovens) slotItems.push_back(oven->item->gameObject());
  std::vector<GameObject*> plateStack = s.tandoorPlateChunk;
  const std::vector<NameRule> rules = {
      {"contains Plate_", [](const std::string& n) { return Has(n, "Plate_"); }, Objects(s.slab)},
      {"contains Plate, not PlateChunk, not CutNaanPlate",
       [](const std::string& n) { return Has(n, "Plate") && !Has(n, "PlateChunk") && !Has(n, "CutNaanPlate"); },
       Objects(s.slab)},
      {"contains PlateChunk", [](const std::string& n) { return Has(n, "PlateChunk"); }, plateStack},
      {"contains SlotItem", [](const std::string& n) { return Has(n, "SlotItem"); }, slotItems},
      {"contains Slot, not SlotItem", [](const std::string& n) { return Has(n, "Slot") && !Has(n, "SlotItem"); },
       Objects(s.tandoorOven)},
      {"contains NaanSlicer", [](const std::string& n) { return Has(n, "NaanSlicer"); }, s.NanSlicerObject},
      {"contains Appetizer",
       [](const std::string& n) { return Has(n, "Appetizer"); },
       {s.AppatizerObject->potatoWedges[0].get(), s.AppatizerObject->potatoWedges[1].get(),
        s.AppatizerObject->potatoWedges[2].get(), s.AppatizerObject->potatoWedges[3].get()}},
      {"is Halwa Parent", [](const std::string& n) { return n == "Halwa Parent"; }, {s.specialItem2->gameObject()}},
      {"is HalwaRefillButton", [](const std::string& n) { return n == "HalwaRefillButton"; }, {s.refillSpecialItem2}},
      {"contains DustBin", [](const std::string& n) { return Has(n, "DustBin"); }, {s.dustbin}},
      {"contains Customer", [](const std::string& n) { return Has(n, "Customer"); }, s.customers},
  };
  ExpectNameRulesHold(rules);
  // The supplies and the scoops are named exactly with their level, and
  // nothing else that takes a touch carries one of those names.
  ExpectOneTouchableEach({"RawNaan_", "RawTandoorSkewer_", "ButterChickenPicker_", "RaitaPicker_", "BiryaniPicker_"});
}

// Dishes composed on the scene's own plates: cut naan and butter chicken
// make a naan with butter chicken, a tandoori chicken with raita and
// biriyani its dish; the foods put on show, the others not.
TEST_F(TandoorSceneTest, DishesComposedOnTheScenesPlatesShowTheirFood) {
  BuildTandoor({.withScreenHost = false});
  ProductManager& naan = *tandoor.plateItems[0];
  naan.gameObject()->SetActive(true);
  naan.canPutIngredients = true;
  for (int id : {Ingredients::Ingredient_Tandoor_Naan, Ingredients::Ingredient_Tandoor_ButterCM})
    PlateComposition::SetPlateItemsForTandoorStreet(naan, id);
  EXPECT_EQ(naan.ingredientIDs, (std::vector<int>{134, 136}));
  EXPECT_TRUE(naan.matched);
  EXPECT_EQ(naan.productID, 730);
  for (const char* shown : {"Naan", "ButterChicken"})
    EXPECT_TRUE(naan.transform()->Find(shown)->gameObject()->activeSelf()) << shown;
  for (const char* hidden : {"TandoorChicken", "Raita", "Biryani"})
    EXPECT_FALSE(naan.transform()->Find(hidden)->gameObject()->activeSelf()) << hidden;

  ProductManager& chicken = *tandoor.plateItems[1];
  chicken.gameObject()->SetActive(true);
  for (int id : {Ingredients::Ingredient_Tandoor_TandooriChicken, Ingredients::Ingredient_Tandoor_Raita,
                 Ingredients::Ingredient_Tandoor_Biriyani})
    PlateComposition::SetPlateItemsForTandoorStreet(chicken, id);
  EXPECT_TRUE(chicken.matched);
  EXPECT_EQ(chicken.productID, 743);
  // Naan is refused on a plate holding a tandoori chicken.
  PlateComposition::SetPlateItemsForTandoorStreet(chicken, Ingredients::Ingredient_Tandoor_Naan);
  EXPECT_FALSE(chicken.transform()->Find("Naan")->gameObject()->activeSelf());
}

TEST_F(TandoorSceneTest, ATouchOnEveryStationFindsThatStation) {
  BuildTandoor({.withScreenHost = false});
  const tandoorstreet::TandoorStreet& s = tandoor;
  std::vector<GameObject*> shown = {
      s.dustbin,    s.refillSpecialItem2, s.specialItem2->gameObject(), s.tandoorPlateChunk[0],
      s.nanBase[0], s.chickenBase[0],     s.NanSlicerObject[0]};
  for (Transform* place : s.slab) shown.push_back(place->gameObject());
  for (Transform* slot : s.tandoorOven) shown.push_back(slot->gameObject());
  s.tandoorButterChickenChunk[0]->SetActive(true);
  s.tandoorRaitaChunk[0]->SetActive(true);
  s.tandoorBiriyaniChunk[0]->SetActive(true);
  for (GameObject* scoop : {s.tandoorButterChicken[0], s.tandoorRaita[0], s.tandoorBiriyani[0]}) shown.push_back(scoop);
  shown.push_back(s.AppatizerObject->potatoWedges[0].get());
  ShowCups(s.lassiGlasses, shown);
  for (GameObject* go : shown) {
    go->SetActive(true);
    if (auto* collider = go->GetComponent<engine::BoxCollider>()) collider->set_enabled(true);
  }
  ExpectTouchesFind(shown);
  // A baked item in a slot lies over its slot: the touch takes the item.
  GameObject* item = s.ovens[0]->item->gameObject();
  item->SetActive(true);
  ExpectTouchesFind({item});
}

TEST_F(TandoorSceneTest, TheShippedLayoutFileIsTheBuiltInTableAndAMissingOneStillBuilds) {
  ExpectShippedIsBuiltIn<tandoorstreet::TandoorStreetLayout>("tandoor");
  engine::LogCapture log;
  BuildTandoor({.layoutResource = "Scenes/NoSuchTandoorLayout", .withScreenHost = false});
  EXPECT_EQ(tandoor.layout.refused(), std::vector<std::string>{"*"});
  EXPECT_EQ(tandoor.slab.size(), 4u);
  EXPECT_EQ(tandoor.tandoorOven.size(), 4u);
  EXPECT_EQ(tandoor.appetizerPlates.size(), 4u);
  EXPECT_GE(log.Count(engine::LogType::Warning), 1u);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(TandoorSceneTest, City18IsRegisteredWithItsHostAndScreens) {
  EXPECT_FALSE(engine::SceneManager::HasScene(tandoorstreet::kSceneName));
  tandoorstreet::RegisterTandoorStreetScene();
  ExpectLoadsWithItsScreens("City18", tandoorstreet::kStreet);
  EXPECT_NE(TandoorKitchenManager::instance(), nullptr);
}

TEST_F(TandoorSceneTest, TheTandoorKitchenIsOnItsObjectWithTheScenesLists) {
  engine::LogCapture log;
  BuildTandoor({.withTutorial = false});
  auto* kitchen = tandoor.kitchenObject->GetComponent<TandoorKitchenManager>();
  ASSERT_NE(kitchen, nullptr);
  EXPECT_EQ(TandoorKitchenManager::instance(), kitchen);
  // The level screen's refill button is the kitchen's, so a touch on it reaches the kitchen.
  EXPECT_EQ(tandoor.inGameState->refillSpecialItem2.get(), tandoor.refillSpecialItem2);
  EXPECT_EQ(tandoor.inGameState->KitchenImage.get(), tandoor.kitchenFloor);
  CheckCounts({{"slab", kitchen->slab.size(), 4},
               {"slabLock", kitchen->slabLock.size(), 4},
               {"tandoorOven", kitchen->tandoorOven.size(), 4},
               {"tandoorOvenLock", kitchen->tandoorOvenLock.size(), 4},
               {"chickenBase", kitchen->chickenBase.size(), 4},
               {"nanBase", kitchen->nanBase.size(), 4},
               {"NanSlicerObject", kitchen->NanSlicerObject.size(), 4},
               {"nanSlicerPrepObject", kitchen->nanSlicerPrepObject.size(), 4},
               {"nanSlicerPrepObject2", kitchen->nanSlicerPrepObject2.size(), 4},
               {"appetizerPlates", kitchen->appetizerPlates.size(), 4},
               {"tandoorButterChickenChunk", kitchen->tandoorButterChickenChunk.size(), 4},
               {"tandoorRaitaChunk", kitchen->tandoorRaitaChunk.size(), 4},
               {"tandoorBiriyaniChunk", kitchen->tandoorBiriyaniChunk.size(), 4},
               {"tandoorButterChicken", kitchen->tandoorButterChicken.size(), 4},
               {"tandoorRaita", kitchen->tandoorRaita.size(), 4},
               {"tandoorBiriyani", kitchen->tandoorBiriyani.size(), 4},
               {"tandoorPlateChunk", kitchen->tandoorPlateChunk.size(), 4},
               {"MangoLassiObject", kitchen->MangoLassiObject.size(), 4},
               {"nanCookedSprite", kitchen->nanCookedSprite.size(), 4},
               {"halwaDeliverySpriteName", kitchen->halwaDeliverySpriteName.size(), 3},
               {"deliveryItemOrignalScale", kitchen->deliveryItemOrignalScale.size(), 6},
               {"scaleCustomers", kitchen->scaleCustomers.size(), 9}});
  EXPECT_EQ(kitchen->AppatizerObject.get(), tandoor.AppatizerObject);
  EXPECT_EQ(kitchen->halwaTray.get(), tandoor.halwaTray);
  EXPECT_EQ(kitchen->refillSpecialItem2.get(), tandoor.refillSpecialItem2);
  EXPECT_EQ(kitchen->dustbin.get(), tandoor.dustbin);
  EXPECT_NE(kitchen->pauseBtn.get(), nullptr);
  EXPECT_EQ(kitchen->resultScreenObject.get(), tandoor.resultScreen);
  Step(2, kFrame);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// The level's HUD buttons take the touches on them before the kitchen does:
// a station under one of them could never be used.
TEST_F(TandoorSceneTest, NoStationOfPlayLiesUnderTheLevelsHudButtons) {
  BuildTandoor();
  Step(2, kFrame);
  EXPECT_EQ(
      hudbuttons::StationsUnderHudButtons(tandoor, tandoor.layout, tandoorstreet::TandoorStreetLayout::PlayStations()),
      std::vector<std::string>{});
}

TEST_F(TandoorSceneTest, AScreenshotOfTheTandoorKitchen) {
  engine::LogCapture log;
  BuildTandoor({.withTutorial = false});
  Step(4, kFrame);
  std::vector<engine::Vector3> at;
  for (int k = 0; k < 2; ++k) at.push_back(tandoor.slab[k]->position());
  for (const char* station : {"clayOven", "dustBin"}) at.push_back(BelowLabel(tandoor.layout, station));
  ExpectStationsOnTheShot(Shoot("tandoor_street_kitchen"), at);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

}  // namespace
}  // namespace bundledstreettest
