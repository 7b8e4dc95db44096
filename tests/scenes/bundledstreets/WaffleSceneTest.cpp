// The waffle street as its kitchen, waffle maker and plate composer will find
// it: every list the kitchen indexes has the length its largest capacity and
// level 3 need, under the names the kitchen compares; the hierarchy it walks
// is there and dishes dressed on the scene's own slab, plates and dome plates
// come out whole; every object a touch can hit takes the row of the touch-down
// meant for it and a touch on it finds it; the shipped layout data is the
// built-in table and a missing file still builds the street; "City9" is
// registered with its host and screens and the kitchen takes the scene's
// lists; and a headless screenshot of the kitchen.

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "BundledStreetChecks.h"
#include "BundledStreetTestSupport.h"
#include "app/pause/PauseMenuState.h"
#include "app/settings/SettingScript.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "gameplay/appliances/makers/WaffleMaker.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/orders/CalloutBlocks.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/helpers/KitchenHelpers.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/waffle/WaffleKitchenManager.h"
#include "progression/results/LevelResultState.h"
#include "scenes/wafflestreet/WaffleStreet.h"
#include "support/HudButtons.h"

namespace bundledstreettest {
namespace {

using engine::Transform;

class WaffleSceneTest : public BundledStreetTest {
 protected:
  void BuildWaffle(wafflestreet::Options options = {}) {
    Global::cityID = wafflestreet::kStreet;
    Global::isGamePlayState = true;
    waffle = wafflestreet::BuildWaffleStreet(options);
  }

  void ResetStatics() override {
    BundledStreetTest::ResetStatics();
    WaffleKitchenManager::ResetForTests();
    WaffleMaker::ResetForTests();
  }

  wafflestreet::WaffleStreet waffle;
};

// "<prefix><one digit>": the level-suffixed names the touch-down compares whole.
bool IsLevelled(const std::string& name, const char* prefix) {
  const std::string p = prefix;
  return name.size() == p.size() + 1 && name.compare(0, p.size(), p) == 0 && std::isdigit(name.back());
}

// The touch-down's first row a name takes, in the kitchen's order (the maker
// and the coins before the table; a plate's name goes to no other row).
std::string TouchRowOf(const std::string& n) {
  if (n == "WaffleMaker") return "maker";
  if (n == "Coin_Gold") return "coin";
  if (Has(n, "Plate") && !Has(n, "PlateChunk")) return "plate";
  if (Has(n, "Slab")) return "slab";
  if (IsLevelled(n, "PlateChunk_")) return "plate stack";
  for (const char* syrup : {"ChocolateSyrup_", "StrawberrySyrup_", "MapleSyrup_", "BlueberrySyrup_"})
    if (IsLevelled(n, syrup)) return "syrup";
  for (const char* topping : {"StrawBerry_", "Banana_", "Blackberry_"})
    if (IsLevelled(n, topping)) return "topping";
  if (IsLevelled(n, "VanilaMilkShake_") || IsLevelled(n, "ChocolateMilkShake_")) return "milkshake";
  if (IsLevelled(n, "IceCream_")) return "ice cream";
  if (Has(n, "Storage")) return "dome plate";
  if (Has(n, "DustBin")) return "dust bin";
  if (n == "Main Beverage") return "hot chocolate";
  if (Has(n, "Waffle_")) return "waffle";
  if (Has(n, "Customer")) return "customer";
  if (n == "SpecialItem Parent") return "cupcakes";
  return "none";
}

TEST_F(WaffleSceneTest, ListsHaveTheirRangesUnderTheNamesTheKitchenCompares) {
  engine::LogCapture log;
  BuildWaffle({.withScreenHost = false});
  const wafflestreet::WaffleStreet& s = waffle;
  CheckRows({
      // Plate places and dome plates: up to 4 each; dispensers 3; the
      // maker's stack 3 slots.
      {"slab", Objects(s.slab), 4, Indexed("Plate", 1)},
      {"slabLock", s.slabLock, 4, Fixed("Lock")},
      {"StorageItems", s.StorageItems, 4, Indexed("Storage", 1)},
      {"storageContainerBase", s.storageContainerBase, 4, Indexed("DomeBase", 1)},
      {"storageContainerTop", s.storageContainerTop, 4, Indexed("DomeLid", 1)},
      {"StorageLock", s.StorageLock, 4, Indexed("DomeLock", 1)},
      {"StorageCookedingridients", s.StorageCookedingridients, 4, Fixed("Cooked Ingredients")},
      {"waffleStack", s.waffleStack, 4, Indexed("Waffle_")},
      {"strawberry", s.strawberry, 4, Levelled("StrawBerry_")},
      {"banana", s.banana, 4, Levelled("Banana_")},
      {"blackberry", s.blackberry, 4, Levelled("Blackberry_")},
      {"chocolateSyrup", s.chocolateSyrup, 4, Levelled("ChocolateSyrup_")},
      {"strawberrySyrup", s.strawberrySyrup, 4, Levelled("StrawberrySyrup_")},
      {"mappleSyrup", s.mappleSyrup, 4, Levelled("MapleSyrup_")},
      {"blueberrySyrup", s.blueberrySyrup, 4, Levelled("BlueberrySyrup_")},
      {"chocolateSyrupPickerOn_Syrup", s.chocolateSyrupPickerOn_Syrup, 4, Levelled("ChocolateSyrupPicker_")},
      {"strawberrySyrupPickerOn_Syrup", s.strawberrySyrupPickerOn_Syrup, 4, Levelled("StrawberrySyrupPicker_")},
      {"mappleSyrupPickerOn_Syrup", s.mappleSyrupPickerOn_Syrup, 4, Levelled("MapleSyrupPicker_")},
      {"blueberrySyrupPickerOn_Syrup", s.blueberrySyrupPickerOn_Syrup, 4, Levelled("BlueberrySyrupPicker_")},
      {"icecream", s.icecream, 4, Levelled("IceCream_")},
      {"icecreamPickerOn_icecream", s.icecreamPickerOn_icecream, 4, Levelled("IceCreamScoop_")},
      {"vanilaMilkShake", s.vanilaMilkShake, 4, Levelled("VanilaMilkShake_")},
      {"chocolateMilkShake", s.chocolateMilkShake, 4, Levelled("ChocolateMilkShake_")},
      {"cupcakePieces", s.cupcakePieces, 8, Fixed("SpecialItem2")},
      {"customers", s.customers, 9, Indexed("Customer", 1)},
      {"coins", s.coins, 4, Fixed("Coin_Gold")},
      {"places", Objects(s.places), 4, Indexed("C", 1)},
  });
  EXPECT_EQ(s.redVelvetCups.size(), 3u);
  // Each level's source shows with its level's pieces, once, and with no
  // other level's; every piece waits hidden for the kitchen.
  struct Source {
    const char* name;
    const std::vector<GameObject*>* sources;
    const wafflestreet::LevelObjects* chunks;
  };
  for (const Source& source :
       {Source{"strawberry", &s.strawberry, &s.strawberryChunk}, Source{"banana", &s.banana, &s.bananaChunk},
        Source{"blackberry", &s.blackberry, &s.blackberryChunk},
        Source{"chocolateSyrup", &s.chocolateSyrup, &s.chocolateSyrupChunk},
        Source{"strawberrySyrup", &s.strawberrySyrup, &s.strawberrySyrupChunk},
        Source{"mappleSyrup", &s.mappleSyrup, &s.mappleSyrupChunk},
        Source{"blueberrySyrup", &s.blueberrySyrup, &s.blueberrySyrupChunk},
        Source{"icecream", &s.icecream, &s.icecreamChunk},
        Source{"vanilaMilkShake", &s.vanilaMilkShake, &s.vanilaMilkShakeChunk},
        Source{"chocolateMilkShake", &s.chocolateMilkShake, &s.cholateMilkShakeChunk}}) {
    ASSERT_EQ(source.chunks->size(), 4u) << source.name;
    for (size_t l = 0; l < 4; ++l) {
      const auto& level = (*source.chunks)[l];
      for (GameObject* piece : level) EXPECT_FALSE(piece->activeSelf()) << source.name << " " << piece->name();
      for (size_t other = 0; other < 4; ++other)
        EXPECT_EQ(std::count(level.begin(), level.end(), (*source.sources)[other]), l == other ? 1 : 0)
            << source.name << " " << l << " " << other;
    }
  }
  ASSERT_EQ(s.plateChunk.size(), 4u);
  for (size_t l = 0; l < 4; ++l) EXPECT_EQ(s.plateChunk[l].at(0)->name(), "PlateChunk_" + std::to_string(l));
  for (const wafflestreet::Sprites* table : {&s.plateSprites,
                                             &s.redVelvetChocolateDeliverySprite,
                                             &s.vanilaDeliverySprite,
                                             &s.chocolateDeliverySprite,
                                             &s.cupCakeDeliverySprite,
                                             &s.strawberrySprite,
                                             &s.bananaSprite,
                                             &s.blackberrySprite,
                                             &s.strawberryOverPlateSprite,
                                             &s.bananaOverPlateSprite,
                                             &s.blackberryOverPlateSprite,
                                             &s.icecreamSprite,
                                             &s.chocolateSyrupSpriteOnWaffle,
                                             &s.chocolateSyrupSpriteOniceceam,
                                             &s.chocolateSyrupPickerSprite,
                                             &s.strawberrySyrupSpriteOnWaffle,
                                             &s.strawberrySyrupSpriteOnIcecream,
                                             &s.strawberrySyrupPickerSprite,
                                             &s.mappleSyrupSpriteOnWaffle,
                                             &s.mappleSyrupSpriteOnIcecream,
                                             &s.mappleSyrupPickerSprite,
                                             &s.blueberrySyrupSpriteOnWaffle,
                                             &s.blueberrySyrupSpriteOnIcecream,
                                             &s.blueberrySyrupPickerSprite,
                                             &s.storageBaseSprite,
                                             &s.storageTopSprite,
                                             &s.waffleOpenSprite,
                                             &s.waffleCloseSprite,
                                             &s.waffleBaseSprite,
                                             &s.wafflesOverSlabSprite,
                                             &s.wafflesOverM_PlateSprite}) {
    ASSERT_EQ(table->size(), 4u);
    for (const engine::SpritePtr& sprite : *table) EXPECT_NE(sprite, nullptr);
  }
  EXPECT_NE(s.wafflecupcakeShadow, nullptr);
  EXPECT_NE(s.wafflegalassShade, nullptr);
  // The shakes are products of the street; the toppings, bottles and tub
  // carry their ingredients.
  for (GameObject* glass : s.vanilaMilkShake) EXPECT_EQ(glass->GetComponent<ProductDetails>()->ID, 369);
  for (GameObject* glass : s.chocolateMilkShake) EXPECT_EQ(glass->GetComponent<ProductDetails>()->ID, 370);
  struct Carried {
    const std::vector<GameObject*>* sources;
    int id;
  };
  for (const Carried& c : {Carried{&s.chocolateSyrup, 58}, Carried{&s.banana, 59}, Carried{&s.strawberry, 60},
                           Carried{&s.blackberry, 61}, Carried{&s.strawberrySyrup, 62}, Carried{&s.mappleSyrup, 63},
                           Carried{&s.icecream, 64}, Carried{&s.blueberrySyrup, 65}, Carried{&s.waffleStack, 57}})
    for (GameObject* go : *c.sources) EXPECT_EQ(IdOf(go), c.id) << go->name();
  EXPECT_EQ(s.kitchenObject->name(), "WaffleKitchenManager");
  EXPECT_EQ(s.specialItem2->gameObject()->name(), "SpecialItem Parent");
  EXPECT_EQ(s.refillSpecialItem->name(), "CupCakeRefillButton");
  EXPECT_EQ(s.deliveryItemOrignalScale.size(), 5u);
  ExpectTemplatesOfStreet(s, wafflestreet::kStreet);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(WaffleSceneTest, TheHierarchyTheKitchenAndTheMakerWalkIsThere) {
  BuildWaffle({.withScreenHost = false});
  const wafflestreet::WaffleStreet& s = waffle;
  const std::vector<std::pair<std::string, int>> stack = {{"W", 57},  {"I", 64},  {"Chs", 58},
                                                          {"Ss", 62}, {"Ms", 63}, {"Bs", 65}};
  std::vector<std::pair<std::string, int>> plated = stack;
  plated.insert(plated.end(), {{"Str", 60}, {"B", 59}, {"Bb", 61}});
  // Every syrup layer has the syrup over the ice cream as its child 0; no
  // other layer has a child (the kitchen takes the first layer with one for
  // the syrup).
  const auto expectSyrupsOnly = [](GameObject* dish) {
    for (int i = 0; i < dish->transform()->childCount(); ++i) {
      GameObject* layer = Child(dish, i);
      EXPECT_EQ(layer->transform()->childCount() > 0, WaffleKitchenManager::IsSyrup(IdOf(layer)))
          << dish->name() << " " << layer->name();
      EXPECT_FALSE(layer->activeSelf()) << dish->name() << " " << layer->name();
    }
  };
  for (int i = 0; i < 4; ++i) {
    GameObject* plate = s.slab[i]->gameObject();
    ASSERT_NE(plate->GetComponent<PlateDetails>(), nullptr);
    EXPECT_EQ(plate->GetComponent<PlateDetails>()->ID, i);
    GameObject* item = Child(plate, 0);
    EXPECT_EQ(item->name(), "Item");
    EXPECT_EQ(item->GetComponent<ProductManager>(), s.plateItems[i]);
    EXPECT_EQ(IngredientChildren(item), plated);
    expectSyrupsOnly(item);
    EXPECT_EQ(Child(plate, 1), s.slabLock[i]);
  }
  // The slab: every child is a layer (its dressing walks them all), and its
  // dish record holds them.
  EXPECT_EQ(IngredientChildren(s.WaffleSlab), stack);
  EXPECT_EQ(s.WaffleSlab->transform()->childCount(), static_cast<int>(stack.size()));
  EXPECT_EQ(s.waffleSlabDish->item.get(), s.WaffleSlab);
  expectSyrupsOnly(s.WaffleSlab);
  // A dome plate: its holder's child 0 is the stored dish, its own record;
  // the lid stands shut on its base at the kitchen's closed height.
  for (int i = 0; i < 4; ++i) {
    GameObject* holder = s.StorageItems[i];
    EXPECT_EQ(holder->GetComponent<StorageDetails>()->ID, i);
    EXPECT_NE(holder->GetComponent<engine::BoxCollider>(), nullptr);
    GameObject* stored = Child(holder, 0);
    EXPECT_EQ(stored, s.StorageCookedingridients[i]);
    EXPECT_EQ(stored->GetComponent<ProductManager>()->item.get(), stored);
    EXPECT_EQ(IngredientChildren(stored), stack);
    EXPECT_FALSE(stored->activeSelf());
    EXPECT_FALSE(holder->activeSelf()) << "shown by the kitchen for the bought capacity";
    EXPECT_TRUE(s.StorageLock[i]->activeSelf());
    EXPECT_EQ(Parent(s.storageContainerTop[i]), s.storageContainerBase[i]);
    EXPECT_FLOAT_EQ(s.storageContainerTop[i]->transform()->localPosition().y, s.storageContainerTopYPos);
  }
  // The maker: its slots, lamps and their places by level, its effects; a
  // slot waits hidden with its touch area off.
  WaffleMaker* maker = s.waffleMaker;
  ASSERT_NE(maker, nullptr);
  EXPECT_EQ(maker->gameObject()->name(), "WaffleMaker");
  ASSERT_EQ(maker->waffleStack.size(), 4u) << "the largest batch";
  for (int i = 0; i < 4; ++i) {
    GameObject* slot = maker->waffleStack[static_cast<size_t>(i)].get();
    EXPECT_EQ(slot, s.waffleStack[static_cast<size_t>(i)]);
    EXPECT_FALSE(slot->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_FALSE(slot->activeSelf());
  }
  EXPECT_EQ(maker->waffleLightPos.size(), 4u);
  for (const AppetizerApplianceLightPos& place : maker->waffleLightPos) {
    EXPECT_NE(place.redLight.get(), nullptr);
    EXPECT_NE(place.greenLight.get(), nullptr);
  }
  for (const void* part :
       {static_cast<const void*>(maker->wafflemachineBase.get()),
        static_cast<const void*>(maker->wafflemachineOpenClose.get()),
        static_cast<const void*>(maker->fryerParticle.get()), static_cast<const void*>(maker->readyParticle.get()),
        static_cast<const void*>(maker->waffleRedLight.get()), static_cast<const void*>(maker->waffleGreenLight.get())})
    EXPECT_NE(part, nullptr);
  EXPECT_EQ(maker->waffleBaseSprite, s.waffleBaseSprite);
  ExpectDispensersWalkable(s.redVelvetCups, s.beverages);
  for (GameObject* cup : s.redVelvetCups) EXPECT_GE(Parent(cup)->transform()->childCount(), 3);
  // The cupcake tray's children are its pieces only: a touch takes the piece
  // its child count and the stock point at.
  EXPECT_EQ(s.specialItem2->gameObject()->transform()->childCount(), 8);
  EXPECT_EQ(ChildNames(s.dustbin), (std::vector<std::string>{"open", "close"}));
}

// The touch-down and the release sort what they hit by name: an object that
// read as another station would be handled as that one (a dome lid read as a
// dome plate, a board as the slab), so every collider must take its own row.
TEST_F(WaffleSceneTest, EveryTouchableObjectTakesTheRowOfItsStation) {
  BuildWaffle({.withScreenHost = false});
  const wafflestreet::WaffleStreet& s = waffle;
  std::map<const GameObject*, std::string> meant;
  const auto all = [&](const std::vector<GameObject*>& list, const char* row) {
    for (GameObject* go : list) meant[go] = row;
  };
  all(Objects(s.slab), "plate");
  all({s.WaffleSlab}, "slab");
  for (const auto& level : s.plateChunk) all(level, "plate stack");
  for (const auto* bottles : {&s.chocolateSyrup, &s.strawberrySyrup, &s.mappleSyrup, &s.blueberrySyrup})
    all(*bottles, "syrup");
  for (const auto* toppings : {&s.strawberry, &s.banana, &s.blackberry}) all(*toppings, "topping");
  all(s.vanilaMilkShake, "milkshake");
  all(s.chocolateMilkShake, "milkshake");
  all(s.icecream, "ice cream");
  all(s.StorageItems, "dome plate");
  all({s.dustbin}, "dust bin");
  all(s.waffleStack, "waffle");
  all(s.customers, "customer");
  all({s.specialItem2->gameObject()}, "cupcakes");
  all({s.waffleMaker->gameObject()}, "maker");
  all(s.coins, "coin");
  size_t checked = 0;
  for (engine::BoxCollider* collider : engine::FindObjectsOfType<engine::BoxCollider>(true)) {
    const GameObject* go = collider->gameObject();
    const auto found = meant.find(go);
    const std::string want = found == meant.end() ? "none" : found->second;
    EXPECT_EQ(TouchRowOf(go->name()), want) << go->name();
    if (found != meant.end()) ++checked;
  }
  // Every station named above has its touch area.
  EXPECT_EQ(checked, meant.size());
  // A dispenser's cup is the hot chocolate's row once it is ready.
  EXPECT_EQ(TouchRowOf("Main Beverage"), "hot chocolate");
}

TEST_F(WaffleSceneTest, DishesDressedOnTheScenesObjectsAreTheDishesOfTheirLayers) {
  BuildWaffle({.withScreenHost = false});
  // A waffle and chocolate syrup on the slab.
  ProductManager& slab = *waffle.waffleSlabDish;
  PlateComposition::SetPlateItemsForWaffle(slab, Ingredients::Ingredient_Waffle, 1, nullptr);
  PlateComposition::SetPlateItemsForWaffle(slab, Ingredients::Ingredient_ChocolateSyrup, 1, nullptr);
  EXPECT_EQ(slab.ingredientIDs, (std::vector<int>{57, 58}));
  for (const char* layer : {"W", "Chs"})
    EXPECT_TRUE(waffle.WaffleSlab->transform()->Find(layer)->gameObject()->activeSelf()) << layer;
  EXPECT_FALSE(waffle.WaffleSlab->transform()->Find("I")->gameObject()->activeSelf());

  // The slab dish lifted as the kitchen lifts it, then laid on a plate and
  // under a dome plate: each shows the same layers by name.
  GameObject* lifted = engine::Instantiate(waffle.WaffleSlab);
  lifted->set_name("Slab(Clone)");
  ProductManager& plate = *waffle.plateItems[0];
  plate.canPutIngredients = true;
  PlateComposition::SetPlateItemsForWaffle(plate, -1, 0, lifted);
  EXPECT_EQ(plate.productID, Products::WChs);
  // A banana on the plate dish makes the next dish of the group.
  PlateComposition::SetPlateItemsForWaffle(plate, Ingredients::Ingredient_Banana, 0, waffle.banana[0]);
  EXPECT_EQ(plate.productID, Products::WChsB);
  for (const char* layer : {"W", "Chs", "B"})
    EXPECT_TRUE(plate.item->transform()->Find(layer)->gameObject()->activeSelf()) << layer;

  GameObject* stored = waffle.StorageCookedingridients[0];
  ProductManager& dome = *stored->GetComponent<ProductManager>();
  PlateComposition::SetPlateItemsForWaffle(dome, -1, 2, lifted);
  EXPECT_EQ(dome.ingredientIDs, (std::vector<int>{57, 58}));
  for (const char* layer : {"W", "Chs"})
    EXPECT_TRUE(stored->transform()->Find(layer)->gameObject()->activeSelf()) << layer;
}

// A dish's order callout, painted as an order paints it, piles its layers as
// a plate in the kitchen does: the waffle, the ice cream over it, the syrup
// over both and the fruit on top, each drawn. Piled in id order the ice
// cream came over the syrups and fruit, so every ice-cream dish showed the
// same white scoop and a customer's order could not be read.
TEST_F(WaffleSceneTest, EveryDishsCalloutShowsItsLayersInTheKitchensPile) {
  BuildWaffle({.withScreenHost = false});
  ASSERT_NE(waffle.customerHandler, nullptr);
  // The pile's tier of each ingredient: waffle, ice cream, syrups, fruit.
  const std::map<int, int> tier = {
      {Ingredients::Ingredient_Waffle, 0},         {Ingredients::Ingredient_Icecream, 1},
      {Ingredients::Ingredient_ChocolateSyrup, 2}, {Ingredients::Ingredient_Strawberry_Syrup, 2},
      {Ingredients::Ingredient_Maple_Syrup, 2},    {Ingredients::Ingredient_Blueberry_Syrup, 2},
      {Ingredients::Ingredient_Strawberry, 3},     {Ingredients::Ingredient_Banana, 3},
      {Ingredients::Ingredient_Blackberries, 3}};
  int dishes = 0, withIcecream = 0;
  std::vector<std::string> faults;
  for (const auto& original : waffle.customerHandler->item) {
    auto* product = original ? original->GetComponent<ProductDetails>() : nullptr;
    if (!product || product->ingredientsContains.empty()) continue;
    // A dish no order of the street calls out has no block.
    const std::optional<callouts::Block> block = callouts::BlockFor(product->ID, *waffle.customerHandler);
    if (!block) continue;
    GameObject* clone = engine::Instantiate(original.get());
    clone->SetActive(true);
    if (block->paint) block->paint(*clone->transform());
    const std::string dish = std::to_string(product->ID) + " " + original->name();
    ++dishes;
    // (tier, drawing order) of each drawn layer.
    std::vector<std::pair<int, int>> pile;
    for (Transform* t : clone->GetComponentsInChildren<Transform>(true)) {
      auto* part = t == clone->transform() ? nullptr : t->gameObject()->GetComponent<IngredientDetails>();
      if (!part) continue;
      auto* drawn = t->gameObject()->GetComponent<engine::SpriteRenderer>();
      if (!drawn || !drawn->sprite()) {
        faults.push_back(dish + ": layer " + std::to_string(part->ID) + " drawn as nothing");
        continue;
      }
      ASSERT_TRUE(tier.count(part->ID)) << dish << " " << part->ID;
      pile.emplace_back(tier.at(part->ID), drawn->sortingOrder());
      if (part->ID == Ingredients::Ingredient_Icecream) ++withIcecream;
    }
    EXPECT_EQ(pile.size(), product->ingredientsContains.size()) << dish;
    for (const auto& [lowTier, lowOrder] : pile)
      for (const auto& [highTier, highOrder] : pile)
        if (lowTier < highTier && lowOrder >= highOrder)
          faults.push_back(dish + ": tier " + std::to_string(highTier) + " under tier " + std::to_string(lowTier));
    engine::Destroy(clone);
  }
  EXPECT_GT(dishes, 0);
  EXPECT_GT(withIcecream, 0);
  EXPECT_EQ(faults, std::vector<std::string>{});
}

TEST_F(WaffleSceneTest, ATouchOnEveryStationFindsThatStation) {
  BuildWaffle({.withScreenHost = false});
  const wafflestreet::WaffleStreet& s = waffle;
  std::vector<GameObject*> shown = {s.WaffleSlab,
                                    s.dustbin,
                                    s.refillSpecialItem,
                                    s.strawberry[0],
                                    s.banana[1],
                                    s.blackberry[2],
                                    s.chocolateSyrup[3],
                                    s.mappleSyrup[0],
                                    s.strawberrySyrup[1],
                                    s.blueberrySyrup[2],
                                    s.icecream[0],
                                    s.vanilaMilkShake[0],
                                    s.chocolateMilkShake[3],
                                    s.plateChunk[1][0],
                                    s.waffleMaker->gameObject()};
  // The ladles and the scoop stand over their sources: a touch still finds the source.
  for (const auto* over :
       {&s.chocolateSyrupPickerOn_Syrup, &s.mappleSyrupPickerOn_Syrup, &s.strawberrySyrupPickerOn_Syrup,
        &s.blueberrySyrupPickerOn_Syrup, &s.icecreamPickerOn_icecream})
    for (GameObject* go : *over) go->SetActive(true);
  for (size_t i = 0; i < s.StorageItems.size(); ++i) {
    s.storageContainerBase[i]->SetActive(true);
    shown.push_back(s.StorageItems[i]);
  }
  shown.push_back(s.specialItem2->gameObject());
  ShowCups(s.redVelvetCups, shown);
  for (Transform* plate : s.slab) shown.push_back(plate->gameObject());
  for (GameObject* go : shown) go->SetActive(true);
  Step(1, kFrame);
  s.refillSpecialItem->SetActive(true);
  // The maker's top waffle of a full stack (the maker empties its stack on
  // its first frame).
  for (GameObject* slot : s.waffleStack) slot->SetActive(true);
  s.waffleStack[2]->GetComponent<engine::BoxCollider>()->set_enabled(true);
  shown.push_back(s.waffleStack[2]);
  ExpectTouchesFind(shown);
}

TEST_F(WaffleSceneTest, TheShippedLayoutFileIsTheBuiltInTableAndAMissingOneStillBuilds) {
  ExpectShippedIsBuiltIn<wafflestreet::WaffleStreetLayout>("waffle");
  engine::LogCapture log;
  BuildWaffle({.layoutResource = "Scenes/NoSuchWaffleLayout", .withScreenHost = false});
  EXPECT_EQ(waffle.layout.refused(), std::vector<std::string>{"*"});
  EXPECT_EQ(waffle.slab.size(), 4u);
  EXPECT_EQ(waffle.StorageItems.size(), 4u);
  EXPECT_EQ(waffle.waffleStack.size(), 4u);
  EXPECT_GE(log.Count(engine::LogType::Warning), 1u);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(WaffleSceneTest, City9IsRegisteredWithItsHostAndScreens) {
  EXPECT_FALSE(engine::SceneManager::HasScene(wafflestreet::kSceneName));
  wafflestreet::RegisterWaffleStreetScene();
  ExpectLoadsWithItsScreens("City9", wafflestreet::kStreet);
  EXPECT_NE(WaffleKitchenManager::instance(), nullptr);
  EXPECT_NE(WaffleMaker::instance(), nullptr);
}

TEST_F(WaffleSceneTest, TheWaffleKitchenIsOnItsObjectWithTheScenesLists) {
  engine::LogCapture log;
  BuildWaffle({.withTutorial = false});
  auto* kitchen = waffle.kitchenObject->GetComponent<WaffleKitchenManager>();
  ASSERT_NE(kitchen, nullptr);
  EXPECT_EQ(WaffleKitchenManager::instance(), kitchen);
  // The level screen's refill button is the kitchen's, so a touch on it reaches the kitchen.
  EXPECT_EQ(waffle.inGameState->refillSpecialItem2.get(), waffle.refillSpecialItem);
  EXPECT_EQ(waffle.inGameState->KitchenImage.get(), waffle.kitchenFloor);
  CheckCounts({{"slab", kitchen->slab.size(), 4},
               {"slabLock", kitchen->slabLock.size(), 4},
               {"plateChunk", kitchen->plateChunk.size(), 4},
               {"StorageItems", kitchen->StorageItems.size(), 4},
               {"storageContainerTop", kitchen->storageContainerTop.size(), 4},
               {"StorageCookedingridients", kitchen->StorageCookedingridients.size(), 4},
               {"blackberry", kitchen->blackberry.size(), 4},
               {"bananaChunk", kitchen->bananaChunk.size(), 4},
               {"mappleSyrup", kitchen->mappleSyrup.size(), 4},
               {"blueberrySyrupPickerOn_Syrup", kitchen->blueberrySyrupPickerOn_Syrup.size(), 4},
               {"icecreamChunk", kitchen->icecreamChunk.size(), 4},
               {"icecreamPickerOn_icecream", kitchen->icecreamPickerOn_icecream.size(), 4},
               {"cholateMilkShakeChunk", kitchen->cholateMilkShakeChunk.size(), 4},
               {"mappleSyrupSpriteOnIcecream", kitchen->mappleSyrupSpriteOnIcecream.size(), 4},
               {"storageTopSprite", kitchen->storageTopSprite.size(), 4},
               {"deliveryItemOrignalScale", kitchen->deliveryItemOrignalScale.size(), 5},
               {"scaleCustomers", kitchen->scaleCustomers.size(), 9}});
  EXPECT_EQ(kitchen->WaffleSlab.get(), waffle.WaffleSlab);
  EXPECT_EQ(kitchen->refillSpecialItem.get(), waffle.refillSpecialItem);
  EXPECT_EQ(kitchen->dustbin.get(), waffle.dustbin);
  EXPECT_EQ(kitchen->resultScreenObject.get(), waffle.resultScreen);
  EXPECT_EQ(kitchen->targetPosForCollectable.get(), waffle.coinTarget);
  EXPECT_FLOAT_EQ(kitchen->storageContainerTopYPos, waffle.storageContainerTopYPos);
  const auto& level2 = kitchen->strawberrySyrupChunk[2].obj;
  EXPECT_EQ(std::count_if(level2.begin(), level2.end(),
                          [&](const engine::Ref<GameObject>& go) { return go.get() == waffle.strawberrySyrup[2]; }),
            1);
  Step(2, kFrame);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// The level's HUD buttons take the touches on them before the kitchen does:
// a station under one of them could never be used.
TEST_F(WaffleSceneTest, NoStationOfPlayLiesUnderTheLevelsHudButtons) {
  BuildWaffle();
  Step(2, kFrame);
  EXPECT_EQ(
      hudbuttons::StationsUnderHudButtons(waffle, waffle.layout, wafflestreet::WaffleStreetLayout::PlayStations()),
      std::vector<std::string>{});
}

TEST_F(WaffleSceneTest, AScreenshotOfTheWaffleKitchen) {
  engine::LogCapture log;
  BuildWaffle({.withTutorial = false});
  Step(4, kFrame);
  ExpectStationsOnTheShot(
      Shoot("waffle_street_kitchen"),
      ShotPoints(waffle.slab, waffle.layout, {"waffleMaker", "waffleSlab", "cupcakeTray", "dustBin"}));
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

}  // namespace
}  // namespace bundledstreettest
