// The tapas street as its kitchen, pans, croquette fryer and Fresca
// dispensers will find it: every list has the length its largest capacity
// and level 3 need, under the names the kitchen compares; the hierarchy the
// pans, the fryer, the dispensers and the kitchen walk is there, and dishes
// composed on the scene's own slabs and croquette places come out whole; the
// names the touch chain sorts by belong to nothing else that takes a touch;
// every touchable station reaches the touch router and a touch on it finds
// it; the shipped layout data is the built-in table and a missing file still
// builds the street; "City14" is registered with its host and screens; the
// kitchen holds the scene's lists; and a headless screenshot.

#include <string>
#include <vector>

#include "BundledStreetChecks.h"
#include "BundledStreetTestSupport.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/tapas/TapasKitchenManager.h"
#include "scenes/tapasstreet/TapasStreet.h"
#include "support/HudButtons.h"

namespace bundledstreettest {
namespace {

using engine::Transform;
using TapasSprites = TapasKitchenManagerSprites;

class TapasSceneTest : public BundledStreetTest {
 protected:
  void BuildTapas(tapasstreet::Options options = {}) {
    Global::cityID = tapasstreet::kStreet;
    Global::isGamePlayState = true;
    tapas = tapasstreet::BuildTapasStreet(options);
  }

  void ResetStatics() override {
    BundledStreetTest::ResetStatics();
    TapasKitchenManager::ResetForTests();
  }

  tapasstreet::TapasStreet tapas;
};

// The last object of each level of a stock: the source a touch copies or
// fries.
std::vector<GameObject*> Sources(const tapasstreet::LevelObjects& chunks) {
  std::vector<GameObject*> out;
  for (const auto& level : chunks) out.push_back(level.empty() ? nullptr : level.back());
  return out;
}

TEST_F(TapasSceneTest, ListsHaveTheirRangesUnderTheNamesTheKitchenCompares) {
  engine::LogCapture log;
  BuildTapas({.withScreenHost = false});
  const tapasstreet::TapasStreet& s = tapas;
  CheckRows({
      {"slab", Objects(s.slab), 4, Indexed("Plate", 1)},
      {"fryingPan", Objects(s.fryingPan), 12, Indexed("Pan", 0)},
      {"storage", Objects(s.storage), 4, Indexed("Storage", 0)},
      {"appetizerPlates", s.appetizerPlates, 3, Indexed("CroquetteSlot", 0)},
      {"croquettes", s.croquettes, 3, Fixed("Appetizer")},
      {"calamari", Sources(s.calamariChunk), 4, Levelled("Ingredient_Calamari_Raw_")},
      {"patatasBravas", Sources(s.patatasBravasChunk), 4, Levelled("Ingredient_PatatasBravas_Raw_")},
      {"chorizo", Sources(s.chorizoChunk), 4, Levelled("Ingredient_Chorizo_Raw_")},
      {"padronPepper", Sources(s.padronPepperChunk), 4, Levelled("Ingredient_PadronPepper_Raw_")},
      {"lemonSlice", s.lemonSlice, 4, Levelled("LemonSlice_")},
      {"marinatedOlive", s.marinatedOlive, 4, Levelled("MarinatedOlive_")},
      {"chilliAioli", s.chilliAioli, 4, Levelled("ChilliAioli_")},
      {"bechamelSauce", s.bechamelSauce, 4, Levelled("BechamelSauce_")},
      {"plateChunk", Sources(s.plateChunk), 4, Levelled("PlateChunk_")},
      {"cakePieces", s.cakePieces, 8, Fixed("SpecialItem2")},
      {"customers", s.customers, 9, Indexed("Customer", 1)},
      {"coins", s.coins, 4, Fixed("Coin_Gold")},
      {"places", Objects(s.places), 4, Indexed("C", 1)},
  });
  // The toppings' stock of a level holds that level's bowl, so the bowl the
  // kitchen copies shows with it.
  for (const auto* pair : {&s.lemonSliceChunk, &s.marinatedOliveChunk, &s.chilliAioliChunk, &s.bechamelSauceChunk}) {
    ASSERT_EQ(pair->size(), 4u);
    for (const auto& level : *pair)
      for (GameObject* piece : level) EXPECT_FALSE(piece->activeInHierarchy()) << piece->name();
  }
  EXPECT_EQ(s.lemonSliceChunk[2].back(), s.lemonSlice[2]);
  ASSERT_EQ(s.frescas.size(), 4u);
  ASSERT_EQ(s.frescaCups.size(), 4u);
  ASSERT_EQ(s.appetizerRaw.size(), 1u);
  EXPECT_EQ(s.appetizerRaw[0]->name(), "Appetizer_Raw");
  EXPECT_EQ(s.croquetteFryer, s.appetizerRaw[0]);
  for (GameObject* go : {s.croquetteAutoFryer, s.refillSpecialItem, s.dustbin, s.kitchenObject}) ASSERT_NE(go, nullptr);
  EXPECT_FALSE(s.croquetteAutoFryer->activeSelf()) << "shown by the kitchen once bought";
  EXPECT_EQ(s.specialItem2->gameObject()->name(), "SpecialItem Parent");
  EXPECT_EQ(s.refillSpecialItem->name(), "TresLechesCakeRefillButton");
  ASSERT_NE(s.tresLechesCakeTray, nullptr);
  EXPECT_EQ(s.tresLechesCakeTray->gameObject(), s.specialItem2->gameObject());
  EXPECT_FALSE(s.tresLechesCakeTray->enabled()) << "the kitchen opens the tray once the cake is unlocked";
  EXPECT_EQ(s.dustbin->name(), "DustBin");
  EXPECT_EQ(s.kitchenObject->name(), "TapasKitchenManager");
  EXPECT_EQ(s.deliveryItemOrignalScale.size(), 4u);
  ExpectTemplatesOfStreet(s, tapasstreet::kStreet);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(TapasSceneTest, TheHierarchyThePansTheFryerTheDispensersAndTheKitchenWalkIsThere) {
  BuildTapas({.withScreenHost = false});
  const tapasstreet::TapasStreet& s = tapas;
  // A slab: its plate "Item" with the layers a plate of tapas is made of, in
  // the names the lifted plate's drawing order sorts by.
  for (size_t i = 0; i < s.slab.size(); ++i) {
    auto* details = s.slab[i]->gameObject()->GetComponent<PlateDetails>();
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->ID, static_cast<int>(i)) << "plates 0 to 2 face right, 3 left";
    GameObject* item = Child(s.slab[i]->gameObject(), 0);
    EXPECT_EQ(item->name(), "Item");
    ASSERT_NE(item->GetComponent<ProductManager>(), nullptr);
    EXPECT_EQ(IngredientChildren(item), (std::vector<std::pair<std::string, int>>{{"Calamari", 99},
                                                                                  {"PatatasBravas", 100},
                                                                                  {"MarinatedOlive", 101},
                                                                                  {"LemonSlice", 102},
                                                                                  {"Chorizo", 103},
                                                                                  {"PadronPepper", 104},
                                                                                  {"ChilliAioli", 105}}));
  }
  // The pans lie under "FryingPans" in groups of three, each holding its
  // group's item as child 0.
  ASSERT_EQ(s.panDetails.size(), 12u);
  const std::pair<const char*, int> groups[] = {
      {"Calamari", 99}, {"PatatasBravas", 100}, {"Chorizo", 103}, {"PadronPepper", 104}};
  for (size_t i = 0; i < s.fryingPan.size(); ++i) {
    EXPECT_EQ(s.fryingPan[i]->parent(), s.fryingPanParentObj);
    EXPECT_EQ(s.fryingPan[i]->gameObject()->GetComponent<FryingPanDetails>(), s.panDetails[i]);
    GameObject* item = Child(s.fryingPan[i]->gameObject(), 0);
    EXPECT_EQ(item->name(), groups[i / 3].first) << i;
    EXPECT_EQ(IdOf(item), groups[i / 3].second) << i;
  }
  // A warmer place: the kept item first, its glow second (hidden when an item is taken).
  for (Transform* place : s.storage) EXPECT_EQ(place->childCount(), 2) << place->name();
  // A croquette place (PlateDetails 6 to 8, what the composer tells croquettes
  // by): the croquettes first with the bechamel on them, the overlay second;
  // the fryer that fills it is its parent.
  for (size_t i = 0; i < s.appetizerPlates.size(); ++i) {
    GameObject* place = s.appetizerPlates[i];
    EXPECT_EQ(place->GetComponent<PlateDetails>()->ID, 6 + static_cast<int>(i));
    EXPECT_EQ(Child(place, 0), s.croquettes[i]);
    EXPECT_EQ(Child(s.croquettes[i], 0)->name(), "BechamelSauce");
    EXPECT_EQ(Child(place, 1)->name(), "Overlay");
    EXPECT_EQ(Parent(place)->GetComponent<PotatoWedgesManager>(), s.croquetteFyerManager);
  }
  ASSERT_NE(s.croquetteFyerManager->croquetteBlueLight.get(), nullptr);
  // Each Fresca's manager holds its one machine first (its body picture),
  // the cup on it, and the cup's "Shadow".
  for (size_t k = 0; k < 4; ++k) {
    BeverageManager* drinks = s.frescas[k];
    ASSERT_EQ(drinks->colaDispencer.size(), 1u);
    EXPECT_EQ(Child(drinks->gameObject(), 0), Parent(s.frescaCups[k]));
    ExpectDispensersWalkable({s.frescaCups[k]}, drinks);
    ASSERT_EQ(drinks->colaSprites.size(), 4u);
  }
  EXPECT_EQ(s.frescas[2]->colaSprites[1].spriteName[1], "TamarindFresca_Filled_1");
  EXPECT_EQ(ChildNames(s.dustbin), (std::vector<std::string>{"open", "close"}));
}

// The touch-down and the release sort what they hit by name before anything
// else. Each row: the objects that must answer a name test, and the test;
// any other touchable object answering it would be taken for one of them.
TEST_F(TapasSceneTest, TheNamesTheTouchesSortByBelongToTheirStationsOnly) {
  BuildTapas({.withScreenHost = false});
  const tapasstreet::TapasStreet& s = tapas;
  std::vector<GameObject*> panItems;
  for (Transform* pan : s.fryingPan) panItems.push_back(Child(pan->gameObject(), 0));
  const std::vector<NameRule> rules = {
      {"contains Plate, not PlateChunk", [](const std::string& n) { return Has(n, "Plate") && !Has(n, "PlateChunk"); },
       Objects(s.slab)},
      {"contains Appetizer, not Raw", [](const std::string& n) { return Has(n, "Appetizer") && !Has(n, "Raw"); },
       s.croquettes},
      {"is Appetizer_Raw", [](const std::string& n) { return n == "Appetizer_Raw"; }, s.appetizerRaw},
      {"is a pan item",
       [](const std::string& n) {
         return n == "Calamari" || n == "PadronPepper" || n == "PatatasBravas" || n == "Chorizo";
       },
       panItems},
      {"contains Storage", [](const std::string& n) { return Has(n, "Storage"); }, Objects(s.storage)},
      {"is SpecialItem Parent",
       [](const std::string& n) { return n == "SpecialItem Parent"; },
       {s.specialItem2->gameObject()}},
      {"is TresLechesCakeRefillButton",
       [](const std::string& n) { return n == "TresLechesCakeRefillButton"; },
       {s.refillSpecialItem}},
      {"contains DustBin", [](const std::string& n) { return Has(n, "DustBin"); }, {s.dustbin}},
      {"is Main Beverage", [](const std::string& n) { return n == "Main Beverage"; }, {}},
      {"contains Customer", [](const std::string& n) { return Has(n, "Customer"); }, s.customers},
  };
  ExpectNameRulesHold(rules);
  // The raw items, the toppings and the plate stack are named exactly with
  // their level, and nothing else that takes a touch carries one of those names.
  ExpectOneTouchableEach({"Ingredient_Calamari_Raw_", "Ingredient_PatatasBravas_Raw_", "Ingredient_Chorizo_Raw_",
                          "Ingredient_PadronPepper_Raw_", "LemonSlice_", "MarinatedOlive_", "ChilliAioli_",
                          "BechamelSauce_", "PlateChunk_"});
}

// Dishes composed on the scene's own places: calamari with patatas bravas
// and lemon on a slab, a croquette with bechamel on a croquette place.
TEST_F(TapasSceneTest, DishesComposedOnTheScenesPlacesShowTheirLayers) {
  BuildTapas({.withScreenHost = false});
  ProductManager& plate = *tapas.plateItems[0];
  plate.canPutIngredients = true;
  for (int id : {Ingredients::Ingredient_Tapas_Calamari, Ingredients::Ingredient_Tapas_PatatasBravas,
                 Ingredients::Ingredient_Tapas_LemonSlice})
    PlateComposition::SetPlateItemsForTapasStreet(plate, id);
  EXPECT_EQ(plate.ingredientIDs, (std::vector<int>{99, 100, 102}));
  EXPECT_EQ(plate.productID, Products::Tapas_CPbLs);
  for (const char* shown : {"Calamari", "PatatasBravas", "LemonSlice"})
    EXPECT_TRUE(plate.item->transform()->Find(shown)->gameObject()->activeSelf()) << shown;
  EXPECT_FALSE(plate.item->transform()->Find("Chorizo")->gameObject()->activeSelf());

  auto* croquettes = tapas.croquettes[1]->GetComponent<ProductManager>();
  ASSERT_NE(croquettes, nullptr);
  croquettes->canPutIngredients = true;
  PlateComposition::SetPlateItemsForTapasStreet(*croquettes, Ingredients::Ingredient_Tapas_Croquette);
  PlateComposition::SetPlateItemsForTapasStreet(*croquettes, Ingredients::Ingredient_Tapas_BechamelSauce);
  EXPECT_EQ(croquettes->productID, Products::Tapas_CrBs);
  EXPECT_TRUE(Child(tapas.croquettes[1], 0)->activeSelf()) << "the bechamel shows on the croquettes";
}

TEST_F(TapasSceneTest, ATouchOnEveryStationFindsThatStation) {
  BuildTapas({.withScreenHost = false});
  const tapasstreet::TapasStreet& s = tapas;
  std::vector<GameObject*> shown = {s.dustbin, s.refillSpecialItem, s.specialItem2->gameObject(), s.croquetteFryer};
  for (Transform* plate : s.slab) shown.push_back(plate->gameObject());
  for (const auto* chunks :
       {&s.calamariChunk, &s.patatasBravasChunk, &s.chorizoChunk, &s.padronPepperChunk, &s.lemonSliceChunk,
        &s.marinatedOliveChunk, &s.chilliAioliChunk, &s.bechamelSauceChunk, &s.plateChunk}) {
    for (GameObject* piece : (*chunks)[0]) piece->SetActive(true);
    shown.push_back((*chunks)[0].back());
  }
  for (size_t i = 0; i < s.appetizerPlates.size(); ++i) {
    s.appetizerPlates[i]->SetActive(true);
    shown.push_back(s.croquettes[i]);
  }
  s.tresLechesCakeTray->set_enabled(true);
  ShowCups(s.frescaCups, shown);
  ShowItemsOn(s.fryingPan, shown);
  ShowItemsOn(s.storage, shown);
  for (GameObject* go : shown) {
    go->SetActive(true);
    if (auto* collider = go->GetComponent<engine::BoxCollider>()) collider->set_enabled(true);
  }
  ExpectTouchesFind(shown);
}

TEST_F(TapasSceneTest, TheShippedLayoutFileIsTheBuiltInTableAndAMissingOneStillBuilds) {
  ExpectShippedIsBuiltIn<tapasstreet::TapasStreetLayout>("tapas");
  engine::LogCapture log;
  BuildTapas({.layoutResource = "Scenes/NoSuchTapasLayout", .withScreenHost = false});
  EXPECT_EQ(tapas.layout.refused(), std::vector<std::string>{"*"});
  EXPECT_EQ(tapas.slab.size(), 4u);
  EXPECT_EQ(tapas.fryingPan.size(), 12u);
  EXPECT_EQ(tapas.frescas.size(), 4u);
  EXPECT_GE(log.Count(engine::LogType::Warning), 1u);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(TapasSceneTest, City14IsRegisteredWithItsHostAndScreens) {
  EXPECT_FALSE(engine::SceneManager::HasScene(tapasstreet::kSceneName));
  tapasstreet::RegisterTapasStreetScene();
  ExpectLoadsWithItsScreens("City14", tapasstreet::kStreet);
  EXPECT_NE(TapasKitchenManager::instance(), nullptr);
}

// A plate the kitchen lays on a slab, on either side of the counter and at
// every plate level, is drawn at the size of the slab's own plate picture, so
// it covers that picture instead of showing as a small plate inside it: with
// no art (the placeholders the scene sizes) and with the bundle's.
void ExpectLaidPlatesCoverTheSlab(const tapasstreet::TapasStreet& tapas, const char* art) {
  auto* k = tapas.kitchenObject->GetComponent<TapasKitchenManager>();
  ASSERT_NE(k, nullptr);
  ASSERT_FALSE(tapas.slab.empty());
  const engine::SpritePtr slab = tapas.slab[0]->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite();
  ASSERT_NE(slab, nullptr);
  for (const auto* table : {&k->plateSprites, &k->plateSpritesLeft}) {
    ASSERT_EQ(table->size(), 4u);
    for (const engine::SpritePtr& plate : *table) {
      ASSERT_NE(plate, nullptr);
      EXPECT_NEAR(plate->widthPx(), slab->widthPx(), 1) << plate->name() << " with " << art;
      EXPECT_NEAR(plate->heightPx(), slab->heightPx(), 1) << plate->name() << " with " << art;
    }
  }
}

TEST_F(TapasSceneTest, ALaidPlateCoversItsSlabsPlateWithNoArt) {
  BuildTapas({.withScreenHost = false});
  ExpectLaidPlatesCoverTheSlab(tapas, "no art");
}

TEST_F(TapasSceneTest, ALaidPlateCoversItsSlabsPlateWithTheBundlesArt) {
  MapShippedArt(tapasstreet::kStreet);
  BuildTapas({.withScreenHost = false});
  ExpectLaidPlatesCoverTheSlab(tapas, "the bundle's art");
}

// The pictures the kitchen's name tables bind are the ones the scene hands
// the kitchen, so the street's bundle replaces each placeholder with its art;
// with the bundle loaded, the level's binding finds every name it looks for.
TEST_F(TapasSceneTest, TheKitchensPicturesCarryTheNamesItBindsByAndTheBundleHasThemAll) {
  MapShippedArt(tapasstreet::kStreet);
  BuildTapas({.withScreenHost = false});
  auto* k = tapas.kitchenObject->GetComponent<TapasKitchenManager>();
  ASSERT_NE(k, nullptr);
  struct Table {
    const std::vector<engine::SpritePtr>* sprites;
    const std::vector<std::string>* names;
  };
  const auto& art = Game::spriteDict[tapasstreet::kStreet];
  for (const Table& t : {Table{&k->plateSprites, &TapasSprites::plateSpritesNames},
                         {&k->plateSpritesLeft, &TapasSprites::plateSpritesLeftNames},
                         {&k->calamariSprites, &TapasSprites::calamariSpritesNames},
                         {&k->bechamelSauceSprites, &TapasSprites::bechamelSauceSpritesNames},
                         {&k->fryingPanSprites, &TapasSprites::fryingPanSpritesNames},
                         {&k->foodWarmerSprites, &TapasSprites::foodWarmerSpritesNames},
                         {&k->WatermelonFreskaDispenserSprite, &TapasSprites::WatermelonDispenserSpriteName},
                         {&k->tresLechesCakeDeliverySprite, &TapasSprites::tresLechesCakeDeliverySpriteNames}}) {
    ASSERT_FALSE(t.names->empty());
    ASSERT_EQ(t.sprites->size(), t.names->size());
    for (size_t i = 0; i < t.names->size(); ++i) {
      EXPECT_EQ((*t.sprites)[i]->name(), (*t.names)[i]);
      const auto it = art.find((*t.names)[i]);
      EXPECT_TRUE(it != art.end() && it->second == (*t.sprites)[i]) << (*t.names)[i] << " is not the bundle's";
    }
  }
  EXPECT_EQ(k->fryingPanSprites.size(), 16u);
  ASSERT_EQ(k->fryingPanChickenChorizoCombination.size(), 4u);
  EXPECT_EQ(k->fryingPanChickenChorizoCombination[1].spriteName,
            (std::vector<std::string>{"Chorizo_Cooking_1", "Chorizo_OnPlate_1", "Chorizo_Burnt_1"}));
  for (const auto* records : {&k->fryingPanCalamariCombination, &k->fryingPanPatatasBravasCombination,
                              &k->fryingPanChickenChorizoCombination, &k->fryingPanPadronPepperCombination})
    for (const FryingPanIngredientsCombinations& record : *records)
      for (const std::string& name : record.spriteName) EXPECT_EQ(art.count(name), 1u) << name;
  EXPECT_EQ(BindStreetSprites(), std::vector<std::string>{});
}

TEST_F(TapasSceneTest, TheTapasKitchenIsOnItsObjectWithTheScenesLists) {
  engine::LogCapture log;
  BuildTapas({.withTutorial = false});
  auto* kitchen = tapas.kitchenObject->GetComponent<TapasKitchenManager>();
  ASSERT_NE(kitchen, nullptr);
  EXPECT_EQ(TapasKitchenManager::instance(), kitchen);
  // The level screen's refill button is the kitchen's, so a touch on it reaches the kitchen.
  EXPECT_EQ(tapas.inGameState->refillSpecialItem2.get(), tapas.refillSpecialItem);
  EXPECT_EQ(tapas.inGameState->KitchenImage.get(), tapas.kitchenFloor);
  CheckCounts({{"slab", kitchen->slab.size(), 4},
               {"slabLock", kitchen->slabLock.size(), 4},
               {"fryingPan", kitchen->fryingPan.size(), 12},
               {"storage", kitchen->storage.size(), 4},
               {"appetizerPlates", kitchen->appetizerPlates.size(), 3},
               {"appetizerRaw", kitchen->appetizerRaw.size(), 1},
               {"plateChunk", kitchen->plateChunk.size(), 4},
               {"calamariChunk", kitchen->calamariChunk.size(), 4},
               {"patatasBravasChunk", kitchen->patatasBravasChunk.size(), 4},
               {"chorizoChunk", kitchen->chorizoChunk.size(), 4},
               {"padronPepperChunk", kitchen->padronPepperChunk.size(), 4},
               {"lemonSlice", kitchen->lemonSlice.size(), 4},
               {"marinatedOlive", kitchen->marinatedOlive.size(), 4},
               {"chilliAioli", kitchen->chilliAioli.size(), 4},
               {"bechamelSauce", kitchen->bechamelSauce.size(), 4},
               {"lemonSliceChunk", kitchen->lemonSliceChunk.size(), 4},
               {"marinatedOliveChunk", kitchen->marinatedOliveChunk.size(), 4},
               {"chilliAioliChunk", kitchen->chilliAioliChunk.size(), 4},
               {"bechamelSauceChunk", kitchen->bechamelSauceChunk.size(), 4},
               {"fryingPanCalamariCombination", kitchen->fryingPanCalamariCombination.size(), 4},
               {"fryingPanPadronPepperCombination", kitchen->fryingPanPadronPepperCombination.size(), 4},
               {"deliveryItemOrignalScale", kitchen->deliveryItemOrignalScale.size(), 4},
               {"scaleCustomers", kitchen->scaleCustomers.size(), 9}});
  for (int fresca = 0; fresca < TapasKitchenManager::kFrescas; ++fresca)
    EXPECT_EQ(kitchen->frescaManager(fresca), tapas.frescas[static_cast<size_t>(fresca)]) << fresca;
  EXPECT_EQ(kitchen->croquetteFyerManager.get(), tapas.croquetteFyerManager);
  EXPECT_EQ(kitchen->croquetteFryer.get(), tapas.croquetteFryer);
  EXPECT_EQ(kitchen->croquetteAutoFryer.get(), tapas.croquetteAutoFryer);
  EXPECT_EQ(kitchen->fryingPanParentObj.get(), tapas.fryingPanParentObj);
  EXPECT_EQ(kitchen->foodWarmerSpriteRendrer.get(), tapas.foodWarmerSpriteRendrer);
  EXPECT_EQ(kitchen->tresLechesCakeTray.get(), tapas.tresLechesCakeTray);
  EXPECT_EQ(kitchen->lemonSliceChunk[2].obj.back().get(), tapas.lemonSlice[2]);
  EXPECT_EQ(kitchen->refillSpecialItem.get(), tapas.refillSpecialItem);
  EXPECT_EQ(kitchen->dustbin.get(), tapas.dustbin);
  EXPECT_EQ(kitchen->resultScreenObject.get(), tapas.resultScreen);
  EXPECT_EQ(kitchen->targetPosForCollectable.get(), tapas.coinTarget);
  Step(2, kFrame);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// The level's HUD buttons take the touches on them before the kitchen does:
// a station under one of them could never be used.
TEST_F(TapasSceneTest, NoStationOfPlayLiesUnderTheLevelsHudButtons) {
  BuildTapas();
  Step(2, kFrame);
  EXPECT_EQ(hudbuttons::StationsUnderHudButtons(tapas, tapas.layout, tapasstreet::TapasStreetLayout::PlayStations()),
            std::vector<std::string>{});
}

TEST_F(TapasSceneTest, AScreenshotOfTheTapasKitchen) {
  engine::LogCapture log;
  BuildTapas({.withTutorial = false});
  Step(4, kFrame);
  std::vector<engine::Vector3> at;
  for (int k = 0; k < 2; ++k) at.push_back(tapas.slab[k]->position());
  for (const char* station : {"toppings", "foodWarmer", "dustBin"}) at.push_back(BelowLabel(tapas.layout, station));
  ExpectStationsOnTheShot(Shoot("tapas_street_kitchen"), at);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

}  // namespace
}  // namespace bundledstreettest
