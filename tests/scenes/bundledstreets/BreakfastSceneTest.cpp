// The breakfast street as its kitchen, pans, auto-cooker and plate composer
// will find it: every list the kitchen indexes has the length its largest
// capacity and level 3 need, under the names the kitchen compares; the
// hierarchy it walks is there, and plates composed on the scene's own plates
// come out whole; no touchable object but a plate place reads as one to the
// touch-down; every touchable station reaches the touch router and a touch
// on it finds it; the set-up shows the stocks of the bought levels of the
// unlocked items only; the shipped layout data is the built-in table and a
// missing or damaged file still builds the street; "City8" is registered
// with its host and screens; the kitchen takes the scene's lists and the
// names its pictures are bound by again, which the street's shipped bundle
// holds; and a headless screenshot of the kitchen.

#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "BundledStreetChecks.h"
#include "BundledStreetTestSupport.h"
#include "engine/core/Log.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Paths.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/breakfast/BreakfastKitchenManager.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/level/sprites/StreetSpriteBinder.h"
#include "scenes/breakfaststreet/BreakfastStreet.h"
#include "support/HudButtons.h"

namespace bundledstreettest {
namespace {

using engine::Transform;
using BreakfastManager = BreakfastKitchenManager;

class BreakfastSceneTest : public BundledStreetTest {
 protected:
  void BuildBreakfast(breakfaststreet::Options options = {}) {
    Global::cityID = breakfaststreet::kStreet;
    Global::isGamePlayState = true;
    breakfast = breakfaststreet::BuildBreakfastStreet(options);
  }

  BreakfastManager* Kitchen() const { return breakfast.kitchenObject->GetComponent<BreakfastManager>(); }

  void ResetStatics() override {
    BundledStreetTest::ResetStatics();
    BreakfastManager::ResetForTests();
  }

  breakfaststreet::BreakfastStreet breakfast;
};

// What the touch-down and the release take for a plate place.
bool ReadsAsPlatePlace(const std::string& name) {
  return name.find("Plate") != std::string::npos && name.find("PlateChunk") == std::string::npos;
}

TEST_F(BreakfastSceneTest, ListsHaveTheirRangesUnderTheNamesTheKitchenCompares) {
  engine::LogCapture log;
  BuildBreakfast({.withScreenHost = false});
  const breakfaststreet::BreakfastStreet& s = breakfast;
  CheckRows({
      {"slab", Objects(s.slab), 4, Indexed("Plate", 1)},
      {"slabLock", s.slabLock, 4, Fixed("Lock")},
      {"tomatoesFry", s.tomatoesFry, 4, Levelled("Tomatoes_")},
      {"toast", s.toast, 4, Levelled("Toast_")},
      {"bakedBeans", s.bakedBeans, 4, Levelled("Beans_")},
      // Eggs, bacon, sausages, four levels each.
      {"ingredientCookable", Slice(s.ingredientCookable, 0, 4), 4, Levelled("Ingredient_Egg_Raw_")},
      {"ingredientCookable", Slice(s.ingredientCookable, 4, 4), 4, Levelled("Ingredient_Bacon_Raw_")},
      {"ingredientCookable", Slice(s.ingredientCookable, 8, 4), 4, Levelled("Ingredient_Sausage_Raw_")},
      // Appliances 1, 5 and 7 count their pans from 0, 4 and 8.
      {"fryingPan", Objects(s.fryingPan), 12, Indexed("Pan")},
      // The kitchen sizes what a place keeps by the place's digit, 1 to 4.
      {"storage", Objects(s.storage), 4, Indexed("Storage", 1)},
      {"juiceGlasses", s.juiceGlasses, 3, Fixed("OrangeJuice_Empty_0")},
      {"appetizerRaw", s.appetizerRaw, 4, Fixed("Appetizer_Raw")},
      {"appetizerPlates", s.appetizerPlates, 3, Indexed("PancakePlate")},
      {"pancakePieces", s.pancakePieces, 3, Indexed("AppetizerPiece")},
      {"danishPastryPieces", s.danishPastryPieces, 8, Fixed("SpecialItem2")},
      {"customers", s.customers, 9, Indexed("Customer", 1)},
      {"coins", s.coins, 4, Fixed("Coin_Gold")},
  });
  ASSERT_EQ(s.plateChunk.size(), 4u);
  for (int l = 0; l < 4; ++l) EXPECT_EQ(s.plateChunk[l].at(0)->name(), "PlateChunk_" + std::to_string(l));
  // Each stock's pieces by level hold that level's source, the object the
  // kitchen answers to.
  const struct {
    const char* stock;
    const breakfaststreet::LevelObjects* chunks;
    std::vector<GameObject*> sources;
  } stocks[] = {{"eggs", &s.eggChunk, Slice(s.ingredientCookable, 0, 4)},
                {"bacon", &s.baconChunk, Slice(s.ingredientCookable, 4, 4)},
                {"sausages", &s.sausageChunk, Slice(s.ingredientCookable, 8, 4)},
                {"tomatoes", &s.friedTomatoesChunk, s.tomatoesFry},
                {"toast", &s.toastChunk, s.toast},
                {"beans", &s.bakedbeanChunk, s.bakedBeans}};
  for (const auto& stock : stocks) {
    ASSERT_EQ(stock.chunks->size(), 4u) << stock.stock;
    for (size_t l = 0; l < 4; ++l) {
      const auto& level = (*stock.chunks)[l];
      EXPECT_NE(std::find(level.begin(), level.end(), stock.sources[l]), level.end()) << stock.stock << " " << l;
      for (size_t other = 0; other < 4; ++other) {
        if (other == l) continue;
        EXPECT_EQ(std::find(level.begin(), level.end(), stock.sources[other]), level.end()) << stock.stock << " " << l;
      }
    }
  }
  for (const auto* table : {&s.plateSprites, &s.breakfastEggSprites, &s.friedTomatoeskSprites, &s.toastSprites,
                            &s.baconSprites, &s.sausageSprites, &s.bakedBeansSprites, &s.orangeJuiceDeliverySprite,
                            &s.pancakeDelivarySprite, &s.danishPastryDeliverySprite, &s.foodWarmerSprites})
    EXPECT_EQ(table->size(), 4u);
  EXPECT_EQ(s.fryingPanSprites.size(), 12u);
  for (const auto* stages :
       {&s.fryingPanEggCombination, &s.fryingPanBaconCombination, &s.fryingPanSausageCombination}) {
    ASSERT_EQ(stages->size(), 4u);
    // Raw, done and burnt are three different pictures: the pans step on by picture.
    for (const FryingPanIngredientsCombinations& c : *stages) {
      ASSERT_EQ(c.sprite.size(), 3u);
      EXPECT_EQ(c.spriteName.size(), 3u);
      EXPECT_NE(c.sprite[0], c.sprite[1]);
      EXPECT_NE(c.sprite[1], c.sprite[2]);
    }
  }
  EXPECT_EQ(s.deliveryItemOrignalScale.size(), 4u);
  ASSERT_NE(s.specialItem2, nullptr);
  EXPECT_EQ(s.specialItem2->gameObject()->name(), "SpecialItem Parent");
  ASSERT_NE(s.refillSpecialItem, nullptr);
  EXPECT_EQ(s.refillSpecialItem->name(), "DanishPastryRefillButton");
  ASSERT_NE(s.danishPastryTray, nullptr);
  EXPECT_EQ(s.danishPastryTray->gameObject(), s.specialItem2->gameObject());
  EXPECT_FALSE(s.danishPastryTray->enabled());
  ASSERT_NE(s.dustbin, nullptr);
  EXPECT_EQ(s.dustbin->name(), "DustBin");
  ASSERT_NE(s.kitchenObject, nullptr);
  EXPECT_EQ(s.kitchenObject->name(), "BreakfastKitchenManager");
  ExpectTemplatesOfStreet(s, breakfaststreet::kStreet);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(BreakfastSceneTest, TheHierarchyTheKitchenWalksIsThere) {
  BuildBreakfast({.withScreenHost = false});
  const breakfaststreet::BreakfastStreet& s = breakfast;
  const std::vector<std::pair<int, std::string>> layers = {{51, "E"}, {52, "Ft"}, {53, "Tt"},
                                                           {54, "B"}, {55, "Ss"}, {56, "Bn"}};
  for (int i = 0; i < 4; ++i) {
    GameObject* plate = s.slab[i]->gameObject();
    ASSERT_NE(plate->GetComponent<PlateDetails>(), nullptr);
    EXPECT_EQ(plate->GetComponent<PlateDetails>()->ID, i);
    EXPECT_NE(plate->GetComponent<engine::SpriteRenderer>(), nullptr);
    GameObject* item = Child(plate, 0);
    EXPECT_EQ(item->name(), "Item");
    EXPECT_EQ(item->GetComponent<ProductManager>(), s.plateItems[i]);
    ASSERT_EQ(item->transform()->childCount(), 6);
    for (int p = 0; p < 6; ++p) {
      EXPECT_EQ(Child(item, p)->name(), layers[p].second);
      EXPECT_EQ(IdOf(Child(item, p)), layers[p].first);
    }
    EXPECT_EQ(Child(plate, 1), s.slabLock[i]);
  }
  // A pan's piece is its child 0, carrying its kind's item.
  const int kinds[] = {51, 54, 55};
  for (int i = 0; i < 12; ++i) {
    GameObject* pan = s.fryingPan[i]->gameObject();
    ASSERT_NE(pan->GetComponent<FryingPanDetails>(), nullptr) << i;
    EXPECT_EQ(pan->GetComponent<FryingPanDetails>()->ID, i);
    EXPECT_EQ(IdOf(Child(pan, 0)), kinds[i / 4]) << i;
    EXPECT_EQ(s.fryingPan[i]->parent(), s.fryingPanParentObj);
  }
  // A hot-plate place keeps its item (child 0, empty: -1) and its glow (child 1).
  for (Transform* place : s.storage) {
    GameObject* kept = Child(place->gameObject(), 0);
    EXPECT_EQ(kept->name(), "Cooked Ingredients");
    EXPECT_EQ(IdOf(kept), -1);
    EXPECT_NE(Child(place->gameObject(), 1), nullptr);
  }
  // An item on the auto-cooker has the cooker as grandparent.
  AutoCookerBreakgast& pans = s.autoCooker->autoCookerPanBreakfaast;
  GameObject* cookerPans[] = {pans.eggPan.get(), pans.baconPan.get(), pans.sausagePan.get()};
  for (int m = 0; m < 3; ++m) {
    ASSERT_NE(cookerPans[m], nullptr) << m;
    EXPECT_EQ(IdOf(Child(cookerPans[m], 0)), kinds[m]);
    EXPECT_EQ(Parent(Parent(Child(cookerPans[m], 0)))->GetComponent<AutoCookerManager>(), s.autoCooker);
  }
  for (const auto* raw : {&pans.eggkRaw, &pans.baconRaw, &pans.sausageRaw}) EXPECT_EQ(raw->size(), 4u);
  for (const auto* way : {&pans.eggPanTarget, &pans.baconPanTarget, &pans.sausagePanTarget}) EXPECT_EQ(way->size(), 3u);
  ExpectDispensersWalkable(s.juiceGlasses, s.beverages);
  // A pancake plate: 0 its cover, 1 its pancake, filled by the stew pot.
  ExpectPortionsOfCooker(s.pancakePieces, s.appetizerPlates, s.pancakePot);
  EXPECT_EQ(s.specialItem2->gameObject()->transform()->childCount(), 8);
  const auto binChildren = ChildNames(s.dustbin);
  ASSERT_EQ(binChildren.size(), 2u);
  EXPECT_EQ(binChildren[0], "open");
  EXPECT_EQ(binChildren[1], "close");
}

TEST_F(BreakfastSceneTest, OnlyThePlatePlacesReadAsPlatesToATouch) {
  BuildBreakfast({.withScreenHost = false});
  const std::vector<GameObject*> expected = Objects(breakfast.slab);
  std::vector<std::string> strays;
  size_t found = 0;
  for (engine::BoxCollider* collider : engine::FindObjectsOfType<engine::BoxCollider>(true)) {
    GameObject* go = collider->gameObject();
    if (!ReadsAsPlatePlace(go->name())) continue;
    if (std::find(expected.begin(), expected.end(), go) == expected.end())
      strays.push_back(go->name());
    else
      ++found;
  }
  EXPECT_TRUE(strays.empty()) << ::testing::PrintToString(strays);
  EXPECT_EQ(found, expected.size());
}

TEST_F(BreakfastSceneTest, PlatesComposedOnTheScenesPlatesAreTheDishesOfTheirItems) {
  BuildBreakfast({.withScreenHost = false});
  struct Case {
    const char* dish;
    std::vector<int> put;  // in the order laid on the plate
    int product;
    std::vector<const char*> shown;
  };
  const std::vector<Case> cases = {
      {"egg alone", {51}, 245, {"E"}},
      {"bacon with tomatoes and beans", {54, 52, 56}, 261, {"Ft", "B", "Bn"}},
      {"sausage with every side", {55, 52, 53, 56}, 270, {"Ft", "Tt", "Ss", "Bn"}},
      // A second main item is refused.
      {"egg with toast, then bacon", {51, 53, 54}, 251, {"E", "Tt"}},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    ProductManager& plate = *breakfast.plateItems[i];
    plate.canPutIngredients = true;
    for (int id : c.put) PlateComposition::SetPlateItemsForBreakfastStreet(plate, id);
    EXPECT_EQ(plate.productID, c.product) << c.dish;
    GameObject* item = plate.item.get();
    for (int p = 0; p < item->transform()->childCount(); ++p) {
      const std::string name = Child(item, p)->name();
      const bool wanted =
          std::find_if(c.shown.begin(), c.shown.end(), [&](const char* n) { return name == n; }) != c.shown.end();
      EXPECT_EQ(Child(item, p)->activeSelf(), wanted) << c.dish << " " << name;
    }
  }
}

TEST_F(BreakfastSceneTest, ATouchOnEveryStationFindsThatStation) {
  BuildBreakfast({.withScreenHost = false});
  const breakfaststreet::BreakfastStreet& s = breakfast;
  const std::vector<GameObject*> shown = ShowPanStreetStations(s, {s.tomatoesFry[0], s.toast[0], s.bakedBeans[0]},
                                                               s.pancakePieces[0], s.danishPastryTray, s.juiceGlasses);
  Step(1, kFrame);
  // The stocked pastry tray hides its refill button as it fills; shown
  // again here, as when the pastries run out.
  s.refillSpecialItem->SetActive(true);
  ExpectTouchesFind(shown);
}

// Every level's raw item and side is its own object named with its level,
// and a touch answers only to the bought level's: the set-up shows that one
// (bacon, sausages and beans once unlocked), taking its touch.
TEST_F(BreakfastSceneTest, TheSetUpShowsTheStocksOfTheBoughtLevelsOfTheUnlockedItems) {
  struct Case {
    const char* what;
    bool unlocked;
  };
  for (const Case c : {Case{"a new player's", false}, Case{"bacon, sausages and beans unlocked", true}}) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    const int unlocked = c.unlocked ? 1 : 0;
    Global::set_BaconUnlocked(unlocked);
    Global::set_SausageUnlocked(unlocked);
    Global::set_BakedBeanUnlocked(unlocked);
    BuildBreakfast({.withScreenHost = false});
    ASSERT_NE(Kitchen(), nullptr);
    Kitchen()->StartGameplay();
    const breakfaststreet::BreakfastStreet& s = breakfast;
    for (size_t l = 0; l < 4; ++l) {
      const bool bought = l == 0;
      EXPECT_EQ(Touchable(s.ingredientCookable[l]), bought) << "eggs " << l;
      EXPECT_EQ(Touchable(s.ingredientCookable[4 + l]), bought && c.unlocked) << "bacon " << l;
      EXPECT_EQ(Touchable(s.ingredientCookable[8 + l]), bought && c.unlocked) << "sausages " << l;
      EXPECT_EQ(Touchable(s.tomatoesFry[l]), bought) << "tomatoes " << l;
      EXPECT_EQ(Touchable(s.toast[l]), bought) << "toast " << l;
      EXPECT_EQ(Touchable(s.bakedBeans[l]), bought && c.unlocked) << "beans " << l;
      EXPECT_EQ(Touchable(s.plateChunk[l][0]), bought) << "plates " << l;
    }
  }
}

// With the auto-cooker bought and switched on, the kitchen shows it in the
// pans' place for the whole scene, and each of its three pans shows the raw
// look of its own item (the scene's cooker pans are the kitchen's).
TEST_F(BreakfastSceneTest, TheSwitchedOnAutoCookerStandsInForThePansWithItsOwnItemsRaw) {
  engine::LogCapture log;
  Global::set_isAutoCookerPurchasedForBreakFast(true);
  Global::set_isAutoCookerEnabledForBreakfast(true);
  BuildBreakfast({.withScreenHost = false});
  ASSERT_NE(Kitchen(), nullptr);
  Kitchen()->StartGameplay();
  const breakfaststreet::BreakfastStreet& s = breakfast;
  EXPECT_TRUE(s.autoCookerObject->activeSelf());
  EXPECT_FALSE(s.fryingPanParentObj->gameObject()->activeSelf());
  // The raw stocks stand with the pans: none shows or takes a touch.
  for (GameObject* raw : s.ingredientCookable) EXPECT_FALSE(Touchable(raw)) << raw->name();
  const AutoCookerBreakgast& pans = s.autoCooker->autoCookerPanBreakfaast;
  const struct {
    const char* item;
    GameObject* pan;
    const std::vector<FryingPanIngredientsCombinations>* looks;
  } items[] = {{"egg", pans.eggPan.get(), &s.fryingPanEggCombination},
               {"bacon", pans.baconPan.get(), &s.fryingPanBaconCombination},
               {"sausage", pans.sausagePan.get(), &s.fryingPanSausageCombination}};
  for (const auto& item : items) {
    auto* look = Child(item.pan, 0)->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(look, nullptr) << item.item;
    EXPECT_EQ(look->sprite(), (*item.looks)[0].sprite[0]) << item.item;
  }
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// What the hot plate keeps times how long it lay there: the first touch of a
// sausage kept there between 4.5 and 6 seconds counts for the mission that
// asks for it; a sausage picked up sooner or later, or anything else kept
// there, does not.
TEST_F(BreakfastSceneTest, ASausageKeptOnTheHotPlateAboutFiveSecondsCountsForItsMission) {
  struct Case {
    const char* what;
    int item;
    int lyingFrames;  // of kFrame
    int counted;
  };
  const Case cases[] = {
      {"a sausage left five seconds", Ingredients::Ingredient_Breakfast_Sausage, 40, 5},
      {"a sausage picked up after two seconds", Ingredients::Ingredient_Breakfast_Sausage, 16, 0},
      {"a sausage left seven seconds", Ingredients::Ingredient_Breakfast_Sausage, 56, 0},
      {"an egg left five seconds", Ingredients::Ingredient_Breakfast_Egg, 40, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    Global::set_SausageUnlocked(1);
    Global::sausageKeepOnTableTimeInSec = 0;
    BuildBreakfast({.withScreenHost = false});
    ASSERT_NE(Kitchen(), nullptr);
    Kitchen()->StartGameplay();
    Step(1, kFrame);

    // Kept on the first place as the kitchen keeps a cooked item: the place
    // shown, its piece shown, then named by the item's record.
    GameObject* place = breakfast.storage[0]->gameObject();
    place->SetActive(true);
    GameObject* piece = Child(place, 0);
    piece->SetActive(true);
    piece->GetComponent<IngredientDetails>()->ID = c.item;
    Step(c.lyingFrames, kFrame);

    engine::InputDriver finger(kFrame);
    finger.PressWorld(piece->transform()->position());
    finger.Release();
    EXPECT_EQ(Global::sausageKeepOnTableTimeInSec, c.counted);
  }
}

TEST_F(BreakfastSceneTest, TheShippedLayoutFileIsTheBuiltInTable) {
  ExpectShippedIsBuiltIn<breakfaststreet::BreakfastStreetLayout>("breakfast");
}

TEST_F(BreakfastSceneTest, AMissingOrDamagedLayoutStillBuildsTheWholeStreet) {
  {
    engine::LogCapture log;
    BuildBreakfast({.layoutResource = "Scenes/NoSuchBreakfastLayout", .withScreenHost = false});
    EXPECT_EQ(breakfast.layout.refused(), std::vector<std::string>{"*"});
    EXPECT_EQ(breakfast.fryingPan.size(), 12u);
    EXPECT_EQ(breakfast.storage.size(), 4u);
    EXPECT_GE(log.Count(engine::LogType::Warning), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
  }
  // A pan too few, a hot-plate place that is no pair of numbers, a glass of
  // no height: each keeps its built-in placement; the bin beside them is read.
  engine::LogCapture log;
  const auto damaged = breakfaststreet::BreakfastStreetLayout::FromText(
      R"({"stations": {"pans": {"at": [[60, 585]], "size": [60, 52]},
                       "storage": {"at": [[410, 678], ["x", 678], [530, 678], [590, 678]], "size": [52, 46]},
                       "juiceGlasses": {"at": [[1205, 455], [1205, 560], [1205, 665]], "size": [46, -1]},
                       "dustBin": {"at": [[1000, 650]], "size": [80, 96]}}})",
      "damaged");
  ExpectDamagedEntriesKeepTheirPlacement(damaged, breakfaststreet::BreakfastStreetLayout::Defaults(), log,
                                         {"juiceGlasses", "pans", "storage"}, "breakfast");
}

// The stew pot is built from its names in the layout data; a packaged file
// moves it, but the names the kitchen finds its objects by stay the built-in
// ones whatever the file's entry says.
TEST_F(BreakfastSceneTest, APackagedFileMovesTheStewPotButNeverRenamesIt) {
  engine::LogCapture log;
  const auto moved = breakfaststreet::BreakfastStreetLayout::FromText(
      R"({"stations": {"stewPot": {"at": [[700, 600]], "size": [90, 72],
                                   "names": {"station": "Renamed", "plate": "OtherPlate", "extra": "x"}}}})",
      "moved");
  EXPECT_TRUE(moved.refused().empty());
  EXPECT_FLOAT_EQ(moved.Get("stewPot").at.at(0).x, 700.0f);
  EXPECT_FLOAT_EQ(moved.Get("stewPot").at.at(0).y, 600.0f);
  EXPECT_EQ(moved.Name("stewPot", "station"), "StewPot");
  EXPECT_EQ(moved.Name("stewPot", "plate"), "PancakePlate");
  EXPECT_EQ(moved.Get("stewPot").names, breakfaststreet::BreakfastStreetLayout::Defaults().Get("stewPot").names);
  // A name the station does not have, or a station with no names, is the
  // builder's mistake and says which.
  EXPECT_THROW(moved.Name("stewPot", "extra"), std::out_of_range);
  EXPECT_THROW(moved.Name("dustBin", "station"), std::out_of_range);
}

TEST_F(BreakfastSceneTest, City8IsRegisteredWithItsHostAndScreens) {
  EXPECT_FALSE(engine::SceneManager::HasScene(breakfaststreet::kSceneName));
  breakfaststreet::RegisterBreakfastStreetScene();
  ExpectLoadsWithItsScreens("City8", breakfaststreet::kStreet);
  EXPECT_NE(BreakfastManager::instance(), nullptr);
}

TEST_F(BreakfastSceneTest, TheBreakfastKitchenIsOnItsObjectWithTheScenesLists) {
  engine::LogCapture log;
  BuildBreakfast({.withTutorial = false});
  // The level screen's refill button is the kitchen's, so a touch on it reaches the kitchen.
  EXPECT_EQ(breakfast.inGameState->refillSpecialItem2.get(), breakfast.refillSpecialItem);
  EXPECT_EQ(breakfast.inGameState->KitchenImage.get(), breakfast.kitchenFloor);
  BreakfastManager* kitchen = Kitchen();
  ASSERT_NE(kitchen, nullptr);
  EXPECT_EQ(BreakfastManager::instance(), kitchen);
  CheckCounts({{"slab", kitchen->slab.size(), 4},
               {"slabLock", kitchen->slabLock.size(), 4},
               {"fryingPan", kitchen->fryingPan.size(), 12},
               {"ingredientCookable", kitchen->ingredientCookable.size(), 12},
               {"storage", kitchen->storage.size(), 4},
               {"tomatoesFry", kitchen->tomatoesFry.size(), 4},
               {"toast", kitchen->toast.size(), 4},
               {"bakedBeans", kitchen->bakedBeans.size(), 4},
               {"plateChunk", kitchen->plateChunk.size(), 4},
               {"eggChunk", kitchen->eggChunk.size(), 4},
               {"sausageChunk", kitchen->sausageChunk.size(), 4},
               {"bakedbeanChunk", kitchen->bakedbeanChunk.size(), 4},
               {"appetizerRaw", kitchen->appetizerRaw.size(), 4},
               {"appetizerPlates", kitchen->appetizerPlates.size(), 3},
               {"smoothiesForCheckMission", kitchen->smoothiesForCheckMission.size(), 3},
               {"cornForCheckMission", kitchen->cornForCheckMission.size(), 3},
               {"deliveryItemOrignalScale", kitchen->deliveryItemOrignalScale.size(), 4},
               {"scaleCustomers", kitchen->scaleCustomers.size(), 9}});
  EXPECT_EQ(kitchen->fryingPanParentObj.get(), breakfast.fryingPanParentObj->gameObject());
  EXPECT_EQ(kitchen->autoCooker.get(), breakfast.autoCookerObject);
  EXPECT_EQ(kitchen->stewPot.get(), breakfast.stewPot);
  EXPECT_EQ(kitchen->foodWarmerSpriteRendrer.get(), breakfast.foodWarmerSpriteRendrer);
  EXPECT_EQ(kitchen->danishPastryTray.get(), breakfast.danishPastryTray);
  EXPECT_EQ(kitchen->refillSpecialItem.get(), breakfast.refillSpecialItem);
  EXPECT_EQ(kitchen->dustbin.get(), breakfast.dustbin);
  EXPECT_EQ(kitchen->resultScreenObject.get(), breakfast.resultScreen);
  EXPECT_EQ(kitchen->targetPosForCollectable.get(), breakfast.coinTarget);
  EXPECT_EQ(kitchen->tomatoesFry[2].get(), breakfast.tomatoesFry[2]);
  // Each name table the level's binding reads names the scene's pictures,
  // one name per picture.
  struct Names {
    const char* table;
    const std::vector<engine::SpritePtr>& sprites;
    const std::vector<std::string>& names;
  };
  const Names tables[] = {
      {"plateSprites", kitchen->plateSprites, kitchen->plateSpritesNames},
      {"breakfastEggSprites", kitchen->breakfastEggSprites, kitchen->breakfastEggSpritesNames},
      {"friedTomatoeskSprites", kitchen->friedTomatoeskSprites, kitchen->friedTomatoesSpritesNames},
      {"toastSprites", kitchen->toastSprites, kitchen->toastSpritesNames},
      {"baconSprites", kitchen->baconSprites, kitchen->baconSpritesNames},
      {"sausageSprites", kitchen->sausageSprites, kitchen->sauasageSpritesNames},
      {"bakedBeansSprites", kitchen->bakedBeansSprites, kitchen->bakedBeansSpritesNames},
      {"orangeJuiceDeliverySprite", kitchen->orangeJuiceDeliverySprite, kitchen->orangeJuiceDeliverySpriteNames},
      {"pancakeDelivarySprite", kitchen->pancakeDelivarySprite, kitchen->pancakeDelivarySpriteNames},
      {"danishPastryDeliverySprite", kitchen->danishPastryDeliverySprite, kitchen->danishPastryDeliverySpriteNames},
      {"foodWarmerSprites", kitchen->foodWarmerSprites, kitchen->foodWarmerSpritesName},
      {"fryingPanSprites", kitchen->fryingPanSprites, kitchen->fryingPanSpritesName}};
  for (const Names& t : tables) {
    ASSERT_EQ(t.names.size(), t.sprites.size()) << t.table;
    for (size_t i = 0; i < t.names.size(); ++i) {
      ASSERT_NE(t.sprites[i], nullptr) << t.table << " " << i;
      EXPECT_EQ(t.names[i], t.sprites[i]->name()) << t.table << " " << i;
    }
  }
  EXPECT_EQ(kitchen->storageEggSpritesName, "Egg_OnFoodWarmer");
  EXPECT_EQ(kitchen->shadowGlassSpritesName, "GlassShadow");
  // The art table's names are the ones the callouts draw (KitchenArt/Street7.json).
  EXPECT_EQ(kitchen->plateSpritesNames[0], "BreakfastPlate_0");
  EXPECT_EQ(kitchen->sauasageSpritesNames[3], "Sausage_OnPlate_3");
  EXPECT_EQ(kitchen->danishPastryDeliverySpriteNames[1], "DanishPastry_Delivery_1");
  Step(2, kFrame);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// The street's shipped bundle holds every picture the scene draws from it and
// every one the level's binding looks up again: the binding misses none, and
// the stations the scene drew from the bundle show its pictures.
TEST_F(BreakfastSceneTest, TheShippedBundleHoldsEveryPictureTheSceneAndTheBindingName) {
  engine::LogCapture log;
  auto image = std::make_shared<engine::Image>(8, 8, engine::Rgba{10, 200, 30, 255});
  const std::set<std::string> shipped = MapShippedArt(breakfaststreet::kStreet, image);
  BuildBreakfast({.withScreenHost = false});
  const std::vector<std::string> missing = BindStreetSprites();
  Step(2, kFrame);
  EXPECT_EQ(missing, std::vector<std::string>{});
  const breakfaststreet::BreakfastStreet& s = breakfast;
  std::vector<std::pair<std::string, GameObject*>> drawn = {{"stew pot", s.stewPot},
                                                            {"raw pancake", s.appetizerRaw[1]},
                                                            {"pancake", s.pancakePieces[0]},
                                                            {"plate stack", s.plateChunk[2][0]},
                                                            {"hot plate", s.foodWarmerSpriteRendrer->gameObject()},
                                                            {"egg pan", s.fryingPan[0]->gameObject()},
                                                            {"sausage pan", s.fryingPan[11]->gameObject()}};
  for (size_t l = 0; l < 4; ++l) {
    drawn.push_back({"raw eggs " + std::to_string(l), s.ingredientCookable[l]});
    drawn.push_back({"raw bacon " + std::to_string(l), s.ingredientCookable[4 + l]});
    drawn.push_back({"toast " + std::to_string(l), s.toast[l]});
    drawn.push_back({"beans " + std::to_string(l), s.bakedBeans[l]});
    for (const auto* chunks : {&s.sausageChunk, &s.friedTomatoesChunk})
      drawn.push_back({"a stock's piece at " + std::to_string(l), (*chunks)[l][0]});
  }
  for (const auto& [what, go] : drawn) {
    auto* r = go->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(r, nullptr) << what;
    ASSERT_NE(r->sprite(), nullptr) << what;
    EXPECT_EQ(r->sprite()->image(), image) << what << " draws " << r->sprite()->name();
  }
  // Every picture the pans step through is the bundle's.
  for (const auto* stages : {&s.fryingPanEggCombination, &s.fryingPanBaconCombination, &s.fryingPanSausageCombination})
    for (const FryingPanIngredientsCombinations& c : *stages)
      for (const std::string& name : c.spriteName) EXPECT_TRUE(shipped.count(name)) << name;
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(BreakfastSceneTest, NoStationOfPlayLiesUnderTheLevelsHudButtons) {
  BuildBreakfast();
  Step(2, kFrame);
  EXPECT_EQ(hudbuttons::StationsUnderHudButtons(breakfast, breakfast.layout,
                                                breakfaststreet::BreakfastStreetLayout::PlayStations()),
            std::vector<std::string>{});
}

TEST_F(BreakfastSceneTest, AScreenshotOfTheBreakfastKitchen) {
  engine::LogCapture log;
  BuildBreakfast({.withTutorial = false});
  Step(4, kFrame);
  std::vector<engine::Vector3> at;
  for (Transform* t : breakfast.slab) at.push_back(t->position());
  for (const char* station : {"sideStocks", "danishPastryTray", "rawSources", "dustBin"})
    at.push_back(BelowLabel(breakfast.layout, station));
  ExpectStationsOnTheShot(Shoot("breakfast_street_kitchen"), at);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

}  // namespace
}  // namespace bundledstreettest
