// The alpine street as its kitchen, pans, sausage maker, auto-cooker and
// potato oven will find it: every list has the length its largest capacity
// and level 3 need, under the names the kitchen compares; the hierarchy the
// pans, the oven and the kitchen walk is there, and dishes composed on the
// scene's own plates come out whole; the names the touch chain sorts by
// belong to nothing else that takes a touch; every touchable station
// reaches the touch router and a touch on it finds it; the shipped layout
// data is the built-in table and a missing file still builds the street;
// "City13" is registered with its host and screens; the kitchen holds the
// scene's lists; and a headless screenshot.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "BundledStreetChecks.h"
#include "BundledStreetTestSupport.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "gameplay/appliances/autocooker/AutoCookerManager.h"
#include "gameplay/appliances/makers/SausageMaker.h"
#include "gameplay/appliances/ovens/PotatoOven.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/alpine/AlpineKitchenManager.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "scenes/alpinestreet/AlpineStreet.h"
#include "support/HudButtons.h"

namespace bundledstreettest {
namespace {

using engine::Transform;
using AlpineSprites = AlpineKitchenManagerSprites;

class AlpineSceneTest : public BundledStreetTest {
 protected:
  void BuildAlpine(alpinestreet::Options options = {}) {
    Global::cityID = alpinestreet::kStreet;
    Global::isGamePlayState = true;
    alp = alpinestreet::BuildAlpineStreet(options);
  }

  void ResetStatics() override {
    BundledStreetTest::ResetStatics();
    AlpineKitchenManager::ResetForTests();
    SausageMaker::ResetForTests();
    PotatoOven::ResetForTests();
  }

  alpinestreet::AlpineStreet alp;
};

// Entry 1 of each level of a stock: the pieces a touch copies.
std::vector<GameObject*> Picked(const alpinestreet::LevelObjects& chunks) {
  std::vector<GameObject*> out;
  for (const auto& level : chunks) out.push_back(level.size() > 1 ? level[1] : nullptr);
  return out;
}

TEST_F(AlpineSceneTest, ListsHaveTheirRangesUnderTheNamesTheKitchenCompares) {
  engine::LogCapture log;
  BuildAlpine({.withScreenHost = false});
  const alpinestreet::AlpineStreet& s = alp;
  std::vector<GameObject*> makerRaw(s.sausageRaw.begin(), s.sausageRaw.begin() + 3);
  std::vector<GameObject*> cookerRaw(s.sausageRaw.begin() + 3, s.sausageRaw.end());
  CheckRows({
      {"slab", Objects(s.slab), 4, Indexed("Plate", 1)},
      {"fryingPan", Objects(s.fryingPan), 4, Indexed("Pan", 0)},
      {"rostiPan", Objects(s.rostiPan), 3, Indexed("Pan", 4)},
      {"maker's raw sausages", makerRaw, 3, Indexed("SausageRaw_", 1)},
      {"auto-cooker's raw sausages", cookerRaw, 3, Indexed("SausageRaw_", 4)},
      {"appetizerPlates", s.appetizerPlates, 3, Indexed("PotatoPlate", 1)},
      {"pretzelBun", Picked(s.pretzelBunChunk), 4, Levelled("Pretzel bun Raw_")},
      {"cheese", Picked(s.cheeseChunk), 4, Levelled("Emmental cheese_")},
      {"sauerkraut", Picked(s.sauerkrautChunk), 4, Levelled("Sauerkraut_")},
      {"ketchup", Picked(s.ketchupChunk), 4, Levelled("Ketchup_")},
      {"mustard", Picked(s.mustardChunk), 4, Levelled("Mustard_")},
      {"curry", Picked(s.curryChunk), 4, Levelled("Curry_")},
      {"rosti", Picked(s.rostiChunk), 4, Levelled("Rosti Raw_")},
      {"chocolateFondueChunk", s.chocolateFondueChunk, 4, Levelled("ChocolateFondue_")},
      {"cakePieces", s.cakePieces, 8, Fixed("SpecialItem2")},
      {"customers", s.customers, 9, Indexed("Customer", 1)},
      {"coins", s.coins, 4, Fixed("Coin_Gold")},
      {"places", Objects(s.places), 4, Indexed("C", 1)},
  });
  for (int l = 0; l < 4; ++l) {
    EXPECT_EQ(s.schorleChunk[static_cast<size_t>(l)]->name(), "Schorle_" + std::to_string(l) + "_Picker");
    EXPECT_EQ(s.schorleChunk[static_cast<size_t>(l)]->transform()->parent()->name(),
              "SchorleStation" + std::to_string(l));
  }
  // Every stock's level holds the station's piece, then the piece picked,
  // all hidden until the kitchen shows the bought level's.
  for (const alpinestreet::LevelObjects* chunks :
       {&s.pretzelBunChunk, &s.cheeseChunk, &s.sauerkrautChunk, &s.ketchupChunk, &s.mustardChunk, &s.curryChunk,
        &s.rostiChunk, &s.plateChunk}) {
    ASSERT_EQ(chunks->size(), 4u);
    for (const auto& level : *chunks)
      for (GameObject* piece : level) EXPECT_FALSE(piece->activeInHierarchy()) << piece->name();
  }
  for (GameObject* go : {s.ketchupShadow, s.mustardsauceShadow, s.currysauceShadow, s.redLightForBratwusrtPan,
                         s.greenLightForBratwusrtPan, s.redLightForRostiPan, s.greenLightForRostiPan, s.autoCookerImage,
                         s.refillSpecialItem, s.dustbin, s.kitchenObject})
    ASSERT_NE(go, nullptr);
  EXPECT_EQ(s.specialItem2->gameObject()->name(), "SpecialItem Parent");
  EXPECT_EQ(s.refillSpecialItem->name(), "BlackForestRefillButton");
  EXPECT_EQ(s.dustbin->name(), "DustBin");
  EXPECT_EQ(s.kitchenObject->name(), "AlpineKitchenManager");
  EXPECT_EQ(s.sausageMaker->name(), "SausageMaker");
  EXPECT_EQ(s.potatoOven->gameObject()->name(), "PotatoOven");
  EXPECT_FALSE(s.autoCooker->activeSelf()) << "shown by the kitchen once bought";
  EXPECT_EQ(s.deliveryItemOrignalScale.size(), 5u);
  ExpectTemplatesOfStreet(s, alpinestreet::kStreet);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// The pictures the kitchen's built-in name tables bind are the ones the
// scene draws and hands the kitchen, so the street's bundle replaces each
// placeholder with its art.
TEST_F(AlpineSceneTest, TheScenesPicturesCarryTheNamesTheKitchenBindsBy) {
  BuildAlpine({.withScreenHost = false});
  const alpinestreet::AlpineStreet& s = alp;
  auto* k = s.kitchenObject->GetComponent<AlpineKitchenManager>();
  ASSERT_NE(k, nullptr);
  struct Table {
    const std::vector<engine::SpritePtr>* sprites;
    const std::vector<std::string>* names;
  };
  for (const Table& t : {Table{&k->plateSprites, &AlpineSprites::plateSpritesName},
                         {&k->fryingPanSprites, &AlpineSprites::fryingPanSpritesName},
                         {&k->rostiPanSprites, &AlpineSprites::rostiPanSpritesName},
                         {&k->susageDeliverySprite, &AlpineSprites::susageDeliverySpriteName},
                         {&k->ketchupSprite, &AlpineSprites::ketchupSpriteName},
                         {&k->sausageMakerSprite, &AlpineSprites::sausageMakerSpriteName},
                         {&k->schorleSprite, &AlpineSprites::schorleSpriteName},
                         {&k->blackForestDeliverySprite, &AlpineSprites::blackForestDeliverySpriteName}}) {
    ASSERT_EQ(t.sprites->size(), t.names->size());
    for (size_t i = 0; i < t.names->size(); ++i) EXPECT_EQ((*t.sprites)[i]->name(), (*t.names)[i]);
  }
  EXPECT_EQ(k->plateSprites[0]->name(), "AlpinePlate_0");
  EXPECT_EQ(k->blackForestDeliverySprite.size(), 3u);
  // What the scene draws before the kitchen's set-up: a pan in its level-0
  // picture, a ketchup bottle and the maker's body.
  EXPECT_EQ(s.fryingPan[0]->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite(), k->fryingPanSprites[0]);
  EXPECT_EQ(s.rostiPan[0]->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite(), k->rostiPanSprites[0]);
  EXPECT_EQ(s.ketchupChunk[2][0]->GetComponent<engine::SpriteRenderer>()->sprite(), k->ketchupSprite[2]);
  EXPECT_EQ(s.sausageMaker->GetComponent<engine::SpriteRenderer>()->sprite(), k->sausageMakerSprite[0]);
  // The pans' records: a sausage frying, done and burnt; a rosti frying,
  // done, under melted cheese and burnt.
  ASSERT_EQ(k->fryingPanSausageCombination.size(), 4u);
  ASSERT_EQ(k->fryingPanRostiCombination.size(), 4u);
  EXPECT_EQ(k->fryingPanSausageCombination[1].spriteName,
            (std::vector<std::string>{"Sausage_Cooking_1", "Sausage_OnPlate_1", "Sausage_Burnt_1"}));
  EXPECT_EQ(k->fryingPanRostiCombination[2].spriteName,
            (std::vector<std::string>{"Rosti_Cooking_2", "Rosti_OnPlate_2", "Rosti_Cheese_2", "Rosti_Burnt_2"}));
}

// With the street's shipped bundle loaded, every picture of the kitchen's
// tables, the pans' records and the callouts is the bundle's art, and the
// level's binding finds every name it looks for.
TEST_F(AlpineSceneTest, WithItsBundleLoadedTheStreetDrawsTheBundlesArt) {
  MapShippedArt(alpinestreet::kStreet);
  BuildAlpine({.withScreenHost = false});
  auto* k = alp.kitchenObject->GetComponent<AlpineKitchenManager>();
  ASSERT_NE(k, nullptr);
  const auto& art = Game::spriteDict[alpinestreet::kStreet];
  const auto fromBundle = [&](const engine::SpritePtr& sprite) {
    if (!sprite) return false;
    const auto it = art.find(sprite->name());
    return it != art.end() && it->second == sprite;
  };
  for (const std::vector<engine::SpritePtr>* table :
       {&k->plateSprites, &k->potatoDeliverySprites, &k->fryingPanSprites, &k->rostiPanSprites,
        &k->susageDeliverySprite, &k->pretzelBunTopDeliverySprite, &k->ketchupSprite, &k->mustardSprite,
        &k->currySauceSprite, &k->sauerkrautSprite, &k->cheeseSprite, &k->schorleSprite, &k->fondueSprite,
        &k->sausageSprite, &k->sausageMakerSprite, &k->blackForestDeliverySprite})
    for (const engine::SpritePtr& sprite : *table) EXPECT_TRUE(fromBundle(sprite)) << sprite->name();
  for (const auto* records : {&k->fryingPanSausageCombination, &k->fryingPanRostiCombination})
    for (const FryingPanIngredientsCombinations& record : *records)
      for (const engine::SpritePtr& sprite : record.sprite) EXPECT_TRUE(fromBundle(sprite)) << sprite->name();
  for (GameObject* item : alp.itemTemplates)
    if (auto* r = item->GetComponent<engine::SpriteRenderer>()) {
      EXPECT_TRUE(fromBundle(r->sprite())) << item->name();
    }
  EXPECT_EQ(BindStreetSprites(), std::vector<std::string>{});
}

TEST_F(AlpineSceneTest, TheHierarchyThePansTheOvenAndTheKitchenWalkIsThere) {
  BuildAlpine({.withScreenHost = false});
  const alpinestreet::AlpineStreet& s = alp;
  // A plate place: its dish "Item" with the layers a dish is built of.
  for (Transform* plate : s.slab) {
    GameObject* item = Child(plate->gameObject(), 0);
    EXPECT_EQ(item->name(), "Item");
    ASSERT_NE(item->GetComponent<ProductManager>(), nullptr);
    for (const auto& [name, id] : std::vector<std::pair<const char*, int>>{{"Sausage", 90},
                                                                           {"Pretzel bun", 91},
                                                                           {"Ketchup", 93},
                                                                           {"Mustard", 94},
                                                                           {"Sauerkraut", 95},
                                                                           {"Rosti", 96},
                                                                           {"Curry", 98}}) {
      Transform* layer = item->transform()->Find(name);
      ASSERT_NE(layer, nullptr) << name;
      EXPECT_EQ(IdOf(layer->gameObject()), id) << name;
      EXPECT_FALSE(layer->gameObject()->activeSelf()) << name;
    }
    EXPECT_EQ(item->transform()->Find("Pretzel bun")->childCount(), 1) << "the bun's top";
  }
  // The pans all lie under "FryingPans"; each holds its item as child 0, a
  // rosti the cheese that melts on it.
  ASSERT_EQ(s.panDetails.size(), 7u);
  for (size_t i = 0; i < s.panDetails.size(); ++i) {
    Transform* pan = i < 4 ? s.fryingPan[i] : s.rostiPan[i - 4];
    EXPECT_EQ(pan->parent(), s.fryingPanParentObj);
    EXPECT_EQ(pan->gameObject()->GetComponent<FryingPanDetails>(), s.panDetails[i]);
    GameObject* item = Child(pan->gameObject(), 0);
    EXPECT_EQ(item->name(), i < 4 ? "Sausage" : "Rosti");
    EXPECT_EQ(IdOf(item), i < 4 ? 90 : 96);
    if (i >= 4) {
      ASSERT_NE(s.panDetails[i]->cheese.get(), nullptr);
      EXPECT_EQ(s.panDetails[i]->cheese->transform()->parent(), item->transform());
    }
  }
  EXPECT_EQ(s.rostiPanParentObj, s.fryingPanParentObj);
  // The maker's units hold their switch and raw sausage; the auto-cooker's
  // slots their raw sausage, with their lamps and effects.
  for (int k = 0; k < 3; ++k) {
    const SausageMakerUnit& unit = s.maker->sausageUnit[static_cast<size_t>(k)];
    EXPECT_EQ(unit.sausage.get(), s.sausageRaw[static_cast<size_t>(k)]);
    EXPECT_EQ(unit.sausageSwitchCollider->name(), "Switch_" + std::to_string(k + 1));
    EXPECT_NE(unit.sausageSwitchCollider->GetComponent<engine::BoxCollider>(), nullptr);
    for (const engine::Ref<GameObject>* part : {&unit.sausageMaker, &unit.redLight, &unit.greenlight,
                                                &unit.sausageMakerSwitchOFF, &unit.sausageMakerSwitchON})
      EXPECT_NE(part->get(), nullptr) << k;
    EXPECT_NE(unit.sausageMakerParticle.get(), nullptr);
  }
  EXPECT_EQ(s.maker->roller.size(), 2u);
  const AutoCookerPanAlpine& slots = s.cooker->autoCookerPanAlpine;
  ASSERT_EQ(slots.sausageReadyRaw.size(), 3u);
  for (size_t k = 0; k < 3; ++k) EXPECT_EQ(slots.sausageReadyRaw[k].get(), s.sausageRaw[3 + k]);
  EXPECT_EQ(slots.redLight.size(), 3u);
  EXPECT_EQ(slots.greenLight.size(), 3u);
  EXPECT_EQ(slots.sausageParticle.size(), 3u);
  EXPECT_EQ(slots.roller.size(), 2u);
  // The oven's plates are the kitchen's potato plates; each holds "PotatoItem"
  // whose child 3 is the potato skins the oven marks a filled plate by.
  PotatoOven& oven = *s.potatoOven;
  ASSERT_EQ(oven.potatoPlate.size(), 3u);
  ASSERT_EQ(oven.potato.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(oven.potatoPlate[i].get(), s.appetizerPlates[i]);
    GameObject* item = Child(s.appetizerPlates[i], 0);
    EXPECT_EQ(item->name(), "PotatoItem");
    EXPECT_NE(item->GetComponent<ProductManager>(), nullptr);
    EXPECT_EQ(ChildNames(item), (std::vector<std::string>{"Ketchup", "Mustard", "Curry", "Potato Skins"}));
    EXPECT_EQ(oven.potato[i].get(), Child(item, 3));
  }
  EXPECT_EQ(oven.potatoOvenUpgrade.size(), 3u);
  for (const auto& rack : oven.potatoOvenUpgrade) EXPECT_EQ(Child(rack.get(), 0)->name(), "Raw_Potato");
  for (const engine::Ref<GameObject>* part :
       {&oven.ovenGlow, &oven.potatoOvenOpen, &oven.potatoOvenClose, &oven.potatoSwitchOn, &oven.potatoSwitchOff})
    EXPECT_NE(part->get(), nullptr);
  // A sauce's picked piece lies in front of its bottle, the bottle's child.
  for (const auto* chunks : {&s.ketchupChunk, &s.mustardChunk, &s.curryChunk})
    for (const auto& level : *chunks) EXPECT_EQ(level[1]->transform()->parent(), level[0]->transform());
  // A fondue shows the fondue as its child 0; the cake tray's children are its pieces.
  for (GameObject* fondue : s.chocolateFondueChunk) EXPECT_EQ(fondue->transform()->childCount(), 1);
  EXPECT_EQ(s.specialItem2->gameObject()->transform()->childCount(), 8);
  EXPECT_EQ(ChildNames(s.dustbin), (std::vector<std::string>{"open", "close"}));
}

// The touch-down and the release sort what they hit by name before anything
// else. Each row: the objects that must answer a name test, and the test;
// any other touchable object answering it would be taken for one of them.
TEST_F(AlpineSceneTest, TheNamesTheTouchesSortByBelongToTheirStationsOnly) {
  BuildAlpine({.withScreenHost = false});
  const alpinestreet::AlpineStreet& s = alp;
  std::vector<GameObject*> plates = Objects(s.slab);
  plates.insert(plates.end(), s.appetizerPlates.begin(), s.appetizerPlates.end());
  std::vector<GameObject*> switches;
  for (const SausageMakerUnit& unit : s.maker->sausageUnit) switches.push_back(unit.sausageSwitchCollider.get());
  const std::vector<NameRule> rules = {
      {"contains SausageRaw_", [](const std::string& n) { return Has(n, "SausageRaw_"); }, s.sausageRaw},
      {"contains Rosti Raw_", [](const std::string& n) { return Has(n, "Rosti Raw_"); }, Picked(s.rostiChunk)},
      {"contains Plate, not PlateChunk", [](const std::string& n) { return Has(n, "Plate") && !Has(n, "PlateChunk"); },
       plates},
      {"contains PotatoPlate", [](const std::string& n) { return Has(n, "PotatoPlate"); }, s.appetizerPlates},
      {"contains Switch_", [](const std::string& n) { return Has(n, "Switch_"); }, switches},
      {"is PotatoOven", [](const std::string& n) { return n == "PotatoOven"; }, {s.potatoOven->gameObject()}},
      {"is SpecialItem Parent",
       [](const std::string& n) { return n == "SpecialItem Parent"; },
       {s.specialItem2->gameObject()}},
      {"is BlackForestRefillButton",
       [](const std::string& n) { return n == "BlackForestRefillButton"; },
       {s.refillSpecialItem}},
      {"contains DustBin", [](const std::string& n) { return Has(n, "DustBin"); }, {s.dustbin}},
      {"contains Crumpet_", [](const std::string& n) { return Has(n, "Crumpet_"); }, {}},
      {"is Main Beverage", [](const std::string& n) { return n == "Main Beverage"; }, {}},
      {"is DeepFryer", [](const std::string& n) { return n == "DeepFryer"; }, {}},
      {"contains Storage", [](const std::string& n) { return Has(n, "Storage"); }, {}},
      {"contains Customer", [](const std::string& n) { return Has(n, "Customer"); }, s.customers},
  };
  ExpectNameRulesHold(rules);
  // The stocks' pieces, the Schorle and the fondue are named exactly with
  // their level, and nothing else that takes a touch carries one of those names.
  ExpectOneTouchableEach({"Pretzel bun Raw_", "Emmental cheese_", "Sauerkraut_", "Ketchup_", "Mustard_", "Curry_",
                          "ChocolateFondue_", "PlateChunk_"});
}

// Dishes composed on the scene's own plates: the bun, the sausage and the
// ketchup show on the plate and make the dish of their recipe.
TEST_F(AlpineSceneTest, DishesComposedOnTheScenesPlatesShowTheirLayers) {
  BuildAlpine({.withScreenHost = false});
  ProductManager& dish = *alp.plateItems[0];
  dish.canPutIngredients = true;
  for (int id :
       {Ingredients::Ingredient_PretzelBun, Ingredients::Ingredient_Sausage, Ingredients::Ingredient_AlpineKetchup})
    PlateComposition::SetPlateItemsForAlpineStreet(dish, id);
  EXPECT_EQ(dish.ingredientIDs, (std::vector<int>{90, 91, 93}));
  EXPECT_GT(dish.productID, 0);
  for (const char* shown : {"Pretzel bun", "Sausage", "Ketchup"})
    EXPECT_TRUE(dish.item->transform()->Find(shown)->gameObject()->activeSelf()) << shown;
  EXPECT_FALSE(dish.item->transform()->Find("Rosti")->gameObject()->activeSelf());
}

TEST_F(AlpineSceneTest, ATouchOnEveryStationFindsThatStation) {
  BuildAlpine({.withScreenHost = false});
  const alpinestreet::AlpineStreet& s = alp;
  std::vector<GameObject*> shown = {s.potatoOven->gameObject(), s.dustbin, s.refillSpecialItem,
                                    s.specialItem2->gameObject()};
  for (Transform* plate : s.slab) shown.push_back(plate->gameObject());
  for (GameObject* plate : s.appetizerPlates) shown.push_back(plate);
  for (const auto* chunks : {&s.pretzelBunChunk, &s.cheeseChunk, &s.sauerkrautChunk, &s.ketchupChunk, &s.mustardChunk,
                             &s.curryChunk, &s.rostiChunk, &s.plateChunk}) {
    for (GameObject* piece : (*chunks)[0]) piece->SetActive(true);
    shown.push_back((*chunks)[0].back());
  }
  for (const SausageMakerUnit& unit : s.maker->sausageUnit) {
    unit.sausageMaker->SetActive(true);
    shown.push_back(unit.sausageSwitchCollider.get());
  }
  s.schorleChunk[0]->transform()->parent()->gameObject()->SetActive(true);
  shown.push_back(s.schorleChunk[0]);
  shown.push_back(s.chocolateFondueChunk[0]);
  for (GameObject* go : shown) {
    go->SetActive(true);
    if (auto* collider = go->GetComponent<engine::BoxCollider>()) collider->set_enabled(true);
  }
  ExpectTouchesFind(shown);
}

TEST_F(AlpineSceneTest, TheShippedLayoutFileIsTheBuiltInTableAndAMissingOneStillBuilds) {
  ExpectShippedIsBuiltIn<alpinestreet::AlpineStreetLayout>("alpine");
  engine::LogCapture log;
  BuildAlpine({.layoutResource = "Scenes/NoSuchAlpineLayout", .withScreenHost = false});
  EXPECT_EQ(alp.layout.refused(), std::vector<std::string>{"*"});
  EXPECT_EQ(alp.slab.size(), 4u);
  EXPECT_EQ(alp.fryingPan.size(), 4u);
  EXPECT_EQ(alp.rostiPan.size(), 3u);
  EXPECT_GE(log.Count(engine::LogType::Warning), 1u);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(AlpineSceneTest, City13IsRegisteredWithItsHostAndScreens) {
  EXPECT_FALSE(engine::SceneManager::HasScene(alpinestreet::kSceneName));
  alpinestreet::RegisterAlpineStreetScene();
  ExpectLoadsWithItsScreens("City13", alpinestreet::kStreet);
  EXPECT_NE(AlpineKitchenManager::instance(), nullptr);
  EXPECT_NE(SausageMaker::instance(), nullptr);
  EXPECT_NE(PotatoOven::instance(), nullptr);
}

TEST_F(AlpineSceneTest, TheAlpineKitchenIsOnItsObjectWithTheScenesLists) {
  engine::LogCapture log;
  BuildAlpine({.withTutorial = false});
  auto* kitchen = alp.kitchenObject->GetComponent<AlpineKitchenManager>();
  ASSERT_NE(kitchen, nullptr);
  EXPECT_EQ(AlpineKitchenManager::instance(), kitchen);
  // The level screen's refill button is the kitchen's, so a touch on it reaches the kitchen.
  EXPECT_EQ(alp.inGameState->refillSpecialItem2.get(), alp.refillSpecialItem);
  EXPECT_EQ(alp.inGameState->KitchenImage.get(), alp.kitchenFloor);
  CheckCounts({{"slab", kitchen->slab.size(), 4},
               {"slabLock", kitchen->slabLock.size(), 4},
               {"fryingPan", kitchen->fryingPan.size(), 4},
               {"rostiPan", kitchen->rostiPan.size(), 3},
               {"sausageRaw", kitchen->sausageRaw.size(), 6},
               {"appetizerPlates", kitchen->appetizerPlates.size(), 3},
               {"plateChunk", kitchen->plateChunk.size(), 4},
               {"pretzelBunChunk", kitchen->pretzelBunChunk.size(), 4},
               {"rostiChunk", kitchen->rostiChunk.size(), 4},
               {"ketchupChunk", kitchen->ketchupChunk.size(), 4},
               {"mustardChunk", kitchen->mustardChunk.size(), 4},
               {"curryChunk", kitchen->curryChunk.size(), 4},
               {"cheeseChunk", kitchen->cheeseChunk.size(), 4},
               {"sauerkrautChunk", kitchen->sauerkrautChunk.size(), 4},
               {"schorleChunk", kitchen->schorleChunk.size(), 4},
               {"chocolateFondueChunk", kitchen->chocolateFondueChunk.size(), 4},
               {"fryingPanSausageCombination", kitchen->fryingPanSausageCombination.size(), 4},
               {"fryingPanRostiCombination", kitchen->fryingPanRostiCombination.size(), 4},
               {"deliveryItemOrignalScale", kitchen->deliveryItemOrignalScale.size(), 5},
               {"scaleCustomers", kitchen->scaleCustomers.size(), 9}});
  EXPECT_EQ(kitchen->sausageMaker.get(), alp.sausageMaker);
  EXPECT_EQ(kitchen->autoCooker.get(), alp.autoCooker);
  EXPECT_EQ(kitchen->autoCookerImage.get(), alp.autoCookerImage);
  EXPECT_EQ(kitchen->fryingPanParentObj.get(), alp.fryingPanParentObj);
  EXPECT_EQ(kitchen->ketchupChunk[2].obj[1].get(), alp.ketchupChunk[2][1]);
  EXPECT_EQ(kitchen->ketchupShadow.get(), alp.ketchupShadow);
  EXPECT_EQ(kitchen->redLightForRostiPan.get(), alp.redLightForRostiPan);
  EXPECT_EQ(kitchen->refillSpecialItem.get(), alp.refillSpecialItem);
  EXPECT_EQ(kitchen->dustbin.get(), alp.dustbin);
  EXPECT_EQ(kitchen->resultScreenObject.get(), alp.resultScreen);
  Step(2, kFrame);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// The level's HUD buttons take the touches on them before the kitchen does:
// a station under one of them could never be used.
TEST_F(AlpineSceneTest, NoStationOfPlayLiesUnderTheLevelsHudButtons) {
  BuildAlpine();
  Step(2, kFrame);
  EXPECT_EQ(hudbuttons::StationsUnderHudButtons(alp, alp.layout, alpinestreet::AlpineStreetLayout::PlayStations()),
            std::vector<std::string>{});
}

TEST_F(AlpineSceneTest, AScreenshotOfTheAlpineKitchen) {
  engine::LogCapture log;
  BuildAlpine({.withTutorial = false});
  Step(4, kFrame);
  std::vector<engine::Vector3> at;
  for (int k = 0; k < 2; ++k) at.push_back(alp.slab[k]->position());
  for (const char* station : {"sausageMaker", "potatoOven", "dustBin"}) at.push_back(BelowLabel(alp.layout, station));
  ExpectStationsOnTheShot(Shoot("alpine_street_kitchen"), at);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

}  // namespace
}  // namespace bundledstreettest
