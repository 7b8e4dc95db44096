// The sandwich and oriental streets as their kitchens, appliances and plate
// composer will find them: every list a kitchen indexes has the length its
// largest capacity and level 3 need, under the names the kitchen compares;
// the hierarchy it walks is there, and a sandwich or a plate dish composed
// on the scene's own plates comes out whole; every touchable station reaches
// the touch router and a touch on it finds it; the shipped layout data is the
// built-in table and a missing or damaged file still builds the street;
// "City5" and "City6" are registered with their host and screens; the art
// comes from the street's bundle when it is loaded; and a headless
// screenshot of each kitchen.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "BundledStreetChecks.h"
#include "BundledStreetTestSupport.h"
#include "contracts/Contract.h"
#include "contracts/kitchens/SandwichKitchen.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Paths.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/oriental/AsianKitchenManager.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/sandwich/SandwichKitchenManager.h"
#include "gameplay/level/sprites/StreetSpriteBinder.h"
#include "scenes/orientalstreet/OrientalStreet.h"
#include "scenes/sandwichstreet/SandwichStreet.h"

namespace bundledstreettest {
namespace {

using engine::Transform;

class SandwichOrientalSceneTest : public BundledStreetTest {};

// ------------------------------------------------------------------ sandwich

// A sandwich's layer slots, top (0) to the bottom slice (7): the kitchen's
// layer orders rise from the bottom slice to the bread.
const std::vector<std::pair<std::string, int>> kSandwichLayers = {{"Bread", 28},   {"Avocado", 30},  {"Ham", 33},
                                                                  {"Tomato", 31},  {"Onion", 34},    {"Cheese", 29},
                                                                  {"Lettuce", 32}, {"DownBread", -1}};

void ExpectSandwichLayers(GameObject* item, const char* where) {
  ASSERT_GE(item->transform()->childCount(), 8) << where;
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(Child(item, k)->name(), kSandwichLayers[k].first) << where << " " << k;
    EXPECT_EQ(IdOf(Child(item, k)), kSandwichLayers[k].second) << where << " " << k;
    EXPECT_FALSE(Child(item, k)->activeSelf()) << where << " " << k;
  }
}

TEST_F(SandwichOrientalSceneTest, SandwichListsHaveTheirRangesUnderTheNamesTheKitchenCompares) {
  engine::LogCapture log;
  BuildSandwich({.withScreenHost = false});
  const sandwichstreet::SandwichStreet& s = sandwich;
  CheckRows({
      // Plates and grill slots: up to 4 each; cola: 3; soup bowls: 3 and one to spare.
      {"slab", Objects(s.slab), 4, Indexed("Plate", 1)},
      {"slabLock", s.slabLock, 4, Fixed("Lock")},
      {"fryingPan", Objects(s.fryingPan), 4, Indexed("Pan_0")},
      {"fryingPanLock", s.fryingPanLock, 4, Indexed("GrillLock")},
      {"bread", s.bread, 4, Levelled("Ingredient_Bread_")},
      {"cheese", s.cheese, 4, Levelled("Ingredient_Cheese_")},
      {"avocado", s.avocado, 4, Levelled("Ingredient_Avocado_")},
      {"tomato", s.tomato, 4, Levelled("Ingredient_Tomato_")},
      {"lettuce", s.lettuce, 4, Levelled("Ingredient_Lettuce_")},
      {"ham", s.ham, 4, Levelled("Ingredient_Ham_")},
      {"onion", s.onion, 4, Levelled("Ingredient_Onion_")},
      {"appetizerRaw", s.appetizerRaw, 4, Fixed("Appetizer_Raw")},
      {"appetizerPlates", s.appetizerPlates, 4, Indexed("SoupBowl")},
      {"soupPieces", s.soupPieces, 4, Indexed("AppetizerPiece")},
      {"colaCups", s.colaCups, 3, Fixed("Cola_Empty_0")},
      {"cookiePieces", s.cookiePieces, 8, Fixed("SpecialItem2")},
      {"customers", s.customers, 9, Indexed("Customer", 1)},
      {"coins", s.coins, 4, Fixed("Coin_Gold")},
      {"places", Objects(s.places), 4, Indexed("C", 1)},
  });
  for (const auto* chunks :
       {&s.breadChunk, &s.cheeseChunk, &s.avocadoChunk, &s.tomatoChunk, &s.lettuceChunk, &s.hamChunk, &s.onionChunk})
    ExpectPiecesByLevel("sandwich tray", *chunks);
  // What every table the grill, the plates and the callouts read holds:
  // four levels, three for the cookies.
  for (const sandwichstreet::LayerArt* art : {&s.breadArt, &s.downBreadArt, &s.cheeseArt, &s.avocadoArt, &s.tomatoArt,
                                              &s.lettuceArt, &s.hamArt, &s.onionArt}) {
    EXPECT_EQ(art->raw.size(), 4u);
    EXPECT_EQ(art->cooked.size(), 4u);
    EXPECT_EQ(art->burnt.size(), 4u);
  }
  EXPECT_EQ(s.grillSprites.size(), 4u);
  EXPECT_EQ(s.colaDeliverySprite.size(), 4u);
  EXPECT_EQ(s.soupDeliverySprite.size(), 4u);
  EXPECT_EQ(s.cookiesDeliverySprite.size(), 3u);
  EXPECT_EQ(s.sandwich_Item_OffsetForX.size(), 8u);
  EXPECT_EQ(s.sandwich_Item_OffsetForY.size(), 8u);
  EXPECT_EQ(s.deliveryItemOrignalScale.size(), 4u);
  ASSERT_NE(s.specialItem2, nullptr);
  EXPECT_EQ(s.specialItem2->gameObject()->name(), "SpecialItem Parent");
  ASSERT_NE(s.refillSpecialItem, nullptr);
  EXPECT_EQ(s.refillSpecialItem->name(), "RefillCookiesButton");
  ASSERT_NE(s.cookiesTray, nullptr);
  EXPECT_FALSE(s.cookiesTray->enabled());
  ASSERT_NE(s.dustbin, nullptr);
  EXPECT_EQ(s.dustbin->name(), "DustBin");
  ASSERT_NE(s.kitchenObject, nullptr);
  EXPECT_EQ(s.kitchenObject->name(), "SandwichKitchenManager");
  ASSERT_NE(s.fryingPanParentObj, nullptr);
  EXPECT_EQ(s.fryingPanParentObj->name(), "Grill");
  ExpectTemplatesOfStreet(s, sandwichstreet::kStreet);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(SandwichOrientalSceneTest, SandwichHierarchyTheKitchenWalksIsThere) {
  BuildSandwich({.withScreenHost = false});
  const sandwichstreet::SandwichStreet& s = sandwich;
  // A plate: its "Item" holds the eight layer slots, then the plate under them.
  for (int i = 0; i < 4; ++i) {
    GameObject* plate = s.slab[i]->gameObject();
    ASSERT_NE(plate->GetComponent<PlateDetails>(), nullptr);
    EXPECT_EQ(plate->GetComponent<PlateDetails>()->ID, i);
    GameObject* item = Child(plate, 0);
    EXPECT_EQ(item->name(), "Item");
    EXPECT_EQ(item->GetComponent<ProductManager>(), s.plateItems[i]);
    EXPECT_EQ(s.plateItems[i]->item.get(), item);
    ExpectSandwichLayers(item, "plate");
    EXPECT_EQ(Child(item, 8)->name(), "BasePlate");
    EXPECT_EQ(Child(item, 8)->GetComponent<IngredientDetails>(), nullptr) << "the plate under a sandwich is no layer";
    EXPECT_EQ(Child(plate, 1), s.slabLock[i]);
  }
  // A grill slot: "Pan_0" in its name, its sandwich "Item" as child 0 and the
  // slot's item; exactly the eight layers, so the plate a grilled sandwich
  // leaves on is its copy's child 8.
  for (int i = 0; i < 4; ++i) {
    GameObject* slot = s.fryingPan[i]->gameObject();
    EXPECT_NE(slot->name().find("Pan_0"), std::string::npos);
    auto* pan = slot->GetComponent<FryingPanDetails>();
    ASSERT_NE(pan, nullptr);
    EXPECT_EQ(pan->ID, i);
    GameObject* item = Child(slot, 0);
    EXPECT_EQ(item->name(), "Item");
    EXPECT_EQ(pan->item.get(), item->transform());
    ASSERT_NE(item->GetComponent<ProductManager>(), nullptr);
    EXPECT_EQ(item->GetComponent<ProductManager>()->item.get(), item);
    ExpectSandwichLayers(item, "grill");
    EXPECT_EQ(item->transform()->childCount(), 8);
    // Its touch area comes on once the sandwich is grilled.
    ASSERT_NE(item->GetComponent<engine::BoxCollider>(), nullptr);
    EXPECT_FALSE(item->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_EQ(s.fryingPan[i]->parent(), s.fryingPanParentObj->transform());
    EXPECT_FALSE(slot->activeSelf()) << "shown by the kitchen for the bought capacity";
    EXPECT_TRUE(s.fryingPanLock[i]->activeSelf());
  }
  // A soup's grandparent is the pot that refills it; its bowl's child 0 is the lock.
  ExpectPortionsOfCooker(s.soupPieces, s.appetizerPlates, s.soupCooker);
  EXPECT_EQ(Parent(s.appetizerRaw[0]), s.soupPot);
  // A cup's machine has its "Shadow" and at least three children.
  ExpectDispensersWalkable(s.colaCups, s.beverages);
  for (GameObject* cup : s.colaCups) EXPECT_GE(Parent(cup)->transform()->childCount(), 3);
  // The cookie tray's children are its pieces only.
  EXPECT_EQ(s.specialItem2->gameObject()->transform()->childCount(), 8);
  // The dust bin's lids.
  EXPECT_EQ(ChildNames(s.dustbin), (std::vector<std::string>{"open", "close"}));
  // The dust bin knows an ingredient copy by the tray name its name begins with.
  for (const auto* list : {&s.cheese, &s.avocado, &s.tomato, &s.lettuce, &s.ham, &s.onion})
    for (GameObject* tray : *list) EXPECT_NE(IdOf(tray), -1) << tray->name();
  ASSERT_NE(s.basePlateObj, nullptr);
  EXPECT_EQ(s.basePlateObj->name(), "BasePlate");
  EXPECT_FALSE(s.basePlateObj->activeSelf());
}

TEST_F(SandwichOrientalSceneTest, ASandwichStacksOnTheScenesPlateFromTheBottomSliceUp) {
  BuildSandwich({.withTutorial = false});
  Step(1, kFrame);
  // The live kitchen hands the plate composer the scene's layout.
  contracts::SandwichKitchen& layout = contracts::Get<contracts::SandwichKitchen>();
  ASSERT_TRUE(layout.Present());
  EXPECT_EQ(layout.itemPositionLayer1(0), sandwich.breadPlace);
  EXPECT_EQ(layout.sandwich_Item_OffsetForY().size(), 8u);

  ProductManager& plate = *sandwich.plateItems[0];
  plate.canPutIngredients = true;
  PlateComposition::SetPlateItemsForSandwichStreet(plate, Ingredients::Ingredient_SandwichCheese);
  EXPECT_TRUE(plate.ingredientIDs.empty()) << "only bread starts a sandwich";
  for (int id : {Ingredients::Ingredient_SandwichBread, Ingredients::Ingredient_SandwichCheese,
                 Ingredients::Ingredient_SandwichHam})
    PlateComposition::SetPlateItemsForSandwichStreet(plate, id);
  GameObject* item = plate.item.get();
  GameObject* bread = Child(item, 0);
  GameObject* ham = Child(item, 2);
  GameObject* cheese = Child(item, 5);
  GameObject* bottom = Child(item, 7);
  for (GameObject* layer : {bread, ham, cheese, bottom}) EXPECT_TRUE(layer->activeSelf()) << layer->name();
  for (int k : {1, 3, 4, 6}) EXPECT_FALSE(Child(item, k)->activeSelf()) << Child(item, k)->name();
  // Each shown layer stands above the ones below it, the bread on top.
  EXPECT_LT(bottom->transform()->localPosition().y, cheese->transform()->localPosition().y);
  EXPECT_LT(cheese->transform()->localPosition().y, ham->transform()->localPosition().y);
  EXPECT_LT(ham->transform()->localPosition().y, bread->transform()->localPosition().y);
  // Drawn in the same order: a layer higher up draws over the one below.
  auto order = [](GameObject* go) { return go->GetComponent<engine::SpriteRenderer>()->sortingOrder(); };
  EXPECT_LT(order(bottom), order(cheese));
  EXPECT_LT(order(cheese), order(ham));
  EXPECT_LT(order(ham), order(bread));
}

// A sandwich's arranger stacks its shown layers each time the sandwich is
// shown, with the kitchen's offset tables: from the bottom slot up, each
// raised by its own offset, the whole stack lowered 0.03 per shown layer and
// the onion a little to the right. So does the copy the hand lifts off a
// plate, and the sandwich back on its plate when it lands home.
TEST_F(SandwichOrientalSceneTest, ASandwichIsStackedByItsArrangerInTheHandAndBackOnItsPlate) {
  struct Case {
    const char* what;
    std::vector<int> shown;  // layer slots, 0 the top bread to 7 the bottom slice
  };
  const Case cases[] = {
      {"bread, tomato and the bottom slice", {0, 3, 7}},
      {"bread, onion, lettuce and the bottom slice", {0, 4, 6, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    BuildSandwich({.withTutorial = false});
    Step(1, kFrame);
    ASSERT_TRUE(contracts::Get<contracts::SandwichKitchen>().Present());
    const std::vector<float>& offY = sandwich.sandwich_Item_OffsetForY;
    ASSERT_EQ(offY.size(), 8u);
    const float rise = offY[0];  // every slot's but the bottom slice's, whose is 0
    ASSERT_GT(rise, 0.0f);
    auto expectStacked = [&](GameObject* item, const char* where) {
      float y = -0.03f * static_cast<float>(c.shown.size());
      for (auto k = c.shown.rbegin(); k != c.shown.rend(); ++k) {
        if (*k != 7) y += rise;
        const engine::Vector3 at = Child(item, *k)->transform()->localPosition();
        EXPECT_NEAR(at.y, y, 1e-4f) << where << ": " << Child(item, *k)->name();
        EXPECT_NEAR(at.x, *k == 4 ? 0.06f : 0.0f, 1e-4f) << where << ": " << Child(item, *k)->name();
      }
    };

    // The plate's sandwich with its layers on, as the player made it.
    GameObject* item = sandwich.plateItems[0]->gameObject();
    for (int k : c.shown) Child(item, k)->SetActive(true);
    auto* kitchen = sandwich.kitchenObject->GetComponent<SandwichKitchenManager>();
    ASSERT_NE(kitchen, nullptr);
    kitchen->SelectItemFromSlab(item->transform());
    GameObject* held = kitchen->selectedObject.get();
    ASSERT_NE(held, nullptr);
    ASSERT_NE(held, item);
    expectStacked(held, "in the hand");

    // Landing home, the plate's sandwich is shown again.
    ASSERT_FALSE(item->activeSelf()) << "hidden while it is carried";
    item->SetActive(true);
    expectStacked(item, "back on its plate");
  }
}

TEST_F(SandwichOrientalSceneTest, SandwichTouchOnEveryStationFindsThatStation) {
  BuildSandwich({.withScreenHost = false});
  const sandwichstreet::SandwichStreet& s = sandwich;
  std::vector<GameObject*> shown = {s.appetizerRaw[0], s.dustbin, s.refillSpecialItem};
  for (const auto* list : {&s.bread, &s.cheese, &s.avocado, &s.tomato, &s.lettuce, &s.ham, &s.onion})
    shown.push_back((*list)[0]);
  s.soupPot->SetActive(true);
  for (GameObject* bowl : s.appetizerPlates) bowl->SetActive(true);
  shown.push_back(s.soupPieces[0]);
  s.cookiesTray->set_enabled(true);
  shown.push_back(s.specialItem2->gameObject());
  ShowCups(s.colaCups, shown);
  for (Transform* plate : s.slab) shown.push_back(plate->gameObject());
  for (GameObject* go : shown) go->SetActive(true);
  for (size_t i = 0; i < s.fryingPan.size(); ++i) {
    s.fryingPan[i]->gameObject()->SetActive(true);
    s.fryingPanLock[i]->SetActive(false);
  }
  Step(1, kFrame);
  ExpectTouchesFind(shown);
  // An empty grill slot is what the release ray of a dropped sandwich finds
  // (along +z from in front of the kitchen); a grilled sandwich is taken by
  // a touch on its item.
  for (Transform* slot : s.fryingPan) {
    engine::RaycastHit hit;
    const engine::Vector3 from = slot->position() + engine::Vector3{0, 0, -5};
    ASSERT_TRUE(engine::Physics::Raycast(from, engine::Vector3{0, 0, 1}, hit)) << slot->gameObject()->name();
    EXPECT_EQ(hit.collider()->gameObject(), slot->gameObject());
  }
  std::vector<GameObject*> grilled;
  for (Transform* slot : s.fryingPan) {
    GameObject* item = Child(slot->gameObject(), 0);
    item->SetActive(true);
    item->GetComponent<engine::BoxCollider>()->set_enabled(true);
    grilled.push_back(item);
  }
  Step(1, kFrame);
  ExpectTouchesFind(grilled);
}

// ------------------------------------------------------------------ oriental

TEST_F(SandwichOrientalSceneTest, OrientalListsHaveTheirRangesUnderTheNamesTheKitchenCompares) {
  engine::LogCapture log;
  BuildOriental({.withScreenHost = false});
  const orientalstreet::OrientalStreet& s = oriental;
  CheckRows({
      {"slab", Objects(s.slab), 4, Indexed("Plate", 1)},
      {"slabLock", s.slabLock, 4, Fixed("Lock")},
      {"bokChoy", s.bokChoy, 4, Levelled("BokChoy_")},
      {"soyGravy", s.soyGravy, 4, Levelled("SoyGravy_")},
      {"noodles", s.noodles, 4, Levelled("Noodles_")},
      // Tofu, fish, steak, four levels each.
      {"ingredientCookable", Slice(s.ingredientCookable, 0, 4), 4, Levelled("Ingredient_Tofu_Raw_")},
      {"ingredientCookable", Slice(s.ingredientCookable, 4, 4), 4, Levelled("Ingredient_Fish_Raw_")},
      {"ingredientCookable", Slice(s.ingredientCookable, 8, 4), 4, Levelled("Ingredient_Steak_Raw_")},
      {"fryingPan", Objects(s.fryingPan), 12, Indexed("Pan")},
      {"storage", Objects(s.storage), 4, Indexed("Storage")},
      {"teaPotObj", s.teaPotObj, 3, Indexed("GreenTeaMachine")},
      {"greenTeaGlasses", s.greenTeaGlasses, 3, Fixed("GreenTea_Empty_0")},
      {"appetizerRaw", s.appetizerRaw, 4, Fixed("Appetizer_Raw")},
      {"appetizerPlates", s.appetizerPlates, 4, Indexed("DumplingPlate")},
      {"dumplingPieces", s.dumplingPieces, 4, Indexed("AppetizerPiece")},
      {"puddingPieces", s.puddingPieces, 8, Fixed("SpecialItem2")},
      {"customers", s.customers, 9, Indexed("Customer", 1)},
      {"coins", s.coins, 4, Fixed("Coin_Gold")},
  });
  ASSERT_EQ(s.plateChunk.size(), 4u);
  for (int l = 0; l < 4; ++l) EXPECT_EQ(s.plateChunk[l][0]->name(), "PlateChunk_" + std::to_string(l));
  for (const auto* chunks :
       {&s.tofuChunk, &s.fishChunk, &s.steakChunk, &s.bokChoyChunk, &s.soyGravyChunk, &s.noodlesChunk})
    ExpectPiecesByLevel("oriental stock", *chunks);
  // Every level table: four levels, three for the pudding; the pans' twelve;
  // the warmer's picture for each number of places in use.
  for (const auto* table :
       {&s.plateSprites, &s.tofuSprites, &s.fishSprites, &s.steakSprites, &s.bokchoySprites, &s.soygravySprites,
        &s.noodlesSprites, &s.greenTeaDeliverySprite, &s.dumplingDelivarySprite, &s.teaPotSprites})
    EXPECT_EQ(table->size(), 4u);
  EXPECT_EQ(s.puddingDeliverySprite.size(), 3u);
  EXPECT_EQ(s.fryingPanSprites.size(), 12u);
  EXPECT_EQ(s.foodWarmerSprites.size(), 4u);
  for (const auto* stages : {&s.fryingPanTofuCombination, &s.fryingPanFishCombination, &s.fryingPanSteakCombination}) {
    ASSERT_EQ(stages->size(), 4u);
    for (const FryingPanIngredientsCombinations& c : *stages) EXPECT_EQ(c.sprite.size(), c.spriteName.size());
  }
  EXPECT_EQ(s.deliveryItemOrignalScale.size(), 4u);
  ASSERT_NE(s.specialItem2, nullptr);
  EXPECT_EQ(s.specialItem2->gameObject()->name(), "SpecialItem Parent");
  ASSERT_NE(s.refillSpecialItem, nullptr);
  EXPECT_EQ(s.refillSpecialItem->name(), "RefillPuddingButton");
  ASSERT_NE(s.puddingTray, nullptr);
  EXPECT_FALSE(s.puddingTray->enabled());
  ASSERT_NE(s.kitchenObject, nullptr);
  EXPECT_EQ(s.kitchenObject->name(), "AsianKitchenManager");
  ExpectTemplatesOfStreet(s, orientalstreet::kStreet);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(SandwichOrientalSceneTest, OrientalHierarchyTheKitchenWalksIsThere) {
  BuildOriental({.withScreenHost = false});
  const orientalstreet::OrientalStreet& s = oriental;
  const std::vector<std::pair<int, std::string>> layers = {{35, "T"}, {36, "F"},  {37, "S"},
                                                           {38, "B"}, {39, "Sg"}, {40, "N"}};
  for (int i = 0; i < 4; ++i) {
    GameObject* plate = s.slab[i]->gameObject();
    EXPECT_EQ(plate->GetComponent<PlateDetails>()->ID, i);
    // A place's name holds "Plate" and no "PlateChunk": only the stock lays a plate out.
    EXPECT_EQ(plate->name().find("PlateChunk"), std::string::npos);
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
  // A pan's piece is its child 0, named after its group's protein.
  const char* proteins[] = {"Tofu", "Fish", "Steak"};
  for (int i = 0; i < 12; ++i) {
    GameObject* pan = s.fryingPan[i]->gameObject();
    ASSERT_NE(pan->GetComponent<FryingPanDetails>(), nullptr) << i;
    EXPECT_EQ(pan->GetComponent<FryingPanDetails>()->ID, i);
    EXPECT_EQ(Child(pan, 0)->name(), proteins[i / 4]) << i;
    EXPECT_EQ(IdOf(Child(pan, 0)), 35 + i / 4) << i;
    EXPECT_EQ(s.fryingPan[i]->parent(), s.fryingPanParentObj);
  }
  // A food-warmer place keeps its protein (child 0, empty: -1) and its glow (child 1).
  for (Transform* place : s.storage) {
    GameObject* kept = Child(place->gameObject(), 0);
    EXPECT_EQ(kept->name(), "Cooked Ingredients");
    EXPECT_EQ(IdOf(kept), -1);
    EXPECT_NE(Child(place->gameObject(), 1), nullptr);
  }
  // A protein on the auto-cooker has the cooker as grandparent.
  AutoCookerPanAsian& pans = s.autoCooker->autoCookerPanAsian;
  for (int m = 0; m < 3; ++m) {
    GameObject* pan = (m == 0 ? pans.tofuPan : m == 1 ? pans.fishPan : pans.steakPan).get();
    ASSERT_NE(pan, nullptr);
    EXPECT_EQ(Child(pan, 0)->name(), proteins[m]);
    EXPECT_EQ(Parent(Parent(Child(pan, 0)))->GetComponent<AutoCookerManager>(), s.autoCooker);
  }
  EXPECT_EQ(pans.tofuRaw.size(), 4u);
  EXPECT_EQ(pans.steakPanTarget.size(), 3u);
  // A glass's teapot is its parent, with the "Shadow"; the glass's
  // grandparent runs the dispensers.
  ExpectDispensersWalkable(s.greenTeaGlasses, s.beverages);
  for (size_t i = 0; i < s.greenTeaGlasses.size(); ++i) {
    EXPECT_EQ(Parent(s.greenTeaGlasses[i]), s.teaPotObj[i]);
    EXPECT_NE(s.teaPotObj[i]->GetComponent<engine::SpriteRenderer>(), nullptr);
  }
  ExpectPortionsOfCooker(s.dumplingPieces, s.appetizerPlates, s.dumplingPot);
  EXPECT_EQ(s.specialItem2->gameObject()->transform()->childCount(), 8);
  // The dust bin: the lids, and child 2 with a touch area of its own.
  const auto binChildren = ChildNames(s.dustbin);
  ASSERT_EQ(binChildren.size(), 3u);
  EXPECT_EQ(binChildren[0], "open");
  EXPECT_EQ(binChildren[1], "close");
  EXPECT_NE(Child(s.dustbin, 2)->GetComponent<engine::BoxCollider>(), nullptr);
}

TEST_F(SandwichOrientalSceneTest, APlateDishComposedOnTheScenesPlateIsTheDishOfItsLayers) {
  BuildOriental({.withScreenHost = false});
  ProductManager& plate = *oriental.plateItems[0];
  plate.canPutIngredients = true;
  // Tofu, then bok choy and noodles: the dish "TBN".
  for (int id :
       {Ingredients::Ingredient_AsianTofu, Ingredients::Ingredient_AsianBokChoy, Ingredients::Ingredient_AsianNoodles})
    PlateComposition::SetPlateItemsForAsianStreet(plate, id);
  EXPECT_EQ(plate.productID, 202);
  // The layers in the plate's child order T, F, S, B, Sg, N.
  GameObject* item = plate.item.get();
  const bool shown[] = {true, false, false, true, false, true};
  for (int p = 0; p < 6; ++p) EXPECT_EQ(Child(item, p)->activeSelf(), shown[p]) << Child(item, p)->name();
}

TEST_F(SandwichOrientalSceneTest, OrientalTouchOnEveryStationFindsThatStation) {
  BuildOriental({.withScreenHost = false});
  const orientalstreet::OrientalStreet& s = oriental;
  const std::vector<GameObject*> shown = ShowPanStreetStations(s, {s.bokChoy[0], s.soyGravy[0], s.noodles[0]},
                                                               s.dumplingPieces[0], s.puddingTray, s.greenTeaGlasses);
  Step(1, kFrame);
  ExpectTouchesFind(shown);
}

// ------------------------------------------------------------------ both streets

TEST_F(SandwichOrientalSceneTest, TheShippedLayoutFilesAreTheBuiltInTables) {
  ExpectShippedIsBuiltIn<sandwichstreet::SandwichStreetLayout>("sandwich");
  ExpectShippedIsBuiltIn<orientalstreet::OrientalStreetLayout>("oriental");
}

TEST_F(SandwichOrientalSceneTest, AMissingLayoutStillBuildsTheWholeStreet) {
  engine::LogCapture log;
  BuildSandwich({.layoutResource = "Scenes/NoSuchSandwichLayout", .withScreenHost = false});
  EXPECT_EQ(sandwich.layout.refused(), std::vector<std::string>{"*"});
  EXPECT_EQ(sandwich.slab.size(), 4u);
  EXPECT_EQ(sandwich.fryingPan.size(), 4u);
  BuildOriental({.layoutResource = "Scenes/NoSuchOrientalLayout", .withScreenHost = false});
  EXPECT_EQ(oriental.layout.refused(), std::vector<std::string>{"*"});
  EXPECT_EQ(oriental.fryingPan.size(), 12u);
  EXPECT_EQ(oriental.storage.size(), 4u);
  EXPECT_GE(log.Count(engine::LogType::Warning), 2u);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(SandwichOrientalSceneTest, ADamagedLayoutEntryKeepsItsBuiltInPlacement) {
  // A grill slot or a pan too few, a plate off the screens, a size of
  // nothing, a point that is no pair of numbers: each entry keeps its
  // built-in placement; the sound entry beside them is read.
  struct Case {
    const char* street;
    std::string text;
    std::vector<std::string> refused;
  };
  const std::vector<Case> cases = {
      {"sandwich",
       R"({"stations": {"grillSlots": {"at": [[560, 588]], "size": [88, 78]},
                        "plates": {"at": [[99999, 588], [206, 588], [322, 588], [438, 588]], "size": [104, 76]},
                        "soupBowls": {"at": [[180, 675], [254, 675], [328, 675], [402, 675]], "size": [0, 48]},
                        "dustBin": {"at": [[1000, 650]], "size": [80, 96]}}})",
       {"grillSlots", "plates", "soupBowls"}},
      {"oriental",
       R"({"stations": {"pans": {"at": [[60, 585]], "size": [60, 52]},
                        "storage": {"at": [[330, 675], ["x", 675], [450, 675], [510, 675]], "size": [52, 46]},
                        "teaGlasses": {"at": [[1205, 455], [1205, 560], [1205, 665]], "size": [46, -1]},
                        "dustBin": {"at": [[1000, 650]], "size": [80, 96]}}})",
       {"pans", "storage", "teaGlasses"}},
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    const bool isSandwich = std::string(c.street) == "sandwich";
    const street::StreetLayout damaged =
        isSandwich
            ? static_cast<street::StreetLayout>(sandwichstreet::SandwichStreetLayout::FromText(c.text, "damaged"))
            : static_cast<street::StreetLayout>(orientalstreet::OrientalStreetLayout::FromText(c.text, "damaged"));
    const street::StreetLayout builtIn =
        isSandwich ? static_cast<street::StreetLayout>(sandwichstreet::SandwichStreetLayout::Defaults())
                   : static_cast<street::StreetLayout>(orientalstreet::OrientalStreetLayout::Defaults());
    ExpectDamagedEntriesKeepTheirPlacement(damaged, builtIn, log, c.refused, c.street);
  }
}

TEST_F(SandwichOrientalSceneTest, City5AndCity6AreRegisteredWithTheirHostAndScreens) {
  EXPECT_FALSE(engine::SceneManager::HasScene(sandwichstreet::kSceneName));
  EXPECT_FALSE(engine::SceneManager::HasScene(orientalstreet::kSceneName));
  sandwichstreet::RegisterSandwichStreetScene();
  orientalstreet::RegisterOrientalStreetScene();
  struct Case {
    const char* scene;
    int street;
  };
  for (const Case& c : {Case{"City5", 4}, Case{"City6", 5}}) {
    ASSERT_TRUE(engine::SceneManager::HasScene(c.scene)) << c.scene;
    engine::LogCapture log;
    Global::cityID = c.street;
    Global::isGamePlayState = true;
    engine::SceneManager::LoadScene(c.scene);
    Step(2, kFrame);
    ASSERT_NE(MenuSystem::instance(), nullptr) << c.scene;
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0u) << c.scene;
  }
}

TEST_F(SandwichOrientalSceneTest, TheSandwichKitchenIsOnItsObjectWithTheScenesLists) {
  engine::LogCapture log;
  BuildSandwich({.withTutorial = false});
  ASSERT_NE(sandwich.host, nullptr);
  EXPECT_NE(sandwich.levelResult, nullptr);
  EXPECT_NE(sandwich.pause, nullptr);
  EXPECT_NE(sandwich.settings, nullptr);
  // The level screen's refill button is the kitchen's, so a touch on it reaches the kitchen.
  EXPECT_EQ(sandwich.inGameState->refillSpecialItem2.get(), sandwich.refillSpecialItem);
  EXPECT_EQ(sandwich.inGameState->KitchenImage.get(), sandwich.kitchenFloor);
  auto* kitchen = sandwich.kitchenObject->GetComponent<SandwichKitchenManager>();
  ASSERT_NE(kitchen, nullptr);
  EXPECT_EQ(kitchen->slab.size(), 4u);
  EXPECT_EQ(kitchen->fryingPan.size(), 4u);
  EXPECT_EQ(kitchen->fryingPanLock.size(), 4u);
  EXPECT_EQ(kitchen->cheese.size(), 4u);
  EXPECT_EQ(kitchen->breadChunk.size(), 4u);
  EXPECT_EQ(kitchen->appetizerPlates.size(), 4u);
  EXPECT_EQ(kitchen->itemPosition.layer1.size(), 1u);
  EXPECT_EQ(kitchen->basePlateObj.get(), sandwich.basePlateObj);
  EXPECT_EQ(kitchen->fryingPanParentObj.get(), sandwich.fryingPanParentObj);
  EXPECT_EQ(kitchen->cookiesTray.get(), sandwich.cookiesTray);
  EXPECT_EQ(kitchen->refillSpecialItem.get(), sandwich.refillSpecialItem);
  EXPECT_EQ(kitchen->dustbin.get(), sandwich.dustbin);
  EXPECT_EQ(kitchen->scaleCustomers.size(), 9u);
  EXPECT_EQ(kitchen->resultScreenObject.get(), sandwich.resultScreen);
  EXPECT_EQ(kitchen->breadSprites.size(), 4u);
  EXPECT_EQ(kitchen->cookiesDeliverySprite.size(), 3u);
  Step(2, kFrame);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(SandwichOrientalSceneTest, TheOrientalKitchenIsOnItsObjectWithTheScenesLists) {
  engine::LogCapture log;
  BuildOriental({.withTutorial = false});
  ASSERT_NE(oriental.host, nullptr);
  EXPECT_NE(oriental.levelResult, nullptr);
  EXPECT_NE(oriental.pause, nullptr);
  EXPECT_EQ(oriental.inGameState->refillSpecialItem2.get(), oriental.refillSpecialItem);
  auto* kitchen = oriental.kitchenObject->GetComponent<AsianKitchenManager>();
  ASSERT_NE(kitchen, nullptr);
  EXPECT_EQ(kitchen->slab.size(), 4u);
  EXPECT_EQ(kitchen->fryingPan.size(), 12u);
  EXPECT_EQ(kitchen->storage.size(), 4u);
  EXPECT_EQ(kitchen->teaPotObj.size(), 3u);
  EXPECT_EQ(kitchen->plateChunk.size(), 4u);
  EXPECT_EQ(kitchen->noodles.size(), 4u);
  EXPECT_EQ(kitchen->ingredientCookable.size(), 12u);
  EXPECT_EQ(kitchen->autoCooker.get(), oriental.autoCookerObject);
  EXPECT_EQ(kitchen->fryingPanParentObj.get(), oriental.fryingPanParentObj->gameObject());
  EXPECT_EQ(kitchen->puddingTray.get(), oriental.puddingTray);
  EXPECT_EQ(kitchen->refillSpecialItem.get(), oriental.refillSpecialItem);
  EXPECT_EQ(kitchen->scaleCustomers.size(), 9u);
  EXPECT_EQ(kitchen->resultScreenObject.get(), oriental.resultScreen);
  EXPECT_EQ(kitchen->fryingPanSprites.size(), 12u);
  Step(2, kFrame);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(SandwichOrientalSceneTest, EachStreetDrawsItsOwnBundlesArtWhenItIsLoaded) {
  auto image = std::make_shared<engine::Image>(8, 8, engine::Rgba{10, 200, 30, 255});
  auto emptyPlate = std::make_shared<engine::Sprite>("EmptyPlate", image, 8.0f);
  Game::spriteDict[sandwichstreet::kStreet].emplace("EmptyPlate", emptyPlate);
  auto asianPlate = std::make_shared<engine::Sprite>("AsianPlate_0", image, 8.0f);
  Game::spriteDict[orientalstreet::kStreet].emplace("AsianPlate_0", asianPlate);
  // The other street's bundle holding a picture of the same name is not drawn.
  Game::spriteDict[orientalstreet::kStreet].emplace("EmptyPlate", asianPlate);
  BuildSandwich({.withScreenHost = false});
  EXPECT_EQ(sandwich.slab[0]->GetComponent<engine::SpriteRenderer>()->sprite(), emptyPlate);
  EXPECT_EQ(sandwich.basePlateSprite, emptyPlate);
  BuildOriental({.withScreenHost = false});
  EXPECT_EQ(oriental.slab[0]->GetComponent<engine::SpriteRenderer>()->sprite(), asianPlate);
  // A picture the bundle does not hold is the placeholder of its name.
  ASSERT_NE(oriental.plateSprites[1], nullptr);
  EXPECT_EQ(oriental.plateSprites[1]->name(), "AsianPlate_1");
  EXPECT_NE(oriental.plateSprites[1]->image(), image);
}

TEST_F(SandwichOrientalSceneTest, TheLockedSoupPotTakesItsArtFromTheStreetsBundle) {
  engine::LogCapture log;
  MapShippedArt(sandwichstreet::kStreet);
  BuildSandwich({.withScreenHost = false});
  ExpectTheLockedCookerBound(sandwichstreet::kStreet, sandwich.soupCooker, sandwich.soupPot, log);
}

TEST_F(SandwichOrientalSceneTest, TheLockedStewPotTakesItsArtFromTheStreetsBundle) {
  engine::LogCapture log;
  MapShippedArt(orientalstreet::kStreet);
  BuildOriental({.withScreenHost = false});
  ExpectTheLockedCookerBound(orientalstreet::kStreet, oriental.dumplingPot, oriental.stewPot, log);
}

TEST_F(SandwichOrientalSceneTest, AScreenshotOfTheSandwichKitchen) {
  engine::LogCapture log;
  BuildSandwich({.withTutorial = false});
  Step(4, kFrame);
  std::vector<engine::Vector3> at;
  for (Transform* t : sandwich.slab) at.push_back(t->position());
  for (const char* station : {"ingredientTrays", "grill", "cookiesTray", "dustBin"})
    at.push_back(BelowLabel(sandwich.layout, station));
  ExpectStationsOnTheShot(Shoot("sandwich_street_kitchen"), at);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(SandwichOrientalSceneTest, AScreenshotOfTheOrientalKitchen) {
  engine::LogCapture log;
  BuildOriental({.withTutorial = false});
  Step(4, kFrame);
  std::vector<engine::Vector3> at;
  for (Transform* t : oriental.slab) at.push_back(t->position());
  for (const char* station : {"sideStocks", "puddingTray", "rawSources", "dustBin"})
    at.push_back(BelowLabel(oriental.layout, station));
  ExpectStationsOnTheShot(Shoot("oriental_street_kitchen"), at);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

}  // namespace
}  // namespace bundledstreettest
