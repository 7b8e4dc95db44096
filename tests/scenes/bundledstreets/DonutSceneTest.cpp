// The donut street as its kitchen, donut maker's pans, donut-hole fryer, hot
// chocolate dispenser and smoothie dispensers will find it: every list has
// the length its largest capacity and level 3 need, under the names the
// kitchen compares; the hierarchy the stations and the kitchen walk is
// there, and a donut composed on the scene's own plate comes out whole; the
// names the touch chain sorts by belong to nothing else that takes a touch;
// every touchable station reaches the touch router and a touch on it finds
// it; the shipped layout data is the built-in table and a missing file still
// builds the street; "City21" is registered with its host and screens; the
// kitchen holds the scene's lists; and a headless screenshot.

#include <string>
#include <vector>

#include "BundledStreetChecks.h"
#include "BundledStreetTestSupport.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/makers/DessertMakers.h"
#include "gameplay/appliances/makers/StreetMakers.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/donut/DonutStreetKitchenManager.h"
#include "gameplay/kitchen/helpers/KitchenHelpers.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "scenes/donutstreet/DonutStreet.h"
#include "support/HudButtons.h"

namespace bundledstreettest {
namespace {

using engine::Transform;

// Takes the piece of each stock in list order and leaves the bowl out, so that a list of stocks
// can be checked like a plain list of objects.
std::vector<GameObject*> StockPieces(const std::vector<donutstreet::LevelStock>& stocks) {
  std::vector<GameObject*> out;
  for (const donutstreet::LevelStock& s : stocks) out.push_back(s.piece);
  return out;
}

// Adds the street that the base fixture has no member for. BuildDonut follows the base's Build
// methods, and the tests read the scene through the donut member afterwards.
class DonutSceneTest : public BundledStreetTest {
 protected:
  void BuildDonut(donutstreet::Options options = {}) {
    Global::cityID = donutstreet::kStreet;
    Global::isGamePlayState = true;
    donut = donutstreet::BuildDonutStreet(options);
  }

  // Runs the shared resets first, then those only this street needs. The Sprites classes hold
  // sprite names in statics that are filled by the time a street is built, so they are reset
  // beside the managers; otherwise names from one test could pass for those of the next.
  void ResetStatics() override {
    BundledStreetTest::ResetStatics();
    DonutStreetKitchenManager::ResetForTests();
    DonutStreetKitchenManagerSprites::ResetForTests();
    DonutHoleFryer::ResetForTests();
    DonutHoleFryerSprites::ResetForTests();
    HotChocolateDispenser::ResetForTests();
    HotChocolateDispenserSprites::ResetForTests();
  }

  donutstreet::DonutStreet donut;
};

TEST_F(DonutSceneTest, ListsHaveTheirRangesUnderTheNamesTheKitchenCompares) {
  // Opened before the build, so the count of exceptions at the end of the test covers everything
  // the build logs.
  engine::LogCapture log;
  // The kitchen is built without the level screen, and the test itself steps no frame, so the
  // flags read below are those the build leaves behind.
  BuildDonut({.withScreenHost = false});
  const donutstreet::DonutStreet& s = donut;
  // Each row holds a list, the length it must have and the naming rule for its objects. Plates,
  // customers and places are numbered from 1, the other indexed lists from 0. Lists of transforms
  // go through Objects first, and stock lists through StockPieces, so all rows compare game
  // objects.
  CheckRows({
      {"slab", Objects(s.slab), 4, Indexed("Plate_", 1)},
      {"plateChunk", StockPieces(s.plateChunk), 4, Levelled("PlateChunk_")},
      {"fryingPan", Objects(s.fryingPan), 3, Indexed("DonutPan", 0)},
      {"fryingPanLock", s.fryingPanLock, 3, Indexed("DonutPanLock", 0)},
      {"donutCutterObj", s.donutCutterObj, 4, Indexed("DonutsShaperDough_", 0)},
      {"donutCutterLock", s.donutCutterLock, 4, Indexed("DonutCutterLock", 0)},
      {"donutBatterChunk", StockPieces(s.donutBatterChunk), 4, Levelled("DonutDough_")},
      {"sprinklesChunk", StockPieces(s.sprinklesChunk), 4, Levelled("SprinklePicker_")},
      {"marshmallowChunk", StockPieces(s.marshmallowChunk), 4, Levelled("MarshmallowPicker_")},
      {"macaronChunk", StockPieces(s.macaronChunk), 4, Levelled("MacaronsPicker_")},
      {"hotChocolate", s.hotChocolate, 3, Indexed("HotChocolateMug", 0)},
      {"holeBowls", s.holeBowls, 3, Indexed("DonutHolesCooked", 0)},
      {"storage", Objects(s.storage), 4, Indexed("Storage", 0)},
      {"storageLock", s.storageLock, 4, Indexed("StorageLock", 0)},
      {"smoothieMachines", s.smoothieMachines, 4, Levelled("SmoothieMachine_")},
      {"smoothie glasses", s.smoothieGlasses, 3, Fixed("StrawberrySmoothie_Empty_0")},
      {"cheesecakePieces", s.cheesecakePieces, 8, Fixed("SpecialItem2")},
      {"customers", s.customers, 9, Indexed("Customer", 1)},
      {"coins", s.coins, 4, Fixed("Coin_Gold")},
      {"places", Objects(s.places), 4, Indexed("C", 1)},
  });
  // These lists are checked by length alone. Several run parallel to a list above and are read
  // with the same index: the three pans need three open and three closed lids, and the four
  // storage places need four particles.
  CheckCounts({{"slabLock", s.slabLock.size(), 4},
               {"donutCutterBatterRaw", s.donutCutterBatterRaw.size(), 4},
               {"fryingPanOpenLid", s.fryingPanOpenLid.size(), 3},
               {"fryingPanCloseLid", s.fryingPanCloseLid.size(), 3},
               {"storageParticle", s.storageParticle.size(), 4},
               {"donutFridgeObjs", s.donutFridgeObjs.size(), 4},
               {"hot chocolate machines", s.chocolate->hotChocolateDispensers.size(), 4},
               {"donut-hole fryers", s.holeFryer->donutHoleFryerData.size(), 4},
               {"deliveryItemOrignalScale", s.deliveryItemOrignalScale.size(), 4}});
  // A null ends the test here, since the lines below call methods on several of these pointers.
  for (GameObject* go : {s.deepFryer, s.donutHolesPan, s.refillSpecialItem, s.dustbin, s.kitchenObject,
                         s.fryingPanParentObj, s.sprinklesChunkShadow, s.marshmallowChunkShadow, s.macaronShadow})
    ASSERT_NE(go, nullptr);
  // The spelling is part of the contract: the touch rules further down compare against this same
  // name, so changing it in one place alone breaks the match.
  EXPECT_EQ(s.deepFryer->name(), "HotChocolateDispener");
  EXPECT_EQ(s.specialItem2->gameObject()->name(), "SpecialItem Parent");
  EXPECT_EQ(s.refillSpecialItem->name(), "CheeseCakeRefillButton");
  EXPECT_EQ(s.kitchenObject->name(), "DonutStreetKitchenManager");
  // This one is a component, not an object, so its enabled flag is read instead of the object's
  // active flag.
  ASSERT_NE(s.cheesecakeBarsTray, nullptr);
  EXPECT_FALSE(s.cheesecakeBarsTray->enabled()) << "switched on by the kitchen once the bars are unlocked and stocked";
  // What the kitchen shows only once unlocked, bought or filled.
  for (GameObject* go : {s.deepFryer, s.donutHolesPan, s.macaronShadow}) EXPECT_FALSE(go->activeSelf()) << go->name();
  // The flag read is the pan's own. An inactive parent would hide the pan as well, but would not
  // satisfy this check.
  for (Transform* pan : s.fryingPan) EXPECT_FALSE(pan->gameObject()->activeSelf()) << "a pan shows once bought";
  for (Transform* place : s.storage) EXPECT_FALSE(place->gameObject()->activeSelf()) << "the fridge is not bought";
  for (size_t i = 1; i < s.donutCutterObj.size(); ++i)
    EXPECT_FALSE(s.donutCutterObj[i]->activeSelf()) << "cutter " << i << " shows once bought";
  EXPECT_TRUE(s.donutCutterObj[0]->activeSelf()) << "the first cutter is the scene's";
  // The stations whose appliance the level's binding and the kitchen find by type stay shown.
  EXPECT_TRUE(s.chocolate->gameObject()->activeSelf());
  EXPECT_TRUE(s.holeFryer->gameObject()->activeSelf());
  ExpectTemplatesOfStreet(s, donutstreet::kStreet);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// With the street's shipped bundle loaded, every picture of the kitchen's
// and its appliances' tables is the bundle's art, and the level's binding
// finds every name it looks for.
TEST_F(DonutSceneTest, WithItsBundleLoadedTheStreetDrawsTheBundlesArt) {
  // The art has to be mapped before the build, because the sprites the build hands out are
  // compared below with the entries of this dictionary.
  MapShippedArt(donutstreet::kStreet);
  BuildDonut({.withScreenHost = false});
  auto* k = donut.kitchenObject->GetComponent<DonutStreetKitchenManager>();
  ASSERT_NE(k, nullptr);
  const auto& art = Game::spriteDict[donutstreet::kStreet];
  const auto fromBundle = [&](const engine::SpritePtr& sprite) {
    if (!sprite) return false;
    const auto it = art.find(sprite->name());
    return it != art.end() && it->second == sprite;
  };
  // The tables are listed by pointer, so the kitchen's, the dispenser's and the fryer's vectors go
  // through one loop without being copied.
  for (const std::vector<engine::SpritePtr>* table :
       {&k->fryingPanSprites, &k->fryingPanOpenLidSprites, &k->fryingPanCloseLidSprites, &k->sprinklesDeliverySprite,
        &k->donutBatterCookedSprites, &k->plateSprites, &k->marshmallowDeliverySprites, &k->macaronDeliverySprites,
        &k->strawberrySmoothieDeliverySprites, &k->sprinklesSprite, &k->marshmallowSprites, &k->macaronSprites,
        &k->cheesecakeBarsDeliverySprite, &donut.chocolate->hotChocolateMugSprite,
        &donut.chocolate->hotChocolateMugDeliverySprite, &donut.holeFryer->donutHolesBowlSprite,
        &donut.holeFryer->donutHolesSprite, &donut.holeFryer->donutHolesCalloutSprite})
    for (const engine::SpritePtr& sprite : *table) EXPECT_TRUE(fromBundle(sprite)) << sprite->name();
  // The count is fixed before the loop, so the loop is known to look at 4 cutters x 3 pictures =
  // 12 sprites.
  ASSERT_EQ(k->donutCutter.size(), 4u);
  for (const DonutCutter& cutter : k->donutCutter)
    for (const engine::SpritePtr& sprite :
         {cutter.donutCutterBottomSprite, cutter.donutCutterLidSprite, cutter.donutCutterSpriteWithRawDonut})
      EXPECT_TRUE(fromBundle(sprite)) << sprite->name();
  ASSERT_EQ(k->fryingPanDonutBatterCombination.size(), 4u);
  for (const FryingPanIngredientsCombinations& stages : k->fryingPanDonutBatterCombination) {
    // The stages are told apart by their position in the vector, so each of the four combinations
    // must hold exactly three pictures.
    ASSERT_EQ(stages.sprite.size(), 3u) << "raw, cooked and burnt";
    for (const engine::SpritePtr& sprite : stages.sprite) EXPECT_TRUE(fromBundle(sprite)) << sprite->name();
  }
  // The art table's names win over the ones the kitchen and the appliances would give themselves.
  EXPECT_EQ(DonutStreetKitchenManagerSprites::plateSpritesName.front(), "DonutPlate_0");
  EXPECT_EQ(HotChocolateDispenserSprites::hotChocolateMugDeliverySpriteName.front(), "HotChocolateMug_Delivery_0");
  EXPECT_EQ(DonutHoleFryerSprites::donutHolesCalloutSpriteName.front(), "DonutHoles_Callout_0");
  // Templates without a sprite renderer are passed over; one that has a renderer must also have a
  // sprite from the bundle, as a null sprite is refused.
  for (GameObject* item : donut.itemTemplates)
    if (auto* r = item->GetComponent<engine::SpriteRenderer>()) {
      EXPECT_TRUE(fromBundle(r->sprite())) << item->name();
    }
  // The result is compared with an empty list rather than by its size, so a failure prints the
  // names that were returned.
  EXPECT_EQ(BindStreetSprites(), std::vector<std::string>{});
}

// Many checks here go by child index, because the order of children is part of what the scene
// promises. A new child put in front of an existing one shifts the rest and fails the test, even
// if all the names are still there.
TEST_F(DonutSceneTest, TheHierarchyTheStationsAndTheKitchenWalkIsThere) {
  BuildDonut({.withScreenHost = false});
  const donutstreet::DonutStreet& s = donut;
  // A plate place: its dish "Item" with the donut and its four toppings
  // hidden, the donut with its shadow; its lock second.
  for (size_t i = 0; i < s.slab.size(); ++i) {
    GameObject* plate = s.slab[i]->gameObject();
    // The ID is the place in the list, not the number in the name: names count from 1, so Plate_1
    // carries ID 0 and Plate_4 carries ID 3.
    EXPECT_EQ(plate->GetComponent<PlateDetails>()->ID, static_cast<int>(i));
    GameObject* item = Child(plate, 0);
    EXPECT_EQ(item->name(), "Item");
    ASSERT_NE(item->GetComponent<ProductManager>(), nullptr);
    // The comparison covers the order as well as the names. The donut has to be child 0, where the
    // shadow is looked up below, and the five names match the five indices of the loop that
    // follows.
    EXPECT_EQ(ChildNames(item),
              (std::vector<std::string>{"Donut", "Sprinkles", "HotChocolate", "Marshmallow", "Macarons"}));
    for (int c = 0; c < 5; ++c) EXPECT_FALSE(Child(item, c)->activeSelf());
    EXPECT_EQ(ChildNames(Child(item, 0)), std::vector<std::string>{"Shadow"});
    EXPECT_NE(Child(plate, 1), nullptr) << "the lock";
  }
  // A pan: the pan timer with its donut as child 0 and the lids the pan
  // opens and closes as it fries.
  ASSERT_EQ(s.panDetails.size(), 3u);
  for (size_t i = 0; i < s.fryingPan.size(); ++i) {
    GameObject* pan = s.fryingPan[i]->gameObject();
    FryingPanDetails* timer = pan->GetComponent<FryingPanDetails>();
    // Timers, fried donuts and both kinds of lid are separate lists that share the pan's index. If
    // one of them were filled in another order, pan 0's timer could be paired with pan 1's lid, so
    // each entry is compared by identity.
    EXPECT_EQ(timer, s.panDetails[i]);
    EXPECT_FALSE(timer->isUnlocked) << "the kitchen unlocks the pans it has bought";
    GameObject* fried = Child(pan, 0);
    EXPECT_EQ(fried, s.ingredientCookable[i]);
    // An empty pan's donut carries -1, as does an empty fridge place further down; real
    // ingredients have IDs such as 160 for the batter.
    EXPECT_EQ(IdOf(fried), -1);
    EXPECT_NE(fried->GetComponent<engine::BoxCollider>(), nullptr);
    ASSERT_NE(timer->fryingPanOpenedLid.get(), nullptr);
    EXPECT_EQ(timer->fryingPanOpenedLid->gameObject(), s.fryingPanOpenLid[i]);
    EXPECT_EQ(timer->fryingPanClosedLid->gameObject(), s.fryingPanCloseLid[i]);
    EXPECT_EQ(s.fryingPan[i]->parent()->gameObject(), s.fryingPanParentObj);
  }
  // A cutter holds the raw donut it shows once filled.
  for (size_t i = 0; i < s.donutCutterObj.size(); ++i) {
    EXPECT_EQ(s.donutCutterBatterRaw[i]->transform()->parent()->gameObject(), s.donutCutterObj[i]);
    EXPECT_FALSE(s.donutCutterBatterRaw[i]->activeSelf());
    EXPECT_EQ(s.donutCutterBatterRaw[i]->GetComponent<engine::BoxCollider>(), nullptr)
        << "a press on a cutter must find the cutter";
  }
  // Each topping's chunk: the bowl first, the scoop a press copies second.
  const std::pair<const std::vector<donutstreet::LevelStock>*, int> toppings[] = {
      {&s.sprinklesChunk, Ingredients::Ingredient_Sprinkles},
      {&s.marshmallowChunk, Ingredients::Ingredient_Marshmallow},
      {&s.macaronChunk, Ingredients::Ingredient_Macaron}};
  // Three toppings with four stocks each make 12 pairs. The bowl and the piece must be two
  // different objects, and it is the piece that carries the ingredient's ID.
  for (const auto& [chunks, id] : toppings)
    for (const donutstreet::LevelStock& chunk : *chunks) {
      EXPECT_NE(chunk.bowl, chunk.piece);
      EXPECT_EQ(IdOf(chunk.piece), id) << chunk.piece->name();
    }
  auto* k = s.kitchenObject->GetComponent<DonutStreetKitchenManager>();
  ASSERT_NE(k, nullptr);
  ASSERT_EQ(k->sprinklesChunk.size(), 4u);
  // Index 2 is the third level. For a topping, obj holds the bowl at 0 and the piece at 1, hence a
  // size of 2; a stack of plates is bowl and piece in one, so its list has a single entry.
  EXPECT_EQ(k->sprinklesChunk[2].obj.size(), 2u);
  EXPECT_EQ(k->sprinklesChunk[2].obj[1].get(), s.sprinklesChunk[2].piece);
  EXPECT_EQ(k->plateChunk[1].obj.size(), 1u) << "the stack is its own piece";
  // A mug holds the cup a press copies; a fridge place keeps its donut
  // first and its glow second.
  for (const auto& mug : s.chocolate->hotChocolateMugs) {
    GameObject* cup = Child(mug.get(), 0);
    ASSERT_NE(cup, nullptr);
    // The cup's prefix differs from its mug's by one letter: a mug named HotChocolateMug0 does not
    // contain HotChocolateMugs_, so the name test for cups cannot pick up the mug around it.
    EXPECT_TRUE(cup->name().starts_with("HotChocolateMugs_"));
    EXPECT_NE(cup->GetComponent<IngredientDetails>(), nullptr);
  }
  for (size_t i = 0; i < s.storage.size(); ++i) {
    GameObject* place = s.storage[i]->gameObject();
    EXPECT_NE(place->GetComponent<StorageDetails>(), nullptr);
    GameObject* kept = Child(place, 0);
    EXPECT_EQ(kept->name(), "Cooked Ingredients");
    EXPECT_EQ(IdOf(kept), -1);
    // The particle list is parallel to the storage list, so the glow at child 1 must be the entry
    // with the same index.
    EXPECT_EQ(Child(place, 1), s.storageParticle[i]);
  }
  // Each fridge level's lids are its own.
  for (const donutstreet::FridgeLevel& fridge : s.donutFridgeObjs) {
    // With both lids parented to their own level's main object, switching that object on or off
    // takes its lids along and leaves the other levels alone.
    EXPECT_EQ(fridge.closeLid->transform()->parent()->gameObject(), fridge.mainObject);
    EXPECT_EQ(fridge.openLid->transform()->parent()->gameObject(), fridge.mainObject);
    EXPECT_FALSE(fridge.mainObject->activeSelf());
  }
  // The fryer's switch is the pan's child, off until donut holes unlock.
  GameObject* fryerSwitch = s.donutHolesPan->transform()->Find("DonutHolesFryer")->gameObject();
  // Only the collider is off. The switch can still be found by name under the pan, but it takes no
  // touch.
  EXPECT_FALSE(fryerSwitch->GetComponent<engine::BoxCollider>()->enabled());
  for (GameObject* bowl : s.holeBowls) EXPECT_EQ(bowl->GetComponent<ProductDetails>()->ID, Products::Donut_DonutHoles);
  EXPECT_EQ(s.beverages->StrawberrySmoothieUpgrades.size(), 4u);
  // The count equals the eight cheesecake pieces of the row check, so there is no room under the
  // tray for a child that is not a bar.
  EXPECT_EQ(s.specialItem2->gameObject()->transform()->childCount(), 8) << "the tray's children are its bars";
  EXPECT_EQ(ChildNames(s.dustbin), (std::vector<std::string>{"open", "close"}));
}

// The touch-down and the release sort what they hit by name before anything
// else. Each row: the objects that must answer a name test, and the test;
// any other touchable object answering it would be taken for one of them.
TEST_F(DonutSceneTest, TheNamesTheTouchesSortByBelongToTheirStationsOnly) {
  BuildDonut({.withScreenHost = false});
  const donutstreet::DonutStreet& s = donut;
  // The cups and the kept donuts are children of other stations and have no list of their own in
  // the scene, so both are gathered by child index.
  std::vector<GameObject*> cups;
  for (const auto& mug : s.chocolate->hotChocolateMugs) cups.push_back(Child(mug.get(), 0));
  std::vector<GameObject*> kept;
  for (Transform* place : s.storage) kept.push_back(Child(place->gameObject(), 0));
  // The locks are named StorageLock0 and so on, which contains Storage too. The rule lists the
  // places alone, so it holds only while the locks take no touch.
  std::vector<GameObject*> fridge = Objects(s.storage);
  // A rule is a label, a name test and the complete list of touchable objects that may pass it.
  // PlateChunk_ names contain Plate, so the first test has to exclude them or a stack would count
  // as a plate. The empty list for DonutBatter means that nothing touchable may bear such a name
  // in a freshly built scene.
  const std::vector<NameRule> rules = {
      {"contains Plate, not PlateChunk", [](const std::string& n) { return Has(n, "Plate") && !Has(n, "PlateChunk"); },
       Objects(s.slab)},
      {"contains PlateChunk", [](const std::string& n) { return Has(n, "PlateChunk"); }, StockPieces(s.plateChunk)},
      {"contains DonutsShaperDough_", [](const std::string& n) { return Has(n, "DonutsShaperDough_"); },
       s.donutCutterObj},
      {"contains DonutDough_", [](const std::string& n) { return Has(n, "DonutDough_"); },
       StockPieces(s.donutBatterChunk)},
      {"contains SprinklePicker_", [](const std::string& n) { return Has(n, "SprinklePicker_"); },
       StockPieces(s.sprinklesChunk)},
      {"contains MarshmallowPicker_", [](const std::string& n) { return Has(n, "MarshmallowPicker_"); },
       StockPieces(s.marshmallowChunk)},
      {"contains MacaronsPicker_", [](const std::string& n) { return Has(n, "MacaronsPicker_"); },
       StockPieces(s.macaronChunk)},
      {"contains HotChocolateMugs_", [](const std::string& n) { return Has(n, "HotChocolateMugs_"); }, cups},
      {"contains Storage", [](const std::string& n) { return Has(n, "Storage"); }, fridge},
      {"contains DonutHolesCooked", [](const std::string& n) { return Has(n, "DonutHolesCooked"); }, s.holeBowls},
      {"is HotChocolateDispener", [](const std::string& n) { return n == "HotChocolateDispener"; }, {s.deepFryer}},
      {"is DonutHolesFryer",
       [](const std::string& n) { return n == "DonutHolesFryer"; },
       {s.donutHolesPan->transform()->Find("DonutHolesFryer")->gameObject()}},
      {"contains DonutBatter", [](const std::string& n) { return Has(n, "DonutBatter"); }, {}},
      {"is SpecialItem Parent",
       [](const std::string& n) { return n == "SpecialItem Parent"; },
       {s.specialItem2->gameObject()}},
      {"is CheeseCakeRefillButton",
       [](const std::string& n) { return n == "CheeseCakeRefillButton"; },
       {s.refillSpecialItem}},
      {"contains DustBin", [](const std::string& n) { return Has(n, "DustBin"); }, {s.dustbin}},
      {"contains Customer", [](const std::string& n) { return Has(n, "Customer"); }, s.customers},
  };
  ExpectNameRulesHold(rules);
  // The donuts kept in the fridge and fried in the pans are named as they
  // cook; empty they answer none of the donut tests.
  for (GameObject* go : kept) EXPECT_EQ(go->name().find("Donut"), std::string::npos);
}

// A donut composed on the scene's own plate: a donut with sprinkles and hot chocolate.
TEST_F(DonutSceneTest, ADonutComposedOnTheScenesPlateShowsItsLayers) {
  BuildDonut({.withScreenHost = false});
  // plateItems[0] is the product on a plate, the object whose children are the layers, so they can
  // be found by name right under it.
  ProductManager& plate = *donut.plateItems[0];
  // No kitchen flow runs in this test, so the item is switched on and opened for ingredients by
  // hand before the first one is added.
  plate.gameObject()->SetActive(true);
  plate.canPutIngredients = true;
  for (int id :
       {Ingredients::Ingredient_DonutBatter, Ingredients::Ingredient_Sprinkles, Ingredients::Ingredient_HotChocolate})
    PlateComposition::SetPlateItemsForDonutStreet(plate, id);
  // The IDs are expected in the order they were added: batter 160, sprinkles 161, hot chocolate
  // 162. Those three together give the product checked next, and of the five layers the three that
  // match are shown.
  EXPECT_EQ(plate.ingredientIDs, (std::vector<int>{160, 161, 162}));
  EXPECT_EQ(plate.productID, Products::Donut_DbSHc);
  for (const char* shown : {"Donut", "Sprinkles", "HotChocolate"})
    EXPECT_TRUE(plate.transform()->Find(shown)->gameObject()->activeSelf()) << shown;
  EXPECT_FALSE(plate.transform()->Find("Macarons")->gameObject()->activeSelf());
}

TEST_F(DonutSceneTest, ATouchOnEveryStationFindsThatStation) {
  BuildDonut({.withScreenHost = false});
  const donutstreet::DonutStreet& s = donut;
  // Takes one object of each kind, 13 in all, and the four plates added below make 17. Some of
  // them are hidden after a build, such as cutter 1 and the first storage place, so none can be
  // touched yet just because it is listed.
  std::vector<GameObject*> shown = {s.deepFryer,
                                    s.dustbin,
                                    s.refillSpecialItem,
                                    s.specialItem2->gameObject(),
                                    s.plateChunk[0].piece,
                                    s.donutBatterChunk[0].piece,
                                    s.sprinklesChunk[0].piece,
                                    s.marshmallowChunk[0].piece,
                                    s.macaronChunk[0].piece,
                                    s.holeBowls[0],
                                    s.donutCutterObj[1],
                                    s.storage[0]->gameObject(),
                                    Child(s.chocolate->hotChocolateMugs[0].get(), 0)};
  for (Transform* plate : s.slab) shown.push_back(plate->gameObject());
  for (GameObject* go : shown) {
    // Activating the object alone is not enough, since an inactive ancestor keeps it out of the
    // scene; the walk therefore goes up to the root, where parent() is null. A collider that
    // starts disabled is switched on as well.
    for (Transform* t = go->transform(); t; t = t->parent()) t->gameObject()->SetActive(true);
    if (auto* collider = go->GetComponent<engine::BoxCollider>()) collider->set_enabled(true);
  }
  ExpectTouchesFind(shown);
}

TEST_F(DonutSceneTest, TheShippedLayoutFileIsTheBuiltInTableAndAMissingOneStillBuilds) {
  ExpectShippedIsBuiltIn<donutstreet::DonutStreetLayout>("Donut");
  // Opened after the check of the shipped file, so the warning counted below comes from the build
  // with the missing layout.
  engine::LogCapture log;
  BuildDonut({.layoutResource = "Scenes/NoSuchDonutLayout", .withScreenHost = false});
  // A missing file is reported as the single entry "*". The street is built all the same, with the
  // usual 4 plates, 3 pans and 4 storage places, and the log gets a warning instead of an
  // exception.
  EXPECT_EQ(donut.layout.refused(), std::vector<std::string>{"*"});
  EXPECT_EQ(donut.slab.size(), 4u);
  EXPECT_EQ(donut.fryingPan.size(), 3u);
  EXPECT_EQ(donut.storage.size(), 4u);
  EXPECT_GE(log.Count(engine::LogType::Warning), 1u);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(DonutSceneTest, City21IsRegisteredWithItsHostAndScreens) {
  // The scene must be unknown at first, which shows that the call below is what registers it and
  // not something left from an earlier test.
  EXPECT_FALSE(engine::SceneManager::HasScene(donutstreet::kSceneName));
  donutstreet::RegisterDonutStreetScene();
  // The name is written out instead of taken from kSceneName, so the test also fails if the
  // constant stops being "City21".
  ExpectLoadsWithItsScreens("City21", donutstreet::kStreet);
  EXPECT_NE(DonutStreetKitchenManager::instance(), nullptr);
}

TEST_F(DonutSceneTest, TheDonutKitchenIsOnItsObjectWithTheScenesLists) {
  engine::LogCapture log;
  // The level screen stays in this build, as its refill button and floor are compared with the
  // kitchen's; only the tutorial is left out.
  BuildDonut({.withTutorial = false});
  auto* kitchen = donut.kitchenObject->GetComponent<DonutStreetKitchenManager>();
  ASSERT_NE(kitchen, nullptr);
  EXPECT_EQ(DonutStreetKitchenManager::instance(), kitchen);
  // The level screen's refill button is the kitchen's, so a touch on it reaches the kitchen.
  EXPECT_EQ(donut.inGameState->refillSpecialItem2.get(), donut.refillSpecialItem);
  EXPECT_EQ(donut.inGameState->KitchenImage.get(), donut.kitchenFloor);
  // The same lengths as in the scene's own lists, now read from the kitchen component, which shows
  // that the lists were handed over in full. The nine customer scales match the nine customers.
  CheckCounts({{"slab", kitchen->slab.size(), 4},
               {"plateChunk", kitchen->plateChunk.size(), 4},
               {"fryingPan", kitchen->fryingPan.size(), 3},
               {"fryingPanOpenLid", kitchen->fryingPanOpenLid.size(), 3},
               {"ingredientCookable", kitchen->ingredientCookable.size(), 3},
               {"donutCutterObj", kitchen->donutCutterObj.size(), 4},
               {"donutCutterBatterRaw", kitchen->donutCutterBatterRaw.size(), 4},
               {"donutBatterChunk", kitchen->donutBatterChunk.size(), 4},
               {"macaronChunk", kitchen->macaronChunk.size(), 4},
               {"hotChocolate", kitchen->hotChocolate.size(), 3},
               {"donutFridgeObjs", kitchen->donutFridgeObjs.size(), 4},
               {"storage", kitchen->storage.size(), 4},
               {"storageLock", kitchen->storageLock.size(), 4},
               {"storageParticle", kitchen->storageParticle.size(), 4},
               {"donutCutter", kitchen->donutCutter.size(), 4},
               {"fryingPanDonutBatterCombination", kitchen->fryingPanDonutBatterCombination.size(), 4},
               {"deliveryItemOrignalScale", kitchen->deliveryItemOrignalScale.size(), 4},
               {"scaleCustomers", kitchen->scaleCustomers.size(), 9}});
  EXPECT_EQ(kitchen->fryingPanParentObj.get(), donut.fryingPanParentObj);
  EXPECT_EQ(kitchen->deepFryer.get(), donut.deepFryer);
  EXPECT_EQ(kitchen->donutHolesPan.get(), donut.donutHolesPan);
  EXPECT_EQ(kitchen->cheesecakeBarsTray.get(), donut.cheesecakeBarsTray);
  EXPECT_EQ(kitchen->refillSpecialItem.get(), donut.refillSpecialItem);
  EXPECT_EQ(kitchen->sprinklesChunkShadow.get(), donut.sprinklesChunkShadow);
  EXPECT_EQ(kitchen->macaronShadow.get(), donut.macaronShadow);
  EXPECT_EQ(kitchen->macaronOnBowlSpoon.get(), donut.macaronOnBowlSpoon);
  EXPECT_EQ(kitchen->dustbin.get(), donut.dustbin);
  EXPECT_EQ(kitchen->resultScreenObject.get(), donut.resultScreen);
  // Each entry is compared through its game object and by index, because the locks and particles
  // of the fridge are matched to the places by position.
  for (size_t i = 0; i < kitchen->storage.size(); ++i)
    EXPECT_EQ(kitchen->storage[i]->gameObject(), donut.storage[i]->gameObject());
  EXPECT_EQ(kitchen->donutFridgeObjs[2].openLid.get(), donut.donutFridgeObjs[2].openLid);
  for (const engine::SpritePtr& sprite :
       {kitchen->donutBatterOnPlateShadow, kitchen->donutHolesShadow, kitchen->cheesecakeBarsShadow,
        kitchen->strawberrySmoothieShadow, kitchen->strawberrySmoothieShadowCallout, kitchen->nobOnBeverage,
        kitchen->nobOffBeverage})
    EXPECT_NE(sprite, nullptr);
  // Two frames let the kitchen and the level screen run on these lists; the log was opened before
  // the build, so the count covers both.
  Step(2, kFrame);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// The level's HUD buttons take the touches on them before the kitchen does:
// a station under one of them could never be used.
TEST_F(DonutSceneTest, NoStationOfPlayLiesUnderTheLevelsHudButtons) {
  // Default options are used here because the HUD buttons belong to the level screen, which most
  // other tests leave out.
  BuildDonut();
  Step(2, kFrame);
  // Only the stations named by PlayStations are looked at. The call returns those that lie under a
  // button, so a failure prints which ones have to move.
  EXPECT_EQ(hudbuttons::StationsUnderHudButtons(donut, donut.layout, donutstreet::DonutStreetLayout::PlayStations()),
            std::vector<std::string>{});
}

TEST_F(DonutSceneTest, AScreenshotOfTheDonutKitchen) {
  engine::LogCapture log;
  BuildDonut({.withTutorial = false});
  Step(4, kFrame);
  std::vector<engine::Vector3> at;
  // Four points are checked on the picture: the first two plates by their position in the scene,
  // and the donut maker and dust bin by their entries in the layout.
  for (int k = 0; k < 2; ++k) at.push_back(donut.slab[k]->position());
  for (const char* station : {"donutMaker", "dustBin"}) at.push_back(BelowLabel(donut.layout, station));
  // The picture is taken after four frames, half a second of play, and the points are then looked
  // up on that same shot.
  ExpectStationsOnTheShot(Shoot("donut_street_kitchen"), at);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

}  // namespace
}  // namespace bundledstreettest
