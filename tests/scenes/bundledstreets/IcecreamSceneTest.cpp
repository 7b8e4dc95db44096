// The ice-cream street as its kitchen, ice-cream maker, candy-floss maker and
// cone composer will find it: every list has the length its largest capacity
// and level 3 need, under the names the kitchen compares; the hierarchy the
// maker and the kitchen walk is there, and cones composed on the scene's own
// holders come out whole; the names the touch chain sorts by (slots, fridge,
// floss, nozzles, dispensers) belong to nothing else that takes a touch;
// every touchable station reaches the touch router and a touch on it finds
// it; the shipped layout data is the built-in table and a missing file still
// builds the street; "City10" is registered with its host and screens; the
// kitchen and the maker hold the scene's lists; and a headless screenshot.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "BundledStreetChecks.h"
#include "BundledStreetTestSupport.h"
#include "app/pause/PauseMenuState.h"
#include "app/settings/SettingScript.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "gameplay/appliances/items/ItemRecords.h"
#include "gameplay/appliances/makers/DessertMakers.h"
#include "gameplay/appliances/makers/IceCreamMaker.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/icecream/IcecreamKitchenManager.h"
#include "progression/results/LevelResultState.h"
#include "scenes/icecreamstreet/IcecreamStreet.h"
#include "support/HudButtons.h"

namespace bundledstreettest {
namespace {

using engine::Transform;

// The layers of a cone holder, in child order, with the ingredient each
// carries (the ice cream's is the slot's flavour, none in the fridge).
const std::vector<std::string> kHolderLayers = {"WaffleCone", "IceCream",          "SourPatch",     "ToffeePopcorn",
                                                "WaferCigar", "CrystalisedFlower", "ChocolateCandy"};
const int kSlotFlavours[] = {67, 68, 70, 69};  // lavender, raspberry, caramel, matcha

class IcecreamSceneTest : public BundledStreetTest {
 protected:
  void BuildIcecream(icecreamstreet::Options options = {}) {
    Global::cityID = icecreamstreet::kStreet;
    Global::isGamePlayState = true;
    ice = icecreamstreet::BuildIcecreamStreet(options);
  }

  void ResetStatics() override {
    BundledStreetTest::ResetStatics();
    IcecreamKitchenManager::ResetForTests();
    IceCreamMaker::ResetForTests();
    CandyFlossMaker::ResetForTests();
  }

  icecreamstreet::IcecreamStreet ice;
};

TEST_F(IcecreamSceneTest, ListsHaveTheirRangesUnderTheNamesTheKitchenCompares) {
  engine::LogCapture log;
  BuildIcecream({.withScreenHost = false});
  const icecreamstreet::IcecreamStreet& s = ice;
  std::vector<GameObject*> pouring, drips;
  for (engine::ParticleSystem* p : s.icecreamMakerparticle) pouring.push_back(p->gameObject());
  for (engine::ParticleSystem* p : s.meltParticle) drips.push_back(p->gameObject());
  std::vector<GameObject*> onLamps, offLamps;
  for (engine::SpriteRenderer* r : s.iccreammakerOn) onLamps.push_back(r->gameObject());
  for (engine::SpriteRenderer* r : s.iccreammakerOff) offLamps.push_back(r->gameObject());
  CheckRows({
      // Four maker slots, the first ("Slot1") lavender's; three cones of the
      // candy-floss maker; four fridge slots; three smoothie dispensers.
      {"slab", Objects(s.slab), 4, Indexed("Slot", 1)},
      {"nozzles", s.nozzles, 4, Fixed("IceCreamMaker")},
      {"icecreamWaffleCone", s.icecreamWaffleCone, 4, Fixed("WaffleCone")},
      {"greenIndicator", s.greenIndicator, 4, Fixed("GreenIndicator")},
      {"icecreamMakerparticle", pouring, 4, Fixed("IceCreamStream")},
      {"meltParticle", drips, 4, Fixed("Melt")},
      {"iccreammakerOn", onLamps, 4, Fixed("On")},
      {"iccreammakerOff", offLamps, 4, Fixed("Off")},
      {"candyFlossCone", s.candyFlossCone, 3, Indexed("CandyFlawsCone_")},
      {"storageSlot", s.storageSlot, 4, Indexed("Fridge_", 1)},
      {"smothitransform", Objects(s.smothitransform), 3, Indexed("Main Bevrage DispenserMachine")},
      {"sourPatch", s.sourPatch, 4, Levelled("SourPatch_")},
      {"toffeePopcorn", s.toffeePopcorn, 4, Levelled("ToffeePopcorn_")},
      {"waferCigar", s.waferCigar, 4, Levelled("WaferCigar_")},
      {"crystalizedFlower", s.crystalizedFlower, 4, Levelled("CryslatizedFlower_")},
      {"chocotaleCandy", s.chocotaleCandy, 4, Levelled("ChocolateCandy_")},
      {"cakePops", s.cakePops, 8, Fixed("SpecialItem2")},
      {"customers", s.customers, 9, Indexed("Customer", 1)},
      {"coins", s.coins, 4, Fixed("Coin_Gold")},
      {"places", Objects(s.places), 4, Indexed("C", 1)},
  });
  // Every topping's chunk has its four levels: the level's bowl, then the
  // level's picker (the entry the pick-up copies), all hidden.
  struct Topping {
    const char* name;
    const icecreamstreet::LevelObjects* chunks;
    const std::vector<GameObject*>* pickers;
  };
  for (const Topping& t : {Topping{"sourPatch", &s.sourPatchChunk, &s.sourPatch},
                           Topping{"toffeePopcorn", &s.toffeePopcornChunk, &s.toffeePopcorn},
                           Topping{"waferCigar", &s.waferCigarChunk, &s.waferCigar},
                           Topping{"crystalizedFlower", &s.crystalizedFlowerChunk, &s.crystalizedFlower},
                           Topping{"chocotaleCandy", &s.chocotaleCandyChunk, &s.chocotaleCandy}}) {
    ASSERT_EQ(t.chunks->size(), 4u) << t.name;
    for (size_t l = 0; l < 4; ++l) {
      const auto& level = (*t.chunks)[l];
      ASSERT_EQ(level.size(), 2u) << t.name << " " << l;
      EXPECT_EQ(level[1], (*t.pickers)[l]) << t.name << " " << l;
      for (GameObject* piece : level) EXPECT_FALSE(piece->activeSelf()) << piece->name();
    }
  }
  // The sprite tables: four levels each, the melt looks by flavour, the
  // machine's twelve pictures.
  for (const std::vector<engine::SpritePtr>* table :
       {&s.candyFlossMakerSprite, &s.candyFlossConeSprite, &s.IcecreamMakerTwoUnlockUpgradeSprite,
        &s.IcecreamMakerThreeUnlockUpgradeSprite, &s.IcecreamMakerFourUnlockUpgradeSprite, &s.overflowIcecreamSprites,
        &s.lavenderIcecreamSprite, &s.raspberryIcecreamSprite, &s.matchaIcecreamSprite, &s.caramelIcecreamSprite,
        &s.sourPatchSprite, &s.toffeePopcornSprite, &s.waferCigarSprite, &s.crystalizedFlowerSprite,
        &s.chocotaleCandySprite, &s.spearmintSmoothieSprite, &s.forestBerrySmoothieSprite, &s.roseSmoothieSprite,
        &s.cakepopDeliverySprite}) {
    ASSERT_EQ(table->size(), 4u);
    for (const engine::SpritePtr& sprite : *table) EXPECT_NE(sprite, nullptr);
  }
  ASSERT_EQ(s.smoothiDispneser.size(), 12u);
  EXPECT_NE(s.flossOnConeSprite, nullptr);
  EXPECT_NE(s.candyFlossmakerAutocooker, nullptr);
  ASSERT_NE(s.specialItem2, nullptr);
  EXPECT_EQ(s.specialItem2->gameObject()->name(), "CakePop Parent");
  ASSERT_NE(s.refillSpecialItem, nullptr);
  EXPECT_EQ(s.refillSpecialItem->name(), "RefillCakePopButton");
  ASSERT_NE(s.dustbin, nullptr);
  EXPECT_EQ(s.dustbin->name(), "DustBin");
  ASSERT_NE(s.kitchenObject, nullptr);
  EXPECT_EQ(s.kitchenObject->name(), "IcecreamKitchenManager");
  ASSERT_NE(s.candyFlossMaker, nullptr);
  EXPECT_EQ(s.candyFlossMaker->gameObject()->name(), "CandyFlossMaker");
  EXPECT_EQ(s.deliveryItemOrignalScale.size(), 3u);
  ExpectTemplatesOfStreet(s, icecreamstreet::kStreet);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// The pictures the kitchen's own name tables bind are the ones the scene
// draws, so the street's bundle replaces each placeholder with its art.
TEST_F(IcecreamSceneTest, TheScenesPicturesCarryTheNamesTheKitchenBindsBy) {
  BuildIcecream({.withScreenHost = false});
  const icecreamstreet::IcecreamStreet& s = ice;
  struct Table {
    const std::vector<engine::SpritePtr>* sprites;
    std::function<std::string(int)> name;
  };
  const auto levelled = [](const char* prefix) { return [prefix](int l) { return prefix + std::to_string(l); }; };
  const auto same = [](const char* name) { return [name](int) { return std::string(name); }; };
  const std::vector<Table> tables = {
      {&s.candyFlossMakerSprite, levelled("CandyFlossMaker_")},
      {&s.candyFlossConeSprite, levelled("WaffleCones_")},
      {&s.IcecreamMakerTwoUnlockUpgradeSprite, levelled("IcecreamMachine_0_")},
      {&s.IcecreamMakerThreeUnlockUpgradeSprite, levelled("IcecreamMachine_1_")},
      {&s.IcecreamMakerFourUnlockUpgradeSprite, levelled("IcecreamMachine_2_")},
      {&s.lavenderIcecreamSprite, same("LavenderIcecream")},
      {&s.raspberryIcecreamSprite, same("RaspberryIcecream")},
      {&s.matchaIcecreamSprite, same("MatchaIcecream")},
      {&s.caramelIcecreamSprite, same("CarmelIcecream")},
      {&s.sourPatchSprite, levelled("SourPatchPicker_")},
      {&s.toffeePopcornSprite, levelled("ToffePopcornPicker_")},
      {&s.waferCigarSprite, levelled("WaferCigarPicker_")},
      {&s.crystalizedFlowerSprite, levelled("CrystalizedFlowerPicker_")},
      {&s.chocotaleCandySprite, levelled("ChocolateCandyPicker_")},
      {&s.spearmintSmoothieSprite, levelled("SpearmintGlass_")},
      {&s.forestBerrySmoothieSprite, levelled("ForestBerryGlass_")},
      {&s.roseSmoothieSprite, levelled("RaspberryRoseGlass_")},
      {&s.cakepopDeliverySprite, levelled("FantasyCakePops_")},
  };
  for (const Table& t : tables)
    for (int l = 0; l < 4; ++l) EXPECT_EQ((*t.sprites)[static_cast<size_t>(l)]->name(), t.name(l));
  const char* const melts[] = {"LavenderIcecream_Melt", "RaspberryIcecream_Melt", "CaramelIcecream_Melt",
                               "MatchaIcecream_Melt"};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(s.overflowIcecreamSprites[static_cast<size_t>(k)]->name(), melts[k]);
  // The machine's pictures: level L with K smoothies unlocked is entry L + 4 K.
  for (int k = 0; k < 3; ++k)
    for (int l = 0; l < 4; ++l)
      EXPECT_EQ(s.smoothiDispneser[static_cast<size_t>(l + 4 * k)]->name(),
                "SmoothieDispenser_" + std::to_string(l) + "_" + std::to_string(k));
  EXPECT_EQ(s.flossOnConeSprite->name(), "FlossOnCone");
  EXPECT_EQ(s.candyFlossmakerAutocooker->name(), "AutoCandyFlossmaker");
  // What the scene draws before the kitchen's set-up: the pickers and the
  // machine's body with their level's picture.
  for (int l = 0; l < 4; ++l)
    EXPECT_EQ(s.sourPatch[static_cast<size_t>(l)]->GetComponent<engine::SpriteRenderer>()->sprite(),
              s.sourPatchSprite[static_cast<size_t>(l)]);
  EXPECT_EQ(s.icecreaMaker->sprite(), s.IcecreamMakerTwoUnlockUpgradeSprite[0]);
  // The drink machine's cups: spearmint's four levels, then rose's, then
  // forest berry's, as the fill reads them (level + 4 x flavour).
  ASSERT_EQ(s.beverages->colaSprites.size(), 12u);
  EXPECT_EQ(s.beverages->colaSprites[0].spriteName[1], "SpearmintSmoothie_Filled_0");
  EXPECT_EQ(s.beverages->colaSprites[5].spriteName[1], "RoseSmoothie_Filled_1");
  EXPECT_EQ(s.beverages->colaSprites[11].spriteName[0], "ForestBerrySmoothie_Empty_3");
}

// With the street's shipped bundle loaded, every picture of the kitchen's
// tables and the callouts' pieces is the bundle's art, none a placeholder:
// the names the scene draws are the ones the bundle carries.
TEST_F(IcecreamSceneTest, WithItsBundleLoadedTheStreetDrawsTheBundlesArt) {
  MapShippedArt(icecreamstreet::kStreet);
  BuildIcecream({.withScreenHost = false});
  const icecreamstreet::IcecreamStreet& s = ice;
  const auto& art = Game::spriteDict[icecreamstreet::kStreet];
  const auto fromBundle = [&](const engine::SpritePtr& sprite) {
    if (!sprite) return false;
    const auto it = art.find(sprite->name());
    return it != art.end() && it->second == sprite;
  };
  for (const std::vector<engine::SpritePtr>* table : {&s.candyFlossMakerSprite,
                                                      &s.candyFlossConeSprite,
                                                      &s.IcecreamMakerTwoUnlockUpgradeSprite,
                                                      &s.IcecreamMakerThreeUnlockUpgradeSprite,
                                                      &s.IcecreamMakerFourUnlockUpgradeSprite,
                                                      &s.overflowIcecreamSprites,
                                                      &s.lavenderIcecreamSprite,
                                                      &s.raspberryIcecreamSprite,
                                                      &s.matchaIcecreamSprite,
                                                      &s.caramelIcecreamSprite,
                                                      &s.sourPatchSprite,
                                                      &s.toffeePopcornSprite,
                                                      &s.waferCigarSprite,
                                                      &s.crystalizedFlowerSprite,
                                                      &s.chocotaleCandySprite,
                                                      &s.spearmintSmoothieSprite,
                                                      &s.forestBerrySmoothieSprite,
                                                      &s.roseSmoothieSprite,
                                                      &s.cakepopDeliverySprite,
                                                      &s.smoothiDispneser})
    for (const engine::SpritePtr& sprite : *table) EXPECT_TRUE(fromBundle(sprite)) << sprite->name();
  for (const engine::SpritePtr& sprite : {s.flossOnConeSprite, s.candyFlossmakerAutocooker})
    EXPECT_TRUE(fromBundle(sprite)) << sprite->name();
  for (const ColaSprites& cups : s.beverages->colaSprites)
    for (const engine::SpritePtr& sprite : cups.sprites) EXPECT_TRUE(fromBundle(sprite)) << sprite->name();
  // The callouts' pieces: an ice cream's layers and the smoothies' and cake pop's pictures.
  for (GameObject* item : s.itemTemplates) {
    std::vector<GameObject*> drawn = {item};
    for (int i = 0; i < item->transform()->childCount(); ++i) drawn.push_back(Child(item, i));
    for (GameObject* piece : drawn)
      if (auto* r = piece->GetComponent<engine::SpriteRenderer>()) {
        EXPECT_TRUE(fromBundle(r->sprite())) << item->name() << " " << piece->name();
      }
  }
}

TEST_F(IcecreamSceneTest, TheHierarchyTheMakerAndTheKitchenWalkIsThere) {
  BuildIcecream({.withScreenHost = false});
  const icecreamstreet::IcecreamStreet& s = ice;
  // A maker slot: its holder first, its nozzle naming the slot, its melt
  // drips, its stream with the drip as child 0; slots 2 and 3 wait hidden.
  for (int k = 0; k < 4; ++k) {
    GameObject* slot = s.slab[k]->gameObject();
    EXPECT_NE(slot->GetComponent<engine::BoxCollider>(), nullptr);
    GameObject* holder = Child(slot, 0);
    EXPECT_EQ(holder->name(), "Item");
    EXPECT_EQ(holder->GetComponent<ProductManager>(), s.slotItems[k]);
    EXPECT_EQ(s.slotItems[k]->item.get(), holder);
    EXPECT_EQ(ChildNames(holder), kHolderLayers);
    EXPECT_EQ(IdOf(Child(holder, 0)), 66);
    EXPECT_EQ(IdOf(Child(holder, 1)), kSlotFlavours[k]) << k;
    for (int t = 0; t < 5; ++t) EXPECT_EQ(IdOf(Child(holder, 2 + t)), 71 + t);
    for (GameObject* layer : {Child(holder, 0), Child(holder, 1), Child(holder, 2)})
      EXPECT_FALSE(layer->activeSelf()) << layer->name();
    // The floss on the cone, and the cone the maker's "a cone stands here" reads.
    EXPECT_NE(Child(Child(holder, 0), 0)->GetComponent<engine::SpriteRenderer>(), nullptr);
    EXPECT_EQ(s.icecreamWaffleCone[k], Child(holder, 0));
    GameObject* nozzle = slot->transform()->Find("IceCreamMaker")->gameObject();
    EXPECT_EQ(nozzle, s.nozzles[k]);
    ASSERT_NE(nozzle->GetComponent<IcecreamMakerDetails>(), nullptr);
    EXPECT_EQ(nozzle->GetComponent<IcecreamMakerDetails>()->ID, k);
    EXPECT_EQ(slot->transform()->Find("Melt")->gameObject(), s.meltParticle[k]->gameObject());
    EXPECT_EQ(Child(s.icecreamMakerparticle[k]->gameObject(), 0)->name(), "ice drop");
    // Off until the kitchen's switch turns the nozzle on.
    EXPECT_FALSE(s.iccreammakerOn[k]->enabled());
    EXPECT_TRUE(s.iccreammakerOff[k]->enabled());
    EXPECT_EQ(slot->activeSelf(), k < 2) << k;
  }
  // A fridge slot holds a holder of the same layers, whose ice cream names no flavour.
  for (size_t i = 0; i < s.storageSlot.size(); ++i) {
    GameObject* holder = Child(s.storageSlot[i], 0);
    EXPECT_EQ(holder->GetComponent<ProductManager>(), s.storageItems[i]);
    EXPECT_EQ(ChildNames(holder), kHolderLayers);
    EXPECT_EQ(IdOf(Child(holder, 1)), -1);
    EXPECT_FALSE(s.storageSlot[i]->activeSelf()) << "shown by the kitchen for the bought fridge";
  }
  // A candy-floss cone: the ingredient, and the floss that takes the touch
  // with the cone's digit in both names.
  for (int k = 0; k < 3; ++k) {
    GameObject* cone = s.candyFlossCone[k];
    EXPECT_EQ(s.candyFlossMaker->candyFlossCone[static_cast<size_t>(k)].get(), cone);
    EXPECT_EQ(IdOf(cone), 66);
    GameObject* floss = Child(cone, 0);
    EXPECT_TRUE(Has(floss->name(), "CandyFlawsCone_")) << floss->name();
    EXPECT_TRUE(Has(floss->name(), std::to_string(k).c_str())) << floss->name();
    EXPECT_NE(floss->GetComponent<engine::BoxCollider>(), nullptr);
    EXPECT_FALSE(cone->activeSelf()) << "made by the maker";
  }
  EXPECT_EQ(s.candyFlossMaker->candyFlossMakerBase.get(), s.candyFlossMakerBase);
  // The drink machine's children are the three dispensers, each a smoothie's
  // tap, holding its glass with child 2 and "Shadow" beside it.
  GameObject* machine = s.beverages->gameObject();
  ASSERT_EQ(machine->transform()->childCount(), 3);
  for (int i = 0; i < 3; ++i) {
    GameObject* dispenser = Child(machine, i);
    EXPECT_EQ(dispenser->transform(), s.smothitransform[i]);
    ASSERT_NE(dispenser->GetComponent<DispenserDetails>(), nullptr);
    EXPECT_EQ(dispenser->GetComponent<DispenserDetails>()->ID, i);
    EXPECT_EQ(Child(dispenser, 0), s.smoothieGlasses[i]);
  }
  ExpectDispensersWalkable(s.smoothieGlasses, s.beverages);
  ASSERT_EQ(s.beverages->redLightBakery.size(), 3u);
  ASSERT_EQ(s.beverages->greenLightBakery.size(), 3u);
  EXPECT_NE(machine->GetComponent<engine::SpriteRenderer>(), nullptr);
  // The cake-pop tray's children are its pieces only: the pick-up counts them.
  EXPECT_EQ(s.specialItem2->gameObject()->transform()->childCount(), 8);
  EXPECT_NE(s.specialItem2->gameObject()->GetComponent<engine::BoxCollider>(), nullptr);
  EXPECT_EQ(ChildNames(s.dustbin), (std::vector<std::string>{"open", "close"}));
}

// The touch-down and the release sort what they hit by name before anything
// else. Each row: the objects that must answer a name test, and the test;
// any other touchable object answering it would be taken for one of them.
TEST_F(IcecreamSceneTest, TheNamesTheTouchesSortByBelongToTheirStationsOnly) {
  BuildIcecream({.withScreenHost = false});
  const icecreamstreet::IcecreamStreet& s = ice;
  std::vector<GameObject*> flosses;
  for (GameObject* cone : s.candyFlossCone) flosses.push_back(Child(cone, 0));
  const std::vector<NameRule> rules = {
      {"contains Slot", [](const std::string& n) { return Has(n, "Slot"); }, Objects(s.slab)},
      {"contains Slot1", [](const std::string& n) { return Has(n, "Slot1"); }, {s.slab[0]->gameObject()}},
      // The first level's lesson takes the sour patch only onto the slot named exactly "Slot1".
      {"is Slot1", [](const std::string& n) { return n == "Slot1"; }, {s.slab[0]->gameObject()}},
      {"contains Fridge", [](const std::string& n) { return Has(n, "Fridge"); }, s.storageSlot},
      {"is IceCreamMaker", [](const std::string& n) { return n == "IceCreamMaker"; }, s.nozzles},
      {"is CandyFlossMaker",
       [](const std::string& n) { return n == "CandyFlossMaker"; },
       {s.candyFlossMaker->gameObject()}},
      {"contains CandyFlawsCone_", [](const std::string& n) { return Has(n, "CandyFlawsCone_"); }, flosses},
      {"contains Main Bevrage Dispenser", [](const std::string& n) { return Has(n, "Main Bevrage Dispenser"); },
       Objects(s.smothitransform)},
      {"is CakePop Parent", [](const std::string& n) { return n == "CakePop Parent"; }, {s.specialItem2->gameObject()}},
      {"contains DustBin", [](const std::string& n) { return Has(n, "DustBin"); }, {s.dustbin}},
      {"contains Storage", [](const std::string& n) { return Has(n, "Storage"); }, {}},
      {"contains Customer", [](const std::string& n) { return Has(n, "Customer"); }, s.customers},
  };
  ExpectNameRulesHold(rules);
  // The topping pickers are named exactly with their level, and nothing else
  // that takes a touch carries one of those names.
  ExpectOneTouchableEach({"SourPatch_", "ToffeePopcorn_", "WaferCigar_", "CryslatizedFlower_", "ChocolateCandy_"});
}

// Cones composed on the scene's own holders: the candy floss, the flavour
// and a topping show and make the ice cream of their recipe; a finished cone
// moved into the fridge shows there whole.
TEST_F(IcecreamSceneTest, ConesComposedOnTheScenesHoldersAreTheIceCreamsOfTheirLayers) {
  BuildIcecream({.withScreenHost = false});
  ProductManager& cone = *ice.slotItems[0];
  for (int id : {Ingredients::Ingredient_CandyFlossCone, Ingredients::Ingredient_LavenderIcecream,
                 Ingredients::Ingredient_SourPatch})
    PlateComposition::SetPlateItemsForIcecreamStreet(cone, id, 0, nullptr);
  EXPECT_EQ(cone.ingredientIDs, (std::vector<int>{66, 67, 71}));
  EXPECT_EQ(cone.productID, Products::LSp);
  GameObject* holder = cone.item.get();
  for (const char* shown : {"WaffleCone", "IceCream", "SourPatch"})
    EXPECT_TRUE(holder->transform()->Find(shown)->gameObject()->activeSelf()) << shown;
  EXPECT_TRUE(Child(holder->transform()->Find("WaffleCone")->gameObject(), 0)->activeSelf());
  EXPECT_FALSE(holder->transform()->Find("ToffeePopcorn")->gameObject()->activeSelf());

  GameObject* fridge = ice.storageSlot[0];
  fridge->SetActive(true);
  ProductManager& stored = *ice.storageItems[0];
  PlateComposition::SetPlateItemsForIcecreamStreet(stored, 0, 1, holder);
  EXPECT_EQ(stored.ingredientIDs, (std::vector<int>{66, 67, 71}));
  EXPECT_EQ(stored.productID, Products::LSp);
  for (const char* shown : {"WaffleCone", "IceCream", "SourPatch"})
    EXPECT_TRUE(stored.item->transform()->Find(shown)->gameObject()->activeSelf()) << shown;
}

// An ice cream's callout carries its recipe's layers, each with its
// ingredient, so the order builder paints them at the bought levels; a
// smoothie's or the cake pop's is one picture.
TEST_F(IcecreamSceneTest, TheCalloutTemplatesCarryTheirRecipesLayers) {
  BuildIcecream({.withScreenHost = false});
  for (GameObject* item : ice.itemTemplates) {
    const int id = item->GetComponent<ProductDetails>()->ID;
    const auto recipe = DishTemplates::IngredientsOf(id);
    std::vector<int> layers;
    for (int i = 0; i < item->transform()->childCount(); ++i) layers.push_back(IdOf(Child(item, i)));
    EXPECT_EQ(layers, std::vector<int>(recipe.begin(), recipe.end())) << id;
    if (recipe.empty()) {
      EXPECT_NE(item->GetComponent<engine::SpriteRenderer>(), nullptr) << id;
    }
  }
}

TEST_F(IcecreamSceneTest, ATouchOnEveryStationFindsThatStation) {
  BuildIcecream({.withScreenHost = false});
  const icecreamstreet::IcecreamStreet& s = ice;
  std::vector<GameObject*> shown = {s.candyFlossMaker->gameObject(), s.dustbin, s.refillSpecialItem,
                                    s.specialItem2->gameObject()};
  for (Transform* slot : s.slab) shown.push_back(slot->gameObject());
  for (GameObject* nozzle : s.nozzles) shown.push_back(nozzle);
  for (GameObject* slot : s.storageSlot) shown.push_back(slot);
  for (GameObject* cone : s.candyFlossCone) {
    cone->SetActive(true);
    shown.push_back(Child(cone, 0));
  }
  for (const auto* pickers : {&s.sourPatch, &s.toffeePopcorn, &s.waferCigar, &s.crystalizedFlower, &s.chocotaleCandy})
    shown.push_back((*pickers)[0]);
  for (Transform* dispenser : s.smothitransform) shown.push_back(dispenser->gameObject());
  for (GameObject* go : shown) {
    go->SetActive(true);
    if (auto* collider = go->GetComponent<engine::BoxCollider>()) collider->set_enabled(true);
  }
  for (Transform* slot : s.slab) slot->gameObject()->SetActive(true);
  ExpectTouchesFind(shown);
  // A ready glass lies in front of its dispenser: a touch takes the glass.
  std::vector<GameObject*> glasses;
  ShowCups(s.smoothieGlasses, glasses);
  ExpectTouchesFind(glasses);
}

TEST_F(IcecreamSceneTest, TheShippedLayoutFileIsTheBuiltInTable) {
  ExpectShippedIsBuiltIn<icecreamstreet::IcecreamStreetLayout>("ice cream");
}

TEST_F(IcecreamSceneTest, AMissingLayoutStillBuildsTheWholeStreet) {
  engine::LogCapture log;
  BuildIcecream({.layoutResource = "Scenes/NoSuchIcecreamLayout", .withScreenHost = false});
  EXPECT_EQ(ice.layout.refused(), std::vector<std::string>{"*"});
  EXPECT_EQ(ice.slab.size(), 4u);
  EXPECT_EQ(ice.storageSlot.size(), 4u);
  EXPECT_EQ(ice.candyFlossCone.size(), 3u);
  EXPECT_GE(log.Count(engine::LogType::Warning), 1u);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(IcecreamSceneTest, City10IsRegisteredWithItsHostAndScreens) {
  EXPECT_FALSE(engine::SceneManager::HasScene(icecreamstreet::kSceneName));
  icecreamstreet::RegisterIcecreamStreetScene();
  ASSERT_TRUE(engine::SceneManager::HasScene("City10"));
  engine::LogCapture log;
  Global::cityID = icecreamstreet::kStreet;
  Global::isGamePlayState = true;
  engine::SceneManager::LoadScene("City10");
  Step(2, kFrame);
  ASSERT_NE(MenuSystem::instance(), nullptr);
  EXPECT_NE(MenuSystem::instance()->gameObject()->GetComponent<LevelResultState>(), nullptr);
  EXPECT_NE(MenuSystem::instance()->gameObject()->GetComponent<PauseMenuState>(), nullptr);
  EXPECT_NE(MenuSystem::instance()->gameObject()->GetComponent<SettingScript>(), nullptr);
  EXPECT_NE(IcecreamKitchenManager::instance(), nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(IcecreamSceneTest, TheKitchenAndTheMakerHoldTheScenesLists) {
  engine::LogCapture log;
  BuildIcecream({.withTutorial = false});
  auto* kitchen = ice.kitchenObject->GetComponent<IcecreamKitchenManager>();
  ASSERT_NE(kitchen, nullptr);
  EXPECT_EQ(IcecreamKitchenManager::instance(), kitchen);
  IceCreamMaker* maker = ice.maker;
  ASSERT_NE(maker, nullptr);
  EXPECT_EQ(IceCreamMaker::instance(), maker);
  CheckCounts({{"slab", maker->slab.size(), 4},
               {"icecreamWaffleCone", maker->icecreamWaffleCone.size(), 4},
               {"greenIndicator", maker->greenIndicator.size(), 4},
               {"icecreamMakerparticle", maker->icecreamMakerparticle.size(), 4},
               {"meltParticle", maker->meltParticle.size(), 4},
               {"iccreammakerOn", maker->iccreammakerOn.size(), 4},
               {"iccreammakerOff", maker->iccreammakerOff.size(), 4},
               {"sourPatchChunk", kitchen->sourPatchChunk.size(), 4},
               {"toffeePopcornChunk", kitchen->toffeePopcornChunk.size(), 4},
               {"waferCigarChunk", kitchen->waferCigarChunk.size(), 4},
               {"crystalizedFlowerChunk", kitchen->crystalizedFlowerChunk.size(), 4},
               {"chocotaleCandyChunk", kitchen->chocotaleCandyChunk.size(), 4},
               {"storageSlot", kitchen->storageSlot.size(), 4},
               {"smothitransform", kitchen->smothitransform.size(), 3},
               {"candyFlossConeSprite", kitchen->candyFlossConeSprite.size(), 4},
               {"overflowIcecreamSprites", kitchen->overflowIcecreamSprites.size(), 4},
               {"cakepopDeliverySprite", kitchen->cakepopDeliverySprite.size(), 4},
               {"smoothiDispneser", kitchen->smoothiDispneser.size(), 12},
               {"deliveryItemOrignalScale", kitchen->deliveryItemOrignalScale.size(), 3},
               {"scaleCustomers", kitchen->scaleCustomers.size(), 9}});
  EXPECT_EQ(maker->slab[0].get(), ice.slab[0]);
  EXPECT_EQ(maker->icecreamWaffleCone[3].get(), ice.icecreamWaffleCone[3]);
  EXPECT_EQ(kitchen->icecreaMaker.get(), ice.icecreaMaker);
  EXPECT_GT(kitchen->icecreamPouringParticle_WithIcecream, 0.0f);
  EXPECT_GT(kitchen->icecreamPouringParticle_WithoutIcecream, 0.0f);
  EXPECT_EQ(kitchen->sourPatchChunk[2].obj[1].get(), ice.sourPatch[2]);
  EXPECT_EQ(kitchen->StorageLock.get(), ice.StorageLock);
  EXPECT_EQ(kitchen->storageUnlock.get(), ice.storageUnlock);
  EXPECT_EQ(kitchen->refillSpecialItem.get(), ice.refillSpecialItem);
  EXPECT_EQ(kitchen->dustbin.get(), ice.dustbin);
  EXPECT_EQ(kitchen->resultScreenObject.get(), ice.resultScreen);
  EXPECT_EQ(kitchen->flossOnConeSprite, ice.flossOnConeSprite);
  Step(2, kFrame);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(IcecreamSceneTest, TheHostTakesTheKitchensRefillButtonAndFloor) {
  engine::LogCapture log;
  BuildIcecream({.withTutorial = false});
  ExpectHostTakesTheKitchensRefillButtonAndFloor(ice);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// The level's HUD buttons take the touches on them before the kitchen does:
// a station under one of them could never be used.
TEST_F(IcecreamSceneTest, NoStationOfPlayLiesUnderTheLevelsHudButtons) {
  BuildIcecream();
  Step(2, kFrame);
  EXPECT_EQ(hudbuttons::StationsUnderHudButtons(ice, ice.layout, icecreamstreet::IcecreamStreetLayout::PlayStations()),
            std::vector<std::string>{});
}

TEST_F(IcecreamSceneTest, AScreenshotOfTheIceCreamKitchen) {
  engine::LogCapture log;
  BuildIcecream({.withTutorial = false});
  Step(4, kFrame);
  std::vector<engine::Vector3> at;
  for (int k = 0; k < 2; ++k) at.push_back(ice.slab[k]->position());
  for (const char* station : {"candyFlossMaker", "fridge", "dustBin"}) at.push_back(BelowLabel(ice.layout, station));
  ExpectStationsOnTheShot(Shoot("icecream_street_kitchen"), at);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

}  // namespace
}  // namespace bundledstreettest
