// The fish-and-chips street as its kitchen, fryers, makers and plate composer
// will find it: every list the kitchen indexes has the length its largest
// capacity and level 3 need, under the names the kitchen compares; the
// hierarchy it walks is there, and plates composed on the scene's own plates
// come out whole; no touchable object but a plate place reads as one to the
// touch-down; the set-up shows the stations of the bought levels of the
// unlocked items only; the shipped layout data is the built-in table and a
// missing file still builds the street; "City12" is registered with its host
// and screens; the kitchen takes the scene's lists, and the street's shipped
// bundle holds every picture the scene and the binding name; and a headless
// screenshot of the kitchen.

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "BundledStreetChecks.h"
#include "BundledStreetTestSupport.h"
#include "content/bundles/Game.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Resources.h"
#include "gameplay/appliances/makers/StreetMakers.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/orders/KitchenArt.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/fishandchips/FishAndChipsKitchenManager.h"
#include "gameplay/kitchen/helpers/KitchenHelpers.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "progression/upgrades/catalogue/UpgradeManagerLinks.h"
#include "scenes/fishandchipsstreet/FishAndChipsStreet.h"
#include "support/HudButtons.h"

namespace bundledstreettest {
namespace {

using engine::Transform;
using FishAndChipsManager = FishAndChipsKitchenManager;

// Tests start with an empty street and must call BuildFishAndChips before they read it or call
// Kitchen(). The options differ from test to test, so each one builds its own scene instead of
// sharing one built in the set-up.
class FishAndChipsSceneTest : public BundledStreetTest {
 protected:
  // The two globals are set before the build, so code that runs while the street is put together
  // already sees this street as the current one and play as going on. Keep that order when adding
  // steps here.
  void BuildFishAndChips(fishandchipsstreet::Options options = {}) {
    Global::cityID = fishandchipsstreet::kStreet;
    Global::isGamePlayState = true;
    street = fishandchipsstreet::BuildFishAndChipsStreet(options);
  }

  // Looks the component up afresh on each call. It reads street.kitchenObject, so it is valid only
  // after a build, and the tests assert that the result is not null before they use it.
  FishAndChipsManager* Kitchen() const { return street.kitchenObject->GetComponent<FishAndChipsManager>(); }

  // The base class resets what all streets share, then this street's kitchen and its two makers
  // clear their own static state. Another class with static state used by this street needs its
  // reset here too, or one test's leftovers reach the next.
  void ResetStatics() override {
    BundledStreetTest::ResetStatics();
    FishAndChipsManager::ResetForTests();
    CrumpetPanmaker::ResetForTests();
    HandCutChipsFryer::ResetForTests();
  }

  // Assigned whole by BuildFishAndChips. A second build in the same test replaces the contents, so
  // object pointers read out earlier belong to the earlier scene, while a reference to this member
  // shows the new one.
  fishandchipsstreet::FishAndChipsStreet street;
};

// The level-L object of each level of a station, by level.
std::vector<GameObject*> Piece(const fishandchipsstreet::LevelObjects& levels, size_t index) {
  std::vector<GameObject*> out;
  // A level too short for the index gives a null entry instead of being skipped, so the result
  // stays as long as the station has levels. With level sizes 2, 2, 1, 2 and index 1 the third
  // entry is null and the length is still 4.
  for (const auto& level : levels) out.push_back(index < level.size() ? level[index] : nullptr);
  return out;
}

TEST_F(FishAndChipsSceneTest, ListsHaveTheirRangesUnderTheNamesTheKitchenCompares) {
  // The capture starts before the build, so the exception count at the end of the test covers the
  // building of the scene as well as the checks.
  engine::LogCapture log;
  BuildFishAndChips({.withScreenHost = false});
  const fishandchipsstreet::FishAndChipsStreet& s = street;
  // A row gives the list's name for messages, its objects, the length it must have and the rule
  // for its names. Fixed expects one name for all entries, while Indexed and Levelled join a
  // number to the prefix; the 1 passed to Indexed is the first number, so the storage places run
  // from Storage1 to Storage4.
  CheckRows({
      {"slab", Objects(s.slab), 4, Indexed("Plate", 1)},
      {"slabLock", s.slabLock, 4, Fixed("Lock")},
      {"plateChunk", Piece(s.plateChunk, 0), 4, Levelled("PlateChunk_")},
      {"codChunk", Piece(s.codChunk, 0), 4, Levelled("CodChunk_")},
      {"beerBatter", s.beerBatter, 4, Indexed("BeerBatter")},
      {"beerBatterlock", s.beerBatterlock, 4, Indexed("BeerBatterLock")},
      {"beerBatterCodRaw", s.beerBatterCodRaw, 4, Indexed("BeerBatter_Cod_Raw")},
      {"fryingPan", Objects(s.fryingPan), 4, Indexed("Pan")},
      // A sauce's touched piece is the kitchen's stem and the level.
      {"ketchupChunk", Piece(s.ketchupChunk, 1), 4, Levelled("Ketchup_")},
      {"mustardChunk", Piece(s.mustardChunk, 1), 4, Levelled("Mustard_")},
      {"mushyBeansChunk", Piece(s.mushyBeansChunk, 1), 4, Levelled("MushyBeans_")},
      {"handCutChips", s.handCutChips, 3, Indexed("ChipsSlot")},
      {"handCutChipsTissue", s.handCutChipsTissue, 3, Indexed("ChipsPaper")},
      {"crumpets", s.crumpets, 3, Indexed("Crumpet_")},
      // The kitchen reads a warmer place's digit as its place 1 to 4.
      {"storage", Objects(s.storage), 4, Indexed("Storage", 1)},
      {"foodWarmerSprites", s.foodWarmerSprites, 4, Indexed("FoodWarmerBody", 1)},
      {"ciderGlasses", s.ciderGlasses, 3, Fixed("Cider_Empty_0")},
      {"cherryTartPieces", s.cherryTartPieces, 8, Fixed("SpecialItem2")},
      {"customers", s.customers, 9, Indexed("Customer", 1)},
      {"coins", s.coins, 4, Fixed("Coin_Gold")},
  });
  // Each chips slot holds its portion, named with the slot's digit.
  for (size_t i = 0; i < s.handCutChips.size(); ++i)
    EXPECT_EQ(Child(s.handCutChips[i], 0)->name(), "HandCutChips_" + std::to_string(i));
  // These picture tables have one entry for each of the four levels. The cherry tart's table is
  // left out of the loop because it holds three, and is checked by itself below.
  for (const auto* table :
       {&s.fryingPanSprites, &s.plateSprites, &s.codCookedSprites, &s.ketchupSprite, &s.ketchupDeliverySprite,
        &s.mustaredSprites, &s.mustaredDeliverySprites, &s.mushyBeansDeliverySprites, &s.ciderDeliverySprites})
    EXPECT_EQ(table->size(), 4u);
  EXPECT_EQ(s.cherryTratDeliverySprite.size(), 3u) << "the tart's art has three levels";
  ASSERT_EQ(s.fryingPanCodCombination.size(), 4u);
  // A pan's entry holds three pictures in a row. Neighbours must differ, or the step from one to
  // the next could not be seen on the pan; the first and the third are not compared with each
  // other.
  for (const FryingPanIngredientsCombinations& c : s.fryingPanCodCombination) {
    ASSERT_EQ(c.sprite.size(), 3u);
    EXPECT_NE(c.sprite[0], c.sprite[1]);
    EXPECT_NE(c.sprite[1], c.sprite[2]);
  }
  ASSERT_EQ(s.beerbatter.size(), 4u);
  // Each of the four bowls carries two tables of four pictures, one for the bowl alone and one for
  // the bowl with cod, so both must have the full length for any bought level.
  for (const Beerbatter& b : s.beerbatter) {
    EXPECT_EQ(b.beerbatterSprite.size(), 4u);
    EXPECT_EQ(b.beerbatterSpriteWithCod.size(), 4u);
  }
  EXPECT_EQ(s.deliveryItemOrignalScale.size(), 4u);
  ASSERT_NE(s.specialItem2, nullptr);
  EXPECT_EQ(s.specialItem2->gameObject()->name(), "SpecialItem Parent");
  ASSERT_NE(s.refillSpecialItem, nullptr);
  EXPECT_EQ(s.refillSpecialItem->name(), "CherryTartRefillButton");
  ASSERT_NE(s.cherryTratTray, nullptr);
  // The tray component sits on the very object that is the parent of the tart pieces, and it
  // starts disabled.
  EXPECT_EQ(s.cherryTratTray->gameObject(), s.specialItem2->gameObject());
  EXPECT_FALSE(s.cherryTratTray->enabled());
  EXPECT_EQ(s.deepFryer->name(), "DeepFryer");
  // The collider that takes the touch is on the child named "Crumpetpan", not on the pan's own
  // object. The set-up test finds the same child by the same name to ask whether the pan can be
  // touched, so renaming it affects both.
  EXPECT_EQ(s.crumpetPan->transform()->Find("Crumpetpan")->GetComponent<engine::BoxCollider>() != nullptr, true);
  ASSERT_NE(s.dustbin, nullptr);
  EXPECT_EQ(s.dustbin->name(), "DustBin");
  EXPECT_EQ(s.kitchenObject->name(), "FishAndChipsKitchenManager");
  ExpectTemplatesOfStreet(s, fishandchipsstreet::kStreet);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(FishAndChipsSceneTest, TheHierarchyTheKitchenAndTheMakersWalkIsThere) {
  BuildFishAndChips({.withScreenHost = false});
  const fishandchipsstreet::FishAndChipsStreet& s = street;
  // The row number is the child's place under "Item", and the row holds the ingredient ID and the
  // name expected there. The composition test relies on the same pairs: laying 86 on a plate must
  // show "Cod", laying 85 must show "Kp".
  const std::vector<std::pair<int, std::string>> layers = {
      {85, "Kp"}, {86, "Cod"}, {87, "Hcp"}, {88, "Md"}, {89, "Mbns"}};
  for (int i = 0; i < 4; ++i) {
    GameObject* plate = s.slab[i]->gameObject();
    ASSERT_NE(plate->GetComponent<PlateDetails>(), nullptr);
    EXPECT_EQ(plate->GetComponent<PlateDetails>()->ID, i);
    // Children are reached by position here, with "Item" at 0 and the lock at 1. An object
    // inserted in front of either would shift both, even if all the names stayed right.
    GameObject* item = Child(plate, 0);
    EXPECT_EQ(item->name(), "Item");
    EXPECT_EQ(item->GetComponent<ProductManager>(), s.plateItems[i]);
    // The exact count is asserted before the loop, so the indexes 0 to 4 are sure to exist and a
    // sixth layer would be noticed too.
    ASSERT_EQ(item->transform()->childCount(), 5);
    for (int p = 0; p < 5; ++p) {
      EXPECT_EQ(Child(item, p)->name(), layers[p].second);
      EXPECT_EQ(IdOf(Child(item, p)), layers[p].first);
    }
    // The fried cod's shadow lies under it on the plate.
    EXPECT_EQ(Child(item, 1)->transform()->childCount(), 1);
    EXPECT_EQ(Child(plate, 1), s.slabLock[i]);
  }
  for (int i = 0; i < 4; ++i) {
    GameObject* pan = s.fryingPan[i]->gameObject();
    ASSERT_NE(pan->GetComponent<FryingPanDetails>(), nullptr) << i;
    // The cod in the pan is child 0 and carries the same ingredient ID, 86, as the raw cod in the
    // bowl and the cod layer on the plate. The piece keeps that one identity through the stations
    // it passes.
    EXPECT_EQ(IdOf(Child(pan, 0)), 86) << i;
    EXPECT_EQ(s.fryingPan[i]->parent(), s.fryingPanParentObj);
    // The raw cod lies in its bowl, a touch on it fries it.
    EXPECT_EQ(engine::ParentOf(s.beerBatterCodRaw[i]), s.beerBatter[i]);
    EXPECT_EQ(IdOf(s.beerBatterCodRaw[i]), 86);
  }
  // A sauce's touched piece lies on its station picture; a bottle's shadow
  // has a child per level.
  for (const auto* chunks : {&s.ketchupChunk, &s.mustardChunk, &s.mushyBeansChunk})
    for (const auto& level : *chunks) {
      // Both entries are needed: 0 is the picture and 1 the piece that takes the touch. The list
      // test picks entry 1 for the sauce names and the set-up test asks entry 1 whether it is
      // touchable, so a change to this shape or order must reach them as well.
      ASSERT_EQ(level.size(), 2u);
      EXPECT_EQ(engine::ParentOf(level[1]), level[0]);
    }
  for (GameObject* shadow : {s.kechupChunkShadow, s.mustardChunkShadow}) {
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->transform()->childCount(), 4);
  }
  ASSERT_NE(s.mushybeansOnBowlSpoon, nullptr);
  ASSERT_NE(s.mushybeansShadow, nullptr);
  // A warmer place keeps its cod (child 0, empty: -1) and its glow (child 1).
  for (Transform* place : s.storage) {
    EXPECT_NE(place->GetComponent<StorageDetails>(), nullptr);
    GameObject* kept = Child(place->gameObject(), 0);
    EXPECT_EQ(kept->name(), "Cooked Ingredients");
    EXPECT_EQ(IdOf(kept), -1);
    EXPECT_NE(Child(place->gameObject(), 1), nullptr);
  }
  // The makers hold the scene's slots.
  ASSERT_NE(s.chipsFryer, nullptr);
  // The makers' references are compared by address with the scene's own objects, because a copy
  // with the same name would pass a name check and yet never be the object the player sees.
  EXPECT_EQ(s.chipsFryer->deepFryerParent.get(), s.deepFryer);
  ASSERT_EQ(s.chipsFryer->handCutChips.size(), 3u);
  EXPECT_EQ(s.chipsFryer->handCutChips[2].get(), s.handCutChips[2]);
  ASSERT_NE(s.crumpetMaker, nullptr);
  EXPECT_EQ(s.crumpetMaker->crumpet.size(), 3u);
  EXPECT_EQ(s.crumpetMaker->crumpetBatterRaw.size(), 3u);
  EXPECT_NE(s.crumpetMaker->RedLight.get(), nullptr);
  EXPECT_NE(s.crumpetMaker->GreenLight.get(), nullptr);
  for (GameObject* crumpet : s.crumpets) EXPECT_NE(crumpet->GetComponent<ProductDetails>(), nullptr);
  ExpectDispensersWalkable(s.ciderGlasses, s.beverages);
  // The eight children match the eight cherryTartPieces of the list test. Anything else placed
  // under this parent, a shadow for instance, would make the count nine.
  EXPECT_EQ(s.specialItem2->gameObject()->transform()->childCount(), 8);
}

TEST_F(FishAndChipsSceneTest, OnlyThePlatePlacesReadAsPlatesToATouch) {
  BuildFishAndChips({.withScreenHost = false});
  const std::vector<GameObject*> expected = Objects(street.slab);
  std::vector<std::string> strays;
  for (engine::BoxCollider* collider : engine::FindObjectsOfType<engine::BoxCollider>(true)) {
    const std::string& name = collider->gameObject()->name();
    // "Plate1" counts as a plate, while "PlateChunk_0" does not, since the stack of plates is a
    // station of its own. The search is for a part of the name, so a touchable object called
    // "PlateShadow" would count as a plate and be reported.
    const bool plate = name.find("Plate") != std::string::npos && name.find("PlateChunk") == std::string::npos;
    // Membership is decided by the object and not by its name, so a second touchable object also
    // called "Plate1" is still a stray.
    if (plate && std::find(expected.begin(), expected.end(), collider->gameObject()) == expected.end())
      strays.push_back(name);
  }
  EXPECT_TRUE(strays.empty()) << ::testing::PrintToString(strays);
}

TEST_F(FishAndChipsSceneTest, PlatesComposedOnTheScenesPlatesAreTheDishesOfTheirItems) {
  BuildFishAndChips({.withScreenHost = false});
  struct Case {
    const char* dish;
    // The same ID may appear more than once, and the order is the order of the calls, so a case
    // can show that neither a repeat nor the sequence changes the dish.
    std::vector<int> put;  // in the order laid on the plate
    int product;
    std::vector<const char*> shown;
  };
  const std::vector<Case> cases = {
      {"cod alone", {86}, 531, {"Cod"}},
      {"ketchup first, then the cod", {85, 86}, 532, {"Kp", "Cod"}},
      {"cod with chips and mushy beans", {86, 87, 89}, 540, {"Cod", "Hcp", "Mbns"}},
      {"everything, the chips twice", {89, 88, 87, 87, 86, 85}, 546, {"Kp", "Cod", "Hcp", "Md", "Mbns"}},
  };
  // Case i is composed on plate i, which gives each case a plate nothing has been laid on. The
  // scene has four plates, so a fifth case would need a fresh street or a plate that is emptied
  // first.
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    ProductManager& plate = *street.plateItems[i];
    // Nothing in this test starts the level, so the plate is opened for ingredients by hand before
    // the first one is laid.
    plate.canPutIngredients = true;
    // Ingredients go on one at a time, as in play. The last case lays 89, 88, 87, 87, 86, 85 and
    // still has to end as product 546 with five layers showing, so the second 87 must add nothing.
    for (int id : c.put) PlateComposition::SetPlateItemsForFishAndChips(plate, id);
    EXPECT_EQ(plate.productID, c.product) << c.dish;
    GameObject* item = plate.item.get();
    for (int p = 0; p < item->transform()->childCount(); ++p) {
      const std::string name = Child(item, p)->name();
      const bool wanted =
          std::find_if(c.shown.begin(), c.shown.end(), [&](const char* n) { return name == n; }) != c.shown.end();
      // Each layer is checked both ways. For the cod alone, "Cod" must be active and the other
      // four inactive, so a layer shown by mistake fails just as a missing one does.
      EXPECT_EQ(Child(item, p)->activeSelf(), wanted) << c.dish << " " << name;
    }
  }
}

// Every level's station is its own object named with its level, and a touch
// answers only to the bought level's: the set-up, read from the shipped
// catalogue, shows that one (mustard, mushy beans, chips, crumpets and the
// food warmer once unlocked) and opens the places of the bought capacities.
TEST_F(FishAndChipsSceneTest, TheSetUpShowsTheStationsOfTheBoughtLevelsOfTheUnlockedItems) {
  struct Case {
    const char* what;
    int level;
    bool unlocked;
  };
  for (const Case c : {Case{"a new player's first level", 1, false}, Case{"every item unlocked", 40, true}}) {
    SCOPED_TRACE(c.what);
    // The framework has already run SetUp once and will run TearDown once at the end. Tearing down
    // first and then setting up again gives each case a clean fixture and keeps the two calls in
    // balance.
    TearDown();
    SetUp();
    Global::levelNumber = c.level;
    // The catalogue is parsed and its links installed before the street is built and started, so
    // the bought levels can be looked up by the time the kitchen sets itself up. The text is
    // asserted first because the next step reads it without a further check.
    const std::optional<std::string> gameData = engine::Resources::LoadText("ProductData/ServerData");
    ASSERT_TRUE(gameData);
    UpgradeManager::ParseUpgradeData(*gameData);
    // Declared inside the loop, so the second case installs its links into a set of its own, and
    // kept as a named local so the set lasts until the checks of its case are done.
    engine::ServiceSet catalogue;
    UpgradeManagerLinks::Install(catalogue, std::make_shared<UpgradeManagerLinks>());
    BuildFishAndChips({.withScreenHost = false});
    ASSERT_NE(Kitchen(), nullptr);
    // The unlock pass runs for the case's level and StartGameplay follows, the same order as in
    // the chips fryer test. The checks below read the state both calls leave behind.
    Kitchen()->CheckForItemUnlocking(c.level);
    Kitchen()->StartGameplay();
    const fishandchipsstreet::FishAndChipsStreet& s = street;
    for (size_t l = 0; l < 4; ++l) {
      // Nothing is bought in either case, so only the first level's stations may answer. At level
      // 40 mustard 0 is touchable and mustard 1 to 3 are not; at level 1 none of the four is,
      // because mustard is still locked.
      const bool bought = l == 0;
      EXPECT_EQ(Touchable(s.plateChunk[l][0]), bought) << "plates " << l;
      EXPECT_EQ(Touchable(s.codChunk[l][0]), bought) << "cod box " << l;
      EXPECT_EQ(Touchable(s.ketchupChunk[l][1]), bought) << "ketchup " << l;
      EXPECT_EQ(Touchable(s.mustardChunk[l][1]), bought && c.unlocked) << "mustard " << l;
      EXPECT_EQ(Touchable(s.mushyBeansChunk[l][1]), bought && c.unlocked) << "mushy beans " << l;
    }
    EXPECT_EQ(Touchable(s.deepFryer), c.unlocked) << "chips fryer";
    EXPECT_EQ(Touchable(s.crumpetPan->transform()->Find("Crumpetpan")->gameObject()), c.unlocked) << "crumpet pan";
    // The plate places and fryers of the bought capacities (two of each).
    EXPECT_FALSE(s.slabLock[1]->activeSelf());
    // Places 1 and 2 are the two sides of the limit: with a capacity of two, places 0 and 1 are
    // open and place 2 is the first one locked. The fryers are checked at the same two indexes.
    EXPECT_TRUE(s.slabLock[2]->activeSelf());
    EXPECT_TRUE(s.fryingPan[1]->gameObject()->activeSelf());
    EXPECT_FALSE(s.fryingPan[2]->gameObject()->activeSelf());
    // One batter bowl at the first bowl level; the others stay locked.
    EXPECT_TRUE(s.beerBatter[0]->activeSelf());
    EXPECT_FALSE(s.beerBatter[1]->activeSelf());
    EXPECT_TRUE(s.beerBatterlock[1]->activeSelf());
    EXPECT_EQ(s.storage[0]->gameObject()->activeSelf(), c.unlocked) << "food warmer";
  }
}

TEST_F(FishAndChipsSceneTest, TheShippedLayoutFileIsTheBuiltInTable) {
  ExpectShippedIsBuiltIn<fishandchipsstreet::FishAndChipsStreetLayout>("fish and chips");
}

TEST_F(FishAndChipsSceneTest, AMissingLayoutStillBuildsTheWholeStreet) {
  engine::LogCapture log;
  BuildFishAndChips({.layoutResource = "Scenes/NoSuchFishAndChipsLayout", .withScreenHost = false});
  // A layout that cannot be read is reported as the single entry "*" and not as a list of
  // stations. The build must still complete, leaving a warning in the log but no exception.
  EXPECT_EQ(street.layout.refused(), std::vector<std::string>{"*"});
  EXPECT_EQ(street.fryingPan.size(), 4u);
  EXPECT_EQ(street.storage.size(), 4u);
  EXPECT_GE(log.Count(engine::LogType::Warning), 1u);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(FishAndChipsSceneTest, City12IsRegisteredWithItsHostAndScreens) {
  // Checked before the registration, so that the call below is proved to be what adds the scene,
  // and no earlier test has left it registered.
  EXPECT_FALSE(engine::SceneManager::HasScene(fishandchipsstreet::kSceneName));
  fishandchipsstreet::RegisterFishAndChipsStreetScene();
  // The name is written out here instead of using kSceneName, so a changed constant fails the
  // test.
  ExpectLoadsWithItsScreens("City12", fishandchipsstreet::kStreet);
  EXPECT_NE(FishAndChipsManager::instance(), nullptr);
}

TEST_F(FishAndChipsSceneTest, TheFishAndChipsKitchenIsOnItsObjectWithTheScenesLists) {
  engine::LogCapture log;
  BuildFishAndChips({.withTutorial = false});
  EXPECT_EQ(street.inGameState->refillSpecialItem2.get(), street.refillSpecialItem);
  EXPECT_EQ(street.inGameState->KitchenImage.get(), street.kitchenFloor);
  FishAndChipsManager* kitchen = Kitchen();
  ASSERT_NE(kitchen, nullptr);
  EXPECT_EQ(FishAndChipsManager::instance(), kitchen);
  // This compares lengths only. The checks that follow compare single objects by address, which
  // shows that the kitchen holds the scene's own pieces.
  CheckCounts({{"slab", kitchen->slab.size(), 4},
               {"slabLock", kitchen->slabLock.size(), 4},
               {"fryingPan", kitchen->fryingPan.size(), 4},
               {"beerBatter", kitchen->beerBatter.size(), 4},
               {"beerBatterlock", kitchen->beerBatterlock.size(), 4},
               {"beerBatterCodRaw", kitchen->beerBatterCodRaw.size(), 4},
               {"beerbatter", kitchen->beerbatter.size(), 4},
               {"codChunk", kitchen->codChunk.size(), 4},
               {"plateChunk", kitchen->plateChunk.size(), 4},
               {"ketchupChunk", kitchen->ketchupChunk.size(), 4},
               {"mustardChunk", kitchen->mustardChunk.size(), 4},
               {"mushyBeansChunk", kitchen->mushyBeansChunk.size(), 4},
               {"handCutChipsTissue", kitchen->handCutChipsTissue.size(), 3},
               {"storage", kitchen->storage.size(), 4},
               {"foodWarmerSprites", kitchen->foodWarmerSprites.size(), 4},
               {"fryingPanCodCombination", kitchen->fryingPanCodCombination.size(), 4},
               {"cherryTratDeliverySprite", kitchen->cherryTratDeliverySprite.size(), 3},
               {"deliveryItemOrignalScale", kitchen->deliveryItemOrignalScale.size(), 4},
               {"scaleCustomers", kitchen->scaleCustomers.size(), 9}});
  EXPECT_EQ(kitchen->fryingPanParentObj.get(), street.fryingPanParentObj);
  EXPECT_EQ(kitchen->deepFryer.get(), street.deepFryer);
  EXPECT_EQ(kitchen->crumpetPan.get(), street.crumpetPan);
  EXPECT_EQ(kitchen->kechupChunkShadow.get(), street.kechupChunkShadow);
  EXPECT_EQ(kitchen->mustardChunkShadow.get(), street.mustardChunkShadow);
  EXPECT_EQ(kitchen->mushybeansOnBowlSpoon.get(), street.mushybeansOnBowlSpoon);
  EXPECT_EQ(kitchen->mushybeansShadow.get(), street.mushybeansShadow);
  EXPECT_EQ(kitchen->cherryTratTray.get(), street.cherryTratTray);
  EXPECT_EQ(kitchen->refillSpecialItem.get(), street.refillSpecialItem);
  EXPECT_EQ(kitchen->dustbin.get(), street.dustbin);
  EXPECT_EQ(kitchen->resultScreenObject.get(), street.resultScreen);
  EXPECT_EQ(kitchen->targetPosForCollectable.get(), street.coinTarget);
  EXPECT_FLOAT_EQ(kitchen->platesOrignalScale, 0.86f);
  // The pictures the scene drew carry the names of the kitchen's built-in
  // tables, which the level's binding looks up again.
  struct Names {
    const char* table;
    const std::vector<engine::SpritePtr>& sprites;
    // Both members are references, to the kitchen's sprite lists and to its static name tables, so
    // nothing is copied and the kitchen must stay alive while the table is in use.
    const std::vector<std::string>& names;
  };
  const Names tables[] = {
      {"fryingPanSprites", kitchen->fryingPanSprites, FishAndChipsManager::fryingPanSpritesName},
      {"plateSprites", kitchen->plateSprites, FishAndChipsManager::plateSpritesName},
      {"codCookedSprites", kitchen->codCookedSprites, FishAndChipsManager::codCookedSpritesName},
      {"ketchupSprite", kitchen->ketchupSprite, FishAndChipsManager::ketchupSpriteName},
      {"ketchupDeliverySprite", kitchen->ketchupDeliverySprite, FishAndChipsManager::ketchupDeliverySpriteName},
      {"mustaredSprites", kitchen->mustaredSprites, FishAndChipsManager::mustaredSpritesName},
      {"mustaredDeliverySprites", kitchen->mustaredDeliverySprites, FishAndChipsManager::mustaredDeliverySpritesName},
      {"mushyBeansDeliverySprites", kitchen->mushyBeansDeliverySprites,
       FishAndChipsManager::mushyBeansDeliverySpritesName},
      {"ciderDeliverySprites", kitchen->ciderDeliverySprites, FishAndChipsManager::ciderDeliverySpritesName},
      {"cherryTratDeliverySprite", kitchen->cherryTratDeliverySprite,
       FishAndChipsManager::cherryTratDeliverySpriteName}};
  for (const Names& t : tables) {
    // The lengths must agree before the loop uses one index for both lists. The loop runs to the
    // table's own length because the cherry tart has three entries where the others have four.
    ASSERT_EQ(t.names.size(), t.sprites.size()) << t.table;
    for (size_t i = 0; i < t.names.size(); ++i) {
      ASSERT_NE(t.sprites[i], nullptr) << t.table << " " << i;
      EXPECT_EQ(t.names[i], t.sprites[i]->name()) << t.table << " " << i;
    }
  }
  EXPECT_EQ(kitchen->CodOnPlateShadow->name(), FishAndChipsManager::codOnPlateShadowName);
  EXPECT_EQ(kitchen->crumpetShadow->name(), FishAndChipsManager::crumpetShadowName);
  // Running two frames lets the components update at least once, so an exception logged during
  // those updates is counted as well as one from the build.
  Step(2, kFrame);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// The ketchup, mustard and mushy beans on a plate, the served cider and the
// crumpet maker's crumpets are named as the street's art table names them,
// level by level, and the scene draws them with the pictures of those names:
// the level's binding looks those names up again in the street's bundle.
TEST_F(FishAndChipsSceneTest, TheSaucesCiderAndCrumpetsBindTheArtTablesNames) {
  engine::LogCapture log;
  BuildFishAndChips();
  FishAndChipsManager* kitchen = Kitchen();
  ASSERT_NE(kitchen, nullptr);
  const KitchenArt& art = KitchenArt::ForStreet(fishandchipsstreet::kStreet);
  struct Table {
    const char* field;
    const std::vector<std::string>& names;
    // Null for the crumpet maker, whose table is checked for its names only. Its picture is
    // checked after the loop, on a crumpet of the scene.
    const std::vector<engine::SpritePtr>* sprites;
  };
  const Table tables[] = {
      {"ketchupDeliverySprite", FishAndChipsManager::ketchupDeliverySpriteName, &kitchen->ketchupDeliverySprite},
      {"mustaredDeliverySprites", FishAndChipsManager::mustaredDeliverySpritesName, &kitchen->mustaredDeliverySprites},
      {"mushyBeansDeliverySprites", FishAndChipsManager::mushyBeansDeliverySpritesName,
       &kitchen->mushyBeansDeliverySprites},
      {"ciderDeliverySprites", FishAndChipsManager::ciderDeliverySpritesName, &kitchen->ciderDeliverySprites},
      {"CrumpetPanmaker.crumpetSprite", CrumpetPanmakerSprites::crumpetSpriteName, nullptr},
  };
  for (const Table& t : tables) {
    ASSERT_EQ(t.names.size(), 4u) << t.field;
    for (int level = 0; level < 4; ++level) {
      // Three things must agree at each level: the art table's name, the kitchen's own name for it
      // and the name of the sprite drawn. A name changed in just one of them fails here.
      const std::optional<std::string> named = art.Name(t.field, level);
      ASSERT_TRUE(named) << t.field << " " << level;
      EXPECT_EQ(t.names[static_cast<size_t>(level)], *named) << t.field << " " << level;
      if (t.sprites == nullptr) continue;
      ASSERT_EQ(t.sprites->size(), 4u) << t.field;
      const engine::SpritePtr& drawn = (*t.sprites)[static_cast<size_t>(level)];
      ASSERT_NE(drawn, nullptr) << t.field << " " << level;
      EXPECT_EQ(drawn->name(), *named) << t.field << " " << level;
    }
  }
  // A crumpet lying ready shows the crumpet of the maker's first level.
  ASSERT_FALSE(street.crumpets.empty());
  const auto* crumpet = street.crumpets[0]->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(crumpet->sprite(), nullptr);
  // If the art table has no such entry, the comparison is made against "?", which gives a plain
  // failed check instead of reading an empty optional.
  EXPECT_EQ(crumpet->sprite()->name(), art.Name("CrumpetPanmaker.crumpetSprite", 0).value_or("?"));
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// The street's shipped bundle holds every picture the scene draws from it and
// every one the level's binding looks up again.
TEST_F(FishAndChipsSceneTest, TheShippedBundleHoldsEveryPictureTheSceneAndTheBindingName) {
  engine::LogCapture log;
  // One small image stands behind all the bundle's sprites in this test. A sprite that shares this
  // very image therefore came from the bundle, and one with any other image did not.
  auto image = std::make_shared<engine::Image>(8, 8, engine::Rgba{10, 200, 30, 255});
  // The art is mapped before the build so that the scene can pick it up while drawing. The
  // returned names are used at the end to check pictures that no object is showing at that moment.
  const std::set<std::string> shipped = MapShippedArt(fishandchipsstreet::kStreet, image);
  BuildFishAndChips({.withScreenHost = false});
  // Runs the binding on the finished street and returns the names it could not find, so a failure
  // prints the missing pictures themselves.
  const std::vector<std::string> missing = BindStreetSprites();
  Step(2, kFrame);
  EXPECT_EQ(missing, std::vector<std::string>{});
  const fishandchipsstreet::FishAndChipsStreet& s = street;
  std::vector<std::pair<std::string, GameObject*>> drawn = {
      {"fryer", s.fryingPan[0]->gameObject()}, {"chips fryer", s.deepFryer},
      {"crumpet pan", s.crumpetPan},           {"bowl", s.beerBatter[0]},
      {"raw cod", s.beerBatterCodRaw[0]},      {"chips paper", s.handCutChipsTissue[0]},
      {"warmer body", s.foodWarmerSprites[3]}};
  // Adds three stations at each of four levels to the seven objects above, 19 in all, since each
  // level draws a picture of its own.
  for (size_t l = 0; l < 4; ++l) {
    drawn.push_back({"cod box " + std::to_string(l), s.codChunk[l][0]});
    drawn.push_back({"ketchup " + std::to_string(l), s.ketchupChunk[l][0]});
    drawn.push_back({"mushy beans " + std::to_string(l), s.mushyBeansChunk[l][0]});
  }
  for (const auto& [what, go] : drawn) {
    auto* r = go->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(r, nullptr) << what;
    ASSERT_NE(r->sprite(), nullptr) << what;
    EXPECT_EQ(r->sprite()->image(), image) << what << " draws " << r->sprite()->name();
  }
  for (const FryingPanIngredientsCombinations& c : s.fryingPanCodCombination)
    for (const std::string& name : c.spriteName) EXPECT_TRUE(shipped.count(name)) << name;
  for (const Beerbatter& b : s.beerbatter) {
    for (const std::string& name : b.beerbatterSpriteName) EXPECT_TRUE(shipped.count(name)) << name;
    for (const std::string& name : b.beerbatterSpriteWithCodName) EXPECT_TRUE(shipped.count(name)) << name;
  }
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// The chips fryer draws the shipped art under the art table's names (the
// chips as they lie on a plate, where its own names left the table's pictures
// unused), and while it fries it shows as a fryer at work: the full fryer's
// picture and its bubbling, both gone once the chips are out.
TEST_F(FishAndChipsSceneTest, TheChipsFryerDrawsTheArtTablesChipsAndBubblesWhileItFries) {
  engine::LogCapture log;
  MapShippedArt(fishandchipsstreet::kStreet);
  Global::levelNumber = 40;
  const std::optional<std::string> gameData = engine::Resources::LoadText("ProductData/ServerData");
  ASSERT_TRUE(gameData);
  UpgradeManager::ParseUpgradeData(*gameData);
  engine::ServiceSet catalogue;
  UpgradeManagerLinks::Install(catalogue, std::make_shared<UpgradeManagerLinks>());
  BuildFishAndChips({.withScreenHost = false});
  ASSERT_NE(Kitchen(), nullptr);
  Kitchen()->CheckForItemUnlocking(40);
  Kitchen()->StartGameplay();
  EXPECT_EQ(BindStreetSprites(), std::vector<std::string>{});
  Step(2, kFrame);
  HandCutChipsFryer* fryer = street.chipsFryer;
  ASSERT_NE(fryer, nullptr);

  const KitchenArt& art = KitchenArt::ForStreet(fishandchipsstreet::kStreet);
  std::vector<std::string> tableNames;
  for (int l = 0; l < 4; ++l) tableNames.push_back(art.Name("HandCutChipsFryer.handCutChipsSprite", l).value_or(""));
  EXPECT_EQ(HandCutChipsFryerSprites::handCutChipsSpriteName, tableNames);
  const auto& shipped = Game::spriteDict[fishandchipsstreet::kStreet];
  // Finding the name in the bundle is not enough, as a placeholder may carry the same name. The
  // sprite must be the same object the bundle holds under it.
  for (const std::vector<engine::SpritePtr>* table :
       {&fryer->handCutChipsSprite, &fryer->deepFryerOffSprite, &fryer->deepFryerOnSprite})
    for (const engine::SpritePtr& sprite : *table) {
      ASSERT_NE(sprite, nullptr);
      const auto it = shipped.find(sprite->name());
      EXPECT_TRUE(it != shipped.end() && it->second == sprite) << sprite->name() << " is not the bundle's";
    }
  auto* body = street.deepFryer->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(fryer->fryerParticle.get(), nullptr) << "the fryer has nothing to bubble with";
  // Records the fryer at rest first: the off picture and no bubbling. Without this, the checks
  // after the start could pass on a fryer that had looked busy from the beginning.
  EXPECT_EQ(body->sprite(), fryer->deepFryerOffSprite[0]);
  EXPECT_FALSE(fryer->fryerParticle->gameObject()->activeInHierarchy());

  fryer->StartNow();
  Step(2, kFrame);
  EXPECT_EQ(body->sprite(), fryer->deepFryerOnSprite[0]);
  EXPECT_TRUE(fryer->fryerParticle->gameObject()->activeInHierarchy());
  // An active particle object may still have stopped emitting, so being shown and playing are
  // checked separately.
  EXPECT_TRUE(fryer->fryerParticle->isPlaying());

  // Waits at most 600 steps of 0.1, which is 60 seconds of game time, and stops as soon as the
  // first portion appears. The assertion below tells finished chips from a wait that ran out.
  for (int i = 0; i < 600 && !street.handCutChips[0]->activeSelf(); ++i) Step(1, 0.1f);
  ASSERT_TRUE(street.handCutChips[0]->activeSelf()) << "the fryer made no chips";
  EXPECT_EQ(body->sprite(), fryer->deepFryerOffSprite[0]);
  EXPECT_FALSE(fryer->fryerParticle->gameObject()->activeInHierarchy());
  EXPECT_EQ(street.handCutChips[0]->GetComponent<engine::SpriteRenderer>()->sprite(), fryer->handCutChipsSprite[0]);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(FishAndChipsSceneTest, NoStationOfPlayLiesUnderTheLevelsHudButtons) {
  BuildFishAndChips();
  Step(2, kFrame);
  // The result is a list of station names, so a failure says which station is covered. A station
  // added to play has to be in PlayStations() to be looked at here.
  EXPECT_EQ(hudbuttons::StationsUnderHudButtons(street, street.layout,
                                                fishandchipsstreet::FishAndChipsStreetLayout::PlayStations()),
            std::vector<std::string>{});
}

TEST_F(FishAndChipsSceneTest, AScreenshotOfTheFishAndChipsKitchen) {
  engine::LogCapture log;
  BuildFishAndChips({.withTutorial = false});
  Step(4, kFrame);
  // Collects eight points to look for on the picture: the four plates by their own positions, then
  // four stations by a point below their label in the layout.
  std::vector<engine::Vector3> at;
  for (Transform* t : street.slab) at.push_back(t->position());
  for (const char* station : {"sauces", "cherryTartTray", "codBox", "dustBin"})
    at.push_back(BelowLabel(street.layout, station));
  ExpectStationsOnTheShot(Shoot("fishandchips_street_kitchen"), at);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

}  // namespace
}  // namespace bundledstreettest
