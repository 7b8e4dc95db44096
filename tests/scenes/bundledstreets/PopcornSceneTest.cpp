// The popcorn street as its kitchen and popcorn maker will find it: every
// list has the length its largest capacity and level 3 need, under the names
// the kitchen compares; the hierarchy the kitchen walks is there, and a
// bucket mixed on the scene's own slab and filled into its own bag comes out
// whole; the names the touch chain sorts by belong to nothing else that takes
// a touch; every touchable station reaches the touch router and a touch on
// it finds it; the shipped layout data is the built-in table and a missing
// file still builds the street; "City20" is registered with its host and
// screens; the kitchen holds the scene's lists; and a headless screenshot.

#include <string>
#include <vector>

#include "BundledStreetChecks.h"
#include "BundledStreetTestSupport.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/makers/PopcornMaker.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/helpers/KitchenHelpers.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/popcorn/PopcornKitchenManager.h"
#include "scenes/popcornstreet/PopcornStreet.h"
#include "support/HudButtons.h"

namespace bundledstreettest {
namespace {

using engine::Transform;

// The order counts as well as the names, because the hierarchy test compares it with the children
// in sequence. The first six, from PlainPopcorn to ChocolateGanache, are also the expected
// children of the mixing slab, taken as begin() to begin() + 6. A new layer that may be mixed has
// to go before Pretzel and that 6 has to grow with it; a new topping goes after.
const std::vector<std::string> kBagLayers = {"PlainPopcorn",  "LimeCorn",      "StrawberryCorn",
                                             "PineappleCorn", "BlueberryCorn", "ChocolateGanache",
                                             "Pretzel",       "Oreo",          "Umbrella"};

// Each test builds its own street through BuildPopcorn and reads the parts from the popcorn
// member. The City20 test is the exception: it loads the registered scene and reaches the kitchen
// and the maker through their static instances.
class PopcornSceneTest : public BundledStreetTest {
 protected:
  // The street and the play state are global and are set before the build, so that anything
  // reading them while the street is put together already sees the popcorn street in play. Options
  // not named by the caller keep their defaults.
  void BuildPopcorn(popcornstreet::Options options = {}) {
    Global::cityID = popcornstreet::kStreet;
    Global::isGamePlayState = true;
    popcorn = popcornstreet::BuildPopcornStreet(options);
  }

  // The kitchen manager and the maker are each reached through a static instance(), which would
  // otherwise outlive a test and could answer for the street of the one before. The base's statics
  // are reset first; a further static used by this street needs its reset added here.
  void ResetStatics() override {
    BundledStreetTest::ResetStatics();
    PopcornKitchenManager::ResetForTests();
    PopcornMaker::ResetForTests();
  }

  // Default until BuildPopcorn has run, so a test must build before it reads any list or pointer
  // from it.
  popcornstreet::PopcornStreet popcorn;
};

TEST_F(PopcornSceneTest, ListsHaveTheirRangesUnderTheNamesTheKitchenCompares) {
  // Opened before the build, so that an exception logged while the street is put together is
  // counted by the last check of this test.
  engine::LogCapture log;
  BuildPopcorn({.withScreenHost = false});
  const popcornstreet::PopcornStreet& s = popcorn;
  // A row gives the label for the failure message, the list, its length and the rule for its
  // names. Lists kept by level have 4 entries, for levels 0 to 3, and their names end in the
  // level. Numbered lists do not all start alike: the bowls and their locks count from 0, while
  // plates, storage places, customers and customer places count from 1.
  CheckRows({
      {"slab", Objects(s.slab), 4, Indexed("Plate", 1)},
      {"popcornBowls", s.popcornBowls, 3, Indexed("PopcornBowl_", 0)},
      {"popcornBowlLock", s.popcornBowlLock, 3, Indexed("PopcornBowlLock", 0)},
      {"limeSugarPicker", s.limeSugarPicker, 4, Levelled("LimeSugarSyrupPicker_")},
      {"strawberrySugarPicker", s.strawberrySugarPicker, 4, Levelled("StrawberrySugarSyrupPicker_")},
      {"pineappleSugarPicker", s.pineappleSugarPicker, 4, Levelled("PineappleSugarSyrupPicker_")},
      {"blueberrySugarPicker", s.blueberrySugarPicker, 4, Levelled("BlueberrySugarSyrupPicker_")},
      {"pretzelPicker", s.pretzelPicker, 4, Levelled("PretzelPicker_")},
      {"oreoPicker", s.oreoPicker, 4, Levelled("OreoPicker_")},
      {"umbrellaPicker", s.umbrellaPicker, 4, Levelled("UmbrellaPicker_")},
      {"chocolatePicker", s.chocolatePicker, 4, Levelled("ChocolateGanachePicker_")},
      {"mentheIceCreamPicker", s.mentheIceCreamPicker, 4, Levelled("MentheIceCreamPicker_")},
      {"cassisIceCreamPicker", s.cassisIceCreamPicker, 4, Levelled("CassisIceCreamPicker_")},
      {"StorageItems", s.StorageItems, 4, Indexed("Storage", 1)},
      {"StorageLock", s.StorageLock, 4, Indexed("StorageLock", 1)},
      {"StorageCookedingridients", s.StorageCookedingridients, 4, Fixed("Cooked Ingredients")},
      {"storageContainerBase", s.storageContainerBase, 4, Levelled("FreezerBase_")},
      {"storageContainerTop", s.storageContainerTop, 4, Levelled("FreezerTop_")},
      {"storagePanelOpen", s.storagePanelOpen, 4, Levelled("FreezerLidOpen_")},
      {"storagePanelClose", s.storagePanelClose, 4, Levelled("FreezerLidClosed_")},
      {"cola cups", s.colaCups, 3, Fixed("Cola_Empty_0")},
      {"browniePieces", s.browniePieces, 8, Fixed("SpecialItem2")},
      {"customers", s.customers, 9, Indexed("Customer", 1)},
      {"coins", s.coins, 4, Fixed("Coin_Gold")},
      {"places", Objects(s.places), 4, Indexed("C", 1)},
  });
  // The chunk lists hold a list of objects per level, so the size compared here is the number of
  // levels and not the number of objects.
  CheckCounts({{"slabLock", s.slabLock.size(), 4},
               {"plateChunk", s.plateChunk.size(), 4},
               {"limeSugarChunk", s.limeSugarChunk.size(), 4},
               {"mentheIceCreamChunk", s.mentheIceCreamChunk.size(), 4},
               {"deliveryItemOrignalScale", s.deliveryItemOrignalScale.size(), 4}});
  // ASSERT ends the test on a null pointer, since several of these objects are dereferenced for
  // their names further down, where a null would crash the run instead of failing one test.
  for (GameObject* go : {s.popcornMixSlab, s.strawberrySugarLock, s.pineappleSugarLock, s.blueberrySugarLock,
                         s.oreoLock, s.umbrellaLock, s.chocolateGanacheLock, s.mentheIceCreamLock, s.cassisIceCreamLock,
                         s.refillSpecialItem, s.dustbin, s.kitchenObject})
    ASSERT_NE(go, nullptr);
  ASSERT_NE(s.popcornMaker, nullptr);
  EXPECT_EQ(s.popcornMaker->gameObject()->name(), "PopcornMaker");
  EXPECT_TRUE(s.popcornMaker->gameObject()->activeSelf()) << "found by the binding and the kitchen";
  EXPECT_TRUE(Has(s.popcornMixSlab->name(), "Slab"));
  // The outer index is the level and the inner one the object within it, so [2][0] is the first
  // object of level 2 and its name ends in 2.
  EXPECT_EQ(s.plateChunk[2][0]->name(), "PlateChunk_2");
  EXPECT_EQ(s.specialItem2->gameObject()->name(), "SpecialItemParent");
  EXPECT_EQ(s.refillSpecialItem->name(), "CupCakeRefillButton");
  EXPECT_EQ(s.kitchenObject->name(), "PopcornKitchenManager");
  ASSERT_NE(s.caramelPopcornBrownieTray, nullptr);
  // What the kitchen shows only at its level or once unlocked.
  for (const auto* pickers : {&s.limeSugarChunk, &s.pretzelChunk, &s.mentheIceCreamChunk, &s.oreoChunk})
    for (const auto& level : *pickers)
      for (GameObject* go : level) EXPECT_FALSE(go->activeSelf()) << go->name();
  // The storage places start hidden as well. A test that touches one has to switch it on first, as
  // the touch test does with StorageItems[0].
  for (GameObject* go : s.StorageItems) EXPECT_FALSE(go->activeSelf()) << go->name();
  ExpectTemplatesOfStreet(s, popcornstreet::kStreet);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// With the street's shipped bundle loaded, every picture of the kitchen's
// and the maker's tables is the bundle's art, and the level's binding finds
// every name it looks for.
TEST_F(PopcornSceneTest, WithItsBundleLoadedTheStreetDrawsTheBundlesArt) {
  // The art has to be mapped before the build, because the checks below want the very sprites held
  // in Game::spriteDict, and the build is what hands the kitchen and the maker their tables.
  MapShippedArt(popcornstreet::kStreet);
  BuildPopcorn({.withScreenHost = false});
  auto* k = popcorn.kitchenObject->GetComponent<PopcornKitchenManager>();
  ASSERT_NE(k, nullptr);
  const auto& art = Game::spriteDict[popcornstreet::kStreet];
  const auto fromBundle = [&](const engine::SpritePtr& sprite) {
    if (!sprite) return false;
    const auto it = art.find(sprite->name());
    return it != art.end() && it->second == sprite;
  };
  PopcornMaker* maker = popcorn.popcornMaker;
  // The loop goes over pointers to the tables, so none is copied. An empty sprite fails the check
  // and is reported as "-", because asking it for a name in the message would dereference null.
  for (const std::vector<engine::SpritePtr>* table : {&k->plateSprites,
                                                      &k->colaDeliverySprite,
                                                      &k->mentheIceCreamDeliverySprite,
                                                      &k->cassisIceCreamDeliverySprite,
                                                      &k->caramelPopcornBrownieDeliverySprite,
                                                      &k->oreoOverBagSprite,
                                                      &k->pretzelOverBagSprite,
                                                      &k->umbrellaOverBagSprite,
                                                      &k->chocolateToppingSprite,
                                                      &k->chocolateToppingOnBagSprite,
                                                      &k->limeSugarSpriteOnPopcorn,
                                                      &k->limeSugarPopcornOnBagSprite,
                                                      &k->beverageMachineSprite,
                                                      &k->beverageDispenserSprite,
                                                      &maker->popcornBaseSprite,
                                                      &maker->popcornCloseSprite,
                                                      &maker->popcornBowlSprite,
                                                      &maker->popcornOver_BowlSprite,
                                                      &maker->popcornOver_MixBowlSprite,
                                                      &maker->popcornOver_BagSprite})
    for (const engine::SpritePtr& sprite : *table) EXPECT_TRUE(fromBundle(sprite)) << (sprite ? sprite->name() : "-");
  // Item templates without a sprite renderer have no picture of their own to compare and are
  // passed over.
  for (GameObject* item : popcorn.itemTemplates)
    if (auto* r = item->GetComponent<engine::SpriteRenderer>()) {
      EXPECT_TRUE(fromBundle(r->sprite())) << item->name();
    }
  // Comparing with an empty list instead of testing a size makes a failure print the names that
  // the binding reported.
  EXPECT_EQ(BindStreetSprites(), std::vector<std::string>{});
}

TEST_F(PopcornSceneTest, TheHierarchyTheKitchenAndTheMakerWalkIsThere) {
  BuildPopcorn({.withScreenHost = false});
  const popcornstreet::PopcornStreet& s = popcorn;
  // A bag place: its bag "Item" with every layer hidden; its lock second.
  for (size_t i = 0; i < s.slab.size(); ++i) {
    GameObject* plate = s.slab[i]->gameObject();
    // IDs count from 0 like the list, while the plates' names count from 1, so the first plate has
    // ID 0. Code that goes from a name's number to an ID has to subtract one.
    EXPECT_EQ(plate->GetComponent<PlateDetails>()->ID, static_cast<int>(i));
    // The children are found by position: 0 is the bag and 1 is the lock. An object inserted ahead
    // of them would be taken for the bag.
    GameObject* item = Child(plate, 0);
    EXPECT_EQ(item->name(), "Item");
    ASSERT_NE(item->GetComponent<ProductManager>(), nullptr);
    EXPECT_EQ(ChildNames(item), kBagLayers);
    for (int c = 0; c < static_cast<int>(kBagLayers.size()); ++c) EXPECT_FALSE(Child(item, c)->activeSelf());
    EXPECT_NE(Child(plate, 1), nullptr) << "the lock";
  }
  // The mixing slab holds the popcorn and what it is mixed with, no topping.
  EXPECT_EQ(ChildNames(s.popcornMixSlab), (std::vector<std::string>(kBagLayers.begin(), kBagLayers.begin() + 6)));
  ASSERT_NE(s.mixSlabDish, nullptr);
  // A freezer place keeps a whole bag as its child 0.
  for (GameObject* place : s.StorageItems) {
    EXPECT_NE(place->GetComponent<StorageDetails>(), nullptr);
    GameObject* kept = Child(place, 0);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->name(), "Cooked Ingredients");
    EXPECT_NE(kept->GetComponent<ProductManager>(), nullptr);
    // The kept bag has the same nine layers in the same order as the bag on a plate, so a change
    // to the layers has to be made in both places.
    EXPECT_EQ(ChildNames(kept), kBagLayers);
  }
  // The maker's bowls carry plain popcorn and show it on their first child;
  // only bowl 0 stands before the level gives more.
  PopcornMaker* maker = s.popcornMaker;
  // These lengths are asserted because the loop below indexes both lists from 0 to 2 without a
  // further check.
  ASSERT_EQ(maker->popcornBowlStack.size(), 3u);
  ASSERT_EQ(maker->popcornBowlLock.size(), 3u);
  EXPECT_EQ(maker->popcornLightPos.size(), 4u);
  for (GameObject* go : {maker->preparingItem.get(), maker->preparingEffect.get(), maker->preparingEffect2.get(),
                         maker->popcornRedLight.get(), maker->popcornGreenLight.get()})
    ASSERT_NE(go, nullptr);
  ASSERT_NE(maker->fryerParticle.get(), nullptr);
  for (int i = 0; i < 3; ++i) {
    GameObject* bowl = maker->popcornBowlStack[static_cast<size_t>(i)].get();
    EXPECT_EQ(IdOf(bowl), Ingredients::Ingredient_PopcornSt_Popcorn);
    EXPECT_NE(Child(bowl, 0), nullptr);
    // A bowl and its lock are opposites: bowl 0 is shown with its lock hidden, while bowls 1 and 2
    // are hidden with their locks shown.
    EXPECT_EQ(bowl->activeSelf(), i == 0);
    EXPECT_EQ(maker->popcornBowlLock[static_cast<size_t>(i)]->activeSelf(), i != 0);
  }
  // A syrup's picker stands in its bottle, the level's chunk; a topping's
  // picker is its own.
  EXPECT_EQ(s.limeSugarChunk[1][0], s.limeSugarPicker[1]->transform()->parent()->gameObject());
  EXPECT_EQ(IdOf(s.limeSugarPicker[1]), Ingredients::Ingredient_PopcornSt_Lime_Sugar);
  EXPECT_EQ(s.oreoChunk[2][0], s.oreoPicker[2]);
  EXPECT_EQ(IdOf(s.chocolatePicker[0]), Ingredients::Ingredient_PopcornSt_Chocolate);
  // The ice creams are identified by a product ID in ProductDetails, unlike the syrups and
  // toppings above, which carry ingredient IDs.
  EXPECT_EQ(s.mentheIceCreamPicker[0]->GetComponent<ProductDetails>()->ID, Products::Popcorn_O);
  EXPECT_EQ(s.cassisIceCreamPicker[3]->GetComponent<ProductDetails>()->ID, Products::Popcorn_K);
  EXPECT_EQ(s.specialItem2->gameObject()->transform()->childCount(), 8) << "the tray's children are its pieces";
  EXPECT_EQ(ChildNames(s.dustbin), (std::vector<std::string>{"open", "close"}));
}

// The touch-down and the release sort what they hit by name before anything
// else. Each row: the objects that must answer a name test, and the test;
// any other touchable object answering it would be taken for one of them.
TEST_F(PopcornSceneTest, TheNamesTheTouchesSortByBelongToTheirStationsOnly) {
  BuildPopcorn({.withScreenHost = false});
  const popcornstreet::PopcornStreet& s = popcorn;
  // Builds a test for names that start with the prefix. rfind with position 0 can match at the
  // very start only, so "OreoPicker_2" passes and a name with the prefix further in does not. The
  // prefix is captured by value because the returned test is stored in the rules and outlives this
  // call's argument.
  const auto levelled = [](const std::string& prefix) {
    return [prefix](const std::string& n) { return n.rfind(prefix, 0) == 0; };
  };
  // The first object of each level's plate chunk is the one expected to answer to PlateChunk;
  // these are the expected objects of the second rule.
  std::vector<GameObject*> stacks;
  for (const auto& level : s.plateChunk) stacks.push_back(level[0]);
  // Some names contain others, which shapes the tests. "PlateChunk_2" also contains "Plate", so
  // the plate rule leaves the chunks out. The underscore in "PopcornBowl_" keeps out the bowls'
  // locks, named PopcornBowlLock. The storage locks do contain "Storage", so that row holds only
  // as long as the locks take no touch.
  const std::vector<NameRule> rules = {
      {"contains Plate, not PlateChunk", [](const std::string& n) { return Has(n, "Plate") && !Has(n, "PlateChunk"); },
       Objects(s.slab)},
      {"contains PlateChunk", [](const std::string& n) { return Has(n, "PlateChunk"); }, stacks},
      {"contains Slab", [](const std::string& n) { return Has(n, "Slab"); }, {s.popcornMixSlab}},
      {"contains Storage", [](const std::string& n) { return Has(n, "Storage"); }, s.StorageItems},
      {"is PopcornMaker", [](const std::string& n) { return n == "PopcornMaker"; }, {s.popcornMaker->gameObject()}},
      {"contains PopcornBowl_", [](const std::string& n) { return Has(n, "PopcornBowl_"); }, s.popcornBowls},
      {"LimeSugarSyrupPicker_", levelled("LimeSugarSyrupPicker_"), s.limeSugarPicker},
      {"StrawberrySugarSyrupPicker_", levelled("StrawberrySugarSyrupPicker_"), s.strawberrySugarPicker},
      {"PineappleSugarSyrupPicker_", levelled("PineappleSugarSyrupPicker_"), s.pineappleSugarPicker},
      {"BlueberrySugarSyrupPicker_", levelled("BlueberrySugarSyrupPicker_"), s.blueberrySugarPicker},
      {"OreoPicker_", levelled("OreoPicker_"), s.oreoPicker},
      {"PretzelPicker_", levelled("PretzelPicker_"), s.pretzelPicker},
      {"UmbrellaPicker_", levelled("UmbrellaPicker_"), s.umbrellaPicker},
      {"ChocolateGanachePicker_", levelled("ChocolateGanachePicker_"), s.chocolatePicker},
      {"MentheIceCreamPicker_", levelled("MentheIceCreamPicker_"), s.mentheIceCreamPicker},
      {"CassisIceCreamPicker_", levelled("CassisIceCreamPicker_"), s.cassisIceCreamPicker},
      {"is SpecialItemParent",
       [](const std::string& n) { return n == "SpecialItemParent"; },
       {s.specialItem2->gameObject()}},
      {"is CupCakeRefillButton",
       [](const std::string& n) { return n == "CupCakeRefillButton"; },
       {s.refillSpecialItem}},
      {"contains DustBin", [](const std::string& n) { return Has(n, "DustBin"); }, {s.dustbin}},
      {"contains Customer", [](const std::string& n) { return Has(n, "Customer"); }, s.customers},
  };
  ExpectNameRulesHold(rules);
}

// A bucket made on the scene's own stations: popcorn and lime syrup mixed on
// the slab, the slab filled into a bag with its pretzel.
TEST_F(PopcornSceneTest, ABucketMixedOnTheScenesSlabFillsTheScenesBag) {
  BuildPopcorn({.withScreenHost = false});
  ProductManager& slab = *popcorn.mixSlabDish;
  // Popcorn goes in first and the syrup second, the order in which a player mixes them. The IDs
  // 151 and 152 checked below are these two ingredients.
  for (int id : {Ingredients::Ingredient_PopcornSt_Popcorn, Ingredients::Ingredient_PopcornSt_Lime_Sugar})
    PlateComposition::SetPlateItemsForPopcornStreet(slab, id, nullptr, 1);
  EXPECT_EQ(slab.ingredientIDs, (std::vector<int>{151, 152}));
  for (const char* shown : {"PlainPopcorn", "LimeCorn"})
    EXPECT_TRUE(slab.transform()->Find(shown)->gameObject()->activeSelf()) << shown;

  // No touch and no kitchen step runs in this test, so the bag is switched on and opened to
  // ingredients by hand before anything is put into it.
  ProductManager& bag = *popcorn.plateItems[0];
  bag.gameObject()->SetActive(true);
  bag.canPutIngredients = true;
  PlateComposition::SetPlateItemsForPopcornStreet(bag, Ingredients::Ingredient_PopcornSt_Pretzel, nullptr, 0);
  // With the ID -1 no single ingredient is added; the contents come from the slab passed as the
  // third argument. The pretzel, 153, went in beforehand, yet the bag's list must read 151, 152,
  // 153, so the result does not simply follow the order of filling.
  PlateComposition::SetPlateItemsForPopcornStreet(bag, -1, popcorn.popcornMixSlab, 0);
  EXPECT_EQ(bag.ingredientIDs, (std::vector<int>{151, 152, 153}));
  for (const char* shown : {"PlainPopcorn", "LimeCorn", "Pretzel"})
    EXPECT_TRUE(bag.transform()->Find(shown)->gameObject()->activeSelf()) << shown;
  // Oreo was never added, so its layer has to stay hidden: filling from the slab may show the
  // layers of its own ingredients and no others.
  EXPECT_FALSE(bag.transform()->Find("Oreo")->gameObject()->activeSelf());
}

TEST_F(PopcornSceneTest, ATouchOnEveryStationFindsThatStation) {
  BuildPopcorn({.withScreenHost = false});
  const popcornstreet::PopcornStreet& s = popcorn;
  // Collects the objects to touch. For lists kept by level, index 1 stands for the whole list,
  // since in play a single level's picker is on show at a time.
  std::vector<GameObject*> shown = {s.popcornMaker->gameObject(), s.popcornMixSlab, s.dustbin, s.refillSpecialItem,
                                    s.specialItem2->gameObject()};
  for (Transform* plate : s.slab) shown.push_back(plate->gameObject());
  for (GameObject* bowl : s.popcornBowls) shown.push_back(bowl);
  for (const auto* pickers : {&s.limeSugarPicker, &s.strawberrySugarPicker, &s.pineappleSugarPicker,
                              &s.blueberrySugarPicker, &s.pretzelPicker, &s.oreoPicker, &s.umbrellaPicker,
                              &s.chocolatePicker, &s.mentheIceCreamPicker, &s.cassisIceCreamPicker})
    shown.push_back((*pickers)[1]);
  shown.push_back(s.plateChunk[1][0]);
  shown.push_back(s.StorageItems[0]);
  for (GameObject* go : shown) {
    // Goes from the object up to the root and switches on each parent, because an object under a
    // hidden parent stays inactive whatever its own flag says. The syrup pickers need this, as
    // they sit in bottles that are hidden after the build.
    for (Transform* t = go->transform(); t; t = t->parent()) t->gameObject()->SetActive(true);
    if (auto* collider = go->GetComponent<engine::BoxCollider>()) collider->set_enabled(true);
  }
  // Touches start once the whole list is on show, so a station covered by another one in the list
  // can be noticed.
  ExpectTouchesFind(shown);
}

TEST_F(PopcornSceneTest, TheShippedLayoutFileIsTheBuiltInTableAndAMissingOneStillBuilds) {
  ExpectShippedIsBuiltIn<popcornstreet::PopcornStreetLayout>("Popcorn");
  // Opened after the check of the shipped file, so the warning counted below comes from the build
  // with the missing file.
  engine::LogCapture log;
  BuildPopcorn({.layoutResource = "Scenes/NoSuchPopcornLayout", .withScreenHost = false});
  // A layout file that cannot be found is recorded as the single entry "*", standing for the whole
  // file instead of one station's name.
  EXPECT_EQ(popcorn.layout.refused(), std::vector<std::string>{"*"});
  EXPECT_EQ(popcorn.slab.size(), 4u);
  EXPECT_EQ(popcorn.popcornBowls.size(), 3u);
  EXPECT_EQ(popcorn.StorageItems.size(), 4u);
  // The missing file must leave at least one warning in the log but no exception: the street falls
  // back to the built-in table and says so.
  EXPECT_GE(log.Count(engine::LogType::Warning), 1u);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(PopcornSceneTest, City20IsRegisteredWithItsHostAndScreens) {
  // Checked before registering, because a scene already present would let the load below succeed
  // without RegisterPopcornStreetScene having done anything.
  EXPECT_FALSE(engine::SceneManager::HasScene(popcornstreet::kSceneName));
  popcornstreet::RegisterPopcornStreetScene();
  ExpectLoadsWithItsScreens("City20", popcornstreet::kStreet);
  // The popcorn member is not filled in this test, so the static instances are the way to see that
  // the loaded scene brought its kitchen and its maker.
  EXPECT_NE(PopcornKitchenManager::instance(), nullptr);
  EXPECT_NE(PopcornMaker::instance(), nullptr);
}

TEST_F(PopcornSceneTest, ThePopcornKitchenIsOnItsObjectWithTheScenesLists) {
  engine::LogCapture log;
  // Only the tutorial is turned off. The screen host keeps its default here, unlike in the
  // hierarchy and touch tests, because inGameState and resultScreen are read below.
  BuildPopcorn({.withTutorial = false});
  auto* kitchen = popcorn.kitchenObject->GetComponent<PopcornKitchenManager>();
  ASSERT_NE(kitchen, nullptr);
  EXPECT_EQ(PopcornKitchenManager::instance(), kitchen);
  EXPECT_EQ(PopcornMaker::instance(), popcorn.popcornMaker);
  // The level screen's refill button is the kitchen's, so a touch on it reaches the kitchen.
  EXPECT_EQ(popcorn.inGameState->refillSpecialItem2.get(), popcorn.refillSpecialItem);
  EXPECT_EQ(popcorn.inGameState->KitchenImage.get(), popcorn.kitchenFloor);
  // The kitchen's own copies of the lists are counted, which shows that they were handed over and
  // not just built. scaleCustomers has 9 entries, one for each of the scene's customers.
  CheckCounts({{"slab", kitchen->slab.size(), 4},
               {"slabLock", kitchen->slabLock.size(), 4},
               {"plateChunk", kitchen->plateChunk.size(), 4},
               {"limeSugarChunk", kitchen->limeSugarChunk.size(), 4},
               {"blueberrySugarPicker", kitchen->blueberrySugarPicker.size(), 4},
               {"chocolateChunk", kitchen->chocolateChunk.size(), 4},
               {"cassisIceCreamPicker", kitchen->cassisIceCreamPicker.size(), 4},
               {"StorageItems", kitchen->StorageItems.size(), 4},
               {"storagePanelOpen", kitchen->storagePanelOpen.size(), 4},
               {"plateSprites", kitchen->plateSprites.size(), 4},
               {"blueberrySugarPopcornOnBagSprite", kitchen->blueberrySugarPopcornOnBagSprite.size(), 4},
               {"deliveryItemOrignalScale", kitchen->deliveryItemOrignalScale.size(), 4},
               {"scaleCustomers", kitchen->scaleCustomers.size(), 9}});
  // These compare pointers, so the kitchen must hold the scene's own objects and not others that
  // look the same.
  EXPECT_EQ(kitchen->popcornMixSlab.get(), popcorn.popcornMixSlab);
  EXPECT_EQ(kitchen->oreoLock.get(), popcorn.oreoLock);
  EXPECT_EQ(kitchen->mentheIceCreamLock.get(), popcorn.mentheIceCreamLock);
  EXPECT_EQ(kitchen->caramelPopcornBrownieTray.get(), popcorn.caramelPopcornBrownieTray);
  EXPECT_EQ(kitchen->refillSpecialItem.get(), popcorn.refillSpecialItem);
  EXPECT_EQ(kitchen->dustbin.get(), popcorn.dustbin);
  EXPECT_EQ(kitchen->resultScreenObject.get(), popcorn.resultScreen);
  // Runs two frames before the log is read, so that an exception from the components' first
  // updates is counted along with those from the build.
  Step(2, kFrame);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// The level's HUD buttons take the touches on them before the kitchen does:
// a station under one of them could never be used.
TEST_F(PopcornSceneTest, NoStationOfPlayLiesUnderTheLevelsHudButtons) {
  // Built with the default options, so that the level's screens and their buttons are there to be
  // compared with the stations.
  BuildPopcorn();
  Step(2, kFrame);
  // The result lists the stations found under a button, so a failure names the ones to move in the
  // layout.
  EXPECT_EQ(
      hudbuttons::StationsUnderHudButtons(popcorn, popcorn.layout, popcornstreet::PopcornStreetLayout::PlayStations()),
      std::vector<std::string>{});
}

TEST_F(PopcornSceneTest, AScreenshotOfThePopcornKitchen) {
  engine::LogCapture log;
  BuildPopcorn({.withTutorial = false});
  Step(4, kFrame);
  // Points in the scene where the picture must show something: the first two plates, taken from
  // the built objects, and the maker and the dustbin, looked up in the layout by their layout
  // keys, which differ in case from the objects' names.
  std::vector<engine::Vector3> at;
  for (int k = 0; k < 2; ++k) at.push_back(popcorn.slab[k]->position());
  for (const char* station : {"popcornMaker", "dustBin"}) at.push_back(BelowLabel(popcorn.layout, station));
  ExpectStationsOnTheShot(Shoot("popcorn_street_kitchen"), at);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

}  // namespace
}  // namespace bundledstreettest
