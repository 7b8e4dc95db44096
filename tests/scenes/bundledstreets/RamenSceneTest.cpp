// The ramen street as its kitchen, noodle pans, gyoza oven, takoyaki fryer
// and kombucha tea dispensers will find it: every list has the length its
// largest capacity and level 3 need, under the names the kitchen compares;
// the hierarchy the stations and the kitchen walk is there, and dishes
// composed on the scene's own bowls and trays come out whole; the names the
// touch chain sorts by belong to nothing else that takes a touch; every
// touchable station reaches the touch router and a touch on it finds it; the
// shipped layout data is the built-in table and a missing file still builds
// the street; "City16" is registered with its host and screens; the kitchen
// holds the scene's lists; and a headless screenshot.

#include <string>
#include <vector>

#include "BundledStreetChecks.h"
#include "BundledStreetTestSupport.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/ramen/RamenStreetKitchenManager.h"
#include "scenes/ramenstreet/RamenStreet.h"
#include "support/HudButtons.h"

namespace bundledstreettest {
namespace {

using engine::Transform;

class RamenSceneTest : public BundledStreetTest {
 protected:
  void BuildRamen(ramenstreet::Options options = {}) {
    Global::cityID = ramenstreet::kStreet;
    Global::isGamePlayState = true;
    ramen = ramenstreet::BuildRamenStreet(options);
  }

  void ResetStatics() override {
    BundledStreetTest::ResetStatics();
    RamenStreetKitchenManager::ResetForTests();
  }

  ramenstreet::RamenStreet ramen;
};

TEST_F(RamenSceneTest, ListsHaveTheirRangesUnderTheNamesTheKitchenCompares) {
  engine::LogCapture log;
  BuildRamen({.withScreenHost = false});
  const ramenstreet::RamenStreet& s = ramen;
  CheckRows({
      {"slab", Objects(s.slab), 4, Indexed("Bowl", 1)},
      {"tray", Objects(s.tray), 2, Indexed("TrayPlate", 1)},
      {"fryingPan", Objects(s.fryingPan), 3, Indexed("Pan", 0)},
      {"fryingPanLock", s.fryingPanLock, 3, Indexed("PanLock", 0)},
      {"onigiriPicker", s.onigiriPicker, 4, Levelled("Onigiri_")},
      {"eggRollsPicker", s.eggRollsPicker, 4, Levelled("EggRolls_")},
      {"boiledEggPicker", s.boiledEggPicker, 4, Levelled("BoiledEgg_")},
      {"noriPicker", s.noriPicker, 4, Levelled("Nori_")},
      {"katsuPicker", s.katsuPicker, 4, Levelled("Katsu_")},
      {"soySaucePicker", s.soySaucePicker, 4, Levelled("SoySauce_")},
      {"kawaiiPlushiesPicker", s.kawaiiPlushiesPicker, 4, Levelled("KawaiiPlushies_")},
      {"chocolateSticksPicker", s.chocolateSticksPicker, 4, Levelled("ChocolateSticks_")},
      {"kitsuneMaskPicker", s.kitsuneMaskPicker, 4, Levelled("KitsuneMask_")},
      {"japaneseFanPicker", s.japaneseFanPicker, 4, Levelled("JapaneseFan_")},
      {"gyozaPlate", s.gyozaPlate, 3, Fixed("Gyoza_Plate")},
      {"takoyakiPlate", s.takoyakiPlate, 3, Fixed("Takoyaki_Plate")},
      {"gyozaPan", s.gyozaPan, 4, Levelled("GyozaPan_")},
      {"takoyakiPan", s.takoyakiPan, 4, Levelled("TakoyakiPan_")},
      {"takoyakiMakerObject", s.takoyakiMakerObject, 4, Levelled("TakoyakiMaker_")},
      {"kombucha cups", s.kombuchaTeaGlasses, 3, Fixed("KombuchaTea_Empty_0")},
      {"mochiPieces", s.mochiPieces, 8, Fixed("SpecialItem2")},
      {"customers", s.customers, 9, Indexed("Customer", 1)},
      {"coins", s.coins, 4, Fixed("Coin_Gold")},
      {"places", Objects(s.places), 4, Indexed("C", 1)},
  });
  // The raw noodles, the stocks and the merchandise by level, hidden until
  // the kitchen shows the bought level's; the serving plates by trays in use.
  CheckCounts({{"ramenChunk", s.ramenChunk.size(), 4},
               {"onigiriChunk", s.onigiriChunk.size(), 4},
               {"soySauceChunk", s.soySauceChunk.size(), 4},
               {"japaneseFanChunk", s.japaneseFanChunk.size(), 4},
               {"platesChunk", s.platesChunk.size(), 2},
               {"deliveryItemOrignalScale", s.deliveryItemOrignalScale.size(), 10}});
  for (const auto* chunks : {&s.ramenChunk, &s.onigiriChunk, &s.eggRollsChunk, &s.boiledEggChunk, &s.noriChunk,
                             &s.katsuChunk, &s.soySauceChunk, &s.kawaiiPlushiesChunk, &s.platesChunk})
    for (const auto& level : *chunks)
      for (GameObject* piece : level) EXPECT_FALSE(piece->activeInHierarchy()) << piece->name();
  for (int l = 0; l < 4; ++l)
    EXPECT_EQ(s.ramenChunk[static_cast<size_t>(l)][0]->name(), "NoodlesRaw_" + std::to_string(l));
  for (GameObject* go : {s.BrothPotSprite, s.mainPlate, s.gyozaOven, s.gyozaAutoOven, s.GyozaAutoCookerFryParticle,
                         s.takoyakiFryer, s.refillSpecialItem, s.dustbin, s.kitchenObject})
    ASSERT_NE(go, nullptr);
  EXPECT_EQ(s.BrothPotSprite->name(), "Broth Pot");
  EXPECT_EQ(s.gyozaOven->name(), "Gyoza_Oven");
  EXPECT_EQ(s.takoyakiFryer->name(), "Takoyaki_Maker");
  // The cooker tells the takoyaki station from the gyoza one by this name.
  EXPECT_EQ(s.takoyakiManager->gameObject()->name(), "Takayoki_Plate");
  EXPECT_EQ(s.specialItem2->gameObject()->name(), "SpecialItem Parent");
  EXPECT_EQ(s.refillSpecialItem->name(), "RefillMochiButton");
  EXPECT_EQ(s.kitchenObject->name(), "RamenStreetKitchenManager");
  ASSERT_NE(s.mochiTray, nullptr);
  EXPECT_FALSE(s.mochiTray->enabled()) << "switched on by the kitchen once mochi is unlocked and stocked";
  EXPECT_FALSE(s.gyozaAutoOven->activeSelf()) << "shown by the kitchen once bought";
  ExpectTemplatesOfStreet(s, ramenstreet::kStreet);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// With the street's shipped bundle loaded, every picture of the kitchen's
// tables is the bundle's art, and the level's binding finds every name it
// looks for.
TEST_F(RamenSceneTest, WithItsBundleLoadedTheStreetDrawsTheBundlesArt) {
  MapShippedArt(ramenstreet::kStreet);
  BuildRamen({.withScreenHost = false});
  auto* k = ramen.kitchenObject->GetComponent<RamenStreetKitchenManager>();
  ASSERT_NE(k, nullptr);
  const auto& art = Game::spriteDict[ramenstreet::kStreet];
  const auto fromBundle = [&](const engine::SpritePtr& sprite) {
    if (!sprite) return false;
    const auto it = art.find(sprite->name());
    return it != art.end() && it->second == sprite;
  };
  for (const std::vector<engine::SpritePtr>* table :
       {&k->ramenPotSprites, &k->ramenBowlSoupSprites, &k->noodlesSpritesRaw, &k->noodlesSpritesCooked,
        &k->noodlesSpritesBurnt, &k->onigiriSprites, &k->eggRollsSprites, &k->soySauceSprites, &k->katsuSpritesOnTray,
        &k->boiledEggSpritesOnRamen, &k->noriSpritesForRamen, &k->TraySprite, &k->TraySpriteRight,
        &k->brothPotStackSprites, &k->gyozaSprites, &k->takoyakiSprites, &k->kombuchaTeaDeliverySprite,
        &k->kawaiiPlushiesDeliverySprite, &k->kombuchaTeaDispenserSprite})
    for (const engine::SpritePtr& sprite : *table) EXPECT_TRUE(fromBundle(sprite)) << sprite->name();
  for (GameObject* item : ramen.itemTemplates)
    if (auto* r = item->GetComponent<engine::SpriteRenderer>()) {
      EXPECT_TRUE(fromBundle(r->sprite())) << item->name();
    }
  EXPECT_EQ(BindStreetSprites(), std::vector<std::string>{});
}

TEST_F(RamenSceneTest, TheHierarchyTheStationsAndTheKitchenWalkIsThere) {
  BuildRamen({.withScreenHost = false});
  const ramenstreet::RamenStreet& s = ramen;
  // A bowl: its contents "Item" (the broth, drawn once poured) with the bowl
  // picture shown and the four ingredients hidden; its lock second.
  for (size_t i = 0; i < s.slab.size(); ++i) {
    GameObject* bowl = s.slab[i]->gameObject();
    EXPECT_EQ(bowl->GetComponent<PlateDetails>()->ID, static_cast<int>(i));
    GameObject* item = Child(bowl, 0);
    EXPECT_EQ(item->name(), "Item");
    ASSERT_NE(item->GetComponent<ProductManager>(), nullptr);
    EXPECT_FALSE(item->GetComponent<engine::SpriteRenderer>()->enabled()) << "no broth yet";
    EXPECT_EQ(ChildNames(item), (std::vector<std::string>{"BowlImage", "Noodles", "Nori", "BoiledEgg", "Katsu"}));
    EXPECT_EQ(IdOf(Child(item, 0)), -1);
    EXPECT_TRUE(Child(item, 0)->activeSelf());
    for (int c = 1; c < 5; ++c) EXPECT_FALSE(Child(item, c)->activeSelf());
    EXPECT_NE(Child(bowl, 1), nullptr) << "the lock";
  }
  // A tray: "Item" with the four sides, and "base" with its rim.
  for (size_t i = 0; i < s.tray.size(); ++i) {
    GameObject* tray = s.tray[i]->gameObject();
    EXPECT_EQ(tray->GetComponent<PlateDetails>()->ID, 4 + static_cast<int>(i));
    GameObject* item = Child(tray, 0);
    EXPECT_EQ(item->name(), "Item");
    EXPECT_NE(item->GetComponent<ProductManager>(), nullptr);
    EXPECT_EQ(ChildNames(item), (std::vector<std::string>{"Onigiri", "EggRolls", "Katsu", "SoySauce"}));
    Transform* base = tray->transform()->Find("base");
    ASSERT_NE(base, nullptr);
    EXPECT_GE(base->childCount(), 1);
  }
  // The noodle pans hold their noodles as child 0.
  ASSERT_EQ(s.panDetails.size(), 3u);
  for (size_t i = 0; i < s.fryingPan.size(); ++i) {
    EXPECT_EQ(s.fryingPan[i]->gameObject()->GetComponent<FryingPanDetails>(), s.panDetails[i]);
    EXPECT_EQ(IdOf(Child(s.fryingPan[i]->gameObject(), 0)), 114);
  }
  // The gyoza and takoyaki plates: a dish of their own on a place with its
  // id, the tea cup or the nori as child 0; the oven's pans and the fryer's
  // looks carry their cooking pictures where the cookers show them.
  for (size_t i = 0; i < 3; ++i) {
    GameObject* gyoza = s.gyozaPlate[i];
    EXPECT_EQ(gyoza->transform()->parent()->GetComponent<PlateDetails>()->ID, 6 + static_cast<int>(i));
    EXPECT_NE(gyoza->GetComponent<ProductManager>(), nullptr);
    EXPECT_EQ(Child(gyoza, 0)->name(), "KombuchaTea");
    EXPECT_GE(gyoza->transform()->childCount(), 2);
    GameObject* takoyaki = s.takoyakiPlate[i];
    EXPECT_EQ(takoyaki->transform()->parent()->GetComponent<PlateDetails>()->ID, 9 + static_cast<int>(i));
    EXPECT_NE(takoyaki->GetComponent<ProductManager>(), nullptr);
    EXPECT_EQ(Child(takoyaki, 0)->name(), "Nori");
  }
  EXPECT_EQ(s.gyozaManager->potatoWedges.size(), 3u);
  EXPECT_EQ(s.takoyakiManager->potatoWedges.size(), 3u);
  EXPECT_EQ(s.takoyakiManager->appetizerApplianceLightPos.size(), 4u);
  // The portions' looks by level, which the level's binding fills.
  EXPECT_EQ(s.gyozaManager->appetizerUpgrade.size(), 4u);
  EXPECT_EQ(s.takoyakiManager->appetizerUpgrade.size(), 4u);
  EXPECT_EQ(s.gyozaManager->appetizerUpgrade[2].spriteName, "Gyoza_OnTray_2");
  for (GameObject* pan : s.gyozaPan) EXPECT_GE(pan->transform()->childCount(), 1);
  for (GameObject* pan : s.takoyakiPan) EXPECT_GE(pan->transform()->childCount(), 3);
  // The automatic oven's lid is its first child's first child.
  EXPECT_NE(Child(Child(s.gyozaAutoOven, 0), 0), nullptr);
  // Each kombucha cup is a tea the gyoza plates take; its machine's third
  // child and "Shadow" are what a pick hides.
  for (GameObject* cup : s.kombuchaTeaGlasses) {
    EXPECT_EQ(IdOf(cup), Ingredients::Ingredient_Ramen_KombuchaTea);
    Transform* machine = cup->transform()->parent();
    EXPECT_GE(machine->childCount(), 3);
    EXPECT_NE(machine->Find("Shadow"), nullptr);
  }
  EXPECT_EQ(s.specialItem2->gameObject()->transform()->childCount(), 8) << "the tray's children are its mochi";
  EXPECT_EQ(ChildNames(s.dustbin), (std::vector<std::string>{"open", "close"}));
}

// The touch-down and the release sort what they hit by name before anything
// else. Each row: the objects that must answer a name test, and the test;
// any other touchable object answering it would be taken for one of them.
TEST_F(RamenSceneTest, TheNamesTheTouchesSortByBelongToTheirStationsOnly) {
  BuildRamen({.withScreenHost = false});
  const ramenstreet::RamenStreet& s = ramen;
  std::vector<GameObject*> bowlsAndTrays = Objects(s.slab);
  for (Transform* t : s.tray) bowlsAndTrays.push_back(t->gameObject());
  std::vector<GameObject*> noodles;
  for (Transform* pan : s.fryingPan) noodles.push_back(Child(pan->gameObject(), 0));
  const std::vector<NameRule> rules = {
      {"contains Bowl, or Plate without Gyoza, Takoyaki, Broth Pot",
       [](const std::string& n) {
         return Has(n, "Bowl") || (Has(n, "Plate") && !Has(n, "Gyoza") && !Has(n, "Takoyaki") && !Has(n, "Broth Pot"));
       },
       bowlsAndTrays},
      {"contains Gyoza_Plate", [](const std::string& n) { return Has(n, "Gyoza_Plate"); }, s.gyozaPlate},
      {"contains Takoyaki_Plate", [](const std::string& n) { return Has(n, "Takoyaki_Plate"); }, s.takoyakiPlate},
      {"is Gyoza_Oven", [](const std::string& n) { return n == "Gyoza_Oven"; }, {s.gyozaOven}},
      {"is Takoyaki_Maker", [](const std::string& n) { return n == "Takoyaki_Maker"; }, {s.takoyakiFryer}},
      {"is Broth Pot", [](const std::string& n) { return n == "Broth Pot"; }, {s.BrothPotSprite}},
      {"is Noodles", [](const std::string& n) { return n == "Noodles"; }, noodles},
      {"is SpecialItem Parent",
       [](const std::string& n) { return n == "SpecialItem Parent"; },
       {s.specialItem2->gameObject()}},
      {"is RefillMochiButton", [](const std::string& n) { return n == "RefillMochiButton"; }, {s.refillSpecialItem}},
      {"contains DustBin", [](const std::string& n) { return Has(n, "DustBin"); }, {s.dustbin}},
      {"contains Customer", [](const std::string& n) { return Has(n, "Customer"); }, s.customers},
  };
  ExpectNameRulesHold(rules);
  // The stocks and the merchandise are named exactly with their level, and
  // nothing else that takes a touch carries one of those names.
  ExpectOneTouchableEach({"NoodlesRaw_", "Onigiri_", "EggRolls_", "BoiledEgg_", "Nori_", "Katsu_", "SoySauce_",
                          "KawaiiPlushies_", "ChocolateSticks_", "KitsuneMask_", "JapaneseFan_"});
}

// Dishes composed on the scene's own bowls and trays: broth, noodles and a
// boiled egg make a bowl of their recipe; onigiri and egg rolls a tray.
TEST_F(RamenSceneTest, DishesComposedOnTheScenesBowlsAndTraysShowTheirLayers) {
  BuildRamen({.withScreenHost = false});
  ProductManager& bowl = *ramen.bowlItems[0];
  bowl.gameObject()->SetActive(true);
  bowl.canPutIngredients = true;
  for (int id : {Ingredients::Ingredient_Ramen_Noodles, Ingredients::Ingredient_Ramen_BoiledEggs})
    PlateComposition::SetPlateItemsForRamenStreet(bowl, id);
  EXPECT_EQ(bowl.ingredientIDs, (std::vector<int>{114, 117}));
  EXPECT_TRUE(bowl.matched);
  EXPECT_EQ(bowl.productID, 681);
  for (const char* shown : {"Noodles", "BoiledEgg"})
    EXPECT_TRUE(bowl.transform()->Find(shown)->gameObject()->activeSelf()) << shown;
  EXPECT_FALSE(bowl.transform()->Find("Nori")->gameObject()->activeSelf());

  ProductManager& tray = *ramen.trayItems[0];
  for (int id : {Ingredients::Ingredient_Ramen_Onigiri, Ingredients::Ingredient_Ramen_EggRolls})
    PlateComposition::SetPlateItemsForRamenStreet(tray, id);
  EXPECT_TRUE(tray.matched);
  EXPECT_EQ(tray.productID, 684);
  EXPECT_TRUE(tray.gameObject()->activeSelf());
}

TEST_F(RamenSceneTest, ATouchOnEveryStationFindsThatStation) {
  BuildRamen({.withScreenHost = false});
  const ramenstreet::RamenStreet& s = ramen;
  std::vector<GameObject*> shown = {s.BrothPotSprite, s.dustbin,      s.refillSpecialItem, s.specialItem2->gameObject(),
                                    s.gyozaOven,      s.takoyakiFryer};
  for (Transform* bowl : s.slab) shown.push_back(bowl->gameObject());
  for (Transform* tray : s.tray) shown.push_back(tray->gameObject());
  for (const auto* pickers : {&s.onigiriPicker, &s.eggRollsPicker, &s.boiledEggPicker, &s.noriPicker, &s.katsuPicker,
                              &s.soySaucePicker, &s.kawaiiPlushiesPicker, &s.japaneseFanPicker})
    shown.push_back((*pickers)[0]);
  shown.push_back(s.ramenChunk[0][0]);
  for (GameObject* plate : {s.gyozaPlate[0], s.takoyakiPlate[0]}) {
    plate->transform()->parent()->gameObject()->SetActive(true);
    shown.push_back(plate);
  }
  for (GameObject* go : shown) {
    go->SetActive(true);
    if (auto* collider = go->GetComponent<engine::BoxCollider>()) collider->set_enabled(true);
  }
  ExpectTouchesFind(shown);
}

TEST_F(RamenSceneTest, TheShippedLayoutFileIsTheBuiltInTableAndAMissingOneStillBuilds) {
  ExpectShippedIsBuiltIn<ramenstreet::RamenStreetLayout>("ramen");
  engine::LogCapture log;
  BuildRamen({.layoutResource = "Scenes/NoSuchRamenLayout", .withScreenHost = false});
  EXPECT_EQ(ramen.layout.refused(), std::vector<std::string>{"*"});
  EXPECT_EQ(ramen.slab.size(), 4u);
  EXPECT_EQ(ramen.fryingPan.size(), 3u);
  EXPECT_EQ(ramen.gyozaPlate.size(), 3u);
  EXPECT_GE(log.Count(engine::LogType::Warning), 1u);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(RamenSceneTest, City16IsRegisteredWithItsHostAndScreens) {
  EXPECT_FALSE(engine::SceneManager::HasScene(ramenstreet::kSceneName));
  ramenstreet::RegisterRamenStreetScene();
  ExpectLoadsWithItsScreens("City16", ramenstreet::kStreet);
  EXPECT_NE(RamenStreetKitchenManager::instance(), nullptr);
}

TEST_F(RamenSceneTest, TheRamenKitchenIsOnItsObjectWithTheScenesLists) {
  engine::LogCapture log;
  BuildRamen({.withTutorial = false});
  auto* kitchen = ramen.kitchenObject->GetComponent<RamenStreetKitchenManager>();
  ASSERT_NE(kitchen, nullptr);
  EXPECT_EQ(RamenStreetKitchenManager::instance(), kitchen);
  // The level screen's refill button is the kitchen's, so a touch on it reaches the kitchen.
  EXPECT_EQ(ramen.inGameState->refillSpecialItem2.get(), ramen.refillSpecialItem);
  EXPECT_EQ(ramen.inGameState->KitchenImage.get(), ramen.kitchenFloor);
  CheckCounts({{"slab", kitchen->slab.size(), 4},
               {"tray", kitchen->tray.size(), 2},
               {"fryingPan", kitchen->fryingPan.size(), 3},
               {"ramenChunk", kitchen->ramenChunk.size(), 4},
               {"platesChunk", kitchen->platesChunk.size(), 2},
               {"onigiriPicker", kitchen->onigiriPicker.size(), 4},
               {"katsuChunk", kitchen->katsuChunk.size(), 4},
               {"japaneseFanPicker", kitchen->japaneseFanPicker.size(), 4},
               {"gyozaPlate", kitchen->gyozaPlate.size(), 3},
               {"takoyakiPlate", kitchen->takoyakiPlate.size(), 3},
               {"gyozaPan", kitchen->gyozaPan.size(), 4},
               {"takoyakiPan", kitchen->takoyakiPan.size(), 4},
               {"takoyakiMakerObject", kitchen->takoyakiMakerObject.size(), 4},
               {"noodlesSpritesCooked", kitchen->noodlesSpritesCooked.size(), 4},
               {"mochiDeliverySpriteName", kitchen->mochiDeliverySpriteName.size(), 3},
               {"deliveryItemOrignalScale", kitchen->deliveryItemOrignalScale.size(), 10},
               {"scaleCustomers", kitchen->scaleCustomers.size(), 9}});
  EXPECT_EQ(kitchen->gyozaManager.get(), ramen.gyozaManager);
  EXPECT_EQ(kitchen->takoyakiManager.get(), ramen.takoyakiManager);
  EXPECT_EQ(kitchen->BrothPotSprite.get(), ramen.BrothPotSprite);
  EXPECT_EQ(kitchen->mochiTray.get(), ramen.mochiTray);
  EXPECT_EQ(kitchen->refillSpecialItem.get(), ramen.refillSpecialItem);
  EXPECT_EQ(kitchen->dustbin.get(), ramen.dustbin);
  EXPECT_EQ(kitchen->resultScreenObject.get(), ramen.resultScreen);
  Step(2, kFrame);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// The level's HUD buttons take the touches on them before the kitchen does:
// a station under one of them could never be used.
TEST_F(RamenSceneTest, NoStationOfPlayLiesUnderTheLevelsHudButtons) {
  BuildRamen();
  Step(2, kFrame);
  EXPECT_EQ(hudbuttons::StationsUnderHudButtons(ramen, ramen.layout, ramenstreet::RamenStreetLayout::PlayStations()),
            std::vector<std::string>{});
}

TEST_F(RamenSceneTest, AScreenshotOfTheRamenKitchen) {
  engine::LogCapture log;
  BuildRamen({.withTutorial = false});
  Step(4, kFrame);
  std::vector<engine::Vector3> at;
  for (int k = 0; k < 2; ++k) at.push_back(ramen.slab[k]->position());
  for (const char* station : {"brothPot", "dustBin"}) at.push_back(BelowLabel(ramen.layout, station));
  ExpectStationsOnTheShot(Shoot("ramen_street_kitchen"), at);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

}  // namespace
}  // namespace bundledstreettest
