// The bot's reading of the taco street, against the built scene "City17"
// (the kitchen does not set the stations up outside a level: they are put in
// each state by hand, as the kitchen and its makers show them): for a
// customer's order it picks the gesture a quick player picks, found under the
// names the scene gives its stations and the makers give their tacos; and
// each step of the first level's taco and chips lessons asks for the gesture
// its hand shows.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "autoplay/Readers.h"
#include "gameplay/appliances/makers/TacoCooking.h"
#include "gameplay/kitchen/taco/TacoKitchenManager.h"
#include "gameplay/level/session/GameManager.h"
#include "scenes/bundledstreets/BundledStreetTestSupport.h"
#include "scenes/street/StreetParts.h"
#include "scenes/tacostreet/TacoStreet.h"
#include "tools/autoplay/ReaderTestSupport.h"

namespace {

using engine::GameObject;
using Id = InGameBoardingIDs;

// A hard-shell taco alone, with guacamole, with guacamole and cheese is not
// a dish (cheese and guacamole are two toppings); chips with guacamole; flan.
constexpr int kHst = 704, kHstG = 705, kHstC = 706, kChpG = 724, kFlan = 728;

class TacoReaderTest : public bundledstreettest::BundledStreetTest {
 protected:
  void SetUp() override {
    BundledStreetTest::SetUp();
    Global::cityID = tacostreet::kStreet;
    Global::isGamePlayState = true;
    taco = tacostreet::BuildTacoStreet({.withScreenHost = false});
    // What the kitchen shows at the start of a level with every station of
    // level 0 bought: the plate places open, the stack, the first hard-shell
    // maker, the tortilla, guacamole and cheese, the chips maker and a plate.
    for (engine::Transform* plate : taco.slab) plate->GetChild(1)->gameObject()->SetActive(false);
    taco.ingredient_Plate_Chunk->SetActive(true);
    taco.appliance_HardShellTacoMaker[0]->SetActive(true);
    taco.ingredient_PlainTortilla_Chunk->SetActive(true);
    taco.ingredient_Guacamole_Chunk->SetActive(true);
    taco.ingredient_Cheese_Chunk[0]->SetActive(true);
    taco.appliance_ChipsMaker[0]->SetActive(true);
    taco.chips_Appatizer_Plates[0]->SetActive(true);
  }
  void ResetStatics() override {
    BundledStreetTest::ResetStatics();
    TacoKitchenManager::ResetForTests();
    GamePlayTimer::ResetForTests();
  }

  GameObject* Lay(int plate, const std::vector<const char*>& layers) {
    return autoplaytest::LayPlate(taco.slab[static_cast<size_t>(plate)], street::parts::Art("TacoPlate_0", {1, 1}),
                                  layers);
  }
  TacoCooking& Maker(int i) { return *taco.makers[static_cast<size_t>(i)]; }
  // The maker's state as it shows it: its state object shown.
  void Shows(int maker, engine::Ref<engine::GameObject> TacoCooking::*state) {
    taco.makers[static_cast<size_t>(maker)]->gameObject()->SetActive(true);
    (Maker(maker).*state)->SetActive(true);
  }
  void Chips(const std::vector<const char*>& layers) {
    GameObject* item = taco.chips_Appatizer_Plates[0]->transform()->GetChild(0)->gameObject();
    item->SetActive(true);
    item->GetComponent<engine::BoxCollider>()->set_enabled(true);
    for (const char* layer : layers) item->transform()->Find(layer)->gameObject()->SetActive(true);
  }

  autoplay::Counter Wanting(std::vector<int> wants) {
    return autoplaytest::OneWaiting(kFlan, taco.customers[0], std::move(wants));
  }

  tacostreet::TacoStreet taco;
};

TEST_F(TacoReaderTest, ForEachOrderThePlayersNextGestureOnTheStationsItNames) {
  const std::vector<autoplaytest::OrderCase> cases = {
      {"a taco from nothing: a plate from the stack", {kHst}, [] {}, "tap PlateChunk"},
      {"a served plate keeps its dish drawn without a picture: a fresh plate",
       {kHst},
       [this] { autoplaytest::LayPlate(taco.slab[0], nullptr, {}); },
       "tap PlateChunk"},
      {"a plate laid, the maker empty: a tortilla into it",
       {kHst},
       [this] { Lay(0, {}); },
       "drag PlainTortilla_Chunk (PlainTortillaStand) -> HardShellTacoMaker_1"},
      {"a tortilla in the maker: the maker on",
       {kHst},
       [this] {
         Lay(0, {});
         Shows(0, &TacoCooking::rawObjectRef);
       },
       "tap HardShellTacoMaker_1"},
      {"the taco cooking: nothing to do",
       {kHst},
       [this] {
         Lay(0, {});
         Shows(0, &TacoCooking::cookingObjectRef);
       },
       "none"},
      {"the taco finished: onto the plate",
       {kHstG},
       [this] {
         Lay(1, {});
         Shows(0, &TacoCooking::cookedObjectRef);
       },
       "drag Taco_Cooked (CookedTaco) -> Plates_2"},
      {"the taco on the plate, its guacamole missing",
       {kHstG},
       [this] { Lay(0, {"HardShellTaco"}); },
       "drag Guacamole_Chunk (Kitchen) -> Plates_1"},
      {"cheese by its level's bowl",
       {kHstC},
       [this] { Lay(0, {"HardShellTaco"}); },
       "drag Cheese_Chunk_0 (Kitchen) -> Plates_1"},
      {"a finished taco: to the customer",
       {kHstG},
       [this] {
         Lay(2, {"HardShellTaco", "Guacamole"});
       },
       "drag Plates_3 (Plates) -> Customer1"},
      {"a burnt taco: into the bin first",
       {kHst},
       [this] { Shows(0, &TacoCooking::burnedObjectRef); },
       "drag Taco_Burned (BurnedTaco) -> DustBin"},
      {"chips wanted, none ready: the chips maker on", {kChpG}, [] {}, "tap TortillaChipsMaker_0"},
      {"chips ready: their guacamole",
       {kChpG},
       [this] { Chips({"Nacho"}); },
       "drag Guacamole_Chunk (Kitchen) -> NachoItem"},
      {"chips with guacamole: to the customer",
       {kChpG},
       [this] {
         Chips({"Nacho", "Guacamole"});
       },
       "drag NachoItem (ChipsPlate_1) -> Customer1"},
  };
  autoplaytest::ExpectEachGesture(
      cases,
      [this] {
        TearDown();
        SetUp();
      },
      [this](std::vector<int> wants) {
        return autoplaytest::ChooseOn(tacostreet::kStreet, Wanting(std::move(wants)));
      });
}

// The lesson holds every touch but the one its step asks for: the bot must
// make that one, or the level waits for ever.
TEST_F(TacoReaderTest, EachStepOfTheFirstLevelsLessonsAsksForItsOwnGesture) {
  struct Case {
    Id step;
    std::function<void()> arrange;
    std::string gesture;
  };
  const std::vector<Case> cases = {
      {Id::DragPlainTortilla, [] {}, "drag PlainTortilla_Chunk (PlainTortillaStand) -> HardShellTacoMaker_1"},
      {Id::TapOnHardShellTacoMaker, [this] { Shows(0, &TacoCooking::rawObjectRef); }, "tap HardShellTacoMaker_1"},
      {Id::TapOnPlates, [this] { Shows(0, &TacoCooking::cookingObjectRef); }, "tap PlateChunk"},
      {Id::DragTacoOnPlate,
       [this] {
         Shows(0, &TacoCooking::cookedObjectRef);
         Lay(0, {});
       },
       "drag Taco_Cooked (CookedTaco) -> Plates_1"},
      {Id::TapOnGuacamole, [this] { Lay(0, {"HardShellTaco"}); }, "drag Guacamole_Chunk (Kitchen) -> Plates_1"},
      {Id::TacoIsReadyToServe,
       [this] {
         Lay(0, {"HardShellTaco", "Guacamole"});
       },
       "drag Plates_1 (Plates) -> Customer1"},
      {Id::TapOnChipsMaker, [] {}, "tap TortillaChipsMaker_0"},
      {Id::DragGuacamoleOnChips, [this] { Chips({"Nacho"}); }, "drag Guacamole_Chunk (Kitchen) -> NachoItem"},
      {Id::ChipsIsReadyToServe,
       [this] {
         Chips({"Nacho", "Guacamole"});
       },
       "drag NachoItem (ChipsPlate_1) -> Customer1"},
      // The steps that wait for the food or for a tap on their note are only read.
      {Id::WaitForChipsToCook, [] {}, "asks nothing"},
      {Id::LetsStartCookingTaco, [] {}, "asks nothing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(InGameBoarding::ToString(c.step));
    TearDown();
    SetUp();
    c.arrange();
    EXPECT_EQ(autoplaytest::LessonOn(tacostreet::kStreet, c.step, Wanting({kHstG, kChpG})), c.gesture);
  }
}

}  // namespace
