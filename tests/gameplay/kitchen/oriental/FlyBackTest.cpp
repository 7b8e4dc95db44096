// The oriental kitchen's flight home and its arrival: the flight's pace,
// how each kind of item lands and sounds, a protein caught on its way home
// and dropped on a plate that has its protein, and an item whose station
// went away during the flight.

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/oriental/OrientalTouchFixture.h"
#include "state/global/Global.h"

namespace {

using orientaltouchtest::OrientalTouchTest;
namespace ot = orientaltouchtest;

class FlyBackTest : public OrientalTouchTest {};

TEST_F(FlyBackTest, AFlightHomeCovers25UnitsASecondAndArrivesWithinHalfAUnitAtDepth0) {
  Open();
  const engine::Vector3 home = At(dumplings);
  touch.DownWorld(home);
  touch.DragToWorld(home + engine::Vector3{-1.0f, 3.0f, 0});
  touch.DragToWorld(home + engine::Vector3{0.0f, 2.0f, 0});
  touch.Up();  // over nothing: it flies home
  ASSERT_TRUE(kitchen->selectedObject);
  kitchen->selectedObject->transform()->set_position(home + engine::Vector3{0.0f, 2.0f, 3.0f});
  // 2 units at 25 a second, done within half a unit: about 0.06 s, 4 frames at 60 a second.
  int frames = 0;
  while (kitchen->selectedObject && frames < 100) {
    Step();
    ++frames;
    if (kitchen->selectedObject) {
      EXPECT_FLOAT_EQ(At(kitchen->selectedObject.get()).z, 0.0f);
    }
  }
  EXPECT_GE(frames, 3);
  EXPECT_LE(frames, 5);
  EXPECT_TRUE(dumplings->GetComponent<engine::SpriteRenderer>()->enabled()) << "the portion shows again";
  EXPECT_FALSE(kitchen->isItemSelected);
}

// How each kind of item lands after a drop on nothing.
struct LandingCase {
  const char* what;
  std::function<engine::GameObject*(OrientalTouchTest&)> source;  // the object pressed
  // Starts heard on landing of the glass-return, delivery, dumpling-vessel,
  // plate-drop and pan sounds.
  std::vector<int> sounds;
  std::function<void(OrientalTouchTest&, engine::GameObject*)> after;
};
class LandingTest : public OrientalTouchTest, public kitchenkit::WithCase<LandingCase> {};

const SoundState kLandingSounds[] = {SoundState::SFX_GLASS_RETURN, SoundState::SFX_MAIN_BEVERAGE_DELIVERY,
                                     SoundState::SFX_ASIAN_DUMPLING_VESSEL_DROP, SoundState::SFX_ASIAN_PLATE_DROP,
                                     SoundState::SFX_MEX_COSTER};

const LandingCase kLandings[] = {
    {"a green-tea glass shows on its holder",
     [](OrientalTouchTest& t) { return t.glass; },
     {2, 1, 0, 0, 0},
     [](OrientalTouchTest& t, engine::GameObject* glass) {
       EXPECT_TRUE(glass->GetComponent<engine::SpriteRenderer>()->enabled());
       EXPECT_TRUE(t.teaHolder->transform()->Find("Shadow")->gameObject()->activeSelf());
     }},
    {"a dumpling portion",
     [](OrientalTouchTest& t) { return t.dumplings; },
     {0, 0, 1, 0, 0},
     [](OrientalTouchTest&, engine::GameObject* portion) {
       EXPECT_TRUE(portion->GetComponent<engine::SpriteRenderer>()->enabled());
     }},
    {"a plate with its dish shows on its place again",
     [](OrientalTouchTest& t) {
       t.DishOn(0, {ot::kFish}, 190);
       return t.PlateObject(0);
     },
     {0, 0, 0, 1, 0},
     [](OrientalTouchTest& t, engine::GameObject* place) {
       EXPECT_TRUE(t.Plate(0)->activeSelf());
       EXPECT_TRUE(place->GetComponent<engine::SpriteRenderer>()->enabled());
       EXPECT_EQ(t.Dish(0)->productID, 190);
     }},
    {"a side copy lands without a sound",
     [](OrientalTouchTest& t) { return t.Side(1); },
     {0, 0, 0, 0, 0},
     [](OrientalTouchTest&, engine::GameObject* stock) { EXPECT_TRUE(stock->activeSelf()); }},
    {"a cooked fish goes back on frying in its pan",
     [](OrientalTouchTest& t) { return t.CookedOn(6, ot::kFish); },
     {0, 0, 0, 0, 1},
     [](OrientalTouchTest& t, engine::GameObject* fish) {
       EXPECT_FLOAT_EQ(t.At(fish).x, t.At(t.PanObject(6)).x);
       EXPECT_FALSE(t.Pan(6)->isIngredientInHand);
     }},
};

KITCHEN_TEST_P(LandingTest, AnItemLandsWhereItWasTakenWithTheSoundOfItsKind) {
  const LandingCase& c = GetParam();
  SCOPED_TRACE(c.what);
  {
    Open();
    engine::GameObject* source = c.source(*this);
    const engine::Vector3 home = At(source);
    touch.DownWorld(home);
    touch.DragToWorld({0, 1.5f, 0});
    touch.DragToWorld({0.5f, 1.0f, 0});
    touch.Up();
    ASSERT_TRUE(kitchen->selectedObject) << "over nothing: it flies home";
    sound.Clear();
    ASSERT_TRUE(RunUntilHandEmpty());
    for (size_t i = 0; i < std::size(kLandingSounds); ++i) {
      EXPECT_EQ(sound.Count(kLandingSounds[i]), c.sounds[i]) << "sound " << i;
    }
    c.after(*this, source);
    EXPECT_FALSE(kitchen->isItemSelected);
    EXPECT_FALSE(kitchen->itemSelected);
  }
}
KITCHEN_CASES(Kinds, LandingTest, kitchenkit::CasesIn(kLandings));

// A protein caught on its way home and dropped on a plate that holds another
// protein goes back where it was taken; left where it landed it was in no
// station, lying over the plate for the rest of the level.
struct CaughtCase {
  const char* what;
  std::function<engine::GameObject*(OrientalTouchTest&)> protein;
  std::function<engine::Vector3(OrientalTouchTest&)> home;
};
class CaughtProteinTest : public OrientalTouchTest, public kitchenkit::WithCase<CaughtCase> {};

const CaughtCase kCaught[] = {
    {"a steak from its pan", [](OrientalTouchTest& t) { return t.CookedOn(9, ot::kSteak); },
     [](OrientalTouchTest& t) { return t.At(t.PanObject(9)); }},
    {"a tofu from the food warmer", [](OrientalTouchTest& t) { return t.KeptIn(1, ot::kTofu); },
     [](OrientalTouchTest& t) { return t.At(t.Warmer(1)); }},
};

KITCHEN_TEST_P(CaughtProteinTest, AProteinRefusedOnArrivalGoesBackWhereItWasTaken) {
  const CaughtCase& c = GetParam();
  SCOPED_TRACE(c.what);
  {
    Open();
    DishOn(0, {ot::kFish}, 190);
    engine::GameObject* protein = c.protein(*this);
    touch.DownWorld(At(protein));
    touch.DragToWorld({0, 1.5f, 0});
    touch.DragToWorld(At(PlateObject(0)) + engine::Vector3{0.2f, 0.1f, 0});
    // Its flight home, started by an earlier release, arrives while the
    // finger that caught it still drags it over the plate.
    kitchen->OnMouseUpCustom1();
    EXPECT_FALSE(kitchen->selectedObject);
    touch.Up();
    Step(30);
    EXPECT_FLOAT_EQ(At(protein).x, c.home(*this).x) << "not left lying over the plate";
    EXPECT_FLOAT_EQ(At(protein).y, c.home(*this).y);
    EXPECT_TRUE(protein->activeSelf());
    EXPECT_EQ(Dish(0)->ingredientIDs, (std::vector<int>{ot::kFish})) << "the plate keeps its own protein";
  }
}
KITCHEN_CASES(Stations, CaughtProteinTest, kitchenkit::CasesIn(kCaught));

TEST_F(FlyBackTest, AnItemWhoseStationWasDestroyedOnTheWayHomeEndsQuietly) {
  Open();
  engine::GameObject* food = CookedOn(0, ot::kTofu);
  touch.DownWorld(At(food));
  touch.DragToWorld({0, 1.5f, 0});
  touch.DragToWorld({0.5f, 1.0f, 0});
  touch.Up();
  ASSERT_TRUE(kitchen->selectedObject);
  engine::Destroy(PanObject(0));
  ASSERT_TRUE(RunUntilHandEmpty());

  touch.DownWorld(At(glass));
  touch.DragToWorld({0, 1.5f, 0});
  touch.Up();
  ASSERT_TRUE(kitchen->selectedObject);
  engine::Destroy(teaHolder);
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->isItemSelected);

  // A copy itself gone on the way ends the flight without an arrival.
  touch.DownWorld(At(Side(1)));
  touch.DragToWorld({0, 1.5f, 0});
  touch.Up();
  ASSERT_TRUE(kitchen->selectedObject);
  engine::Destroy(kitchen->selectedObject.get());
  Step(30);
  EXPECT_FALSE(kitchen->selectedObject);
}

// A tray laid out with fewer pieces than a full one: the piece flown home
// shows its own slot's shadow again and leaves the next one as its taking
// found it (shown: that piece is still on the tray).
TEST_F(FlyBackTest, APuddingFlownHomeGivesBackTheShadowsItsTakingMoved) {
  Open();
  PuddingTray(4, 3);
  for (int i = 0; i < 4; ++i) tray->transform()->GetChild(i)->gameObject()->set_name("SpecialItem2");
  Step();
  touch.DownWorld(At(tray->gameObject()));
  ASSERT_EQ(kitchen->itemSelected.get(), tray->transform()->GetChild(1)->gameObject());
  ASSERT_FALSE(tray->shadowObj[1]->activeSelf());
  ASSERT_TRUE(tray->shadowObj[2]->activeSelf());
  touch.DragToWorld({0, 1.5f, 0});
  touch.DragToWorld({0.5f, 1.0f, 0});
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(tray->shadowObj[1]->activeSelf());
  EXPECT_TRUE(tray->shadowObj[2]->activeSelf()) << "the next piece keeps its shadow";
  EXPECT_TRUE(tray->transform()->GetChild(1)->gameObject()->activeSelf());
  EXPECT_EQ(Global::AsianPuddingCount(), 3) << "nothing used up";
}

}  // namespace
