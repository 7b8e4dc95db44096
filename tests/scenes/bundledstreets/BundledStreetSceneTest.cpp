// The tex-mex and bakery streets as their kitchens and appliances will find
// them: every list a kitchen indexes has the length its largest capacity and
// level 3 need, under the names the kitchen compares; the hierarchy it walks
// is there; every touchable station reaches the touch router and a touch on
// it finds it; the shipped layout data is the built-in table and a missing
// file still builds the street; "City3" and "City4" are registered with their
// host and screens; the art comes from the street's bundle when it is loaded;
// and a headless screenshot of each kitchen.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "BundledStreetChecks.h"
#include "BundledStreetTestSupport.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "gameplay/appliances/ovens/PizzaOven.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/level/session/CoinPieces.h"
#include "progression/results/LevelResultState.h"
#include "support/SceneTree.h"

namespace bundledstreettest {
namespace {

using engine::Transform;

class BundledStreetSceneTest : public BundledStreetTest {};

// ------------------------------------------------------------------ tex-mex

TEST_F(BundledStreetSceneTest, TexMexListsHaveTheirRangesUnderTheNamesTheKitchenCompares) {
  engine::LogCapture log;
  BuildTexMex({.withScreenHost = false});
  const maxiconstreet::MaxiconStreet& s = texmex;
  CheckRows({
      {"slab", Objects(s.slab), 4, Indexed("Plate", 1)},
      {"slabLock", s.slabLock, 4, Fixed("Lock")},
      {"sourCream", s.sourCream, 4, Levelled("SourCream_")},
      {"salad", s.salad, 4, Levelled("Salad_")},
      {"rice", s.rice, 4, Levelled("Rice_")},
      // Quesadilla, chicken steak, chimichanga, four levels each.
      {"ingredientCookable",
       {s.ingredientCookable.begin(), s.ingredientCookable.begin() + 4},
       4,
       Levelled("Ingredient_Quesadilla_Raw_")},
      {"ingredientCookable",
       {s.ingredientCookable.begin() + 4, s.ingredientCookable.begin() + 8},
       4,
       Levelled("Ingredient_ChickenSteak_Raw_")},
      {"ingredientCookable",
       {s.ingredientCookable.begin() + 8, s.ingredientCookable.end()},
       4,
       Levelled("Ingredient_Chimichanga_Raw_")},
      // Appliances 1, 5 and 6 count pans from the list's start: 4, 8, 12.
      {"fryingPan", Objects(s.fryingPan), 12, Indexed("Pan")},
      {"storage", Objects(s.storage), 4, Indexed("Storage")},
      {"appetizerRaw", s.appetizerRaw, 4, Fixed("Appetizer_Raw")},
      {"appetizerPlates", s.appetizerPlates, 4, Indexed("CornPlate")},
      {"cornPieces", s.cornPieces, 4, Indexed("AppetizerPiece")},
      {"smoothieGlasses", s.smoothieGlasses, 3, Fixed("ChocolateSmoothie_Empty_0")},
      {"churrosPieces", s.churrosPieces, 8, Fixed("SpecialItem2")},
      // The kitchen enlarges "Customer1" to "Customer9" by name.
      {"customers", s.customers, 9, Indexed("Customer", 1)},
      {"coins", s.coins, 4, Fixed("Coin_Gold")},
  });
  ASSERT_EQ(s.plateChunk.size(), 4u);
  for (int l = 0; l < 4; ++l) EXPECT_EQ(s.plateChunk[l].at(0)->name(), "PlateChunk_" + std::to_string(l));
  for (const auto* chunks : {&s.sourCreamChunk, &s.saladChunk, &s.riceChunk}) {
    ASSERT_EQ(chunks->size(), 4u);
    for (const auto& level : *chunks) EXPECT_FALSE(level.empty());
  }
  // Every per-level picture table, and the warmer's picture per slot count.
  for (const auto* table :
       {&s.plateSprites, &s.quesadillaSprites, &s.chickensteakSprites, &s.chimichangaSprites, &s.sourcreamSprites,
        &s.saladSprites, &s.riceSprites, &s.smoothieDeliverySprite, &s.cornDelivarySprite, &s.foodWarmerSprites})
    EXPECT_EQ(table->size(), 4u);
  EXPECT_EQ(s.churrosDeliverySprite.size(), 3u);
  EXPECT_EQ(s.fryingPanSprites.size(), 12u);
  for (const auto* steps : {&s.fryingPanQuesadillaCombination, &s.fryingPanChickenSteakCombination,
                            &s.fryingPanChickenChimichangaCombination}) {
    ASSERT_EQ(steps->size(), 4u);
    // Cooking, done and burnt are three different pictures: the pans step on by picture.
    for (const auto& level : *steps) {
      ASSERT_EQ(level.sprite.size(), 3u);
      EXPECT_NE(level.sprite[0], level.sprite[1]);
      EXPECT_NE(level.sprite[1], level.sprite[2]);
    }
  }
  EXPECT_EQ(s.deliveryItemOrignalScale.size(), 4u);
  ASSERT_NE(s.dustbin, nullptr);
  EXPECT_EQ(s.dustbin->name(), "DustBin");
  ASSERT_NE(s.refillSpecialItem, nullptr);
  EXPECT_EQ(s.refillSpecialItem->name(), "ChurrosRefillButton");
  ASSERT_NE(s.specialItem2, nullptr);
  EXPECT_EQ(s.specialItem2->gameObject()->name(), "SpecialItem Parent");
  ASSERT_NE(s.churrosTray, nullptr);
  EXPECT_FALSE(s.churrosTray->enabled());
  ASSERT_NE(s.kitchenObject, nullptr);
  EXPECT_EQ(s.kitchenObject->name(), "MaxiconKitchenManager");
  ExpectTemplatesOfStreet(s, maxiconstreet::kStreet);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(BundledStreetSceneTest, TexMexHierarchyTheKitchenWalksIsThere) {
  BuildTexMex({.withScreenHost = false});
  const maxiconstreet::MaxiconStreet& s = texmex;
  // A plate: its dish "Item" holds the six pieces a dish is made of.
  const std::vector<std::pair<int, std::string>> pieces = {{14, "Q"},  {15, "Cs"}, {16, "Cc"},
                                                           {17, "Sc"}, {18, "S"},  {19, "R"}};
  for (int i = 0; i < 4; ++i) {
    GameObject* plate = s.slab[i]->gameObject();
    ASSERT_NE(plate->GetComponent<PlateDetails>(), nullptr);
    EXPECT_EQ(plate->GetComponent<PlateDetails>()->ID, i);
    GameObject* item = Child(plate, 0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->name(), "Item");
    ASSERT_NE(item->GetComponent<ProductManager>(), nullptr);
    EXPECT_EQ(item->GetComponent<ProductManager>()->item.get(), item);
    ASSERT_EQ(item->transform()->childCount(), 6);
    for (int p = 0; p < 6; ++p) {
      EXPECT_EQ(Child(item, p)->name(), pieces[p].second);
      EXPECT_EQ(IdOf(Child(item, p)), pieces[p].first);
    }
    EXPECT_EQ(Child(plate, 1), s.slabLock[i]);
    // The plate's name holds no "PlateChunk": only the stack lays a plate out.
    EXPECT_EQ(plate->name().find("PlateChunk"), std::string::npos);
  }
  // A pan's item is its child 0 and carries the group's main item.
  const int groups[] = {14, 15, 16};
  for (int i = 0; i < 12; ++i) {
    GameObject* pan = s.fryingPan[i]->gameObject();
    ASSERT_NE(pan->GetComponent<FryingPanDetails>(), nullptr) << i;
    EXPECT_EQ(IdOf(Child(pan, 0)), groups[i / 4]) << i;
    EXPECT_EQ(s.fryingPan[i]->parent(), s.fryingPanParentObj);
  }
  // A food-warmer slot holds the stored item (child 0) and its glow (child 1).
  for (Transform* slot : s.storage) {
    EXPECT_NE(slot->gameObject()->name().find("Storage"), std::string::npos);
    EXPECT_EQ(Child(slot->gameObject(), 0)->name(), "Cooked Ingredients");
    EXPECT_NE(Child(slot->gameObject(), 1), nullptr);
  }
  // A corn portion's grandparent is the pot that refills it; its plate's
  // child 0 is the lock.
  ExpectPortionsOfCooker(s.cornPieces, s.appetizerPlates, s.cornPot);
  // A glass's machine has its "Shadow"; the glass's grandparent runs the dispensers.
  ExpectDispensersWalkable(s.smoothieGlasses, s.beverages);
  // The churros tray's children are its pieces only: the kitchen takes the
  // piece at (child count - stock).
  GameObject* tray = s.specialItem2->gameObject();
  EXPECT_EQ(tray->transform()->childCount(), static_cast<int>(s.churrosPieces.size()));
  // The auto-cooker's items have the cooker as grandparent.
  AutoCookerPanTexMex& pans = s.autoCooker->autoCookerPanTexMex;
  for (GameObject* pan : {pans.quesadillaPan.get(), pans.chickenSteakPan.get(), pans.chimichangaPan.get()}) {
    ASSERT_NE(pan, nullptr);
    EXPECT_EQ(Parent(Parent(Child(pan, 0)))->GetComponent<AutoCookerManager>(), s.autoCooker);
  }
  for (int i = 0; i < 4; ++i) EXPECT_EQ(s.coins[i]->transform()->parent(), s.places[i]);
}

TEST_F(BundledStreetSceneTest, TexMexTouchOnEveryStationFindsThatStation) {
  BuildTexMex({.withScreenHost = false});
  const maxiconstreet::MaxiconStreet& s = texmex;
  std::vector<GameObject*> shown = {s.sourCream[0],    s.salad[0], s.rice[0],          s.plateChunk[0][0],
                                    s.appetizerRaw[0], s.dustbin,  s.refillSpecialItem};
  for (int m = 0; m < 3; ++m) shown.push_back(s.ingredientCookable[m * 4]);
  s.stewPot->SetActive(true);
  for (GameObject* p : s.appetizerPlates) p->SetActive(true);
  shown.push_back(s.cornPieces[0]);
  s.churrosTray->set_enabled(true);
  shown.push_back(s.specialItem2->gameObject());
  ShowCups(s.smoothieGlasses, shown);
  for (Transform* plate : s.slab) shown.push_back(plate->gameObject());
  // A cooked item on a pan, and one kept warm in a slot.
  ShowItemsOn(s.fryingPan, shown);
  ShowItemsOn(s.storage, shown);
  for (GameObject* go : shown) go->SetActive(true);
  Step(1, kFrame);
  ExpectTouchesFind(shown);
}

// ------------------------------------------------------------------ bakery

TEST_F(BundledStreetSceneTest, BakeryListsHaveTheirRangesUnderTheNamesTheKitchenCompares) {
  engine::LogCapture log;
  BuildBakery({.withScreenHost = false});
  const bakerystreet::BakeryStreet& s = bakery;
  CheckRows({
      // Worktops 0-2 square (appliance 0 up to 3), 3-5 round (appliance 1 up to 6).
      {"slab", Objects(s.slab), 6, Indexed("Plate", 1)},
      {"slabLock", s.slabLock, 6, Fixed("Lock")},
      {"plateParticleObject", s.plateParticleObject, 6, Fixed("ReadySparkle")},
      // Level L of appliance 2 opens L + 1 ovens.
      {"pizzaOven", Objects(s.pizzaOven), 4, Indexed("Slot")},
      {"ovenRedLight", s.ovenRedLight, 4, Indexed("OvenLightRed")},
      {"ovenGreenLight", s.ovenGreenLight, 4, Indexed("OvenLightGreen")},
      {"squareCakeBase", s.squareCakeBase, 4, Levelled("Ingredient_CakeBaseSquare_")},
      {"roundCakeBase", s.roundCakeBase, 4, Levelled("Ingredient_CakeBaseRound_")},
      {"butterCream", s.butterCream, 4, Levelled("ButterCream_")},
      {"glaze", s.glaze, 4, Levelled("Glaze_")},
      {"strawberry", s.strawberry, 4, Levelled("Raspberry_")},
      {"pineapple", s.pineapple, 4, Levelled("Orange_")},
      {"cherry", s.cherry, 4, Levelled("Cherry_")},
      {"kiwi", s.kiwi, 4, Levelled("Gems_")},
      {"appetizerRaw", s.appetizerRaw, 4, Fixed("Appetizer_Raw")},
      {"appetizerPlates", s.appetizerPlates, 4, Indexed("WafflePlate")},
      {"wafflePieces", s.wafflePieces, 4, Indexed("AppetizerPiece")},
      {"hotChocolateCups", s.hotChocolateCups, 3, Fixed("HotChocolate_Empty_0")},
      {"donutPieces", s.donutPieces, 8, Fixed("SpecialItem2")},
      {"customers", s.customers, 8, Indexed("Customer", 1)},
      {"coins", s.coins, 4, Fixed("Coin_Gold")},
  });
  for (const auto* chunks :
       {&s.butterCreamChunk, &s.glazeChunk, &s.strawberryChunk, &s.pineappleChunk, &s.cherryChunk, &s.kiwiChunk}) {
    ASSERT_EQ(chunks->size(), 4u);
    // Piece 2 of butter cream and glaze is the knife.
    for (const auto& level : *chunks) EXPECT_GE(level.size(), 3u);
  }
  // The fruit bowl whose picture the kitchen switches on is the parent of
  // the level-0 record's first piece.
  for (const auto* chunks : {&s.strawberryChunk, &s.pineappleChunk, &s.cherryChunk, &s.kiwiChunk})
    EXPECT_NE(Parent((*chunks)[0][0])->GetComponent<engine::SpriteRenderer>(), nullptr);
  // Callout scales by element: 0 square cakes, 1 hot chocolate, 2 waffle, 3 donut, 5 round cakes.
  EXPECT_GE(s.deliveryItemOrignalScale.size(), 6u);
  ASSERT_NE(s.platform, nullptr);
  EXPECT_EQ(s.platform->name(), "Platform");
  EXPECT_NE(s.platform->GetComponent<engine::BoxCollider>(), nullptr);
  EXPECT_EQ(s.refillSpecialItem2->name(), "RefillDonutButton");
  EXPECT_EQ(s.specialItem2->gameObject()->name(), "Donut Parent");
  ASSERT_NE(s.donutTray, nullptr);
  EXPECT_FALSE(s.donutTray->enabled());
  EXPECT_EQ(s.dustbin->name(), "DustBin");
  EXPECT_EQ(s.kitchenObject->name(), "BakeryKitchenManager");
  ExpectTemplatesOfStreet(s, bakerystreet::kStreet);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(BundledStreetSceneTest, BakeryHierarchyTheKitchenWalksIsThere) {
  BuildBakery({.withScreenHost = false});
  const bakerystreet::BakeryStreet& s = bakery;
  const std::vector<std::pair<int, std::string>> toppings = {{22, "ButterCream"}, {23, "Glaze"}, {24, "Raspberry"},
                                                             {25, "Orange"},      {27, "Gems"},  {26, "Cherry"}};
  // A cake "Item": the square and round holders, each with the six toppings
  // and, seventh, the baked mark.
  auto checkCake = [&](GameObject* item, const std::string& where) {
    ASSERT_NE(item, nullptr) << where;
    EXPECT_EQ(item->name(), "Item") << where;
    ASSERT_NE(item->GetComponent<ProductManager>(), nullptr) << where;
    EXPECT_EQ(item->GetComponent<ProductManager>()->item.get(), item) << where;
    const char* holders[] = {"SquareCakeBase", "RoundCakeBase"};
    for (int b = 0; b < 2; ++b) {
      GameObject* cake = Child(item, b);
      ASSERT_NE(cake, nullptr) << where;
      EXPECT_EQ(cake->name(), holders[b]) << where;
      EXPECT_EQ(IdOf(cake), 20 + b) << where;
      ASSERT_EQ(cake->transform()->childCount(), 7) << where;
      for (int t = 0; t < 6; ++t) {
        EXPECT_EQ(Child(cake, t)->name(), toppings[t].second) << where;
        EXPECT_EQ(IdOf(Child(cake, t)), toppings[t].first) << where;
      }
      EXPECT_EQ(IdOf(Child(cake, 6)), -1) << where << ": the baked mark carries no ingredient";
    }
  };
  for (int i = 0; i < 6; ++i) {
    GameObject* worktop = s.slab[i]->gameObject();
    ASSERT_NE(worktop->GetComponent<PlateDetails>(), nullptr);
    EXPECT_EQ(worktop->GetComponent<PlateDetails>()->ID, i);
    EXPECT_NE(worktop->GetComponent<engine::SpriteRenderer>(), nullptr);
    checkCake(Child(worktop, 0), worktop->name());
    EXPECT_EQ(Child(worktop, 1), s.slabLock[i]);
  }
  for (Transform* slot : s.pizzaOven) {
    GameObject* go = slot->gameObject();
    ASSERT_NE(go->GetComponent<PizzaOven>(), nullptr);
    checkCake(Child(go, 0), go->name());
    const auto names = ChildNames(go);
    for (const char* part : {"Locked", "CloseDoor", "OpenDoor"})
      EXPECT_NE(std::find(names.begin(), names.end(), part), names.end()) << go->name() << " " << part;
  }
  ExpectPortionsOfCooker(s.wafflePieces, s.appetizerPlates, s.waffleMaker);
  ExpectDispensersWalkable(s.hotChocolateCups, s.beverages);
  EXPECT_EQ(s.specialItem2->gameObject()->transform()->childCount(), static_cast<int>(s.donutPieces.size()));
}

TEST_F(BundledStreetSceneTest, BakeryTouchOnEveryStationFindsThatStation) {
  BuildBakery({.withScreenHost = false});
  const bakerystreet::BakeryStreet& s = bakery;
  std::vector<GameObject*> shown = {s.squareCakeBase[0], s.roundCakeBase[0], s.butterCream[0],    s.glaze[0],
                                    s.strawberry[0],     s.pineapple[0],     s.cherry[0],         s.kiwi[0],
                                    s.appetizerRaw[0],   s.dustbin,          s.refillSpecialItem2};
  for (GameObject* p : s.appetizerPlates) p->SetActive(true);
  shown.push_back(s.wafflePieces[0]);
  s.donutTray->set_enabled(true);
  shown.push_back(s.specialItem2->gameObject());
  ShowCups(s.hotChocolateCups, shown);
  for (Transform* slot : s.pizzaOven) {
    slot->GetComponent<engine::BoxCollider>()->set_enabled(true);
    shown.push_back(slot->gameObject());
  }
  for (Transform* worktop : s.slab) shown.push_back(worktop->gameObject());
  // The table under the worktops takes what none of them does, never theirs.
  s.platform->GetComponent<engine::BoxCollider>()->set_enabled(true);
  for (GameObject* go : shown) go->SetActive(true);
  Step(1, kFrame);
  ExpectTouchesFind(shown);
}

// ------------------------------------------------------------------ both streets

TEST_F(BundledStreetSceneTest, TheShippedLayoutFilesAreTheBuiltInTables) {
  ExpectShippedIsBuiltIn<maxiconstreet::MaxiconStreetLayout>("tex-mex");
  ExpectShippedIsBuiltIn<bakerystreet::BakeryStreetLayout>("bakery");
}

TEST_F(BundledStreetSceneTest, AMissingOrDamagedTexMexLayoutStillBuildsTheWholeStreet) {
  {
    engine::LogCapture log;
    BuildTexMex({.layoutResource = "Scenes/NoSuchTexMexLayout", .withScreenHost = false});
    EXPECT_EQ(texmex.layout.refused(), std::vector<std::string>{"*"});
    EXPECT_EQ(texmex.slab.size(), 4u);
    EXPECT_EQ(texmex.fryingPan.size(), 12u);
    EXPECT_GE(log.Count(engine::LogType::Warning), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
  }
  // A pan too few, a plate off the screens and a size of nothing: each entry
  // keeps its built-in placement, the others are read.
  const auto damaged = maxiconstreet::MaxiconStreetLayout::FromText(
      R"({"stations": {"pans": {"at": [[60, 585]], "size": [60, 52]},
                       "plates": {"at": [[99999, 470], [532, 470], [644, 470], [756, 470]], "size": [100, 74]},
                       "storage": {"at": [[330, 675], [390, 675], [450, 675], [510, 675]], "size": [0, 46]},
                       "dustBin": {"at": [[1000, 650]], "size": [80, 96]}}})",
      "damaged");
  std::vector<std::string> refused = damaged.refused();
  std::sort(refused.begin(), refused.end());
  EXPECT_EQ(refused, (std::vector<std::string>{"pans", "plates", "storage"}));
  EXPECT_EQ(damaged.Count("pans"), 12);
  EXPECT_EQ(damaged.Get("plates").at[0].x, 420.0f);
  EXPECT_EQ(damaged.Get("dustBin").at[0].x, 1000.0f);
}

TEST_F(BundledStreetSceneTest, AMissingBakeryLayoutStillBuildsTheWholeStreet) {
  engine::LogCapture log;
  BuildBakery({.layoutResource = "Scenes/NoSuchBakeryLayout", .withScreenHost = false});
  EXPECT_EQ(bakery.layout.refused(), std::vector<std::string>{"*"});
  EXPECT_EQ(bakery.slab.size(), 6u);
  EXPECT_EQ(bakery.pizzaOven.size(), 4u);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(BundledStreetSceneTest, City3AndCity4AreRegisteredWithTheirHostAndScreens) {
  EXPECT_FALSE(engine::SceneManager::HasScene(maxiconstreet::kSceneName));
  EXPECT_FALSE(engine::SceneManager::HasScene(bakerystreet::kSceneName));
  maxiconstreet::RegisterMaxiconStreetScene();
  bakerystreet::RegisterBakeryStreetScene();
  struct Case {
    const char* scene;
    int street;
  };
  for (const Case& c : {Case{"City3", 2}, Case{"City4", 3}}) {
    ASSERT_TRUE(engine::SceneManager::HasScene(c.scene)) << c.scene;
    engine::LogCapture log;
    Global::cityID = c.street;
    Global::isGamePlayState = true;
    engine::SceneManager::LoadScene(c.scene);
    Step(1, kFrame);
    ASSERT_NE(MenuSystem::instance(), nullptr) << c.scene;
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0u) << c.scene;
  }

  // Built directly: the host's screens and what the shared part wired; the
  // level screen's refill button is the kitchen's, so a touch on it reaches
  // the kitchen.
  BuildTexMex({.withTutorial = false});
  ASSERT_NE(texmex.host, nullptr);
  EXPECT_NE(texmex.levelResult, nullptr);
  EXPECT_NE(texmex.pause, nullptr);
  EXPECT_NE(texmex.settings, nullptr);
  EXPECT_EQ(texmex.inGameState->refillSpecialItem2.get(), texmex.refillSpecialItem);
  EXPECT_EQ(texmex.inGameState->KitchenImage.get(), texmex.kitchenFloor);
  // The tex-mex kitchen is on its object with the scene's lists.
  auto* kitchen = texmex.kitchenObject->GetComponent<MaxiconKitchenManager>();
  ASSERT_NE(kitchen, nullptr);
  EXPECT_EQ(kitchen->slab.size(), 4u);
  EXPECT_EQ(kitchen->fryingPan.size(), 12u);
  EXPECT_EQ(kitchen->storage.size(), 4u);
  EXPECT_EQ(kitchen->scaleCustomers.size(), 9u);
  EXPECT_EQ(kitchen->churrosTray.get(), texmex.churrosTray);
  EXPECT_EQ(kitchen->resultScreenObject.get(), texmex.resultScreen);
}

TEST_F(BundledStreetSceneTest, TheBakeryKitchenIsOnItsObjectWithTheScenesLists) {
  engine::LogCapture log;
  BuildBakery({.withTutorial = false});
  auto* kitchen = bakery.kitchenObject->GetComponent<BakeryKitchenManager>();
  ASSERT_NE(kitchen, nullptr);
  EXPECT_EQ(kitchen->slab.size(), 6u);
  EXPECT_EQ(kitchen->pizzaOven.size(), 4u);
  EXPECT_EQ(kitchen->ovenRedLight.size(), 4u);
  EXPECT_EQ(kitchen->butterCreamChunk.size(), 4u);
  EXPECT_EQ(kitchen->kiwi.size(), 4u);
  EXPECT_EQ(kitchen->scaleCustomers.size(), bakery.customers.size());
  EXPECT_EQ(kitchen->donutTray.get(), bakery.donutTray);
  EXPECT_EQ(kitchen->refillSpecialItem2.get(), bakery.refillSpecialItem2);
  EXPECT_EQ(kitchen->resultScreenObject.get(), bakery.resultScreen);
  EXPECT_EQ(bakery.inGameState->refillSpecialItem2.get(), bakery.refillSpecialItem2);
  Step(2, kFrame);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(BundledStreetSceneTest, TheTexMexStreetDrawsItsBundlesArtWhenItIsLoaded) {
  // The plate's picture as the street's bundle holds it.
  auto image = std::make_shared<engine::Image>(8, 8, engine::Rgba{10, 200, 30, 255});
  auto plate = std::make_shared<engine::Sprite>("MexicanPlate_0", image, 8.0f);
  Game::spriteDict[maxiconstreet::kStreet].emplace("MexicanPlate_0", plate);
  BuildTexMex({.withScreenHost = false});
  EXPECT_EQ(texmex.slab[0]->GetComponent<engine::SpriteRenderer>()->sprite(), plate);
  EXPECT_EQ(texmex.plateSprites[0], plate);
  // A picture the bundle does not hold is the placeholder of its name.
  ASSERT_NE(texmex.plateSprites[1], nullptr);
  EXPECT_EQ(texmex.plateSprites[1]->name(), "MexicanPlate_1");
  EXPECT_NE(texmex.plateSprites[1]->image(), image);
}

TEST_F(BundledStreetSceneTest, TheBakeryDrawsItsBundlesArtWhenItIsLoaded) {
  auto image = std::make_shared<engine::Image>(8, 8, engine::Rgba{10, 200, 30, 255});
  auto cake = std::make_shared<engine::Sprite>("SquareCakeBasePlate", image, 8.0f);
  Game::spriteDict[bakerystreet::kStreet].emplace("SquareCakeBasePlate", cake);
  // The tex-mex bundle's picture of the same name is not the bakery's.
  auto other = std::make_shared<engine::Sprite>("RoundCakeBasePlate", image, 8.0f);
  Game::spriteDict[maxiconstreet::kStreet].emplace("RoundCakeBasePlate", other);
  BuildBakery({.withScreenHost = false});
  EXPECT_EQ(bakery.slab[0]->GetComponent<engine::SpriteRenderer>()->sprite(), cake);
  EXPECT_NE(bakery.slab[3]->GetComponent<engine::SpriteRenderer>()->sprite(), other);
}

// The level start's binding finds every picture the bakery's scene names in
// the street's shipped art: the donut tray used to name a fourth level's
// picture, "donut_3", though the donut is bought up to level 2 and its art has
// three, and the kitchen was given no table of a held donut's pictures, so
// every level start logged binding errors.
TEST_F(BundledStreetSceneTest, TheBakerysBindingFindsEveryPictureItsSceneNamesInItsArt) {
  engine::LogCapture log;
  MapShippedArt(bakerystreet::kStreet);
  BuildBakery({.withScreenHost = false});
  std::vector<std::string> levels;
  for (const SpecialItem2Upgrade& level : bakery.specialItem2->specialItem2UpgradeSprites.specialItem2Upgrade)
    levels.push_back(level.spriteName);
  EXPECT_EQ(levels, (std::vector<std::string>{"donut_0", "donut_1", "donut_2"}));
  BindStreetSprites();
  for (const engine::LogMessage& m : log.messages()) EXPECT_NE(m.type, engine::LogType::Error) << m.text;
  // A held donut shows the art's picture of its level.
  auto* kitchen = bakery.kitchenObject->GetComponent<BakeryKitchenManager>();
  ASSERT_NE(kitchen, nullptr);
  const auto& art = Game::spriteDict[bakerystreet::kStreet];
  ASSERT_EQ(kitchen->donutDeliverySprite.size(), 3u);
  for (size_t l = 0; l < 3; ++l) EXPECT_EQ(kitchen->donutDeliverySprite[l], art.at("donut_" + std::to_string(l))) << l;
}

TEST_F(BundledStreetSceneTest, AScreenshotOfTheTexMexKitchen) {
  engine::LogCapture log;
  BuildTexMex({.withTutorial = false});
  Step(4, kFrame);
  std::vector<engine::Vector3> at;
  for (Transform* t : texmex.slab) at.push_back(t->position());
  for (const char* station : {"toppingTrays", "churrosTray", "rawSources", "dustBin"})
    at.push_back(BelowLabel(texmex.layout, station));
  ExpectStationsOnTheShot(Shoot("texmex_street_kitchen"), at);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(BundledStreetSceneTest, AScreenshotOfTheBakeryKitchen) {
  engine::LogCapture log;
  BuildBakery({.withTutorial = false});
  Step(4, kFrame);
  std::vector<engine::Vector3> at;
  for (Transform* t : bakery.slab) at.push_back(t->position());
  // An oven slot's middle carries its placeholder's label.
  for (Transform* t : bakery.pizzaOven) at.push_back(t->position() + engine::Vector3{0, -0.3f, 0});
  for (const char* station : {"baseTrays", "toppingBowls", "donutTray", "waffleMaker", "dustBin"})
    at.push_back(BelowLabel(bakery.layout, station));
  ExpectStationsOnTheShot(Shoot("bakery_street_kitchen"), at);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

}  // namespace
}  // namespace bundledstreettest
