// The bubble-tea street as its kitchen, juice makers, boba steamer, pretzel
// oven and glass composer will find it: every list has the length its largest
// capacity and level 3 need, under the names the kitchen compares; the
// hierarchy they walk is there, and teas composed in the scene's own glasses
// come out whole; the names the touch chain sorts by belong to nothing else
// that takes a touch; every touchable station reaches the touch router and a
// touch on it finds it; the shipped layout data is the built-in table and a
// missing file still builds the street; "City11" is registered with its host
// and screens; and the kitchen holds the scene's lists and sprite tables
// under the names the level's binding reads them by.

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
#include "gameplay/appliances/makers/BobaSteamer.h"
#include "gameplay/appliances/makers/DessertMakers.h"
#include "gameplay/appliances/ovens/PretzelOvenMaker.h"
#include "gameplay/kitchen/bubbletea/BubbleTeaKitchenManager.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "progression/results/LevelResultState.h"
#include "scenes/bubbleteastreet/BubbleTeaStreet.h"
#include "scenes/bubbleteastreet/BubbleTeaStreetArt.h"
#include "support/HudButtons.h"

namespace bundledstreettest {
namespace {

using engine::Transform;
using BubbleTeaManager = BubbleTeaKitchenManager;

// A glass's layers in child order, with the ingredient each carries.
const std::vector<std::pair<std::string, int>> kGlassLayers = {{"Bbr", 82},  {"Cvl", 79},  {"Strrs", 83},
                                                               {"Tlv", 78},  {"Lmch", 77}, {"Mpf", 80},
                                                               {"Boba", 84}, {"Wcr", 76},  {"FGs", 81}};

class BubbleTeaSceneTest : public BundledStreetTest {
 protected:
  void BuildBubbleTea(bubbleteastreet::Options options = {}) {
    Global::cityID = bubbleteastreet::kStreet;
    Global::isGamePlayState = true;
    tea = bubbleteastreet::BuildBubbleTeaStreet(options);
  }

  void ResetStatics() override {
    BundledStreetTest::ResetStatics();
    BubbleTeaManager::ResetForTests();
    JuiceMaker::ResetForTests();
    BobaSteamer::ResetForTests();
    PretzelOvenMaker::ResetForTests();
  }

  bubbleteastreet::BubbleTeaStreet tea;
};

// The pieces a touch takes of a level-indexed station (obj[1] of each level).
std::vector<GameObject*> PiecesOfEachLevel(const bubbleteastreet::LevelObjects& levels) {
  std::vector<GameObject*> out;
  for (const auto& level : levels) out.push_back(level.size() > 1 ? level[1] : nullptr);
  return out;
}
std::vector<GameObject*> Firsts(const bubbleteastreet::LevelObjects& levels) {
  std::vector<GameObject*> out;
  for (const auto& level : levels) out.push_back(level.empty() ? nullptr : level[0]);
  return out;
}

TEST_F(BubbleTeaSceneTest, ListsHaveTheirRangesUnderTheNamesTheKitchenCompares) {
  engine::LogCapture log;
  BuildBubbleTea({.withScreenHost = false});
  const bubbleteastreet::BubbleTeaStreet& s = tea;
  std::vector<GameObject*> jugHolders;
  for (GameObject* jug : s.juiceJugs) jugHolders.push_back(Parent(jug));
  std::vector<GameObject*> pretzels;
  for (GameObject* slot : s.pretzel) pretzels.push_back(Child(slot, 0));
  CheckRows({
      // Four glass places with their shadows and covers, the stack by level.
      {"glass", Objects(s.glass), 4, Indexed("Glass", 1)},
      {"glassShadow", s.glassShadow, 4, Indexed("GlassShadow")},
      {"tableTopLockobj", s.tableTopLockobj, 4, Indexed("TableTopLock")},
      {"glassChunk", Firsts(s.glassChunk), 4, Levelled("GlassChunk_")},
      // The six juice makers' jugs and holders, and each flavour's sources by level.
      {"jugHolders", jugHolders, 6, Indexed("JuiceMakerJug")},
      {"blueberry_BlackberryChunk", s.blueberry_BlackberryChunk, 4, Levelled("Blueberry_Blackberry_")},
      {"coconut_VanilaChunk", s.coconut_VanilaChunk, 4, Levelled("Coconut_Vanila_")},
      {"strawberry_RaspberryChunk", s.strawberry_RaspberryChunk, 4, Levelled("Strawberry_Raspberry_")},
      {"taro_LavenderChunk", s.taro_LavenderChunk, 4, Levelled("Taro_Lavender_")},
      {"lime_MatchaChunk", s.lime_MatchaChunk, 4, Levelled("Lime_Matcha_")},
      {"mango_PassionFruitChunk", s.mango_PassionFruitChunk, 4, Levelled("Mango_PassionFruit_")},
      // Toppings and merchandise: the piece a touch takes at each level.
      {"whippedCreameChunk", PiecesOfEachLevel(s.whippedCreameChunk), 4, Levelled("WhippedCream_")},
      {"fruit_GarnishChunk", PiecesOfEachLevel(s.fruit_GarnishChunk), 4, Levelled("Fruit_Garnish_")},
      {"cupChunk", PiecesOfEachLevel(s.cupChunk), 4, Levelled("Cup_")},
      {"lolipopChunk", PiecesOfEachLevel(s.lolipopChunk), 4, Levelled("Lolipop_")},
      {"popcornChunk", PiecesOfEachLevel(s.popcornChunk), 4, Levelled("Popcorn_")},
      {"baloonChunk", PiecesOfEachLevel(s.baloonChunk), 4, Levelled("Baloon_")},
      {"boba", s.boba, 3, Indexed("Boba_", 1)},
      {"pretzels", pretzels, 3, Indexed("Pretzel_")},
      {"fortuneCookies", s.fortuneCookies, 5, Fixed("SpecialItem2")},
      {"customers", s.customers, 9, Indexed("Customer", 1)},
      {"coins", s.coins, 4, Fixed("Coin_Gold")},
      {"places", Objects(s.places), 4, Indexed("C", 1)},
  });
  // The finished juices are named as the touch-down compares them.
  ASSERT_EQ(s.juiceJugs.size(), BubbleTeaManager::kJuices.size());
  for (size_t m = 0; m < BubbleTeaManager::kJuices.size(); ++m)
    EXPECT_EQ(s.juiceJugs[m]->name(), BubbleTeaManager::kJuices[m].juiceName);
  // Lock covers: the four lockable juices by blender, none for taro and lime, the garnish's.
  ASSERT_EQ(s.ingredientlockobj.size(), 7u);
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(s.ingredientlockobj[i] != nullptr, i != 3 && i != 4) << i;
  EXPECT_EQ(s.ingredientlockobj[6]->name(), "GarnishLock");
  // The sprite tables: four levels each.
  for (const bubbleteastreet::art::Table& t : bubbleteastreet::art::kTables) {
    ASSERT_EQ((s.art.*t.record).size(), 4u) << t.field;
    for (const engine::SpritePtr& sprite : s.art.*t.record) EXPECT_NE(sprite, nullptr) << t.field;
  }
  ASSERT_NE(s.specialItem2, nullptr);
  EXPECT_EQ(s.specialItem2->gameObject()->name(), "SpecialItem Parent");
  ASSERT_NE(s.refillSpecialItem, nullptr);
  EXPECT_EQ(s.refillSpecialItem->name(), "FortuneCookiesRefillButton");
  ASSERT_NE(s.dustbin, nullptr);
  EXPECT_EQ(s.dustbin->name(), "DustBin");
  ASSERT_NE(s.kitchenObject, nullptr);
  EXPECT_EQ(s.kitchenObject->name(), "BubbleTeaKitchenManager");
  ASSERT_NE(s.pretzelOvenMaker, nullptr);
  EXPECT_EQ(s.pretzelOvenMaker->name(), "Pretzel Oven Maker");
  EXPECT_EQ(s.deliveryItemOrignalScale.size(), 5u);
  ExpectTemplatesOfStreet(s, bubbleteastreet::kStreet);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// The hierarchy the kitchen and the appliances walk: a glass place's drink
// and its layers, a jug under the holder that says whether it is full, a
// level's piece inside its stand (shown with it), the steamer's lights under
// the two parents its idle look switches on, a pretzel under its slot, the
// cookie tray's pieces as its only children.
TEST_F(BubbleTeaSceneTest, TheStationsHoldWhatTheKitchenWalks) {
  BuildBubbleTea({.withScreenHost = false});
  const bubbleteastreet::BubbleTeaStreet& s = tea;
  for (size_t i = 0; i < s.glass.size(); ++i) {
    GameObject* place = s.glass[i]->gameObject();
    ASSERT_NE(place->GetComponent<PlateDetails>(), nullptr);
    EXPECT_EQ(place->GetComponent<PlateDetails>()->ID, static_cast<int>(i));
    GameObject* drink = Child(place, 0);
    EXPECT_EQ(drink->name(), "Item");
    EXPECT_EQ(drink->GetComponent<ProductManager>(), s.glassItems[i]);
    EXPECT_EQ(drink->GetComponent<engine::BoxCollider>(), nullptr) << "a touch on a glass finds its place";
    EXPECT_EQ(IngredientChildren(drink), kGlassLayers);
    EXPECT_EQ(s.tableTopLockobj[i]->activeSelf(), i > 0) << "place 0 is always open";
  }
  for (size_t m = 0; m < s.juiceJugs.size(); ++m) {
    GameObject* jug = s.juiceJugs[m];
    auto* ready = Parent(jug)->GetComponent<JuiceDetails>();
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(ready->ID, static_cast<int>(m));
    EXPECT_FALSE(ready->isItemReady);
    EXPECT_FALSE(jug->activeSelf()) << "shown by its blend";
    EXPECT_NE(jug->GetComponent<IngredientDetails>(), nullptr);
    EXPECT_EQ(Child(jug, 0)->name(), "Juice");
    const JuiceMakerClass& machine = s.juiceMaker->juiceMakers[m];
    EXPECT_EQ(machine.juiceMakerJuice.get(), jug);
    EXPECT_NE(machine.paritcledrag.get(), nullptr);
    EXPECT_EQ(machine.redLightPos.size(), 4u);
    EXPECT_EQ(machine.greenLightPos.size(), 4u);
  }
  for (const auto* sources : {&s.blueberry_BlackberryChunk, &s.coconut_VanilaChunk, &s.strawberry_RaspberryChunk,
                              &s.taro_LavenderChunk, &s.lime_MatchaChunk, &s.mango_PassionFruitChunk})
    for (GameObject* source : *sources) EXPECT_NE(source->GetComponent<IngredientDetails>(), nullptr);
  EXPECT_EQ(IdOf(s.lime_MatchaChunk[0]), 77);
  struct Levels {
    const char* name;
    const bubbleteastreet::LevelObjects* levels;
    bool product;
  };
  for (const Levels& l :
       {Levels{"whippedCream", &s.whippedCreameChunk, false}, Levels{"fruitGarnish", &s.fruit_GarnishChunk, false},
        Levels{"cups", &s.cupChunk, true}, Levels{"lollipops", &s.lolipopChunk, true},
        Levels{"popcorn", &s.popcornChunk, true}, Levels{"balloons", &s.baloonChunk, true}}) {
    for (const auto& level : *l.levels) {
      ASSERT_EQ(level.size(), 2u) << l.name;
      EXPECT_FALSE(level[0]->activeSelf()) << l.name << ": shown by the kitchen at the bought level";
      EXPECT_EQ(Parent(level[1]), level[0]) << l.name;
      EXPECT_TRUE(level[1]->activeSelf()) << l.name << ": shows with its stand";
      EXPECT_EQ(level[1]->GetComponent<ProductDetails>() != nullptr, l.product) << l.name;
    }
  }
  EXPECT_EQ(s.cupChunk[2][1]->GetComponent<ProductDetails>()->ID, BubbleTeaManager::kCupsId);
  ASSERT_NE(s.steamer, nullptr);
  EXPECT_EQ(s.steamer->redLight.size(), 5u);
  EXPECT_EQ(s.steamer->greenlight.size(), 5u);
  EXPECT_EQ(Parent(s.steamer->redLight[0].get())->name(), "BobaLightsRed");
  EXPECT_EQ(Parent(s.steamer->greenlight[4].get())->name(), "BobaLightsGreen");
  EXPECT_EQ(s.steamer->bobaSteamer->name(), "BobaSteamerBody");
  for (GameObject* portion : s.boba) EXPECT_EQ(IdOf(portion), BubbleTeaManager::kBobaId);
  ASSERT_NE(s.oven, nullptr);
  EXPECT_EQ(s.oven->pretzelOvenMakerUpgrade.size(), 3u);
  for (GameObject* slot : s.pretzel) {
    EXPECT_NE(slot->GetComponent<engine::SpriteRenderer>(), nullptr);
    EXPECT_EQ(Child(slot, 0)->GetComponent<ProductDetails>()->ID, BubbleTeaManager::kPretzelId);
  }
  EXPECT_FALSE(s.pretzelOvenMaker->activeSelf()) << "shown once the pretzel is unlocked";
  EXPECT_EQ(s.specialItem2->gameObject()->transform()->childCount(), 5) << "the pick-up counts the tray's children";
  EXPECT_EQ(ChildNames(s.dustbin), (std::vector<std::string>{"open", "close"}));
}

// The touch-down and the release sort what they hit by name before anything
// else. Each row: the objects that must answer a name test, and the test;
// any other touchable object answering it would be taken for one of them.
TEST_F(BubbleTeaSceneTest, TheNamesTheTouchesSortByBelongToTheirStationsOnly) {
  BuildBubbleTea({.withScreenHost = false});
  const bubbleteastreet::BubbleTeaStreet& s = tea;
  std::vector<GameObject*> pretzels;
  for (GameObject* slot : s.pretzel) pretzels.push_back(Child(slot, 0));
  std::vector<GameObject*> sources;
  for (const auto* list : {&s.blueberry_BlackberryChunk, &s.coconut_VanilaChunk, &s.strawberry_RaspberryChunk,
                           &s.taro_LavenderChunk, &s.lime_MatchaChunk, &s.mango_PassionFruitChunk})
    sources.insert(sources.end(), list->begin(), list->end());
  const std::vector<NameRule> rules = {
      {"a glass place", [](const std::string& n) { return Has(n, "Glass") && !Has(n, "GlassChunk"); },
       Objects(s.glass)},
      {"contains GlassChunk_", [](const std::string& n) { return Has(n, "GlassChunk_"); }, Firsts(s.glassChunk)},
      // A source's name holds its stem and a level; a full jug's the stem alone.
      {"a flavour source at a level",
       [](const std::string& n) {
         for (const BubbleTeaManager::Juice& j : BubbleTeaManager::kJuices)
           for (int l = 0; l < 4; ++l)
             if (Has(n, (j.sourceStem + std::to_string(l)).c_str())) return true;
         return false;
       },
       sources},
      {"contains _Juice", [](const std::string& n) { return Has(n, "_Juice"); }, s.juiceJugs},
      {"contains Pretzel_", [](const std::string& n) { return Has(n, "Pretzel_"); }, pretzels},
      {"contains Boba_", [](const std::string& n) { return Has(n, "Boba_"); }, s.boba},
      {"contains BobaSteamer",
       [](const std::string& n) { return Has(n, "BobaSteamer"); },
       {s.steamer->bobaSteamer.get()}},
      {"is Pretzel Oven Maker", [](const std::string& n) { return n == "Pretzel Oven Maker"; }, {s.pretzelOvenMaker}},
      {"is SpecialItem Parent",
       [](const std::string& n) { return n == "SpecialItem Parent"; },
       {s.specialItem2->gameObject()}},
      {"is FortuneCookiesRefillButton",
       [](const std::string& n) { return n == "FortuneCookiesRefillButton"; },
       {s.refillSpecialItem}},
      {"contains DustBin", [](const std::string& n) { return Has(n, "DustBin"); }, {s.dustbin}},
      {"contains Customer", [](const std::string& n) { return Has(n, "Customer"); }, s.customers},
      {"contains Item", [](const std::string& n) { return Has(n, "Item") && n != "SpecialItem Parent"; }, {}},
  };
  ExpectNameRulesHold(rules);
  // The pieces named exactly with their level: nothing else that takes a
  // touch carries one of those names.
  ExpectOneTouchableEach({"WhippedCream_", "Fruit_Garnish_", "Cup_", "Lolipop_", "Popcorn_", "Baloon_"});
}

// A tea composed in the scene's own glass: the juice, the boba and the
// whipped cream show and make the tea of their recipe.
TEST_F(BubbleTeaSceneTest, TeasComposedInTheScenesGlassesAreTheTeasOfTheirLayers) {
  BuildBubbleTea({.withScreenHost = false});
  ProductManager& glass = *tea.glassItems[0];
  for (int id : {BubbleTeaManager::kLimeMatchaId, BubbleTeaManager::kBobaId, BubbleTeaManager::kWhippedCreamId})
    PlateComposition::SetPlateItemsForBubbleTea(glass, id);
  EXPECT_EQ(glass.productID, BubbleTeaManager::kLimeMatchaBobaCreamId);
  GameObject* drink = glass.item.get();
  for (const char* shown : {"Lmch", "Boba", "Wcr"})
    EXPECT_TRUE(drink->transform()->Find(shown)->gameObject()->activeSelf()) << shown;
  for (const char* hidden : {"Tlv", "FGs", "Bbr"})
    EXPECT_FALSE(drink->transform()->Find(hidden)->gameObject()->activeSelf()) << hidden;
}

// A tea's callout carries its recipe's layers, each with its ingredient, so
// the order builder paints them at the bought levels; the other items' are
// one picture.
TEST_F(BubbleTeaSceneTest, TheCalloutTemplatesCarryTheirRecipesLayers) {
  BuildBubbleTea({.withScreenHost = false});
  for (GameObject* item : tea.itemTemplates) {
    const int id = item->GetComponent<ProductDetails>()->ID;
    const auto recipe = DishTemplates::IngredientsOf(id);
    std::vector<int> layers;
    for (int i = 0; i < item->transform()->childCount(); ++i) layers.push_back(IdOf(Child(item, i)));
    std::vector<int> want(recipe.begin(), recipe.end());
    std::sort(layers.begin(), layers.end());
    EXPECT_EQ(layers, want) << id;
    auto* picture = item->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(picture, nullptr) << id;
    EXPECT_NE(picture->sprite(), nullptr) << id;
  }
}

TEST_F(BubbleTeaSceneTest, ATouchOnEveryStationFindsThatStation) {
  BuildBubbleTea({.withScreenHost = false});
  const bubbleteastreet::BubbleTeaStreet& s = tea;
  std::vector<GameObject*> shown = {s.dustbin, s.refillSpecialItem, s.specialItem2->gameObject(),
                                    s.steamer->bobaSteamer.get(), s.pretzelOvenMaker};
  for (Transform* place : s.glass) shown.push_back(place->gameObject());
  shown.push_back(s.glassChunk[0][0]);
  for (const auto* sources : {&s.blueberry_BlackberryChunk, &s.coconut_VanilaChunk, &s.strawberry_RaspberryChunk,
                              &s.taro_LavenderChunk, &s.lime_MatchaChunk, &s.mango_PassionFruitChunk})
    shown.push_back((*sources)[0]);
  for (const auto* levels :
       {&s.whippedCreameChunk, &s.fruit_GarnishChunk, &s.cupChunk, &s.lolipopChunk, &s.popcornChunk, &s.baloonChunk}) {
    (*levels)[0][0]->SetActive(true);
    shown.push_back((*levels)[0][1]);
  }
  for (GameObject* go : shown) {
    go->SetActive(true);
    if (auto* collider = go->GetComponent<engine::BoxCollider>()) collider->set_enabled(true);
  }
  ExpectTouchesFind(shown);
  // What the stations make lies in front of them: a full jug over its maker,
  // a portion on the steamer, a pretzel on the oven.
  std::vector<GameObject*> made;
  for (GameObject* jug : s.juiceJugs) made.push_back(jug);
  for (GameObject* portion : s.boba) made.push_back(portion);
  for (GameObject* slot : s.pretzel) {
    slot->SetActive(true);
    made.push_back(Child(slot, 0));
  }
  for (GameObject* go : made) {
    go->SetActive(true);
    go->GetComponent<engine::BoxCollider>()->set_enabled(true);
  }
  ExpectTouchesFind(made);
}

TEST_F(BubbleTeaSceneTest, TheShippedLayoutFileIsTheBuiltInTable) {
  ExpectShippedIsBuiltIn<bubbleteastreet::BubbleTeaStreetLayout>("bubble tea");
}

TEST_F(BubbleTeaSceneTest, AMissingLayoutStillBuildsTheWholeStreet) {
  engine::LogCapture log;
  BuildBubbleTea({.layoutResource = "Scenes/NoSuchBubbleTeaLayout", .withScreenHost = false});
  EXPECT_EQ(tea.layout.refused(), std::vector<std::string>{"*"});
  EXPECT_EQ(tea.glass.size(), 4u);
  EXPECT_EQ(tea.juiceJugs.size(), 6u);
  EXPECT_EQ(tea.boba.size(), 3u);
  EXPECT_GE(log.Count(engine::LogType::Warning), 1u);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(BubbleTeaSceneTest, City11IsRegisteredWithItsHostAndScreens) {
  EXPECT_FALSE(engine::SceneManager::HasScene(bubbleteastreet::kSceneName));
  bubbleteastreet::RegisterBubbleTeaStreetScene();
  engine::LogCapture log;
  ExpectLoadsWithItsScreens("City11", bubbleteastreet::kStreet);
  EXPECT_NE(BubbleTeaManager::instance(), nullptr);
  EXPECT_NE(JuiceMaker::instance(), nullptr);
  EXPECT_NE(BobaSteamer::instance(), nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// The kitchen holds the scene's lists, and each of its sprite tables with
// the names its pictures carry: the level's binding reads the names, so the
// street's bundle replaces each placeholder with its art. The juice makers,
// the steamer and the oven carry their own tables the same way.
TEST_F(BubbleTeaSceneTest, TheKitchenHoldsTheScenesListsAndEachPictureUnderItsName) {
  engine::LogCapture log;
  BuildBubbleTea({.withTutorial = false});
  auto* k = tea.kitchenObject->GetComponent<BubbleTeaManager>();
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(BubbleTeaManager::instance(), k);
  CheckCounts({{"glass", k->glass.size(), 4},
               {"glassShadow", k->glassShadow.size(), 4},
               {"glassChunk", k->glassChunk.size(), 4},
               {"tableTopLockobj", k->tableTopLockobj.size(), 4},
               {"lime_MatchaChunk", k->lime_MatchaChunk.size(), 4},
               {"mango_PassionFruitChunk", k->mango_PassionFruitChunk.size(), 4},
               {"ingredientlockobj", k->ingredientlockobj.size(), 7},
               {"whippedCreameChunk", k->whippedCreameChunk.size(), 4},
               {"fruit_GarnishChunk", k->fruit_GarnishChunk.size(), 4},
               {"cupChunk", k->cupChunk.size(), 4},
               {"lolipopChunk", k->lolipopChunk.size(), 4},
               {"popcornChunk", k->popcornChunk.size(), 4},
               {"baloonChunk", k->baloonChunk.size(), 4},
               {"deliveryItemOrignalScale", k->deliveryItemOrignalScale.size(), 5},
               {"scaleCustomers", k->scaleCustomers.size(), 9}});
  EXPECT_EQ(k->glass[1].get(), tea.glass[1]);
  EXPECT_EQ(k->cupChunk[2].obj[1].get(), tea.cupChunk[2][1]);
  EXPECT_EQ(k->whipperedcreamSpoonOnIcecream.get(), tea.whipperedcreamSpoonOnIcecream);
  EXPECT_EQ(k->pretzelOvenMaker.get(), tea.pretzelOvenMaker);
  EXPECT_EQ(k->refillSpecialItem.get(), tea.refillSpecialItem);
  EXPECT_EQ(k->dustbin.get(), tea.dustbin);
  EXPECT_EQ(k->resultScreenObject.get(), tea.resultScreen);

  const auto named = [](const std::vector<engine::SpritePtr>& sprites, const std::vector<std::string>& names,
                        const std::string& what) {
    ASSERT_EQ(names.size(), 4u) << what;
    ASSERT_EQ(sprites.size(), names.size()) << what;
    for (size_t l = 0; l < names.size(); ++l) EXPECT_EQ(sprites[l]->name(), names[l]) << what << " " << l;
  };
  for (const bubbleteastreet::art::Table& t : bubbleteastreet::art::kTables) named(k->*t.sprites, k->*t.names, t.field);
  // The art table's names where it has them (the callouts read the same).
  EXPECT_EQ(k->glassfilledSpriteName[2], "BubbleTeaGlass_Filled_2");
  EXPECT_EQ(k->bobaWithTeaSpriteName[0], "Boba_OnTea");
  EXPECT_EQ(k->lime_MatchaSpriteJuiceSpriteName[1], "Lime_Matcha_Juice_1");
  JuiceMaker* juice = tea.juiceMaker;
  named(juice->juicemakerbaseSprite, juice->juicemakerbaseSpriteName, "juicemakerbaseSprite");
  named(juice->juicemakerEmptySprite, juice->juicemakerEmptySpriteName, "juicemakerEmptySprite");
  named(juice->juicemakerFillSprite, juice->juicemakerFillSpriteName, "juicemakerFillSprite");
  BobaSteamer* steamer = tea.steamer;
  named(steamer->bobaSteamerSprite, steamer->bobaSteamerSpriteName, "bobaSteamerSprite");
  named(steamer->bobaSteamerSwitchOFFSprite, steamer->bobaSteamerSwitchOFFSpriteName, "bobaSteamerSwitchOFFSprite");
  EXPECT_EQ(steamer->autoCookerbobaSteamerSprite->name(), steamer->autoCookerbobaSteamerSpriteName);
  EXPECT_EQ(steamer->bobaPicker->name(), steamer->bobaPickerName);
  named(tea.oven->pretzelSprite, tea.oven->pretzelSpriteName, "pretzelSprite");
  Step(2, kFrame);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(BubbleTeaSceneTest, TheHostTakesTheKitchensRefillButtonAndFloor) {
  engine::LogCapture log;
  BuildBubbleTea({.withTutorial = false});
  ExpectHostTakesTheKitchensRefillButtonAndFloor(tea);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// The level's HUD buttons take the touches on them before the kitchen does:
// a station under one of them could never be used.
TEST_F(BubbleTeaSceneTest, NoStationOfPlayLiesUnderTheLevelsHudButtons) {
  BuildBubbleTea();
  Step(2, kFrame);
  EXPECT_EQ(
      hudbuttons::StationsUnderHudButtons(tea, tea.layout, bubbleteastreet::BubbleTeaStreetLayout::PlayStations()),
      std::vector<std::string>{});
}

}  // namespace
}  // namespace bundledstreettest
