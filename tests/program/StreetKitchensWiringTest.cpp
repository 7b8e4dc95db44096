// The sandwich, oriental and barbecue streets as the program plays them: the
// scenes registered as Run registers them, level 1 of each street chosen as
// the level map chooses it and its scene loaded. On each, the street's
// kitchen lives on the scene, the touch router hands the street's touches to
// it, the contracts it answers reach that kitchen (not a stand-in), and a
// tap on one of its stations, fed as a finger on the screen, reaches it.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "autoplay/LevelRun.h"
#include "autoplay/Readers.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "contracts/kitchens/BBQKitchen.h"
#include "contracts/kitchens/BrazilKitchen.h"
#include "contracts/kitchens/FishAndChipsKitchen.h"
#include "contracts/kitchens/IceCreamKitchen.h"
#include "contracts/kitchens/PopcornKitchen.h"
#include "contracts/kitchens/RamenKitchen.h"
#include "contracts/kitchens/SandwichKitchen.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "contracts/kitchens/TacoKitchen.h"
#include "contracts/kitchens/TandoorKitchen.h"
#include "contracts/kitchens/TapasKitchen.h"
#include "contracts/kitchens/WaffleKitchen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/makers/BobaSteamer.h"
#include "gameplay/appliances/makers/DessertMakers.h"
#include "gameplay/appliances/makers/IceCreamMaker.h"
#include "gameplay/appliances/makers/PopcornMaker.h"
#include "gameplay/appliances/makers/StreetMakers.h"
#include "gameplay/appliances/makers/WaffleMaker.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/alpine/AlpineKitchenManager.h"
#include "gameplay/kitchen/bbq/BBQKitchenManager.h"
#include "gameplay/kitchen/brazil/BrazilKitchenManager.h"
#include "gameplay/kitchen/breakfast/BreakfastKitchenManager.h"
#include "gameplay/kitchen/bubbletea/BubbleTeaKitchenManager.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/donut/DonutStreetKitchenManager.h"
#include "gameplay/kitchen/fishandchips/FishAndChipsKitchenManager.h"
#include "gameplay/kitchen/icecream/IcecreamKitchenManager.h"
#include "gameplay/kitchen/oriental/AsianKitchenManager.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/popcorn/PopcornKitchenManager.h"
#include "gameplay/kitchen/ramen/RamenStreetKitchenManager.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/sandwich/SandwichKitchenManager.h"
#include "gameplay/kitchen/spacestreet/SpaceStreetKitchenManager.h"
#include "gameplay/kitchen/taco/TacoKitchenManager.h"
#include "gameplay/kitchen/tandoor/TandoorKitchenManager.h"
#include "gameplay/kitchen/tapas/TapasKitchenManager.h"
#include "gameplay/kitchen/waffle/WaffleKitchenManager.h"
#include "gameplay/level/session/GameManager.h"
#include "program/ProgramInProcess.h"
#include "progression/results/LevelResultState.h"
#include "scenes/alpinestreet/AlpineStreetLevel.h"
#include "scenes/bbqstreet/BBQStreetLevel.h"
#include "scenes/brazilstreet/BrazilStreetLevel.h"
#include "scenes/breakfaststreet/BreakfastStreetLevel.h"
#include "scenes/bubbleteastreet/BubbleTeaStreetLevel.h"
#include "scenes/donutstreet/DonutStreetLevel.h"
#include "scenes/fishandchipsstreet/FishAndChipsStreetLevel.h"
#include "scenes/icecreamstreet/IcecreamStreetLevel.h"
#include "scenes/popcornstreet/PopcornStreetLevel.h"
#include "scenes/ramenstreet/RamenStreetLevel.h"
#include "scenes/spacestreet/SpaceStreetLevel.h"
#include "scenes/street/StreetLayout.h"
#include "scenes/tacostreet/TacoStreetLevel.h"
#include "scenes/tandoorstreet/TandoorStreetLevel.h"
#include "scenes/tapasstreet/TapasStreetLevel.h"
#include "scenes/wafflestreet/WaffleStreetLevel.h"
#include "state/global/Global.h"
#include "support/StreetShots.h"

namespace {

using engine::GameObject;

using programtest::kFrame;

// What the test reads of a street's live kitchen: every street kitchen keeps
// the same hand and scene objects (StreetKitchenBehaviour).
struct LiveKitchen {
  TouchKitchen* touch = nullptr;
  engine::Behaviour* behaviour = nullptr;
  engine::Ref<GameObject>* selectedObject = nullptr;
  engine::Ref<GameObject>* itemSelected = nullptr;
  GameObject* dustbin = nullptr;
  GameObject* refillButton = nullptr;
  GameObject* firstPlate = nullptr;  // slab[0]
};

// A live kitchen read with the first of its plate places.
template <class Kitchen>
LiveKitchen LiveWith(Kitchen* k, GameObject* firstPlate) {
  if (!k) return {};
  return {k, k, &k->selectedObject, &k->itemSelected, k->dustbin.get(), k->refillSpecialItem.get(), firstPlate};
}

template <class Kitchen>
LiveKitchen Live() {
  Kitchen* k = Kitchen::instance();
  return LiveWith(k, k && !k->slab.empty() ? k->slab[0]->gameObject() : nullptr);
}

struct StreetCase {
  const char* name;
  int street;
  const char* scene;
  contracts::StreetKitchenId id;
  LiveKitchen (*live)();
  // A station a tap takes a copy from at the bought level 0, with no lesson
  // on: its object's name.
  const char* station;
  // The street's own contract, answered by its kitchen: true when served by it.
  std::function<bool(const LiveKitchen&)> ownContract;
  // The street's own lessons marked done (null: it has none on level 1).
  void (*lessonsDone)() = nullptr;
  // Seconds of play before the tap, for a station that is ready only once
  // the level has run a while (a drink the level starts pouring).
  float secondsBeforeTap = 0;
};

void PrintTo(const StreetCase& c, std::ostream* os) { *os << c.name; }

const std::vector<StreetCase>& Streets() {
  static const std::vector<StreetCase> cases = {
      {"sandwich", 4, "City5", contracts::StreetKitchenId::SandwichKitchenManager, &Live<SandwichKitchenManager>,
       "Ingredient_Cheese_0",
       [](const LiveKitchen&) {
         auto* k = SandwichKitchenManager::instance();
         contracts::SandwichKitchen& layout = contracts::Get<contracts::SandwichKitchen>();
         return contracts::Served<contracts::SandwichKitchen>() && layout.Present() &&
                layout.sandwich_Item_OffsetForY() == k->sandwich_Item_OffsetForY;
       },
       nullptr},
      {"oriental", 5, "City6", contracts::StreetKitchenId::AsianKitchenManager, &Live<AsianKitchenManager>, "BokChoy_0",
       // The pans look the kitchen's pictures up on the scene.
       [](const LiveKitchen&) {
         return engine::FindObjectOfType<AsianKitchenManagerSprites>() ==
                static_cast<AsianKitchenManagerSprites*>(AsianKitchenManager::instance());
       },
       nullptr},
      {"barbecue", 6, "City7", contracts::StreetKitchenId::BBQKitchenManager, &Live<BBQKitchenManager>,
       "MashedPotato_0",
       [](const LiveKitchen&) {
         auto* k = BBQKitchenManager::instance();
         contracts::BBQKitchen& bbq = contracts::Get<contracts::BBQKitchen>();
         return contracts::Served<contracts::BBQKitchen>() && bbq.MacNCheeseManager() != nullptr &&
                bbq.MacNCheeseManager() == k->MacNCheeseManager.get() &&
                bbq.cornDogManager() == k->cornDogManager.get();
       },
       &bbqstreet::MarkLessonsDone},
      {"breakfast", 7, "City8", contracts::StreetKitchenId::BreakfastKitchenManager, &Live<BreakfastKitchenManager>,
       "Tomatoes_0",
       // The pans, the auto-cooker and the callouts look the kitchen's pictures up on the scene.
       [](const LiveKitchen&) {
         return engine::FindObjectOfType<BreakfastKitchenManagerSprites>() ==
                static_cast<BreakfastKitchenManagerSprites*>(BreakfastKitchenManager::instance());
       },
       &breakfaststreet::MarkLessonsDone},
  };
  return cases;
}

class StreetKitchensWiringTest : public programtest::ProgramInProcessTest,
                                 public ::testing::WithParamInterface<StreetCase> {
 protected:
  StreetKitchensWiringTest() : ProgramInProcessTest("street-kitchens-wiring", "StreetKitchensWiring#1") {}

  // Level 1 of the street, opened as from the level map with the lessons
  // every street shares behind, until play has started.
  void StartLevel() {
    const StreetCase& c = GetParam();
    Global::citiesUnlocked[static_cast<size_t>(c.street)] = true;
    autoplay::PrepareLevel({false, 1}, false, c.street);
    Global::set_isMissionOnBoardingDone(true);
    Global::set_isAchievementOnBoardingDone(true);
    Global::set_isCollectAllCoinsOnBoardingDone(true);
    if (c.lessonsDone) c.lessonsDone();
    engine::SceneManager::LoadScene(c.scene);
    for (int i = 0; i < 200; ++i) {
      engine_.Step(kFrame);
      GameManager* session = GameManager::instance();
      if (session && session->gameObject()->activeInHierarchy() && GameManager::canGoInside) return;
    }
    FAIL() << "play did not start on " << c.scene;
  }

  // A finger down on `go` and up again, as the screen feeds it.
  void Tap(GameObject* go) {
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const engine::Vector3 p = camera->WorldToScreenPoint(go->transform()->position());
    const engine::Vector2 at{p.x, p.y};
    engine::InputFeed::PointerMove(at);
    engine::InputFeed::PointerDown(at);
    engine_.Step(kFrame);
  }
  void Release(GameObject* go) {
    engine::Camera* camera = engine::Camera::main();
    const engine::Vector3 p = camera->WorldToScreenPoint(go->transform()->position());
    engine::InputFeed::PointerUp({p.x, p.y});
    engine_.Step(kFrame);
  }
};

TEST_P(StreetKitchensWiringTest, TheStreetsKitchenTakesItsTouchesAndAnswersItsContracts) {
  const StreetCase& c = GetParam();
  engine::LogCapture log;
  StartLevel();
  ASSERT_EQ(Global::cityID, c.street);

  // The kitchen lives on the scene, and the router hands it the street's touches.
  const LiveKitchen k = c.live();
  ASSERT_NE(k.touch, nullptr) << "no live kitchen on " << c.scene;
  ASSERT_TRUE(k.behaviour->gameObject()->activeInHierarchy());
  EXPECT_EQ(TouchKitchens::Find(c.street), k.touch);

  // What the level, the customers, the trays and the result screen ask of
  // the street's kitchen reaches this one.
  ASSERT_TRUE(contracts::Served<contracts::StreetKitchen>());
  contracts::StreetKitchen& street = contracts::Get<contracts::StreetKitchen>();
  ASSERT_NE(k.dustbin, nullptr);
  EXPECT_EQ(street.dustbin(c.id), k.dustbin);
  GameObject* pick = GameObject::Create("Pick");
  *k.itemSelected = pick;
  EXPECT_EQ(street.itemSelected(), pick);
  *k.itemSelected = nullptr;
  ASSERT_NE(k.refillButton, nullptr);
  EXPECT_EQ(street.refillSpecialItem(), k.refillButton);
  // The lessons switch the dust bin's touch area off and on through it.
  auto* binArea = k.dustbin->GetComponent<engine::BoxCollider>();
  ASSERT_NE(binArea, nullptr);
  street.DisableDustBinCollider();
  EXPECT_FALSE(binArea->enabled());
  street.EnableDustBinCollider();
  EXPECT_TRUE(binArea->enabled());
  EXPECT_NE(engine_.FindService<contracts::StreetKitchen>(), nullptr);
  EXPECT_TRUE(c.ownContract(k)) << "the street's own contract is not the kitchen's";

  // The station's touch goes to the kitchen through the router ...
  for (float t = 0; t < c.secondsBeforeTap; t += kFrame) engine_.Step(kFrame);
  GameObject* station = nullptr;
  for (ProductMover* touchable : engine::FindObjectsOfType<ProductMover>(true))
    if (touchable->gameObject()->name() == c.station) station = touchable->gameObject();
  ASSERT_NE(station, nullptr) << c.station;
  ASSERT_TRUE(station->activeInHierarchy()) << c.station << " is not shown at level 0";
  auto* mover = station->GetComponent<ProductMover>();
  ASSERT_NE(mover, nullptr) << c.station;
  EXPECT_EQ(mover->Route(), k.touch);

  // ... and a finger on it puts a copy of it in the kitchen's hand, which
  // goes back when the finger lifts without moving.
  ASSERT_FALSE(contracts::Get<contracts::Tutorial>().onBoardingPlaying()) << "a lesson holds the level";
  Tap(station);
  ASSERT_NE(k.selectedObject->get(), nullptr) << "the tap on " << c.station << " did not reach the kitchen";
  EXPECT_NE(k.selectedObject->get(), station);
  Release(station);
  engine_.Step(1.0f);
  EXPECT_EQ(k.selectedObject->get(), nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// The kitchen in play: the stations the bought level opens and the first
// customers at the counter, on a headless shot of the screen.
TEST_P(StreetKitchensWiringTest, AShotOfTheKitchenInPlay) {
  const StreetCase& c = GetParam();
  engine::LogCapture log;
  StartLevel();
  for (int i = 0; i < 80; ++i) engine_.Step(kFrame);
  streetshots::Shots shots("street-kitchens-shots");
  const engine::Image shot = shots.Shoot(std::string(c.name) + "_kitchen_in_play");
  ASSERT_GT(shot.width(), 0);
  // The first plate place is open (drawn untinted) and stands out from the
  // floor beside the dispensers.
  const LiveKitchen k = c.live();
  ASSERT_NE(k.firstPlate, nullptr);
  auto* plate = k.firstPlate->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(plate, nullptr);
  EXPECT_TRUE(k.firstPlate->activeInHierarchy());
  EXPECT_EQ(plate->color().a, 1.0f) << "the bought plate place is still drawn as locked";
  const engine::Vector3 floorAt = street::StreetLayout::ToWorld({1110, 560});
  // A plate's face may be as pale as the floor: its rim is what sets it off,
  // so the plate is looked at across its width, through its middle.
  const engine::Rect drawn = plate->WorldBounds();
  int standsOut = 0;
  for (int i = 0; i <= 20; ++i) {
    const engine::Vector3 at{drawn.x + drawn.width * static_cast<float>(i) / 20.0f, drawn.y + drawn.height / 2, 0};
    standsOut =
        std::max(standsOut, streetshots::Distance(streetshots::PixelAt(shot, at), streetshots::PixelAt(shot, floorAt)));
  }
  EXPECT_GT(standsOut, 40) << "the plate place does not stand out from the floor";
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

INSTANTIATE_TEST_SUITE_P(StreetsFourToSix, StreetKitchensWiringTest, ::testing::ValuesIn(Streets()),
                         [](const ::testing::TestParamInfo<StreetCase>& param) {
                           return std::string(param.param.name);
                         });

// The waffle street: a banana from its stand, which needs no unlocking; the
// waffle maker's start permission is the kitchen's own.
const std::vector<StreetCase>& WaffleStreet() {
  static const std::vector<StreetCase> cases = {
      {"waffle", 8, "City9", contracts::StreetKitchenId::WaffleKitchenManager, &Live<WaffleKitchenManager>, "Banana_0",
       [](const LiveKitchen&) {
         contracts::WaffleKitchen& kitchen = contracts::Get<contracts::WaffleKitchen>();
         if (!contracts::Served<contracts::WaffleKitchen>()) return false;
         kitchen.set_startWafflemaker(true);
         const bool raised = WaffleKitchenManager::startWafflemaker;
         kitchen.set_startWafflemaker(false);
         return raised && !WaffleKitchenManager::startWafflemaker;
       },
       &wafflestreet::MarkLessonsDone},
  };
  return cases;
}

INSTANTIATE_TEST_SUITE_P(WaffleStreet, StreetKitchensWiringTest, ::testing::ValuesIn(WaffleStreet()),
                         [](const ::testing::TestParamInfo<StreetCase>& param) {
                           return std::string(param.param.name);
                         });

// The waffle street in the running program, beyond what every street shares.
class WaffleStreetWiringTest : public programtest::ProgramInProcessTest {
 protected:
  WaffleStreetWiringTest() : ProgramInProcessTest("waffle-street-wiring", "WaffleStreetWiring#1") {}
};

// A tap on the maker reaches the kitchen, which gives the maker its start
// permission; the maker cooks a batch for the bought level's time and stacks
// it, the top waffle touchable.
TEST_F(WaffleStreetWiringTest, ATapOnTheMakerStacksABatchOfWaffles) {
  engine::LogCapture log;
  Global::citiesUnlocked[8] = true;
  autoplay::PrepareLevel({false, 1}, false, 8);
  wafflestreet::MarkLessonsDone();
  engine::SceneManager::LoadScene("City9");
  for (int i = 0; i < 200 && !(GameManager::instance() && GameManager::canGoInside); ++i) engine_.Step(kFrame);
  ASSERT_TRUE(GameManager::canGoInside) << "play did not start on City9";
  WaffleMaker* maker = WaffleMaker::instance();
  ASSERT_NE(maker, nullptr);
  ASSERT_FALSE(maker->waffleStack.empty());
  for (const auto& slot : maker->waffleStack) EXPECT_FALSE(slot->activeSelf()) << "the stack starts empty";

  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  const engine::Vector3 p = camera->WorldToScreenPoint(maker->transform()->position());
  engine::InputFeed::PointerMove({p.x, p.y});
  engine::InputFeed::PointerDown({p.x, p.y});
  engine_.Step(kFrame);
  engine::InputFeed::PointerUp({p.x, p.y});
  engine_.Step(kFrame);
  EXPECT_FALSE(WaffleKitchenManager::startWafflemaker) << "the maker never took its start permission";
  EXPECT_FALSE(maker->canStartWaffle) << "the tap did not start a batch";

  // Level 0 of the maker: a batch of two, the upper one touchable.
  for (int i = 0; i < 200 && !maker->canStartWaffle; ++i) engine_.Step(kFrame);
  ASSERT_TRUE(maker->canStartWaffle) << "the batch never finished";
  GameObject* bottom = maker->waffleStack[0].get();
  GameObject* top = maker->waffleStack[1].get();
  EXPECT_TRUE(bottom->activeInHierarchy());
  EXPECT_TRUE(top->activeInHierarchy());
  EXPECT_FALSE(maker->waffleStack[2]->activeSelf());
  EXPECT_FALSE(bottom->GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_TRUE(top->GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// Level 5 of the waffle street with its dome-plate lesson still to come: the
// dome plates unlock later, so no step shows and none may hold the level; the
// milkshakes unlocked there are taken.
TEST_F(WaffleStreetWiringTest, LevelFiveIsNotHeldByTheLessonOfTheStillLockedDomePlates) {
  engine::LogCapture log;
  Global::citiesUnlocked[8] = true;
  autoplay::PrepareLevel({false, 5}, false, 8);
  wafflestreet::MarkLessonsDone();
  Global::set_isLevel_5_OnboardingInWaffleStreetDone(false);
  engine::SceneManager::LoadScene("City9");
  for (int i = 0; i < 200 && !(GameManager::instance() && GameManager::canGoInside); ++i) engine_.Step(kFrame);
  ASSERT_TRUE(GameManager::canGoInside) << "play did not start on City9";
  EXPECT_FALSE(contracts::Get<contracts::Tutorial>().onBoardingPlaying()) << "a lesson with no step holds the level";

  WaffleKitchenManager* k = WaffleKitchenManager::instance();
  ASSERT_NE(k, nullptr);
  ASSERT_FALSE(k->vanilaMilkShake.empty());
  GameObject* shake = k->vanilaMilkShake[0].get();
  ASSERT_TRUE(shake->activeInHierarchy()) << "the vanilla milkshake is not unlocked at level 5";
  engine::Camera* camera = engine::Camera::main();
  const engine::Vector3 p = camera->WorldToScreenPoint(shake->transform()->position());
  engine::InputFeed::PointerMove({p.x, p.y});
  engine::InputFeed::PointerDown({p.x, p.y});
  engine_.Step(kFrame);
  EXPECT_NE(k->selectedObject.get(), nullptr) << "the milkshake was refused";
  engine::InputFeed::PointerUp({p.x, p.y});
  engine_.Step(kFrame);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// The barbecue oven in the running program: a tap on the oven reaches the
// kitchen, which starts the street's oven through the appetizer stations'
// entry; the oven's run finds its plates through the kitchen and fills the
// scene's first plate with macaroni and cheese.
class BarbecueOvenWiringTest : public programtest::ProgramInProcessTest {
 protected:
  BarbecueOvenWiringTest() : ProgramInProcessTest("barbecue-oven-wiring", "BarbecueOvenWiring#1") {}
};

TEST_F(BarbecueOvenWiringTest, ATapOnTheOvenFillsItsPlatesWithMacaroni) {
  engine::LogCapture log;
  Global::citiesUnlocked[6] = true;
  autoplay::PrepareLevel({false, 1}, false, 6);
  bbqstreet::MarkLessonsDone();
  Global::set_BBQMacCheeseUnlock(1);
  engine::SceneManager::LoadScene("City7");
  for (int i = 0; i < 200 && !(GameManager::instance() && GameManager::canGoInside); ++i) engine_.Step(kFrame);
  ASSERT_TRUE(GameManager::canGoInside) << "play did not start on City7";
  BBQKitchenManager* k = BBQKitchenManager::instance();
  ASSERT_NE(k, nullptr);
  GameObject* oven = k->macNCheeseOven.get();
  ASSERT_NE(oven, nullptr);
  ASSERT_TRUE(oven->activeInHierarchy()) << "the unlocked oven is not shown";
  ASSERT_FALSE(k->macCheesePlate.empty());
  GameObject* plate = k->macCheesePlate[0]->gameObject();
  EXPECT_FALSE(plate->activeSelf());

  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  const engine::Vector3 p = camera->WorldToScreenPoint(oven->transform()->position());
  engine::InputFeed::PointerMove({p.x, p.y});
  engine::InputFeed::PointerDown({p.x, p.y});
  engine_.Step(kFrame);
  engine::InputFeed::PointerUp({p.x, p.y});
  engine_.Step(kFrame);
  EXPECT_FALSE(BBQKitchenManager::startMacNCheeseOven) << "the oven's start request was never taken";

  auto* record = plate->GetComponent<ProductManager>();
  ASSERT_NE(record, nullptr);
  const auto holdsMacaroni = [&] {
    return std::find(record->ingredientIDs.begin(), record->ingredientIDs.end(),
                     Ingredients::Ingredient_BBQ_MacCheese) != record->ingredientIDs.end();
  };
  for (int i = 0; i < 400 && !holdsMacaroni(); ++i) engine_.Step(kFrame);
  EXPECT_TRUE(holdsMacaroni()) << "the oven's run never filled the scene's plate";
  EXPECT_TRUE(plate->activeInHierarchy());
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// --- The ice-cream street: its cone slots are the ice-cream maker's, the
// first of them its "plate place".
LiveKitchen LiveIcecream() {
  IceCreamMaker* maker = IceCreamMaker::instance();
  return LiveWith(IcecreamKitchenManager::instance(),
                  maker && !maker->slab.empty() ? maker->slab[0]->gameObject() : nullptr);
}

const std::vector<StreetCase>& IceCreamStreet() {
  static const std::vector<StreetCase> cases = {
      {"icecream", 9, "City10", contracts::StreetKitchenId::IcecreamKitchenManager, &LiveIcecream, "SourPatch_0",
       // The makers ask the kitchen for its fridge slots and its permission to start.
       [](const LiveKitchen&) {
         auto* k = IcecreamKitchenManager::instance();
         contracts::IceCreamKitchen& ice = contracts::Get<contracts::IceCreamKitchen>();
         return contracts::Served<contracts::IceCreamKitchen>() && !k->storageSlot.empty() &&
                ice.storageSlot(0) == k->storageSlot[0].get() && IceCreamMaker::instance() != nullptr;
       },
       &icecreamstreet::MarkLessonsDone},
  };
  return cases;
}

INSTANTIATE_TEST_SUITE_P(IceCreamStreet, StreetKitchensWiringTest, ::testing::ValuesIn(IceCreamStreet()),
                         [](const ::testing::TestParamInfo<StreetCase>& param) {
                           return std::string(param.param.name);
                         });

// --- The alpine street: the level screen starts its auto-cooker through the
// kitchen, and its pans, maker and oven look the kitchen's pictures up on the
// scene.
const std::vector<StreetCase>& AlpineStreet() {
  static const std::vector<StreetCase> cases = {
      {"alpine", 12, "City13", contracts::StreetKitchenId::AlpineKitchenManager, &Live<AlpineKitchenManager>,
       "Pretzel bun Raw_0",
       [](const LiveKitchen&) {
         contracts::Get<contracts::StreetKitchen>().set_targetSausageMaker(1.0f);
         const bool set = AlpineKitchenManager::targetSausageMaker == 1.0f;
         AlpineKitchenManager::targetSausageMaker = 0;
         return set && engine::FindObjectOfType<AlpineKitchenManagerSprites>() ==
                           static_cast<AlpineKitchenManagerSprites*>(AlpineKitchenManager::instance());
       },
       &alpinestreet::MarkLessonsDone},
  };
  return cases;
}

INSTANTIATE_TEST_SUITE_P(AlpineStreet, StreetKitchensWiringTest, ::testing::ValuesIn(AlpineStreet()),
                         [](const ::testing::TestParamInfo<StreetCase>& param) {
                           return std::string(param.param.name);
                         });

// --- The ramen street: its gyoza and takoyaki cookers and its plates reach
// the kitchen through the ramen contract, which hands them the scene's
// stations, and the level screen's automatic oven start goes to the kitchen.
const std::vector<StreetCase>& RamenStreet() {
  static const std::vector<StreetCase> cases = {
      {"ramen", 15, "City16", contracts::StreetKitchenId::RamenStreetKitchenManager, &Live<RamenStreetKitchenManager>,
       "Onigiri_0",
       [](const LiveKitchen&) {
         auto* k = RamenStreetKitchenManager::instance();
         contracts::RamenKitchen& ramen = contracts::Get<contracts::RamenKitchen>();
         return contracts::Served<contracts::RamenKitchen>() && k != nullptr &&
                ramen.gyozaManager() == k->gyozaManager.get() && ramen.takoyakiManager() == k->takoyakiManager.get() &&
                ramen.gyozaManager() != nullptr && ramen.tray().size() == k->tray.size() &&
                ramen.gyozaPan(0) == k->gyozaPan[0].get();
       },
       &ramenstreet::MarkLessonsDone},
  };
  return cases;
}

INSTANTIATE_TEST_SUITE_P(RamenStreet, StreetKitchensWiringTest, ::testing::ValuesIn(RamenStreet()),
                         [](const ::testing::TestParamInfo<StreetCase>& param) {
                           return std::string(param.param.name);
                         });

// --- The tapas street: its croquette fryer and its four Fresca dispensers
// reach the kitchen's own through its contract, and its pans look the
// kitchen's pictures up on the scene.
const std::vector<StreetCase>& TapasStreet() {
  static const std::vector<StreetCase> cases = {
      {"tapas", 13, "City14", contracts::StreetKitchenId::TapasKitchenManager, &Live<TapasKitchenManager>,
       "MarinatedOlive_0",
       [](const LiveKitchen&) {
         auto* k = TapasKitchenManager::instance();
         contracts::TapasKitchen& tapas = contracts::Get<contracts::TapasKitchen>();
         if (!contracts::Served<contracts::TapasKitchen>() || !k->croquetteFyerManager) return false;
         for (int fresca = 0; fresca < TapasKitchenManager::kFrescas; ++fresca)
           if (!tapas.frescaManager(fresca) || tapas.frescaManager(fresca) != k->frescaManager(fresca)) return false;
         return tapas.croquetteFyerManager() == k->croquetteFyerManager.get() &&
                tapas.croquetteFryer() == k->croquetteFryer.get() &&
                engine::FindObjectOfType<TapasKitchenManagerSprites>() ==
                    static_cast<TapasKitchenManagerSprites*>(TapasKitchenManager::instance());
       },
       &tapasstreet::MarkLessonsDone},
  };
  return cases;
}

INSTANTIATE_TEST_SUITE_P(TapasStreet, StreetKitchensWiringTest, ::testing::ValuesIn(TapasStreet()),
                         [](const ::testing::TestParamInfo<StreetCase>& param) {
                           return std::string(param.param.name);
                         });

// --- The Brazil street: the order callouts and the pots read the feijoada's
// level of the kitchen through its contract, and the level's sprite binding
// finds the kitchen's sprite holder; a lemonade the level starts pouring is
// what a tap picks up.
const std::vector<StreetCase>& BrazilStreet() {
  static const std::vector<StreetCase> cases = {
      {"brazil", 18, "City19", contracts::StreetKitchenId::BrazilKitchenManager, &Live<BrazilKitchenManager>,
       "Main Beverage",
       [](const LiveKitchen&) {
         auto* k = BrazilKitchenManager::instance();
         return contracts::Served<contracts::BrazilKitchen>() && k != nullptr &&
                contracts::Get<contracts::BrazilKitchen>().fejioadaLevel() == k->fejioadaLevel &&
                engine::FindObjectOfType<BrazilKitchenManagerSprites>() == static_cast<BrazilKitchenManagerSprites*>(k);
       },
       &brazilstreet::MarkLessonsDone, 10.0f},
  };
  return cases;
}

INSTANTIATE_TEST_SUITE_P(BrazilStreet, StreetKitchensWiringTest, ::testing::ValuesIn(BrazilStreet()),
                         [](const ::testing::TestParamInfo<StreetCase>& param) {
                           return std::string(param.param.name);
                         });

// --- The popcorn street: the popcorn maker's start request is the kitchen's
// own through its contract, and the level's sprite binding finds the
// kitchen's and the maker's sprite holders; a pretzel, which needs no
// unlocking, is what a tap picks up.
const std::vector<StreetCase>& PopcornStreet() {
  static const std::vector<StreetCase> cases = {
      {"popcorn", 19, "City20", contracts::StreetKitchenId::PopcornKitchenManager, &Live<PopcornKitchenManager>,
       "PretzelPicker_0",
       [](const LiveKitchen&) {
         auto* k = PopcornKitchenManager::instance();
         if (!contracts::Served<contracts::PopcornKitchen>() || k == nullptr) return false;
         contracts::PopcornKitchen& kitchen = contracts::Get<contracts::PopcornKitchen>();
         kitchen.set_startPopcornMaker(true);
         const bool raised = PopcornKitchenManager::startPopcornMaker;
         kitchen.set_startPopcornMaker(false);
         return raised && !PopcornKitchenManager::startPopcornMaker &&
                engine::FindObjectOfType<PopcornKitchenManagerSprites>() ==
                    static_cast<PopcornKitchenManagerSprites*>(k) &&
                PopcornMaker::instance() != nullptr &&
                engine::FindObjectOfType<PopcornMakerSprites>() ==
                    static_cast<PopcornMakerSprites*>(PopcornMaker::instance());
       },
       &popcornstreet::MarkLessonsDone},
  };
  return cases;
}

INSTANTIATE_TEST_SUITE_P(PopcornStreet, StreetKitchensWiringTest, ::testing::ValuesIn(PopcornStreet()),
                         [](const ::testing::TestParamInfo<StreetCase>& param) {
                           return std::string(param.param.name);
                         });

// --- The donut street: the level's sprite binding finds the kitchen's
// sprite holder, and the kitchen, the pans and the callouts find the scene's
// own donut-hole fryer and hot chocolate dispenser; a sprinkles scoop is
// what a tap copies.
const std::vector<StreetCase>& DonutStreet() {
  static const std::vector<StreetCase> cases = {
      {"donut", 20, "City21", contracts::StreetKitchenId::DonutStreetKitchenManager, &Live<DonutStreetKitchenManager>,
       "SprinklePicker_0",
       [](const LiveKitchen&) {
         auto* k = DonutStreetKitchenManager::instance();
         DonutHoleFryer* fryer = DonutHoleFryer::instance();
         HotChocolateDispenser* chocolate = HotChocolateDispenser::instance();
         return k != nullptr && fryer != nullptr && chocolate != nullptr &&
                engine::FindObjectOfType<DonutStreetKitchenManagerSprites>() ==
                    static_cast<DonutStreetKitchenManagerSprites*>(k) &&
                fryer->gameObject()->scene() == k->gameObject()->scene() &&
                chocolate->gameObject()->scene() == k->gameObject()->scene() && fryer->donutHoles.size() == 3 &&
                chocolate->hotChocolateMugs.size() == 3;
       },
       &donutstreet::MarkLessonsDone},
  };
  return cases;
}

INSTANTIATE_TEST_SUITE_P(DonutStreet, StreetKitchensWiringTest, ::testing::ValuesIn(DonutStreet()),
                         [](const ::testing::TestParamInfo<StreetCase>& param) {
                           return std::string(param.param.name);
                         });

// The donut street in the running program, beyond what every street shares:
// the first level's donut with sprinkles made on the scene's own stations,
// from the batter tub through a cutter into a pan of the donut maker, off the
// pan onto a plate laid from the stack, and the sprinkles on it; served to the
// customer who ordered it, its place looks as it did before the plate was
// laid, and the next plate laid there shows.
class DonutStreetWiringTest : public programtest::ProgramInProcessTest {
 protected:
  DonutStreetWiringTest() : ProgramInProcessTest("donut-street-wiring", "DonutStreetWiring#1") {}

  // Level `level` of the street, opened as from the level map with every
  // lesson behind, until play has started.
  void StartLevel(int level) {
    Global::citiesUnlocked[20] = true;
    autoplay::PrepareLevel({false, level}, false, 20);
    donutstreet::MarkLessonsDone();
    engine::SceneManager::LoadScene("City21");
    for (int i = 0; i < 200 && !(GameManager::instance() && GameManager::canGoInside); ++i) engine_.Step(kFrame);
  }

  engine::Vector2 ScreenOf(GameObject* go) {
    const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(go->transform()->position());
    return {p.x, p.y};
  }
  void Tap(GameObject* go) {
    const engine::Vector2 at = ScreenOf(go);
    engine::InputFeed::PointerMove(at);
    engine::InputFeed::PointerDown(at);
    engine_.Step(kFrame);
    engine::InputFeed::PointerUp(at);
    engine_.Step(kFrame);
  }
  // A finger down on `item`, moved in steps onto `onto` and lifted there; the
  // kitchen carries what it holds that far above the finger.
  void Drag(GameObject* item, GameObject* onto, float lift) {
    const engine::Vector2 from = ScreenOf(item);
    engine::Vector2 to = ScreenOf(onto);
    to.y -= lift;
    engine::InputFeed::PointerMove(from);
    engine::InputFeed::PointerDown(from);
    engine_.Step(kFrame);
    for (int i = 1; i <= 4; ++i) {
      const float t = static_cast<float>(i) / 4.0f;
      engine::InputFeed::PointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
      engine_.Step(kFrame);
    }
    engine::InputFeed::PointerUp(to);
    engine_.Step(kFrame);
    engine_.Step(1.0f);
  }
};

TEST_F(DonutStreetWiringTest, TheFirstLevelsDonutWithSprinklesIsMadeOnTheScenesStations) {
  engine::LogCapture log;
  StartLevel(1);
  ASSERT_TRUE(GameManager::canGoInside) << "play did not start on City21";
  DonutStreetKitchenManager* k = DonutStreetKitchenManager::instance();
  ASSERT_NE(k, nullptr);

  // The batter fills the cutter bought; the cutter puts its donut in the first pan.
  GameObject* batter = k->donutBatterChunk.at(0).obj.at(0).get();
  ASSERT_TRUE(batter->activeInHierarchy());
  Tap(batter);
  GameObject* raw = k->donutCutterBatterRaw.at(0).get();
  ASSERT_TRUE(raw->activeSelf()) << "the batter did not fill the cutter";
  Tap(k->donutCutterObj.at(0).get());
  EXPECT_FALSE(raw->activeSelf());
  GameObject* pan = k->fryingPan.at(0)->gameObject();
  GameObject* donut = pan->transform()->GetChild(0)->gameObject();
  ASSERT_TRUE(donut->activeSelf()) << "no donut went into the pan";
  EXPECT_EQ(donut->name(), "Donut_BatterCooking");
  for (int i = 0; i < 200 && donut->name() != "DonutBatter"; ++i) engine_.Step(kFrame);
  ASSERT_EQ(donut->name(), "DonutBatter") << "the donut never fried";

  // A plate from the stack, the donut onto it, then the sprinkles.
  Tap(k->plateChunk.at(0).obj.at(0).get());
  GameObject* plate = k->slab.at(0)->gameObject();
  auto* dish = plate->transform()->GetChild(0)->gameObject()->GetComponent<ProductManager>();
  ASSERT_NE(dish, nullptr);
  ASSERT_TRUE(dish->canPutIngredients) << "the stack laid no plate";
  Drag(donut, plate, k->offsetY);
  EXPECT_EQ(dish->ingredientIDs, std::vector<int>{Ingredients::Ingredient_DonutBatter});
  EXPECT_TRUE(pan->GetComponent<FryingPanDetails>()->isEmpty) << "the pan still holds the donut laid on the plate";
  Drag(k->sprinklesChunk.at(0).obj.at(1).get(), plate, k->offsetY);
  EXPECT_EQ(dish->productID, Products::Donut_DbS);
  EXPECT_TRUE(dish->transform()->Find("Sprinkles")->gameObject()->activeSelf());

  // Served: the place draws its own picture again and its dish draws
  // nothing, neither a picture nor an empty one.
  auto* place = plate->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(place, nullptr);
  ASSERT_TRUE(place->enabled());
  GameObject* customer = nullptr;
  for (int i = 0; i < 600 && !customer; ++i) {
    for (const autoplay::Customer& c : autoplay::SeeCounter(-1).customers)
      if (std::find(c.wants.begin(), c.wants.end(), Products::Donut_DbS) != c.wants.end()) customer = c.character;
    if (!customer) engine_.Step(kFrame);
  }
  ASSERT_NE(customer, nullptr) << "no customer ordered the donut with sprinkles";
  Drag(dish->gameObject(), customer, k->offsetY);
  ASSERT_EQ(dish->productID, -1) << "the donut was not served";
  EXPECT_TRUE(place->enabled()) << "the served plate's place lost its picture";
  auto* dishPicture = dish->GetComponent<engine::SpriteRenderer>();
  EXPECT_FALSE(dish->gameObject()->activeInHierarchy() && dishPicture->enabled())
      << "the served plate's dish is drawn, with "
      << (dishPicture->sprite() ? dishPicture->sprite()->name() : "no picture");
  Tap(k->plateChunk.at(0).obj.at(0).get());
  ASSERT_TRUE(dish->canPutIngredients) << "the stack laid no plate on the freed place";
  EXPECT_TRUE(dish->gameObject()->activeInHierarchy() && dishPicture->enabled() && dishPicture->sprite())
      << "the plate laid again is not drawn";
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// Level 13, where hot chocolate and the donut holes are open: a tap on the
// hot chocolate machine pours the scene's mugs, one of which goes onto a
// plate; a tap on the donut-hole fryer fills the scene's bowls, one of which
// a press lifts.
TEST_F(DonutStreetWiringTest, TheMachinesOfTheLaterLevelsFillTheScenesMugsAndBowls) {
  engine::LogCapture log;
  StartLevel(13);
  ASSERT_TRUE(GameManager::canGoInside) << "play did not start on City21";
  DonutStreetKitchenManager* k = DonutStreetKitchenManager::instance();
  ASSERT_NE(k, nullptr);
  HotChocolateDispenser* chocolate = HotChocolateDispenser::instance();
  DonutHoleFryer* fryer = DonutHoleFryer::instance();
  ASSERT_NE(chocolate, nullptr);
  ASSERT_NE(fryer, nullptr);

  ASSERT_TRUE(k->deepFryer->activeInHierarchy()) << "the hot chocolate machine is not open at level 13";
  Tap(k->deepFryer.get());
  GameObject* mug = chocolate->hotChocolateMugs.at(0).get();
  for (int i = 0; i < 200 && !mug->activeSelf(); ++i) engine_.Step(kFrame);
  ASSERT_TRUE(mug->activeSelf()) << "the machine poured no mug";
  Tap(k->plateChunk.at(0).obj.at(0).get());
  GameObject* plate = k->slab.at(0)->gameObject();
  auto* dish = plate->transform()->GetChild(0)->gameObject()->GetComponent<ProductManager>();
  Drag(mug->transform()->GetChild(0)->gameObject(), plate, k->offsetY);
  EXPECT_EQ(dish->ingredientIDs, std::vector<int>{Ingredients::Ingredient_HotChocolate});
  EXPECT_TRUE(dish->transform()->Find("HotChocolate")->gameObject()->activeSelf());

  GameObject* fryerSwitch = k->donutHolesPan->transform()->Find("DonutHolesFryer")->gameObject();
  ASSERT_TRUE(fryerSwitch->activeInHierarchy()) << "the donut-hole fryer is not open at level 13";
  Tap(fryerSwitch);
  GameObject* bowl = fryer->donutHoles.at(0).get();
  for (int i = 0; i < 300 && !bowl->activeSelf(); ++i) engine_.Step(kFrame);
  ASSERT_TRUE(bowl->activeSelf()) << "the fryer filled no bowl";
  const engine::Vector2 at = ScreenOf(bowl);
  engine::InputFeed::PointerMove(at);
  engine::InputFeed::PointerDown(at);
  engine_.Step(kFrame);
  ASSERT_NE(k->selectedObject.get(), nullptr) << "the press on the bowl reached nothing";
  EXPECT_EQ(k->selectedObject->name(), "DonutHolesCooked");
  engine::InputFeed::PointerUp(at);
  engine_.Step(1.0f);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// The ice-cream street's two makers in the running program: the kitchen's
// start makes the candy-floss maker fill the scene's cones, and a cone set in
// the scene's lavender slot pours, at the pour time the kitchen's set-up took
// from the catalogue, into a lavender ice cream.
class IceCreamMakersWiringTest : public programtest::ProgramInProcessTest {
 protected:
  IceCreamMakersWiringTest() : ProgramInProcessTest("icecream-makers-wiring", "IceCreamMakersWiring#1") {}

  void SetUp() override {
    ProgramInProcessTest::SetUp();
    Global::citiesUnlocked[9] = true;
    autoplay::PrepareLevel({false, 1}, false, 9);
    Global::set_isMissionOnBoardingDone(true);
    Global::set_isAchievementOnBoardingDone(true);
    Global::set_isCollectAllCoinsOnBoardingDone(true);
    icecreamstreet::MarkLessonsDone();
    engine::SceneManager::LoadScene("City10");
    for (int i = 0; i < 200 && !(GameManager::instance() && GameManager::canGoInside); ++i) engine_.Step(kFrame);
    ASSERT_TRUE(GameManager::canGoInside) << "play did not start on City10";
  }
};

TEST_F(IceCreamMakersWiringTest, TheKitchensStartFillsTheScenesCandyFlossCones) {
  engine::LogCapture log;
  IcecreamKitchenManager* k = IcecreamKitchenManager::instance();
  CandyFlossMaker* floss = CandyFlossMaker::instance();
  ASSERT_NE(k, nullptr);
  ASSERT_NE(floss, nullptr);
  ASSERT_EQ(floss->candyFlossCone.size(), 3u);
  const auto made = [&] {
    int n = 0;
    for (const auto& cone : floss->candyFlossCone) n += cone->activeSelf() ? 1 : 0;
    return n;
  };
  EXPECT_EQ(made(), 0);
  k->StartCandyFlossMaker();
  EXPECT_FALSE(IcecreamKitchenManager::startCandyFlossMaker) << "the maker never took the kitchen's start";
  for (int i = 0; i < 400 && made() == 0; ++i) engine_.Step(kFrame);
  EXPECT_GT(made(), 0) << "the maker's run never filled the scene's cones";
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(IceCreamMakersWiringTest, AConeInTheLavenderSlotPoursIntoALavenderIceCream) {
  engine::LogCapture log;
  IceCreamMaker* maker = IceCreamMaker::instance();
  ASSERT_NE(maker, nullptr);
  EXPECT_GT(IceCreamMaker::icecreemMakerPreparationtime, 0.0f) << "the kitchen's set-up gave the maker no pour time";
  GameObject* holder = maker->IceCreamIn(0);
  ASSERT_NE(holder, nullptr);
  auto* cone = holder->GetComponent<ProductManager>();
  ASSERT_NE(cone, nullptr);
  PlateComposition::SetPlateItemsForIcecreamStreet(*cone, Ingredients::Ingredient_CandyFlossCone, 0, nullptr);
  ASSERT_TRUE(maker->icecreamWaffleCone[0]->activeInHierarchy()) << "the cone does not stand in the slot";
  ASSERT_TRUE(maker->StartPouring(0));
  for (int i = 0; i < 800 && !IceCreamMaker::Lavenderready; ++i) engine_.Step(kFrame);
  maker->StopPouring(0);
  EXPECT_TRUE(IceCreamMaker::Lavenderready) << "the slot never poured its ice cream";
  EXPECT_EQ(cone->ingredientIDs,
            (std::vector<int>{Ingredients::Ingredient_CandyFlossCone, Ingredients::Ingredient_LavenderIcecream}));
  EXPECT_TRUE(holder->transform()->Find("IceCream")->gameObject()->activeSelf());
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// --- The fish-and-chips street: ketchup from its station, which needs no
// unlocking; the chips fryer and the cider taps ask the kitchen for their
// paper cones and knobs.
const std::vector<StreetCase>& FishAndChipsStreet() {
  static const std::vector<StreetCase> cases = {
      {"fishandchips", 11, "City12", contracts::StreetKitchenId::FishAndChipsKitchenManager,
       &Live<FishAndChipsKitchenManager>, "Ketchup_0",
       [](const LiveKitchen&) {
         auto* k = FishAndChipsKitchenManager::instance();
         contracts::FishAndChipsKitchen& fish = contracts::Get<contracts::FishAndChipsKitchen>();
         return contracts::Served<contracts::FishAndChipsKitchen>() && !k->handCutChipsTissue.empty() &&
                fish.handCutChipsTissue(0) == k->handCutChipsTissue[0].get();
       },
       &fishandchipsstreet::MarkLessonsDone},
  };
  return cases;
}

INSTANTIATE_TEST_SUITE_P(FishAndChipsStreet, StreetKitchensWiringTest, ::testing::ValuesIn(FishAndChipsStreet()),
                         [](const ::testing::TestParamInfo<StreetCase>& param) {
                           return std::string(param.param.name);
                         });

// --- The bubble-tea street: its glass places are its "plate places"; the
// level session starts the scene's boba steamer through the kitchen.
LiveKitchen LiveBubbleTea() {
  BubbleTeaKitchenManager* k = BubbleTeaKitchenManager::instance();
  return LiveWith(k, k && !k->glass.empty() ? k->glass[0]->gameObject() : nullptr);
}

const std::vector<StreetCase>& BubbleTeaStreet() {
  static const std::vector<StreetCase> cases = {
      {"bubbletea", 10, "City11", contracts::StreetKitchenId::BubbleTeaKitchenManager, &LiveBubbleTea, "WhippedCream_0",
       // The goal popup's start of the automatic steamer reaches the scene's steamer.
       [](const LiveKitchen&) {
         BobaSteamer* steamer = BobaSteamer::instance();
         if (!steamer || steamer->IsInvoking("StartBobaSteamerAutocooker")) return false;
         contracts::Get<contracts::StreetKitchen>().StartAutomaticallyBobaSteamer();
         const bool started = steamer->IsInvoking("StartBobaSteamerAutocooker");
         steamer->StopAndresetSteamerAutocooker();
         return started;
       },
       &bubbleteastreet::MarkLessonsDone},
  };
  return cases;
}

INSTANTIATE_TEST_SUITE_P(BubbleTeaStreet, StreetKitchensWiringTest, ::testing::ValuesIn(BubbleTeaStreet()),
                         [](const ::testing::TestParamInfo<StreetCase>& param) {
                           return std::string(param.param.name);
                         });

// --- The space street: rance sauce from its station, which needs no
// unlocking; the result screen's check for food left behind asks the kitchen
// (a kabab portion still on its plate counts), and its pans and auto-cooker
// look the kitchen's pictures up on the scene.
const std::vector<StreetCase>& SpaceStreet() {
  static const std::vector<StreetCase> cases = {
      {"space", 14, "City15", contracts::StreetKitchenId::SpaceStreetKitchenManager, &Live<SpaceStreetKitchenManager>,
       "RanceSauce_0",
       [](const LiveKitchen&) {
         SpaceStreetKitchenManager* k = SpaceStreetKitchenManager::instance();
         LevelResultState* result = engine::FindObjectOfType<LevelResultState>(true);
         if (!result || k->cornForCheckMission.empty()) return false;
         result->CheckLeftoverFood();
         const bool cleanAtStart = !Global::isDontLeaveAnyDishOrIngredienBehindAtEndOfLevelInSpaceStreet;
         auto* portion = k->cornForCheckMission[0]->GetComponent<ProductDetails>();
         if (!portion) return false;
         portion->ID = Products::Space_spaceKabab;
         result->CheckLeftoverFood();
         const bool kababLeft = Global::isDontLeaveAnyDishOrIngredienBehindAtEndOfLevelInSpaceStreet;
         portion->ID = -1;
         Global::isDontLeaveAnyDishOrIngredienBehindAtEndOfLevelInSpaceStreet = false;
         return cleanAtStart && kababLeft &&
                engine::FindObjectOfType<SpaceStreetKitchenManagerSprites>() ==
                    static_cast<SpaceStreetKitchenManagerSprites*>(k);
       },
       &spacestreet::MarkLessonsDone},
  };
  return cases;
}

INSTANTIATE_TEST_SUITE_P(SpaceStreet, StreetKitchensWiringTest, ::testing::ValuesIn(SpaceStreet()),
                         [](const ::testing::TestParamInfo<StreetCase>& param) {
                           return std::string(param.param.name);
                         });

// --- The taco street: guacamole from its bowl, which needs no unlocking; its
// chips, rice and empanada machines and the auto-cooker lanes' animators
// reach the kitchen's own through its contract, and its makers look the
// kitchen's pictures up on the scene.
const std::vector<StreetCase>& TacoStreet() {
  static const std::vector<StreetCase> cases = {
      {"taco", 16, "City17", contracts::StreetKitchenId::TacoKitchenManager, &Live<TacoKitchenManager>,
       "Guacamole_Chunk",
       [](const LiveKitchen&) {
         auto* k = TacoKitchenManager::instance();
         contracts::TacoKitchen& taco = contracts::Get<contracts::TacoKitchen>();
         return contracts::Served<contracts::TacoKitchen>() && k != nullptr && k->chipsManager &&
                taco.chipsManager() == k->chipsManager.get() &&
                taco.mexicanRiceManager() == k->mexicanRiceManager.get() &&
                taco.empanadaManager() == k->empanadaManager.get() && k->autocookerAnimatorHardShell &&
                taco.autocookerAnimatorHardShell() == k->autocookerAnimatorHardShell.get() &&
                taco.autocookerAnimatorBowl() == k->autocookerAnimatorBowl.get() &&
                engine::FindObjectOfType<TacoKitchenManagerSprites>() ==
                    static_cast<TacoKitchenManagerSprites*>(TacoKitchenManager::instance());
       },
       &tacostreet::MarkLessonsDone},
  };
  return cases;
}

INSTANTIATE_TEST_SUITE_P(TacoStreet, StreetKitchensWiringTest, ::testing::ValuesIn(TacoStreet()),
                         [](const ::testing::TestParamInfo<StreetCase>& param) {
                           return std::string(param.param.name);
                         });

// --- The tandoor street: the naan slicer asks the kitchen for the naan lying
// in the scene's slicers through the tandoor contract; its halwa tray's
// refill button is the kitchen's second special item's.
LiveKitchen LiveTandoor() {
  TandoorKitchenManager* k = TandoorKitchenManager::instance();
  if (!k) return {};
  return {k,
          k,
          &k->selectedObject,
          &k->itemSelected,
          k->dustbin.get(),
          k->refillSpecialItem2.get(),
          k->slab.empty() ? nullptr : k->slab[0]->gameObject()};
}

const std::vector<StreetCase>& TandoorStreet() {
  static const std::vector<StreetCase> cases = {
      {"tandoor", 17, "City18", contracts::StreetKitchenId::TandoorKitchenManager, &LiveTandoor, "RawNaan_0",
       [](const LiveKitchen&) {
         auto* k = TandoorKitchenManager::instance();
         contracts::TandoorKitchen& tandoor = contracts::Get<contracts::TandoorKitchen>();
         return contracts::Served<contracts::TandoorKitchen>() && k != nullptr &&
                tandoor.nanSlicerPrepObject(0) != nullptr &&
                tandoor.nanSlicerPrepObject(0) == k->nanSlicerPrepObject[0].get() &&
                tandoor.nanSlicerPrepObject2(3) == k->nanSlicerPrepObject2[3].get() &&
                engine::FindObjectOfType<TandoorKitchenManagerSprites>() ==
                    static_cast<TandoorKitchenManagerSprites*>(k);
       },
       &tandoorstreet::MarkLessonsDone},
  };
  return cases;
}

INSTANTIATE_TEST_SUITE_P(TandoorStreet, StreetKitchensWiringTest, ::testing::ValuesIn(TandoorStreet()),
                         [](const ::testing::TestParamInfo<StreetCase>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
