// The fly-back and its arrival, driven through the router with real ray casts
// and the driven clock: the flight's speed and path, what each kind of item
// becomes when it lands (and the sound it makes), a drop made while the item
// is still in the air, and an arrival once the level is over.
//
// A drop during a flight happens when the player catches the flying item on
// a popup's backdrop ("BG Overlay": the touch-down ignores it, so the return
// point stays) and drags it; the arrival then decides the drop by what lies
// under the item near its return point.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/sound/SoundState.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/pasta/ReleaseFixture.h"

namespace pastatest {
namespace {

using engine::GameObject;
using engine::Vector3;

constexpr Vector3 kCounter{7, -4.2f, 0};  // a target no rule names: the item flies home

class FlyBackTest : public ReleaseFixture {
 protected:
  void SetUp() override {
    ReleaseFixture::SetUp();
    OpenKitchen();
  }

  // Lifts `item`, drops it on the counter and leaves it in its flight home.
  // Returns what is in the hand.
  GameObject* SendHome(GameObject* item) {
    touch.DownWorld(item->transform()->position());
    GameObject* held = kitchen->selectedObject.get();
    touch.DragToWorld(PointerFor(kCounter));
    touch.Up();
    return held;
  }

  // Catches the flying item on the overlay and drags it until it hangs at
  // `itemAt` (within the arrival distance of its return point).
  void CatchAndHangAt(GameObject* overlay, Vector3 itemAt) {
    touch.DownWorld(overlay->transform()->position());
    touch.DragToWorld(PointerFor(itemAt));
  }

  Vector3 Home() const { return {kitchen->destinationPos.x, kitchen->destinationPos.y, 0}; }
  static void MoveTo(GameObject* go, Vector3 at) { go->transform()->set_position(at); }
};

// --- The flight ------------------------------------------------------------------------------

TEST_F(FlyBackTest, TheItemFliesStraightHomeAt25UnitsASecondOfGameTime) {
  kitchenkit::TouchDriver slow(0.125f);  // 25 units/s x 0.125 s = 3.125 units a frame
  GameObject* sauce = SauceInPan(0);
  const Vector3 home = sauce->transform()->position();
  slow.DownWorld(home);
  slow.DragToWorld(PointerFor(kCounter));
  const Vector3 dropped = sauce->transform()->position();
  slow.Up();

  // The first step runs in the frame of the release.
  EXPECT_LT(DistanceXY(sauce->transform()->position(), home), DistanceXY(dropped, home) - 3.0f);
  float before = DistanceXY(sauce->transform()->position(), home);
  int frames = 0;
  while (kitchen->selectedObject && frames < 20) {
    const Vector3 at = sauce->transform()->position();
    EXPECT_EQ(at.z, 0.0f) << "the flight runs at the counter's depth";
    // Straight: the item stays on the line from the drop point home.
    const float cross = (dropped.x - home.x) * (at.y - home.y) - (dropped.y - home.y) * (at.x - home.x);
    EXPECT_NEAR(cross, 0.0f, 1e-3f);
    Step(1, 0.125f);
    ++frames;
    const float after = DistanceXY(sauce->transform()->position(), home);
    if (kitchen->selectedObject) {
      // The last step lands on the return point; the arrival is the frame after.
      EXPECT_NEAR(before - after, std::min(3.125f, before), 1e-4f) << "frame " << frames;
    }
    before = after;
  }
  EXPECT_FALSE(kitchen->selectedObject) << "landed";
  EXPECT_EQ(DistanceXY(sauce->transform()->position(), home), 0.0f) << "put back where it came from";

  engine::Time::set_timeScale(0.5f);  // a slower game clock slows the flight with it
  slow.DownWorld(SauceInPan(1)->transform()->position());
  GameObject* second = kitchen->selectedObject.get();
  slow.DragToWorld(PointerFor(kCounter));
  slow.Up();
  const float start = DistanceXY(second->transform()->position(), Home());
  Step(1, 0.125f);
  EXPECT_NEAR(start - DistanceXY(second->transform()->position(), Home()), 1.5625f, 1e-4f);
}

TEST_F(FlyBackTest, ATappedSauceIsBackInItsPanInTheFrameOfTheRelease) {
  GameObject* sauce = SauceInPan(0);
  auto* pan = Pan(0)->GetComponent<FryingPanDetails>();
  const Vector3 home = sauce->transform()->position();
  sound.Clear();

  touch.Tap(sauce->name());

  EXPECT_FALSE(kitchen->selectedObject);
  EXPECT_FALSE(pan->isIngredientInHand) << "the pan has its sauce back";
  EXPECT_FALSE(pan->isEmpty);
  EXPECT_EQ(DistanceXY(sauce->transform()->position(), home), 0.0f);
  EXPECT_EQ(sauce->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 4);
  EXPECT_EQ(sauce->transform()->GetChild(0)->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 5);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_HOT_PLATE));
  EXPECT_TRUE(kitchen->wrongDelivery);
}

// --- What lands, by kind ------------------------------------------------------------------

class FlyBackKindTest;

struct ReturnCase {
  const char* name;
  std::function<GameObject*(FlyBackKindTest&)> item;  // what to pick up
  SoundState sound;                                   // the return sound
  std::function<void(FlyBackKindTest&, GameObject*)> expect;
};

class FlyBackKindTest : public FlyBackTest, public kitchenkit::WithCase<ReturnCase> {
 public:
  using ReleaseFixture::Coffee;
  using ReleaseFixture::DistanceXY;
  using ReleaseFixture::GarlicBread;
  using ReleaseFixture::kitchen;
  using ReleaseFixture::OnPlate;
  using ReleaseFixture::Pan;
  using ReleaseFixture::PlateItem;
  using ReleaseFixture::PlateObject;
  using ReleaseFixture::SauceInPan;
  using ReleaseFixture::Shown;
  using ReleaseFixture::SpriteOn;
  using ReleaseFixture::tray;

  GameObject* Cheesecake() {
    Global::set_SI_2_Count(3);
    GameObject* trayObject = CheeseCakeTray(8);
    for (int i = 0; i < 8; ++i) tray->shadowObj.push_back(Hidden(scene.Object("Shadow" + std::to_string(i))));
    Step();  // the tray fills
    return trayObject->transform()->GetChild(8 - 3)->gameObject();
  }
  GameObject* Cheese() { return kitchen->sandwichCheeseChunk.at(0).obj.at(0).get(); }
};

KITCHEN_TEST_P(FlyBackKindTest, WhatLandsIsPutBackAndSoundsByItsKind) {
  GameObject* source = GetParam().item(*this);
  touch.DownWorld(source->transform()->position());
  const engine::Ref<GameObject> held = kitchen->selectedObject.get();
  ASSERT_TRUE(held);
  touch.DragToWorld(PointerFor(kCounter));
  sound.Clear();
  touch.Up();
  ASSERT_TRUE(LandFlight());

  EXPECT_TRUE(sound.Heard(GetParam().sound));
  if (held.get() != source) {
    EXPECT_FALSE(held) << "the copy is gone";
  }
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->canMatchWithCustomers);
  EXPECT_FALSE(kitchen->moved);
  GetParam().expect(*this, source);
}

const ReturnCase kReturnCases[] = {
    {"APlateDishShowsOnItsPlateAgain",
     [](FlyBackKindTest& t) {
       t.OnPlate(0, {0, 1});
       return t.PlateObject(0);
     },
     SoundState::SFX_PLATE_PUT_DOWN,
     [](FlyBackKindTest& t, GameObject* plate) {
       EXPECT_TRUE(t.Shown(t.PlateItem(0)));
       EXPECT_TRUE(t.SpriteOn(plate));
       EXPECT_TRUE(t.Shown(t.kitchen->plateParticleObject[0].get())) << "the dish's ready glow is back";
     }},
    {"ACoffeeCupShowsAgain", [](FlyBackKindTest& t) { return t.Coffee(12, 3); }, SoundState::SFX_MAIN_BEVERAGE_DELIVERY,
     [](FlyBackKindTest& t, GameObject* cup) { EXPECT_TRUE(t.SpriteOn(cup)); }},
    // Also a regression: the bread came home to a plate whose picture the
    // lift had switched off.
    {"AGarlicBreadLiesOnItsPlateAgain", [](FlyBackKindTest& t) { return t.GarlicBread(9, 2); },
     SoundState::SFX_PLATE_ON_WOOD,
     [](FlyBackKindTest& t, GameObject* bread) {
       EXPECT_TRUE(t.SpriteOn(bread));
       EXPECT_TRUE(t.SpriteOn(bread->parentObject())) << "the bread's plate shows again too";
     }},
    {"ACheesecakePieceFillsTheFirstEmptyPlaceOfTheTray", [](FlyBackKindTest& t) { return t.Cheesecake(); },
     SoundState::SFX_SELECT_APPETIZER,
     [](FlyBackKindTest& t, GameObject* piece) {
       // 3 slices left (the count drops only when a piece is served): place 5.
       EXPECT_TRUE(t.Shown(t.tray->shadowObj[5].get()));
       EXPECT_FALSE(t.Shown(t.tray->shadowObj[6].get()));
       EXPECT_TRUE(t.SpriteOn(piece));
       EXPECT_EQ(Global::SI_2_Count(), 3);
     }},
    {"AToppingIsGone", [](FlyBackKindTest& t) { return t.Cheese(); }, SoundState::SFX_SELECT_APPETIZER,
     [](FlyBackKindTest&, GameObject*) {}},
    {"ASauceIsBackInItsPan", [](FlyBackKindTest& t) { return t.SauceInPan(0); }, SoundState::SFX_HOT_PLATE,
     [](FlyBackKindTest& t, GameObject* sauce) {
       EXPECT_EQ(t.DistanceXY(sauce->transform()->position(), t.Pan(0)->transform()->position()), 0.0f);
       EXPECT_FALSE(t.Pan(0)->GetComponent<FryingPanDetails>()->isIngredientInHand);
     }},
};

void PrintTo(const ReturnCase& c, std::ostream* os) { *os << c.name; }

KITCHEN_CASES(FlyBack, FlyBackKindTest, kitchenkit::CasesIn(kReturnCases),
              [](const testing::TestParamInfo<ReturnCase>& p) { return std::string(p.param.name); });

// --- A drop during the flight ------------------------------------------------------------

TEST_F(FlyBackTest, AnItemDroppedIntoTheDustBinDuringItsFlightIsThrownWithoutAReturnSound) {
  GameObject* overlay = Overlay();
  GameObject* sauce = SauceInPan(0);
  const Vector3 home = sauce->transform()->position();
  MoveTo(kitchen->dustbin.get(), {home.x, home.y + 0.6f, 0});
  SendHome(sauce);
  sound.Clear();

  CatchAndHangAt(overlay, {home.x, home.y + 0.4f, 0});

  EXPECT_FALSE(kitchen->selectedObject);
  EXPECT_TRUE(Pan(0)->GetComponent<FryingPanDetails>()->isEmpty) << "thrown away";
  EXPECT_TRUE(sound.Heard(SoundState::SFX_DUST_BIN_DUMP));
  EXPECT_FALSE(sound.Heard(SoundState::SFX_HOT_PLATE));
  EXPECT_TRUE(kitchen->wrongDelivery) << "set again for the next item";
  touch.Up();
}

TEST_F(FlyBackTest, ASauceDroppedOnItsLinesPlateDuringTheFlightIsPouredWithoutTheEffect) {
  GameObject* overlay = Overlay();
  GameObject* sauce = SauceInPan(0);
  const Vector3 home = sauce->transform()->position();
  MoveTo(PlateObject(1), {home.x, home.y + 0.7f, 0});
  OnPlate(1, {0});
  kitchen->pastaReadyParticleObject[1]->Stop();
  SendHome(sauce);
  sound.Clear();

  CatchAndHangAt(overlay, {home.x, home.y + 0.4f, 0});

  EXPECT_EQ(PlateRecord(1)->spriteName, "0,1,");
  EXPECT_FALSE(PlateRecord(1)->matched);
  EXPECT_FALSE(kitchen->selectedObject);
  EXPECT_TRUE(Pan(0)->GetComponent<FryingPanDetails>()->isEmpty);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_HOT_PLATE));
  EXPECT_FALSE(sound.Heard(SoundState::SFX_POUR_SAUCE));
  EXPECT_FALSE(kitchen->pastaReadyParticleObject[1]->isEmitting());
  EXPECT_EQ(calls.Count("Missions.CheckMissions"), 0) << "no plate checks on this path";
  touch.Up();
}

// Regression: a sauce dropped during its flight on a plate of the other line
// was let go where it hung, so the spot over that plate became its home.
TEST_F(FlyBackTest, ASauceDroppedOnTheOtherLinesPlateDuringTheFlightGoesHome) {
  GameObject* overlay = Overlay();
  GameObject* sauce = SauceInPan(0);
  auto* pan = Pan(0)->GetComponent<FryingPanDetails>();
  const Vector3 home = sauce->transform()->position();
  MoveTo(PlateObject(3), {home.x, home.y + 0.7f, 0});
  OnPlate(3, {4, 5});
  SendHome(sauce);

  CatchAndHangAt(overlay, {home.x, home.y + 0.4f, 0});

  EXPECT_EQ(PlateRecord(3)->spriteName, "4,5,");
  EXPECT_FALSE(kitchen->selectedObject);
  EXPECT_EQ(DistanceXY(sauce->transform()->position(), home), 0.0f);
  EXPECT_FALSE(pan->isEmpty);
  EXPECT_FALSE(pan->isIngredientInHand);
  EXPECT_FALSE(kitchen->shouldMove) << "no flight is left pending for the next item";
  touch.Up();
}

// Regression: a copy dropped during its flight on anything without a rule
// was destroyed with its source still hidden.
TEST_F(FlyBackTest, ACopyDroppedOnAnythingElseDuringTheFlightGivesItsSourceBack) {
  GameObject* overlay = Overlay();
  GameObject* cup = Coffee(12, 3);
  const engine::Ref<GameObject> copy = SendHome(cup);
  ASSERT_FALSE(SpriteOn(cup));

  CatchAndHangAt(overlay, {Home().x, Home().y + 0.3f, 0});  // over the cup itself

  EXPECT_FALSE(copy);
  EXPECT_FALSE(kitchen->selectedObject);
  EXPECT_TRUE(SpriteOn(cup));
  EXPECT_FALSE(kitchen->isItemSelected);
  touch.Up();
}

// Regression: a sauce moved from one warmer slot to another during its flight
// left the first slot taken, with its item hidden, for the rest of the level.
TEST_F(FlyBackTest, ASauceMovedToAnotherWarmerSlotDuringTheFlightFreesTheFirst) {
  GameObject* overlay = Overlay();
  Drop(SauceInPan(0), Slot(0));
  ASSERT_EQ(Parked(0)->name(), RedCooked());
  MoveTo(Slot(1), {Parked(0)->transform()->position().x + 0.4f, Parked(0)->transform()->position().y + 0.45f, 0});
  SendHome(Parked(0));

  CatchAndHangAt(overlay, {Home().x + 0.2f, Home().y + 0.4f, 0});

  EXPECT_FALSE(kitchen->selectedObject);
  EXPECT_TRUE(ColliderOn(Slot(0)));
  EXPECT_EQ(Parked(0)->name(), "Cooked Ingredients");
  EXPECT_EQ(Parked(0)->GetComponent<IngredientDetails>()->ID, -1);
  EXPECT_FALSE(ColliderOn(Slot(1)));
  EXPECT_EQ(Parked(1)->name(), RedCooked());
  EXPECT_EQ(Parked(1)->GetComponent<IngredientDetails>()->ID, 1);
  EXPECT_TRUE(Shown(Parked(1)));
  touch.Up();
}

TEST_F(FlyBackTest, ADropOnTheOverlayDuringTheFlightEndsTheArrivalAtOnce) {
  GameObject* sauce = SauceInPan(0);
  const Vector3 home = sauce->transform()->position();
  GameObject* overlay = Overlay({home.x, home.y + 0.7f, 0});
  SendHome(sauce);
  sound.Clear();

  CatchAndHangAt(overlay, {home.x, home.y + 0.45f, 0});

  EXPECT_EQ(kitchen->selectedObject.get(), sauce) << "still held";
  EXPECT_TRUE(kitchen->moved) << "the tail did not run";
  EXPECT_FALSE(sound.Heard(SoundState::SFX_HOT_PLATE));

  touch.Up();  // the release over the overlay sends it home for good
  ASSERT_TRUE(LandFlight());
  EXPECT_FALSE(Pan(0)->GetComponent<FryingPanDetails>()->isEmpty);
}

TEST_F(FlyBackTest, ASecondReleaseDuringAFlightDoesNotSpeedTheItemUp) {
  kitchenkit::TouchDriver slow(0.125f);
  GameObject* overlay = Overlay();
  // A long way home: the pan in the bottom left corner, and a shelf that no
  // rule names in the top right, in front of everything there.
  MoveTo(Pan(0), {-8, -4.2f, 0});
  scene.Touchable("Shelf", {5.5f, 2.5f, -0.3f}, nullptr, kitchen, {6.0f, 5.0f, 1.0f});
  const Vector3 far{8, 4, 0};
  GameObject* sauce = SauceInPan(0);
  slow.DownWorld(sauce->transform()->position());
  slow.DragToWorld(PointerFor(far));
  slow.Up();
  // Caught and let go again far from home, on the shelf once more.
  slow.DownWorld(overlay->transform()->position());
  slow.DragToWorld(PointerFor(far));
  slow.Up();
  ASSERT_TRUE(kitchen->selectedObject);
  ASSERT_EQ(kitchen->hit1.gameObject()->name(), "Shelf");

  const float before = DistanceXY(sauce->transform()->position(), Home());
  Step(1, 0.125f);
  EXPECT_NEAR(before - DistanceXY(sauce->transform()->position(), Home()), 3.125f, 1e-4f);
}

// --- After the level --------------------------------------------------------------------

TEST_F(FlyBackTest, AnArrivalAfterTheLevelEndedLeavesTheItemWhereItLanded) {
  OnPlate(0, {0, 1});
  GameObject* copy = SendHome(PlateObject(0));
  GameObject* callout = Callout(Seat(1, {0}).figure, 0);  // enlarged by the drag
  kitchen->scaledObj.objTransform = callout->transform();
  kitchen->scaledObj.originalScale = 0.5f;
  callout->transform()->set_localScale({0.6f, 0.6f, 1});
  GameManager::canGoInside = false;

  RunUntil([&] { return DistanceXY(copy->transform()->position(), Home()) <= 0.5f; });
  Step();

  EXPECT_EQ(kitchen->selectedObject.get(), copy) << "still in the hand";
  EXPECT_TRUE(Shown(PlateItem(0))) << "the plate shows its dish";
  EXPECT_TRUE(SpriteOn(PlateObject(0)));
  EXPECT_FALSE(kitchen->scaledObj.objTransform);
  EXPECT_EQ(callout->transform()->localScale().x, 0.5f) << "the enlarged callout is put back";
}

}  // namespace
}  // namespace pastatest
