// The space street as its kitchen, pans, auto-cooker, stew pot and
// dispensers will find it: every list has the length its largest capacity
// and level 3 need, under the names the kitchen compares; the hierarchy the
// pans, the cooker and the kitchen walk is there, and dishes composed on
// the scene's own plates show their layers; the names the touch chain sorts
// by belong to nothing else that takes a touch; every touchable station
// reaches the touch router and a touch on it finds it; the shipped layout
// data is the built-in table and a missing file still builds the street;
// "City15" is registered with its host and screens; the kitchen holds the
// scene's lists and the names its pictures are bound by; and a headless
// screenshot.

#include <string>
#include <utility>
#include <vector>

#include "BundledStreetChecks.h"
#include "BundledStreetTestSupport.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "gameplay/appliances/autocooker/AutoCookerManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/orders/CalloutArt.h"
#include "gameplay/customers/orders/CalloutBlocks.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/spacestreet/SpaceStreetKitchenManager.h"
#include "scenes/spacestreet/SpaceStreet.h"
#include "support/HudButtons.h"

namespace bundledstreettest {
namespace {

using engine::Transform;

class SpaceSceneTest : public BundledStreetTest {
 protected:
  void BuildSpace(spacestreet::Options options = {}) {
    Global::cityID = spacestreet::kStreet;
    Global::isGamePlayState = true;
    space = spacestreet::BuildSpaceStreet(options);
  }

  void ResetStatics() override {
    BundledStreetTest::ResetStatics();
    SpaceStreetKitchenManager::ResetForTests();
  }

  spacestreet::SpaceStreet space;
};

// The plate's layers in child order, with the ingredients they carry.
const std::vector<std::pair<std::string, int>> kLayers = {{"Ss", 108}, {"Gsc", 109}, {"Ab", 110},
                                                          {"Rs", 111}, {"Sal", 112}, {"Wr", 113}};
const char* const kDishes[] = {"StarSteak", "GrilledSpaceCrab", "AstroBurrito"};

TEST_F(SpaceSceneTest, ListsHaveTheirRangesUnderTheNamesTheKitchenCompares) {
  engine::LogCapture log;
  BuildSpace({.withScreenHost = false});
  const spacestreet::SpaceStreet& s = space;
  CheckRows({
      {"slab", Objects(s.slab), 4, Indexed("Plate", 1)},
      {"slabLock", s.slabLock, 4, Fixed("Lock")},
      {"ranceSauce", s.ranceSauce, 4, Levelled("RanceSauce_")},
      {"spaceSalad", s.spaceSalad, 4, Levelled("SpaceSalad_")},
      {"whiteRiceWithChopstick", s.whiteRiceWithChopstick, 4, Levelled("WhiteRiceWithChopStick_")},
      // Star steak, grilled space crab, astro burrito, four levels each.
      {"ingredientCookable", Slice(s.ingredientCookable, 0, 4), 4, Levelled("Ingredient_StarSteak_Raw_")},
      {"ingredientCookable", Slice(s.ingredientCookable, 4, 4), 4, Levelled("Ingredient_GrilledSpaceCrab_Raw_")},
      {"ingredientCookable", Slice(s.ingredientCookable, 8, 4), 4, Levelled("Ingredient_AstroBurrito_Raw_")},
      {"fryingPan", Objects(s.fryingPan), 12, Indexed("Pan")},
      {"storage", Objects(s.storage), 4, Indexed("Storage")},
      {"neutronZingCups", s.neutronZingCups, 3, Fixed("NeutronZing_Empty_0")},
      {"appetizerRaw", s.appetizerRaw, 4, Fixed("Appetizer_Raw")},
      {"appetizerPlates", s.appetizerPlates, 3, Indexed("KababPlate")},
      {"kababPieces", s.kababPieces, 3, Indexed("AppetizerPiece")},
      {"churrosPieces", s.churrosPieces, 8, Fixed("SpecialItem2")},
      {"customers", s.customers, 9, Indexed("Customer", 1)},
      {"coins", s.coins, 4, Fixed("Coin_Gold")},
      {"places", Objects(s.places), 4, Indexed("C", 1)},
  });
  ASSERT_EQ(s.plateChunk.size(), 4u);
  for (int l = 0; l < 4; ++l) EXPECT_EQ(s.plateChunk[l][0]->name(), "PlateChunk_" + std::to_string(l));
  for (const auto* chunks : {&s.starSteakChunk, &s.GrilledSpaceCrabChunk, &s.astroBurritoChunk, &s.ranceSauceChunk,
                             &s.spaceSaladChunk, &s.whiteRiceChunk})
    ExpectPiecesByLevel("space station", *chunks);
  // A station's level shows its tray of that level with its pieces: the
  // last of them is the one the touch takes.
  for (int l = 0; l < 4; ++l) {
    EXPECT_EQ(s.starSteakChunk[l].back(), s.ingredientCookable[l]) << l;
    EXPECT_EQ(s.ranceSauceChunk[l].back(), s.ranceSauce[l]) << l;
    EXPECT_EQ(s.whiteRiceChunk[l].back(), s.whiteRiceWithChopstick[l]) << l;
  }
  // Every level table: four levels, three for the churros; the pans'
  // twelve; the warmer's picture for each number of places in use; each
  // with a name for every picture.
  for (const spacestreet::PictureTable* table :
       {&s.plate_R, &s.plate_M, &s.plate_L, &s.spacePlateSprites, &s.starSteakSprites, &s.GrilledSpaceCrabSprites,
        &s.astroBurritoSprites, &s.ranceSauceSprites, &s.spaceSaladSprites, &s.whiteRiceWithChopStickSprites,
        &s.neutronZingDeliverySprite, &s.spaceKababDelivarySprite}) {
    EXPECT_EQ(table->sprites.size(), 4u);
    EXPECT_EQ(table->names.size(), table->sprites.size());
  }
  EXPECT_EQ(s.tessaractChurrosDeliverySprite.sprites.size(), 3u);
  EXPECT_EQ(s.fryingPanSprites.sprites.size(), 12u);
  EXPECT_EQ(s.foodWarmerSprites.sprites.size(), 4u);
  for (const auto* stages : {&s.fryingPanStarSteakCombination, &s.fryingPanGrilledSpaceCrabCombination,
                             &s.fryingPanAstroBurritoCombination}) {
    ASSERT_EQ(stages->size(), 4u);
    for (const FryingPanIngredientsCombinations& c : *stages) EXPECT_EQ(c.sprite.size(), c.spriteName.size());
  }
  EXPECT_EQ(s.fryingPanStarSteakCombination[2].spriteName,
            (std::vector<std::string>{"StarSteak_Cooking_2", "StarSteak_OnPlate_2", "StarSteak_Burnt_2"}));
  EXPECT_EQ(s.deliveryItemOrignalScale.size(), 4u);
  EXPECT_FLOAT_EQ(s.platesOrignalScale, 0.9f);
  ASSERT_NE(s.specialItem2, nullptr);
  EXPECT_EQ(s.specialItem2->gameObject()->name(), "SpecialItem Parent");
  ASSERT_NE(s.refillSpecialItem, nullptr);
  EXPECT_EQ(s.refillSpecialItem->name(), "TessaractChurrosRefillButton");
  // The tray takes no touch until the kitchen finds churros unlocked and in stock.
  ASSERT_NE(s.tessaractChurrosTray, nullptr);
  EXPECT_FALSE(s.tessaractChurrosTray->enabled());
  EXPECT_FALSE(s.stewPot->activeSelf()) << "shown by the kitchen once the kabab is unlocked";
  EXPECT_FALSE(s.autoCookerObject->activeSelf()) << "shown by the kitchen once bought";
  ASSERT_NE(s.kitchenObject, nullptr);
  EXPECT_EQ(s.kitchenObject->name(), "SpaceStreetKitchenManager");
  ExpectTemplatesOfStreet(s, spacestreet::kStreet);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(SpaceSceneTest, TheHierarchyThePansTheCookerAndTheKitchenWalkIsThere) {
  BuildSpace({.withScreenHost = false});
  const spacestreet::SpaceStreet& s = space;
  for (int i = 0; i < 4; ++i) {
    GameObject* plate = s.slab[i]->gameObject();
    EXPECT_EQ(plate->GetComponent<PlateDetails>()->ID, i);
    GameObject* item = Child(plate, 0);
    EXPECT_EQ(item->name(), "Item");
    EXPECT_EQ(item->GetComponent<ProductManager>(), s.plateItems[i]);
    EXPECT_EQ(IngredientChildren(item), kLayers);
    for (int p = 0; p < 6; ++p) EXPECT_FALSE(Child(item, p)->activeSelf()) << Child(item, p)->name();
    EXPECT_EQ(Child(plate, 1), s.slabLock[i]);
  }
  // A place draws the plate its item takes when a plate is laid out on it:
  // plate_R on places 0 and 3, plate_M on 1, plate_L on 2.
  const engine::SpritePtr drawn[] = {s.plate_R.sprites[0], s.plate_M.sprites[0], s.plate_L.sprites[0],
                                     s.plate_R.sprites[0]};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(s.slab[i]->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite(), drawn[i]) << i;
  // A pan's dish is its child 0, named after its group's dish.
  for (int i = 0; i < 12; ++i) {
    GameObject* pan = s.fryingPan[i]->gameObject();
    ASSERT_NE(pan->GetComponent<FryingPanDetails>(), nullptr) << i;
    EXPECT_EQ(pan->GetComponent<FryingPanDetails>()->ID, i);
    EXPECT_EQ(Child(pan, 0)->name(), kDishes[i / 4]) << i;
    EXPECT_EQ(IdOf(Child(pan, 0)), 108 + i / 4) << i;
    EXPECT_EQ(s.fryingPan[i]->parent(), s.fryingPanParentObj);
  }
  // The raw trays stand on the hand-operated grill, so hiding it for the
  // auto-cooker takes them along.
  for (GameObject* raw : s.ingredientCookable)
    EXPECT_EQ(Parent(Parent(raw)), s.fryingPanParentObj->gameObject()) << raw->name();
  // A food-warmer place keeps its dish (child 0, empty: -1) and its glow (child 1).
  for (Transform* place : s.storage) {
    GameObject* kept = Child(place->gameObject(), 0);
    EXPECT_EQ(kept->name(), "Cooked Ingredients");
    EXPECT_EQ(IdOf(kept), -1);
    EXPECT_NE(Child(place->gameObject(), 1), nullptr);
  }
  // A dish on the auto-cooker has the cooker as grandparent.
  AutoCookerPanSpaceStreet& pans = s.autoCooker->autoCookerPanSpaceStreet;
  GameObject* cookerPans[] = {pans.starSteakPan.get(), pans.grilledSpaceCrabPan.get(), pans.astroBurritoPan.get()};
  for (int m = 0; m < 3; ++m) {
    ASSERT_NE(cookerPans[m], nullptr);
    EXPECT_EQ(Child(cookerPans[m], 0)->name(), kDishes[m]);
    EXPECT_EQ(Parent(Parent(Child(cookerPans[m], 0)))->GetComponent<AutoCookerManager>(), s.autoCooker);
  }
  for (const auto* list : {&pans.starSteakRaw, &pans.grilledSpaceCrabRaw, &pans.astroBurritoRaw})
    EXPECT_EQ(list->size(), 4u);
  for (const auto* list : {&pans.starSteakPanTarget, &pans.grilledSpaceCrabPanTarget, &pans.astroBurritoPanTarget})
    EXPECT_EQ(list->size(), 3u);
  for (const auto* part :
       {&pans.starSteakAutoCookerIdle, &pans.grilledSpaceCrabAutoCookerCooking, &pans.astroBurritoAutoCookerIdle})
    EXPECT_NE(part->get(), nullptr);
  // The cup's machine holds its ready effect as child 2 (hidden with the
  // cup's pick) and its "Shadow"; the cup's grandparent runs the dispensers.
  ExpectDispensersWalkable(s.neutronZingCups, s.beverages);
  for (GameObject* cup : s.neutronZingCups) EXPECT_NE(Child(Parent(cup), 2), nullptr);
  ExpectPortionsOfCooker(s.kababPieces, s.appetizerPlates, s.kababPot);
  // The churros tray's children are its pieces only: the piece a touch
  // takes is counted from the tray's child count.
  EXPECT_EQ(ChildNames(s.specialItem2->gameObject()), std::vector<std::string>(8, "SpecialItem2"));
  EXPECT_EQ(ChildNames(s.dustbin), (std::vector<std::string>{"open", "close"}));
}

// The touch-down and the release sort what they hit by name before anything
// else. Each row: the objects that must answer a name test, and the test;
// any other touchable object answering it would be taken for one of them.
TEST_F(SpaceSceneTest, TheNamesTheTouchesSortByBelongToTheirStationsOnly) {
  BuildSpace({.withScreenHost = false});
  const spacestreet::SpaceStreet& s = space;
  // The grill's dishes, then the auto-cooker's: a touch picks either by the dish's name.
  std::vector<GameObject*> panDishes;
  for (Transform* pan : s.fryingPan) panDishes.push_back(Child(pan->gameObject(), 0));
  const AutoCookerPanSpaceStreet& cooker = s.autoCooker->autoCookerPanSpaceStreet;
  const auto withCookers = [&](size_t group, const engine::Ref<GameObject>& cookerPan) {
    std::vector<GameObject*> owners = Slice(panDishes, group * 4, 4);
    owners.push_back(Child(cookerPan.get(), 0));
    return owners;
  };
  const auto is = [](const char* exact) { return [exact](const std::string& n) { return n == exact; }; };
  const std::vector<NameRule> rules = {
      {"contains Plate, not PlateChunk", [](const std::string& n) { return Has(n, "Plate") && !Has(n, "PlateChunk"); },
       Objects(s.slab)},
      {"is StarSteak", is("StarSteak"), withCookers(0, cooker.starSteakPan)},
      {"is GrilledSpaceCrab", is("GrilledSpaceCrab"), withCookers(1, cooker.grilledSpaceCrabPan)},
      {"is AstroBurrito", is("AstroBurrito"), withCookers(2, cooker.astroBurritoPan)},
      {"contains Storage", [](const std::string& n) { return Has(n, "Storage"); }, Objects(s.storage)},
      {"contains _Burnt", [](const std::string& n) { return Has(n, "_Burnt"); }, {}},
      {"contains DustBin", [](const std::string& n) { return Has(n, "DustBin"); }, {s.dustbin}},
      {"is Main Beverage", is("Main Beverage"), {}},
      {"contains Appetizer, not Raw", [](const std::string& n) { return Has(n, "Appetizer") && !Has(n, "Raw"); },
       s.kababPieces},
      {"is Appetizer_Raw", is("Appetizer_Raw"), s.appetizerRaw},
      {"contains Customer", [](const std::string& n) { return Has(n, "Customer"); }, s.customers},
      {"is SpecialItem Parent", is("SpecialItem Parent"), {s.specialItem2->gameObject()}},
      {"is TessaractChurrosRefillButton", is("TessaractChurrosRefillButton"), {s.refillSpecialItem}},
      {"is BG Overlay", is("BG Overlay"), {}},
      {"is Coin_Gold", is("Coin_Gold"), s.coins},
  };
  ExpectNameRulesHold(rules);
  // The trays, toppings and the plate stack are named exactly with their
  // level, and nothing else that takes a touch carries one of those names.
  ExpectOneTouchableEach({"Ingredient_StarSteak_Raw_", "Ingredient_GrilledSpaceCrab_Raw_",
                          "Ingredient_AstroBurrito_Raw_", "RanceSauce_", "SpaceSalad_", "WhiteRiceWithChopStick_",
                          "PlateChunk_"});
}

// A star steak with rance sauce and space salad composed on the scene's own
// plate: the dish of its recipe, its three layers shown.
TEST_F(SpaceSceneTest, ADishComposedOnTheScenesPlateShowsItsLayers) {
  BuildSpace({.withScreenHost = false});
  ProductManager& dish = *space.plateItems[0];
  dish.canPutIngredients = true;
  for (int id :
       {Ingredients::Ingredient_StarSteak, Ingredients::Ingredient_RanceSauce, Ingredients::Ingredient_SpaceSalad})
    PlateComposition::SetPlateItemsForSpaceStreet(dish, id);
  EXPECT_EQ(dish.productID, Products::Space_SsRsSal);
  const bool shown[] = {true, false, false, true, true, false};
  for (int p = 0; p < 6; ++p) EXPECT_EQ(Child(dish.item.get(), p)->activeSelf(), shown[p]) << kLayers[p].first;
}

// The neutron zing's order callout, painted and ordered as an order does it:
// its glass stands on the glass shadow, drawn under it (the painting set the
// shadow on the template's first child, which the template did not have).
TEST_F(SpaceSceneTest, TheNeutronZingsCalloutGlassStandsOnItsShadow) {
  BuildSpace({.withScreenHost = false});
  auto* handler = engine::FindObjectOfType<CustomerHandler>(true);
  ASSERT_NE(handler, nullptr);
  const std::optional<callouts::Block> block = callouts::BlockFor(Products::Space_neutronZing, *handler);
  ASSERT_TRUE(block);
  GameObject* glass = engine::Instantiate(handler->item.at(static_cast<size_t>(block->templateIndex)).get());
  ASSERT_NE(glass, nullptr);
  glass->SetActive(true);
  if (block->paint) block->paint(*glass->transform());
  if (block->sortingOrder) callouts::SetSortingOrder(glass->transform(), *block->sortingOrder);
  ASSERT_GE(glass->transform()->childCount(), 1);
  auto* shadow = glass->transform()->GetChild(0)->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(shadow, nullptr);
  ASSERT_NE(shadow->sprite(), nullptr);
  EXPECT_EQ(shadow->sprite()->name(), space.shadowGlassSpritesName);
  EXPECT_TRUE(shadow->enabled() && shadow->gameObject()->activeSelf());
  EXPECT_LT(shadow->sortingOrder(), glass->GetComponent<engine::SpriteRenderer>()->sortingOrder());
  EXPECT_LT(shadow->transform()->position().y, glass->transform()->position().y) << "the shadow lies at its foot";
}

TEST_F(SpaceSceneTest, ATouchOnEveryStationFindsThatStation) {
  BuildSpace({.withScreenHost = false});
  const spacestreet::SpaceStreet& s = space;
  const std::vector<GameObject*> shown =
      ShowPanStreetStations(s, {s.ranceSauce[0], s.spaceSalad[0], s.whiteRiceWithChopstick[0]}, s.kababPieces[0],
                            s.tessaractChurrosTray, s.neutronZingCups);
  Step(1, kFrame);
  ExpectTouchesFind(shown);
}

TEST_F(SpaceSceneTest, TheShippedLayoutFileIsTheBuiltInTableAndAMissingOneStillBuilds) {
  ExpectShippedIsBuiltIn<spacestreet::SpaceStreetLayout>("space");
  engine::LogCapture log;
  BuildSpace({.layoutResource = "Scenes/NoSuchSpaceLayout", .withScreenHost = false});
  EXPECT_EQ(space.layout.refused(), std::vector<std::string>{"*"});
  EXPECT_EQ(space.slab.size(), 4u);
  EXPECT_EQ(space.fryingPan.size(), 12u);
  EXPECT_EQ(space.storage.size(), 4u);
  EXPECT_GE(log.Count(engine::LogType::Warning), 1u);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(SpaceSceneTest, City15IsRegisteredWithItsHostAndScreens) {
  EXPECT_FALSE(engine::SceneManager::HasScene(spacestreet::kSceneName));
  spacestreet::RegisterSpaceStreetScene();
  ExpectLoadsWithItsScreens("City15", spacestreet::kStreet);
  EXPECT_NE(SpaceStreetKitchenManager::instance(), nullptr);
}

TEST_F(SpaceSceneTest, TheSpaceKitchenIsOnItsObjectWithTheScenesListsAndPictureNames) {
  BuildSpace({.withTutorial = false});
  ExpectHostTakesTheKitchensRefillButtonAndFloor(space);
  const spacestreet::SpaceStreet& s = space;
  auto* k = s.kitchenObject->GetComponent<SpaceStreetKitchenManager>();
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(SpaceStreetKitchenManager::instance(), k);
  CheckCounts({{"slab", k->slab.size(), 4},
               {"slabLock", k->slabLock.size(), 4},
               {"spacePlateChunk", k->spacePlateChunk.size(), 4},
               {"starSteakChunk", k->starSteakChunk.size(), 4},
               {"GrilledSpaceCrabChunk", k->GrilledSpaceCrabChunk.size(), 4},
               {"astroBurritoChunk", k->astroBurritoChunk.size(), 4},
               {"ranceSauceChunk", k->ranceSauceChunk.size(), 4},
               {"spaceSaladChunk", k->spaceSaladChunk.size(), 4},
               {"whiteRiceChunk", k->whiteRiceChunk.size(), 4},
               {"fryingPan", k->fryingPan.size(), 12},
               {"ingredientCookable", k->ingredientCookable.size(), 12},
               {"ranceSauce", k->ranceSauce.size(), 4},
               {"spaceSalad", k->spaceSalad.size(), 4},
               {"whiteRiceWithChopstick", k->whiteRiceWithChopstick.size(), 4},
               {"appetizerRaw", k->appetizerRaw.size(), 4},
               {"appetizerPlates", k->appetizerPlates.size(), 3},
               {"storage", k->storage.size(), 4},
               {"cornForCheckMission", k->cornForCheckMission.size(), 3},
               {"fryingPanSprites", k->fryingPanSprites.size(), 12},
               {"foodWarmerSprites", k->foodWarmerSprites.size(), 4},
               {"tessaractChurrosDeliverySprite", k->tessaractChurrosDeliverySprite.size(), 3},
               {"deliveryItemOrignalScale", k->deliveryItemOrignalScale.size(), 4},
               {"scaleCustomers", k->scaleCustomers.size(), 9}});
  EXPECT_EQ(k->fryingPanParentObj.get(), s.fryingPanParentObj);
  EXPECT_EQ(k->autoCooker.get(), s.autoCookerObject);
  EXPECT_EQ(k->stewPot.get(), s.stewPot);
  EXPECT_EQ(k->tessaractChurrosTray.get(), s.tessaractChurrosTray);
  EXPECT_EQ(k->refillSpecialItem.get(), s.refillSpecialItem);
  EXPECT_EQ(k->foodWarmerSpriteRendrer.get(), s.foodWarmerSpriteRendrer);
  EXPECT_EQ(k->dustbin.get(), s.dustbin);
  EXPECT_EQ(k->resultScreenObject.get(), s.resultScreen);
  EXPECT_EQ(k->ranceSauceChunk[2].obj.back().get(), s.ranceSauce[2]);
  EXPECT_FLOAT_EQ(k->platesOrignalScale, 0.9f);
  // The level's binding finds each picture again by the name beside it.
  struct Table {
    const std::vector<engine::SpritePtr>* sprites;
    const std::vector<std::string>* names;
  };
  for (const Table& t : {Table{&k->plate_R, &k->plate_R_SpriteName},
                         {&k->plate_M, &k->plate_M_SpriteName},
                         {&k->plate_L, &k->plate_L_SpriteName},
                         {&k->spacePlateSprites, &k->spacePlateSpritesNames},
                         {&k->starSteakSprites, &k->starSteakSpritesNames},
                         {&k->whiteRiceWithChopStickSprites, &k->whiteRiceWithChopStickSpritesNames},
                         {&k->neutronZingDeliverySprite, &k->neutronZingDeliverySpriteNames},
                         {&k->spaceKababDelivarySprite, &k->spaceKababDelivarySpriteNames},
                         {&k->tessaractChurrosDeliverySprite, &k->tessaractChurrosDeliverySpriteNames},
                         {&k->foodWarmerSprites, &k->foodWarmerSpritesNames},
                         {&k->fryingPanSprites, &k->fryingPanSpritesNames}}) {
    ASSERT_EQ(t.sprites->size(), t.names->size());
    for (size_t i = 0; i < t.names->size(); ++i) EXPECT_EQ((*t.sprites)[i]->name(), (*t.names)[i]);
  }
  EXPECT_EQ(k->plate_R_SpriteName[0], "SpacePlate_0");
  EXPECT_EQ(k->fryingPanSpritesNames[5], "GrilledSpaceCrabPan_1");
  ASSERT_NE(k->shadowGlassSprites, nullptr);
  EXPECT_EQ(k->shadowGlassSprites->name(), k->shadowGlassSpritesName);
  ASSERT_NE(k->churrosShadowSprites, nullptr);
  EXPECT_EQ(k->churrosShadowSprites->name(), k->churrosShadowSpritesName);
  EXPECT_EQ(k->fryingPanAstroBurritoCombination.size(), 4u);
}

// With the street's shipped bundle loaded, every picture of the kitchen's
// tables, the pans' records and the callouts is the bundle's art, and the
// level's binding finds every name it looks for.
TEST_F(SpaceSceneTest, WithItsBundleLoadedTheStreetDrawsTheBundlesArt) {
  MapShippedArt(spacestreet::kStreet);
  BuildSpace({.withScreenHost = false});
  auto* k = space.kitchenObject->GetComponent<SpaceStreetKitchenManager>();
  ASSERT_NE(k, nullptr);
  const auto& art = Game::spriteDict[spacestreet::kStreet];
  const auto fromBundle = [&](const engine::SpritePtr& sprite) {
    if (!sprite) return false;
    const auto it = art.find(sprite->name());
    return it != art.end() && it->second == sprite;
  };
  for (const std::vector<engine::SpritePtr>* table :
       {&k->plate_R, &k->plate_M, &k->plate_L, &k->spacePlateSprites, &k->starSteakSprites, &k->GrilledSpaceCrabSprites,
        &k->astroBurritoSprites, &k->ranceSauceSprites, &k->spaceSaladSprites, &k->whiteRiceWithChopStickSprites,
        &k->neutronZingDeliverySprite, &k->spaceKababDelivarySprite, &k->tessaractChurrosDeliverySprite,
        &k->foodWarmerSprites, &k->fryingPanSprites})
    for (const engine::SpritePtr& sprite : *table) EXPECT_TRUE(fromBundle(sprite)) << sprite->name();
  EXPECT_TRUE(fromBundle(k->shadowGlassSprites));
  EXPECT_TRUE(fromBundle(k->churrosShadowSprites));
  for (const auto* records : {&k->fryingPanStarSteakCombination, &k->fryingPanGrilledSpaceCrabCombination,
                              &k->fryingPanAstroBurritoCombination})
    for (const FryingPanIngredientsCombinations& record : *records)
      for (const engine::SpritePtr& sprite : record.sprite) EXPECT_TRUE(fromBundle(sprite)) << sprite->name();
  for (GameObject* item : space.itemTemplates)
    if (auto* r = item->GetComponent<engine::SpriteRenderer>()) {
      EXPECT_TRUE(fromBundle(r->sprite())) << item->name();
    }
  EXPECT_EQ(BindStreetSprites(), std::vector<std::string>{});
}

TEST_F(SpaceSceneTest, TheLockedStewPotTakesItsArtFromTheStreetsBundle) {
  engine::LogCapture log;
  MapShippedArt(spacestreet::kStreet);
  BuildSpace({.withScreenHost = false});
  ExpectTheLockedCookerBound(spacestreet::kStreet, space.kababPot, space.stewPot, log);
}

// The level's HUD buttons take the touches on them before the kitchen does:
// a station under one of them could never be used.
TEST_F(SpaceSceneTest, NoStationOfPlayLiesUnderTheLevelsHudButtons) {
  BuildSpace();
  Step(2, kFrame);
  EXPECT_EQ(hudbuttons::StationsUnderHudButtons(space, space.layout, spacestreet::SpaceStreetLayout::PlayStations()),
            std::vector<std::string>{});
}

TEST_F(SpaceSceneTest, AScreenshotOfTheSpaceKitchen) {
  engine::LogCapture log;
  BuildSpace({.withTutorial = false});
  Step(4, kFrame);
  std::vector<engine::Vector3> at;
  for (Transform* t : space.slab) at.push_back(t->position());
  for (const char* station : {"toppings", "churrosTray", "rawSources", "dustBin"})
    at.push_back(BelowLabel(space.layout, station));
  ExpectStationsOnTheShot(Shoot("space_street_kitchen"), at);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

}  // namespace
}  // namespace bundledstreettest
