// The barbecue street as its kitchen, appliances and plate composer will find
// it: every list the kitchen indexes has the length its largest capacity and
// level 3 need, under the names the kitchen compares; the hierarchy it walks
// is there, and dishes composed on the scene's own plates come out whole; no
// touchable object but a plate place or a side tray reads as one to the
// touch-down; every touchable station reaches the touch router and a touch on
// it finds it; the shipped layout data is the built-in table and a missing or
// damaged file still builds the street; "City7" is registered with its host
// and screens; and a headless screenshot of the kitchen.

#include <algorithm>
#include <string>
#include <vector>

#include "BundledStreetChecks.h"
#include "BundledStreetTestSupport.h"
#include "app/pause/PauseMenuState.h"
#include "app/settings/SettingScript.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/bbq/BBQKitchenManager.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "progression/results/LevelResultState.h"
#include "scenes/bbqstreet/BBQStreet.h"
#include "support/HudButtons.h"

namespace bundledstreettest {
namespace {

using engine::Transform;

class BBQSceneTest : public BundledStreetTest {
 protected:
  void BuildBBQ(bbqstreet::Options options = {}) {
    Global::cityID = bbqstreet::kStreet;
    Global::isGamePlayState = true;
    bbq = bbqstreet::BuildBBQStreet(options);
  }

  void ResetStatics() override {
    BundledStreetTest::ResetStatics();
    BBQKitchenManager::ResetForTests();
  }

  bbqstreet::BBQStreet bbq;
};

// What the touch-down takes for a plate place or a side tray: a name with
// "Tray" or "plate" in it, and none of the stack's, the oven's or the fryer's.
bool ReadsAsPlateOrTray(const std::string& name) {
  return (Has(name, "Tray") || Has(name, "plate")) && !Has(name, "PorkChopsPlatesChunk") && !Has(name, "MacNCheese") &&
         !Has(name, "CornDog");
}

TEST_F(BBQSceneTest, ListsHaveTheirRangesUnderTheNamesTheKitchenCompares) {
  engine::LogCapture log;
  BuildBBQ({.withScreenHost = false});
  const bbqstreet::BBQStreet& s = bbq;
  CheckRows({
      // Grills and plate places: up to 4 each; side trays 2; root beer 3;
      // the oven's and the fryer's plates 3 each.
      {"fryingPan", Objects(s.fryingPan), 4, Indexed("Grill")},
      {"fryingPanLock", s.fryingPanLock, 4, Indexed("GrillLock")},
      {"slab", Objects(s.slab), 4, Indexed("plate", 1)},
      {"slabLock", s.slabLock, 4, Fixed("Lock")},
      {"tray", Objects(s.tray), 2, Indexed("SideTray", 1)},
      {"trayLock", s.trayLock, 2, Fixed("Lock")},
      {"porkChopsRaw", s.porkChopsRaw, 4, Levelled("PorkChopsRaw_")},
      {"mashedPotato", s.mashedPotato, 4, Levelled("MashedPotato_")},
      {"hushPuppies", s.hushPuppies, 4, Levelled("HushPuppies_")},
      {"bakedBeans", s.bakedBeans, 4, Levelled("BakedBeans_")},
      {"bread", s.bread, 4, Levelled("Bread_")},
      {"grilledCorn", s.grilledCorn, 4, Levelled("GrilledCorn_")},
      {"grilledZuchhini", s.grilledZuchhini, 4, Levelled("GrilledZucchini_")},
      {"cottonCandy", s.cottonCandy, 4, Levelled("CottonCandy_")},
      {"lollipop", s.lollipop, 4, Levelled("Lollipop_")},
      {"mugs", s.mugs, 4, Levelled("Mug_")},
      {"caps", s.caps, 4, Levelled("Cap_")},
      {"rootBeerGlasses", s.rootBeerGlasses, 3, Fixed("RootBeer_Empty_0")},
      {"macCheesePlate", s.macCheesePlate, 3, Fixed("MacNCheesePlate")},
      {"cornDogPlate", s.cornDogPlate, 3, Fixed("CornDogPlate")},
      {"cornDogFryerIdle", s.cornDogFryerIdle, 3, Indexed("FryerIdle")},
      {"keyLimePiePieces", s.keyLimePiePieces, 8, Fixed("SpecialItem2")},
      {"customers", s.customers, 9, Indexed("Customer", 1)},
      {"coins", s.coins, 4, Fixed("Coin_Gold")},
      {"places", Objects(s.places), 4, Indexed("C", 1)},
  });
  // Every decoration and every sprite table has its four levels.
  for (const bbqstreet::LevelObjects* chunks :
       {&s.plateChunk, &s.trayChunk, &s.porkChopChunk, &s.mashedPotatoChunk, &s.hushPuppiesChunk, &s.GrilledCornChunk,
        &s.grilledZucchiniChunk, &s.bakedBeansChunk, &s.breadChunk, &s.lollipopChunk, &s.mugsChunk, &s.cottonCandyChunk,
        &s.capsChunk}) {
    ASSERT_EQ(chunks->size(), 4u);
    for (const auto& level : *chunks) {
      ASSERT_FALSE(level.empty());
      for (GameObject* piece : level) EXPECT_FALSE(piece->activeSelf()) << piece->name();
    }
  }
  for (const std::vector<engine::SpritePtr>* table : {&s.porkChopsSpritesRaw,
                                                      &s.porkChopsSpritesCooked,
                                                      &s.porkChopsSpritesBurnt,
                                                      &s.plateSprites,
                                                      &s.plateLeftSprites,
                                                      &s.plateStackSprites,
                                                      &s.grilledCornSprites,
                                                      &s.grilledZucchiniSprites,
                                                      &s.breadSprites,
                                                      &s.traySprites,
                                                      &s.mashedPotatoSprites,
                                                      &s.hushPuppiesSprites,
                                                      &s.bakedBeansSprites,
                                                      &s.rootBeerDeliverySprite,
                                                      &s.macNCheeseSprites,
                                                      &s.cornDogSprites,
                                                      &s.grilledZucchiniSpritesForCornDog,
                                                      &s.keyLimePieDeliverySprite,
                                                      &s.cottonCandyDeliverySprite,
                                                      &s.lollipopDeliverySprite,
                                                      &s.mugDeliverySprite,
                                                      &s.capDeliverySprite}) {
    ASSERT_EQ(table->size(), 4u);
    for (const engine::SpritePtr& sprite : *table) EXPECT_NE(sprite, nullptr);
  }
  // Each level's supply shows with its level's decoration, once, and with no other level's.
  struct Supply {
    const char* name;
    const std::vector<GameObject*>* supplies;
    const bbqstreet::LevelObjects* chunks;
  };
  for (const Supply& supply :
       {Supply{"porkChopsRaw", &s.porkChopsRaw, &s.porkChopChunk},
        Supply{"mashedPotato", &s.mashedPotato, &s.mashedPotatoChunk}, Supply{"bread", &s.bread, &s.breadChunk},
        Supply{"grilledZuchhini", &s.grilledZuchhini, &s.grilledZucchiniChunk}, Supply{"caps", &s.caps, &s.capsChunk}})
    for (size_t l = 0; l < 4; ++l)
      for (size_t other = 0; other < 4; ++other) {
        const auto& level = (*supply.chunks)[l];
        EXPECT_EQ(std::count(level.begin(), level.end(), (*supply.supplies)[other]), l == other ? 1 : 0)
            << supply.name << " " << l << " " << other;
      }
  ASSERT_NE(s.mainPlate, nullptr);
  EXPECT_EQ(s.mainPlate->name(), "PorkChopsPlatesChunk");
  ASSERT_NE(s.macNCheeseOven, nullptr);
  EXPECT_EQ(s.macNCheeseOven->name(), "Mac n cheese oven");
  ASSERT_NE(s.cornDogFryer, nullptr);
  EXPECT_EQ(s.cornDogFryer->name(), "Corn Dog Fryer");
  ASSERT_NE(s.specialItem2, nullptr);
  EXPECT_EQ(s.specialItem2->gameObject()->name(), "SpecialItem Parent");
  ASSERT_NE(s.refillSpecialItem, nullptr);
  EXPECT_EQ(s.refillSpecialItem->name(), "RefillKeyLimePieButton");
  ASSERT_NE(s.KeyLimePieTray, nullptr);
  EXPECT_FALSE(s.KeyLimePieTray->enabled()) << "on once the pie is unlocked and stocked";
  ASSERT_NE(s.dustbin, nullptr);
  EXPECT_EQ(s.dustbin->name(), "DustBin");
  ASSERT_NE(s.kitchenObject, nullptr);
  EXPECT_EQ(s.kitchenObject->name(), "BBQKitchenManager");
  EXPECT_EQ(s.deliveryItemOrignalScale.size(), 10u);
  ExpectTemplatesOfStreet(s, bbqstreet::kStreet);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(BBQSceneTest, TheHierarchyTheKitchenWalksIsThere) {
  BuildBBQ({.withScreenHost = false});
  const bbqstreet::BBQStreet& s = bbq;
  // A plate place: its "Item" holds the four foods of a pork-chop plate, the
  // chop with a piece of its own drawn under it.
  const std::vector<std::pair<std::string, int>> plateFoods = {
      {"PorkChops", 41}, {"GrilledCorn", 44}, {"GrilledZucchini", 46}, {"Bread", 48}};
  for (int i = 0; i < 4; ++i) {
    GameObject* plate = s.slab[i]->gameObject();
    ASSERT_NE(plate->GetComponent<PlateDetails>(), nullptr);
    EXPECT_EQ(plate->GetComponent<PlateDetails>()->ID, i);
    GameObject* item = Child(plate, 0);
    EXPECT_EQ(item->name(), "Item");
    EXPECT_EQ(item->GetComponent<ProductManager>(), s.plateItems[i]);
    EXPECT_EQ(IngredientChildren(item), plateFoods);
    GameObject* chop = item->transform()->Find("PorkChops")->gameObject();
    ASSERT_GE(chop->transform()->childCount(), 1);
    EXPECT_NE(Child(chop, 0)->GetComponent<engine::SpriteRenderer>(), nullptr);
    EXPECT_EQ(Child(plate, 1), s.slabLock[i]);
  }
  // A side tray: the four sides, its own touch area, and a "base" whose
  // first child is drawn.
  const std::vector<std::pair<std::string, int>> trayFoods = {
      {"MashedPotato", 42}, {"HushPuppies", 43}, {"BakedBeans", 49}, {"Bread", 48}};
  for (int i = 0; i < 2; ++i) {
    GameObject* tray = s.tray[i]->gameObject();
    EXPECT_EQ(tray->GetComponent<PlateDetails>()->ID, 4 + i);
    EXPECT_NE(tray->GetComponent<engine::BoxCollider>(), nullptr);
    GameObject* item = Child(tray, 0);
    EXPECT_EQ(item->name(), "Item");
    EXPECT_EQ(item->GetComponent<ProductManager>(), s.trayItems[i]);
    EXPECT_EQ(IngredientChildren(item), trayFoods);
    Transform* base = tray->transform()->Find("base");
    ASSERT_NE(base, nullptr);
    ASSERT_NE(base->GetComponent<engine::SpriteRenderer>(), nullptr);
    ASSERT_GE(base->childCount(), 1);
    EXPECT_NE(base->GetChild(0)->GetComponent<engine::SpriteRenderer>(), nullptr);
  }
  // The plate stack: each child one plate picture.
  ASSERT_GT(s.mainPlate->transform()->childCount(), 0);
  for (int i = 0; i < s.mainPlate->transform()->childCount(); ++i)
    EXPECT_NE(Child(s.mainPlate, i)->GetComponent<engine::SpriteRenderer>(), nullptr);
  // A grill: its pork chop is child 0 and its item; hidden until bought.
  for (int i = 0; i < 4; ++i) {
    GameObject* grill = s.fryingPan[i]->gameObject();
    auto* pan = grill->GetComponent<FryingPanDetails>();
    ASSERT_NE(pan, nullptr);
    EXPECT_EQ(pan->ID, i);
    GameObject* chop = Child(grill, 0);
    EXPECT_EQ(chop->name(), "PorkChops");
    EXPECT_EQ(IdOf(chop), 41);
    EXPECT_EQ(pan->item.get(), chop->transform());
    EXPECT_NE(chop->GetComponent<engine::BoxCollider>(), nullptr);
    EXPECT_FALSE(grill->activeSelf()) << "shown by the kitchen for the bought capacity";
    EXPECT_TRUE(s.fryingPanLock[i]->activeSelf());
  }
  // The oven's and the fryer's plates: the dish is its own plate record, on
  // a place numbered 6 to 8 (9 to 11), with its side as child 0, and its
  // grandparent is the cooker that fills it.
  struct Cooker {
    const std::vector<GameObject*>* plates;
    PotatoWedgesManager* cooker;
    int firstId;
    const char* side;
  };
  for (const Cooker& c : {Cooker{&s.macCheesePlate, s.MacNCheeseManager, 6, "RootBeer"},
                          Cooker{&s.cornDogPlate, s.cornDogManager, 9, "GrilledZucchini"}}) {
    ASSERT_NE(c.cooker, nullptr);
    ASSERT_EQ(c.cooker->potatoWedges.size(), c.plates->size());
    for (size_t i = 0; i < c.plates->size(); ++i) {
      GameObject* dish = (*c.plates)[i];
      EXPECT_EQ(c.cooker->potatoWedges[i].get(), dish);
      ASSERT_NE(Parent(dish)->GetComponent<PlateDetails>(), nullptr) << dish->name();
      EXPECT_EQ(Parent(dish)->GetComponent<PlateDetails>()->ID, c.firstId + static_cast<int>(i));
      ASSERT_NE(dish->GetComponent<ProductManager>(), nullptr);
      EXPECT_EQ(dish->GetComponent<ProductManager>()->item.get(), dish);
      EXPECT_EQ(Child(dish, 0)->name(), c.side);
      EXPECT_NE(Parent(dish)->GetComponent<engine::SpriteRenderer>(), nullptr);
      EXPECT_EQ(Parent(Parent(dish))->GetComponent<PotatoWedgesManager>(), c.cooker);
    }
  }
  // The corn-dog cooker is told apart from the oven by its object's name.
  EXPECT_EQ(s.cornDogManager->gameObject()->name(), "CornDogPlate");
  EXPECT_NE(s.MacNCheeseManager->gameObject()->name(), "CornDogPlate");
  // The oven's three slot objects, the auto oven beside it.
  for (const char* slot : {"Greel_0", "Greel_1", "Greel_2"})
    EXPECT_NE(s.macNCheeseOven->transform()->Find(slot), nullptr) << slot;
  ASSERT_NE(s.macNCheeseAutoOven, nullptr);
  EXPECT_FALSE(s.macNCheeseAutoOven->activeSelf());
  EXPECT_NE(s.MacNCheeseManager->glowForAutoOvenBBQ.get(), nullptr);
  // A glass's machine has its child 2 and its "Shadow"; the glass's
  // grandparent runs the dispensers.
  ExpectDispensersWalkable(s.rootBeerGlasses, s.beverages);
  for (GameObject* glass : s.rootBeerGlasses) EXPECT_GE(Parent(glass)->transform()->childCount(), 3);
  // The baked beans' copy draws its child 0 and that child's child 0 above itself.
  for (GameObject* beans : s.bakedBeans) {
    ASSERT_GE(beans->transform()->childCount(), 1);
    ASSERT_GE(Child(beans, 0)->transform()->childCount(), 1);
  }
  // Merchandise items are products, with the street's product ids.
  EXPECT_EQ(s.cottonCandy[0]->GetComponent<ProductDetails>()->ID, Products::CottonCandy);
  EXPECT_EQ(s.lollipop[1]->GetComponent<ProductDetails>()->ID, Products::Lollipop);
  EXPECT_EQ(s.mugs[2]->GetComponent<ProductDetails>()->ID, Products::Mugs);
  EXPECT_EQ(s.caps[3]->GetComponent<ProductDetails>()->ID, Products::Caps);
  // The pie tray's children are its pieces only.
  EXPECT_EQ(s.specialItem2->gameObject()->transform()->childCount(), 8);
  EXPECT_EQ(ChildNames(s.dustbin), (std::vector<std::string>{"open", "close"}));
}

// The touch-down sorts what it hits by name before anything else: a plate
// place or a side tray by "Tray" or "plate". Any other touchable object whose
// name read so would be taken for one (and the dish on it looked for).
TEST_F(BBQSceneTest, OnlyThePlatePlacesAndTheSideTraysReadAsPlatesToATouch) {
  BuildBBQ({.withScreenHost = false});
  std::vector<GameObject*> expected = Objects(bbq.slab);
  for (Transform* t : bbq.tray) expected.push_back(t->gameObject());
  std::vector<std::string> strays;
  size_t found = 0;
  for (engine::BoxCollider* collider : engine::FindObjectsOfType<engine::BoxCollider>(true)) {
    GameObject* go = collider->gameObject();
    if (!ReadsAsPlateOrTray(go->name())) continue;
    if (std::find(expected.begin(), expected.end(), go) == expected.end())
      strays.push_back(go->name());
    else
      ++found;
  }
  EXPECT_TRUE(strays.empty()) << ::testing::PrintToString(strays);
  EXPECT_EQ(found, expected.size());
  // The finished plates and the stack are named so the touch-down takes them
  // by their own rows.
  for (GameObject* dish : bbq.macCheesePlate) EXPECT_FALSE(ReadsAsPlateOrTray(dish->name()));
  for (GameObject* dish : bbq.cornDogPlate) EXPECT_FALSE(ReadsAsPlateOrTray(dish->name()));
  EXPECT_FALSE(ReadsAsPlateOrTray(bbq.mainPlate->name()));
}

TEST_F(BBQSceneTest, DishesComposedOnTheScenesPlatesAreTheDishesOfTheirFoods) {
  BuildBBQ({.withScreenHost = false});
  // A pork-chop plate laid out on place 0: the chop and the bread show.
  ProductManager& plate = *bbq.plateItems[0];
  plate.item->SetActive(true);
  plate.canPutIngredients = true;
  for (int id : {Ingredients::Ingredient_BBQ_PorkChops, Ingredients::Ingredient_BBQ_ArtisanBread})
    PlateComposition::SetPlateItemsForBBQStreet(plate, id);
  EXPECT_EQ(plate.ingredientIDs, (std::vector<int>{41, 48}));
  GameObject* item = plate.item.get();
  EXPECT_TRUE(item->transform()->Find("PorkChops")->gameObject()->activeSelf());
  EXPECT_TRUE(item->transform()->Find("Bread")->gameObject()->activeSelf());
  EXPECT_FALSE(item->transform()->Find("GrilledCorn")->gameObject()->activeSelf());
  EXPECT_EQ(plate.productID, Products::PcB);

  // A tray takes mashed potato and hush puppies.
  ProductManager& tray = *bbq.trayItems[0];
  tray.item->SetActive(true);
  for (int id : {Ingredients::Ingredient_BBQ_MashedPotato, Ingredients::Ingredient_BBQ_HushPuppies})
    PlateComposition::SetPlateItemsForBBQStreet(tray, id);
  EXPECT_EQ(tray.productID, Products::MpHp);
  EXPECT_TRUE(tray.item->transform()->Find("MashedPotato")->gameObject()->activeSelf());

  // The oven's plate: the macaroni, then its root beer beside it.
  GameObject* dish = bbq.macCheesePlate[0];
  Parent(dish)->SetActive(true);
  ProductManager& mac = *dish->GetComponent<ProductManager>();
  PlateComposition::SetPlateItemsForBBQStreet(mac, Ingredients::Ingredient_BBQ_MacCheese);
  EXPECT_TRUE(dish->activeSelf());
  EXPECT_FALSE(Child(dish, 0)->activeSelf());
  PlateComposition::SetPlateItemsForBBQStreet(mac, Ingredients::Ingredient_BBQ_RootBeer);
  EXPECT_TRUE(Child(dish, 0)->activeSelf());
  EXPECT_EQ(mac.productID, Products::RbMc);
}

TEST_F(BBQSceneTest, ATouchOnEveryStationFindsThatStation) {
  BuildBBQ({.withScreenHost = false});
  const bbqstreet::BBQStreet& s = bbq;
  std::vector<GameObject*> shown = {
      s.porkChopsRaw[0], s.mashedPotato[0],    s.hushPuppies[0], s.bakedBeans[0],     s.bread[0],
      s.grilledCorn[0],  s.grilledZuchhini[0], s.cottonCandy[0], s.lollipop[0],       s.mugs[0],
      s.caps[0],         s.mainPlate,          s.dustbin,        s.refillSpecialItem, s.macNCheeseOven,
      s.cornDogFryer};
  for (GameObject* dish : s.macCheesePlate) {
    Parent(dish)->SetActive(true);
    shown.push_back(dish);
  }
  for (GameObject* dish : s.cornDogPlate) {
    Parent(dish)->SetActive(true);
    shown.push_back(dish);
  }
  s.KeyLimePieTray->set_enabled(true);
  shown.push_back(s.specialItem2->gameObject());
  ShowCups(s.rootBeerGlasses, shown);
  for (Transform* plate : s.slab) shown.push_back(plate->gameObject());
  for (Transform* tray : s.tray) shown.push_back(tray->gameObject());
  ShowItemsOn(s.fryingPan, shown);
  for (GameObject* go : shown) go->SetActive(true);
  Step(1, kFrame);
  // The stocked pie tray hides its refill button as it fills; shown again
  // here, as when the pie runs out.
  s.refillSpecialItem->SetActive(true);
  ExpectTouchesFind(shown);
}

TEST_F(BBQSceneTest, TheShippedLayoutFileIsTheBuiltInTable) {
  ExpectShippedIsBuiltIn<bbqstreet::BBQStreetLayout>("barbecue");
}

TEST_F(BBQSceneTest, AMissingLayoutStillBuildsTheWholeStreet) {
  engine::LogCapture log;
  BuildBBQ({.layoutResource = "Scenes/NoSuchBBQLayout", .withScreenHost = false});
  EXPECT_EQ(bbq.layout.refused(), std::vector<std::string>{"*"});
  EXPECT_EQ(bbq.slab.size(), 4u);
  EXPECT_EQ(bbq.fryingPan.size(), 4u);
  EXPECT_EQ(bbq.macCheesePlate.size(), 3u);
  EXPECT_GE(log.Count(engine::LogType::Warning), 1u);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(BBQSceneTest, ADamagedLayoutEntryKeepsItsBuiltInPlacementAndTheStreetBuilds) {
  // A grill too few, a plate off the screens, a size of nothing, a point that
  // is no pair of numbers, a file that is no object: each keeps its built-in
  // placement; the dust bin beside them is read.
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> refused;
  };
  const std::vector<Case> cases = {
      {"entries",
       R"({"stations": {"grills": {"at": [[60, 585]], "size": [70, 56]},
                        "plates": {"at": [[99999, 470], [260, 470], [370, 470], [480, 470]], "size": [100, 74]},
                        "macPlates": {"at": [[170, 678], [234, 678], [298, 678]], "size": [0, 44]},
                        "cornDogPlates": {"at": [[500, 678], ["x", 678], [628, 678]], "size": [58, 44]},
                        "dustBin": {"at": [[1000, 650]], "size": [80, 96]}}})",
       {"cornDogPlates", "grills", "macPlates", "plates"}},
      {"no object", R"([1, 2, 3])", {"*"}},
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    const bbqstreet::BBQStreetLayout damaged = bbqstreet::BBQStreetLayout::FromText(c.text, "damaged");
    const bbqstreet::BBQStreetLayout builtIn = bbqstreet::BBQStreetLayout::Defaults();
    std::vector<std::string> refused = damaged.refused();
    std::sort(refused.begin(), refused.end());
    EXPECT_EQ(refused, c.refused) << c.what;
    EXPECT_GE(log.Count(engine::LogType::Warning), 1u) << c.what;
    for (const char* name : {"grills", "plates", "macPlates", "cornDogPlates"}) {
      ASSERT_EQ(damaged.Count(name), builtIn.Count(name)) << c.what << " " << name;
      EXPECT_EQ(damaged.Get(name).at[1].x, builtIn.Get(name).at[1].x) << c.what << " " << name;
      EXPECT_EQ(damaged.Get(name).size.y, builtIn.Get(name).size.y) << c.what << " " << name;
    }
    if (c.refused[0] != "*") {
      EXPECT_EQ(damaged.Get("dustBin").at[0].x, 1000.0f);
    }
  }
}

TEST_F(BBQSceneTest, City7IsRegisteredWithItsHostAndScreens) {
  EXPECT_FALSE(engine::SceneManager::HasScene(bbqstreet::kSceneName));
  bbqstreet::RegisterBBQStreetScene();
  ExpectLoadsWithItsScreens("City7", bbqstreet::kStreet);
}

TEST_F(BBQSceneTest, TheHostTakesTheKitchensRefillButtonAndFloor) {
  engine::LogCapture log;
  BuildBBQ({.withTutorial = false});
  ASSERT_NE(bbq.host, nullptr);
  EXPECT_NE(bbq.levelResult, nullptr);
  EXPECT_NE(bbq.pause, nullptr);
  EXPECT_NE(bbq.settings, nullptr);
  // The level screen's refill button is the kitchen's, so a touch on it reaches the kitchen.
  EXPECT_EQ(bbq.inGameState->refillSpecialItem2.get(), bbq.refillSpecialItem);
  EXPECT_EQ(bbq.inGameState->KitchenImage.get(), bbq.kitchenFloor);
  Step(2, kFrame);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(BBQSceneTest, TheBarbecueKitchenIsOnItsObjectWithTheScenesLists) {
  engine::LogCapture log;
  BuildBBQ({.withTutorial = false});
  auto* kitchen = bbq.kitchenObject->GetComponent<BBQKitchenManager>();
  ASSERT_NE(kitchen, nullptr);
  EXPECT_EQ(BBQKitchenManager::instance(), kitchen);
  CheckCounts({{"fryingPan", kitchen->fryingPan.size(), 4},
               {"fryingPanLock", kitchen->fryingPanLock.size(), 4},
               {"slab", kitchen->slab.size(), 4},
               {"slabLock", kitchen->slabLock.size(), 4},
               {"tray", kitchen->tray.size(), 2},
               {"trayLock", kitchen->trayLock.size(), 2},
               {"mashedPotato", kitchen->mashedPotato.size(), 4},
               {"grilledZuchhini", kitchen->grilledZuchhini.size(), 4},
               {"caps", kitchen->caps.size(), 4},
               {"macCheesePlate", kitchen->macCheesePlate.size(), 3},
               {"cornDogPlate", kitchen->cornDogPlate.size(), 3},
               {"cornDogFryerIdle", kitchen->cornDogFryerIdle.size(), 3},
               {"trayChunk", kitchen->trayChunk.size(), 4},
               {"capsChunk", kitchen->capsChunk.size(), 4},
               {"plateLeftSprites", kitchen->plateLeftSprites.size(), 4},
               {"keyLimePieDeliverySprite", kitchen->keyLimePieDeliverySprite.size(), 4},
               {"deliveryItemOrignalScale", kitchen->deliveryItemOrignalScale.size(), 10},
               {"scaleCustomers", kitchen->scaleCustomers.size(), 9}});
  EXPECT_EQ(kitchen->macCheesePlate[0].get(), bbq.macCheesePlate[0]->transform());
  EXPECT_EQ(kitchen->MacNCheeseManager.get(), bbq.MacNCheeseManager);
  EXPECT_EQ(kitchen->cornDogManager.get(), bbq.cornDogManager);
  EXPECT_EQ(kitchen->mainPlate.get(), bbq.mainPlate);
  EXPECT_EQ(kitchen->KeyLimePieTray.get(), bbq.KeyLimePieTray);
  EXPECT_EQ(kitchen->refillSpecialItem.get(), bbq.refillSpecialItem);
  EXPECT_EQ(kitchen->dustbin.get(), bbq.dustbin);
  EXPECT_EQ(kitchen->resultScreenObject.get(), bbq.resultScreen);
  // Each decoration entry holds its level's supply.
  const auto& level2 = kitchen->mashedPotatoChunk[2].obj;
  EXPECT_EQ(std::count_if(level2.begin(), level2.end(),
                          [&](const engine::Ref<GameObject>& go) { return go.get() == bbq.mashedPotato[2]; }),
            1);
  Step(2, kFrame);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// The level's HUD buttons take the touches on them before the kitchen does:
// a station under one of them could never be used.
TEST_F(BBQSceneTest, NoStationOfPlayLiesUnderTheLevelsHudButtons) {
  BuildBBQ();
  Step(2, kFrame);
  EXPECT_EQ(hudbuttons::StationsUnderHudButtons(bbq, bbq.layout, bbqstreet::BBQStreetLayout::PlayStations()),
            std::vector<std::string>{});
}

TEST_F(BBQSceneTest, AScreenshotOfTheBarbecueKitchen) {
  engine::LogCapture log;
  BuildBBQ({.withTutorial = false});
  Step(4, kFrame);
  ExpectStationsOnTheShot(Shoot("bbq_street_kitchen"),
                          ShotPoints(bbq.slab, bbq.layout, {"plateStack", "keyLimePieTray", "dustBin"}));
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

}  // namespace
}  // namespace bundledstreettest
